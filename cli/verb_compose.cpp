// tessella-cli compose: one photo watermarked and saved, without rename rule.
#include "cli/cli_args.h"
#include "cli/cli_loading.h"
#include "cli/cli_saving.h"
#include "cli/cli_verb.h"
#include "cli/item_image_io.h"
#include "cli/load_limits.h"
#include "cli/output_flags.h"
#include "core/base/errors.h"
#include "core/io/image_load.h"
#include "processing/chain_problems.h"
#include "watermark/compose.h"
#include "watermark/watermark_problems.h"

#include <QFileInfo>

namespace tessella::cli {

namespace {

// The usage line ParseCompose shows when there are not exactly two positionals or --watermark is
// missing; the registrar below is given its own literal for the help.
const QString kUsage = QStringLiteral(
    "compose --watermark NAME|FILE.wmt [--pre A.ipa] [--process B.ipa] [--post C.ipa] [--long-edge N] [--seed N] "
    "[--overwrite] IN OUT");

// Parsed twice, by ParseCompose and again in RunCompose for ApplyResizeFlags, so both parses see
// the same declarations, including the max-pixels option and the appended resize flags.
const QList<TOptionDecl> kOptions = QList<TOptionDecl>{
    {"watermark", true, false, {}, "NAME|FILE.wmt", "the watermark: a saved one by name, or a .wmt file by its path"},
    {"pre", true, false, {}, "CHAIN", "pre-process chain: a name in the Settings folder or a path", "none"},
    {"process", true, false, {}, "CHAIN", "chain run between the pre-process chain and the watermark", "none"},
    {"post", true, false, {}, "CHAIN", "post-process chain: a name in the Settings folder or a path", "none"},
    {"seed", true, false, {}, "N", "makes random placement repeatable", "a new seed each run"},
    {"overwrite", false, false, {}, {}, "replaces an existing OUT", "ask on a terminal, else keep it and fail"},
    MaxPixelsOption(),
} + ResizeFlagDecls("after the pre-process chain and before the watermark, so that the watermark's relative sizes "
                    "and margins refer to the resized photo",
                    "the watermark's Resize, else full size");

// The parsed command line; Seed stays empty without --seed, and Pre, Process and Post hold
// whatever Value gives for a chain that was not named.
struct TComposeRequest {
  QString Watermark, Pre, Process, Post, Input, Output;
  std::optional<int> Seed;
  bool Overwrite = false;
};

// Checks everything that can fail on the command line alone (positional count, watermark, max
// pixels, resize rule), so a usage error stops the run before any file is read.
TComposeRequest ParseCompose(const QStringList &args) {
  const TCliArgs parsed(args, kOptions);
  parsed.RequirePositional(2, 2, kUsage);
  if (!parsed.Has("watermark"))
    throw ECliUsage(QStringLiteral("usage: tessella-cli ") + kUsage);
  ApplyMaxPixels(parsed);
  ParsedResizeRule(parsed); // a wrong size is refused before anything is loaded
  // The initialisers follow the field order of TComposeRequest; --seed is accepted from 0 up to
  // the largest int.
  return {parsed.Value("watermark"), parsed.Value("pre"),         parsed.Value("process"),
          parsed.Value("post"),      parsed.Positional()[0],       parsed.Positional()[1],
          parsed.Int("seed", 0, std::numeric_limits<int>::max()), parsed.Has("overwrite")};
}

// What would leave the watermark or an item of the chains without effect on this photo.
void WarnIdleSettings(const TWaterMarkItem &watermark, const TCompositionChains &chains, const QString &photo) {
  // Problems are only reported, not thrown, so a watermark or chain item without effect still lets
  // the photo be written; a null chain pointer is skipped.
  QStringList problems = WatermarkProblems(watermark, TPictureLookup::Search, photo);
  for (const TProcessChain *chain : {chains.PreProcess, chains.Process, chains.PostProcess})
    if (chain)
      problems << ChainProblems(*chain);
  for (const QString &problem : problems)
    TPrintedWarnings::Shared().ReportError(problem);
}

int RunCompose(const QStringList &args) {
  const TComposeRequest request = ParseCompose(args);
  TSaveOption options;
  TakeOutputPath(request.Output, options);
  options.Overwrite = request.Overwrite;
  auto watermark = LoadWatermarkArg(request.Watermark);
  auto pre = LoadChainArg(request.Pre), process = LoadChainArg(request.Process), post = LoadChainArg(request.Post);
  const IGPImage photo = LoadUprightImageFile(request.Input);
  if (!photo)
    throw ETessellaError(QStringLiteral("cannot find \"%1\"").arg(request.Input).toStdString());
  // The output is planned after the photo is loaded and before any processing, so the decision
  // about an existing OUT is taken before the watermark is applied.
  const TSaveOutcome output = PlanVerbOutput(request.Input, options);
  WarnIdleSettings(*watermark, {pre.get(), process.get(), post.get()}, request.Input);
  // The photo's own random stream, as a batch over it would draw it.
  const uint64_t seed = request.Seed ? uint64_t(*request.Seed) : std::random_device{}();
  TJobContext context(StreamSeed(seed, QFileInfo(request.Input).fileName().toUtf8().toStdString()));
  context.CurrentSourcePath = request.Input;
  context.Warnings = &TPrintedWarnings::Shared();
  // The watermark's Resize is the default; the resize flags, read again from a fresh parse of
  // args, override it.
  context.Resize = watermark->Resize;
  ApplyResizeFlags(TCliArgs(args, kOptions), context.Resize);
  IGPImage result;
  // ApplyWatermark fills result from photo through the pre, process and post chains; NamingInput
  // wraps that call with the input path.
  NamingInput(request.Input,
              [&] { ApplyWatermark(photo, result, watermark.get(), {pre.get(), process.get(), post.get()}, context); });
  WriteVerbImage(output, result, options);
  return kExitOk;
}

const TCliVerbRegistrar kRegistrar{{"compose", "--watermark NAME|FILE.wmt [--pre CHAIN] [--process CHAIN] [--post CHAIN] [--long-edge N] [--seed N] [--overwrite] IN OUT",
                                    "watermarks one photo, resized when asked, and saves it (format by OUT's extension, metadata kept; an existing OUT only with --overwrite)",
                                    RunCompose, kOptions, "--watermark showcase photo.jpg marked.jpg"}};

} // namespace

} // namespace tessella::cli
