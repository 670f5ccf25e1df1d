// tessella-cli chain: runs a chain file over a picture.
#include "cli/cli_args.h"
#include "cli/cli_loading.h"
#include "cli/cli_verb.h"
#include "cli/item_image_io.h"
#include "core/base/random_source.h"
#include "processing/chain_file.h"

#include <cstdint>
#include <optional>

namespace tessella::cli {

namespace {

constexpr const char *kUsage = "CHAIN [--seed N] IN OUT";

const QList<TOptionDecl> kOptions = {
    {"seed", true, false, {}, "N", "makes the random numbers of items repeatable", "a new seed each run"},
};

struct TChainOptions {
  QString ChainFile;
  QString Input;
  QString Output;
  std::optional<int> Seed;
};

TChainOptions ParseOptions(const QStringList &args) {
  const TCliArgs parsed(args, kOptions);
  parsed.RequirePositional(3, 3, QStringLiteral("chain ") + QLatin1String(kUsage));
  return {parsed.Positional()[0], parsed.Positional()[1], parsed.Positional()[2],
          parsed.Int(QStringLiteral("seed"), 0, INT32_MAX)};
}

int RunChainVerb(const QStringList &args) {
  const TChainOptions options = ParseOptions(args);
  FormatOfPath(options.Output); // an extension it cannot write is refused before any work
  const auto chain = LoadChainArg(options.ChainFile);
  std::optional<TRandomSource> random;
  if (options.Seed)
    random.emplace(uint64_t(*options.Seed));
  IGPImage image = LoadInputImage(options.Input);
  RunChain(image, chain.get(), random ? &*random : nullptr);
  SaveResult(image, options.Output);
  return kExitOk;
}

const TCliVerbRegistrar kRegistrar({"chain", kUsage,
                                    "runs a chain file over a picture and writes the result in the format of OUT's "
                                    "extension (.png, .jpg, .jpeg, .bmp)",
                                    RunChainVerb, kOptions, "web.ipa --seed 1 photo.jpg sharpened.png",
                                    "CHAIN is a chain file's name in the Settings folder, or a path to one when it "
                                    "holds a folder (./web.ipa)."});

} // namespace

} // namespace tessella::cli
