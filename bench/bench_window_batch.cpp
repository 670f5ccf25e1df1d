// How responsive the window stays (1) while Add All lists a folder of 10,000 photos and their
// thumbnails are made, and (2) while it runs a batch of 100 photos: a timer asks the event loop
// for a tick every 10 ms, and the program prints the largest and the median gap between ticks
// (a frozen window shows as a gap as long as the work), with the time of the work.
// Usage: bench_window_batch [PHOTOS]   (100 by default, copies of a sample photo)
#include "app/batch/batch_runner.h"
#include "app/files/file_list_panel.h"
#include "app/main_form.h"
#include "app/shell/user_questions.h"
#include "core/config/folders.h"
#include "app/shell/window_process.h"
#include "core/config/process_setup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QTreeView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

using namespace tessella;
using namespace tessella::app;

namespace {

// Answers every question without a person: no overwrite, nothing shown.
class TQuietQuestions : public IUserQuestions {
public:
  std::optional<QString> AskText(const QString &, const QString &, const QString &) override { return {}; }
  bool AskYesNo(const QString &, const QString &) override { return false; }
  bool AskOkCancel(const QString &, const QString &) override { return false; }
  void ShowError(const QString &, const QString &message) override {
    std::fprintf(stderr, "%s\n", qPrintable(message));
  }
  void ShowInformation(const QString &, const QString &) override {}
  TOverwriteAnswer AskOverwrite(const QString &) override { return TOverwriteAnswer::No; }
  std::optional<QColor> PickColor(const QColor &) override { return {}; }
  std::optional<QFont> PickFont(const QFont &) override { return {}; }
  std::optional<QString> PickOpenFile(const QString &, const QString &, const QString &) override { return {}; }
  QStringList PickOpenFiles(const QString &, const QString &, const QString &) override { return {}; }
  std::optional<QString> PickFolder(const QString &, const QString &) override { return {}; }
  std::optional<QString> PickSaveFile(const QString &, const QString &, const QString &,
                                      const QString &) override {
    return {};
  }
  void ShowModal(QWidget &) override {}
};

// A private program folder with the showcase watermark and the bundled resources, set as the
// program's; the window also keeps the file managers' entries in it, off the user's own.
void MakeProgramFolder(const QTemporaryDir &home, const QString &bin) {
  QDir(home.path()).mkdir(QStringLiteral("Settings"));
  QFile::copy(QStringLiteral(TESSELLA_SOURCE_DIR "/resources/Settings/showcase.wmt"),
              home.filePath(QStringLiteral("Settings/showcase.wmt")));
  QFile::link(bin + QStringLiteral("/Resources"), home.filePath(QStringLiteral("Resources")));
  setenv("TESSELLA_HOME", home.path().toUtf8().constData(), 1);
  setenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8().constData(), 1);
}

// count copies of a sample photo in home's photos folder.
QStringList CopySamplePhotos(const QTemporaryDir &home, int count) {
  const QString sample = QStringLiteral(TESSELLA_SOURCE_DIR "/resources/samples/valley.jpg");
  QDir(home.path()).mkdir(QStringLiteral("photos"));
  QStringList photos;
  for (int i = 0; i < count; ++i) {
    photos << home.filePath(QStringLiteral("photos/p%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
    QFile::copy(sample, photos.back());
  }
  return photos;
}

// The gaps between the ticks the event loop gives a timer that asks for one every 10 ms, and
// the time of the work measured with them.
class TTickGaps {
public:
  TTickGaps() {
    FTicker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&FTicker, &QTimer::timeout, [this] { FGaps.push_back(FClock.restart()); });
  }
  void Start() {
    FRun.start();
    FClock.start();
    FTicker.start(10);
  }
  void Stop() { FTicker.stop(); }
  double Seconds() const { return FRun.elapsed() / 1000.0; }
  void Report(const char *what, double seconds) {
    std::sort(FGaps.begin(), FGaps.end());
    std::printf("%s: %.2f s; ticks every 10 ms asked: %zu ticks, median gap %lld ms, largest gap %lld ms\n",
                what, seconds, FGaps.size(), FGaps.empty() ? 0LL : (long long)FGaps[FGaps.size() / 2],
                FGaps.empty() ? 0LL : (long long)FGaps.back());
    FGaps.clear();
  }

private:
  std::vector<qint64> FGaps;
  QElapsedTimer FClock, FRun;
  QTimer FTicker;
};

// (1) Add All of 10,000 photos (copies of one small photo), then two seconds of the window
// making the thumbnails it shows while the list scrolls to the end.
void MeasureAddAll(TMainForm &form, const QTemporaryDir &home, const QString &bin, TTickGaps &ticks) {
  const QString many = home.filePath(QStringLiteral("many"));
  QDir().mkpath(many);
  const QString small = bin + QStringLiteral("/Resources/Images/tessella-logo.png");
  for (int i = 0; i < 10000; ++i)
    QFile::copy(small, QStringLiteral("%1/p%2.png").arg(many).arg(i, 5, 10, QLatin1Char('0')));
  form.Files().SetFolder(many);
  ticks.Start();
  form.Files().AddAll();
  const double listing = ticks.Seconds();
  form.Files().List()->scrollToBottom();
  QEventLoop settle;
  QTimer::singleShot(2000, &settle, &QEventLoop::quit);
  settle.exec();
  ticks.Stop();
  std::printf("Add All listed %d photos in %.3f s\n", int(form.Files().Files().size()), listing);
  ticks.Report("listing and 2 s of thumbnails", ticks.Seconds());
}

// (2) The batch over the listed photos.
void MeasureBatch(TMainForm &form, int count, TTickGaps &ticks) {
  QEventLoop loop;
  QObject::connect(&form.Batch(), &TBatchRunner::Finished, &loop, &QEventLoop::quit);
  ticks.Start();
  form.RunWholeList();
  loop.exec();
  ticks.Stop();
  const double seconds = ticks.Seconds();
  std::printf("batch of %d photos from the window: %.2f photos/s\n", count, count / seconds);
  ticks.Report("batch", seconds);
}

} // namespace

int main(int argc, char **argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const QString bin = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath();
  QTemporaryDir home;
  MakeProgramFolder(home, bin);
  SetUpWindowProcess();
  QApplication app(argc, argv);
  InitFolders();

  const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 100;
  const QStringList photos = CopySamplePhotos(home, count);
  TQuietQuestions questions;
  TMainForm form(questions, photos);
  form.show();
  form.findChild<QLineEdit *>(QStringLiteral("edOutputRenameRule"))
      ->setText(home.filePath(QStringLiteral("out/<name/>_wm<ext/>")));

  TTickGaps ticks;
  MeasureAddAll(form, home, bin, ticks);
  form.Files().ClearList();
  form.Files().AddPaths(photos);
  MeasureBatch(form, count, ticks);
  form.close();
  return 0;
}
