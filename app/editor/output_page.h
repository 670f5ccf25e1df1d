#pragma once
// The output page: EXIF removal, overwriting, the size photos are published at, JPEG quality,
// output format, the rename rule with its macro menu, the rights written into every photo,
// whether a batch stops at its first failure, and the file-manager registration switch.
#include "watermark/output_settings.h"

#include <QWidget>
#include <utility>
#include <vector>

class QLineEdit;

namespace Ui {
class TOutputPage;
}

namespace tessella::app {

class TMacroMenu;

// The output options the page shows: a watermark's output settings, and how a batch treats
// existing outputs and failures.
struct TOutputValues : TOutputSettings {
  bool Overwrite = false;
  bool StopAtFirstFailure = false; // otherwise a batch goes on past a photo that fails
};

class TOutputPage : public QWidget {
  Q_OBJECT
public:
  TOutputPage(TMacroMenu &macros, QWidget *parent = nullptr);
  ~TOutputPage() override;

  TOutputValues Values() const;
  // Shows the values; an empty rule shows the default rename mask, an unknown format JPEG.
  void ShowValues(const TOutputValues &values);
  bool RegisterInFileManagers() const;
  void SetRegisterInFileManagers(bool on);
  QLineEdit *RenameEdit() const;

signals:
  // The user ticked or unticked the file-manager switch.
  void RegisterInFileManagersClicked(bool on);
  // The user changed the size photos are published at (what the preview shows).
  void ResizeChanged();

private:
  void OpenMacros(const QPoint &globalPosition);
  // The size controls a kind of resize uses: none for full size, the height only to fit a box.
  void ShowResizeKind();
  // The rights block's text fields and their edits.
  std::vector<std::pair<QString TRights::*, QLineEdit *>> RightsEdits() const;
  Ui::TOutputPage *ui;
  TMacroMenu &FMacros;
};

} // namespace tessella::app
