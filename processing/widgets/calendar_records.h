#pragma once
// The monthly calendar's records: what the item asks for, and the style and layout its templates
// describe. The style fields mirror the watermark's text style.
#include "core/base/color_text.h"
#include "core/base/pos_type.h"
#include "core/raster/font_style.h"
#include "core/raster/gp_image.h"

#include <QDate>
#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace tessella {

struct TCalendarParam {
  int32_t X = 0, Y = 0, Width = 0, Height = 0;
  QDate Date;
  QString CSS;    // style template name
  QString Layout; // layout template name
};

struct TCalendarItemStyle {
  QString Name, Family;
  int Size = 0;
  TGPFontStyle Style = 0;
  TColor FG = kColorNone;
  float FGA = 1.0f;
  TColor BG = kColorNone;
  float BGA = 0;
  bool Glow = false, Warp = false;
  TColor Gradient = kColorNone;
  float GradientA = 1.0f;
  int GradientM = 0;
  TColor Outline = kColorNone;
  float OutlineW = 0, OutlineA = 1.0f;
  TColor Shadow = kColorNone;
  float ShadowW = 0, ShadowA = 1.0f;
  float Angle = 0, Opaque = 1.0f, Scale = 1.0f;
  IGPImage BGImage, OverlayImage;
};

struct TCalendarStyle {
  TCalendarItemStyle Default, Title, WeekEnd, Luna, Special, Alternate;
  std::vector<TCalendarItemStyle> Customs;
};

struct TCalendarItemLayout {
  bool Enabled = false, Visible = false;
  QPointF Pos;
  TPosType PosType = ptTopLeft;
};

struct TCalendarLayoutElement {
  TCalendarItemLayout Layout;
  TCalendarItemStyle Style;
};

struct TCalendarLayout {
  std::array<TCalendarLayoutElement, 7> WeekName; // one per weekday
  int DayCount = 0;
  std::vector<TCalendarLayoutElement> Days, Lunas, Specials; // one per day of the month
};

} // namespace tessella
