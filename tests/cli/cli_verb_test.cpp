// Every verb explains itself: "VERB --help", "VERB -h" and "help VERB" print the same page with
// the usage, every option of the usage line, and an example.
#include "support/test_support.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// The verbs the program lists in its own help.
QStringList ListedVerbs() {
  const CliResult help = RunCli({"--help"});
  QStringList verbs;
  // A verb line in the general help is two spaces, a lowercase word, then a space; lines indented
  // otherwise are not taken as verbs.
  static const QRegularExpression verbLine(QStringLiteral("^  ([a-z]+) "));
  for (const QString &line : help.out.split('\n'))
    if (const auto m = verbLine.match(line); m.hasMatch())
      verbs << m.captured(1);
  return verbs;
}

} // namespace

TEST(CliHelp, EveryVerbPrintsItsUsageOptionsAndAnExample) {
  const QStringList verbs = ListedVerbs();
  // Stops the test passing with no checks at all if the pattern above matches no line.
  ASSERT_GE(verbs.size(), 9) << "the general help lists the verbs";
  for (const QString &verb : verbs) {
    SCOPED_TRACE(verb.toStdString());
    const CliResult page = RunCli({verb, "--help"});
    ASSERT_EQ(page.exitCode, 0) << page.err.toStdString();
    EXPECT_TRUE(page.out.startsWith("Usage: tessella-cli " + verb + ' ')) << page.out.toStdString();
    EXPECT_TRUE(page.out.contains("\nExample:\n  tessella-cli " + verb + ' ')) << page.out.toStdString();
    const QString usage = page.out.section('\n', 0, 0);
    // The options block is the text between "Options:" and "Example:"; if either header is
    // missing, it comes out empty and every option check fails.
    const QString options = page.out.section("\nOptions:\n", 1).section("\nExample:", 0, 0);
    static const QRegularExpression optionName(QStringLiteral("--[a-z-]+"));
    for (auto it = optionName.globalMatch(usage); it.hasNext();) {
      const QString name = it.next().captured();
      // An option counts as described when a line starts with two spaces, then a short form such
      // as "-o, " or four spaces, then the name. The \b keeps "--out" from matching "--output".
      EXPECT_TRUE(options.contains(QRegularExpression("^  (-., |    )" + name + "\\b", QRegularExpression::MultilineOption)))
          << name.toStdString() << " is described";
    }
    // "VERB -h" and "help VERB" must print stdout identical to "VERB --help".
    for (const QStringList &same : {QStringList{verb, "-h"}, QStringList{"help", verb}})
      EXPECT_EQ(RunCli(same).out, page.out) << same.join(' ').toStdString();
  }
}

TEST(CliHelp, DefaultsAreShownAndUnknownVerbsRefused) {
  const CliResult batch = RunCli({"help", "batch"});
  for (const char *shown : {"--stop-on-error", "--dry-run", "--json", "-o, --output-dir DIR", "(default: one per core)"})
    EXPECT_TRUE(batch.out.contains(shown)) << shown;
  const CliResult unknown = RunCli({"help", "nosuchverb"});
  // An unknown verb after help is refused with exit code 2, and stderr names it.
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_TRUE(unknown.err.contains("nosuchverb"));
}
