#pragma once
// Frame folders for the frame item and scan tests: real frame files of every kind, and broken
// ones, written into a temporary folder.
#include "core/config/folders.h"
#include "core/config/scan_folder.h"
#include "frame_file_writer.h"
#include "frame_test_images.h"
#include "processing/frames/frame_readers.h"
#include "support/test_support.h"

#include <QString>

namespace frametest {

// The frame files under a folder, subfolders included, in the order the scan meets them.
inline QStringList FrameFiles(const QString &folder) {
  QStringList files;
  tessella::ScanFolder(folder, tessella::kFrameFileMasks, files, true);
  return files;
}

constexpr uint32_t kFrameSkinColor = 0xFF2040C0u;

// A description with an opaque 30 x 30 skin of ten-pixel pieces: a ten-pixel border around the
// picture. Returns the description's path.
inline QString WriteTenPixelFrame(const QString &folder, const QString &name) {
  testsupport::WriteFile(tessella::JoinPath(folder, name + ".png"),
                         EncodePng(MakeSolidPicture(30, 30, kFrameSkinColor)->Pixels()));
  const QByteArray pieces = "upleft=10 10\nupmid=10 10\nupright=10 10\nctleft=10 10\n"
                            "ctright=10 10\nbtleft=10 10\nbtmid=10 10\nbtright=10 10\n";
  return testsupport::WriteFile(tessella::JoinPath(folder, name + ".ini"),
                                "[Skin]\nfile=" + name.toUtf8() + ".png\n" + pieces +
                                    "[Make]\npic_drawpt=10 10\nextraspace=20 20\n");
}

// A ".nlf" nine-piece frame with the same ten-pixel border, its skin embedded.
inline QString WriteTenPixelBinaryFrame(const QString &folder, const QString &name) {
  TNlfFields fields;
  fields.OriginX = fields.OriginY = 10;
  fields.ExtraWidth = fields.ExtraHeight = 20;
  fields.Pieces.fill({10, 10});
  return testsupport::WriteFile(
      tessella::JoinPath(folder, name + ".nlf"),
      WriteScalableFrameFile(fields, EncodePng(MakeSolidPicture(30, 30, kFrameSkinColor)->Pixels())));
}

// Files with frame extensions that frame nothing: shorter than the header, a wrong magic text,
// a description whose skin is missing.
inline void WriteBrokenFrames(const QString &folder) {
  testsupport::WriteFile(tessella::JoinPath(folder, "truncated.nlf"), QByteArray(50, 'x'));
  testsupport::WriteFile(tessella::JoinPath(folder, "wrong magic.nlf2"), QByteArray(400, 'x'));
  testsupport::WriteFile(tessella::JoinPath(folder, "no skin.ini"),
                         "[Skin]\nfile=missing.png\nupleft=10 10\n");
}

// Points the Scalable frames folder (and the search folders) at a folder for one test.
class TScalableFolderScope {
public:
  explicit TScalableFolderScope(const QString &folder)
      : FScalable(tessella::AppFolders().ScalableFramesFolder),
        FFixed(tessella::AppFolders().FixedFramesFolder) {
    tessella::SetFrameFolders(folder, FFixed);
    tessella::InitFolders();
  }
  ~TScalableFolderScope() {
    tessella::SetFrameFolders(FScalable, FFixed);
    tessella::InitFolders();
  }

private:
  QString FScalable, FFixed;
};

} // namespace frametest
