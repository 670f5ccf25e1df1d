#pragma once
// The desktop program's dialogs for processing items: the parameter dialog for every item with
// parameters, the frame picker for the Scalable Frame item. Installed as the engine's dialog
// host while the main window lives.
#include "processing/dialog_host.h"

#include <functional>

class QDialog;
class QWidget;

namespace tessella::app {

class IUserQuestions;

class TWindowDialogHost : public IDialogHost {
public:
  // Dialogs of items without an owner window belong to mainWindow.
  TWindowDialogHost(IUserQuestions &questions, QWidget *mainWindow);
  // Installs this host as the engine's and removes it again when destroyed.
  void Install();
  ~TWindowDialogHost() override;

  std::unique_ptr<IParamDialog> CreateParamDialog(TImageProcessItem &item, QObject *owner) override;
  std::unique_ptr<IFrameDialog> CreateFrameDialog(TImageProcessFrameScalable &item,
                                                  QObject *owner) override;

  // Told of every dialog made, before the item fills it (scripts that save a picture of it).
  std::function<void(QDialog &dialog)> OnCreated;

private:
  QWidget *OwnerWindow(QObject *owner) const;
  IUserQuestions &FQuestions;
  QWidget *FMainWindow;
};

} // namespace tessella::app
