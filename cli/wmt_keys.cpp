#include "cli/wmt_keys.h"

#include "core/config/ini_file.h"
#include "watermark/relative_size_fields.h"
#include "watermark/watermark_fields.h"
#include "watermark/wmt_file.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace tessella::cli {

namespace {

// The keys of the sections below [Watermark], as the engine writes them for a watermark of
// default values with one element of each kind.
void AddWrittenElementKeys(std::vector<TWmtKey> &keys) {
  TWaterMarkItem item;
  LoadWatermarkFile(QString(), QStringLiteral("defaults"), &item); // the values of an empty file
  item.AddText();
  item.AddImage();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("defaults.wmt"));
  SaveWatermarkFile(path, QStringLiteral("defaults"), &item);
  const TIniFile ini(path);
  for (const QString &section : ini.ReadSections())
    if (const QString kind = WmtSectionKind(section); kind != QLatin1String("Watermark"))
      for (const QString &key : ini.ReadSection(section))
        keys.push_back({kind, key, ini.ReadString(section, key, {})});
}

} // namespace

const std::vector<TWmtKey> &WmtKeyTable() {
  static const std::vector<TWmtKey> table = [] {
    std::vector<TWmtKey> keys;
    for (const TItemField &field : WatermarkFields())
      keys.push_back({QStringLiteral("Watermark"), QLatin1String(field.Key), ItemFieldDefaultText(field)});
    AddWrittenElementKeys(keys);
    // The tile gaps of an element are written only where they differ from the watermark's.
    for (const char *kind : {"Text_N", "Image_N"})
      for (const char *key : {"TileHGap", "TileVGap"})
        keys.push_back({QLatin1String(kind), QLatin1String(key), QStringLiteral("0")});
    // The relative sizes are written only where they are used; a default file has none.
    for (const char *kind : {"Watermark", "Text_N", "Image_N"})
      for (const TRelativeSizeField &field : RelativeSizeFields())
        keys.push_back({QLatin1String(kind), QLatin1String(field.Key),
                        field.Percent ? QStringLiteral("0") : SizeUnitToText(TSizeUnit{})});
    return keys;
  }();
  return table;
}

QString WmtSectionKind(const QString &section) {
  static const QRegularExpression element(QStringLiteral("^(Text|Image)_\\d+$"), QRegularExpression::CaseInsensitiveOption);
  if (const auto m = element.match(section); m.hasMatch())
    return m.captured(1).at(0).toUpper() + m.captured(1).mid(1).toLower() + QStringLiteral("_N");
  for (const char *kind : {"Watermark", "Text", "Image"})
    if (section.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0)
      return QLatin1String(kind);
  return {};
}

QString KnownWmtKey(const QString &sectionKind, const QString &key) {
  for (const TWmtKey &k : WmtKeyTable())
    if (k.Section == sectionKind && k.Key.compare(key, Qt::CaseInsensitive) == 0)
      return k.Key;
  return {};
}

QStringList WmtFileProblems(const QString &path) {
  TCollectedErrors loading;
  TWaterMarkItem item;
  LoadWatermarkFile(path, QStringLiteral("check"), &item, &loading);
  QStringList problems = loading.Messages();
  const TIniFile ini(path);
  for (const QString &section : ini.ReadSections()) {
    const QString kind = WmtSectionKind(section);
    if (kind.isEmpty()) {
      problems << QStringLiteral("%1: [%2]: no watermark has this section").arg(path, section);
      continue;
    }
    for (const QString &key : ini.ReadSection(section))
      if (KnownWmtKey(kind, key).isEmpty())
        problems << QStringLiteral("%1: [%2] %3: unknown key").arg(path, section, key);
  }
  return problems;
}

} // namespace tessella::cli
