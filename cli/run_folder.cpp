/*
 * Reads and writes the files of a run folder and splits its manifest among shards. The planner
 * writes the manifest and the settings with WriteRunFolder, stamping the settings with
 * SettingsHash. Each shard process reads both files back, takes its slice through ShardRange with
 * the index from ParseShard, and appends per-photo lines with TShardReportWriter. ReportedPhotos
 * later folds those lines into one state per photo id. It counts only lines carrying the given
 * settings hash, so reports made under other settings are ignored.
 */
#include "cli/run_folder.h"

#include "cli/cli_args.h"
#include "core/base/errors.h"
#include "core/io/atomic_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>

namespace tessella::cli {

namespace {

QJsonObject ManifestLine(const TManifestEntry &e) {
  QJsonObject line{{"id", e.Id}, {"source", e.Source}, {"output", e.Output}, {"action", e.Action}};
  if (!e.Reason.isEmpty())
    line.insert("reason", e.Reason);
  return line;
}

[[noreturn]] void ThrowRunFile(const QString &path, const QString &why) {
  // Marked noreturn so that callers need no value or return after calling it.
  throw ETessellaError(QStringLiteral("\"%1\": %2 (is it a folder `tessella-cli plan` wrote?)").arg(path, why).toStdString());
}

// The shard number of a report file's name ("shard-12.jsonl"), or -1.
int ShardOfReportName(const QString &name) {
  static const QRegularExpression pattern(QStringLiteral("^shard-(\\d+)\\.jsonl$"));
  const QRegularExpressionMatch m = pattern.match(name);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

QString ManifestFile(const QString &run) { return QDir(run).filePath(QStringLiteral("manifest.jsonl")); }
QString SettingsFile(const QString &run) { return QDir(run).filePath(QStringLiteral("settings.json")); }
QString ShardReportFile(const QString &run, int shard) {
  return QDir(run).filePath(QStringLiteral("reports/shard-%1.jsonl").arg(shard));
}
QString ShardDoneFile(const QString &run, int shard) {
  return QDir(run).filePath(QStringLiteral("reports/shard-%1.done").arg(shard));
}

// The object is taken by value, so removing keys leaves the caller's copy untouched.
QString SettingsHash(QJsonObject settings) {
  settings.remove(QStringLiteral("hash"));
  settings.remove(QStringLiteral("plan")); // how it was planned, where and when: not what it writes
  // QJsonObject keeps its keys sorted, so the same settings always give the same text.
  return QString::fromLatin1(
      QCryptographicHash::hash(QJsonDocument(settings).toJson(QJsonDocument::Compact), QCryptographicHash::Sha256)
          .toHex());
}

void WriteRunFolder(const QString &run, const std::vector<TManifestEntry> &entries, QJsonObject settings) {
  // mkpath creates the run folder and its reports folder together, and succeeds when they already
  // exist.
  if (!QDir().mkpath(QDir(run).filePath(QStringLiteral("reports"))))
    throw ETessellaError(QStringLiteral("cannot create the run folder \"%1\"").arg(run).toStdString());
  QByteArray manifest;
  for (const TManifestEntry &e : entries)
    manifest += QJsonDocument(ManifestLine(e)).toJson(QJsonDocument::Compact) + '\n';
  // The hash is taken before "hash" is inserted, and SettingsHash strips that key anyway. Hashing
  // the written settings again therefore gives the same value.
  settings.insert(QStringLiteral("hash"), SettingsHash(settings));
  WriteFileAtomically(ManifestFile(run), manifest);
  WriteFileAtomically(SettingsFile(run), QJsonDocument(settings).toJson(QJsonDocument::Indented));
}

std::vector<TManifestEntry> ReadManifest(const QString &run) {
  const QString path = ManifestFile(run);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    ThrowRunFile(path, file.errorString());
  std::vector<TManifestEntry> entries;
  int lineNumber = 0;
  while (!file.atEnd()) {
    // trimmed also removes the trailing newline and any carriage return, so blank lines are
    // skipped.
    const QByteArray line = file.readLine().trimmed();
    ++lineNumber;
    if (line.isEmpty())
      continue;
    // A line that is not JSON yields an empty object. That fails the id and source test below and
    // stops the whole read, unlike ReadJsonLines, which skips such lines.
    const QJsonObject o = QJsonDocument::fromJson(line).object();
    if (!o.contains(QStringLiteral("id")) || !o.contains(QStringLiteral("source")))
      ThrowRunFile(path, QStringLiteral("line %1 is not a manifest entry").arg(lineNumber));
    // Missing output, action or reason read as empty strings, and an id that is not a number reads
    // as 0.
    entries.push_back({o.value("id").toInt(), o.value("source").toString(), o.value("output").toString(),
                       o.value("action").toString(), o.value("reason").toString()});
  }
  return entries;
}

QJsonObject ReadSettings(const QString &run) {
  const QString path = SettingsFile(run);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    ThrowRunFile(path, file.errorString());
  const QJsonObject settings = QJsonDocument::fromJson(file.readAll()).object();
  // Unparsable JSON gives an empty object, which this hash check also catches.
  if (settings.value(QStringLiteral("hash")).toString().isEmpty())
    ThrowRunFile(path, QStringLiteral("no settings hash"));
  return settings;
}

std::pair<size_t, size_t> ShardRange(size_t count, int k, int n) {
  // Consecutive shards share their bounds, so every entry falls in exactly one shard. For example,
  // 10 entries in 3 shards give [0,3), [3,6) and [6,10).
  return {count * size_t(k) / size_t(n), count * size_t(k + 1) / size_t(n)};
}

std::pair<int, int> ParseShard(const QString &text) {
  const qsizetype slash = text.indexOf(QLatin1Char('/'));
  bool nOk = false;
  // Without a slash, n stays 0 and nOk stays false, so the text is refused before the key is read.
  const int n = slash < 0 ? 0 : text.mid(slash + 1).toInt(&nOk);
  if (!nOk || n < 1)
    throw ECliUsage(QStringLiteral("--shard \"%1\": give K/N or auto/N with N at least 1").arg(text));
  QString k = text.left(slash);
  QString from = QStringLiteral("--shard");
  if (k == QLatin1String("auto")) {
    k.clear();
    // The first of these variables that is set wins, and the message then names it as the source
    // of K.
    for (const char *name : {"JOB_COMPLETION_INDEX", "SLURM_ARRAY_TASK_ID", "AWS_BATCH_JOB_ARRAY_INDEX"})
      if (qEnvironmentVariableIsSet(name)) {
        k = qEnvironmentVariable(name);
        from = QLatin1String(name);
        break;
      }
    if (k.isEmpty())
      throw ECliUsage(QStringLiteral("--shard auto/%1: none of JOB_COMPLETION_INDEX, SLURM_ARRAY_TASK_ID and "
                                     "AWS_BATCH_JOB_ARRAY_INDEX is set")
                          .arg(n));
  }
  bool kOk = false;
  const int index = k.toInt(&kOk);
  // K must lie in 0..N-1, so "5/5" and "-1/5" are refused.
  if (!kOk || index < 0 || index >= n)
    throw ECliUsage(QStringLiteral("%1 gives shard \"%2\": it must lie in 0..%3").arg(from, k).arg(n - 1));
  return {index, n};
}

std::vector<QJsonObject> ReadJsonLines(const QString &path) {
  std::vector<QJsonObject> lines;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return lines;
  while (!file.atEnd()) {
    QJsonParseError error;
    // Each line is parsed on its own. A torn or blank line fails and is skipped, and so is a JSON
    // value that is not an object.
    const QJsonDocument doc = QJsonDocument::fromJson(file.readLine(), &error);
    if (error.error == QJsonParseError::NoError && doc.isObject())
      lines.push_back(doc.object());
  }
  return lines;
}

std::map<int, TPhotoState> ReportedPhotos(const QString &run, const QString &settingsHash, std::optional<int> shard) {
  std::map<int, TPhotoState> photos;
  const QDir reports(QDir(run).filePath(QStringLiteral("reports")));
  // With a shard, only that shard's file is listed, whether or not it exists; ReadJsonLines gives
  // nothing for a missing file.
  const QStringList names = shard ? QStringList{QFileInfo(ShardReportFile(run, *shard)).fileName()}
                                  : reports.entryList({QStringLiteral("shard-*.jsonl")}, QDir::Files, QDir::Name);
  for (const QString &name : names) {
    // The shard stored with each state comes from the file name, not from the line's contents.
    const int shard = ShardOfReportName(name);
    for (const QJsonObject &line : ReadJsonLines(reports.filePath(name))) {
      if (line.value("type").toString() != QLatin1String("photo") || line.value("settings").toString() != settingsHash)
        continue;
      // A later line about the same id replaces an earlier one, within a file and across files,
      // which are read in name order.
      photos[line.value("id").toInt()] = {line.value("status").toString(), line.value("output").toString(),
                                          line.value("error").toString(), shard};
    }
  }
  return photos;
}

TShardReportWriter::TShardReportWriter(const QString &path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  // The file is opened for appending and reading in binary and is created when missing; reading is
  // needed for the torn-line check below.
  FFile = std::fopen(QFile::encodeName(path).constData(), "a+be");
  if (!FFile)
    throw ETessellaError(
        QStringLiteral("cannot write the report \"%1\": %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))).toStdString());
  // An earlier attempt killed in the middle of a line: the next line starts on its own.
  if (std::fseek(FFile, -1, SEEK_END) == 0 && std::fgetc(FFile) != '\n')
    FTornLine = true;
}

TShardReportWriter::~TShardReportWriter() {
  if (FFile)
    std::fclose(FFile);
}

bool TShardReportWriter::Append(const QJsonObject &line) {
  // After a torn tail a newline goes first, so the broken fragment stays a line of its own, which
  // ReadJsonLines skips.
  const QByteArray text = (FTornLine ? QByteArray("\n") : QByteArray()) +
                         QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
  // Only the first Append after opening adds the separating newline.
  FTornLine = false;
  // One write per line, flushed at once: a killed process loses at most the photo in progress.
  // A machine that dies may lose lines its disk had not yet kept; those photos are done again.
  return std::fwrite(text.constData(), 1, size_t(text.size()), FFile) == size_t(text.size()) &&
         std::fflush(FFile) == 0;
}

} // namespace tessella::cli
