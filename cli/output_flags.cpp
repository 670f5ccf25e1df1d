/*
 * Builds the declarations of the output options and reads the parsed arguments back into a
 * TSaveOption and its TResizeRule. These options cover format, quality, target size, metadata
 * switches, rights fields and resizing. Format lists come from kOutputFormats filtered by a
 * predicate, so help and error texts follow what this build can write. ApplyOutputFlags handles
 * the resize options, then the format, then --max-size, so the size check sees the format just
 * chosen. Switches and rights fields only override what the options already held, such as a
 * watermark's values, when they are given.
 */
#include "cli/output_flags.h"

#include "core/io/raw_decoder.h"
#include "core/io/rights_metadata.h"

#include <QHash>
#include <map>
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
  // The copy loses its last name here, so a single name comes back alone and an empty list gives
  // an empty string; {a, b, c} gives "a, b and c".
  const QString last = names.isEmpty() ? QString() : names.takeLast();
  return names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// What each rights option writes, for its help line.
const char *RightsOptionHelp(const TRightsField &field) {
  static const std::map<std::string, const char *> kHelp = {
      {"creator", "the creator written into the metadata (XMP dc:creator, IPTC By-line, EXIF Artist)"},
      {"copyright-notice", "the copyright notice (XMP dc:rights, IPTC Copyright Notice, EXIF Copyright)"},
      {"credit", "the credit line (XMP photoshop:Credit, IPTC Credit)"},
      {"web-statement", "the address of the rights statement (XMP xmpRights:WebStatement)"},
      {"licensor-url", "the address where the photo can be licensed (XMP plus:Licensor)"},
      {"usage-terms", "the terms of use (XMP xmpRights:UsageTerms)"},
  };
  // The table is keyed by the option name; a field without an entry gets an empty help text.
  const auto help = kHelp.find(field.Option);
  return help == kHelp.end() ? "" : help->second;
}

// "allowed, prohibited-aimltraining, ...": the data-mining codes as the option takes them.
QString DataMiningNames() {
  QStringList names;
  for (const TDataMiningChoice &choice : DataMiningChoices())
    names << QString::fromLatin1(choice.Code).mid(4).toLower();
  return names.join(QStringLiteral(", "));
}

QList<TOptionDecl> RightsFlagDecls() {
  QList<TOptionDecl> decls;
  for (const TRightsField &field : RightsFields()) {
    // Data mining is the one rights field with a fixed set of codes, so it gets a CODE placeholder
    // and the list of choices; every other field takes free TEXT.
    if (field.Member == &TRights::DataMining)
      decls.append({field.Option, true, false, {}, "CODE",
                    QStringLiteral("whether the photo may be mined for AI training (XMP plus:DataMining): %1 "
                                   "(any case, DMI- optional)")
                        .arg(DataMiningNames()),
                    "the watermark's, else none"});
    else
      decls.append({field.Option, true, false, {}, "TEXT",
                    QString::fromLatin1(RightsOptionHelp(field)) + QStringLiteral("; macros such as <YYYY/> expand per photo"),
                    "the watermark's, else none"});
  }
  return decls;
}

} // namespace

IGPImageFormat FindFormatName(const QString &name) {
  if (const IGPImageFormat format = FindFormat(name.toLower()))
    return format;
  // A name is tried first as a format name in lower case, then as an extension, unless it starts
  // with a dot, which gives null.
  return name.startsWith(QLatin1Char('.')) ? nullptr : FindFormatByExtension(name);
}

QString FormatChoices() { return OutputFormatNames(CanWriteFormat).join(QLatin1Char('|')); }

TOptionDecl FormatOptionDecl(const QString &help, const QString &byDefault) {
  // The placeholder lists every output format, writable here or not, while ParsedFormat accepts
  // only the writable ones.
  const QString every = OutputFormatNames([](IGPImageFormat) { return true; }).join(QLatin1Char('|'));
  return {"format", true, false, {}, every, help, byDefault};
}

TOptionDecl QualityOptionDecl(const QString &byDefault) {
  return {"quality", true, false, "q", "N",
          QStringLiteral("quality 1..100 of %1 (JPEG: 4:4:4 colour from 90 up)").arg(ListedWithAnd(QualityFormatNames())),
          byDefault};
}

IGPImageFormat ParsedFormat(const TCliArgs &parsed) {
  if (!parsed.Has("format"))
    return nullptr;
  const IGPImageFormat format = FindFormatName(parsed.Value("format"));
  // A known format this machine cannot write is refused with the same message as an unknown name.
  if (!format || !CanWriteFormat(format))
    throw ECliUsage(QStringLiteral("--format takes %1 (or an extension such as jpg, tif or heif)").arg(FormatChoices()));
  return format;
}

QList<TOptionDecl> OutputFlagDecls() {
  return QList<TOptionDecl>{{"max-size", true, false, {}, "SIZE",
           QStringLiteral("the largest file to write (300k, 2M, 50000 bytes; 0: no limit): the highest quality that fits, for %1")
               .arg(ListedWithAnd(QualityFormatNames())),
           "no limit"},
          {"strip-gps", false, false, {}, {}, "removes the location (GPS) tags, keeps the rest", "location kept"},
          {"keep-gps", false, false, {}, {}, "keeps the location (GPS) tags, as --no-strip-gps does", {}, "strip-gps"},
          {"keep-copyright", false, false, {}, {}, "with --strip-exif: keeps the copyright and artist tags"},
          {"to-srgb", false, false, {}, {}, "converts the pixels from their embedded colour profile to sRGB, for the web",
           "colours kept in their profile"},
          {"raw-preview", false, false, {}, {}, "reads camera raw files by their full-size embedded preview",
           "full development at the camera's white balance"},
          {"keep-c2pa", false, false, {}, {},
           "keeps a photo's C2PA Content Credentials in its output (they no longer match: sign the output again)",
           "removed, with a warning"}} +
         RightsFlagDecls();
}

qint64 ParseScaledNumber(const QString &option, const QString &text, const QString &examples, bool zeroForNone) {
  // The value is up to 12 digits, spaces around it, one optional k, M or G in any case, and an
  // optional b or B. Text that does not match sets number to -1, which the check below refuses.
  static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,12})\\s*([kKmMgG]?)[bB]?\\s*$"));
  const QRegularExpressionMatch match = pattern.match(text);
  const qint64 number = match.hasMatch() ? match.captured(1).toLongLong() : -1;
  // Zero is refused unless zeroForNone, where it stands for "no limit".
  if (number < 0 || (number == 0 && !zeroForNone))
    throw ECliUsage(QStringLiteral("--%1 takes %2, not \"%3\"").arg(option, examples, text));
  static const QHash<QString, qint64> kFactors = {{"", 1}, {"k", 1000}, {"m", 1000000}, {"g", 1000000000}};
  // The factors are decimal, not powers of 1024. For example, "2M" gives 2 × 1000000 = 2000000 and
  // "300kB" gives 300000.
  return number * kFactors.value(match.captured(2).toLower());
}

QList<TOptionDecl> ResizeFlagDecls(const QString &when, const QString &byDefault) {
  return {{"resize", true, false, {}, "WxH",
           QStringLiteral("fits the photo inside W x H pixels, keeping its aspect, %1; 0 keeps its size").arg(when),
           byDefault},
          {"long-edge", true, false, {}, "N", "resizes the photo to N pixels on its long edge, as --resize does; 0 keeps its size"},
          {"short-edge", true, false, {}, "N", "resizes the photo to N pixels on its short edge, as --resize does; 0 keeps its size"},
          {"enlarge", false, false, {}, {}, "lets the resize enlarge a photo smaller than the size asked for",
           "a smaller photo keeps its size"}};
}

std::optional<TResizeRule> ParsedResizeRule(const TCliArgs &parsed) {
  QStringList given;
  for (const char *name : {"resize", "long-edge", "short-edge"})
    if (parsed.Has(name))
      given << QStringLiteral("--") + QLatin1String(name);
  // At most one of the three size options may be given; two or more are refused together, naming
  // each.
  if (given.size() > 1)
    throw ECliUsage(QStringLiteral("%1 exclude each other: give one size").arg(given.join(QStringLiteral(" and "))));
  TResizeRule rule;
  // 0 for a size asks for none: the photo keeps its size whatever the watermark says.
  static const QRegularExpression none(QStringLiteral("^\\s*0+(\\s*[xX]\\s*0+)?\\s*$"));
  // Any size option whose value is all zeros, such as 0, 00 or 0x0, returns a default rule at
  // once. The other size values are then not parsed and --enlarge is not read. "0x5" does not
  // count as none and is refused by the range check below.
  for (const char *name : {"resize", "long-edge", "short-edge"})
    if (parsed.Has(name) && none.match(parsed.Value(name)).hasMatch())
      return rule;
  if (parsed.Has("resize")) {
    static const QRegularExpression box(QStringLiteral("^\\s*(\\d{1,5})\\s*[xX]\\s*(\\d{1,5})\\s*$"));
    const QRegularExpressionMatch match = box.match(parsed.Value("resize"));
    // A value the pattern rejects reads as 0 x 0, which the range check refuses. Each side may
    // have up to 5 digits before being held to kMaxImageSide.
    const int width = match.hasMatch() ? match.captured(1).toInt() : 0;
    const int height = match.hasMatch() ? match.captured(2).toInt() : 0;
    if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide)
      throw ECliUsage(QStringLiteral("--resize takes WxH, two whole numbers from 1 to %1 such as 2048x2048, not \"%2\"")
                          .arg(kMaxImageSide)
                          .arg(parsed.Value("resize")));
    rule = {TResizeRule::TKind::Fit, width, height};
  } else if (const auto longEdge = parsed.Int("long-edge", 1, kMaxImageSide)) {
    rule = {TResizeRule::TKind::LongEdge, *longEdge};
  } else if (const auto shortEdge = parsed.Int("short-edge", 1, kMaxImageSide)) {
    rule = {TResizeRule::TKind::ShortEdge, *shortEdge};
  } else {
    // Without any size option the result is nullopt, which leaves --enlarge on its own to
    // ApplyResizeFlags.
    return std::nullopt;
  }
  // --enlarge is read here only because a size was given.
  rule.Enlarge = parsed.Switch("enlarge").value_or(false);
  return rule;
}

void ApplyResizeFlags(const TCliArgs &parsed, TResizeRule &rule) {
  if (const std::optional<TResizeRule> given = ParsedResizeRule(parsed)) {
    // A size option replaces the whole incoming rule, including its Enlarge.
    rule = *given;
  } else if (const std::optional<bool> enlarge = parsed.Switch("enlarge")) {
    // Turning enlarge on needs a rule that already has a size. Turning it off is accepted either
    // way and only clears Enlarge.
    if (*enlarge && !rule.IsSet())
      throw ECliUsage(QStringLiteral("--enlarge needs a size: --resize, --long-edge or --short-edge"));
    rule.Enlarge = *enlarge;
  }
}

void ApplyOutputFlags(const TCliArgs &parsed, TSaveOption &options) {
  // Resize runs before the format and size checks, so a bad size is reported first.
  ApplyResizeFlags(parsed, options.Resize);
  if (const IGPImageFormat format = ParsedFormat(parsed))
    options.Format = format;
  if (parsed.Has("max-size"))
    options.MaxBytes = ParseScaledNumber("max-size", parsed.Value("max-size"), "a size such as 300k, 2M or 50000 (bytes)",
                                         true);
  // Only an explicitly given positive --max-size is checked against the format's quality. A
  // MaxBytes the options already held is not checked here.
  if (options.MaxBytes > 0 && parsed.Has("max-size")) {
    if (!options.Format->HasQuality)
      throw ECliUsage(QStringLiteral("--max-size needs a format with a quality (%1)")
                          .arg(QualityFormatNames().join(QStringLiteral(", "))));
  }
  // value_or keeps the incoming value when the switch is absent, so only a given switch, or its
  // --no- form, changes it.
  options.StripGps = parsed.Switch("strip-gps").value_or(options.StripGps);
  options.KeepCopyright = parsed.Switch("keep-copyright").value_or(options.KeepCopyright);
  options.ToSrgb = parsed.Switch("to-srgb").value_or(options.ToSrgb);
  options.KeepC2pa = parsed.Switch("keep-c2pa").value_or(options.KeepC2pa);
  // Each rights field is written through its member pointer, over what the options held. This
  // includes the data-mining field, which the block below then replaces with its checked code or
  // refuses.
  for (const TRightsField &field : RightsFields())
    if (parsed.Has(field.Option))
      options.Rights.*field.Member = parsed.Value(field.Option);
  if (parsed.Has("data-mining")) {
    const std::optional<QString> code = DataMiningCode(parsed.Value("data-mining"));
    if (!code)
      throw ECliUsage(QStringLiteral("--data-mining takes one of %1, not \"%2\"")
                          .arg(DataMiningNames(), parsed.Value("data-mining")));
    options.Rights.DataMining = *code;
  }
  // --raw-preview changes the process-wide raw decoding, not the options, and only ever turns
  // previews on. Without the option the setting stays as it was.
  if (parsed.Has("raw-preview"))
    SetRawDecode(TRawDecode::PreferPreview);
}

} // namespace tessella::cli
