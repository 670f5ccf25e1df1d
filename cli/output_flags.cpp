#include "cli/output_flags.h"

#include "core/io/raw_decoder.h"

#include <QHash>
#include <QRegularExpression>

namespace tessella::cli {

namespace {

// The command-line names of the output formats that pass the test, in the list's order.
template <typename Test> QStringList OutputFormatNames(Test &&test) {
  QStringList names;
  for (IGPImageFormat format : kOutputFormats)
    if (test(format))
      names << QLatin1String(format->CliName);
  return names;
}

QStringList QualityFormatNames() {
  return OutputFormatNames([](IGPImageFormat format) { return format->HasQuality; });
}

// "a, b, c and d".
QString ListedWithAnd(QStringList names) {
  const QString last = names.isEmpty() ? QString() : names.takeLast();
  return names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

} // namespace

QString FormatChoices() { return OutputFormatNames(CanWriteFormat).join(QLatin1Char('|')); }

TOptionDecl FormatOptionDecl(const QString &help, const QString &byDefault) {
  const QString every = OutputFormatNames([](IGPImageFormat) { return true; }).join(QLatin1Char('|'));
  return {"format", true, false, {}, every, help, byDefault};
}

TOptionDecl QualityOptionDecl(const QString &byDefault) {
  return {"quality", true, false, {}, "N",
          QStringLiteral("quality 1..100 of %1 (JPEG: 4:4:4 colour from 90 up)").arg(ListedWithAnd(QualityFormatNames())),
          byDefault};
}

IGPImageFormat ParsedFormat(const TCliArgs &parsed) {
  if (!parsed.Has("format"))
    return nullptr;
  const IGPImageFormat format = FindFormat(parsed.Value("format"));
  if (!format || !CanWriteFormat(format))
    throw ECliUsage(QStringLiteral("--format takes %1").arg(FormatChoices()));
  return format;
}

QList<TOptionDecl> OutputFlagDecls() {
  return {{"max-size", true, false, {}, "SIZE",
           QStringLiteral("the largest file to write (300k, 2M, 50000 bytes): the highest quality that fits, for %1")
               .arg(ListedWithAnd(QualityFormatNames())),
           "no limit"},
          {"strip-gps", false, false, {}, {}, "removes the location (GPS) tags, keeps the rest", "location kept"},
          {"keep-copyright", false, false, {}, {}, "with --strip-exif: keeps the copyright and artist tags"},
          {"to-srgb", false, false, {}, {}, "converts the pixels from their embedded colour profile to sRGB, for the web",
           "colours kept in their profile"},
          {"raw-preview", false, false, {}, {}, "reads camera raw files by their full-size embedded preview",
           "full development at the camera's white balance"}};
}

qint64 ParseScaledNumber(const QString &option, const QString &text, const QString &examples) {
  static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,12})\\s*([kKmMgG]?)[bB]?\\s*$"));
  const QRegularExpressionMatch match = pattern.match(text);
  const qint64 number = match.hasMatch() ? match.captured(1).toLongLong() : 0;
  if (number <= 0)
    throw ECliUsage(QStringLiteral("--%1 takes %2, not \"%3\"").arg(option, examples, text));
  static const QHash<QString, qint64> kFactors = {{"", 1}, {"k", 1000}, {"m", 1000000}, {"g", 1000000000}};
  return number * kFactors.value(match.captured(2).toLower());
}

void ApplyOutputFlags(const TCliArgs &parsed, TSaveOption &options) {
  if (const IGPImageFormat format = ParsedFormat(parsed))
    options.Format = format;
  if (parsed.Has("max-size")) {
    options.MaxBytes = ParseScaledNumber("max-size", parsed.Value("max-size"), "a size such as 300k, 2M or 50000 (bytes)");
    if (!options.Format->HasQuality)
      throw ECliUsage(QStringLiteral("--max-size needs a format with a quality (%1)")
                          .arg(QualityFormatNames().join(QStringLiteral(", "))));
  }
  options.StripGps = options.StripGps || parsed.Has("strip-gps");
  options.KeepCopyright = options.KeepCopyright || parsed.Has("keep-copyright");
  options.ToSrgb = options.ToSrgb || parsed.Has("to-srgb");
  if (parsed.Has("raw-preview"))
    SetRawDecode(TRawDecode::PreferPreview);
}

} // namespace tessella::cli
