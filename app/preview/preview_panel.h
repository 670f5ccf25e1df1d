#pragma once
// The sample preview: the selected photo as the batch would write it, in a zoomable view with
// the zoom buttons over its corner, and a message when there is nothing to show.
#include <QImage>
#include <QWidget>

namespace Ui {
class TPreviewPanel;
}

namespace tessella::app {

class TSampleView;

class TPreviewPanel : public QWidget {
  Q_OBJECT
public:
  explicit TPreviewPanel(QWidget *parent = nullptr);
  ~TPreviewPanel() override;

  // Shows a picture (fitted: the same already scaled to the view, or null), or clears the view
  // and shows a message when the picture is null.
  void ShowImage(const QImage &image, const QImage &fitted = {}, const QString &message = {});
  QImage Image() const;
  TSampleView &View() const;

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  // The slider and the percentage follow the scale shown.
  void ShowZoom();
  Ui::TPreviewPanel *ui;
};

} // namespace tessella::app
