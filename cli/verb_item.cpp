// tessella-cli item: runs one processing item over a picture, its parameters applied as the
// parameter dialog applies them.
#include "cli/cli_args.h"
#include "cli/cli_verb.h"
#include "cli/item_image_io.h"
#include "cli/item_params.h"
#include "core/base/errors.h"
#include "core/base/random_source.h"
#include "processing/item_catalogue.h"
#include "processing/process_item.h"

#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace tessella::cli {

namespace {

// Parses the item verb's arguments, then either prints every catalogue item with its parameters or
// runs one named item over a picture. A run checks OUT's extension, creates the item, applies each
// --param in order, optionally seeds a random source, loads IN as both source and destination,
// executes inside NamingInput and saves the destination. Errors raised by the item get its caption
// added as context before they propagate. kRegistrar registers the verb when the program starts.
constexpr const char *kUsage =
    "\"NAME\" [--param \"KEY=VALUE\"]... [--seed N] IN OUT | --list";

const QList<TOptionDecl> kOptions = {
    {"param", true, true, {}, "KEY=VALUE", "sets a parameter of the item (repeatable)", "the item's defaults"},
    {"seed", true, false, {}, "N", "makes the item's random numbers repeatable", "a new seed each run"},
    {"list", false, false, {}, {}, "lists every item with its parameters, kinds, defaults and limits"},
};

// Parsed arguments; when List is set, parsing stops early and every other field stays empty.
struct TItemOptions {
  QString Name;
  QStringList Params;
  std::optional<int> Seed;
  QString Input;
  QString Output;
  bool List = false;
};

QString ItemNames() {
  QStringList names;
  for (const TCatalogueEntry &entry : ItemCatalogue())
    names << QStringLiteral("\"%1\"").arg(QLatin1String(entry.Name));
  return names.join(QStringLiteral(", "));
}

void PrintCatalogue() {
  for (const TCatalogueEntry &entry : ItemCatalogue()) {
    // An instance per entry is created only so DescribeParams can read its parameters, kinds,
    // defaults and limits.
    const auto item = entry.Create(nullptr);
    std::printf("%s\n%s", entry.Name, qPrintable(DescribeParams(*item)));
  }
}

TItemOptions ParseOptions(const QStringList &args) {
  const TCliArgs parsed(args, kOptions);
  TItemOptions options;
  options.List = parsed.Has(QStringLiteral("list"));
  // With --list, IN, OUT and the other options are never read, so they need not be given.
  if (options.List)
    return options;
  parsed.RequirePositional(3, 3, QStringLiteral("item ") + QLatin1String(kUsage));
  options.Name = parsed.Positional()[0];
  options.Input = parsed.Positional()[1];
  options.Output = parsed.Positional()[2];
  options.Params = parsed.Values(QStringLiteral("param"));
  // The seed must lie between 0 and INT32_MAX; without --seed, Seed stays empty and RunItem hands
  // the item no random source.
  options.Seed = parsed.Int(QStringLiteral("seed"), 0, INT32_MAX);
  return options;
}

void ApplyParams(TImageProcessItem &item, const QStringList &assignments) {
  // Assignments apply in command-line order, so a later one for the same key runs after an earlier
  // one.
  for (const QString &assignment : assignments)
    ApplyParamAssignment(item, assignment);
}

int RunItem(const QStringList &args) {
  const TItemOptions options = ParseOptions(args);
  if (options.List) {
    PrintCatalogue();
    return kExitOk;
  }
  FormatOfPath(options.Output); // an extension it cannot write is refused before any work
  const auto item = CreateCatalogueItem(options.Name);
  if (!item)
    throw ECliUsage(QStringLiteral("unknown item \"%1\"; the items are: %2")
                        .arg(options.Name, ItemNames()));
  ApplyParams(*item, options.Params);
  // The optional keeps the source alive in this frame, so the pointer given to SetRandomSource
  // stays valid through Execute.
  std::optional<TRandomSource> random;
  if (options.Seed)
    random.emplace(uint64_t(*options.Seed));
  const IGPImage source = LoadInputImage(options.Input);
  item->SetSource(source);
  // The destination starts from the source image, and the item writes its result into it during
  // Execute.
  item->SetDest(source);
  item->SetRandomSource(random ? &*random : nullptr);
  NamingInput(options.Input, [&] {
    // Only ETessellaError gets the caption added; any other exception passes through unchanged.
    try {
      item->Execute();
    } catch (ETessellaError &error) {
      error.AddContext(ItemCaption(*item).toStdString()); // as a chain names its item
      throw;
    }
  });
  SaveResult(item->GetDest(), options.Output);
  return kExitOk;
}

const TCliVerbRegistrar kRegistrar({"item", kUsage,
                                    "runs one processing item over a picture and writes the result in the format of "
                                    "OUT's extension (.png, .jpg, .jpeg, .bmp)",
                                    RunItem, kOptions, "\"Gaussian Blur\" --param Radius=4 photo.jpg blurred.jpg"});

} // namespace

} // namespace tessella::cli
