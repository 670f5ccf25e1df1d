// The settings file's frame folders, applied when the program starts: a frame and a watermark
// picture that lie only in the folders the user configured are found there.
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

constexpr QRgb kStamp = 0xFFFF00FFu;

struct TUserFolders {
  TempDir Home, Work;
  QStringList Env{"TESSELLA_HOME=" + Home.path()};

  TUserFolders() {
    // A frame of ten pixels all round, in the user's scalable folder.
    SaveWithQt(FilledImage(30, 30, 0xFF2040C0u), Work.file("frames/scalable/Mine.png"));
    WriteFile(Work.file("frames/scalable/Mine.ini"),
              "[Skin]\nfile=Mine.png\nupleft=10 10\nupmid=10 10\nupright=10 10\nctleft=10 10\n"
              "ctright=10 10\nbtleft=10 10\nbtmid=10 10\nbtright=10 10\n"
              "[Make]\npic_drawpt=10 10\nextraspace=20 20\n");
    // A picture for a watermark's image element, in the user's fixed folder.
    SaveWithQt(FilledImage(20, 20, kStamp), Work.file("frames/fixed/stamp.png"));
    WriteFile(Home.file("Settings/stamped.wmt"),
              "[Watermark]\nLocation=0\nOpaque=1\n[Image]\nCount=1\n"
              "[Image_0]\nEnabled=1\nLocation=0\nOpaque=1\nScale=1\nImage=stamp.png\n");
    SaveWithQt(BlockPattern(4, 3, 20), Work.file("photo.png")); // 80 x 60
  }

  void Configure() {
    WriteFile(Home.file("tessella.ini"), "[Application]\nFrameScalePath=" + Work.file("frames/scalable").toUtf8() +
                                             "\nFrameFixedPath=" + Work.file("frames/fixed").toUtf8() + "\n");
  }

  QImage Framed() {
    const QString out = Work.file("framed.png");
    QFile::remove(out);
    const CliResult r = RunCli({"item", "Scalable Frame", "--param", "Frame=Mine.ini", Work.file("photo.png"), out}, {}, Env);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return QImage(out);
  }

  QImage Stamped() {
    const QString out = Work.file("stamped.png");
    QFile::remove(out);
    const CliResult r = RunCli({"batch", "--watermark", "stamped", "--format", "png", "--overwrite", "--quiet",
                                "--rename", out, Work.file("photo.png")},
                               {}, Env);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return QImage(out);
  }
};

} // namespace

TEST(CliStartupSettings, FramesAndPicturesComeFromTheConfiguredFolders) {
  TUserFolders f;
  EXPECT_EQ(f.Framed().size(), QSize(80, 60)) << "without the settings the frame is not found";
  EXPECT_NE(f.Stamped().pixel(5, 5), kStamp) << "without the settings the picture is not found";

  f.Configure();
  EXPECT_EQ(f.Framed().size(), QSize(100, 80));
  EXPECT_EQ(f.Stamped().pixel(5, 5), kStamp);
}
