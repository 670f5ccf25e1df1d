#include "app/dialogs/window_dialog_host.h"

#include "app/dialogs/frame_picker.h"
#include "app/dialogs/param_dialog.h"

#include <QWidget>

namespace tessella::app {

TWindowDialogHost::TWindowDialogHost(IUserQuestions &questions, QWidget *mainWindow)
    : FQuestions(questions), FMainWindow(mainWindow) {}

void TWindowDialogHost::Install() { SetDialogHost(this); }

TWindowDialogHost::~TWindowDialogHost() {
  if (DialogHost() == this)
    SetDialogHost(nullptr);
}

QWidget *TWindowDialogHost::OwnerWindow(QObject *owner) const {
  if (auto *window = qobject_cast<QWidget *>(owner))
    return window;
  return FMainWindow;
}

std::unique_ptr<IParamDialog> TWindowDialogHost::CreateParamDialog(TImageProcessItem &item,
                                                                   QObject *owner) {
  auto dialog = std::make_unique<TFormBaseConfigDlg>(item, FQuestions, OwnerWindow(owner));
  if (OnCreated)
    OnCreated(*dialog);
  return dialog;
}

std::unique_ptr<IFrameDialog> TWindowDialogHost::CreateFrameDialog(TImageProcessFrameScalable &item,
                                                                   QObject *owner) {
  auto dialog = std::make_unique<TFrameListDlg>(item, FQuestions, OwnerWindow(owner));
  if (OnCreated)
    OnCreated(*dialog);
  return dialog;
}

} // namespace tessella::app
