/*
 * Serializes a watermark item to one JSON object. It holds the item's own fields from the
 * [Watermark] table, its relative sizes, name, picture and text style. Arrays of its image and
 * text elements follow, each with its placement, its own fields and its last drawing rectangle and
 * layer. Keys come from the shared field tables, so the JSON names match the .wmt keys.
 */
#include "watermark/watermark_json.h"

#include "watermark/relative_size_fields.h"
#include "watermark/text_style_fields.h"
#include "watermark/watermark_fields.h"

#include <QJsonArray>
#include <charconv>

namespace tessella {

namespace {

// Floats as the shortest text that reads back exactly, so 0.1 prints as 0.1.
QJsonValue Num(float v) {
  char buffer[32];
  // std::to_chars without a format writes the shortest text that reads back as the same float.
  // Reading that text as a double makes 0.1f appear as 0.1 rather than 0.10000000149011612.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  return QString::fromLatin1(buffer, int(end - buffer)).toDouble();
}
// No colour becomes the word None; any other colour uses ColorToText.
QJsonValue Color(TColor c) { return c == kColorNone ? QStringLiteral("None") : ColorToText(c); }

// Unlike StyleToText, each of the 32 bits may appear, as an array of numbers.
QJsonArray StyleBits(TGPFontStyle style) {
  QJsonArray bits;
  for (int bit = 0; bit < 32; ++bit)
    if (style & (1u << bit))
      bits.append(bit);
  return bits;
}

// A null format reports the JPEG format's file name.
const char *FormatName(IGPImageFormat f) { return f ? f->FileName : kJpegFormat.FileName; }

void AddRelativeSize(QJsonObject &o, const TRelativeSize &r) {
  for (const TRelativeSizeField &field : RelativeSizeFields())
    o[QString::fromLatin1(field.Key)] = field.Percent ? Num(r.*field.Percent) : QJsonValue(SizeUnitToText(r.SizeUnit));
}

void AddPlacement(QJsonObject &o, const TWaterMarkPlacement &p) {
  o[QStringLiteral("Enabled")] = p.Enabled;
  o[QStringLiteral("Processed")] = p.Processed;
  o[QStringLiteral("Location")] = int(p.Location);
  o[QStringLiteral("Tiled")] = p.Tiled;
  o[QStringLiteral("HMargin")] = p.HMargin;
  o[QStringLiteral("VMargin")] = p.VMargin;
  o[QStringLiteral("HOffset")] = p.HOffset;
  o[QStringLiteral("VOffset")] = p.VOffset;
  o[QStringLiteral("TileHGap")] = p.TileHGap;
  o[QStringLiteral("TileVGap")] = p.TileVGap;
  o[QStringLiteral("Angle")] = Num(p.Angle);
  o[QStringLiteral("Opaque")] = Num(p.Opaque);
  o[QStringLiteral("Scale")] = Num(p.Scale);
  AddRelativeSize(o, p);
}

void AddDrawing(QJsonObject &o, const TWaterMarkDrawing &d) {
  // DrawRect is written as [X, Y, Width, Height]. PlacedBox and DrawImage are not written.
  o[QStringLiteral("DrawRect")] =
      QJsonArray{Num(d.DrawRect.X), Num(d.DrawRect.Y), Num(d.DrawRect.Width), Num(d.DrawRect.Height)};
  o[QStringLiteral("LayerIndex")] = d.LayerIndex;
}

QJsonObject ImageToJson(const TWaterMarkImage &e) {
  QJsonObject o;
  AddPlacement(o, e);
  o[QStringLiteral("Image")] = e.Image;
  o[QStringLiteral("FG")] = Color(e.FG);
  o[QStringLiteral("FGA")] = Num(e.FGA);
  o[QStringLiteral("BG")] = Color(e.BG);
  o[QStringLiteral("BGA")] = Num(e.BGA);
  o[QStringLiteral("Warp")] = e.Warp;
  AddDrawing(o, e);
  return o;
}

QJsonValue Value(bool v) { return v; }
QJsonValue Value(int v) { return v; }
QJsonValue Value(float v) { return Num(v); }
QJsonValue Value(const QString &v) { return v; }
QJsonValue Value(TGPFontStyle v) { return StyleBits(v); }

// The text and its style, as the item and its text elements hold them.
void AddTextStyle(QJsonObject &o, const QString &text, const TWaterMarkTextStyle &style) {
  o[QStringLiteral("Text")] = text;
  for (const TTextStyleField &field : TextStyleFields()) {
    const QString key = QString::fromLatin1(field.Key);
    switch (field.Kind) {
    case sfValue:
    // Plain values and colour alphas go through the Value overload for their member's type. A
    // style set becomes its array of bit numbers.
    case sfColorAlpha: VisitMember(field, [&](const auto &member) { o[key] = Value(style.*member.Field); }); break;
    case sfColor: o[key] = Color(MemberOf<TColor>(field, style)); break;
    case sfColorSet: break; // the file's own record of whether a colour is set
    // Widths are truncated to whole numbers, so 1.7 writes 1.
    case sfWidth: o[key] = int(MemberOf<float>(field, style)); break;
    }
  }
}

QJsonObject TextToJson(const TWaterMarkText &e) {
  QJsonObject o;
  AddPlacement(o, e);
  AddTextStyle(o, e.Text, e);
  AddDrawing(o, e);
  return o;
}

// The item's own fields as the [Watermark] table lists them; the drawing mode and the anchor as
// their numbers, the chains with their folders, the resize rule in its text form and the rights
// texts when set.
void AddItemFields(QJsonObject &o, const TWaterMarkItemValues &item) {
  for (const TItemField &field : WatermarkFields()) {
    const QString key = QString::fromLatin1(field.Key);
    VisitMember(field, [&](const auto &member) {
      // Each row is visited with its typed member, so the branches below are picked at compile
      // time by the member's type.
      const auto &value = item.*member.Field;
      using T = std::decay_t<decltype(value)>;
      if constexpr (std::is_same_v<T, IGPImageFormat>)
        o[key] = QString::fromLatin1(FormatName(value));
      else if constexpr (std::is_same_v<T, TResizeRule>) {
        if (value.IsSet()) // as the file, only when set
          o[key] = ResizeRuleText(value);
      }
      else if constexpr (std::is_enum_v<T>)
        o[key] = int(value);
      else if constexpr (std::is_same_v<T, QString>) {
        // Text rows marked ifwUnlessDefault appear only when not empty. Chain names are written
        // whole, not cut to their file part as in the file.
        if (field.Write == ifwAlways || !value.isEmpty()) // a rights text, as the file, only when set
          o[key] = Value(value);
      } else
        o[key] = Value(value);
    });
  }
  // The item's relative sizes follow its table fields.
  AddRelativeSize(o, item);
}

} // namespace

QJsonObject WatermarkToJson(const TWaterMarkItem &item) {
  QJsonObject o;
  AddItemFields(o, item);
  o[QStringLiteral("Name")] = item.Name;
  o[QStringLiteral("Image")] = item.Image;
  // The item's text and its text style sit at the top level, next to its own fields.
  AddTextStyle(o, item.Text, item);
  o[QStringLiteral("AA")] = item.AA;
  QJsonArray images, texts;
  // Elements keep their list order in the arrays.
  for (const auto &e : item.Images)
    images.append(ImageToJson(*e));
  for (const auto &e : item.Texts)
    texts.append(TextToJson(*e));
  o[QStringLiteral("Images")] = images;
  o[QStringLiteral("Texts")] = texts;
  return o;
}

} // namespace tessella
