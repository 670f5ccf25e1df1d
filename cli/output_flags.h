#pragma once
// The output options that batch and convert share: the format names, a target file size, the
// metadata the user keeps, and the size the photo is published at (compose shares that too).
#include "cli/cli_args.h"
#include "core/io/image_save.h"
#include "core/raster/resize_rule.h"

#include <optional>

namespace tessella::cli {

// "jpeg|png|bmp|webp|..." for usage lines and messages: the formats this machine can write.
QString FormatChoices();

// The format a name on the command line means: a format's name ("jpeg", "webp-lossless") or an
// extension its files get ("jpg", "tif", "heif"), in any case; null for anything else.
IGPImageFormat FindFormatName(const QString &name);

// --format with every output format's name as its placeholder, and --quality naming the
// formats that have one; each verb says what the option does and its default.
TOptionDecl FormatOptionDecl(const QString &help, const QString &byDefault);
TOptionDecl QualityOptionDecl(const QString &byDefault);

// The format --format names, or null without the option; raises ECliUsage for a name that is not
// one of FormatChoices().
IGPImageFormat ParsedFormat(const TCliArgs &parsed);

// The options below, for a verb's option list.
QList<TOptionDecl> OutputFlagDecls();

// Reads --format, --max-size, --strip-gps, --keep-copyright, --to-srgb, --raw-preview, --keep-c2pa
// and the rights options (over the watermark's rights) into the options
// (and the process-wide raw rendering), and the resize options into its rule (ApplyResizeFlags).
// A switch's --no- form turns what the options hold off; a limit of 0 removes it. Raises
// ECliUsage for a bad value.
void ApplyOutputFlags(const TCliArgs &parsed, TSaveOption &options);

// --resize WxH, --long-edge N, --short-edge N and --enlarge, for a verb's option list: `when` says
// where the verb resizes, `byDefault` what it does without them.
QList<TOptionDecl> ResizeFlagDecls(const QString &when, const QString &byDefault);

// The rule a size option gives (with --enlarge when given), nullopt without one. Raises
// ECliUsage for a bad value and for two size options at once.
std::optional<TResizeRule> ParsedResizeRule(const TCliArgs &parsed);
// The resize options over the rule given (a watermark's own): a size option replaces it, and
// --enlarge alone lets it enlarge. Raises ECliUsage as above and for --enlarge without a rule.
void ApplyResizeFlags(const TCliArgs &parsed, TResizeRule &rule);

// "300k", "2M", "4G", "50000": a whole number with k, M or G for 1000, 1000000 or 1000000000 (as
// file sizes are shown) and an optional B; raises ECliUsage naming the option and the examples
// for anything else. With zeroForNone, 0 ("no limit") is taken too.
qint64 ParseScaledNumber(const QString &option, const QString &text, const QString &examples, bool zeroForNone = false);

} // namespace tessella::cli
