// tessella-cli batch: watermarks files and folders with a saved watermark and the output options.
#include "batch/batch.h"
#include "batch/output_names.h"
#include "cli/batch_report.h"
#include "cli/cli_args.h"
#include "cli/cli_loading.h"
#include "cli/cli_verb.h"
#include "cli/output_flags.h"
#include "cli/run_folder.h"
#include "cli/input_order.h"
#include "cli/input_paths.h"
#include "cli/load_limits.h"
#include "cli/interrupt_signals.h"
#include "cli/terminal_progress.h"
#include "cli/terminal_prompts.h"
#include "core/base/errors.h"
#include "core/config/folders.h"
#include "core/config/settings.h"
#include "core/config/undecodable_names.h"
#include "core/io/atomic_file.h"
#include "processing/chain_file.h"
#include "watermark/element_picture.h"
#include "version.h"
#include "watermark/output_settings.h"
#include "watermark/saved_watermarks.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>
#include <optional>

namespace tessella::cli {

namespace {

constexpr const char *kUsage =
    "[OPTIONS] PATH...   (PATH: an image file, a folder, \"-\" for paths on stdin, @FILE for paths in FILE)";

const QList<TOptionDecl> kOptions = QList<TOptionDecl>{
    {"watermark", true, false, {}, "NAME|FILE.wmt",
     "the watermark to draw: a saved one by name, or a .wmt file by its path; its own output settings (format, "
     "quality, rename rule, metadata) apply unless the options below say otherwise",
     "the one the window starts with"},
    {"multi", true, false, {}, "NAME[,NAME...]", "draws several saved watermarks on each photo"},
    {"pre", true, false, {}, "CHAIN", "pre-process chain: a name in the Settings folder or a path",
     "the watermark's own"},
    {"process", true, false, {}, "CHAIN", "chain run between the pre-process chain and the watermark", "none"},
    {"post", true, false, {}, "CHAIN", "post-process chain: a name in the Settings folder or a path",
     "the watermark's own"},
    FormatOptionDecl("output format", "the watermark's Format"),
    QualityOptionDecl("the watermark's Quality"),
    {"strip-exif", false, false, {}, {}, "writes outputs without EXIF, IPTC and XMP (the colour profile stays)",
     "the watermark's KeepExif"},
    {"keep-exif", false, false, {}, {}, "writes outputs with the source's EXIF, IPTC and XMP, as --no-strip-exif does",
     {}, "strip-exif"},
    {"rename", true, false, {}, "RULE",
     "rename rule with macros; a rule without a folder is taken from the source's folder (or --output-dir)",
     "the watermark's RenameRule"},
    {"output-dir", true, false, "o", "DIR",
     "writes outputs into DIR, keeping the sub-folders of a folder argument; a --rename rule holding a folder "
     "wins",
     "beside each source"},
    {"overwrite", false, false, {}, {}, "replaces existing outputs without asking",
     "ask on a terminal, else skip"},
    {"update", false, false, {}, {},
     "replaces an existing output only when its source, the watermark or a chain it uses is newer than it, "
     "as cp -u does; keeps the others without asking"},
    {"skip-existing", false, false, {}, {}, "keeps every existing output without asking"},
    {"in-place", false, false, {}, {}, "with --overwrite: allows a rule that names the source itself"},
    SortOptionDecl(),
    {"recursive", false, false, "r", {}, "descends into the sub-folders of folder arguments, leaving out the "
     "run's own output folder"},
    {"include-marked", false, false, {}, {},
     "takes photos that an earlier run wrote (their XMP names this program) as inputs too", "skip them"},
    {"jobs", true, false, {}, "N", "photos worked on at once, 1..256; 0: one per core", "one per core"},
    {"seed", true, false, {}, "N", "makes random placement repeatable"},
    {"stop-on-error", false, false, {}, {}, "ends the run at the first file that fails", "go on, exit 1"},
    {"dry-run", false, false, {}, {}, "prints each input, its output name and write/skip/overwrite/fail; writes nothing and exits as the run would"},
    {"json", false, false, {}, {},
     "one JSON object a line on stdout: per file {type:\"file\", input, output, status: written|skipped|failed, "
     "error, width, height, milliseconds}, then {type:\"summary\", processed, skipped, failed, seconds}; a dry run "
     "prints {type:\"plan\", input, output, action, error}"},
    {"quiet", false, false, {}, {}, "prints errors and warnings only"},
    {"null", false, false, "0", {}, "lists (\"-\", @FILE) hold paths ended by NUL bytes, as find -print0 writes them"},
    {"manifest", true, false, {}, "RUN", "runs the photos of a folder `plan` wrote, with its settings (no inputs "
     "or output options then); a re-run skips the photos its reports show written under the same settings"},
    {"shard", true, false, {}, "K/N|auto/N",
     "with --manifest: the K-th (from 0) of N contiguous ranges of its photos; auto takes K from "
     "JOB_COMPLETION_INDEX, SLURM_ARRAY_TASK_ID or AWS_BATCH_JOB_ARRAY_INDEX", "all of them"},
    MaxPixelsOption(),
    MemoryLimitOption(),
} + OutputFlagDecls() +
    ResizeFlagDecls("after the pre-process chain and before the watermark, so that the watermark's relative sizes "
                    "and margins refer to the resized photo",
                    "the watermark's Resize, else full size");

// plan takes the batch's options, but -o names the run folder ("--output-dir" stays as it is).
QList<TOptionDecl> PlanOptions() {
  QList<TOptionDecl> options{{"run", true, false, "o", "RUN", "the run folder to write: manifest.jsonl, settings.json "
                              "and reports/"}};
  for (TOptionDecl option : kOptions) {
    // A plan keeps its photos in sorted path order and replaces nothing it did not plan to.
    static const QStringList notPlanned{"dry-run", "json", "manifest", "shard", "jobs", "stop-on-error", "quiet",
                                        "sort", "update", "skip-existing"};
    if (notPlanned.contains(option.Name))
      continue;
    if (option.Name == QLatin1String("output-dir"))
      option.ShortName.clear();
    options << option;
  }
  return options;
}
const QList<TOptionDecl> kPlanOptions = PlanOptions();

// What happens to an output that exists, unless --overwrite replaces it.
enum class TExistingOutputs { Ask, Skip, Update };

struct TBatchCommand {
  QStringList Paths;
  bool Recursive = false;
  QString Watermark;
  QStringList Multi;
  QString Pre, Process, Post;
  bool HasPre = false, HasPost = false;
  TSaveOption Options;
  bool RuleGiven = false;
  QString OutputDir;
  bool InPlace = false;
  unsigned Jobs = 0;
  int64_t MemoryLimit = 0;
  std::optional<uint64_t> Seed;
  bool Quiet = false, Json = false, DryRun = false, StopOnError = false, IncludeMarked = false;
  bool NulSeparated = false;
  TExistingOutputs Existing = TExistingOutputs::Ask;
  TInputOrder Order = TInputOrder::Given;
};

// Output options default to the settings file's, as the window would use them.
TSaveOption DefaultOptions(const TSettings &settings) {
  TSaveOption options;
  options.Quality = settings.AppliedQuality();
  options.KeepExif = settings[siKeepExif].ItemValue.toBool();
  options.Overwrite = settings[siOverwrite].ItemValue.toBool();
  options.RenameMask = settings[siRenameMask].ItemValue.toString();
  options.Format = &kJpegFormat;
  return options;
}

// The watermark the window would start with.
QString StartupWatermark(const TSettings &settings) {
  const QString name = StartupWatermarkName(SavedWatermarkNames(), settings[siLastWatermark].ItemValue.toString());
  if (name.isEmpty())
    throw ETessellaError(QStringLiteral("no saved watermark in \"%1\" (name one with --watermark)")
                             .arg(AppFolders().SettingsFolder)
                             .toStdString());
  return name;
}

TBatchCommand ParseBatch(const QStringList &args, TSettings &settings, const QList<TOptionDecl> &decls = kOptions) {
  const TCliArgs parsed(args, decls);
  parsed.RequirePositional(1, INT_MAX, QStringLiteral("batch ") + QLatin1String(kUsage));
  if (parsed.Has("watermark") && parsed.Has("multi"))
    throw ECliUsage(QStringLiteral("--watermark and --multi exclude each other"));
  TBatchCommand c;
  c.Paths = parsed.Positional();
  c.Recursive = parsed.Has("recursive");
  c.Watermark = parsed.Value("watermark");
  c.Multi = parsed.Value("multi").split(QLatin1Char(','), Qt::SkipEmptyParts);
  c.Pre = parsed.Value("pre");
  c.Process = parsed.Value("process");
  c.Post = parsed.Value("post");
  c.HasPre = parsed.Has("pre");
  c.HasPost = parsed.Has("post");
  c.Options = DefaultOptions(settings);
  if (c.Watermark.isEmpty() && c.Multi.isEmpty())
    c.Watermark = StartupWatermark(settings);
  ParsedFormat(parsed); // a wrong name or size is refused before the watermark is loaded
  ParsedResizeRule(parsed);
  c.Jobs = unsigned(parsed.Int("jobs", 0, 256).value_or(0));
  c.MemoryLimit = MemoryLimit(parsed);
  ApplyMaxPixels(parsed);
  if (const auto seed = parsed.Int("seed", 0, std::numeric_limits<int>::max()))
    c.Seed = uint64_t(*seed);
  c.RuleGiven = parsed.Has("rename");
  c.OutputDir = parsed.Value("output-dir");
  c.InPlace = parsed.Has("in-place");
  c.Quiet = parsed.Has("quiet");
  c.Json = parsed.Has("json");
  c.DryRun = parsed.Has("dry-run");
  c.StopOnError = parsed.Has("stop-on-error");
  c.IncludeMarked = parsed.Has("include-marked");
  c.NulSeparated = parsed.Has("null");
  c.Order = ParsedInputOrder(parsed);
  QStringList choices;
  for (const char *name : {"overwrite", "update", "skip-existing"})
    if (parsed.Has(name))
      choices << QStringLiteral("--") + QLatin1String(name);
  if (choices.size() > 1)
    throw ECliUsage(QStringLiteral("%1 exclude each other").arg(choices.join(QStringLiteral(" and "))));
  c.Existing = parsed.Has("update")          ? TExistingOutputs::Update
               : parsed.Has("skip-existing") ? TExistingOutputs::Skip
                                             : TExistingOutputs::Ask;
  return c;
}

// The command line's flags over whatever the options hold so far.
void ApplyCommandLineFlags(const QStringList &args, TSaveOption &options, const QList<TOptionDecl> &decls = kOptions) {
  const TCliArgs parsed(args, decls);
  ApplyOutputFlags(parsed, options);
  options.Quality = parsed.Int("quality", 1, 100).value_or(options.Quality);
  if (const std::optional<bool> strip = parsed.Switch("strip-exif"))
    options.KeepExif = !*strip;
  options.Overwrite = parsed.Switch("overwrite").value_or(options.Overwrite);
  options.RenameMask = parsed.Value("rename", options.RenameMask);
}

// --update: an output is made again when it is older than its source or than the newest of the
// files the run's settings come from (the watermarks and chains).
struct TUpdateRule {
  QDateTime Settings;
  bool Outdated(const QString &source, const QString &output) const {
    const QDateTime made = QFileInfo(output).lastModified();
    return made < QFileInfo(source).lastModified() || (Settings.isValid() && made < Settings);
  }
};

// The question about an existing output: answered by --update or --skip-existing, else asked on
// the terminal; no answer (no terminal) keeps the file, reported as skipped.
class TBatchQuestion : public IOverwriteQuestion {
public:
  TBatchQuestion(TTerminalProgress &progress, TExistingOutputs existing = TExistingOutputs::Ask,
                 TUpdateRule update = {})
      : FProgress(progress), FExisting(existing), FUpdate(std::move(update)) {}
  bool AskOverwrite(const QString &question, const QString &target) override {
    if (FExisting != TExistingOutputs::Ask)
      return false;
    FProgress.ClearLine();
    return FTerminal.AskOverwrite(question, target);
  }
  bool AskOverwriteOf(const QString &question, const QString &target, const QString &source) override {
    if (FExisting == TExistingOutputs::Update)
      return FUpdate.Outdated(source, target);
    return AskOverwrite(question, target);
  }

private:
  TTerminalOverwriteQuestion FTerminal;
  TTerminalProgress &FProgress;
  TExistingOutputs FExisting;
  TUpdateRule FUpdate;
};

// What the engine reports along the way and goes on (a name the file system refuses, a missing
// element picture) is a warning; the run tells each text once.
class TReportedWarnings : public IErrorReport {
public:
  explicit TReportedWarnings(TBatchReport &report) : FReport(report) {}
  void ReportError(const QString &message) override { FReport.Warning(message); }

private:
  TBatchReport &FReport;
};

// Whether the rule names a folder: a separator outside its tags ("<name/>"), or the source's.
bool RuleHasFolder(const QString &rule) {
  if (rule.contains(QLatin1String("<path"), Qt::CaseInsensitive))
    return true;
  static const QRegularExpression tags(QStringLiteral("<[^<>]*>"));
  const QString text = QString(rule).remove(tags);
  return text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('\\'));
}

// With --output-dir, a file's rule is the rule's file part in DIR, under the file's sub-folder of
// the folder argument it came from.
QString OutputDirRule(const TInputFile &file, const QString &dir, const QString &rule) {
  const QDir base(QFileInfo(dir).absoluteFilePath());
  const QString sub = file.Root.isEmpty() ? QString()
                                          : QDir(QFileInfo(file.Root).absoluteFilePath())
                                                .relativeFilePath(QFileInfo(file.Path).absolutePath());
  return QDir::cleanPath(base.filePath(sub)) + QLatin1Char('/') + rule;
}

// What picks a file's random stream: its path below the folder argument it came from, or its
// name when it was named directly, so that neither the list around it nor where the run is
// started from moves its random placement.
QString FileKey(const TInputFile &file) {
  if (file.Root.isEmpty())
    return QFileInfo(file.Path).fileName();
  return QDir(QFileInfo(file.Root).absoluteFilePath()).relativeFilePath(QFileInfo(file.Path).absoluteFilePath());
}

// Files in a named folder whose names the scan cannot take.
int ReportUndecodableNames(const QString &folder, bool recursive, TBatchReport &report) {
  const QStringList names = UndecodableNames(folder, kImageFilter, recursive);
  for (const QString &name : names)
    report.NameNotDecodable(name);
  return int(names.size());
}

QString PlannedAction(const TOutputPreview &p, bool overwrite, const TUpdateRule *update = nullptr) {
  if (!p.Error.isEmpty())
    return QStringLiteral("fail");
  if (!p.InputExists || p.MarkedFrom)
    return QStringLiteral("skip");
  if (!p.OutputExists)
    return QStringLiteral("write");
  return overwrite || (update && update->Outdated(p.Input, p.Output)) ? QStringLiteral("overwrite") : QStringLiteral("skip");
}

// A rule that names the source itself would replace the photo with its watermarked copy: only
// when asked for in so many words. Why the preview's rule is refused; empty when it is not.
QString SourceReplacement(const TOutputPreview &p) {
  if (p.OutputExists && QFileInfo(p.Output).canonicalFilePath() == QFileInfo(p.Input).canonicalFilePath())
    return QStringLiteral("the rename rule names the source \"%1\" itself; use --overwrite and --in-place together "
                          "to replace the sources")
        .arg(p.Input);
  return {};
}

// The engine's report of each file, under the lock the command line's own reports take: the run
// takes files on one worker while it reports files done on another.
class TLockedLog : public IBatchFileLog {
public:
  TLockedLog(TBatchReport &report, std::mutex &lock) : FReport(report), FLock(lock) {}
  void FileDone(const TBatchFileResult &result) override {
    const std::lock_guard lock(FLock);
    FReport.FileDone(result);
  }

private:
  TBatchReport &FReport;
  std::mutex &FLock;
};

// The run's files as the command line's inputs give them, each with the key of its random stream
// and, with --output-dir, its rule. A dry run prints what each would become; a run that may not
// replace its sources previews each file and ends the list at one whose rule names the photo
// itself (ThrowRefusal then raises the usage error). Inputs that cannot be used are reported and
// counted as they are reached; StopAtProblem ends the list at the first of them. Without
// previewEach the files are given unlooked-at (a plan previews them itself, in its own order).
class TCommandLineFiles : public IBatchFileSource {
public:
  TCommandLineFiles(const TBatchCommand &c, const TBatchRequest &request, const QString &outputFolder,
                    bool toOutputDir, TBatchReport &report, std::mutex &reporting, bool previewEach = true)
      : FCommand(c), FToOutputDir(toOutputDir), FReport(report), FReporting(reporting),
        FInputs(c.Paths, c.Recursive, outputFolder.isEmpty() ? QStringList() : QStringList{outputFolder},
                {[this](const TInputProblem &problem) {
                   const std::lock_guard lock(FReporting);
                   FReport.InputFailed(problem.Path, problem.Reason);
                   ++FailedInputs;
                 },
                 [this](const QString &folder) {
                   const std::lock_guard lock(FReporting);
                   Unreadable += ReportUndecodableNames(folder, FCommand.Recursive, FReport);
                 }},
                c.NulSeparated) {
    if (previewEach && (c.DryRun || !(c.Options.Overwrite && c.InPlace)))
      FPreviewer.emplace(request);
  }

  std::optional<TBatchFile> Next() override {
    if (FEnded || InterruptSignal())
      return std::nullopt;
    const int problemsBefore = FailedInputs;
    const std::optional<TInputFile> input = NextInput();
    if (!input || (StopAtProblem && FailedInputs > problemsBefore)) {
      FEnded = true;
      return std::nullopt;
    }
    TBatchFile file{input->Path, FileKey(*input),
                    FToOutputDir ? OutputDirRule(*input, FCommand.OutputDir, FCommand.Options.RenameMask) : QString()};
    if (!FPreviewer)
      return file;
    const TOutputPreview preview = FPreviewer->Preview(file);
    if (FCommand.DryRun) {
      const std::lock_guard lock(FReporting);
      FReport.Planned(preview.Input, preview.Output, PlannedAction(preview, FCommand.Options.Overwrite, Update),
                      preview.MarkedFrom ? OurOutputReason(*preview.MarkedFrom) : preview.Error);
      PlannedFailures += !preview.Error.isEmpty();
    } else if (FRefusal = SourceReplacement(preview); !FRefusal.isEmpty()) {
      FEnded = true;
      return std::nullopt;
    }
    return file;
  }
  std::optional<size_t> Total() const override { return std::nullopt; }

  // A sorted run knows its files in full before the first one: a list is read to its end.
  bool ReadsLists() const { return FInputs.ReadsLists() && FCommand.Order == TInputOrder::Given; }
  void ThrowRefusal() const {
    if (!FRefusal.isEmpty())
      throw ECliUsage(FRefusal);
  }

  const TUpdateRule *Update = nullptr; // with --update, for a dry run's actions
  int FailedInputs = 0;    // named inputs that cannot be used
  int Unreadable = 0;      // files in named folders whose names are not UTF-8
  int PlannedFailures = 0; // files a dry run plans to fail
  bool StopAtProblem = false;

private:
  // The inputs as they arrive, or all of them in the order --sort names.
  std::optional<TInputFile> NextInput() {
    if (FCommand.Order == TInputOrder::Given)
      return FInputs.Next();
    if (!FSorted) {
      FSorted.emplace();
      while (std::optional<TInputFile> input = FInputs.Next())
        FSorted->push_back(std::move(*input));
      SortInputs(*FSorted, FCommand.Order);
    }
    if (FNextSorted >= FSorted->size())
      return std::nullopt;
    return (*FSorted)[FNextSorted++];
  }

  const TBatchCommand &FCommand;
  std::optional<std::vector<TInputFile>> FSorted;
  size_t FNextSorted = 0;
  bool FToOutputDir;
  TBatchReport &FReport;
  std::mutex &FReporting;
  TInputStream FInputs;
  std::optional<TOutputPreviewer> FPreviewer;
  QString FRefusal;
  bool FEnded = false;
};

// A chain the watermark names but that is not there is left out, as the window leaves it out,
// with a warning; one named on the command line must exist.
std::unique_ptr<TProcessChain> LoadWatermarkChain(const TWaterMarkItem &watermark, const char *key, const QString &name) {
  if (!name.isEmpty() && !QFileInfo(ResolveChainFile(name)).isFile()) {
    TPrintedWarnings::Shared().ReportError(QStringLiteral("watermark \"%1\": %2=%3: the chain file \"%4\" is not there; "
                                                          "no chain is used")
                                               .arg(watermark.Name, QLatin1String(key), name, ResolveChainFile(name)));
    return nullptr;
  }
  return LoadChainArg(name);
}

struct TLoadedWatermarks {
  std::unique_ptr<TWaterMarkItem> Single;
  std::vector<std::unique_ptr<TWaterMarkItem>> Multi;
  std::unique_ptr<TProcessChain> Pre, Process, Post;
};

TLoadedWatermarks LoadWatermarks(const TBatchCommand &c, TBatchRequest &request) {
  TLoadedWatermarks loaded;
  if (!c.Multi.isEmpty()) {
    for (const QString &name : c.Multi) {
      loaded.Multi.push_back(LoadWatermarkArg(name));
      loaded.Multi.back()->Enabled = true; // every named watermark takes part
      request.Watermarks.push_back(loaded.Multi.back().get());
    }
  } else {
    loaded.Single = LoadWatermarkArg(c.Watermark);
    request.Watermark = loaded.Single.get();
  }
  const TWaterMarkItem *single = loaded.Single.get();
  loaded.Pre = c.HasPre || !single ? LoadChainArg(c.Pre) : LoadWatermarkChain(*single, "PreProcess", single->PreProcess);
  loaded.Process = LoadChainArg(c.Process);
  loaded.Post = c.HasPost || !single ? LoadChainArg(c.Post) : LoadWatermarkChain(*single, "PostProcess", single->PostProcess);
  request.PreProcess = loaded.Pre.get();
  request.Process = loaded.Process.get();
  request.PostProcess = loaded.Post.get();
  return loaded;
}

// Where the outputs go: with --output-dir (unless the rule names a folder), the folder itself;
// else the rule's fixed folder, if any. Folder scans leave it out.
struct TOutputTarget {
  bool ToOutputDir = false;
  QString Folder;
};
TOutputTarget OutputTarget(const TBatchCommand &c, TBatchReport &report) {
  const bool toOutputDir = !c.OutputDir.isEmpty() && !RuleHasFolder(c.Options.RenameMask);
  if (!c.OutputDir.isEmpty() && !toOutputDir)
    report.Notice(QStringLiteral("the rename rule \"%1\" names a folder: it wins over --output-dir")
                      .arg(c.Options.RenameMask));
  return {toOutputDir,
          toOutputDir ? QFileInfo(c.OutputDir).absoluteFilePath() : StaticOutputFolder(c.Options.RenameMask)};
}

int RunManifestBatch(const QStringList &args);
TUpdateRule UpdateRule(const TBatchCommand &c, const TLoadedWatermarks &loaded);

int RunBatch(const QStringList &args) {
  if (TCliArgs(args, kOptions).Has("manifest")) {
    try {
      return RunManifestBatch(args);
    } catch (const std::bad_alloc &) {
      std::fputs("tessella-cli batch: out of memory; run the shard again\n", stderr);
      return kExitTempFail;
    }
  }
  TSettings settings;
  settings.LoadSettings();
  TBatchCommand c = ParseBatch(args, settings);
  TTerminalProgress progress(c.Quiet || c.Json || c.DryRun);
  TBatchReport report(c.Json, c.Quiet, progress);

  TBatchRequest request;
  const TLoadedWatermarks loaded = LoadWatermarks(c, request);
  if (loaded.Single)
    TakeOutputSettings(*loaded.Single, c.Options); // as selecting it in the window does
  ApplyCommandLineFlags(args, c.Options);
  if (c.Existing != TExistingOutputs::Ask)
    c.Options.Overwrite = false; // the settings file's Overwrite gives way: each output is decided as asked
  request.Options = c.Options;
  request.Workers = c.Jobs;
  request.MemoryLimit = c.MemoryLimit;
  request.Seed = c.Seed;
  request.StopOnError = c.StopOnError;
  request.IncludeMarked = c.IncludeMarked;

  std::mutex reporting;
  const TOutputTarget target = OutputTarget(c, report);
  TCommandLineFiles files(c, request, target.Folder, target.ToOutputDir, report, reporting);
  const TUpdateRule update = c.Existing == TExistingOutputs::Update ? UpdateRule(c, loaded) : TUpdateRule{};
  if (c.Existing == TExistingOutputs::Update)
    files.Update = &update;
  if (c.DryRun) {
    while (files.Next()) {
    }
    return files.FailedInputs + files.PlannedFailures ? kExitFailure : kExitOk;
  }
  if (files.ReadsLists()) {
    // A list may still be arriving: its files are taken as the run reaches them.
    files.StopAtProblem = c.StopOnError;
    request.Source = &files;
  } else {
    // Named files and folders: known in full before the run, so that nothing is written when a
    // rule names a source or an input is missing and the run stops at the first failure.
    while (const std::optional<TBatchFile> file = files.Next()) {
      request.Files << file->Path;
      request.FileKeys << file->Key;
      if (target.ToOutputDir)
        request.RenameRules << file->RenameRule;
    }
    files.ThrowRefusal();
    if (files.FailedInputs && c.StopOnError) {
      report.Summary({0, 0, files.FailedInputs, 0});
      return kExitFailure;
    }
  }

  TBatchQuestion question(progress, c.Existing, update);
  TReportedWarnings errors(report);
  QElapsedTimer timer;
  timer.start();
  const TInterruptCatcher interrupts;
  TLockedLog log(report, reporting);
  const TBatchHosts hosts{progress, question, errors, &log};
  const TBatchOutcome outcome =
      loaded.Single ? BatchWatermarkFiles(request, hosts) : BatchMultiWatermarkFiles(request, hosts);
  report.Summary({outcome.Processed, outcome.Skipped + files.Unreadable, outcome.Failed + files.FailedInputs,
                  timer.elapsed() / 1000.0});
  files.ThrowRefusal();
  if (const int signal = InterruptSignal()) {
    report.Error(QStringLiteral("%1: stopped after the photo in progress").arg(QLatin1String(strsignal(signal))));
    return ExitStatusForSignal(signal);
  }
  return outcome.Failed || files.FailedInputs ? kExitFailure : kExitOk;
}

// A file's text, for the settings a run is frozen with; null when there is no such file.
QJsonValue FileText(const QString &path) {
  QFile file(path);
  if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
    return QJsonValue::Null;
  return QString::fromUtf8(file.readAll());
}

// The chain files the run uses, as LoadWatermarks picks them.
struct TChainNames {
  QString Pre, Process, Post;
};
TChainNames ChainNames(const TBatchCommand &c, const TLoadedWatermarks &loaded) {
  const TWaterMarkItem *single = loaded.Single.get();
  auto file = [](const QString &name) { return name.isEmpty() ? QString() : ResolveChainFile(name); };
  return {file(c.HasPre || !single ? c.Pre : single->PreProcess), file(c.Process),
          file(c.HasPost || !single ? c.Post : single->PostProcess)};
}

// Everything that decides the bytes of a run's outputs: the watermarks' and chains' files as they
// read, the output options, the seed and the program's version. Where the files were read from
// goes under "plan", which the hash leaves out, so a run folder moved with its files stays valid.
// The pictures of a watermark's image elements found where every photo finds them (not those
// beside each photo), as hashes of their bytes: a logo replaced after the plan changes the outputs.
QJsonArray ElementPictures(const TWaterMarkItem &watermark, TPictureLookup lookup) {
  QJsonArray pictures;
  for (const std::unique_ptr<TWaterMarkImage> &element : watermark.Images) {
    if (element->Image.isEmpty())
      continue;
    QFile file(FindElementPicture(element->Image, lookup, QString(), QString()));
    pictures << QJsonObject{{"name", element->Image},
                            {"sha256", file.open(QIODevice::ReadOnly)
                                           ? QString::fromLatin1(QCryptographicHash::hash(file.readAll(),
                                                                                          QCryptographicHash::Sha256)
                                                                     .toHex())
                                           : QJsonValue(QJsonValue::Null)}};
  }
  return pictures;
}

QJsonObject RunSettings(const TBatchCommand &c, const TLoadedWatermarks &loaded, const TSaveOption &o, uint64_t seed) {
  QJsonArray watermarks;
  const QStringList watermarkArgs = c.Multi.isEmpty() ? QStringList{c.Watermark} : c.Multi;
  for (qsizetype i = 0; i < watermarkArgs.size(); ++i) {
    const TWaterMarkItem &item = loaded.Single ? *loaded.Single : *loaded.Multi[size_t(i)];
    watermarks << QJsonObject{
        {"multi", !c.Multi.isEmpty()},
        {"contents", FileText(WatermarkArgFile(watermarkArgs[i]))},
        {"pictures", ElementPictures(item, loaded.Single ? TPictureLookup::Search : TPictureLookup::Literal)}};
  }
  const TChainNames chains = ChainNames(c, loaded);
  QJsonObject output{{"format", QLatin1String(o.Format->CliName)},
                     {"quality", o.Quality},
                     {"keepExif", o.KeepExif},
                     {"stripGps", o.StripGps},
                     {"keepCopyright", o.KeepCopyright},
                     {"toSrgb", o.ToSrgb},
                     {"maxBytes", o.MaxBytes},
                     {"rename", o.RenameMask}};
  // Added only when used, so that the settings of earlier runs read (and hash) as they did.
  if (o.KeepC2pa)
    output.insert("keepC2pa", true);
  QJsonObject rights;
  for (const TRightsField &field : RightsFields())
    if (!(o.Rights.*field.Member).isEmpty())
      rights.insert(QLatin1String(field.Key), o.Rights.*field.Member);
  if (!rights.isEmpty())
    output.insert("rights", rights);
  return QJsonObject{{"version", QLatin1String(TESSELLA_VERSION)},
          {"seed", qint64(seed)},
          {"watermarks", watermarks},
          {"chains", QJsonObject{{"pre", FileText(chains.Pre)}, {"process", FileText(chains.Process)},
                                 {"post", FileText(chains.Post)}}},
          {"output", output}};
}

// The newest of the files the run's settings come from: the watermarks and chains it reads.
TUpdateRule UpdateRule(const TBatchCommand &c, const TLoadedWatermarks &loaded) {
  const TChainNames chains = ChainNames(c, loaded);
  QStringList files{chains.Pre, chains.Process, chains.Post};
  for (const QString &name : c.Multi.isEmpty() ? QStringList{c.Watermark} : c.Multi)
    files << WatermarkArgFile(name);
  TUpdateRule rule;
  for (const QString &file : files)
    if (const QFileInfo info(file); !file.isEmpty() && info.isFile() && info.lastModified() > rule.Settings)
      rule.Settings = info.lastModified();
  return rule;
}

// The plan's arguments without the run folder, to be read again by every shard.
QStringList WithoutRunFolder(const QStringList &args) {
  QStringList kept;
  for (qsizetype i = 0; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--"))
      return kept + args.mid(i);
    if (args[i] == QLatin1String("-o") || args[i] == QLatin1String("--run"))
      ++i;
    else if (!args[i].startsWith(QLatin1String("--run=")))
      kept << args[i];
  }
  return kept;
}

// The photos of the command line in sorted order, each with what the run will do with it.
// Raises the usage error when a rule names a photo itself.
std::vector<TManifestEntry> PlannedPhotos(std::vector<TBatchFile> files, const TBatchRequest &request) {
  for (TBatchFile &file : files)
    file.Path = QFileInfo(file.Path).absoluteFilePath();
  std::sort(files.begin(), files.end(), [](const TBatchFile &a, const TBatchFile &b) { return a.Path < b.Path; });
  TOutputPreviewer previewer(request);
  std::vector<TManifestEntry> entries;
  for (const TBatchFile &file : files) {
    const TOutputPreview p = previewer.Preview(file);
    if (!SourceReplacement(p).isEmpty())
      throw ECliUsage(QStringLiteral("the rename rule names the source \"%1\" itself: a planned run writes its "
                                     "outputs beside or away from its photos")
                          .arg(p.Input));
    QString action = PlannedAction(p, request.Options.Overwrite);
    QString reason = p.MarkedFrom ? OurOutputReason(*p.MarkedFrom) : p.Error;
    if (action == QLatin1String("overwrite"))
      action = QStringLiteral("write");
    else if (action == QLatin1String("skip") && reason.isEmpty())
      reason = p.InputExists ? QStringLiteral("the output exists (plan with --overwrite to replace it)")
                             : QStringLiteral("no such file");
    entries.push_back({int(entries.size()), p.Input, p.Output.isEmpty() ? QString() : QFileInfo(p.Output).absoluteFilePath(),
                       action, reason});
  }
  return entries;
}

int RunPlan(const QStringList &args) {
  const TCliArgs parsed(args, kPlanOptions);
  const QString run = parsed.Value("run");
  if (run.isEmpty())
    throw ECliUsage(QStringLiteral("name the run folder to write with -o RUN"));
  // A task run again after replacing some sources would watermark its own outputs.
  if (parsed.Has("in-place"))
    throw ECliUsage(QStringLiteral("a planned run cannot replace its photos (--in-place): a task run again would "
                                   "watermark its own outputs"));
  TSettings settings;
  settings.LoadSettings();
  TBatchCommand c = ParseBatch(args, settings, kPlanOptions);
  TTerminalProgress progress(true);
  TBatchReport report(false, false, progress);
  TBatchRequest request;
  const TLoadedWatermarks loaded = LoadWatermarks(c, request);
  if (loaded.Single)
    TakeOutputSettings(*loaded.Single, c.Options);
  ApplyCommandLineFlags(args, c.Options, kPlanOptions);
  request.Options = c.Options;
  request.IncludeMarked = c.IncludeMarked;
  const uint64_t seed = c.Seed.value_or(QRandomGenerator::system()->bounded(uint32_t(INT_MAX)));

  std::mutex reporting;
  const TOutputTarget target = OutputTarget(c, report);
  TCommandLineFiles files(c, request, target.Folder, target.ToOutputDir, report, reporting, false);
  std::vector<TBatchFile> found;
  while (std::optional<TBatchFile> file = files.Next())
    found.push_back(std::move(*file));
  const std::vector<TManifestEntry> entries = PlannedPhotos(std::move(found), request);

  QJsonObject frozen = RunSettings(c, loaded, c.Options, seed);
  frozen.insert("plan", QJsonObject{{"arguments", QJsonArray::fromStringList(WithoutRunFolder(args))},
                                    {"directory", QDir::currentPath()},
                                    {"created", QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
                                    {"photos", qint64(entries.size())}});
  WriteRunFolder(run, entries, frozen);
  int toWrite = 0, toFail = 0;
  for (const TManifestEntry &e : entries) {
    toWrite += e.Action == QLatin1String("write");
    toFail += e.Action == QLatin1String("fail");
    if (e.Action == QLatin1String("fail"))
      report.Error(QStringLiteral("%1: %2").arg(e.Source, e.Reason));
  }
  std::printf("%s\n", QStringLiteral("planned %1 photos in %2: %3 to write, %4 to skip, %5 failing; settings %6")
                          .arg(entries.size())
                          .arg(run)
                          .arg(toWrite)
                          .arg(qsizetype(entries.size()) - toWrite - toFail)
                          .arg(toFail)
                          .arg(ReadSettings(run).value("hash").toString())
                          .toUtf8()
                          .constData());
  return files.FailedInputs || toFail ? kExitFailure : kExitOk;
}

// Whether a file can be written where the output goes: a failure there is the storage's, not the
// photo's.
bool OutputStorageWritable(const QString &output) {
  const QString folder = QFileInfo(output).absolutePath();
  if (!QDir().mkpath(folder))
    return false;
  QTemporaryFile probe(folder + QStringLiteral("/.tessella-probe-XXXXXX"));
  return probe.open();
}

QJsonObject PhotoLine(const TManifestEntry &e, const QString &status, const QString &error, const QString &hash) {
  QJsonObject line{{"type", "photo"}, {"id", e.Id},         {"source", e.Source},
                   {"output", e.Output}, {"status", status}, {"settings", hash},
                   {"time", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}};
  if (!error.isEmpty())
    line.insert("error", error);
  return line;
}

// Each photo the engine reports goes to the shard's report and to the command line's; a failure
// whose output folder cannot be written marks the run as the storage's failure.
class TShardLog : public IBatchFileLog {
public:
  TShardLog(TBatchReport &report, TShardReportWriter &writer, const QString &hash) : FReport(report), FWriter(writer), FHash(hash) {}
  void Expect(const TManifestEntry &entry) { FEntries.emplace(entry.Source, entry); }
  void Record(const TManifestEntry &e, const QString &status, const QString &error) {
    const std::lock_guard lock(FLock);
    if (!FWriter.Append(PhotoLine(e, status, error, FHash)))
      StorageFailed = true;
  }
  void FileDone(const TBatchFileResult &result) override {
    static const QString statuses[] = {QStringLiteral("written"), QStringLiteral("skipped"), QStringLiteral("failed")};
    {
      const std::lock_guard lock(FLock);
      FReport.FileDone(result);
    }
    const auto it = FEntries.find(result.Input);
    TManifestEntry entry = it != FEntries.end() ? it->second : TManifestEntry{-1, result.Input, result.Output, {}, {}};
    Record(entry, statuses[int(result.Status)], result.Error);
    if (result.Status == TBatchFileStatus::Failed && !OutputStorageWritable(entry.Output))
      StorageFailed = true;
  }
  std::atomic<bool> StorageFailed = false;

private:
  TBatchReport &FReport;
  TShardReportWriter &FWriter;
  QString FHash;
  std::mutex FLock;
  std::map<QString, TManifestEntry> FEntries;
};

// Only the options of a shard's own run may be given: every other one comes from the plan.
void CheckShardOptions(const TCliArgs &parsed) {
  static const QStringList ownOptions{"manifest", "shard", "jobs", "quiet", "json", "memory-limit", "max-pixels"};
  for (const TOptionDecl &option : kOptions)
    if (parsed.Has(option.Name) && !ownOptions.contains(option.Name))
      throw ECliUsage(QStringLiteral("--%1 comes from the plan: give it to `tessella-cli plan`").arg(option.Name));
  if (!parsed.Positional().isEmpty())
    throw ECliUsage(QStringLiteral("--manifest takes no inputs: the plan names them"));
}

// The batch a plan froze, parsed again from its arguments; what it loaded stays alive with it.
struct TReplayedPlan {
  TBatchCommand Command;
  TLoadedWatermarks Loaded;
};

// Reads the plan's batch again and fills the request's watermarks and chains. The settings must
// still hash as they did when the plan was made, or the shard would write other bytes.
TReplayedPlan ReplayPlan(const QString &run, const QJsonObject &frozen, uint64_t seed, TBatchRequest &request) {
  const QString hash = frozen.value("hash").toString();
  const QJsonObject plan = frozen.value("plan").toObject();
  QStringList planArgs;
  for (const QJsonValue &arg : plan.value("arguments").toArray())
    planArgs << arg.toString();

  // Names and relative paths in the plan's arguments mean what they meant where it was made.
  const QString here = QDir::currentPath();
  QDir::setCurrent(plan.value("directory").toString());
  TSettings settings;
  settings.LoadSettings();
  TReplayedPlan replayed{ParseBatch(planArgs, settings, kPlanOptions), {}};
  TBatchCommand &c = replayed.Command;
  replayed.Loaded = LoadWatermarks(c, request);
  if (replayed.Loaded.Single)
    TakeOutputSettings(*replayed.Loaded.Single, c.Options);
  ApplyCommandLineFlags(planArgs, c.Options, kPlanOptions);
  const QString nowHash = SettingsHash(RunSettings(c, replayed.Loaded, c.Options, seed));
  QDir::setCurrent(here);
  if (nowHash != hash)
    throw ECliUsage(QStringLiteral("the watermark, a chain or the program changed since the plan in \"%1\" was made "
                                   "(settings %2, now %3): plan the run again")
                        .arg(run, hash.left(12), nowHash.left(12)));
  return replayed;
}

// What a shard leaves to the engine and what it settles itself.
struct TShardCounts {
  int AlreadyDone = 0, PlannedSkips = 0, PlannedFailures = 0;
};

// The photos of the shard: planned skips and failures are reported at once, photos an earlier
// attempt wrote stay as they are, and the rest go into the request with their planned outputs.
TShardCounts QueueShardPhotos(const std::vector<TManifestEntry> &entries, std::pair<size_t, size_t> range,
                              const std::map<int, TPhotoState> &reported, TShardLog &log, TBatchRequest &request) {
  TShardCounts counts;
  for (size_t i = range.first; i < range.second; ++i) {
    const TManifestEntry &e = entries[i];
    const auto done = reported.find(e.Id);
    if (e.Action != QLatin1String("write")) {
      const bool fails = e.Action == QLatin1String("fail");
      counts.PlannedFailures += fails;
      counts.PlannedSkips += !fails;
      log.Record(e, fails ? QStringLiteral("failed") : QStringLiteral("skipped"), e.Reason);
    } else if (done != reported.end() && done->second.Status == QLatin1String("written") && QFileInfo::exists(e.Output)) {
      ++counts.AlreadyDone;
    } else {
      request.Files << e.Source;
      request.FileKeys << QString::number(e.Id);
      request.RenameRules << e.Output;
      log.Expect(e);
    }
  }
  return counts;
}

// One shard of a run folder, as the command line names it.
struct TShard {
  QString Run;
  int Index = 0, Count = 1;
  QString Hash; // of the plan's settings
};

// The shard's exit status: an interrupted shard or one whose storage failed asks for a retry;
// otherwise its done file records what it did.
int FinishShard(const TShard &shard, const TBatchOutcome &outcome, const TShardCounts &counts, double seconds,
                const TShardLog &log, TBatchReport &report) {
  if (const int signal = InterruptSignal()) {
    report.Error(QStringLiteral("%1: stopped after the photo in progress; run the shard again to finish it")
                     .arg(QLatin1String(strsignal(signal))));
    return kExitTempFail;
  }
  if (log.StorageFailed) {
    report.Error(QStringLiteral("the outputs or the report could not be written: run the shard again once the storage "
                                "works"));
    return kExitTempFail;
  }
  WriteFileAtomically(ShardDoneFile(shard.Run, shard.Index),
                      QJsonDocument(QJsonObject{{"shard", shard.Index},
                                                {"shards", shard.Count},
                                                {"settings", shard.Hash},
                                                {"written", outcome.Processed},
                                                {"skipped", outcome.Skipped + counts.PlannedSkips},
                                                {"failed", outcome.Failed + counts.PlannedFailures},
                                                {"alreadyDone", counts.AlreadyDone},
                                                {"seconds", seconds},
                                                {"finished", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}})
                          .toJson(QJsonDocument::Compact));
  return outcome.Failed || counts.PlannedFailures ? kExitFailure : kExitOk;
}

int RunManifestBatch(const QStringList &args) {
  const TCliArgs parsed(args, kOptions);
  CheckShardOptions(parsed);
  TShard shard{parsed.Value("manifest")};
  std::tie(shard.Index, shard.Count) = parsed.Has("shard") ? ParseShard(parsed.Value("shard")) : std::pair{0, 1};
  ApplyMaxPixels(parsed);
  TTerminalProgress progress(parsed.Has("quiet") || parsed.Has("json"));
  TBatchReport report(parsed.Has("json"), parsed.Has("quiet"), progress);

  // The run folder lies on shared storage: not reading it is the storage's failure, worth a retry.
  QJsonObject frozen;
  std::vector<TManifestEntry> entries;
  try {
    frozen = ReadSettings(shard.Run);
    entries = ReadManifest(shard.Run);
  } catch (const ETessellaError &e) {
    report.Error(QString::fromUtf8(e.what()));
    return kExitTempFail;
  }
  shard.Hash = frozen.value("hash").toString();
  const uint64_t seed = uint64_t(frozen.value("seed").toInteger());
  TBatchRequest request;
  TReplayedPlan replayed = ReplayPlan(shard.Run, frozen, seed, request);
  TBatchCommand &c = replayed.Command;
  c.Options.Overwrite = true; // every output is planned: one there now is an earlier attempt's
  request.Options = c.Options;
  request.Workers = unsigned(parsed.Int("jobs", 0, 256).value_or(0));
  request.MemoryLimit = MemoryLimit(parsed);
  request.Seed = seed;
  request.StopOnError = false;
  request.IncludeMarked = true; // the plan has already left our outputs out

  std::optional<TShardReportWriter> writer;
  try {
    writer.emplace(ShardReportFile(shard.Run, shard.Index));
  } catch (const ETessellaError &e) {
    report.Error(QString::fromUtf8(e.what()));
    return kExitTempFail;
  }
  TShardLog log(report, *writer, shard.Hash);
  writer->Append({{"type", "start"}, {"shard", shard.Index}, {"shards", shard.Count}, {"settings", shard.Hash},
                  {"host", QSysInfo::machineHostName()}, {"time", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}});
  const TShardCounts counts = QueueShardPhotos(entries, ShardRange(entries.size(), shard.Index, shard.Count),
                                               ReportedPhotos(shard.Run, shard.Hash, shard.Index), log, request);
  if (counts.AlreadyDone)
    report.Notice(QStringLiteral("%1 photos of shard %2 were written by an earlier attempt")
                      .arg(counts.AlreadyDone)
                      .arg(shard.Index));

  TBatchQuestion question(progress);
  TReportedWarnings errors(report);
  QElapsedTimer timer;
  timer.start();
  const TInterruptCatcher interrupts;
  const TBatchHosts hosts{progress, question, errors, &log};
  TBatchOutcome outcome;
  if (!request.Files.isEmpty())
    outcome = replayed.Loaded.Single ? BatchWatermarkFiles(request, hosts) : BatchMultiWatermarkFiles(request, hosts);
  const double seconds = timer.elapsed() / 1000.0;
  report.Summary({outcome.Processed, outcome.Skipped + counts.PlannedSkips + counts.AlreadyDone,
                  outcome.Failed + counts.PlannedFailures, seconds});
  return FinishShard(shard, outcome, counts, seconds, log, report);
}

const TCliVerbRegistrar kPlanRegistrar{
    {"plan", "-o RUN [BATCH OPTIONS] PATH...",
     "freezes a batch into a run folder for many processes: the photos in sorted order with their outputs "
     "(manifest.jsonl) and every setting that decides the bytes, with its hash (settings.json)",
     RunPlan, kPlanOptions, "plan -o /shared/runs/trip --watermark showcase --output-dir /shared/web -r /shared/trip",
     "Then run `tessella-cli batch --manifest RUN --shard K/N` for K from 0 to N-1, anywhere RUN and the photos are "
     "seen at the same paths, and `tessella-cli report RUN` to follow it. Exit status: 0 when the plan was "
     "written with nothing failing, 1 when an input is missing or a photo will fail, 2 for wrong arguments."}};

const TCliVerbRegistrar kRegistrar{{"batch", kUsage,
                                    "watermarks image files and folders and saves them by the rename rule; files "
                                    "run in the order given, folders in sorted name order",
                                    RunBatch, kOptions,
                                    "--watermark showcase --quality 92 -o web -r ~/Pictures/trip",
                                    "Exit status: 0 when every file was written or skipped, 1 when an input is "
                                    "missing or a file failed (the run goes on unless --stop-on-error), 2 for "
                                    "wrong arguments, 128+N when signal N stopped the run. With --manifest: 0 when the shard's photos were "
                                    "all written or skipped as planned, 1 when photos failed for their own reasons "
                                    "(retrying will not help), 2 for wrong arguments or settings changed since the "
                                    "plan, 75 when the run could not finish for reasons outside the photos (the "
                                    "storage could not be written, a signal): run the shard again."}};

} // namespace

} // namespace tessella::cli
