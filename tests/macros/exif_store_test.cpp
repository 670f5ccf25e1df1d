/*
 * Tests TExifStore and the EXIF text formatting it relies on. PropertyItemText turns one property
 * item into the text the macros show, and a store filled by SetExif gives the same text through
 * ExifText and ExifValues. CaptureExif loads a photo's items into a store and replaces what it
 * held. GetExif copies those items onto another image. The photos are built on the fly: a small
 * pattern is saved as JPEG and WriteTags then writes tags into it.
 */
#include "core/io/image_load.h"
#include "core/io/image_metadata.h"
#include "macros/exif_capture.h"
#include "macros/exif_store.h"
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace tessella;
using namespace testsupport;

namespace {

// Eight bytes, numerator then denominator, each little-endian. A negative SRATIONAL part is passed
// as its uint32_t bit pattern.
QByteArray Rational(uint32_t v, uint32_t w) {
  QByteArray bytes(8, '\0');
  qToLittleEndian(v, bytes.data());
  qToLittleEndian(w, bytes.data() + 4);
  return bytes;
}

// An item of the given tag and type that holds the value, with count 1 and an empty key.
TPropertyItem Item(uint32_t id, uint16_t type, const QByteArray &value) {
  return TPropertyItem{id, type, 1, value, {}};
}

} // namespace

// The rows fix the format for each type and tag. F-numbers and focal lengths get one decimal.
// Exposure times are reduced, so 10/2500 gives 1/250. Signed biases read as a third or with one
// decimal. A zero denominator gives empty text unless the numerator is zero too. Text types are
// cut at their first zero byte. An SSHORT, or a value shorter than its type, gives empty text.
TEST(ExifText, FormatsEachTypeAsThePhotographerReadsIt) {
  const struct {
    const char *what;
    TPropertyItem item;
    const char *text;
  } cases[] = {
      {"FNumber 28/10", Item(0x829D, ptyRational, Rational(28, 10)), "2.8"},
      {"FNumber 40/10", Item(0x829D, ptyRational, Rational(40, 10)), "4.0"},
      {"ExposureTime 1/250", Item(0x829A, ptyRational, Rational(1, 250)), "1/250"},
      {"ExposureTime 10/2500", Item(0x829A, ptyRational, Rational(10, 2500)), "1/250"},
      {"ExposureTime 1/1", Item(0x829A, ptyRational, Rational(1, 1)), "1"},
      {"FocalLength 500/10", Item(0x920A, ptyRational, Rational(500, 10)), "50.0"},
      {"bias 0/1", Item(0x9204, ptySRational, Rational(0, 1)), "0"},
      {"bias 1/3", Item(0x9204, ptySRational, Rational(1, 3)), "1/3"},
      {"bias -1/3", Item(0x9204, ptySRational, Rational(uint32_t(-1), 3)), "-1/3"},
      {"bias -2/3", Item(0x9204, ptySRational, Rational(uint32_t(-2), 3)), "-0.7"},
      {"unsigned -1/3 is huge", Item(0x829D, ptyRational, Rational(uint32_t(-1), 3)), "1431655765.0"},
      {"zero denominator", Item(0x829D, ptyRational, Rational(5, 0)), ""},
      {"zero over zero", Item(0x829D, ptyRational, Rational(0, 0)), "0"},
      {"ISO as SHORT", Item(0x8827, ptyShort, QByteArray("\xC8\x00", 2)), "200"},
      {"Make with its zero byte", Item(0x010F, ptyASCII, QByteArray("Canon\0", 6)), "Canon"},
      {"UNDEFINED up to zero", Item(0x9000, ptyUndefined, QByteArray("0232\0x", 6)), "0232"},
      {"BYTE", Item(0x0000, ptyByte, QByteArray("\x02\x03", 2)), "2"},
      {"LONG", Item(0xA002, ptyLong, QByteArray("\x00\x00\x01\x00", 4)), "65536"},
      {"SLONG", Item(0x9999, ptySLong, QByteArray("\xFE\xFF\xFF\xFF", 4)), "-2"},
      {"SSHORT has no text", Item(0x9998, ptySShort, QByteArray("\x01\x00", 2)), ""},
      {"short value", Item(0x829D, ptyRational, QByteArray("\x01", 1)), ""},
  };
  // Each row is checked twice: by the formatter alone, and through a store filled from a 1 x 1
  // bitmap that carries only that item.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PropertyItemText(c.item), c.text);
    TExifStore store;
    auto image = CreateBitmap(1, 1);
    image->SetPropertyItem(c.item);
    ASSERT_TRUE(store.SetExif(image));
    EXPECT_EQ(store.ExifText(c.item.Id), c.text);
    EXPECT_EQ(store.ExifValues().at(c.item.Id), c.text);
  }
}

TEST(ExifStore, MissingThingsFailOrSaySo) {
  TExifStore store;
  EXPECT_FALSE(store.SetExif(nullptr));
  EXPECT_FALSE(store.GetExif(nullptr));
  // An absent tag gets a message, not empty text. The id is printed in hex padded with spaces to
  // four digits, so 0x10F reads "0x 10F".
  EXPECT_EQ(store.ExifText(0x829D), "No 0x829D in EXIF Properties");
  EXPECT_EQ(store.ExifText(0x10F), "No 0x 10F in EXIF Properties");
  EXPECT_TRUE(store.ExifValues().empty());
}

// A store holds the photo captured last: a tag only an earlier photo had is gone, so no photo's
// macros see another photo's tags.
TEST(ExifStore, EachCaptureReplacesWhatTheLastOneLeft) {
  TempDir dir;
  const QString a = SaveWithQt(BlockPattern(2, 2, 8), dir.file("a_with_model.jpg"));
  WriteTags(a, {"-Make=Maker A", "-Model=Model A", "-ISO=100", "-LensModel=Lens A"});
  const QString b = SaveWithQt(BlockPattern(2, 2, 8), dir.file("b_without_model.jpg"));
  WriteTags(b, {"-Make=Maker B", "-ISO=400"});
  const QString bare = SaveWithQt(BlockPattern(2, 2, 8), dir.file("no_metadata.jpg"));

  TExifStore store;
  // A JPEG without tags leaves the store empty.
  CaptureExif(LoadImageFile(bare), &store);
  EXPECT_TRUE(store.ExifValues().empty());

  CaptureExif(LoadImageFile(a), &store);
  EXPECT_EQ(store.ExifValues().at(0x0110), "Model A");
  CaptureExif(LoadImageFile(b), &store);
  const TExifValues values = store.ExifValues();
  // Photo b has neither Model nor LensModel, so neither key may survive from photo a.
  EXPECT_EQ(values.count(0x0110), 0u) << "the model was the other photo's";
  EXPECT_EQ(values.count(42036), 0u) << "the lens was the other photo's";
  EXPECT_EQ(values.at(0x010F), "Maker B");
  EXPECT_EQ(values.at(0x8827), "400");

  // The store hands on the items it holds, and only those.
  const IGPImage dest = CreateBitmap(2, 2);
  ASSERT_TRUE(store.GetExif(dest));
  ASSERT_TRUE(dest->GetPropertyItem(0x010F));
  EXPECT_EQ(dest->GetPropertyItem(0x010F)->ExivKey, "Exif.Image.Make");
  EXPECT_FALSE(dest->GetPropertyItem(0x0110));

  CaptureExif(LoadImageFile(bare), &store);
  EXPECT_TRUE(store.ExifValues().empty()) << "a photo without metadata leaves nothing of the one before";

  // A bitmap file carries no EXIF: whatever items it holds are not captured.
  const IGPImage bmp = LoadImageFile(SaveWithQt(BlockPattern(2, 2, 8), dir.file("picture.bmp")));
  bmp->SetPropertyItem(Item(0x0110, ptyASCII, QByteArray("BMP model", 10)));
  CaptureExif(bmp, &store);
  EXPECT_TRUE(store.ExifValues().empty());
}

// The lens is LensModel; without it, the lens the maker's notes name. The maker note here is a
// minimal one of its kind: its header and one entry, the lens group and number.
TEST(ExifStore, LensFromLensModelElseFromTheMakersNotes) {
  TempDir dir;
  // The bytes go to a file so that WriteTags can embed them as the whole maker note.
  const QString makerNote = WriteFile(dir.file("makernote.bin"),
                                      QByteArray("AOC\0MM\0\1\0\77\0\1\0\0\0\2\4\1\0\0\0\0\0\0", 24));
  // Saves a fresh pattern JPEG under the name and writes the given tags into it.
  const auto photo = [&](const QString &name, const QStringList &tags) {
    const QString path = SaveWithQt(BlockPattern(2, 2, 8), dir.file(name));
    WriteTags(path, tags);
    return path;
  };
  const QStringList pentax = {"-Make=PENTAX", "-Model=PENTAX K-5", "-MakerNotes<=" + makerNote};
  // Four photos: LensModel only, the maker note only, both (LensModel wins), and neither (no lens
  // key at all). The store keeps the lens under key 42036.
  const struct {
    QString file;
    const char *lens; // nullptr: none
  } cases[] = {
      {photo("model.jpg", {"-LensModel=EF50mm f/1.8 STM"}), "EF50mm f/1.8 STM"},
      {photo("maker.jpg", pentax), "smc PENTAX-FA SOFT 28mm F2.8"},
      {photo("both.jpg", pentax + QStringList{"-LensModel=Own words"}), "Own words"},
      {photo("none.jpg", {"-Model=No lens"}), nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    TExifStore store;
    CaptureExif(LoadImageFile(c.file), &store);
    const TExifValues values = store.ExifValues();
    const auto lens = values.find(42036);
    if (c.lens) {
      ASSERT_NE(lens, values.end());
      EXPECT_EQ(lens->second, c.lens);
    } else {
      EXPECT_EQ(lens, values.end());
    }
  }
}
