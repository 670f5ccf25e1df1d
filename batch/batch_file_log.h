#pragma once
// What became of each file of a batch, reported in list order as the run goes: for scripts that
// read a line per file, and for summaries that name every failure.
#include <QString>

namespace tessella {

enum class TBatchFileStatus {
  Written, // the output was written (new or replaced)
  Skipped, // an existing output kept, a missing file or a name the file system refuses
  Failed,  // the file could not be read, composed or written
};

struct TBatchFileResult {
  QString Input;
  QString Output;          // the file written or kept; empty when no name was formed
  TBatchFileStatus Status = TBatchFileStatus::Skipped;
  QString Error;           // why it failed or was skipped, when known
  int Width = 0, Height = 0; // of the output picture, when one was made
  double Milliseconds = 0; // loading, composing and encoding the file
  QString C2pa;            // the photo's C2PA Content Credentials: "removed" or "kept"; empty
                           // when it carried none
};

class IBatchFileLog {
public:
  virtual ~IBatchFileLog() = default;
  virtual void FileDone(const TBatchFileResult &result) = 0;
};

} // namespace tessella
