/*
 * Carries the batch report's output for people and for --json. Each failed or skipped result is
 * added to a name list for the summary and printed to stderr, while with --json every result,
 * written ones too, also becomes one compact object a line on stdout. Each stderr line takes
 * FMutex and calls the progress object's ClearLine first. Summary prints the counts and then the
 * remembered names, and Planned prints the lines of a dry run.
 */
#include "cli/batch_report.h"

#include "cli/escaped_text.h"

#include <QJsonDocument>
#include <array>
#include <cmath>
#include <cstdio>

namespace tessella::cli {

namespace {

// StatusName indexes this array by the status's integer value, so the names must stay in the order
// of TBatchFileStatus's values.
constexpr std::array kStatusNames = {"written", "skipped", "failed"};
constexpr qsizetype kNamedInSummary = 20; // photos named in a summary line, per kind

QString StatusName(TBatchFileStatus status) { return QLatin1String(kStatusNames[size_t(status)]); }

} // namespace

void TBatchReport::PrintJson(const QJsonObject &object) {
  // The compact form keeps each object on one line, and the flush writes that line out at once
  // rather than whenever stdout's buffer fills.
  std::fputs(QJsonDocument(object).toJson(QJsonDocument::Compact).constData(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void TBatchReport::Error(const QString &text) {
  // Unlike Notice, Error checks neither FQuiet nor FJson, so errors always reach stderr.
  const std::lock_guard lock(FMutex);
  FProgress.ClearLine();
  std::fprintf(stderr, "tessella-cli batch: %s\n", PrintableLine(text).constData());
}

void TBatchReport::Warning(const QString &text) {
  const std::lock_guard lock(FMutex);
  FProgress.ClearLine();
  std::fprintf(stderr, "warning: %s\n", PrintableLine(text).constData());
}

void TBatchReport::Notice(const QString &text) {
  // FQuiet and FJson are set only in the constructor, so they are read before the lock is taken.
  if (FQuiet || FJson)
    return;
  const std::lock_guard lock(FMutex);
  FProgress.ClearLine();
  std::fprintf(stderr, "%s\n", PrintableLine(text).constData());
}

void TBatchReport::Remember(QStringList &names, const QString &path) {
  // Summary reads these lists under the same mutex.
  const std::lock_guard lock(FMutex);
  names << path;
}

// Failures go through Error, skips through Notice (hidden with --quiet or --json), and written
// files print nothing for people.
void TBatchReport::FileDone(const TBatchFileResult &r) {
  if (r.Status == TBatchFileStatus::Failed) {
    Remember(FFailed, r.Input);
    // Remember and Error each lock FMutex on their own: std::mutex is not recursive, so one cannot
    // be called while the other holds it.
    Error(QStringLiteral("%1: %2").arg(r.Input, r.Error));
  } else if (r.Status == TBatchFileStatus::Skipped) {
    Remember(FSkipped, r.Input);
    Notice(QStringLiteral("skipped: \"%1\": %2").arg(r.Input, r.Error));
  }
  if (FJson)
    PrintFileJson(r);
}

void TBatchReport::PrintFileJson(const TBatchFileResult &r) {
  // Milliseconds are kept to one decimal: 12.345 gives round(123.45) = 123, which is 12.3. An
  // empty C2pa becomes JSON null rather than "".
  PrintJson({{"type", "file"},
             {"input", r.Input},
             {"output", r.Output},
             {"status", StatusName(r.Status)},
             {"error", r.Error},
             {"width", r.Width},
             {"height", r.Height},
             {"milliseconds", std::round(r.Milliseconds * 10) / 10},
             {"c2pa", r.C2pa.isEmpty() ? QJsonValue() : QJsonValue(r.C2pa)}});
}

void TBatchReport::InputFailed(const QString &path, const QString &reason) {
  // The result has no output, a zero size and a zero time, but it is remembered and printed like
  // any other failed file.
  FileDone({path, {}, TBatchFileStatus::Failed, reason, 0, 0, 0, {}});
}

void TBatchReport::NameNotDecodable(const QString &shownPath) {
  const QString reason = QStringLiteral("the name is not valid UTF-8");
  Remember(FSkipped, shownPath);
  // This skip goes through Error rather than Notice, so it is printed even with --quiet or --json.
  Error(QStringLiteral("skipped \"%1\": %2").arg(shownPath, reason));
  if (FJson)
    PrintFileJson({shownPath, {}, TBatchFileStatus::Skipped, reason, 0, 0, 0, {}});
}

void TBatchReport::Summary(const TRunCounts &c) {
  if (FJson) {
    // Seconds are kept to the millisecond: 1.23456 gives 1.235. The JSON summary is printed even
    // with --quiet.
    PrintJson({{"type", "summary"},
               {"processed", c.Processed},
               {"skipped", c.Skipped},
               {"failed", c.Failed},
               {"seconds", std::round(c.Seconds * 1000) / 1000}});
    return;
  }
  if (FQuiet)
    return;
  // With zero seconds the rate prints as 0.00 rather than dividing by zero.
  std::printf("processed %d, skipped %d, failed %d in %.2f s (%.2f images/s)\n", c.Processed, c.Skipped,
              c.Failed, c.Seconds, c.Seconds > 0 ? c.Processed / c.Seconds : 0.0);
  const std::lock_guard lock(FMutex);
  for (const auto &[word, names] : {std::pair{"skipped", &FSkipped}, std::pair{"failed", &FFailed}}) {
    if (names->isEmpty())
      continue;
    // A long list names its first photos and counts the rest: the lines above name every one.
    const QStringList shown = names->mid(0, kNamedInSummary);
    QString line = QStringLiteral("%1: %2").arg(QLatin1String(word), shown.join(QStringLiteral(", ")));
    // With 25 failures, the first 20 are named and " and 5 more" is added.
    if (names->size() > shown.size())
      line += QStringLiteral(" and %1 more").arg(names->size() - shown.size());
    std::printf("%s\n", PrintableLine(line).constData());
  }
}

void TBatchReport::Planned(const QString &input, const QString &output, const QString &action, const QString &error) {
  if (FJson) {
    PrintJson({{"type", "plan"}, {"input", input}, {"output", output}, {"action", action}, {"error", error}});
    return;
  }
  // Without an error the line shows the output. With one, the output is left out and the error is
  // shown in its place.
  if (error.isEmpty())
    std::printf("%s -> %s (%s)\n", PrintableLine(input).constData(), PrintableLine(output).constData(),
                qPrintable(action));
  else
    std::printf("%s (%s: %s)\n", PrintableLine(input).constData(), qPrintable(action), PrintableLine(error).constData());
}

} // namespace tessella::cli
