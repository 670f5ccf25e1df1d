// What the build writes from the option tables (the completion scripts and the manual page), and
// the worked examples of docs/examples.md, each run as it is written.
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// The completion and man folders are found relative to this folder, at ../completion and ../man.
QString CliFolder() { return QFileInfo(qEnvironmentVariable("TESSELLA_CLI")).absolutePath(); }

// ExitCode stays -1 when bash did not end normally (see Bash).
struct TShellRun {
  int ExitCode = -1;
  QString Out, Err;
};

// Runs a bash script in folder with the built tessella-cli first on the PATH.
TShellRun Bash(const QString &script, const QString &folder, const QStringList &env) {
  QProcess bash;
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  // The binary's own folder is put first on PATH, so a bare tessella-cli in a script runs the
  // freshly built binary rather than any installed one.
  e.insert("PATH", CliFolder() + ":" + e.value("PATH"));
  // Each "KEY=VALUE" pair is split at its first '='. section('=', 1) keeps the rest, so "A=b=c"
  // sets A to "b=c".
  for (const QString &pair : env)
    e.insert(pair.section('=', 0, 0), pair.section('=', 1));
  bash.setProcessEnvironment(e);
  // The script runs in the given folder, so relative names and file completions refer to that
  // folder.
  bash.setWorkingDirectory(folder);
  bash.start("bash", {"-c", script});
  // The wait allows up to ten minutes for the longest worked example.
  bash.waitForFinished(600000);
  // A crash or kill is reported as -1, so it never passes as exit 0.
  return {bash.exitStatus() == QProcess::NormalExit ? bash.exitCode() : -1, QString::fromUtf8(bash.readAllStandardOutput()),
          QString::fromUtf8(bash.readAllStandardError())};
}

} // namespace

// Bash completion, driven as bash drives it: COMP_WORDS and COMP_CWORD, then the function.
TEST(ReferenceFiles, BashCompletionOffersWhatTheTablesHold) {
  // The home folder holds one .wmt and one .ipa, so watermark and chain completions can be told
  // apart. The work folder mixes images (with upper- and lower-case extensions), a pdf and a
  // subfolder.
  TempDir home, work;
  WriteFile(home.file("Settings/holiday.wmt"), "[Watermark]\nCaption=Holiday\n");
  WriteFile(home.file("Settings/sharpen.ipa"), "[Order]\n");
  WriteFile(work.file("shot.heic"), "x");
  WriteFile(work.file("shot.JPG"), "x");
  WriteFile(work.file("notes.pdf"), "x");
  QDir(work.path()).mkdir("album");
  const QString script = CliFolder() + "/../completion/tessella-cli";
  ASSERT_TRUE(QFileInfo::exists(script)) << script.toStdString();
  // Each case lists words that must appear among the candidates and words that must not. A
  // candidate of "album/" shows that folders are offered with a trailing slash.
  const struct {
    QStringList words; // the command line, the last word being completed
    QStringList offered;
    QStringList notOffered;
  } cases[] = {
      {{""}, {"batch", "watermark", "chain", "--help"}, {"generate"}},
      {{"wat"}, {"watermark"}, {"batch"}},
      {{"batch", "--format", ""}, {"jpeg", "webp", "heic", "jpg", "tif", "heif"}, {"gif"}},
      {{"batch", "--watermark", ""}, {"holiday"}, {"sharpen"}},
      {{"batch", "--pre", ""}, {"sharpen"}, {"holiday"}},
      {{"batch", "--sort", ""}, {"given", "name", "date"}, {}},
      {{"batch", "--up"}, {"--update"}, {}},
      {{"batch", "--no-strip"}, {"--no-strip-gps", "--no-strip-exif"}, {}},
      {{"batch", "-"}, {"-q", "-o", "--keep-gps", "--skip-existing", "--help"}, {"--no-quality"}},
      {{"batch", ""}, {"shot.heic", "shot.JPG", "album/"}, {"notes.pdf"}},
      {{"batch", "-o", ""}, {"album"}, {"shot.heic"}},
      {{"watermark", ""}, {"list", "show", "set", "remove", "keys"}, {"batch"}},
      {{"watermark", "show", ""}, {"holiday"}, {}},
      {{"chain", ""}, {"list", "new", "sharpen"}, {}},
      {{"convert", "--format", "t"}, {"tiff", "tif"}, {"jpeg"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.words.join(' ').toStdString());
    // Quoting each word keeps an empty word being completed as its own element of COMP_WORDS.
    QStringList quoted{"tessella-cli"};
    for (const QString &word : c.words)
      quoted << "'" + word + "'";
    // COMP_CWORD is words.size() because element 0 is tessella-cli. For {"batch", "--format", ""},
    // COMP_WORDS has 4 elements and COMP_CWORD is 3, the empty last word.
    const TShellRun r = Bash(QStringLiteral("source '%1'; COMP_WORDS=(%2); COMP_CWORD=%3; _tessella_cli; "
                                            "printf '%s\\n' \"${COMPREPLY[@]}\"")
                                 .arg(script, quoted.join(' '))
                                 .arg(c.words.size()),
                             work.path(), {"TESSELLA_HOME=" + home.path()});
    ASSERT_EQ(r.ExitCode, 0) << r.Err.toStdString();
    // printf puts each COMPREPLY entry on its own line; blank lines are dropped.
    const QStringList offered = r.Out.split('\n', Qt::SkipEmptyParts);
    for (const QString &word : c.offered)
      EXPECT_TRUE(offered.contains(word)) << word.toStdString() << " in " << r.Out.toStdString();
    for (const QString &word : c.notOffered)
      EXPECT_FALSE(offered.contains(word)) << word.toStdString();
  }
}

// zsh and fish get every option of every verb from the same tables; each script parses, and fish
// completes as the tables say.
TEST(ReferenceFiles, ZshAndFishCompletionListEveryOption) {
  const QString folder = CliFolder() + "/../completion/";
  const QString zsh = QString::fromUtf8(ReadFile(folder + "_tessella-cli"));
  const QString fish = QString::fromUtf8(ReadFile(folder + "tessella-cli.fish"));
  ASSERT_FALSE(zsh.isEmpty());
  ASSERT_FALSE(fish.isEmpty());
  for (const char *verb : {"batch", "convert", "watermark", "chain", "plan"}) {
    SCOPED_TRACE(verb);
    const QString help = RunCli({verb, "--help"}).out;
    // The pattern matches help lines such as "  -q, --name" and "      --name" (two plus four
    // spaces) and captures the long name.
    const QRegularExpression option("^  (?:-\\w, |    )--([a-z0-9-]+)", QRegularExpression::MultilineOption);
    int options = 0;
    for (const QRegularExpressionMatch &m : option.globalMatch(help)) {
      ++options;
      // zsh writes a repeatable option with a leading '*', so either form is accepted.
      EXPECT_TRUE(zsh.contains("'--" + m.captured(1) + "[") || zsh.contains("'*--" + m.captured(1) + "["))
          << m.captured(1).toStdString();
      EXPECT_TRUE(fish.contains(QStringLiteral("__fish_seen_subcommand_from %1' -l %2 ").arg(verb, m.captured(1))))
          << m.captured(1).toStdString();
    }
    // More than one match per verb is required, so a change in the help layout that matches
    // nothing cannot pass silently.
    EXPECT_GT(options, 1);
  }
  for (const auto &[shell, file] : {std::pair{"zsh", "_tessella-cli"}, std::pair{"fish", "tessella-cli.fish"}}) {
    ASSERT_FALSE(QStandardPaths::findExecutable(shell).isEmpty()) << shell << " (scripts/install-deps.sh test)";
    QProcess check;
    // -n only parses the script, so a syntax error fails without running anything.
    check.start(shell, {"-n", folder + file});
    check.waitForFinished();
    EXPECT_EQ(check.exitCode(), 0) << shell << ": " << check.readAllStandardError().toStdString();
  }
  TempDir home;
  WriteFile(home.file("Settings/holiday.wmt"), "[Watermark]\n");
  // fish is started from bash in the home folder with TESSELLA_HOME set, so holiday.wmt is found
  // by the watermark completion.
  const TShellRun completed =
      Bash(QStringLiteral("fish -c \"source '%1tessella-cli.fish'; complete -C 'tessella-cli batch --format '; "
                          "complete -C 'tessella-cli batch --watermark '; complete -C 'tessella-cli batch --upd'\"")
               .arg(folder),
           home.path(), {"TESSELLA_HOME=" + home.path()});
  // fish prints each candidate followed by a tab and its description, so the tab ensures a whole
  // candidate is matched.
  for (const char *word : {"jpg\t", "tif\t", "webp-lossless\t", "holiday\t", "--update\t"})
    EXPECT_TRUE(completed.Out.contains(word)) << word << " in " << completed.Out.toStdString();
}

// The manual page renders without a warning and holds every verb, option, exit status, the
// environment and the macro tags; the build installs it compressed.
TEST(ReferenceFiles, ManualPageRendersAndListsEverything) {
  const QString folder = CliFolder() + "/../man/";
  // Both pages must be present compressed before either is rendered.
  ASSERT_TRUE(QFileInfo::exists(folder + "tessella-cli.1.gz"));
  ASSERT_TRUE(QFileInfo::exists(folder + "tessella.1.gz"));
  for (const char *page : {"tessella-cli.1", "tessella.1"}) {
    SCOPED_TRACE(page);
    QProcess man;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A fixed width of 80 keeps the wrapping, and so the searched text, the same on every
    // terminal.
    env.insert("MANWIDTH", "80");
    env.insert("MAN_KEEP_FORMATTING", "0");
    man.setProcessEnvironment(env);
    man.start("man", {"--warnings=w", "-E", "UTF-8", "-l", folder + page});
    ASSERT_TRUE(man.waitForFinished(60000));
    // Removing each character-plus-backspace pair strips the overstrike that man uses for bold and
    // underline, leaving plain text to search.
    const QString shown = QString::fromUtf8(man.readAllStandardOutput()).remove(QRegularExpression(".\b"));
    EXPECT_EQ(man.exitCode(), 0);
    // Any warning printed while rendering makes stderr non-empty and fails the page.
    EXPECT_EQ(QString::fromUtf8(man.readAllStandardError()), "");
    // Only tessella-cli.1 is checked for its contents; tessella.1 only has to render cleanly.
    if (QLatin1String(page) != QLatin1String("tessella-cli.1"))
      continue;
    for (const char *text : {"EXIT STATUS", "ENVIRONMENT", "TESSELLA_HOME", "FILES", "MACRO TAGS", "<name/>",
                             "<YYYY-MM-DD/>", "--skip-existing", "--keep-gps", "--sort", "(default: ",
                             "watermark list", "128+N"})
      EXPECT_TRUE(shown.contains(text)) << text;
    // Every verb listed by the top-level --help, as a line "  verb ", must appear in the page as
    // "tessella-cli verb".
    const QString verbs = RunCli({"--help"}).out;
    for (const QRegularExpressionMatch &m : QRegularExpression("^  ([a-z]+) ", QRegularExpression::MultilineOption).globalMatch(verbs))
      EXPECT_TRUE(shown.contains("tessella-cli " + m.captured(1))) << m.captured(1).toStdString();
  }
}

// Every shell block of docs/examples.md, run as written in a fresh folder with the sample photos.
TEST(ReferenceFiles, WorkedExamplesRunAsWritten) {
  const QString page = QString::fromUtf8(ReadFile(QStringLiteral(TESSELLA_SOURCE_DIR "/docs/examples.md")));
  // The non-greedy match, with '.' also matching newlines, captures each ```sh block on its own.
  const QRegularExpression block("```sh\\n(.*?)```", QRegularExpression::DotMatchesEverythingOption);
  int blocks = 0;
  for (const QRegularExpressionMatch &m : block.globalMatch(page)) {
    ++blocks;
    SCOPED_TRACE(m.captured(1).toStdString());
    // Fresh home and work folders per block, so no block depends on files another one made.
    TempDir home, work;
    QDir().mkpath(home.file("Settings"));
    QDir().mkpath(work.file("photos"));
    for (const char *photo : {"coast.jpg", "meadow.jpg", "valley.jpg"})
      ASSERT_TRUE(QFile::copy(SamplesDir() + "/" + photo, work.file(QStringLiteral("photos/") + photo)));
    // set -euo pipefail makes any failing command, unset variable or failing pipe stage fail the
    // whole block.
    const TShellRun r = Bash("set -euo pipefail\n" + m.captured(1), work.path(), {"TESSELLA_HOME=" + home.path()});
    EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString() << r.Out.toStdString();
  }
  // The count pins the number of blocks found, so a block whose fence loses its sh tag is noticed
  // rather than skipped.
  EXPECT_EQ(blocks, 5);
}
