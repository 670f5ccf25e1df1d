#pragma once
// Where a batch takes its files from, one at a time in list order: a list held in memory, or a
// source that reads them as they come (paths on a pipe), so that a run holds no more of its list
// than the files under way.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>

namespace tessella {

struct TBatchFile {
  QString Path;
  QString Key;        // picks its random stream: its path below the folder it was found in; its
                      // file name when empty
  QString RenameRule; // in place of the options' rename rule, when set
};

class IBatchFileSource {
public:
  virtual ~IBatchFileSource() = default;
  // The next file, or nothing once the list has ended. Called in list order, one call at a time
  // (from any thread); may wait for input. Raises ETessellaError when the list cannot be read.
  virtual std::optional<TBatchFile> Next() = 0;
  // How many files the source gives, when that is known before the run.
  virtual std::optional<size_t> Total() const = 0;
};

// A list held in memory: files with their keys and rules (either list may be shorter, or empty).
class TListFileSource : public IBatchFileSource {
public:
  TListFileSource(QStringList files, QStringList keys = {}, QStringList rules = {});
  std::optional<TBatchFile> Next() override;
  std::optional<size_t> Total() const override { return size_t(FFiles.size()); }

private:
  QStringList FFiles, FKeys, FRules;
  qsizetype FNext = 0;
};

} // namespace tessella
