#pragma once
// A run folder: a batch frozen by `plan` so that many processes, on many machines, can share it.
//   manifest.jsonl       one photo a line, {"id", "source", "output", "action", "reason"}, sorted
//                        by source; "action" is write, skip or fail as planned
//   settings.json        everything that decides the outputs' bytes, with its "hash"
//   reports/shard-K.jsonl what shard K did, one line per photo, appended as it goes
//   reports/shard-K.done  written (atomically) when shard K has been through its whole range
// A shard is one of N contiguous ranges of the manifest, K counting from 0.
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace tessella::cli {

struct TManifestEntry {
  int Id = 0;
  QString Source;
  QString Output;
  QString Action; // write, skip or fail
  QString Reason; // why skip or fail
};

QString ManifestFile(const QString &run);
QString SettingsFile(const QString &run);
QString ShardReportFile(const QString &run, int shard);
QString ShardDoneFile(const QString &run, int shard);

// The hash of a settings object (without its "hash" and "plan" keys): SHA-256 of its compact JSON, in hex.
QString SettingsHash(QJsonObject settings);

// Writes the manifest and the settings (with their hash added) into run, each atomically.
// Raises ETessellaError when the folder cannot be written.
void WriteRunFolder(const QString &run, const std::vector<TManifestEntry> &entries, QJsonObject settings);

// Raise ETessellaError naming the file when it is missing or not what plan writes.
std::vector<TManifestEntry> ReadManifest(const QString &run);
QJsonObject ReadSettings(const QString &run);

// The half-open range [first, last) of the K-th of n contiguous shards of count entries.
std::pair<size_t, size_t> ShardRange(size_t count, int k, int n);

// "K/N", or "auto/N" with K from the array index the scheduler sets (JOB_COMPLETION_INDEX,
// SLURM_ARRAY_TASK_ID or AWS_BATCH_JOB_ARRAY_INDEX). Raises ECliUsage when it is not one.
std::pair<int, int> ParseShard(const QString &text);

// The JSON objects of a JSON-lines file; a line that does not parse (the last line of a
// process killed while writing it) is left out. Nothing when the file is not there.
std::vector<QJsonObject> ReadJsonLines(const QString &path);

// What the reports of a run say of each photo: the last line about it under the settings hash.
// With a shard, only that shard's report is read (a shard's own photos are only in it).
struct TPhotoState {
  QString Status; // written, skipped or failed
  QString Output;
  QString Error;
  int Shard = -1;
};
std::map<int, TPhotoState> ReportedPhotos(const QString &run, const QString &settingsHash,
                                          std::optional<int> shard = std::nullopt);

// Appends one JSON object a line to a shard's report, each line flushed to the file as soon as it
// is written, so a process killed at any moment leaves every finished photo on record.
class TShardReportWriter {
public:
  // Raises ETessellaError when the report cannot be opened for appending.
  explicit TShardReportWriter(const QString &path);
  ~TShardReportWriter();
  // False when the line could not be written (the storage failed).
  bool Append(const QJsonObject &line);

private:
  std::FILE *FFile = nullptr;
  bool FTornLine = false;
};

} // namespace tessella::cli
