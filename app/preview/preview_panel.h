#pragma once
// The sample preview: the selected photo as the batch would write it, fitted into the view.
#include <QImage>
#include <QWidget>

namespace Ui {
class TPreviewPanel;
}

namespace tessella::app {

class TPreviewPanel : public QWidget {
  Q_OBJECT
public:
  explicit TPreviewPanel(QWidget *parent = nullptr);
  ~TPreviewPanel() override;

  // Shows a picture fitted into the view, or a short message when it is null.
  void ShowImage(const QImage &image, const QString &message = {});
  QImage Image() const { return FImage; }

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  void ShowFitted();
  Ui::TPreviewPanel *ui;
  QImage FImage;
  QString FMessage;
};

} // namespace tessella::app
