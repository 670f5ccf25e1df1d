#include "watermark/watermark_json.h"

#include "watermark/output_choice_fields.h"
#include "watermark/relative_size_fields.h"
#include "watermark/text_style_fields.h"

#include <QJsonArray>
#include <charconv>

namespace tessella {

namespace {

// Floats as the shortest text that reads back exactly, so 0.1 prints as 0.1.
QJsonValue Num(float v) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  return QString::fromLatin1(buffer, int(end - buffer)).toDouble();
}
QJsonValue Color(TColor c) { return c == kColorNone ? QStringLiteral("None") : ColorToText(c); }

QJsonArray StyleBits(TGPFontStyle style) {
  QJsonArray bits;
  for (int bit = 0; bit < 32; ++bit)
    if (style & (1u << bit))
      bits.append(bit);
  return bits;
}

const char *FormatName(IGPImageFormat f) { return f ? f->FileName : kJpegFormat.FileName; }

void AddPlacement(QJsonObject &o, const TWaterMarkPlacement &p) {
  o[QStringLiteral("Enabled")] = p.Enabled;
  o[QStringLiteral("Processed")] = p.Processed;
  o[QStringLiteral("Location")] = int(p.Location);
  o[QStringLiteral("Tiled")] = p.Tiled;
  o[QStringLiteral("HMargin")] = p.HMargin;
  o[QStringLiteral("VMargin")] = p.VMargin;
  o[QStringLiteral("HOffset")] = p.HOffset;
  o[QStringLiteral("VOffset")] = p.VOffset;
  o[QStringLiteral("Angle")] = Num(p.Angle);
  o[QStringLiteral("Opaque")] = Num(p.Opaque);
  o[QStringLiteral("Scale")] = Num(p.Scale);
  for (const TRelativeSizeField &field : RelativeSizeFields())
    o[QString::fromLatin1(field.Key)] = field.Percent ? Num(p.*field.Percent) : QJsonValue(SizeUnitToText(p.SizeUnit));
}

void AddDrawing(QJsonObject &o, const TWaterMarkDrawing &d) {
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
    case sfColorAlpha: VisitMember(field, [&](const auto &member) { o[key] = Value(style.*member.Field); }); break;
    case sfColor: o[key] = Color(MemberOf<TColor>(field, style)); break;
    case sfColorSet: break; // the file's own record of whether a colour is set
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

} // namespace

QJsonObject WatermarkToJson(const TWaterMarkItem &item) {
  QJsonObject o;
  TWaterMarkPlacement placement;
  static_cast<TRelativeSize &>(placement) = item;
  placement.Enabled = item.Enabled;
  placement.Location = item.Location;
  placement.Tiled = item.Tiled;
  placement.HMargin = item.HMargin;
  placement.VMargin = item.VMargin;
  placement.HOffset = item.HOffset;
  placement.VOffset = item.VOffset;
  placement.Angle = item.Angle;
  placement.Opaque = item.Opaque;
  placement.Scale = item.Scale;
  AddPlacement(o, placement);
  o.remove(QStringLiteral("Processed"));
  o[QStringLiteral("Name")] = item.Name;
  o[QStringLiteral("Caption")] = item.Caption;
  o[QStringLiteral("Catalog")] = int(item.Catalog);
  o[QStringLiteral("Image")] = item.Image;
  AddTextStyle(o, item.Text, item);
  o[QStringLiteral("KeepExif")] = item.KeepExif;
  for (const TOutputChoiceField &field : OutputChoiceFields())
    o[QLatin1String(field.Key)] = field.Flag ? QJsonValue(item.*field.Flag) : QJsonValue(item.*field.Number);
  o[QStringLiteral("AA")] = item.AA;
  o[QStringLiteral("PreProcess")] = item.PreProcess;
  o[QStringLiteral("Process")] = item.Process;
  o[QStringLiteral("PostProcess")] = item.PostProcess;
  o[QStringLiteral("Quality")] = item.Quality;
  o[QStringLiteral("RenameRule")] = item.RenameRule;
  o[QStringLiteral("Format")] = QString::fromLatin1(FormatName(item.Format));
  QJsonArray images, texts;
  for (const auto &e : item.Images)
    images.append(ImageToJson(*e));
  for (const auto &e : item.Texts)
    texts.append(TextToJson(*e));
  o[QStringLiteral("Images")] = images;
  o[QStringLiteral("Texts")] = texts;
  return o;
}

} // namespace tessella
