// tessella: the desktop program. Opens the main window with the image files and folders named
// on the command line (-r descends into sub-folders). While a window of the same user runs, a
// start hands its files and folders to that window instead and ends.
//
// For scripts: TESSELLA_PALETTE=dark shows the window in a dark palette; TESSELLA_SCREENSHOT=FILE
// saves the window to FILE once it is painted and quits (with TESSELLA_SCREENSHOT_TAB=BUTTON after
// clicking that tab button; with TESSELLA_SCREENSHOT_ITEM=NAME, the
// dialog of the Effects chain's item NAME instead, once its list is complete);
// TESSELLA_REPORT_FIRST_PAINT=1 prints
// "first-paint-ns N" (the wall clock in nanoseconds) once the window is painted and quits.
#include "app/chains/chain_page.h"
#include "app/desktop/handoff.h"
#include "app/dialogs/frame_picker.h"
#include "app/dialogs/window_dialog_host.h"
#include "app/main_form.h"
#include "app/shell/app_palette.h"
#include "app/shell/qt_translations.h"
#include "app/shell/user_questions.h"
#include "app/shell/window_process.h"
#include "core/config/command_line_files.h"
#include "core/config/process_setup.h"
#include "core/base/translate.h"
#include "version.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QListWidget>
#include <QTimer>
#include <cstdio>

namespace {

using namespace tessella::app;

// Runs an action once, after the window's first paint has been handled.
class TFirstPaint : public QObject {
public:
  TFirstPaint(QWidget &window, std::function<void()> action)
      : QObject(&window), FAction(std::move(action)) {
    window.installEventFilter(this);
  }
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Paint && FAction) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, std::exchange(FAction, {}));
    }
    return false;
  }

private:
  std::function<void()> FAction;
};

// Opens the dialog of an item of the Effects chain, saves its picture once it has settled (a
// frame picker when its scan has ended, with its first frame chosen) and quits.
void SaveItemDialog(TMainForm &form, const QString &item, const QString &file) {
  auto *page = form.findChild<TChainPage *>(QStringLiteral("tbcImageProcess"));
  const auto rows = page->List()->findItems(tessella::Tr(item), Qt::MatchExactly);
  if (rows.isEmpty()) {
    std::fprintf(stderr, "no item %s\n", qPrintable(item));
    QApplication::exit(1);
    return;
  }
  page->List()->setCurrentItem(rows.first());
  bool saved = false;
  form.Dialogs().OnCreated = [&saved, file](QDialog &dialog) {
    auto *poll = new QTimer(&dialog);
    QObject::connect(poll, &QTimer::timeout, &dialog, [&saved, &dialog, poll, file] {
      if (!dialog.isVisible())
        return;
      if (auto *picker = qobject_cast<TFrameListDlg *>(&dialog)) {
        if (!picker->ScanEnded())
          return;
        picker->List()->setCurrentRow(0);
      }
      poll->stop();
      saved = dialog.grab().save(file);
      dialog.reject();
    });
    poll->start(200);
  };
  page->btnConfigClick();
  std::fprintf(stderr, saved ? "saved %s\n" : "could not save %s\n", qPrintable(file));
  QApplication::exit(saved ? 0 : 1);
}

// A script's run opens its own window, whatever else runs.
bool IsScriptedRun() {
  return qEnvironmentVariableIsSet("TESSELLA_SCREENSHOT") || qEnvironmentVariableIsSet("TESSELLA_REPORT_FIRST_PAINT");
}

// The paths of the command line, switches left out.
QStringList PathArguments() {
  QStringList paths;
  for (const QString &argument : QApplication::arguments().mid(1))
    if (!argument.startsWith(QLatin1Char('-')))
      paths << argument;
  return paths;
}

// What a script asked to happen once the window is painted; nothing for a person.
std::function<void()> ScriptedAction(TMainForm &form) {
  const QString screenshot = qEnvironmentVariable("TESSELLA_SCREENSHOT");
  const QString item = qEnvironmentVariable("TESSELLA_SCREENSHOT_ITEM");
  if (!screenshot.isEmpty() && !item.isEmpty())
    return [&form, item, screenshot] { SaveItemDialog(form, item, screenshot); };
  if (!screenshot.isEmpty())
    return [&form, screenshot] {
      // TESSELLA_SCREENSHOT_TAB=BUTTON clicks a tab button (such as tsWatermarkOption_3) first.
      const QString tab = qEnvironmentVariable("TESSELLA_SCREENSHOT_TAB");
      if (auto *button = form.findChild<QAbstractButton *>(tab); button && !tab.isEmpty())
        button->click();
      // The picture is taken once the preview has arrived.
      auto *poll = new QTimer(&form);
      QObject::connect(poll, &QTimer::timeout, &form, [&form, screenshot, poll] {
        if (form.PreviewBusy())
          return;
        poll->stop();
        const bool saved = form.grab().save(screenshot);
        std::fprintf(stderr, saved ? "saved %s\n" : "could not save %s\n", qPrintable(screenshot));
        QApplication::exit(saved ? 0 : 1);
      });
      poll->start(50);
    };
  if (qEnvironmentVariableIsSet("TESSELLA_REPORT_FIRST_PAINT"))
    return [] {
      std::printf("first-paint-ns %lld\n", QDateTime::currentMSecsSinceEpoch() * 1000000LL);
      std::fflush(stdout);
      QApplication::exit(0);
    };
  return {};
}

// --help and --version are answered on the terminal before any window or display is needed;
// true when one was.
bool AnsweredOnTerminal(int argc, char **argv) {
  for (int i = 1; i < argc; ++i) {
    const QByteArray arg(argv[i]);
    if (arg == "--help" || arg == "-h") {
      std::fputs(tessella::WindowCommandLineHelp().toUtf8().constData(), stdout);
      return true;
    }
    if (arg == "--version") {
      std::printf("tessella %s\n", TESSELLA_VERSION);
      return true;
    }
  }
  return false;
}

} // namespace

int main(int argc, char **argv) {
  if (AnsweredOnTerminal(argc, argv))
    return 0;
  SetUpWindowProcess();
  QApplication app(argc, argv);
  if (!IsScriptedRun() && HandOffToRunningWindow(PathArguments()))
    return 0;
  tessella::SetUpFolders();
  InstallQtTranslations(app);
  ApplyRequestedPalette(qEnvironmentVariable("TESSELLA_PALETTE"));
  TDialogQuestions questions;
  TMainForm form(questions, QApplication::arguments().mid(1));
  questions.SetParent(&form);
  if (auto action = ScriptedAction(form))
    new TFirstPaint(form, std::move(action));
  THandOffServer handOff;
  QObject::connect(&handOff, &THandOffServer::PathsArrived, &form, &TMainForm::AcceptHandOff);
  if (!IsScriptedRun())
    handOff.Listen();
  form.show();
  const int code = app.exec();
  form.ShutDown();
  return code;
}
