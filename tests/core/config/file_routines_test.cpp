/*
 * Tests the routines that find files: folder scans against the image filter, resource lookup
 * through a folder list, the gathering of command-line arguments into one file list, and the small
 * text helpers they rely on. Each test builds its files in a fresh TempDir and compares against
 * dir.file(...) paths, so results must come back as absolute, cleanly joined paths. The scan and
 * collect routines append to a list the caller owns, so the expected lists hold exactly what one
 * call added.
 */
#include "core/base/text_routines.h"
#include "core/config/command_line_files.h"
#include "core/config/folders.h"
#include "core/config/locate_resource.h"
#include "core/config/scan_folder.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace tessella;
using testsupport::TempDir;
using testsupport::WriteFile;

// Extensions match whole and without regard to case: ".p" (a piece of "*.png") is no image, and
// ".jpeg" is one.
TEST(ScanFolder, TakesWholeExtensionsOfTheFilter) {
  TempDir dir;
  WriteFile(dir.file("a.JPG"), "x");
  WriteFile(dir.file("b.jpeg"), "x");
  // A name with no extension at all is never an image.
  WriteFile(dir.file("c"), "x");
  WriteFile(dir.file("e.p"), "x");
  // A folder whose name matches the filter is listed by the flat scan as if it were a file, but
  // the recursive scan enters it (it is empty) and lists nothing for it.
  QDir(dir.path()).mkdir("d.png");
  WriteFile(dir.file("sub/f.png"), "x");
  QStringList found;
  ScanFolder(dir.path(), kImageFilter, found, false);
  found.sort();
  EXPECT_EQ(found, QStringList({dir.file("a.JPG"), dir.file("b.jpeg"), dir.file("d.png")}));

  QStringList recursive;
  // The trailing slash must not double up in the results: sub/f.png comes back as
  // dir.file("sub/f.png").
  ScanFolder(dir.path() + "/", kImageFilter, recursive, true);
  recursive.sort();
  EXPECT_EQ(recursive, QStringList({dir.file("a.JPG"), dir.file("b.jpeg"), dir.file("sub/f.png")}));

  QStringList none;
  // An empty filter and an empty folder each add nothing; both calls share one list to check that.
  ScanFolder(dir.path(), "", none, true);
  ScanFolder("", kImageFilter, none, true);
  EXPECT_TRUE(none.isEmpty());
}

// The file system returns names in no particular order; the scan lists them by name, numbers
// by value, so a batch meets its files in the same order everywhere.
TEST(ScanFolder, ListsEntriesInNaturalNameOrder) {
  TempDir dir;
  for (const char *name : {"img_10.jpg", "sub/x_10.png", "b.png", "IMG_3.jpg", "a.JPG", "img_2.jpg",
                           "sub/x_9.png", "A.jpg", "img_02.jpg", "c.bmp"})
    WriteFile(dir.file(name), "x");
  QStringList found;
  ScanFolder(dir.path(), kImageFilter, found, true);
  QStringList expected;
  // Letters compare without case and digit runs by value, so img_2 < IMG_3 < img_10 (2 < 3 < 10)
  // and x_9 < x_10. Equal names keep a fixed tiebreak: A.jpg before a.JPG, img_02 before img_2.
  // Files of the top folder come before those of sub.
  for (const char *name : {"A.jpg", "a.JPG", "b.png", "c.bmp", "img_02.jpg", "img_2.jpg", "IMG_3.jpg",
                           "img_10.jpg", "sub/x_9.png", "sub/x_10.png"})
    expected << dir.file(name);
  EXPECT_EQ(found, expected);
}

TEST(ScanFolder, VisitsEachFolderOnceWhateverLinksLeadToIt) {
  TempDir dir;
  WriteFile(dir.file("a.jpg"), "x");
  WriteFile(dir.file("sub/b.jpg"), "x");
  // A cycle back to the top, and a second way into the sub-folder.
  ASSERT_TRUE(QFile::link(dir.path(), dir.file("sub/loop")));
  ASSERT_TRUE(QFile::link(dir.file("sub"), dir.file("sub2")));
  QStringList found;
  ScanFolder(dir.path(), kImageFilter, found, true);
  // The loop back to the top is not followed again, and b.jpg appears once, under sub rather than
  // sub2.
  EXPECT_EQ(found, QStringList({dir.file("a.jpg"), dir.file("sub/b.jpg")}));
}

TEST(LocateResourceFile, SearchesTheFolderListBeforeTheBaseFolder) {
  TempDir dir;
  const QString images = dir.file("Resources/Images");
  const QString base = dir.file("base");
  WriteFile(images + "/logo.png", "x");
  WriteFile(base + "/logo.png", "x");
  WriteFile(base + "/only-here.png", "x");
  WriteFile(dir.file("ref/up.png"), "x");
  WriteFile(dir.file("ref/sub/doc.wmt"), "x");
  // "." and ".." are relative, so they resolve against the reference path given as third argument;
  // without one they find nothing here.
  const QStringList folders = {".", "..", images};

  EXPECT_EQ(LocateResourceFile("logo.png", folders), images + "/logo.png");
  // The folder list is searched before the base folder, even though base also holds logo.png.
  EXPECT_EQ(LocateResourceFile("logo.png", folders, {}, base), images + "/logo.png");
  EXPECT_EQ(LocateResourceFile("only-here.png", folders, {}, base), base + "/only-here.png");
  // The reference is a file in ref/sub, so ".." leads to ref and finds up.png there.
  EXPECT_EQ(LocateResourceFile("up.png", folders, dir.file("ref/sub/doc.wmt")), dir.file("ref/up.png"));
  // A backslash in the name is taken as a separator, and the reference here is a folder.
  EXPECT_EQ(LocateResourceFile("sub\\doc.wmt", folders, dir.file("ref")), dir.file("ref/sub/doc.wmt"));
  EXPECT_EQ(LocateResourceFile("absent.png", folders, {}, base), "");
  // An absolute name that exists is returned as it is, with no folders searched.
  EXPECT_EQ(LocateResourceFile(base + "/logo.png", {}), base + "/logo.png");
  EXPECT_EQ(LocateResourceFile(base + "/nope.png", folders), "");
}

TEST(CollectCommandLineFiles, ListsFilesOnceAcrossFoldersAndArguments) {
  TempDir dir;
  WriteFile(dir.file("one/a.jpg"), "x");
  WriteFile(dir.file("one/deep/b.png"), "x");
  WriteFile(dir.file("notes.txt"), "x");
  QStringList list;
  // The flat scan is the default, so deep/b.png is not counted; one and one/ name the same folder,
  // and notes.txt fails the filter.
  CollectCommandLineFiles({dir.file("one"), dir.file("one/"), dir.file("ONE/../one/a.jpg"),
                           dir.file("notes.txt")},
                          kImageFilter, list);
  EXPECT_EQ(list.size(), 2); // a.jpg once from the folders, the third argument spelled differently
  QStringList recursive;
  // "-R" turns on recursion for the arguments that follow, so the list is a.jpg and deep/b.png.
  CollectCommandLineFiles({"-R", dir.file("one")}, kImageFilter, recursive);
  EXPECT_EQ(recursive.size(), 2);
  EXPECT_TRUE(recursive.join(";").contains("b.png"));
}

// Names differing only in letter case are two files on Linux: both are listed and processed.
TEST(CollectCommandLineFiles, KeepsFilesThatDifferOnlyInLetterCase) {
  TempDir dir;
  const QString upper = WriteFile(dir.file("mixed/A.jpg"), "x");
  const QString lower = WriteFile(dir.file("mixed/a.JPG"), "x");
  QStringList list;
  CollectCommandLineFiles({dir.file("mixed"), upper, lower}, kImageFilter, list);
  // The explicit arguments add nothing beyond the folder's two files, and the order stays that of
  // the scan.
  EXPECT_EQ(list, QStringList({upper, lower}));
}

TEST(TextRoutines, EndsTextSplitTextAndNumbers) {
  // EndsText ignores case; an empty text, an empty suffix or a text shorter than the suffix gives
  // false.
  EXPECT_TRUE(EndsText("photo.JPG", ".jpg"));
  EXPECT_FALSE(EndsText("", ".jpg"));
  EXPECT_FALSE(EndsText("a", ""));
  EXPECT_FALSE(EndsText("g", ".jpg"));

  // Spaces split as the separator does; quotes group a field, a doubled quote inside stands for
  // one quote, an empty field between two separators is kept, and empty text gives no fields.
  const struct {
    const char *text;
    QStringList fields;
  } cases[] = {
      {"a,b,c", {"a", "b", "c"}},
      {"a b,c", {"a", "b", "c"}},
      {"\"x, y\",z", {"x, y", "z"}},
      {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
      {"a,,b", {"a", "", "b"}},
      {"", {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SplitText(c.text, ','), c.fields);
  }
  // A sign and a decimal point are accepted; trailing letters make the text no number.
  EXPECT_TRUE(IsNumber("12.5"));
  EXPECT_TRUE(IsNumber("-3"));
  EXPECT_FALSE(IsNumber("12a"));
  EXPECT_TRUE(IsDigit('7'));
  EXPECT_FALSE(IsDigit('x'));
}
