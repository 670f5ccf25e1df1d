#pragma once
// The text page: the list of the watermark's text elements with add, remove and confirm, and
// the style of the current text (font, colours, glow, warp, gradient, outline, fake shadow).
#include "app/editor/drawn_lists.h"
#include "watermark/watermark_item.h"

#include <QFont>
#include <QWidget>

class QComboBox;

namespace Ui {
class TTextPage;
}

namespace tessella::app {

class IUserQuestions;
class TColorButton;

class TTextPage : public QWidget {
  Q_OBJECT
public:
  explicit TTextPage(IUserQuestions &questions, QWidget *parent = nullptr);
  ~TTextPage() override;

  // The style the controls show; FGA and BGA are 0 for no colour, else 1.
  TWaterMarkTextStyle Style() const;
  void ShowStyle(const TWaterMarkTextStyle &style);

  // The font of the font dialog.
  QFont Font() const { return FFont; }
  void SetFont(const QFont &font) { FFont = font; }

  // The element list and its edit text.
  QComboBox *TextList() const;
  void ShowTexts(const QStringList &texts, int current);
  QString EditText() const;
  void SetEditText(const QString &text);

  // Redraws the pictures of the three drawn lists with the current colours and the element's
  // opacity (0..100).
  void RepaintLists(int opaque);

  QList<TColorButton *> ColorButtons() const;

signals:
  void Changed();      // a style control changed by the user
  void AddClicked();
  void RemoveClicked();
  void ConfirmClicked(); // the button, or Enter in the list
  void Selected(int index);
  void FontChosen();

private:
  void PickFont();
  Ui::TTextPage *ui;
  IUserQuestions &FQuestions;
  QFont FFont;
};

} // namespace tessella::app
