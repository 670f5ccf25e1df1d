// tessella-cli watermark: saved watermarks for scripts: show, save under a new name, and write
// them without the window (new, set, check), with the keys a .wmt file may hold.
#include "cli/cli_args.h"
#include "cli/cli_loading.h"
#include "cli/cli_saving.h"
#include "cli/cli_verb.h"
#include "cli/escaped_text.h"
#include "cli/wmt_keys.h"
#include "core/base/bool_text.h"
#include "core/base/errors.h"
#include "core/config/ini_file.h"
#include "core/io/atomic_file.h"
#include "processing/chain_file.h"
#include "processing/chain_problems.h"
#include "watermark/saved_watermarks.h"
#include "watermark/starter_watermark.h"
#include "watermark/watermark_json.h"
#include "watermark/watermark_problems.h"
#include "watermark/wmt_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace tessella::cli {

namespace {

constexpr const char *kUsage = "list | show NAME | save [--overwrite] NAME NEWNAME | new [--overwrite] [--texts N] "
                               "[--images N] NAME | set NAME [--text N | --image N] KEY=VALUE... | "
                               "remove NAME --text N | --image N | check NAME | keys";

const QList<TOptionDecl> kOptions = {
    {"overwrite", false, false, {}, {}, "save, new: replaces an existing watermark", "ask on a terminal, else keep it"},
    {"texts", true, false, {}, "N", "new: visible text elements to start with (white with a thin outline)", "1"},
    {"images", true, false, {}, "N", "new: enabled image elements to start with (set their Image)", "0"},
    {"text", true, false, {}, "N",
     "set: the keys go to text element N (from 0; N = the number of text elements adds one); remove: the text "
     "element to remove", "the watermark's own keys"},
    {"image", true, false, {}, "N",
     "set: the keys go to image element N (from 0; N = the number of image elements adds one); remove: the image "
     "element to remove", "the watermark's own keys"},
};

// The file a watermark argument names; it must exist.
QString ExistingWatermarkFile(const QString &nameOrFile) {
  const QString path = WatermarkArgFile(nameOrFile);
  if (!QFileInfo(path).isFile())
    throw ETessellaError(QStringLiteral("watermark \"%1\" not found (%2)").arg(nameOrFile, path).toStdString());
  return path;
}

int Show(const QString &name) {
  const auto item = LoadWatermarkArg(name);
  std::fputs(QJsonDocument(WatermarkToJson(*item)).toJson(QJsonDocument::Indented).constData(), stdout);
  return kExitOk;
}

int Save(const QString &from, const QString &to, bool overwrite) {
  RequireUsableName(to, "watermark", false);
  if (!MayWrite("watermark", WatermarkFileName(to), overwrite))
    return kExitOk;
  const auto item = LoadWatermarkArg(from);
  QDir().mkpath(QFileInfo(WatermarkFileName(to)).absolutePath());
  SaveWatermarkItem(to, item.get());
  std::printf("%s\n", PrintableLine(WatermarkFileName(to)).constData());
  return kExitOk;
}

int New(const QString &name, const TCliArgs &parsed) {
  RequireUsableName(name, "watermark", false);
  const int texts = parsed.Int("texts", 0, 100).value_or(1), images = parsed.Int("images", 0, 100).value_or(0);
  if (!MayWrite("watermark", WatermarkFileName(name), parsed.Has("overwrite")))
    return kExitOk;
  TWaterMarkItem item;
  MakeStarterWatermark(item, name, texts, images);
  QDir().mkpath(QFileInfo(WatermarkFileName(name)).absolutePath());
  SaveWatermarkItem(name, &item);
  std::printf("%s\n", PrintableLine(WatermarkFileName(name)).constData());
  return kExitOk;
}

// The element --text N or --image N names: its kind ("Text", "Image") and number; no kind for
// the watermark's own keys.
struct TElementArg {
  QString Kind;
  int Index = 0;
};

// With mayAdd, N may be the number of elements of the kind: the element to add.
TElementArg ElementArg(const TIniFile &ini, const TCliArgs &parsed, bool mayAdd) {
  if (parsed.Has("text") && parsed.Has("image"))
    throw ECliUsage(QStringLiteral("--text and --image exclude each other"));
  for (const char *kind : {"Text", "Image"}) {
    const QString option = QString::fromLatin1(kind).toLower();
    if (!parsed.Has(option))
      continue;
    const int count = ini.ReadInteger(QLatin1String(kind), QStringLiteral("Count"), 0);
    if (count == 0 && !mayAdd)
      throw ECliUsage(QStringLiteral("the watermark has no %1 element").arg(option));
    return {QLatin1String(kind), parsed.Int(option, 0, mayAdd ? count : std::max(0, count - 1)).value_or(0)};
  }
  return {};
}

// Adds a visible element of the kind (as `new` starts one) at the end of the watermark's list.
void AddElement(const QString &path, const QString &kind) {
  TWaterMarkItem item, starter;
  LoadWatermarkFile(path, QFileInfo(path).completeBaseName(), &item);
  MakeStarterWatermark(starter, item.Name, kind == QLatin1String("Text"), kind == QLatin1String("Image"));
  if (kind == QLatin1String("Text"))
    item.Texts.push_back(std::move(starter.Texts.front()));
  else
    item.Images.push_back(std::move(starter.Images.front()));
  SaveWatermarkFile(path, item.Name, &item);
}

// The section the keys go to: an element's, which must exist or be the next one (then it is
// added), or the watermark's own.
QString TargetSection(const QString &path, TIniFile &ini, const TCliArgs &parsed) {
  const TElementArg element = ElementArg(ini, parsed, true);
  if (element.Kind.isEmpty())
    return QStringLiteral("Watermark");
  if (element.Index == ini.ReadInteger(element.Kind, QStringLiteral("Count"), 0)) {
    AddElement(path, element.Kind);
    ini = TIniFile(path);
  }
  return QStringLiteral("%1_%2").arg(element.Kind).arg(element.Index);
}

// Removes element N of the kind; the ones after it move up by one.
int Remove(const QString &name, const TCliArgs &parsed) {
  const QString path = ExistingWatermarkFile(name);
  const TElementArg element = ElementArg(TIniFile(path), parsed, false);
  if (element.Kind.isEmpty())
    throw ECliUsage(QStringLiteral("name the element to remove with --text N or --image N"));
  TWaterMarkItem item;
  LoadWatermarkFile(path, QFileInfo(path).completeBaseName(), &item);
  if (element.Kind == QLatin1String("Text"))
    item.Texts.erase(item.Texts.begin() + element.Index);
  else
    item.Images.erase(item.Images.begin() + element.Index);
  SaveWatermarkFile(path, item.Name, &item);
  return kExitOk;
}

// Where a watermark-level key lives: its own section, or the item's text or image defaults.
QString SectionOfKey(const QString &section, const QString &key, QString &spelled) {
  const QStringList kinds = section == QLatin1String("Watermark")
                                ? QStringList{QStringLiteral("Watermark"), QStringLiteral("Text"), QStringLiteral("Image")}
                                : QStringList{WmtSectionKind(section)};
  for (const QString &kind : kinds)
    if (spelled = KnownWmtKey(kind, key); !spelled.isEmpty())
      return kind.endsWith(QLatin1String("_N")) ? section : kind;
  QStringList known;
  for (const TWmtKey &k : WmtKeyTable())
    if (kinds.contains(k.Section))
      known << k.Key;
  throw ECliUsage(QStringLiteral("\"%1\" is not a key of [%2]; the keys are: %3").arg(key, section, known.join(QStringLiteral(", "))));
}

// A Boolean key takes the words a user types for one and is stored as the file writes it.
QString TypedValue(const QString &section, const QString &key, const QString &value) {
  if (!IsWmtBooleanKey(key))
    return value;
  const std::optional<bool> flag = TextToBool(value);
  if (!flag)
    throw ECliUsage(QStringLiteral("[%1] %2").arg(section, NotABoolMessage(key, value)));
  return *flag ? QStringLiteral("1") : QStringLiteral("0");
}

// Sets the keys, then reads the result as the program would: a value it cannot read is refused,
// naming the key, and the file is left as it was.
int Set(const QString &name, const QStringList &assignments, const TCliArgs &parsed) {
  const QString path = ExistingWatermarkFile(name);
  // The keys go to a copy first (an element added there too), which must read back as set.
  QTemporaryDir dir;
  const QString trial = dir.filePath(QFileInfo(path).fileName());
  if (!QFile::copy(path, trial))
    throw ETessellaError(QStringLiteral("cannot read \"%1\"").arg(path).toStdString());
  TIniFile ini(trial);
  const QString section = TargetSection(trial, ini, parsed);
  QStringList written;
  for (const QString &assignment : assignments) {
    const qsizetype eq = assignment.indexOf(QLatin1Char('='));
    if (eq <= 0)
      throw ECliUsage(QStringLiteral("keys are set as KEY=VALUE, not \"%1\"").arg(assignment));
    QString key;
    const QString target = SectionOfKey(section, assignment.left(eq), key);
    ini.WriteString(target, key, TypedValue(target, key, assignment.mid(eq + 1)));
    written << QStringLiteral("[%1] %2=").arg(target, key);
  }
  const QByteArray text = ini.ToText().toUtf8();
  WriteFileAtomically(trial, text);
  for (const QString &problem : WmtFileProblems(trial))
    for (const QString &key : written)
      if (problem.contains(key))
        throw ECliUsage(QString(problem).replace(trial, path));
  WriteFileAtomically(path, text);
  return kExitOk;
}

// The chains the watermark names, each missing one or item of theirs that would do nothing.
QStringList NamedChainProblems(const TWaterMarkItem &item) {
  QStringList problems;
  const std::pair<const char *, QString> chains[] = {
      {"PreProcess", item.PreProcess}, {"Process", item.Process}, {"PostProcess", item.PostProcess}};
  for (const auto &[key, name] : chains) {
    if (name.isEmpty())
      continue;
    const QString prefix = QStringLiteral("%1=%2: ").arg(QLatin1String(key), name);
    const QString path = ResolveChainFile(name);
    if (!QFileInfo(path).isFile())
      problems << prefix + QStringLiteral("the chain file \"%1\" is not there; no chain is used").arg(path);
    else
      for (const QString &problem : ChainProblems(*LoadChainArg(name)))
        problems << prefix + problem;
  }
  return problems;
}

// The file's problems, then what would keep the watermark from drawing as it is set.
int Check(const QString &name) {
  const QString path = ExistingWatermarkFile(name);
  QStringList problems = WmtFileProblems(path);
  TWaterMarkItem item;
  LoadWatermarkFile(path, QFileInfo(path).completeBaseName(), &item);
  for (const QString &problem : WatermarkProblems(item, TPictureLookup::Search) + NamedChainProblems(item))
    problems << QStringLiteral("%1: %2").arg(path, problem);
  for (const QString &problem : problems)
    std::printf("%s\n", PrintableLine(problem).constData());
  return problems.isEmpty() ? kExitOk : kExitFailure;
}

// The saved watermarks, one "NAME<TAB>CAPTION" line each, sorted by name.
int List() {
  QStringList names = SavedWatermarkNames();
  names.sort(Qt::CaseInsensitive);
  for (const QString &name : names) {
    TWaterMarkItem item;
    LoadWatermarkItem(name, &item);
    std::printf("%s\t%s\n", PrintableLine(name).constData(), PrintableLine(item.Caption).constData());
  }
  return kExitOk;
}

int Keys() {
  for (const TWmtKey &k : WmtKeyTable())
    std::printf("%s\t%s\t%s\n", qPrintable(k.Section), qPrintable(k.Key), qPrintable(k.Default));
  return kExitOk;
}

int RunWatermark(const QStringList &args) {
  const TCliArgs parsed(args, kOptions);
  const QStringList &pos = parsed.Positional();
  const QString action = pos.value(0);
  if (action == QLatin1String("show") && pos.size() == 2)
    return Show(pos[1]);
  if (action == QLatin1String("save") && pos.size() == 3)
    return Save(pos[1], SavedWatermarkName(pos[2]), parsed.Has("overwrite"));
  if (action == QLatin1String("new") && pos.size() == 2)
    return New(SavedWatermarkName(pos[1]), parsed);
  if (action == QLatin1String("list") && pos.size() == 1)
    return List();
  if (action == QLatin1String("set") && pos.size() >= 3)
    return Set(pos[1], pos.mid(2), parsed);
  if (action == QLatin1String("remove") && pos.size() == 2)
    return Remove(pos[1], parsed);
  if (action == QLatin1String("check") && pos.size() == 2)
    return Check(pos[1]);
  if (action == QLatin1String("keys") && pos.size() == 1)
    return Keys();
  throw ECliUsage(QStringLiteral("usage: tessella-cli watermark ") + QLatin1String(kUsage));
}

const TCliVerbRegistrar kRegistrar{{"watermark", kUsage,
                                    "lists the saved watermarks with their captions, prints a saved watermark as JSON, saves it under a new name, makes a new one, "
                                    "sets its keys, removes an element, checks its file, or lists the keys a .wmt file may hold",
                                    RunWatermark, kOptions, "set web --text 0 Text='<model/>' Size=24",
                                    "NAME is a saved watermark's name in the Settings folder (web or web.wmt), or a "
                                    ".wmt file by its path; a NAME that does not exist is an error. check prints every value that "
                                    "cannot be read, every unknown section or key, and what would keep the "
                                    "watermark from drawing as set (elements that draw nothing, pictures, fonts, "
                                    "chains and frames that are not there), and exits with 1 if there is any. "
                                    "list prints NAME<TAB>CAPTION lines. keys prints SECTION<TAB>KEY<TAB>DEFAULT lines "
                                    "(Text_N, Image_N: the elements).",
                                    {"list", "show", "save", "new", "set", "remove", "check", "keys"}}};

} // namespace

} // namespace tessella::cli
