// Placing elements with the mouse: a click on an element in the preview selects it in the
// editor; a drag moves it (see drag_placement.h) as one step that Undo takes back.
#include "app/main_form.h"

#include "app/editor/placement_panel.h"
#include "app/preview/drag_placement.h"
#include "app/preview/preview_panel.h"
#include "app/preview/sample_view.h"
#include "app/shell/tab_set.h"
#include "core/base/translate.h"
#include "ui_main_form.h"

#include <QAction>
#include <QUndoCommand>
#include <QUndoStack>

namespace tessella::app {

namespace {

// What a drag changes of an element's placement.
struct TPlace {
  // Location and the absolute and relative margins are the only parts of a placement that a drag,
  // its undo or its redo writes back.
  TPosType Location = ptCenter;
  int HMargin = 0, VMargin = 0;
  float RelHMargin = 0, RelVMargin = 0;
};

// Copies those five fields, so the place before and after a drag outlives later edits to the
// element.
TPlace PlaceOf(const TWaterMarkPlacement &p) { return {p.Location, p.HMargin, p.VMargin, p.RelHMargin, p.RelVMargin}; }

// One drag: redone and undone by putting the element at its place after or before it.
class TPlaceCommand : public QUndoCommand {
public:
  // FApply writes a TPlace onto the element; QUndoStack::push calls redo at once, so pushing the
  // command applies the after place.
  TPlaceCommand(std::function<void(const TPlace &)> apply, TPlace before, TPlace after)
      : QUndoCommand(Tr("Move Element")), FApply(std::move(apply)), FBefore(before), FAfter(after) {}
  void undo() override { FApply(FBefore); }
  void redo() override { FApply(FAfter); }

private:
  std::function<void(const TPlace &)> FApply;
  TPlace FBefore, FAfter;
};

} // namespace

void TMainForm::ConnectPlacing() {
  // The stack belongs to the window, and the actions are added to it so that their Undo and Redo
  // shortcuts work in the window.
  FUndo = new QUndoStack(this);
  QAction *undo = FUndo->createUndoAction(this, Tr("Undo"));
  undo->setObjectName(QStringLiteral("actUndo"));
  undo->setShortcut(QKeySequence::Undo);
  QAction *redo = FUndo->createRedoAction(this, Tr("Redo"));
  redo->setObjectName(QStringLiteral("actRedo"));
  redo->setShortcut(QKeySequence::Redo);
  addActions({undo, redo});
  TSampleView &view = FPreview->View();
  connect(&view, &TSampleView::ElementClicked, this, &TMainForm::SelectPlacedElement);
  // While the mouse moves, only the view's drag text changes: it shows the place a drop would
  // give, worked out as DropElement does, and the watermark stays untouched.
  connect(&view, &TSampleView::ElementDragged, this, [this](bool text, int index, QPointF moved) {
    if (const TWaterMarkPlacement *now = PlacementOf(text, index))
      FPreview->View().SetDragText(PlacementText(DraggedPlacement(*now, HeldElement(text, index), moved, FPreview->Image().size())));
  });
  connect(&view, &TSampleView::ElementDropped, this, &TMainForm::DropElement);
}

// The element's placement with the editor's edits in it; null for no such element.
const TWaterMarkPlacement *TMainForm::PlacementOf(bool text, int index) {
  const int current = text ? FTextIndex : FImageIndex;
  const bool shown = Binding().WatermarkDrawMode == (text ? wmtText : wmtImage);
  // Only the element the editor shows has edits still in the controls, so only that one is written
  // back before its placement is read.
  if (shown && current == index)
    EditorToCurrentWatermark();
  if (text)
    return index >= 0 && index < int(FWatermark.Texts.size()) ? FWatermark.Texts[size_t(index)].get() : nullptr;
  return index >= 0 && index < int(FWatermark.Images.size()) ? FWatermark.Images[size_t(index)].get() : nullptr;
}

TPlacedElement TMainForm::HeldElement(bool text, int index) const {
  for (const TPlacedElement &placed : FPreview->View().Elements())
    if (placed.Text == text && placed.Index == index)
      return placed;
  // When the preview holds no such element, DropElement's negative-Index check treats the result
  // as not found.
  return {};
}

void TMainForm::SelectPlacedElement(bool text, int index) {
  const int mode = text ? mtbText : mtbImage;
  // The mode tab changes first, so ModeTabChosen shows the element's kind before SelectElement
  // picks the element.
  if (ui->tsWatermarkMode->CurrentIndex() != mode) {
    ui->tsWatermarkMode->SetCurrentIndex(mode);
    ModeTabChosen(mode);
  }
  if ((text ? FTextIndex : FImageIndex) != index)
    SelectElement(text ? FTextIndex : FImageIndex, index);
}

void TMainForm::DropElement(bool text, int index, QPointF moved) {
  const TPlacedElement placed = HeldElement(text, index);
  const TWaterMarkPlacement *now = PlacementOf(text, index);
  // A drop on an element that is gone from the watermark or from the preview records nothing.
  if (!now || placed.Index < 0)
    return;
  const TPlace before = PlaceOf(*now);
  const TPlace after = PlaceOf(DraggedPlacement(*now, placed, moved, FPreview->Image().size()));
  FUndo->push(new TPlaceCommand(
      [this, text, index](const TPlace &place) {
        SelectPlacedElement(text, index);
        // Flushing the editor first keeps its pending edits, which ShowCurrentElements would
        // otherwise overwrite when it reloads the controls.
        EditorToCurrentWatermark();
        // The cast is needed because PlacementOf returns a const pointer, though it points into
        // FWatermark's own element.
        TWaterMarkPlacement *element = const_cast<TWaterMarkPlacement *>(PlacementOf(text, index));
        if (!element)
          return;
        element->Location = place.Location;
        element->HMargin = place.HMargin;
        element->VMargin = place.VMargin;
        element->RelHMargin = place.RelHMargin;
        element->RelVMargin = place.RelVMargin;
        ShowCurrentElements();
        Redraw();
      },
      before, after));
}

} // namespace tessella::app
