/*
 * Moves values between the editor's pages and a TWaterMarkItem in both directions.
 * EditorToWatermark first writes the item-level fields through ItemFromEditor, then writes
 * placement and style into the one text or image element that WatermarkDrawMode and the given
 * index select. WatermarkToEditor empties both element lists, clamps the indices, fills the
 * controls of the current element, selects the mode tab and shows the output settings. Both keep
 * NotWatermarkUISetting false while they work. Image pictures are cached in PictureOf by path and
 * modification time, so repeated redraws of one element do not read the file again.
 */
#include "app/editor/editor_binding.h"

#include "app/chains/chain_page.h"
#include "app/editor/image_page.h"
#include "app/editor/output_page.h"
#include "app/editor/placement_panel.h"
#include "app/editor/text_page.h"
#include "app/saved/watermark_bar.h"
#include "app/shell/tab_set.h"
#include "core/base/errors.h"
#include "core/base/scope_exit.h"
#include "core/config/folders.h"
#include "core/config/locate_resource.h"
#include "core/io/image_load.h"

#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QLineEdit>

namespace tessella::app {

namespace {

// Only two alphas come out of this: no colour gives 0 and any colour gives 1. Shown works the
// other way and hides a colour whose alpha is 0, so FG red with FGA 0 shows as no colour.
float Alpha(TColor color) { return color == kColorNone ? 0.0f : 1.0f; }
TColor Shown(TColor color, float alpha) { return alpha == 0 ? kColorNone : color; }

QStringList TextsOf(const TWaterMarkItem &w) {
  QStringList texts;
  for (const auto &text : w.Texts)
    texts << text->Text;
  return texts;
}

QStringList ImagesOf(const TWaterMarkItem &w) {
  QStringList images;
  for (const auto &image : w.Images)
    images << image->Image;
  return images;
}

// An index inside a list of count entries: -1 for an empty list, else outside becomes 0.
int ValidIndex(int index, size_t count) {
  if (count == 0)
    return -1;
  // For example, index 2 with 3 entries stays 2, while index 5 or -1 with 3 entries becomes 0.
  return index >= 0 && index < int(count) ? index : 0;
}

} // namespace

void TEditorBinding::ItemFromEditor(TWaterMarkItem &w) {
  const TWaterMarkPlacement placement = FParts.Placement->Placement();
  const TWaterMarkTextStyle style = FParts.Text->Style();
  const TOutputValues output = FParts.Output->Values();
  w.Caption = FParts.Bar->CaptionEdit()->text();
  const int mode = FParts.Mode->CurrentIndex();
  // On the multi tab (index 2) Catalog keeps the value it already had.
  if (mode == mtbText || mode == mtbImage)
    w.Catalog = mode == mtbText ? wmtText : wmtImage;
  // The slicing assignment overwrites only the TWaterMarkPlacement base part of the item, and
  // every other field keeps its value.
  static_cast<TWaterMarkPlacement &>(w) = placement;
  w.Image = FParts.Image->EditText();
  w.Text = FParts.Text->EditText();
  w.Family = style.Family;
  w.Size = style.Size;
  w.Style = style.Style;
  w.FG = style.FG;
  w.BG = style.BG;
  w.BGA = style.BGA;
  w.PreProcess = FParts.Chains[0]->ChainName();
  w.PostProcess = FParts.Chains[2]->ChainName();
  static_cast<TOutputSettings &>(w) = output;
  for (TChainPage *chain : FParts.Chains)
    chain->SyncEnabled();
}

void TEditorBinding::EditorToWatermark(TWaterMarkItem &w, int textIndex, int imageIndex) {
  NotWatermarkUISetting = false;
  // The guard raises the flag again even when the copy leaves by an exception.
  const TScopeExit settled{[this] { NotWatermarkUISetting = true; }};
  ItemFromEditor(w);
  const TWaterMarkPlacement placement = FParts.Placement->Placement();
  // A negative or out-of-range index leaves every element as it is. Only the list that matches the
  // draw mode is written.
  if (WatermarkDrawMode == wmtText && textIndex >= 0 && textIndex < int(w.Texts.size())) {
    TWaterMarkText &text = *w.Texts[size_t(textIndex)];
    static_cast<TWaterMarkPlacement &>(text) = placement;
    // The text page edits every style field: font, colours and their alphas, glow, warp,
    // gradient, outline and shadow.
    static_cast<TWaterMarkTextStyle &>(text) = FParts.Text->Style();
  }
  if (WatermarkDrawMode == wmtImage && imageIndex >= 0 && imageIndex < int(w.Images.size())) {
    TWaterMarkImage &image = *w.Images[size_t(imageIndex)];
    static_cast<TWaterMarkPlacement &>(image) = placement;
    image.Image = FParts.Image->EditText();
    image.FG = FParts.Image->ForeColor();
    // Each alpha is derived from its colour, so a stored alpha such as 0.5 becomes 1 once the
    // element is saved from the editor.
    image.FGA = Alpha(image.FG);
    image.BG = FParts.Image->BackColor();
    image.BGA = Alpha(image.BG);
  }
}

void TEditorBinding::ShowTextElement(const TWaterMarkText &element) {
  FParts.Placement->ShowPlacement(element);
  FParts.Text->SetEditText(element.Text);
  FParts.Text->ShowStyle(element);
}

// The picture of a file, read again only when the file changed since it was last read: every
// redraw of the preview shows the current element again.
IGPImage TEditorBinding::PictureOf(const QString &path) {
  const QDateTime modified = QFileInfo(path).lastModified();
  // A different path or a newer or older modification time both cause a fresh read.
  if (path != FPicturePath || modified != FPictureTime) {
    FPicturePath = path;
    FPictureTime = modified;
    // The reset comes before the load, so a failed load leaves null rather than the previous
    // file's picture. Because path and time are already recorded, an unchanged failing file is not
    // tried again.
    FPicture.reset();
    try {
      FPicture = LoadImageFile(path);
    } catch (const ETessellaError &) {
      // A picture that does not load shows as missing.
    }
  }
  return FPicture;
}

void TEditorBinding::ShowElementPicture(const QString &file) {
  // With a source file the search gets it first and then ImageFolder. Without one it gets
  // ImageFolder and an empty string.
  const bool hasSource = !SourceFile.isEmpty();
  const QString located = LocateResourceFile(file, AppFolders().SearchFolders,
                                             hasSource ? SourceFile : ImageFolder,
                                             hasSource ? ImageFolder : QString());
  IGPImage picture = located.isEmpty() ? IGPImage() : PictureOf(located);
  // The missing-image picture is used only if that file exists. Otherwise a null picture empties
  // the view.
  if (!picture && QFileInfo::exists(AppFolders().MissingImagePicture))
    picture = PictureOf(AppFolders().MissingImagePicture);
  FParts.Image->ShowPicture(picture);
}

void TEditorBinding::ShowImageElement(const TWaterMarkImage &element) {
  FParts.Placement->ShowPlacement(element);
  FParts.Image->SetEditText(element.Image);
  ShowElementPicture(element.Image);
  FParts.Image->ShowForeColor(Shown(element.FG, element.FGA));
  FParts.Image->ShowBackColor(Shown(element.BG, element.BGA));
}

void TEditorBinding::WatermarkToEditor(const TWaterMarkItem &w, int &textIndex, int &imageIndex) {
  NotWatermarkUISetting = false;
  FParts.Bar->CaptionEdit()->setText(w.Caption);
  // Both lists are emptied first, so the list of the mode not shown does not keep the previous
  // watermark's entries.
  FParts.Text->ShowTexts({}, -1);
  FParts.Image->ShowImages({}, -1);
  if (WatermarkDrawMode == wmtText) {
    // The clamped index is written back to the caller, for example 5 with 3 texts becomes 0.
    textIndex = ValidIndex(textIndex, w.Texts.size());
    FParts.Text->ShowTexts(TextsOf(w), textIndex);
    if (textIndex >= 0)
      ShowTextElement(*w.Texts[size_t(textIndex)]);
  } else if (WatermarkDrawMode == wmtImage) {
    imageIndex = ValidIndex(imageIndex, w.Images.size());
    FParts.Image->ShowImages(ImagesOf(w), imageIndex);
    if (imageIndex >= 0)
      ShowImageElement(*w.Images[size_t(imageIndex)]);
    else
      ShowElementPicture({});
  }
  // Any mode other than text or image selects the multi tab, and no element controls are filled
  // for it.
  FParts.Mode->SetCurrentIndex(WatermarkDrawMode == wmtText    ? mtbText
                               : WatermarkDrawMode == wmtImage ? mtbImage
                                                               : mtbMulti);
  TOutputValues output = FParts.Output->Values(); // what a watermark does not hold stays
  // Only the TOutputSettings part of the page's values is replaced by the watermark's.
  static_cast<TOutputSettings &>(output) = w;
  FParts.Output->ShowValues(output);
  NotWatermarkUISetting = true;
}

} // namespace tessella::app
