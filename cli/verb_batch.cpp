// tessella-cli batch: watermarks files and folders with a saved watermark and the output options.
#include "batch/batch.h"
#include "cli/cli_args.h"
#include "cli/output_flags.h"
#include "cli/cli_loading.h"
#include "cli/cli_verb.h"
#include "cli/interrupt_signals.h"
#include "cli/terminal_progress.h"
#include "cli/terminal_prompts.h"
#include "core/base/errors.h"
#include "core/config/command_line_files.h"
#include "core/config/folders.h"
#include "core/config/settings.h"
#include "core/config/undecodable_names.h"
#include "watermark/saved_watermarks.h"

#include <QElapsedTimer>
#include <cstdio>
#include <cstring>

namespace tessella::cli {

namespace {

const QString kUsage = QStringLiteral(
    "batch [--watermark NAME|FILE.wmt | --multi NAME[,NAME...]] [--pre A.ipa] [--process B.ipa] "
    "[--post C.ipa] [--format jpeg|png|bmp|webp|webp-lossless|avif|tiff|heic] [--quality N] [--max-size 300k] [--strip-exif] [--strip-gps] [--keep-copyright] [--raw-preview] [--overwrite] "
    "[--rename RULE] [--jobs N] [--seed N] [--quiet] [-r] PATH...");

struct TBatchCommand {
  QStringList Paths;
  bool Recursive = false;
  QString Watermark;
  QStringList Multi;
  QString Pre, Process, Post;
  bool HasPre = false, HasPost = false;
  TSaveOption Options;
  unsigned Jobs = 0;
  std::optional<uint64_t> Seed;
  bool Quiet = false;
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

TBatchCommand ParseBatch(const QStringList &args) {
  const TCliArgs parsed(args, QList<TOptionDecl>{{"watermark", true}, {"multi", true}, {"pre", true}, {"process", true},
                               {"post", true}, {"format", true}, {"quality", true}, {"strip-exif", false},
                               {"overwrite", false}, {"rename", true}, {"jobs", true}, {"seed", true},
                               {"quiet", false}, {"recursive", false, false, "r"}} + OutputFlagDecls());
  parsed.RequirePositional(1, INT_MAX, kUsage);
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
  TSettings settings;
  settings.LoadSettings();
  c.Options = DefaultOptions(settings);
  if (c.Watermark.isEmpty() && c.Multi.isEmpty())
    c.Watermark = StartupWatermark(settings);
  ApplyOutputFlags(parsed, c.Options);
  c.Options.Quality = parsed.Int("quality", 1, 100).value_or(c.Options.Quality);
  if (parsed.Has("strip-exif"))
    c.Options.KeepExif = false;
  if (parsed.Has("overwrite"))
    c.Options.Overwrite = true;
  c.Options.RenameMask = parsed.Value("rename", c.Options.RenameMask);
  c.Jobs = unsigned(parsed.Int("jobs", 1, 256).value_or(0));
  if (const auto seed = parsed.Int("seed", 0, std::numeric_limits<int>::max()))
    c.Seed = uint64_t(*seed);
  c.Quiet = parsed.Has("quiet");
  return c;
}

// A question on the terminal, or a skip with a notice when nobody can answer.
class TBatchQuestion : public IOverwriteQuestion {
public:
  bool AskOverwrite(const QString &question, const QString &target) override {
    if (FTerminal.AskOverwrite(question, target))
      return true;
    std::fprintf(stderr, "\nskipped: \"%s\" exists (use --overwrite)\n", qPrintable(target));
    return false;
  }

private:
  TTerminalOverwriteQuestion FTerminal;
};

class TPrintedErrors : public IErrorReport {
public:
  void ReportError(const QString &message) override {
    std::fprintf(stderr, "\n%s\n", qPrintable(message));
  }
};

// Files in the named folders whose names the scan cannot take are reported as skipped.
int ReportUndecodableNames(const QStringList &paths, bool recursive) {
  int count = 0;
  for (const QString &path : paths)
    for (const QString &name : UndecodableNames(path, kImageFilter, recursive)) {
      std::fprintf(stderr, "skipped: \"%s\": the name is not valid UTF-8\n", qPrintable(name));
      ++count;
    }
  return count;
}

int RunBatch(const QStringList &args) {
  const TBatchCommand c = ParseBatch(args);
  TBatchRequest request;
  QStringList arguments = c.Paths;
  if (c.Recursive)
    arguments << QStringLiteral("-r");
  CollectCommandLineFiles(arguments, kImageFilter, request.Files);
  const int unreadable = ReportUndecodableNames(c.Paths, c.Recursive);
  request.Options = c.Options;
  request.Workers = c.Jobs;
  request.Seed = c.Seed;

  std::unique_ptr<TWaterMarkItem> single;
  std::vector<std::unique_ptr<TWaterMarkItem>> multi;
  if (!c.Multi.isEmpty()) {
    for (const QString &name : c.Multi) {
      multi.push_back(LoadWatermarkArg(name));
      multi.back()->Enabled = true; // every named watermark takes part
      request.Watermarks.push_back(multi.back().get());
    }
  } else {
    single = LoadWatermarkArg(c.Watermark);
    request.Watermark = single.get();
  }
  const auto pre = LoadChainArg(c.HasPre || !single ? c.Pre : single->PreProcess);
  const auto process = LoadChainArg(c.Process);
  const auto post = LoadChainArg(c.HasPost || !single ? c.Post : single->PostProcess);
  request.PreProcess = pre.get();
  request.Process = process.get();
  request.PostProcess = post.get();

  TTerminalProgress progress(c.Quiet);
  TBatchQuestion question;
  TPrintedErrors errors;
  QElapsedTimer timer;
  timer.start();
  const TInterruptCatcher interrupts;
  const TBatchOutcome outcome = single ? BatchWatermarkFiles(request, {progress, question, errors})
                                       : BatchMultiWatermarkFiles(request, {progress, question, errors});
  const double seconds = timer.elapsed() / 1000.0;
  if (outcome.Failed)
    std::fprintf(stderr, "tessella-cli batch: %s: %s\n", qPrintable(outcome.FailedFile), qPrintable(outcome.Error));
  std::printf("processed %d, skipped %d, failed %d in %.2f s (%.2f images/s)\n", outcome.Processed,
              outcome.Skipped + unreadable, outcome.Failed, seconds, seconds > 0 ? outcome.Processed / seconds : 0.0);
  if (const int signal = InterruptSignal()) {
    std::fprintf(stderr, "tessella-cli batch: %s: stopped after the photo in progress\n", strsignal(signal));
    return ExitStatusForSignal(signal);
  }
  return outcome.Failed ? kExitFailure : kExitOk;
}

const TCliVerbRegistrar kRegistrar{{"batch",
                                    "[--watermark NAME|FILE.wmt | --multi NAME[,NAME...]] [--pre A.ipa] [--process B.ipa] "
                                    "[--post C.ipa] [--format jpeg|png|bmp|webp|webp-lossless|avif|tiff|heic] [--quality N] [--max-size 300k] [--strip-exif] [--strip-gps] [--keep-copyright] [--raw-preview] [--overwrite] "
                                    "[--rename RULE] [--jobs N] [--seed N] [--quiet] [-r] PATH...",
                                    "watermarks image files and folders and saves them by the rename rule",
                                    RunBatch}};

} // namespace

} // namespace tessella::cli
