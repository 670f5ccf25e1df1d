// tessella-cli chain: runs a chain file over a picture, and writes chain files without the
// window (new, set, check).
#include "cli/cli_args.h"
#include "cli/cli_loading.h"
#include "cli/cli_saving.h"
#include "cli/cli_verb.h"
#include "cli/escaped_text.h"
#include "cli/item_image_io.h"
#include "cli/item_params.h"
#include "core/base/errors.h"
#include "core/base/random_source.h"
#include "core/config/folders.h"
#include "core/config/scan_folder.h"
#include "processing/chain_file.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace tessella::cli {

namespace {

constexpr const char *kUsage = "CHAIN [--seed N] IN OUT | list | new [--overwrite] CHAIN ITEM... | "
                               "set CHAIN ITEM KEY=VALUE... | check CHAIN";

const QList<TOptionDecl> kOptions = {
    {"seed", true, false, {}, "N", "makes the random numbers of items repeatable", "a new seed each run"},
    {"overwrite", false, false, {}, {}, "new: replaces an existing chain file", "ask on a terminal, else keep it"},
};

int RunOver(const TCliArgs &parsed) {
  parsed.RequirePositional(3, 3, QStringLiteral("chain ") + QLatin1String(kUsage));
  const QString output = parsed.Positional()[2];
  FormatOfPath(output); // an extension it cannot write is refused before any work
  const auto chain = LoadChainArg(parsed.Positional()[0]);
  std::optional<TRandomSource> random;
  if (const auto seed = parsed.Int(QStringLiteral("seed"), 0, INT32_MAX))
    random.emplace(uint64_t(*seed));
  IGPImage image = LoadInputImage(parsed.Positional()[1]);
  // Macros in the items' parameters name the input photo.
  const TChainMacroFacts facts{parsed.Positional()[1]};
  NamingInput(parsed.Positional()[1], [&] { RunChain(image, chain.get(), random ? &*random : nullptr, &facts); });
  SaveResult(image, output);
  return kExitOk;
}

TProcessChain::iterator FindItem(TProcessChain &chain, const QString &name) {
  const auto it = std::find_if(chain.begin(), chain.end(), [&](const auto &item) {
    return item && item->GetName().compare(name, Qt::CaseInsensitive) == 0;
  });
  if (it == chain.end())
    throw ECliUsage(QStringLiteral("no item is named \"%1\" (see tessella-cli item --list)").arg(name));
  return it;
}

// A chain of the named items, enabled, in the order given; the other items follow, disabled.
// A name with a folder is a path (see ResolveChainFile); the file name it ends in is a chain's
// name as watermarks and lists show it, so it must be plain text.
int New(const QString &name, const QStringList &items, bool overwrite) {
  RequireUsableName(name, "chain", true);
  TProcessChain chain;
  BuildItemCatalogue(nullptr, &chain);
  for (auto &item : chain)
    item->SetEnabled(false);
  auto next = chain.begin();
  for (const QString &itemName : items) {
    const auto found = FindItem(chain, itemName);
    if (found < next)
      throw ECliUsage(QStringLiteral("\"%1\" is named twice").arg(itemName));
    (*found)->SetEnabled(true);
    std::rotate(next, found, found + 1);
    ++next;
  }
  const QString path = ResolveChainFile(name);
  if (!MayWrite("chain", path, overwrite))
    return kExitOk;
  QDir().mkpath(QFileInfo(path).absolutePath());
  SaveChainFile(path, &chain);
  std::printf("%s\n", PrintableLine(path).constData());
  return kExitOk;
}

// Sets parameters of one item (and "Enabled"), checked as the item verb checks them.
int Set(const QString &name, const QString &itemName, const QStringList &assignments) {
  const auto chain = LoadChainArg(name);
  TImageProcessItem &item = **FindItem(*chain, itemName);
  for (const QString &assignment : assignments) {
    if (assignment.section(QLatin1Char('='), 0, 0).compare(QLatin1String("Enabled"), Qt::CaseInsensitive) == 0) {
      item.SetEnabled(RequireItemBool(item, QStringLiteral("Enabled"), assignment.section(QLatin1Char('='), 1)));
      continue;
    }
    ApplyParamAssignment(item, assignment);
  }
  SaveChainFile(ResolveChainFile(name), chain.get());
  return kExitOk;
}

int Check(const QString &name) {
  const QString path = ResolveChainFile(name);
  if (!QFileInfo(path).isFile())
    throw ETessellaError(QStringLiteral("chain file \"%1\" not found").arg(path).toStdString());
  const QStringList problems = ChainFileProblems(path);
  for (const QString &problem : problems)
    std::printf("%s\n", PrintableLine(problem).constData());
  return problems.isEmpty() ? kExitOk : kExitFailure;
}

// The chain files of the Settings folder, one "NAME<TAB>ITEMS" line each: the name without its
// extension and the captions of its enabled items in their order, which say what it does.
int List() {
  QStringList files;
  ScanFolder(AppFolders().SettingsFolder, QStringLiteral("*.ipa"), files, false);
  files.sort(Qt::CaseInsensitive);
  for (const QString &file : files) {
    TProcessChain chain;
    BuildItemCatalogue(nullptr, &chain);
    LoadChainFile(file, &chain);
    QStringList enabled;
    for (const auto &item : chain)
      if (item && item->GetEnabled())
        enabled << ItemCaption(*item);
    std::printf("%s\t%s\n", PrintableLine(QFileInfo(file).completeBaseName()).constData(),
                PrintableLine(enabled.join(QStringLiteral(", "))).constData());
  }
  return kExitOk;
}

int RunChainVerb(const QStringList &args) {
  const TCliArgs parsed(args, kOptions);
  const QStringList &pos = parsed.Positional();
  const QString action = pos.value(0);
  if (action == QLatin1String("new") && pos.size() >= 3)
    return New(pos[1], pos.mid(2), parsed.Has("overwrite"));
  if (action == QLatin1String("set") && pos.size() >= 4)
    return Set(pos[1], pos[2], pos.mid(3));
  if (action == QLatin1String("check") && pos.size() == 2)
    return Check(pos[1]);
  if (action == QLatin1String("list") && pos.size() == 1)
    return List();
  return RunOver(parsed);
}

const TCliVerbRegistrar kRegistrar({"chain", kUsage,
                                    "runs a chain file over a picture and writes the result in the format of OUT's "
                                    "extension (.png, .jpg, .jpeg, .bmp); lists, makes, sets and checks chain files",
                                    RunChainVerb, kOptions, "new web.ipa \"Scale Image\" \"Sharpen Image\"",
                                    "CHAIN is a chain file's name in the Settings folder (web or web.ipa), or a path "
                                    "to one when it holds a folder (./web.ipa); new adds the .ipa extension to a "
                                    "name without one. check prints every section no item has, every key no "
                                    "parameter has and every value that cannot be read or lies outside its limits, "
                                    "and exits with 1 if there is any. list prints NAME<TAB>ITEMS lines: each chain "
                                    "file of the Settings folder and the captions of its enabled items.",
                                    {"list", "new", "set", "check"}});

} // namespace

} // namespace tessella::cli
