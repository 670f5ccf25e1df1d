// `watermark check` names what would keep a watermark from drawing as it is set (elements that
// draw nothing, pictures, fonts, chains and frames that are not there), and a batch warns of it
// once, not once per photo.
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// One enabled text element with text, a fill colour and a family: a text that draws. The cases
// call replace() on copies of it to take away one of these at a time.
const QString kDrawnText = "[Text]\nCount=1\n[Text_0]\nEnabled=1\nText=X\nFG=#000000\nFamily=DejaVu Sans\n";

// Each test gets a fresh TESSELLA_HOME holding a logo picture, a frame file and three chain files,
// one for each frame case the tests name.
struct TWatermarkCheck : ::testing::Test {
  TempDir Home;
  QStringList Env;
  QString Logo, Frame;

  void SetUp() override {
    // TESSELLA_HOME points the program at Home. Its Settings folder holds the chains and the
    // watermark that gets checked.
    Env = {"TESSELLA_HOME=" + Home.path()};
    // The stored Logo path is absolute, and Image() puts it in place of @LOGO.
    Logo = SaveWithQt(BlockPattern(2, 2, 8), Home.file("logo.png"));
    Frame = WriteFile(Home.file("frames/plain.ini"), "[Frame]\n");
    // framed.ipa frames with the real file, framed-nowhere.ipa names a file that is not in Home,
    // and framed-unchosen.ipa leaves Frame= empty.
    Chain("framed.ipa", Frame);
    Chain("framed-nowhere.ipa", "NoSuch.ini");
    Chain("framed-unchosen.ipa", "");
  }
  // A chain file in the Settings folder with the scalable frame item on, framing with frame.
  void Chain(const QString &name, const QString &frame) const {
    // Each chain lists the Scalable Frame item at position 0 of its order and enables it. The
    // frame argument is written as the Frame value.
    WriteFile(Home.file("Settings/" + name),
              ("[Order]\nScalable Frame=0\n[Scalable Frame]\nEnabled=1\nFrame=" + frame + "\n").toUtf8());
  }
  QString Image(const QString &keys) const {
    // keys is const, so it is copied before the replace.
    return "[Image]\nCount=1\n[Image_0]\nEnabled=1\n" + QString(keys).replace("@LOGO", Logo);
  }
};

} // namespace

// Each case must either pass with no output or fail with one line that starts with the file's
// path. It is one case per line so that each problem is named alone.
TEST_F(TWatermarkCheck, EachSilentProblemIsNamedAndFailsTheCheck) {
  const struct {
    const char *Label;
    QString Wmt;
    // Tested through its first character, so "" is the passing case.
    const char *Named; // empty: the check passes
  } cases[] = {
      {"a text that draws", "[Watermark]\nOpaque=1\n" + kDrawnText, ""},
      {"a logo found, framed by a frame found",
       "[Watermark]\nOpaque=1\nPreProcess=framed.ipa\n" + Image("Image=@LOGO\n"), ""},
      {"no element enabled", "[Watermark]\nOpaque=1\n" + QString(kDrawnText).replace("Enabled=1", "Enabled=0"),
       "No text or image element is enabled; the watermark draws nothing."},
      {"a text without fill, outline, shadow or box",
       "[Watermark]\nOpaque=1\n[Text]\nCount=1\n[Text_0]\nEnabled=1\nText=X\nFamily=DejaVu Sans\n",
       "Text element 0 has no fill, outline, shadow or background colour; it draws nothing."},
      {"a text without text", "[Watermark]\nOpaque=1\n" + QString(kDrawnText).replace("Text=X", "Text="),
       "Text element 0 has no text; it draws nothing."},
      {"a text of opacity 0", "[Watermark]\nOpaque=1\n" + kDrawnText + "Opaque=0\n",
       "Text element 0 has opacity 0; it draws nothing."},
      {"a logo of opacity 0", "[Watermark]\nOpaque=1\n" + Image("Image=@LOGO\nOpaque=0\n"),
       "Image element 0 has opacity 0; it draws nothing."},
      {"a missing font", "[Watermark]\nOpaque=1\n" + QString(kDrawnText).replace("DejaVu Sans", "No Such Family 42"),
       "The font \"No Such Family 42\" of text element 0 is not installed"},
      {"a missing logo", "[Watermark]\nOpaque=1\n" + Image("Image=nologo.png\n"),
       "The picture \"nologo.png\" of an image element was not found"},
      {"an image element naming no picture", "[Watermark]\nOpaque=1\n" + Image(""),
       "Image element 0 names no picture; it draws nothing."},
      {"a frame that does not exist", "[Watermark]\nOpaque=1\nPreProcess=framed-nowhere.ipa\n" + kDrawnText,
       "PreProcess=framed-nowhere.ipa: Scalable Frame: The frame file \"NoSuch.ini\" was not found"},
      {"a frame item with no frame", "[Watermark]\nOpaque=1\nPostProcess=framed-unchosen.ipa\n" + kDrawnText,
       "PostProcess=framed-unchosen.ipa: Scalable Frame: No frame file is chosen"},
      {"a chain that is not there", "[Watermark]\nOpaque=1\nPostProcess=gone.ipa\n" + kDrawnText,
       "PostProcess=gone.ipa: the chain file"},
  };
  // Every case overwrites the same checked.wmt, so each run sees only that case's file.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Label);
    const QString path = WriteFile(Home.file("Settings/checked.wmt"), c.Wmt.toUtf8());
    // The check is given the bare name "checked" and looks it up as a watermark in the Settings
    // folder.
    const CliResult r = RunCli({"watermark", "check", "checked"}, {}, Env);
    // SkipEmptyParts keeps the final newline from counting as an extra line.
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    if (!*c.Named) {
      EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
      EXPECT_TRUE(lines.isEmpty()) << r.out.toStdString();
      continue;
    }
    EXPECT_EQ(r.exitCode, 1);
    // The ASSERT stops this case before lines[0] is indexed when the count is wrong.
    ASSERT_EQ(lines.size(), 1) << r.out.toStdString();
    // Each problem line is prefixed with the watermark file's path and ": ".
    EXPECT_TRUE(lines[0].startsWith(path + ": ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(c.Named)) << lines[0].toStdString();
  }
}

// The run still writes every photo; what would leave the watermark and the frame without effect
// is told once on stderr, whatever the number of photos.
TEST_F(TWatermarkCheck, ABatchWarnsOncePerWatermark) {
  // idle.wmt carries two problems at once: a text with no colour, and a PreProcess chain whose
  // frame file is missing. The batch run must report both.
  WriteFile(Home.file("Settings/idle.wmt"), "[Watermark]\nOpaque=1\nPreProcess=framed-nowhere.ipa\n[Text]\nCount=1\n"
                                            "[Text_0]\nEnabled=1\nText=X\nFamily=DejaVu Sans\n");
  QStringList photos;
  for (const char *name : {"a.jpg", "b.jpg", "c.jpg"})
    photos << SaveWithQt(BlockPattern(3, 2, 16), Home.file(QString("in/") + name));
  // Three photos run on two jobs, each renamed into the out folder, so the warnings could come
  // from several threads.
  const CliResult r = RunCli(QStringList{"batch", "--watermark", "idle", "--jobs", "2", "--rename",
                                         Home.path() + "/out/<name/><ext/>"} + photos,
                             {}, Env);
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.startsWith("processed 3, skipped 0, failed 0")) << r.out.toStdString();
  // Each warning must appear exactly once in stderr across all three photos, not once per photo or
  // per job.
  for (const char *warning : {"Watermark \"idle\": Text element 0 has no fill, outline, shadow or background colour",
                              "Scalable Frame: The frame file \"NoSuch.ini\" was not found"}) {
    SCOPED_TRACE(warning);
    // QString::count of a substring counts its occurrences in the whole of stderr.
    EXPECT_EQ(r.err.count(warning), 1) << r.err.toStdString();
  }
}
