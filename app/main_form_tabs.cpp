// The two tab sets of the main window act as one selector: a mode tab shows the text, image or
// multi-watermark page; an option tab shows a chain page or the output page; "About" opens the
// About box and keeps the previous tab.
#include "app/main_form.h"

#include "app/about/about_box.h"

#include "app/shell/tab_set.h"
#include "app/shell/user_questions.h"
#include "ui_main_form.h"


#include <QStackedWidget>

namespace tessella::app {

namespace {
// Pages of the page area, in the order they are added.
enum TPage { pgText, pgImage, pgMulti, pgPreProcess, pgEffects, pgPostProcess, pgOutput };
constexpr TWaterMarkType kModes[] = {wmtText, wmtImage, wmtMulti};
} // namespace

void TMainForm::ModeTabChosen(int index) {
  if (index < 0 || index > mtbMulti)
    return;
  EditorToCurrentWatermark(); // the edits of the mode being left
  ui->pcPages->setCurrentIndex(pgText + index);
  Binding().WatermarkDrawMode = kModes[index];
  ui->tsWatermarkOption->SetCurrentIndex(-1);
  if (index != mtbMulti)
    ShowCurrentElements();
  Redraw();
}

void TMainForm::OptionTabChosen(int index) {
  if (index < otPreProcess || index > otOutput)
    return;
  ui->pcPages->setCurrentIndex(pgPreProcess + index);
  ui->tsWatermarkMode->SetCurrentIndex(-1);
}

bool TMainForm::OptionTabMayChange(int index) {
  if (index != otAbout)
    return true;
  TFormAbout about(this);
  FQuestions.ShowModal(about);
  return false;
}

// The page of the current mode, when no option tab is chosen.
void TMainForm::ShowModePage() {
  if (ui->tsWatermarkOption->CurrentIndex() >= 0)
    return;
  const TWaterMarkType mode = Binding().WatermarkDrawMode;
  ui->pcPages->setCurrentIndex(mode == wmtText ? pgText : mode == wmtImage ? pgImage : pgMulti);
}

void TMainForm::ShowCurrentElements() {
  Binding().WatermarkToEditor(FWatermark, FTextIndex, FImageIndex);
  ShowModePage();
}

} // namespace tessella::app
