#pragma once
// The image page: the list of the watermark's image elements with add, remove, confirm and
// pick, a view of the current element's picture, its recolouring colour, and the view's own
// background colour (not saved).
#include "core/base/color_text.h"
#include "core/raster/gp_image.h"

#include <QWidget>

class QComboBox;

namespace Ui {
class TImagePage;
}

namespace tessella::app {

class IUserQuestions;
class TColorButton;

class TImagePage : public QWidget {
  Q_OBJECT
public:
  explicit TImagePage(IUserQuestions &questions, QWidget *parent = nullptr);
  ~TImagePage() override;

  QComboBox *ImageList() const;
  void ShowImages(const QStringList &files, int current);
  QString EditText() const;
  void SetEditText(const QString &text);

  // The element's recolouring colour and its background colour, which is also the view's
  // background (no colour shows a checkerboard).
  TColor ForeColor() const;
  void ShowForeColor(TColor color);
  TColor BackColor() const;
  void ShowBackColor(TColor color);

  // Draws a picture (null for an empty view) over the view's background.
  void ShowPicture(const IGPImage &picture);
  // The size of the picture shown (empty without one).
  QSize PictureSize() const;

  QList<TColorButton *> ColorButtons() const;

signals:
  void Changed(); // the recolouring colour changed by the user
  void AddClicked();
  void RemoveClicked();
  void ConfirmClicked();
  void Selected(int index);
  void PickClicked();

private:
  void ShowView();
  bool eventFilter(QObject *watched, QEvent *event) override;
  Ui::TImagePage *ui;
  IGPImage FPicture;
};

} // namespace tessella::app
