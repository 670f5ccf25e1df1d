#include "watermark/wmt_file.h"

#include "core/base/errors.h"
#include "core/base/text_routines.h"
#include "core/base/translate.h"
#include "core/config/folders.h"
#include "core/config/ini_file.h"
#include "core/config/settings.h"
#include "watermark/relative_size_fields.h"
#include "watermark/text_style_fields.h"
#include "watermark/watermark_fields.h"
#include "watermark/wmt_value_check.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <vector>

namespace tessella {

namespace {

const QString kWatermark = QStringLiteral("Watermark");
const QString kImage = QStringLiteral("Image");
const QString kText = QStringLiteral("Text");

// Unknown names (and the old "JPG") read as JPEG.
IGPImageFormat TextToFormat(const QString &text) {
  const IGPImageFormat format = FindFormatByFileName(text);
  return format ? format : &kJpegFormat;
}

QString FilePart(const QString &path) { return QFileInfo(NormalizeSeparators(path)).fileName(); }

// Typed reads and writes on one section. A value that is present but cannot be read is reported
// (file, section, key, value and what is used instead) when there is a report to tell.
class TSectionIO {
public:
  TSectionIO(TIniFile &ini, QString section, IErrorReport *warnings = nullptr)
      : FIni(ini), FSection(std::move(section)), FWarnings(warnings) {}

  bool Bool(const char *key, bool def) const { return Int(key, def ? 1 : 0) != 0; }
  int Int(const char *key, int def) const {
    const int value = FIni.ReadInteger(FSection, Key(key), def);
    if (FWarnings && FIni.ValueExists(FSection, Key(key)) && value == def &&
        FIni.ReadInteger(FSection, Key(key), def + 1) != def)
      Unreadable(key, QString::number(def));
    return value;
  }
  float Float(const char *key, float def) const {
    const double value = FIni.ReadFloat(FSection, Key(key), def);
    if (FWarnings && FIni.ValueExists(FSection, Key(key)) && std::isnan(FIni.ReadFloat(FSection, Key(key), NAN)))
      Unreadable(key, QString::number(def));
    return static_cast<float>(value);
  }
  QString Str(const char *key, const QString &def) const {
    return FIni.ReadString(FSection, Key(key), def);
  }
  TColor Color(const char *key, TColor def) const {
    if (!FIni.ValueExists(FSection, Key(key)))
      return def;
    const QString text = Str(key, {});
    const TColor color = TextToColor(text);
    if (color == kColorNone && text.trimmed().compare(QLatin1String("None"), Qt::CaseInsensitive) != 0)
      Unreadable(key, QStringLiteral("None"));
    return color;
  }
  // Reads the key over value; a missing key leaves it.
  void Read(const char *key, bool &value) const { value = Bool(key, value); }
  void Read(const char *key, int &value) const { value = Int(key, value); }
  void Read(const char *key, float &value) const { value = Float(key, value); }
  void Read(const char *key, QString &value) const { value = Str(key, value); }
  void Read(const char *key, TGPFontStyle &value) const {
    if (FIni.ValueExists(FSection, Key(key)))
      value = TextToStyle(Str(key, {}));
  }
  TResizeRule ResizeRule(const char *key, const TResizeRule &def) const {
    if (const std::optional<TResizeRule> rule = ParseResizeRule(Str(key, ResizeRuleText(def))))
      return *rule;
    Unreadable(key, Tr("no resize"));
    return def;
  }
  TPosType Location(TPosType def) const {
    const int v = Int("Location", def);
    if (v >= ptTopLeft && v <= ptNone)
      return static_cast<TPosType>(v);
    Unreadable("Location", QString::number(def));
    return def;
  }

  void Put(const char *key, bool v) { FIni.WriteBool(FSection, Key(key), v); }
  void Put(const char *key, int v) { FIni.WriteInteger(FSection, Key(key), v); }
  void Put(const char *key, float v) { FIni.WriteFloat(FSection, Key(key), v); }
  void Put(const char *key, const QString &v) { FIni.WriteString(FSection, Key(key), v); }
  void Put(const char *key, TGPFontStyle v) { Put(key, StyleToText(v)); }
  void PutColor(const char *key, TColor v) { Put(key, ColorToText(v)); }

private:
  static QString Key(const char *key) { return QString::fromLatin1(key); }
  void Unreadable(const char *key, const QString &used) const {
    if (FWarnings)
      FWarnings->ReportError(Tr("%1: [%2] %3=%4 cannot be read; %5 is used.")
                                 .arg(FIni.FileName(), FSection, Key(key), Str(key, {}), used));
  }
  TIniFile &FIni;
  QString FSection;
  IErrorReport *FWarnings;
};

// The relative sizes of a section over the inherited ones; a missing key, or a unit the reader
// does not know, keeps the inherited value.
void ReadRelativeSize(const TSectionIO &io, const TRelativeSize &inherited, TRelativeSize &r) {
  r = inherited;
  for (const TRelativeSizeField &field : RelativeSizeFields()) {
    if (field.Percent)
      io.Read(field.Key, r.*field.Percent);
    else if (const std::optional<TSizeUnit> unit = TextToSizeUnit(io.Str(field.Key, {})))
      r.SizeUnit = *unit;
  }
}

// Only the keys whose values differ from what a missing key gives: a file in pixels keeps
// exactly the keys it had.
void WriteRelativeSize(TSectionIO &io, const TRelativeSize &r, const TRelativeSize &inherited) {
  for (const TRelativeSizeField &field : RelativeSizeFields()) {
    if (!field.Percent) {
      if (r.SizeUnit != inherited.SizeUnit)
        io.Put(field.Key, SizeUnitToText(r.SizeUnit));
    } else if (r.*field.Percent != inherited.*field.Percent) {
      io.Put(field.Key, r.*field.Percent);
    }
  }
}

// Reads one field of the [Watermark] section; a missing key gives the field's default.
void ReadItemField(const TSectionIO &io, const TItemField &field, TWaterMarkItemValues &item) {
  VisitMember(field, [&](const auto &member) {
    using T = std::decay_t<decltype(member.Default)>;
    auto &value = item.*member.Field;
    if constexpr (std::is_same_v<T, QString>)
      value = io.Str(field.Key, DefaultString(field, member));
    else if constexpr (std::is_same_v<T, TWaterMarkType>) {
      const int catalog = io.Int(field.Key, member.Default == wmtImage ? 1 : 0);
      if (catalog == 0 || catalog == 1)
        value = catalog == 1 ? wmtImage : wmtText;
    } else if constexpr (std::is_same_v<T, TPosType>)
      value = io.Location(member.Default);
    else if constexpr (std::is_same_v<T, IGPImageFormat>)
      value = TextToFormat(io.Str(field.Key, QString::fromLatin1(member.Default->FileName)));
    else if constexpr (std::is_same_v<T, TResizeRule>)
      value = io.ResizeRule(field.Key, member.Default);
    else {
      value = member.Default;
      io.Read(field.Key, value);
    }
  });
}

// Placement keys; defaults come from the item, Location carries over between elements.
void ReadPlacement(const TSectionIO &io, const TWaterMarkItem &item, TPosType &lastLocation,
                   TWaterMarkPlacement &p) {
  p.Enabled = io.Bool("Enabled", item.Enabled);
  p.HMargin = io.Int("HMargin", item.HMargin);
  p.VMargin = io.Int("VMargin", item.VMargin);
  p.HOffset = io.Int("HOffset", item.HOffset);
  p.VOffset = io.Int("VOffset", item.VOffset);
  p.Location = lastLocation = io.Location(lastLocation);
  p.Angle = io.Float("Angle", item.Angle);
  p.Scale = io.Float("Scale", item.Scale);
  p.Opaque = io.Float("Opaque", item.Opaque);
  p.Tiled = io.Bool("Tiled", item.Tiled);
  p.TileHGap = io.Int("TileHGap", item.TileHGap);
  p.TileVGap = io.Int("TileVGap", item.TileVGap);
  p.Processed = io.Bool("Processed", false);
  ReadRelativeSize(io, item, p);
}

void WritePlacement(TSectionIO &io, const TWaterMarkPlacement &p, const TWaterMarkPlacement &item) {
  io.Put("Enabled", p.Enabled);
  io.Put("HMargin", p.HMargin);
  io.Put("VMargin", p.VMargin);
  io.Put("HOffset", p.HOffset);
  io.Put("VOffset", p.VOffset);
  io.Put("Location", static_cast<int>(p.Location));
  io.Put("Angle", p.Angle);
  io.Put("Scale", p.Scale);
  io.Put("Opaque", p.Opaque);
  io.Put("Tiled", p.Tiled);
  // Gaps came after the first layout: written only where they differ from the item's.
  if (p.TileHGap != item.TileHGap)
    io.Put("TileHGap", p.TileHGap);
  if (p.TileVGap != item.TileVGap)
    io.Put("TileVGap", p.TileVGap);
  io.Put("Processed", p.Processed);
  WriteRelativeSize(io, p, item);
}

// The alpha of an FG/FGA or BG/BGA pair: 0 means the colour is not set.
void ReadPairAlpha(const TSectionIO &io, const char *key, float &alpha, TColor &color) {
  io.Read(key, alpha);
  if (alpha == 0)
    color = kColorNone;
}

// The alpha only records whether the colour is set, and the element takes it too.
void WritePairAlpha(TSectionIO &io, const char *key, float &alpha, TColor color) {
  alpha = color == kColorNone ? 0.0f : 1.0f;
  io.Put(key, alpha);
}

// An image element's colour pair, the item's when the keys are missing.
void ReadColorPair(const TSectionIO &io, const char *key, const char *alphaKey, TColor defColor,
                   float defAlpha, TColor &color, float &alpha) {
  color = io.Color(key, defColor);
  alpha = defAlpha;
  ReadPairAlpha(io, alphaKey, alpha, color);
}

void WriteColorPair(TSectionIO &io, const char *key, const char *alphaKey, TColor color, float &alpha) {
  io.PutColor(key, color);
  WritePairAlpha(io, alphaKey, alpha, color);
}

// What an element's missing key gives for the field.
template <typename T>
T Inherited(const TTextStyleField &field, const TStyleMember<T> &member, const TWaterMarkTextStyle &item,
            const TWaterMarkTextStyle &previous, const TWaterMarkTextStyle &element) {
  switch (field.Source) {
  case sfsItem: return item.*member.Field;
  case sfsPrevious: return previous.*member.Field;
  case sfsFill:
    if constexpr (std::is_same_v<T, TColor>)
      return element.FG;
    break;
  case sfsDefault: break;
  }
  return member.Default;
}

// Reads the field's key over the member's present value.
void ReadStyleField(const TSectionIO &io, const TTextStyleField &field, TWaterMarkTextStyle &style) {
  switch (field.Kind) {
  case sfValue: VisitMember(field, [&](const auto &member) { io.Read(field.Key, style.*member.Field); }); break;
  case sfColor: {
    TColor &color = MemberOf<TColor>(field, style);
    color = io.Color(field.Key, color);
    break;
  }
  case sfColorAlpha: ReadPairAlpha(io, field.Key, MemberOf<float>(field, style), style.*field.Colour); break;
  case sfColorSet:
    if (io.Int(field.Key, 1) == 0)
      style.*field.Colour = kColorNone;
    break;
  case sfWidth: {
    float &width = MemberOf<float>(field, style);
    width = float(io.Int(field.Key, int(width)));
    break;
  }
  }
}

void WriteStyleField(TSectionIO &io, const TTextStyleField &field, TWaterMarkTextStyle &style) {
  switch (field.Kind) {
  case sfValue: VisitMember(field, [&](const auto &member) { io.Put(field.Key, style.*member.Field); }); break;
  case sfColor: io.PutColor(field.Key, MemberOf<TColor>(field, style)); break;
  case sfColorAlpha: WritePairAlpha(io, field.Key, MemberOf<float>(field, style), style.*field.Colour); break;
  case sfColorSet: io.Put(field.Key, style.*field.Colour == kColorNone ? 0 : 1); break;
  case sfWidth: io.Put(field.Key, int(MemberOf<float>(field, style))); break;
  }
}

// The item's [Text] fields, each from its default when the key is missing.
void ReadItemTextStyle(const TSectionIO &io, TWaterMarkTextStyle &item) {
  for (const TTextStyleField &field : TextStyleFields())
    if (InItemSection(field)) {
      VisitMember(field, [&](const auto &member) { item.*member.Field = member.Default; });
      ReadStyleField(io, field, item);
    }
}

// The item's [Text] section keeps no alphas: they only record whether a colour is set.
void WriteItemTextStyle(TSectionIO &io, TWaterMarkTextStyle &item) {
  for (const TTextStyleField &field : TextStyleFields())
    if (InItemSection(field) && field.Kind != sfColorAlpha)
      WriteStyleField(io, field, item);
}

void ResetDrawing(TWaterMarkDrawing &d) {
  d.DrawRect = {};
  d.DrawImage.reset();
  d.LayerIndex = -1;
}

void ReadItemValues(TIniFile &ini, TWaterMarkItem &item, IErrorReport *warnings) {
  const TSectionIO w(ini, kWatermark, warnings);
  for (const TItemField &field : WatermarkFields())
    ReadItemField(w, field, item);
  ReadRelativeSize(w, TRelativeSize{}, item);

  item.Image = TSectionIO(ini, kImage).Str("Image", {});

  const TSectionIO t(ini, kText, warnings);
  item.Text = t.Str("Text", Tr("Text Watermark"));
  ReadItemTextStyle(t, item);
  item.AA = t.Bool("AA", false);
}

void ReadImageElement(const TSectionIO &io, const TWaterMarkItem &item, TPosType &lastLocation,
                      TWaterMarkImage &e) {
  ReadPlacement(io, item, lastLocation, e);
  e.Image = io.Str("Image", item.Image);
  ReadColorPair(io, "FG", "FGA", item.FG, item.FGA, e.FG, e.FGA);
  ReadColorPair(io, "BG", "BGA", item.BG, item.BGA, e.BG, e.BGA);
  e.Warp = io.Bool("Warp", false);
  ResetDrawing(e);
}

// Text elements inherit from the item, and the style list from the element before.
void ReadTextElement(const TSectionIO &io, const TWaterMarkItem &item, TPosType &lastLocation,
                     const TWaterMarkTextStyle &previous, TWaterMarkText &e) {
  ReadPlacement(io, item, lastLocation, e);
  e.Text = io.Str("Text", item.Text);
  for (const TTextStyleField &field : TextStyleFields()) {
    VisitMember(field, [&](const auto &m) { e.*m.Field = Inherited(field, m, item, previous, e); });
    ReadStyleField(io, field, e);
  }
  ResetDrawing(e);
}

void WriteImageElement(TSectionIO &io, TWaterMarkImage &e, const TWaterMarkPlacement &item) {
  WritePlacement(io, e, item);
  io.Put("Image", e.Image);
  WriteColorPair(io, "FG", "FGA", e.FG, e.FGA);
  WriteColorPair(io, "BG", "BGA", e.BG, e.BGA);
  io.Put("Warp", e.Warp);
}

void WriteTextElement(TSectionIO &io, TWaterMarkText &e, const TWaterMarkPlacement &item) {
  WritePlacement(io, e, item);
  io.Put("Text", e.Text);
  for (const TTextStyleField &field : TextStyleFields())
    WriteStyleField(io, field, e);
}

// The indices below count of the element sections "<prefix>_<i>" the file holds, in order. The
// count is only a hint: a file cannot make the reader walk through sections it does not have.
std::vector<int> ElementIndices(const TIniFile &ini, const QString &prefix, int count) {
  const QString head = prefix + QLatin1Char('_');
  std::vector<int> indices;
  for (const QString &section : ini.ReadSections()) {
    if (!section.startsWith(head, Qt::CaseInsensitive))
      continue;
    const QString digits = section.mid(head.size());
    bool ok = false;
    const int i = digits.toInt(&ok);
    if (ok && i >= 0 && i < count && digits == QString::number(i))
      indices.push_back(i);
  }
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  return indices;
}

QString ElementSection(const QString &prefix, int index) { return QStringLiteral("%1_%2").arg(prefix).arg(index); }

} // namespace

bool IsWmtBooleanKey(const QString &key) {
  static const QStringList keys = [] {
    // The flags of the sections without a table of their own; the field tables add theirs.
    QStringList flags{QStringLiteral("Processed"), QStringLiteral("AA"), QStringLiteral("Warp")};
    for (const TTextStyleField &field : TextStyleFields())
      if (field.Kind == sfColorSet || std::holds_alternative<TStyleMember<bool>>(field.Member))
        flags << QLatin1String(field.Key);
    for (const TItemField &field : WatermarkFields())
      if (std::holds_alternative<TItemMember<bool>>(field.Member))
        flags << QLatin1String(field.Key);
    return flags;
  }();
  return keys.contains(key, Qt::CaseInsensitive);
}

QString WatermarkFileName(const QString &name) {
  const QString part = FilePart(name);
  const int dot = part.lastIndexOf(QLatin1Char('.'));
  const QString base = dot > 0 ? part.left(dot) : part;
  return JoinPath(AppFolders().SettingsFolder, base + QStringLiteral(".wmt"));
}

void LoadWatermarkItem(const QString &name, TWaterMarkItem *item, IErrorReport *warnings) {
  LoadWatermarkFile(WatermarkFileName(name), name, item, warnings);
}

void LoadWatermarkFile(const QString &path, const QString &name, TWaterMarkItem *item, IErrorReport *warnings) {
  if (!item)
    return;
  TIniFile ini(path);
  if (warnings)
    ReportOutOfRangeValues(ini, *warnings);
  item->Name = name;
  ReadItemValues(ini, *item, warnings);
  item->Images.clear();
  item->Texts.clear();
  TPosType lastLocation = item->Location;
  for (const int i : ElementIndices(ini, kImage, TSectionIO(ini, kImage).Int("Count", 0)))
    ReadImageElement(TSectionIO(ini, ElementSection(kImage, i), warnings), *item, lastLocation, item->AddImage());
  const TWaterMarkTextStyle *previous = item;
  for (const int i : ElementIndices(ini, kText, TSectionIO(ini, kText).Int("Count", 0))) {
    TWaterMarkText &e = item->AddText();
    ReadTextElement(TSectionIO(ini, ElementSection(kText, i), warnings), *item, lastLocation, *previous, e);
    previous = &e;
  }
}

void SaveWatermarkItem(const QString &name, TWaterMarkItem *item) {
  SaveWatermarkFile(WatermarkFileName(name), name, item);
}

void SaveWatermarkFile(const QString &path, const QString &name, TWaterMarkItem *item) {
  if (!item)
    return;
  TIniFile ini(path);
  for (const QString &section : ini.ReadSections())
    ini.EraseSection(section);
  item->Name = name;

  TSectionIO w(ini, kWatermark);
  for (const TItemField &field : WatermarkFields())
    if (const QString text = ItemFieldText(field, *item); field.Write == ifwAlways || text != ItemFieldDefaultText(field))
      w.Put(field.Key, text);
  WriteRelativeSize(w, *item, TRelativeSize{});

  TSectionIO image(ini, kImage);
  image.Put("Image", item->Image);
  TSectionIO text(ini, kText);
  text.Put("Text", item->Text);
  WriteItemTextStyle(text, *item);
  text.Put("AA", item->AA);

  image.Put("Count", static_cast<int>(item->Images.size()));
  for (size_t i = 0; i < item->Images.size(); ++i) {
    TSectionIO io(ini, ElementSection(kImage, static_cast<int>(i)));
    WriteImageElement(io, *item->Images[i], *item);
  }
  text.Put("Count", static_cast<int>(item->Texts.size()));
  for (size_t i = 0; i < item->Texts.size(); ++i) {
    TSectionIO io(ini, ElementSection(kText, static_cast<int>(i)));
    WriteTextElement(io, *item->Texts[i], *item);
  }
  if (!ini.UpdateFile())
    throw ETessellaError(Tr("Cannot write \"%1\".").arg(path).toStdString());
}

} // namespace tessella
