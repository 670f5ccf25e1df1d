// tessella-cli chain: runs a chain file from the Settings folder over a picture.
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

constexpr const char *kUsage = "NAME.ipa [--seed N] IN OUT";

struct TChainOptions {
  QString ChainFile;
  QString Input;
  QString Output;
  std::optional<int> Seed;
};

TChainOptions ParseOptions(const QStringList &args) {
  const TCliArgs parsed(args, {{QStringLiteral("seed"), true, false, {}}});
  parsed.RequirePositional(3, 3, QStringLiteral("chain ") + QLatin1String(kUsage));
  return {parsed.Positional()[0], parsed.Positional()[1], parsed.Positional()[2],
          parsed.Int(QStringLiteral("seed"), 0, INT32_MAX)};
}

int RunChainVerb(const QStringList &args) {
  const TChainOptions options = ParseOptions(args);
  const auto chain = LoadChainArg(options.ChainFile);
  std::optional<TRandomSource> random;
  if (options.Seed)
    random.emplace(uint64_t(*options.Seed));
  IGPImage image = LoadInputImage(options.Input);
  RunChain(image, chain.get(), random ? &*random : nullptr);
  SavePng(image, options.Output);
  return kExitOk;
}

const TCliVerbRegistrar kRegistrar({"chain", kUsage,
                                    "runs a chain file of the Settings folder over a picture",
                                    RunChainVerb});

} // namespace

} // namespace tessella::cli
