#pragma once
// The items of the category "Framed": rounded corners with a border, and a decorative frame
// taken from a frame file.
#include "processing/process_item.h"

#include <QString>

namespace tessella {

class IFrameDialog;

// Cuts the picture to a rectangle whose chosen corners are rounded with the diameter
// min(W, H) x "Radius" / 50, draws a border of "BorderColor" along it, and fills the outside with
// "CanvasColor" (white for none) or leaves it transparent. Radius 0 hands the source back.
class TImageProcessFrameRounded : public TImageProcessFrameBase {
public:
  static constexpr const char *kName = TrNoop("Rounded Image");
  explicit TImageProcessFrameRounded(QObject *AOwner);
  void Execute() override;
};

// Puts the frame of the file "Frame" around the picture. "Frame" is resolved through the search
// folders, so a name relative to the Scalable frames folder (written with either separator)
// works; a missing file or an unknown extension leaves Dest as the caller set it. "Watermark" is
// kept and stored but has no effect.
class TImageProcessFrameScalable : public TImageProcessFrameBase {
public:
  static constexpr const char *kName = TrNoop("Scalable Frame");
  explicit TImageProcessFrameScalable(QObject *AOwner);
  void Execute() override;
  // No frame chosen, a frame file that is not there, or one no reader takes.
  QStringList ResourceProblems() const override;

  // Shows the frame picker through the dialog host; on OK with an entry selected, "Frame" takes
  // the entry's file name relative to the Scalable frames folder.
  void ConfigDialog() override;
  // Handler of the picker's selection change: previews entry Item (none when negative) without
  // changing "Frame" while the picker is open. Selected is the list view's flag and changes
  // nothing.
  void DoPreview(int Item, bool Selected);
  // Previews the picker's selected entry, or the stored frame when no entry is selected or the
  // picker is closed. The inherited IsPreview (the picker's Preview check box) calls it.
  void DoPreview() override;

private:
  IFrameDialog *FPicker = nullptr;
};

// The value "Frame" stores for a chosen file: its name relative to the Scalable frames folder
// (with the platform separator) when it lies inside that folder, otherwise the full name.
QString RelativeFrameName(const QString &path, const QString &scalableFolder);
// The same inside the first of several folders that holds the file (the user's frames and the
// bundled ones, which the resource search finds by the same name).
QString RelativeFrameName(const QString &path, const QStringList &folders);

} // namespace tessella
