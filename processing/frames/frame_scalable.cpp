// Scalable Frame: the picture framed by a frame file, chosen in the frame picker.
#include "processing/frames/frame_items.h"

#include "core/base/errors.h"
#include "core/base/scope_exit.h"
#include "core/base/text_routines.h"
#include "core/base/translate.h"
#include "core/config/folders.h"
#include "core/config/locate_resource.h"
#include "core/config/path_case.h"
#include "processing/dialog_host.h"
#include "processing/frames/frame_readers.h"

#include <QDir>

namespace tessella {

namespace {

constexpr TParamKey pFrame{TrNoop("Frame")}, pWatermark{TrNoop("Watermark")};

} // namespace

// Returns the part of path below scalableFolder, with both in native separators. For folder
// "/frames" and path "/frames/wood/oak.nlf" it gives "wood/oak.nlf"; any other path comes back
// whole. The size check stops an empty folder, which becomes the lone separator, from cutting
// every absolute path.
QString RelativeFrameName(const QString &path, const QString &scalableFolder) {
  const QString name = QDir::toNativeSeparators(NormalizeSeparators(path));
  QString folder = QDir::toNativeSeparators(NormalizeSeparators(scalableFolder));
  if (!folder.endsWith(QDir::separator()))
    folder += QDir::separator();
  if (folder.size() > 1 && name.startsWith(folder, kPathCase))
    return name.mid(folder.size());
  return name;
}

// Tries the folders in order and keeps the first that shortens the name. The one-folder form
// returns exactly the whole normalised path when it does not match, so a differing result marks a
// match.
QString RelativeFrameName(const QString &path, const QStringList &folders) {
  const QString whole = QDir::toNativeSeparators(NormalizeSeparators(path));
  for (const QString &folder : folders)
    if (const QString name = RelativeFrameName(path, folder); name != whole)
      return name;
  return whole;
}

TImageProcessFrameScalable::TImageProcessFrameScalable(QObject *AOwner)
    : TImageProcessFrameBase(AOwner) {
  DeclareItem(kName, {TextParam(pFrame, {}), TextParam(pWatermark, {})});
}

void TImageProcessFrameScalable::Execute() {
  if (!FSource)
    return;
  // Only a located file with a known extension replaces FDest; otherwise FDest keeps what it
  // already held, which DoPreview sets to the source beforehand.
  const QString file = LocateResourceFile(ParamText(pFrame), AppFolders().SearchFolders);
  if (!file.isEmpty() && HasFrameReader(file))
    FDest = ApplyFrameFile(FSource, file);
}

QStringList TImageProcessFrameScalable::ResourceProblems() const {
  // Reports only the first problem found, checked in this order: blank name, file not found,
  // unknown extension.
  const QString name = ParamText(pFrame);
  if (name.trimmed().isEmpty())
    return {Tr("No frame file is chosen; the picture is left unframed.")};
  if (LocateResourceFile(name, AppFolders().SearchFolders).isEmpty())
    return {Tr("The frame file \"%1\" was not found; the picture is left unframed.").arg(name)};
  if (!HasFrameReader(name))
    return {Tr("\"%1\" is not a frame file (.ini, .nlf, .nlf2); the picture is left unframed.").arg(name)};
  return {};
}

void TImageProcessFrameScalable::ConfigDialog() {
  IDialogHost *host = DialogHost();
  if (!host)
    return;
  // Runs on every return, cancellation and failure included, so previews are on again and no later
  // preview finds a picker.
  TScopeExit restore{[this] {
    FIsPreview = true;
    FDialog = nullptr;
    FPicker = nullptr;
  }};
  std::unique_ptr<IFrameDialog> picker = host->CreateFrameDialog(*this, FParent);
  if (!picker)
    return;
  FDialog = FPicker = picker.get();
  // Previews are off while the caption is set, and after that they follow the picker's preview
  // check.
  FIsPreview = false;
  picker->SetCaption(ItemCaption(*this) + Tr(" - Setting"));
  FIsPreview = picker->PreviewChecked();
  picker->SetFrameName(ParamText(pFrame));
  picker->SetFrameRoot(AppFolders().ScalableFramesFolder);
  picker->SetFrameExts(kFrameFileMasks);
  if (!picker->ShowModal())
    return;
  const int selected = picker->SelectedIndex();
  if (selected < 0)
    return;
  if (const std::optional<QString> path = picker->EntryPath(selected))
    Param(pFrame).Value = RelativeFrameName(*path, WithUserResources(AppFolders().ScalableFramesFolder));
}

void TImageProcessFrameScalable::DoPreview() {
  // Without a picker, -1 previews the stored frame unchanged.
  DoPreview(FPicker ? FPicker->SelectedIndex() : -1, true);
}

void TImageProcessFrameScalable::DoPreview(int Item, bool /*Selected*/) {
  if (!FIsPreview || !FOnPreview || !FSource)
    return;
  const uint32_t tick = TickCount();
  IFrameDialog *picker = FPicker;
  // The stored frame is put back on every exit, a throw included, so previewing an entry never
  // changes the item's setting.
  const QVariant kept = Param(pFrame).Value;
  TScopeExit restore{[&] {
    if (picker)
      Param(pFrame).Value = kept;
  }};
  if (picker && Item >= 0) {
    const std::optional<QString> path = picker->EntryPath(Item);
    if (!path)
      throw ETessellaError("List index out of bounds (" + std::to_string(Item) + ")");
    picker->SetFrameName(*path);
    Param(pFrame).Value = *path;
  }
  // A frame that does not resolve shows the picture unchanged.
  FDest = FSource;
  Execute();
  FOnPreview(FDest, tick);
  // The preview result is handed to FOnPreview with the start tick and is not kept as the item's
  // output.
  FDest.reset();
}

} // namespace tessella
