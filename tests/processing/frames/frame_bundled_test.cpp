// The frames shipped with the program frame a picture, so a new user sees them in the picker.
#include "frame_folder_fixture.h"
#include "processing/frames/frame_readers.h"

#include <gtest/gtest.h>

using namespace tessella;
using namespace frametest;

TEST(BundledFrames, EveryScalableFrameSurroundsThePicture) {
  // The folders are set up first, because AppFolders supplies the folder that the frame files are
  // listed from.
  InitFolders();
  const QStringList files = FrameFiles(AppFolders().ScalableFramesFolder);
  EXPECT_GE(files.size(), 3);
  // Tag 9 marks the picture's pixels, so CoordinatePixel(9, x, y) is the expected pixel at picture
  // position (x, y).
  const IGPImage picture = MakeCoordinatePicture(400, 300, 9);
  for (const QString &file : files) {
    SCOPED_TRACE(file.toStdString());
    const auto info = ReadFrameDescription(file);
    ASSERT_TRUE(info);
    const IGPImage result = ApplyFrameFile(picture, file);
    ASSERT_NE(result, picture);
    EXPECT_GT(result->Width(), 400);
    EXPECT_GT(result->Height(), 300);
    // The picture is whole inside the frame, and the frame covers the result's corners.
    EXPECT_EQ(PixelAt(result, info->ImageOrigin.X + 200, info->ImageOrigin.Y + 150),
              CoordinatePixel(9, 200, 150));
    // Full alpha at the first and the last pixel shows the frame reaches both corners.
    EXPECT_EQ(PixelAt(result, 0, 0) >> 24, 0xFFu);
    EXPECT_EQ(PixelAt(result, result->Width() - 1, result->Height() - 1) >> 24, 0xFFu);
  }
}

TEST(BundledFrames, FixedFrameFramesLandscapeAndPortraitPictures) {
  InitFolders();
  const QStringList files = FrameFiles(AppFolders().FixedFramesFolder);
  EXPECT_GE(files.size(), 1);
  // Each fixed frame gets a landscape and a portrait picture. The result must grow both ways and
  // keep the picture's orientation.
  for (const QString &file : files)
    for (QSize size : {QSize(400, 300), QSize(300, 400)}) {
      SCOPED_TRACE(testing::Message() << file.toStdString() << " " << size.width());
      const IGPImage picture = MakeCoordinatePicture(size.width(), size.height(), 9);
      const IGPImage result = ApplyFrameFile(picture, file);
      ASSERT_NE(result, picture);
      EXPECT_GT(result->Width(), size.width());
      EXPECT_GT(result->Height(), size.height());
      EXPECT_EQ(result->Width() > result->Height(), size.width() > size.height());
    }
}
