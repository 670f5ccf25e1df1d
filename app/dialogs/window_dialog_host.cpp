/*
 * Creates the item dialogs for the engine and registers itself as the engine's dialog host.
 * Install sets the global host, and the destructor clears it only while this host is still the one
 * set, so a host set later is left in place. Each dialog is built with the shared questions object
 * and an owner window, then handed to OnCreated before it is returned to the item.
 */
#include "app/dialogs/window_dialog_host.h"

#include "app/dialogs/frame_picker.h"
#include "app/dialogs/param_dialog.h"

#include <QWidget>

namespace tessella::app {

namespace {

// A dialog of the window for the item, shown to whoever watches dialogs being made.
template <class TDialog, class TItem>
std::unique_ptr<TDialog> MakeItemDialog(TItem &item, IUserQuestions &questions, QWidget *owner,
                                        const std::function<void(QDialog &dialog)> &onCreated) {
  auto dialog = std::make_unique<TDialog>(item, questions, owner);
  // OnCreated is optional; when it is empty, the dialog is returned without being shown to anyone.
  if (onCreated)
    onCreated(*dialog);
  return dialog;
}

} // namespace

TWindowDialogHost::TWindowDialogHost(IUserQuestions &questions, QWidget *mainWindow)
    : FQuestions(questions), FMainWindow(mainWindow) {}

void TWindowDialogHost::Install() { SetDialogHost(this); }

TWindowDialogHost::~TWindowDialogHost() {
  if (DialogHost() == this)
    SetDialogHost(nullptr);
}

// An owner that is null or is not a widget falls back to the main window.
QWidget *TWindowDialogHost::OwnerWindow(QObject *owner) const {
  if (auto *window = qobject_cast<QWidget *>(owner))
    return window;
  return FMainWindow;
}

std::unique_ptr<IParamDialog> TWindowDialogHost::CreateParamDialog(TImageProcessItem &item,
                                                                   QObject *owner) {
  return MakeItemDialog<TFormBaseConfigDlg>(item, FQuestions, OwnerWindow(owner), OnCreated);
}

std::unique_ptr<IFrameDialog> TWindowDialogHost::CreateFrameDialog(TImageProcessFrameScalable &item,
                                                                   QObject *owner) {
  return MakeItemDialog<TFrameListDlg>(item, FQuestions, OwnerWindow(owner), OnCreated);
}

} // namespace tessella::app
