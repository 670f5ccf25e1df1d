#pragma once
// The batch: every file of a list loaded, composed with a watermark (or every enabled saved
// watermark), named by the rename rule and saved. Several workers load, compose and encode in
// parallel; forming the output name (from the photo's own metadata), the overwrite question and
// writing happen in list order, so the outputs are those of one worker taking the files in turn.
// Each photo's random numbers come from the run's seed and the photo's key alone, so a seeded run
// writes the same bytes with any number of workers, in any order and for any subset of its files.
// No more decoded photos than workers are in memory at once, and no more than the memory limit
// holds: a photo that does not fit beside those in flight waits for them, one that alone exceeds
// the limit fails. Photos encoded ahead of their turn wait as file bytes.
#include "batch/batch_file_log.h"
#include "batch/file_source.h"
#include "batch/batch_progress.h"
#include "core/base/error_report.h"
#include "core/io/image_save.h"
#include "core/io/overwrite_question.h"
#include "processing/item_catalogue.h"
#include "watermark/compose.h"
#include "watermark/watermark_item.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace tessella {

struct TBatchRequest {
  QStringList Files;                              // in list order
  IBatchFileSource *Source = nullptr;             // when set, the files come from it one at a time,
                                                  // in place of Files, RenameRules and FileKeys
  TWaterMarkType Mode = wmtText;                  // wmtMulti draws the saved-watermark list
  const TWaterMarkItem *Watermark = nullptr;      // wmtText and wmtImage
  std::vector<const TWaterMarkItem *> Watermarks; // wmtMulti; entries take part when Enabled
  const TProcessChain *PreProcess = nullptr;
  const TProcessChain *Process = nullptr;
  const TProcessChain *PostProcess = nullptr;
  TSaveOption Options;
  QStringList RenameRules;               // one per file in place of Options.RenameMask, when set
  QStringList FileKeys;                  // per file: its path relative to the folder it was found
                                         // in, which picks its random stream; its file name when unset
  QString ImageFolder;                   // base folder for relative element pictures
  unsigned Workers = 0;                  // 0: one per core
  int64_t MemoryLimit = 0;               // bytes the photos in flight may take decoded; 0: half
                                         // of what the process may use (DefaultMemoryBudget)
  std::optional<uint64_t> Seed;          // makes random placement (and random items) reproducible
  bool StopOnError = true;               // false: a failed file is counted and the run goes on
  bool IncludeMarked = false;            // take photos that carry our output mark (see output_mark.h)
};

struct TBatchOutcome {
  int Processed = 0; // files written
  int Skipped = 0;   // missing files, declined overwrites
  int Failed = 0;    // files that failed, names the rename rule refuses among them (at most 1
                     // when the first failure stops the run; a refused name does not stop it)
  QString FailedFile; // the first file that failed
  QString Error;     // why it failed
  bool Cancelled = false;
  QString LastSourcePath; // the current source path the run leaves behind
};

// The interactive parts of a run.
struct TBatchHosts {
  IBatchProgress &Progress;
  IOverwriteQuestion &Question;
  IErrorReport &Errors;
  IBatchFileLog *Log = nullptr; // told of every file, in list order
};

// How many files the request's run takes, when that is known before the run.
std::optional<size_t> FileCount(const TBatchRequest &request);

// The run over the whole list. Whether an existing output is replaced is decided, in list order,
// from each photo's metadata before its pixels are decoded, so a declined file costs no decode.
// With StopOnError the run ends at the first file that fails, with the file and the reason in
// the outcome; otherwise the failure is counted and the run goes on. Cancel is honoured between
// files, after the file in progress is saved.
TBatchOutcome BatchWatermarkFiles(const TBatchRequest &request, const TBatchHosts &hosts);
TBatchOutcome BatchMultiWatermarkFiles(const TBatchRequest &request, const TBatchHosts &hosts);

// The same job for one file, without progress.
TBatchOutcome WatermarkFile(const QString &path, const TBatchRequest &request,
                            IOverwriteQuestion &question, IErrorReport &errors);

// Sets the context's source path; when the file exists, loads and composes it into result
// (which otherwise stays empty).
void LoadAndWatermark(const QString &path, IGPImage &result, TWaterMarkItem *watermark,
                      const TCompositionChains &chains, TJobContext &context);
void LoadAndMultiWatermark(const QString &path, IGPImage &result,
                           const std::vector<TWaterMarkItem *> &watermarks,
                           const TCompositionChains &chains, TJobContext &context);

} // namespace tessella
