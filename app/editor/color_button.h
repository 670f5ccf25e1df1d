#pragma once
// A colour picker button: shows its colour as a swatch; its menu offers "Default Color" (no
// colour) and a custom colour from the colour dialog. Either choice emits ColorChanged.
#include "core/base/color_text.h"

#include <QToolButton>

namespace tessella::app {

class IUserQuestions;

class TColorButton : public QToolButton {
  Q_OBJECT
public:
  explicit TColorButton(QWidget *parent = nullptr);

  void SetQuestions(IUserQuestions *questions) { FQuestions = questions; }
  TColor Color() const { return FColor; }
  bool HasColor() const { return FColor != kColorNone; }
  // Shows the colour without emitting ColorChanged.
  void SetColor(TColor color);
  // Sets the colour as a choice of the user would.
  void ChooseColor(TColor color);

signals:
  void ColorChanged();

private:
  void PickCustomColor();
  void ShowSwatch();
  TColor FColor = kColorNone;
  IUserQuestions *FQuestions = nullptr;
};

// The colour as the hints show it: "#rrggbb" in lower case, or the translated "Default Color".
QString ColorHintText(TColor color);

} // namespace tessella::app
