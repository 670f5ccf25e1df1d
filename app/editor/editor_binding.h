#pragma once
// The one place where the editor's controls and the watermark model meet: EditorToWatermark
// copies the controls into a watermark, WatermarkToEditor fills the controls from one. Both copy
// exactly the fields of the editor's tables; the item-level style fields, AA and the Effects
// chain name stay as the file gave them.
#include "watermark/watermark_item.h"

#include <QDateTime>
#include <array>

namespace tessella::app {

class TChainPage;
class TImagePage;
class TOutputPage;
class TPlacementPanel;
class TTabSet;
class TTextPage;
class TWatermarkBar;

// The pages and panels the binding reads and fills.
struct TEditorParts {
  TWatermarkBar *Bar = nullptr;
  TTabSet *Mode = nullptr;
  TPlacementPanel *Placement = nullptr;
  TTextPage *Text = nullptr;
  TImagePage *Image = nullptr;
  TOutputPage *Output = nullptr;
  std::array<TChainPage *, 3> Chains{}; // pre-process, effects, post-process
};

enum TModeTab { mtbText = 0, mtbImage = 1, mtbMulti = 2 };

class TEditorBinding {
public:
  explicit TEditorBinding(const TEditorParts &parts) : FParts(parts) {}

  // False while the controls are being filled or read: control events must then neither copy
  // back nor redraw. It becomes true at the end of the first WatermarkToEditor.
  bool NotWatermarkUISetting = false;
  // Which elements the editor edits; only the mode tabs change it.
  TWaterMarkType WatermarkDrawMode = wmtText;
  // Where relative picture names of image elements are looked for.
  QString ImageFolder, SourceFile;

  void EditorToWatermark(TWaterMarkItem &watermark, int textIndex, int imageIndex);
  // Fills the controls; the element indices become the ones shown (-1 without elements).
  void WatermarkToEditor(const TWaterMarkItem &watermark, int &textIndex, int &imageIndex);

private:
  void ItemFromEditor(TWaterMarkItem &watermark);
  void ShowTextElement(const TWaterMarkText &element);
  void ShowImageElement(const TWaterMarkImage &element);
  // Shows the image element's picture (the missing-image picture when it cannot be found).
  void ShowElementPicture(const QString &file);
  IGPImage PictureOf(const QString &path);
  TEditorParts FParts;
  // The picture last read for the image page, and the file it came from.
  QString FPicturePath;
  QDateTime FPictureTime;
  IGPImage FPicture;
};

} // namespace tessella::app
