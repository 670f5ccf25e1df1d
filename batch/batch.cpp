#include "batch/batch.h"

#include "batch/ordered_pipeline.h"
#include "batch/output_names.h"
#include "core/base/errors.h"
#include "core/base/random_source.h"
#include "core/base/translate.h"
#include "core/io/atomic_file.h"
#include "core/io/c2pa_store.h"
#include "core/io/image_load.h"
#include "core/io/image_metadata.h"
#include "core/io/output_mark.h"
#include "core/raster/memory_budget.h"
#include "core/raster/parallel_rows.h"
#include "macros/rights_macros.h"
#include "processing/chain_clone.h"
#include "processing/chain_problems.h"
#include "watermark/watermark_problems.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>

namespace tessella {

namespace {

// What one worker owns: its copies of the watermarks and chains (items keep state while they
// run) and its composition context.
struct TWorkerState {
  TWaterMarkItem Watermark;
  std::vector<std::unique_ptr<TWaterMarkItem>> Watermarks;
  TProcessChain PreProcess, Process, PostProcess;
  TJobContext Context;

  TWorkerState(const TBatchRequest &request, IErrorReport &warnings) {
    Context.Warnings = &warnings;
    if (request.Watermark)
      Watermark = *request.Watermark;
    for (const TWaterMarkItem *w : request.Watermarks)
      Watermarks.push_back(std::make_unique<TWaterMarkItem>(*w));
    CopyChain(request.PreProcess, PreProcess);
    CopyChain(request.Process, Process);
    CopyChain(request.PostProcess, PostProcess);
    Context.ImageFolder = request.ImageFolder;
    Context.Resize = request.Options.Resize;
  }

  TCompositionChains Chains() {
    return {PreProcess.empty() ? nullptr : &PreProcess, Process.empty() ? nullptr : &Process,
            PostProcess.empty() ? nullptr : &PostProcess};
  }

  std::vector<TWaterMarkItem *> WatermarkList() {
    std::vector<TWaterMarkItem *> list;
    for (auto &w : Watermarks)
      list.push_back(w.get());
    return list;
  }

private:
  static void CopyChain(const TProcessChain *from, TProcessChain &to) {
    if (from)
      to = CloneChain(*from);
  }
};

// One file on its way through the run.
struct TBatchJob {
  QString Path;
  QString Rule;       // its rename rule
  int Counter = 0;    // what the counter tags give: the place in the list, from 1, for any worker
  uint64_t RandomSeed = 0; // of the photo's own random stream, for any worker
  bool Exists = false;
  IGPImage Metadata;  // the photo's metadata, without pixels
  std::optional<QString> MarkedFrom; // an output of ours: the photo it was made from
  QByteArray Bytes;   // the encoded output; empty when the composition has no pixels
  QString SaveAs;     // the expanded rule (or the previous file's, for a missing file)
  TSaveOutcome Plan;  // where it goes and whether it is written
  QString Error;      // why it failed, when the run goes on past failures
  QString C2pa;       // what became of the photo's C2PA store: "removed", "kept" or empty
  QSize Size;         // of the composed picture
  QElapsedTimer Timer;
  double Milliseconds = 0;
};

QString ErrorText(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception &e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return Tr("unknown error");
  }
}

unsigned WorkerCount(const TBatchRequest &request) {
  const unsigned wanted = request.Workers ? request.Workers : unsigned(UsableCoreCount());
  const size_t files = FileCount(request).value_or(wanted);
  return std::max<unsigned>(1, unsigned(std::min<size_t>(wanted, files)));
}

// The run's seed: the request's, or a fresh one for each run.
uint64_t RunSeed(const TBatchRequest &request) {
  if (request.Seed)
    return *request.Seed;
  std::random_device device;
  return uint64_t(device()) << 32 | device();
}

// What picks the file's random stream: its key, or its file name.
QString FileKeyOf(const TBatchFile &file) { return file.Key.isEmpty() ? QFileInfo(file.Path).fileName() : file.Key; }

// Load and compose in the worker's own state.
IGPImage Compose(const TBatchRequest &request, TWorkerState &state, const QString &path) {
  IGPImage result;
  if (request.Mode == wmtMulti)
    LoadAndMultiWatermark(path, result, state.WatermarkList(), state.Chains(), state.Context);
  else
    LoadAndWatermark(path, result, &state.Watermark, state.Chains(), state.Context);
  return result;
}

// Composes and encodes the file; what stays is light enough to wait for the job's turn.
void Render(const TBatchRequest &request, TWorkerState &state, TBatchJob &job) {
  state.Context.Counter = job.Counter;
  state.Context.Random.Seed(job.RandomSeed);
  const IGPImage result = Compose(request, state, job.Path);
  if (!result)
    return;
  job.Size = result->Pixels().size();
  if (result->IsEmpty())
    return;
  if (request.Options.Rights.IsEmpty()) {
    job.Bytes = EncodeOutput(result, request.Options, job.Path);
    return;
  }
  TSaveOption options = request.Options;
  options.Rights = ExpandRightsMacros(options.Rights, job.Metadata, job.Path, job.Counter);
  job.Bytes = EncodeOutput(result, options, job.Path);
}

// What the run tells, once, of photos that carry C2PA Content Credentials; the job's record.
void NoteC2pa(const TSaveOption &options, TBatchJob &job, IErrorReport &warnings) {
  if (!job.Metadata || job.Metadata->C2pa.IsEmpty())
    return;
  const bool kept = options.KeepC2pa && CanCarryC2pa(options.Format);
  job.C2pa = kept ? QStringLiteral("kept") : QStringLiteral("removed");
  if (kept)
    warnings.ReportError(Tr("Photos of this run carry C2PA Content Credentials: their outputs keep them as they "
                            "were, though the watermark makes them untrue. Sign the outputs again."));
  else if (options.KeepC2pa)
    warnings.ReportError(Tr("%1 files cannot carry C2PA Content Credentials: the outputs leave them out")
                             .arg(Tr(options.Format->Caption)));
  else
    warnings.ReportError(Tr("Photos of this run carry C2PA Content Credentials: their outputs leave them out, "
                            "since the watermark makes them untrue."));
}

// A rule with no name after its last folder would write every photo to one hidden file.
void RefuseNamelessRule(const QString &rule) {
  if (rule.trimmed().isEmpty() || rule.endsWith(QLatin1Char('/')) || rule.endsWith(QLatin1Char('\\')))
    throw ETessellaError(Tr("The rename rule \"%1\" names no file: it must end in a file name, "
                            "such as <name/>")
                             .arg(rule)
                             .toStdString());
}

// What the compositions of a run leave out is told once per run, not once per photo.
class TOncePerRun : public IErrorReport {
public:
  explicit TOncePerRun(IErrorReport &errors) : FErrors(errors) {}
  void ReportError(const QString &message) override {
    {
      const std::lock_guard lock(FMutex);
      if (!FSeen.insert(message).second)
        return;
    }
    FErrors.ReportError(message);
  }

private:
  IErrorReport &FErrors;
  std::mutex FMutex;
  std::set<QString> FSeen;
};

class TBatchRun {
public:
  TBatchRun(const TBatchRequest &request, const TBatchHosts &hosts)
      : FRequest(request), FHosts(hosts) {}

  TBatchOutcome Run() {
    RefuseNamelessRule(FRequest.Options.RenameMask);
    for (const QString &rule : FRequest.RenameRules)
      RefuseNamelessRule(rule);
    TListFileSource list(FRequest.Files, FRequest.FileKeys, FRequest.RenameRules);
    IBatchFileSource &source = FRequest.Source ? *FRequest.Source : list;
    ReportIdleSettings();
    const unsigned workers = WorkerCount(FRequest);
    std::vector<std::unique_ptr<TWorkerState>> states;
    for (unsigned w = 0; w < workers; ++w)
      states.push_back(std::make_unique<TWorkerState>(FRequest, FWarnings));

    // Several workers share the cores already: their items run single-threaded. A lone worker
    // may use what the caller may.
    const int pixelThreads = workers > 1 ? 1 : PixelThreadCount();
    TPipelineStages<TBatchJob> stages;
    stages.Pull = [&](size_t i, TBatchJob &job) {
      const std::optional<TBatchFile> file = source.Next();
      if (!file)
        return false;
      job.Path = file->Path;
      job.Rule = file->RenameRule.isEmpty() ? FRequest.Options.RenameMask : file->RenameRule;
      RefuseNamelessRule(job.Rule);
      job.Counter = int(i) + 1;
      job.RandomSeed = StreamSeed(FRunSeed, FileKeyOf(*file).toUtf8().toStdString());
      return true;
    };
    stages.Prepare = [&](size_t, unsigned, TBatchJob &job) {
      job.Timer.start();
      job.Exists = QFileInfo(job.Path).isFile();
      if (job.Exists)
        Guard(job, [&] {
          const TMemoryClaim claim(&FBudget); // some formats decode for their metadata
          job.Metadata = LoadImageMetadata(job.Path);
          if (job.Metadata && !FRequest.IncludeMarked)
            job.MarkedFrom = OutputMarkSource(job.Metadata->XmpPacket);
        });
      job.Milliseconds = job.Timer.nsecsElapsed() / 1e6;
    };
    stages.Plan = [&](size_t, TBatchJob &job) {
      if (job.Error.isEmpty())
        Guard(job, [&] { Plan(job); });
    };
    stages.Render = [&](size_t, unsigned worker, TBatchJob &job) {
      if (job.Plan.Result != TSaveResult::Saved || !job.Error.isEmpty())
        return;
      job.Timer.restart();
      Guard(job, [&] {
        const TMemoryClaim claim(&FBudget);
        const TPixelThreadLimit threads(pixelThreads);
        Render(FRequest, *states[worker], job);
        NoteC2pa(FRequest.Options, job, FWarnings);
      });
      job.Milliseconds += job.Timer.nsecsElapsed() / 1e6;
    };
    stages.Publish = [&](size_t i, TBatchJob &job) { return Publish(i, job); };

    const TPipelineOutcome pipeline = RunOrderedPipeline<TBatchJob>(kUntilTheSourceEnds, workers, stages);
    if (pipeline.FailedIndex) {
      TBatchJob failed;
      failed.Path = pipeline.FailedJob ? pipeline.FailedJob->Path : QString();
      failed.Error = ErrorText(pipeline.Error);
      CountFailure(failed);
      FOutcome.LastSourcePath = failed.Path;
    }
    FOutcome.Cancelled = pipeline.Stopped;
    return FOutcome;
  }

private:
  // What would leave a watermark or a chain item without effect, told once before the photos
  // rather than once per photo (a missing picture is told as the photos are composed).
  void ReportIdleSettings() {
    for (const TProcessChain *chain : {FRequest.PreProcess, FRequest.Process, FRequest.PostProcess})
      for (const QString &problem : chain ? ChainProblems(*chain) : QStringList())
        FWarnings.ReportError(problem);
    const bool multi = FRequest.Mode == wmtMulti;
    for (const TWaterMarkItem *w : multi ? FRequest.Watermarks : std::vector{FRequest.Watermark})
      if (w && (w->Enabled || !multi))
        for (const QString &problem : WatermarkDrawProblems(*w))
          FWarnings.ReportError(w->Name.isEmpty() ? problem : Tr("Watermark \"%1\": %2").arg(w->Name, problem));
  }

  // A failure ends the run unless the run goes on past failures: then the job keeps the reason.
  template <typename F> void Guard(TBatchJob &job, F &&step) const {
    try {
      step();
    } catch (...) {
      if (FRequest.StopOnError)
        throw;
      job.Error = ErrorText(std::current_exception());
    }
  }

  // In list order, from the metadata alone: the output name and the question.
  void Plan(TBatchJob &job) {
    if (job.MarkedFrom)
      return; // one of our outputs: skipped before it can lend its tags to the run
    TSaveOption options = FRequest.Options;
    options.SaveAs = job.SaveAs = FNamer.Name(job.Path, job.Metadata, job.Rule, job.Counter);
    if (!job.Exists)
      return;
    RefuseSecondWrite(job.Path, OutputPath(options));
    job.Plan = PlanOutput(job.Path, options, FHosts.Question, FHosts.Errors);
    // Nothing can be written under a refused name: the photo failed, and the run goes on.
    if (job.Plan.Result == TSaveResult::InvalidName)
      job.Error = Tr("the rename rule gives no valid name");
    if (job.Plan.Result == TSaveResult::Saved)
      FWritten.emplace(QFileInfo(job.Plan.Path).absoluteFilePath(), job.Path);
  }

  // Two photos of a run that map to one output would leave only the last one's result.
  void RefuseSecondWrite(const QString &source, const QString &output) const {
    const auto first = FWritten.find(QFileInfo(output).absoluteFilePath());
    if (first != FWritten.end())
      throw ETessellaError(SecondWriteError(source, first->first, first->second).toStdString());
  }

  void CountFailure(const TBatchJob &job) {
    if (!FOutcome.Failed++) {
      FOutcome.FailedFile = job.Path;
      FOutcome.Error = job.Error;
    }
    Log(job, TBatchFileStatus::Failed);
  }

  static QString SkipReason(const TBatchJob &job) {
    if (!job.Exists)
      return Tr("the file is missing");
    if (job.MarkedFrom)
      return OurOutputReason(*job.MarkedFrom);
    switch (job.Plan.Result) {
    case TSaveResult::Declined:
      return Tr("\"%1\" exists").arg(job.Plan.Path);
    case TSaveResult::TakenMeanwhile:
      return Tr("written meanwhile by another process");
    default:
      return Tr("nothing to write");
    }
  }

  void Log(const TBatchJob &job, TBatchFileStatus status) const {
    if (!FHosts.Log)
      return;
    TBatchFileResult result;
    result.Input = job.Path;
    result.Output = job.Plan.Path;
    result.Status = status;
    result.Error = job.Error;
    if (status == TBatchFileStatus::Written) {
      result.Width = job.Size.width();
      result.Height = job.Size.height();
    } else if (status == TBatchFileStatus::Skipped && result.Error.isEmpty()) {
      result.Error = SkipReason(job);
    }
    result.Milliseconds = job.Milliseconds;
    if (status == TBatchFileStatus::Written)
      result.C2pa = job.C2pa;
    FHosts.Log->FileDone(result);
  }

  // In list order: write, report, and look for a cancel.
  bool Publish(size_t index, TBatchJob &job) {
    if (job.Error.isEmpty() && job.Plan.Result == TSaveResult::Saved && !job.Bytes.isEmpty())
      Guard(job, [&] {
        RemoveStaleTemporariesOnce(QFileInfo(job.Plan.Path).absolutePath());
        if (!WritePlannedOutput(job.Plan, job.Bytes))
          job.Plan.Result = TSaveResult::TakenMeanwhile; // kept, counted as skipped
      });
    if (!job.Error.isEmpty()) {
      CountFailure(job);
    } else if (job.Plan.Result == TSaveResult::Saved && !job.Bytes.isEmpty()) {
      ++FOutcome.Processed;
      Log(job, TBatchFileStatus::Written);
    } else {
      ++FOutcome.Skipped;
      Log(job, TBatchFileStatus::Skipped);
    }
    FOutcome.LastSourcePath = job.Path;
    // The output as written, with its format's extension, once the file has been planned.
    FHosts.Progress.FileDone({index + 1, FTotal ? *FTotal : IBatchProgress::kUnknownTotal, job.Path,
                              job.Plan.Path.isEmpty() ? job.SaveAs : job.Plan.Path});
    return !FHosts.Progress.HasUserCancelled();
  }

  // Before a run first writes into a folder: what an interrupted writer left there goes.
  void RemoveStaleTemporariesOnce(const QString &folder) {
    if (!FCleanedFolders.insert(folder).second)
      return;
    for (const QString &removed : RemoveStaleTemporaries(folder))
      FHosts.Errors.ReportError(Tr("Removed \"%1\", a temporary file left by an interrupted run").arg(removed));
  }

  const TBatchRequest &FRequest;
  const TBatchHosts &FHosts;
  TOncePerRun FWarnings{FHosts.Errors};
  const uint64_t FRunSeed = RunSeed(FRequest);
  TMemoryBudget FBudget{FRequest.MemoryLimit > 0 ? FRequest.MemoryLimit : DefaultMemoryBudget()};
  const std::optional<size_t> FTotal = FileCount(FRequest);
  TOutputNamer FNamer;
  std::map<QString, QString> FWritten; // outputs written in this run, with their photos
  std::set<QString> FCleanedFolders;    // output folders rid of stale temporaries
  TBatchOutcome FOutcome;
};

TBatchOutcome RunWithProgress(const TBatchRequest &request, const TBatchHosts &hosts) {
  IBatchProgress &progress = hosts.Progress;
  const std::optional<size_t> total = FileCount(request);
  progress.Start(request.Mode == wmtMulti, total ? *total : IBatchProgress::kUnknownTotal);
  TBatchOutcome outcome;
  try {
    outcome = TBatchRun(request, hosts).Run();
  } catch (...) {
    progress.Close();
    throw;
  }
  progress.Close();
  return outcome;
}

TBatchRequest InMode(const TBatchRequest &request, TWaterMarkType mode) {
  TBatchRequest copy = request;
  copy.Mode = mode;
  return copy;
}

// The job of one file: a fresh store, one worker, no progress display.
TBatchOutcome RunOneFile(const QString &path, TBatchRequest request, IOverwriteQuestion &question,
                         IErrorReport &errors) {
  request.Files = {path};
  request.FileKeys.clear();
  request.Source = nullptr;
  request.Workers = 1;
  TSilentProgress silent;
  return TBatchRun(request, {silent, question, errors}).Run();
}

// The size the reader may decode down to: what the resize will make of the photo, unless a
// pre-process chain runs first, whose crops and frames given in pixels mean the whole photo.
TResizeRule ShrinkOnLoadRule(const TCompositionChains &chains, const TJobContext &context) {
  const TProcessChain *pre = chains.PreProcess;
  if (pre && std::any_of(pre->begin(), pre->end(), [](const auto &item) { return item->GetEnabled(); }))
    return {};
  return context.Resize;
}

} // namespace

void LoadAndWatermark(const QString &path, IGPImage &result, TWaterMarkItem *watermark,
                      const TCompositionChains &chains, TJobContext &context) {
  context.CurrentSourcePath = path;
  if (!QFileInfo(path).isFile())
    return;
  // With cores to spare, the texts render while the pixels decode.
  TMetadataReady prefetch;
  if (watermark && PixelThreadCount() > 1)
    prefetch = [&](const TGPImage &metadata) { PrefetchTextElements(*watermark, metadata, context); };
  ApplyWatermark(LoadUprightImageFile(path, prefetch, ShrinkOnLoadRule(chains, context)), result, watermark, chains,
                 context);
}

void LoadAndMultiWatermark(const QString &path, IGPImage &result,
                           const std::vector<TWaterMarkItem *> &watermarks,
                           const TCompositionChains &chains, TJobContext &context) {
  context.CurrentSourcePath = path;
  if (QFileInfo(path).isFile())
    ApplyMultiWatermark(LoadUprightImageFile(path, {}, ShrinkOnLoadRule(chains, context)), result, watermarks, chains,
                        context);
}

std::optional<size_t> FileCount(const TBatchRequest &request) {
  return request.Source ? request.Source->Total() : std::optional<size_t>(size_t(request.Files.size()));
}

TBatchOutcome BatchWatermarkFiles(const TBatchRequest &request, const TBatchHosts &hosts) {
  if (!request.Watermark)
    return {};
  return RunWithProgress(InMode(request, wmtText), hosts);
}

TBatchOutcome BatchMultiWatermarkFiles(const TBatchRequest &request, const TBatchHosts &hosts) {
  return RunWithProgress(InMode(request, wmtMulti), hosts);
}

TBatchOutcome WatermarkFile(const QString &path, const TBatchRequest &request,
                            IOverwriteQuestion &question, IErrorReport &errors) {
  if (!request.Watermark)
    return {};
  return RunOneFile(path, InMode(request, wmtText), question, errors);
}

} // namespace tessella
