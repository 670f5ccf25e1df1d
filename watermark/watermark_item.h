#pragma once
// The watermark model: an item with text and image elements, each placed and styled on its
// own, plus item-level values that serve as element defaults and as saved output options.
#include "core/base/color_text.h"
#include "core/base/pos_type.h"
#include "core/io/image_format.h"
#include "core/raster/font_style.h"
#include "core/raster/gp_image.h"
#include "watermark/output_settings.h"
#include "watermark/text_style.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace tessella {

enum TWaterMarkType { wmtText, wmtImage, wmtMulti, wmNone };

struct TGPRectF {
  float X = 0, Y = 0, Width = 0, Height = 0;
};

// What an element's size and margins are measured in: pixels, or percent of the photo's width,
// short edge or long edge, so that one watermark looks alike on photos of any size.
enum TSizeUnit : uint8_t { suPixels, suWidth, suShortEdge, suLongEdge };

// The sizes in percent of the chosen edge, used when the unit is not pixels: the element's width
// (a text's box before Scale and rotation, an image's picture; 0 keeps its own size), the
// margins and the tile offsets.
struct TRelativeSize {
  TSizeUnit SizeUnit = suPixels;
  float RelSize = 0;
  float RelHMargin = 0, RelVMargin = 0;
  float RelHOffset = 0, RelVOffset = 0;
  float RelTileHGap = 0, RelTileVGap = 0; // the space between tiles, as HMargin and VMargin
  bool operator==(const TRelativeSize &) const = default;
};

// Placement fields common to both element kinds.
struct TWaterMarkPlacement : TRelativeSize {
  bool Enabled = false;
  bool Processed = false;
  TPosType Location = ptCenter;
  bool Tiled = false;
  int HMargin = 0, VMargin = 0;
  int HOffset = 0, VOffset = 0;
  int TileHGap = 0, TileVGap = 0; // pixels between a tile and the next, across and down
  float Angle = 0;
  float Opaque = 1.0f;
  float Scale = 1.0f;
};

// What the composition records of an element's last untiled placement.
struct TWaterMarkDrawing {
  TGPRectF DrawRect;
  TGPRectF PlacedBox; // where it went before its turn (empty when tiled or not drawn); not stored
  IGPImage DrawImage;
  int LayerIndex = 0;
};

// The style of a text element: what the renderer draws with, and the alphas of the fill and
// background colours, which record whether each colour is set. A new element's defaults; the
// item holds one too, as the elements' defaults. The fields are listed with their file keys in
// text_style_fields.h.
struct TWaterMarkTextStyle : TTextStyle {
  TWaterMarkTextStyle();

  float FGA = 1.0f;
  float BGA = 0;
};

struct TWaterMarkText : TWaterMarkPlacement, TWaterMarkDrawing, TWaterMarkTextStyle {
  QString Text;
};

struct TWaterMarkImage : TWaterMarkPlacement, TWaterMarkDrawing {
  QString Image;
  TColor FG = kColorNone;
  float FGA = 0;
  TColor BG = kColorNone;
  float BGA = 0;
  bool Warp = false;
};

// The item-level values of a watermark: placement and text style that serve as element
// defaults (Processed is the elements' own: the item's is neither stored nor read), and the
// output settings saved with it.
struct TWaterMarkItemValues : TWaterMarkTextStyle, TWaterMarkPlacement, TOutputSettings {
  TWaterMarkItemValues(); // every field zero or empty

  QString Name;
  QString Caption;
  TWaterMarkType Catalog = wmtText;
  QString Image;
  QString Text;
  bool AA = false;
  QString PreProcess, Process, PostProcess;
};

// A watermark. It owns both element lists; a new item has empty lists and every other field
// zero or empty.
struct TWaterMarkItem : TWaterMarkItemValues {
  std::vector<std::unique_ptr<TWaterMarkImage>> Images;
  std::vector<std::unique_ptr<TWaterMarkText>> Texts;

  TWaterMarkItem() = default;
  TWaterMarkItem(const TWaterMarkItem &other) { *this = other; }
  TWaterMarkItem &operator=(const TWaterMarkItem &other); // deep copy of the elements
  TWaterMarkItem(TWaterMarkItem &&) = default;
  TWaterMarkItem &operator=(TWaterMarkItem &&) = default;

  TWaterMarkText &AddText();   // a new element with the new-element defaults
  TWaterMarkImage &AddImage();
};

// The file-name text of a style set: the numbers of its set bits among 0, 1, 2, 3, 31.
QString StyleToText(TGPFontStyle style);
TGPFontStyle TextToStyle(const QString &text);

} // namespace tessella
