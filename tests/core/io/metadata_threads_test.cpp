// Workers write and read metadata at the same time, as a batch's do: every photo's metadata
// comes through whole.
#include "core/io/exif_metadata.h"
#include "core/io/jpeg_codec.h"
#include "core/io/output_mark.h"

#include <QImage>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace tessella;

// Four workers each run 600 write-and-read round trips on images of their own and share only the
// encoded JPEG. Any metadata state that is shared between threads would show up here as an
// exception or a lost name.
TEST(MetadataThreads, WorkersWritingAndReadingAtOnceLoseNothing) {
  QImage pixels(8, 8, QImage::Format_ARGB32);
  pixels.fill(0xFF336699u);
  const QByteArray jpeg = EncodeJpeg(pixels, 80);
  std::atomic<int> failures{0};
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w)
    workers.emplace_back([&, w] {
      for (int i = 0; i < 600; ++i) {
        const QString name = QStringLiteral("w%1-%2.jpg").arg(w).arg(i);
        try {
          TGPImage image;
          MarkAsOutput(image, name, true);
          TGPImage read;
          ReadMetadata(WriteMetadata(jpeg, image), read);
          // Each name is unique to its worker and pass, so reading back another thread's name, or
          // none, counts as a failure, just as a throw does.
          if (OutputMarkSource(read.XmpPacket) != std::optional<QString>(name))
            ++failures;
        } catch (const std::exception &) {
          ++failures;
        }
      }
    });
  for (std::thread &worker : workers)
    worker.join();
  EXPECT_EQ(failures.load(), 0);
}
