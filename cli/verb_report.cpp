// tessella-cli report: how far a planned run has got, merged from its shards' reports.
#include "cli/cli_verb.h"
#include "cli/run_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <cstdio>
#include <set>

namespace tessella::cli {

namespace {

// Reads a planned run's folder and sums up how far it has got, either as readable text or as one
// compact JSON object. ReadRunState sorts each manifest photo by its reported status under the
// run's current settings hash. It takes the shard count and time span from the shard-*.jsonl lines
// and the finished shards from the shard-*.done files, ignoring anything written under another
// hash. RunReport derives completeness and throughput from that state and exits with failure until
// the run is complete.
const QList<TOptionDecl> kReportOptions{
    {"json", false, false, {}, {},
     "one JSON object on stdout: photos, written, skipped, failed [{id, source, error}], pending, shards, "
     "finishedShards, missingShards, seconds, photosPerSecond, settings, complete"}};

// Missing holds the numbers from 0 to Shards-1 that are absent from Finished; FirstStart and
// LastLine bound the times of all matching report lines, not only start lines.
struct TRunState {
  int Photos = 0, Written = 0, Skipped = 0, Pending = 0;
  QJsonArray Failed;
  int Shards = 0; // N of the shards' starts; 0 before any shard has started
  std::set<int> Finished;
  QJsonArray Missing;
  QDateTime FirstStart, LastLine;
};

// Stretches [first, last] over the time of a report line.
void Widen(QDateTime &first, QDateTime &last, const QString &time) {
  // A missing or unreadable time leaves the span unchanged; the first valid time fills both ends,
  // so a single valid line gives a span of zero.
  const QDateTime t = QDateTime::fromString(time, Qt::ISODateWithMs);
  if (!t.isValid())
    return;
  if (!first.isValid() || t < first)
    first = t;
  if (!last.isValid() || t > last)
    last = t;
}

TRunState ReadRunState(const QString &run) {
  const QString hash = ReadSettings(run).value("hash").toString();
  const std::vector<TManifestEntry> entries = ReadManifest(run);
  const std::map<int, TPhotoState> photos = ReportedPhotos(run, hash);
  TRunState state;
  state.Photos = int(entries.size());
  for (const TManifestEntry &e : entries) {
    // A photo with no report under this hash is pending; any status other than written or skipped
    // counts as failed.
    const auto it = photos.find(e.Id);
    if (it == photos.end())
      ++state.Pending;
    else if (it->second.Status == QLatin1String("written"))
      ++state.Written;
    else if (it->second.Status == QLatin1String("skipped"))
      ++state.Skipped;
    else
      state.Failed << QJsonObject{{"id", e.Id}, {"source", e.Source}, {"error", it->second.Error}};
  }
  const QDir reports(QDir(run).filePath(QStringLiteral("reports")));
  for (const QString &name : reports.entryList({QStringLiteral("shard-*.jsonl")}, QDir::Files, QDir::Name))
    for (const QJsonObject &line : ReadJsonLines(reports.filePath(name))) {
      // Lines written under other settings are ignored, so they affect neither the shard count nor
      // the time span.
      if (line.value("settings").toString() != hash)
        continue;
      if (line.value("type").toString() == QLatin1String("start"))
        state.Shards = std::max(state.Shards, line.value("shards").toInt());
      Widen(state.FirstStart, state.LastLine, line.value("time").toString());
    }
  for (const QString &name : reports.entryList({QStringLiteral("shard-*.done")}, QDir::Files, QDir::Name)) {
    const std::vector<QJsonObject> done = ReadJsonLines(reports.filePath(name));
    // Only the first line of a done file is read; its shard number counts as finished when its
    // settings match.
    if (!done.empty() && done.front().value("settings").toString() == hash)
      state.Finished.insert(done.front().value("shard").toInt());
  }
  // With Shards 3 and Finished {0, 2}, Missing becomes [1].
  for (int k = 0; k < state.Shards; ++k)
    if (!state.Finished.count(k))
      state.Missing << k;
  return state;
}

int RunReport(const QStringList &args) {
  const TCliArgs parsed(args, kReportOptions);
  parsed.RequirePositional(1, 1, QStringLiteral("report RUN"));
  const QString run = parsed.Positional().front();
  const TRunState s = ReadRunState(run);
  // At least one shard must have started, so a run with no photos and no shard reports is still
  // incomplete.
  const bool complete = s.Failed.isEmpty() && s.Pending == 0 && s.Shards > 0 && s.Missing.isEmpty();
  // Throughput runs from the earliest to the latest report line; 120 written over 60.0 s gives
  // 2.00 photos/s, and with no valid time both values are 0.
  const double seconds = s.FirstStart.isValid() ? s.FirstStart.msecsTo(s.LastLine) / 1000.0 : 0;
  const double rate = seconds > 0 ? s.Written / seconds : 0;
  if (parsed.Has("json")) {
    QJsonArray finished;
    for (int k : s.Finished)
      finished << k;
    const QJsonObject o{{"photos", s.Photos},     {"written", s.Written},       {"skipped", s.Skipped},
                        {"failed", s.Failed},     {"pending", s.Pending},       {"shards", s.Shards},
                        {"finishedShards", finished}, {"missingShards", s.Missing}, {"seconds", seconds},
                        {"photosPerSecond", rate}, {"settings", ReadSettings(run).value("hash")},
                        {"complete", complete}};
    std::printf("%s\n", QJsonDocument(o).toJson(QJsonDocument::Compact).constData());
    // JSON output exits with the same status as the text form.
    return complete ? kExitOk : kExitFailure;
  }
  QString text = QStringLiteral("%1 photos: %2 written, %3 skipped, %4 failed, %5 not done yet\n")
                     .arg(s.Photos)
                     .arg(s.Written)
                     .arg(s.Skipped)
                     .arg(s.Failed.size())
                     .arg(s.Pending);
  // Before any start line, the shard and throughput lines are left out, since both would be empty.
  if (s.Shards == 0) {
    text += QStringLiteral("no shard has started yet\n");
  } else {
    QStringList missing;
    for (const QJsonValue &k : s.Missing)
      missing << QString::number(k.toInt());
    text += QStringLiteral("shards: %1 of %2 finished").arg(s.Finished.size()).arg(s.Shards) +
            (missing.isEmpty() ? QString() : QStringLiteral("; not finished: ") + missing.join(QLatin1Char(' '))) +
            QLatin1Char('\n');
    text += QStringLiteral("throughput: %1 photos/s (%2 written in %3 s since the first shard started)\n")
                .arg(rate, 0, 'f', 2)
                .arg(s.Written)
                .arg(seconds, 0, 'f', 1);
  }
  // Each failed photo gets its own line with its source and the reported error.
  for (const QJsonValue &f : s.Failed)
    text += QStringLiteral("failed: %1: %2\n").arg(f["source"].toString(), f["error"].toString());
  std::fputs(text.toUtf8().constData(), stdout);
  return complete ? kExitOk : kExitFailure;
}

const TCliVerbRegistrar kRegistrar{
    {"report", "[--json] RUN",
     "how far a planned run has got: photos written, skipped and failed (with the reasons), photos and shards "
     "not done yet, and the throughput, merged from the reports of all its shards",
     RunReport, kReportOptions, "report /shared/runs/trip",
     "Exit status: 0 when every photo is written or skipped and every shard has finished, 1 while anything "
     "is failed or missing, 2 for wrong arguments."}};

} // namespace

} // namespace tessella::cli
