#pragma once
// The window side of an item's parameter dialog. The engine never opens a window: an item asks
// the dialog host (installed by the desktop program) for a dialog and drives it through these
// interfaces. Without a host, ConfigDialog does nothing.
//
// The window wires its dialog back to the item: a row text change calls item.DoPreview(), leaving
// an edited row calls item.OnValidate(row, key, value), the Preview check box calls
// item.IsPreview() and a row's edit button calls item.EditButtonClick().
#include "core/base/color_text.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace tessella {

class TImageProcessItem;
class TImageProcessFrameScalable;

// Any dialog an item keeps open while it runs (the parameter dialog, the frame picker).
class IItemDialog {
public:
  virtual ~IItemDialog() = default;
  // Shows the dialog modally; true when it closes with OK.
  virtual bool ShowModal() = 0;
  virtual void SetCaption(const QString &caption) = 0;
  virtual bool PreviewChecked() const = 0;
};

// How a parameter row is edited: every row has an edit button; Boolean rows are read-only
// drop-downs of "True" and "False"; rows with a pick list are drop-downs of its entries.
struct TParamRowEditor {
  bool EditButton = true;
  bool DropDown = false;
  bool ReadOnly = false;
  QStringList Items;
};

// The generic key/value parameter dialog. Rows are numbered from 1, as in a grid whose row 0
// holds the titles; row r shows parameter r - 1.
class IParamDialog : public IItemDialog {
public:
  virtual void AddRow(const QString &key, const QString &value, const TParamRowEditor &editor) = 0;
  virtual QString RowText(int row) const = 0;
  virtual void SetRowText(int row, const QString &text) = 0;
  // The text of the row with the given key (empty when there is none).
  virtual QString ValueOf(const QString &key) const = 0;
  virtual int CurrentRow() const = 0;
  // Opens a colour chooser owned by the dialog; empty when the user cancels.
  virtual std::optional<TColor> ChooseColor(TColor initial) = 0;
  // Reports a conversion error with the platform's standard message box.
  virtual void ShowError(const QString &message) = 0;
};

// The frame picker of the Scalable Frame item: a thumbnail list of the frame files found under
// FrameRoot (subfolders included) whose extensions occur in FrameExts, built by a background
// TFrameScan (processing/frame_scan.h) started when the picker is shown and stopped when it
// closes (the scan's destructor waits for its end, so the list outlives every report). The
// scan's callbacks run on its own thread: the window posts them to its thread before it touches
// the list view, the thumbnails or the progress bar. The window wires its Preview check box to
// item.IsPreview() and a change of the selected entry to item.DoPreview(index, selected).
class IFrameDialog : public IItemDialog {
public:
  // The frame chosen or being previewed.
  virtual void SetFrameName(const QString &name) = 0;
  virtual QString FrameName() const = 0;
  // The folder to scan and the file masks separated by semicolons ("*.ini;*.nlf;*.nlf2").
  virtual void SetFrameRoot(const QString &folder) = 0;
  virtual void SetFrameExts(const QString &masks) = 0;
  // Index of the selected entry, or -1.
  virtual int SelectedIndex() const = 0;
  // Full file name of entry index, or nullopt when the scan has reported no such entry.
  virtual std::optional<QString> EntryPath(int index) const = 0;
};

class IDialogHost {
public:
  virtual ~IDialogHost() = default;
  // A new parameter dialog for the item, owned by the owner window (the application's main
  // window when owner is null).
  virtual std::unique_ptr<IParamDialog> CreateParamDialog(TImageProcessItem &item,
                                                          QObject *owner) = 0;
  // A new frame picker for the item, owned as above. A host without one gives null, and the
  // item then shows nothing.
  virtual std::unique_ptr<IFrameDialog> CreateFrameDialog(TImageProcessFrameScalable & /*item*/,
                                                          QObject * /*owner*/) {
    return nullptr;
  }
};

// The host in use (null until the desktop program installs one).
IDialogHost *DialogHost();
void SetDialogHost(IDialogHost *host);

} // namespace tessella
