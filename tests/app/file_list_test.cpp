// The file list: every way of adding, deleting, the list file, drops, and the selection the
// preview draws.
#include "app_fixture.h"

#include "app/files/file_list_model.h"
#include "app/files/file_list_panel.h"
#include "app/files/image_file_list.h"
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTreeView>

using namespace tessella;
using namespace tessella::apptest;

namespace {

// Six files with the listed names are written; their content is not an image, so the list goes by
// name alone. Four sit at the top and two in subfolders.
class FileListFixture : public AppFixture {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    for (const char *name : {"a.jpg", "b.png", "c.bmp", "d.jpeg", "sub/e.tif", "sub/deeper/f.jpg"})
      testsupport::WriteFile(Photos.file(name), "not decoded here");
    Open();
    Panel = &Form->Files();
    Panel->SetFolder(Photos.path());
  }
  // Gives list paths relative to Photos, in list order, so expectations can be written short.
  QStringList Names() const {
    QStringList names;
    for (const QString &file : Panel->Files())
      names << QDir(Photos.path()).relativeFilePath(file);
    return names;
  }
  // Clears any selection, then selects whole rows in the order given, so selection order and list
  // order can differ.
  void Select(const QList<int> &rows) {
    auto *selection = Panel->List()->selectionModel();
    selection->clearSelection();
    for (int row : rows)
      selection->select(Panel->Model().index(row, 0),
                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  testsupport::TempDir Photos;
  app::TFileListPanel *Panel = nullptr;
};

TEST_F(FileListFixture, AddAllReplacesTheListWithTheFolder) {
  Panel->AddAll();
  // Without recursion only the four top-level files are listed.
  EXPECT_EQ(Names().size(), 4) << "a.jpg, b.png, c.bmp, d.jpeg";
  Panel->AddAll();
  EXPECT_EQ(Names().size(), 4) << "replaced, not extended";
  Find<QCheckBox>("chkRecursion")->setChecked(true);
  // With recursion on, the two files in sub and sub/deeper are added, making six.
  Panel->AddAll();
  EXPECT_EQ(Names().size(), 6);
}

// A mistyped or vanished folder is reported, and the list the user had stays.
TEST_F(FileListFixture, AddAllOnAFolderThatDoesNotExistSaysSoAndKeepsTheList) {
  Panel->AddAll();
  ASSERT_EQ(Names().size(), 4);
  // Points the panel at a folder that was never made under Photos.
  Panel->SetFolder(Photos.file("gone"));
  Panel->AddAll();
  // One error, naming the missing folder, is raised, and the four rows already listed remain.
  ASSERT_EQ(Questions.Errors.size(), 1);
  EXPECT_TRUE(Questions.Errors[0].contains(Photos.file("gone"))) << Questions.Errors[0].toStdString();
  EXPECT_EQ(Panel->Files().size(), 4);
}

TEST_F(FileListFixture, AddFileListsAFileOnceAndTakesWhatTheDialogOffers) {
  // Two dialog answers are queued, one for each AddFiles: the second repeats a.jpg and names
  // gone.jpg, which was never written, so neither adds a row.
  Questions.FileSets = {{Photos.file("a.jpg"), Photos.file("d.jpeg")},
                        {Photos.file("a.jpg"), Photos.file("gone.jpg")}};
  Panel->AddFiles();
  Panel->AddFiles();
  EXPECT_EQ(Names(), QStringList({"a.jpg", "d.jpeg"}));
}

TEST_F(FileListFixture, NamesDifferingInCaseAreDifferentFiles) {
  testsupport::WriteFile(Photos.file("A.jpg"), "another file");
  // Three paths, of which the last repeats the first, give 2 added: a.jpg and A.jpg are told apart
  // by case.
  EXPECT_EQ(Panel->AddPaths({Photos.file("a.jpg"), Photos.file("A.jpg"), Photos.file("a.jpg")}), 2);
}

TEST_F(FileListFixture, DropsScanFoldersWithSubFoldersAndFilterFiles) {
  // Checks recursion is off, showing that a dropped folder is scanned with its subfolders whatever
  // the checkbox says.
  ASSERT_FALSE(Find<QCheckBox>("chkRecursion")->isChecked());
  Panel->DropPaths({Photos.file("sub")});
  EXPECT_EQ(Names(), QStringList({"sub/deeper/f.jpg", "sub/e.tif"}));
  Panel->DropPaths({Photos.file("d.jpeg"), Photos.file("b.png"), Photos.file("sub")});
  // Dropped files are appended in drop order, and the sub folder, already listed, adds nothing
  // again.
  EXPECT_EQ(Names(), QStringList({"sub/deeper/f.jpg", "sub/e.tif", "d.jpeg", "b.png"}));
}

TEST_F(FileListFixture, DeleteRemovesExactlyTheSelectedRows) {
  Find<QCheckBox>("chkRecursion")->setChecked(true);
  Panel->AddAll();
  ASSERT_EQ(Names().size(), 6);
  const QStringList before = Names();
  // Rows 0, 2 and 4 go; rows 1, 3 and 5 are left in their order.
  Select({0, 2, 4});
  Panel->DeleteSelected();
  EXPECT_EQ(Names(), QStringList({before[1], before[3], before[5]}));
  // The row now at position 1 was row 3 and still carries Index 3; deleting does not renumber.
  EXPECT_EQ(Panel->Model().List()[1].Index, 3) << "entries keep their Index";
}

TEST_F(FileListFixture, ExportThenImportGivesTheSameListQuotesIncluded) {
  // A name with quotes and a comma tests the quoting of the list file's fields.
  testsupport::WriteFile(Photos.file("say \"cheese\", please.jpg"), "x");
  Panel->AddAll();
  const QStringList before = Names();
  ASSERT_TRUE(before.contains("say \"cheese\", please.jpg"));
  Panel->ExportList();
  const QByteArray bytes = testsupport::ReadFile(Panel->ListFile());
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "UTF-8 with a byte-order mark";
  const QString text = QString::fromUtf8(bytes);
  // Each line holds the quoted name, a comma, then the quoted full path.
  EXPECT_TRUE(text.contains("\"a.jpg\", \"" + Photos.file("a.jpg") + "\"")) << "plain lines as before";
  Panel->ClearList();
  // Imports the file ExportList just wrote, after clearing, so the same names must return in the
  // same order.
  Panel->ImportList();
  EXPECT_EQ(Names(), before);
  EXPECT_TRUE(Questions.Errors.isEmpty());
}

// The list the window exports is the list `tessella-cli batch @FILE` reads, and a list of plain
// paths, as a script writes one, imports into the window.
TEST_F(FileListFixture, TheExportFeedsTheCommandLineAndPlainPathsImport) {
  // Real decodable pictures, since the command line draws on them; one name holds a comma and a
  // space.
  const QString x = testsupport::SaveWithQt(testsupport::BlockPattern(2, 2, 8), Photos.file("real/x.jpg"));
  const QString y = testsupport::SaveWithQt(testsupport::BlockPattern(2, 2, 8), Photos.file("real/y, z.jpg"));
  Panel->AddPaths({x, y});
  Panel->ExportList();
  // A minimal watermark named plain is written to the settings folder for --watermark to find.
  testsupport::WriteFile(QDir(SettingsFolder()).filePath("plain.wmt"), "[Watermark]\nOpaque=1\n");
  const testsupport::CliResult batch =
      testsupport::RunCli({"batch", "--watermark", "plain", "--rename", Photos.path() + "/out/<name/>_w<ext/>",
                           "@" + Panel->ListFile()},
                          {}, {"TESSELLA_HOME=" + Home.path()});
  EXPECT_EQ(batch.exitCode, 0) << batch.err.toStdString();
  // The rename rule names each output from its source, so both files in the exported list were
  // processed.
  EXPECT_EQ(QDir(Photos.file("out")).entryList(QDir::Files), QStringList({"x_w.jpg", "y, z_w.jpg"}));

  // A plain-path list, one path a line, with a blank line between; the import skips the blank and
  // keeps file order.
  testsupport::WriteFile(Panel->ListFile(), (y + "\n\n" + x + "\n").toUtf8());
  Panel->ClearList();
  Panel->ImportList();
  EXPECT_EQ(Names(), QStringList({"real/y, z.jpg", "real/x.jpg"}));
  EXPECT_TRUE(Questions.Errors.isEmpty());
}

TEST_F(FileListFixture, ImportWithoutAListFileIsReportedAndChangesNothing) {
  Panel->AddPaths({Photos.file("a.jpg")});
  // With no list file present, import reports an error naming filelist.txt and leaves the one row.
  Panel->ImportList();
  ASSERT_EQ(Questions.Errors.size(), 1);
  EXPECT_TRUE(Questions.Errors[0].contains("filelist.txt"));
  EXPECT_EQ(Names(), QStringList({"a.jpg"}));
}

// A list file that cannot be read (a folder in its place) or holds no list (binary junk) leaves
// the list as it was, every row still shown, and the next change shows as usual.
TEST_F(FileListFixture, AFailedImportLeavesTheListAsItWasAndShown) {
  const struct {
    const char *what;
    bool folder;
    QByteArray bytes;
    bool reported;
  } cases[] = {{"unreadable", true, {}, true},
               {"garbage", false, QByteArray("\xFF\xFE\x00\x01,,\"\n\x80\x81\r\n", 12), false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case left, a file or a folder, before setting up this one.
    QFile::remove(Panel->ListFile());
    QDir(Panel->ListFile()).removeRecursively();
    if (c.folder)
      QDir().mkpath(Panel->ListFile());
    else
      testsupport::WriteFile(Panel->ListFile(), c.bytes);
    // Counts rows the view has laid out with a valid rectangle, which shows whether rows are
    // actually displayed rather than just in the model.
    const auto shownRows = [this] {
      int shown = 0;
      for (int row = 0; row < Panel->Model().rowCount(); ++row)
        shown += Panel->List()->visualRect(Panel->Model().index(row, 0)).isValid() ? 1 : 0;
      return shown;
    };
    Panel->ClearList();
    Panel->AddPaths({Photos.file("a.jpg"), Photos.file("b.png")});
    ASSERT_EQ(shownRows(), 2); // the view has laid the rows out, as it has when the user acts
    Questions.Errors.clear();
    Panel->ImportList();
    // Only the folder case is reported; the unreadable junk is ignored without an error, and both
    // leave the two rows.
    EXPECT_EQ(Questions.Errors.size(), c.reported ? 1 : 0);
    EXPECT_EQ(Names(), QStringList({"a.jpg", "b.png"}));
    EXPECT_EQ(shownRows(), 2);
    Panel->AddPaths({Photos.file("c.bmp")});
    // The next add shows its row too, so the view still follows the model after a failed import.
    EXPECT_EQ(shownRows(), 3);
  }
}

TEST_F(FileListFixture, ThePreviewDrawsTheFirstSelectedRowInListOrder) {
  Panel->AddAll();
  // Rows 2 and 1 are selected in that order, yet the preview takes row 1, the first in list order.
  Select({2, 1});
  EXPECT_EQ(Panel->SelectedFile(), Panel->Files()[1]);
}

TEST(ImageFileList, ALinesOfTheListFileMustHoldTwoFields) {
  testsupport::TempDir dir;
  const QString photo = testsupport::WriteFile(dir.file("p.jpg"), "x");
  // Three lines: two fields naming p.jpg, a line with one field, and two fields naming gone.jpg,
  // which was never written.
  testsupport::WriteFile(dir.file("list.txt"), ("\"p.jpg\", \"" + photo + "\"\n\"only one\"\n\"x\", \"" +
                                                dir.file("gone.jpg") + "\"\n").toUtf8());
  app::TImageFileList list;
  // Only the first line is imported; the one-field line and the line naming the missing file add
  // nothing.
  EXPECT_EQ(list.ImportFrom(dir.file("list.txt")), 1);
  EXPECT_EQ(list.Paths(), QStringList({photo}));
}

} // namespace
