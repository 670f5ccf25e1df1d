// Every catalogue item reads each parameter it declares, under that parameter's own name: the
// items run on a small picture with a hook that records the parameter each read looks up.
#include "barcode/barcode_error.h"
#include "core/base/errors.h"
#include "processing/item_catalogue.h"
#include "processing/processing_test_util.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace tessella;

namespace {

// Parameters that are declared and stored but read by no item (see the items' comments).
const std::map<std::string, std::set<QString>> kStoredOnly = {
    {"Scalable Frame", {"Watermark"}},  {"Mosaic", {"Algorithm"}},
    {"Emboss Laplacian", {"Offset"}},   {"Quick Edge Detect", {"Offset"}},
    {"Low Pass", {"Offset"}},           {"High Pass", {"Offset"}},
    {"Laplacian Transform", {"Mode"}},
};

// Texts an item needs to run to its end: the barcode refuses EAN-13 data of the wrong length.
const std::map<std::string, std::vector<std::pair<const char *, QVariant>>> kTexts = {
    {"BarCode", {{"Data", QStringLiteral("5901234123457")}}},
};

void SetNeededTexts(const std::string &itemName, TIPAParams &params) {
  if (const auto found = kTexts.find(itemName); found != kTexts.end())
    for (const auto &[name, value] : found->second)
      for (TIPAParamItem &p : params)
        if (p.Name == QLatin1String(name))
          p.Value = value;
}

// Every number one step above its default, within its limits. Some items skip a parameter at
// their defaults: Extend Canvas reads the edge colours only for edges wider than 0, Scale Image
// reads "Keep Aspect" only for a requested width and height.
void StepNumbers(TIPAParams &params) {
  for (TIPAParamItem &p : params)
    if (p.Data == pkInteger)
      p.Value = std::min(p.Value.toInt() + 1, p.Max.toInt());
    else if (p.Data == pkFloat)
      p.Value = std::min(p.Value.toDouble() + 1, p.Max.toDouble());
}

std::set<QString> ParamNames(const TIPAParams &params) {
  std::set<QString> names;
  for (const TIPAParamItem &p : params)
    names.insert(p.Name);
  return names;
}

std::string Joined(const std::set<QString> &names) {
  return QStringList(names.begin(), names.end()).join(", ").toStdString();
}

TEST(ItemCatalogue, EveryItemReadsEachDeclaredParameterUnderItsOwnName) {
  const IGPImage picture = testsupport::Coordinates(24, 16);
  for (const TCatalogueEntry &entry : ItemCatalogue()) {
    SCOPED_TRACE(entry.Name);
    const std::unique_ptr<TImageProcessItem> item = entry.Create(nullptr);
    const std::set<QString> declared = ParamNames(item->Params());
    ASSERT_EQ(declared.size(), item->Params().size()) << "two parameters share a name";

    // The names read, checked against the declaration at the position each read resolves to.
    std::set<QString> read;
    item->SetOnParamRead([&](TParamKey key, int index) {
      const QString name = QString::fromUtf8(key.Name);
      ASSERT_GE(index, 0);
      ASSERT_LT(size_t(index), item->Params().size());
      EXPECT_EQ(item->Params()[size_t(index)].Name, name) << "read at position " << index;
      read.insert(name);
    });
    SetNeededTexts(entry.Name, item->GetParams());
    for (bool stepped : {false, true}) {
      SCOPED_TRACE(stepped ? "numbers stepped" : "defaults");
      if (stepped)
        StepNumbers(item->GetParams());
      EXPECT_NO_THROW(testsupport::RunItem(*item, picture));
    }

    std::set<QString> expected = declared;
    if (const auto found = kStoredOnly.find(entry.Name); found != kStoredOnly.end())
      for (const QString &name : found->second) {
        EXPECT_EQ(expected.erase(name), 1u) << "stored-only " << name.toStdString() << " is not declared";
        EXPECT_FALSE(read.count(name)) << "stored-only " << name.toStdString() << " is read";
      }
    EXPECT_EQ(Joined(read), Joined(expected));
  }
}

// Each number at either end of its declared limits, the others at their defaults: a value the
// dialog and the chain file accept never makes the item fail.
TEST(ItemCatalogue, EveryItemRunsAtTheLimitsItDeclares) {
  const IGPImage picture = testsupport::Coordinates(24, 16);
  for (const TCatalogueEntry &entry : ItemCatalogue()) {
    const std::unique_ptr<TImageProcessItem> item = entry.Create(nullptr);
    const TIPAParams defaults = item->Params();
    for (size_t i = 0; i < defaults.size(); ++i) {
      if (defaults[i].Data != pkInteger && defaults[i].Data != pkFloat)
        continue;
      for (const QVariant &limit : {defaults[i].Min, defaults[i].Max}) {
        SCOPED_TRACE(testing::Message() << entry.Name << ": " << defaults[i].Name.toStdString() << "="
                                        << limit.toString().toStdString());
        item->GetParams() = defaults;
        SetNeededTexts(entry.Name, item->GetParams());
        item->GetParams()[i].Value = limit;
        try {
          testsupport::RunItem(*item, picture);
        } catch (const EBarcodeError &) {
          // A barcode that does not fit its rectangle is the encoder's own report, by design.
        } catch (const ETessellaError &e) {
          ADD_FAILURE() << e.what();
        }
      }
    }
  }
}

// A photo as loaded: EXIF (its orientation among it), an entry of another EXIF directory, a
// colour profile, XMP and IPTC.
IGPImage PhotoWithMetadata() {
  IGPImage photo = testsupport::Coordinates(24, 16);
  photo->RawFormat = TRawFormat::Jpeg;
  photo->SetPropertyItem({0x010F, ptyASCII, 4, QByteArray("Cam", 4), "Exif.Image.Make"});
  photo->SetPropertyItem({0x0112, ptyShort, 1, QByteArray("\x06\x00", 2), "Exif.Image.Orientation"});
  photo->ExtraExifItems.push_back({0x0001, ptyASCII, 4, QByteArray("R98", 4), "Exif.Iop.InteroperabilityIndex"});
  photo->IccProfile = QByteArray(200, 'p');
  photo->XmpPacket = "<x:xmpmeta xmlns:x='adobe:ns:meta/'/>";
  photo->IptcData = QByteArray("\x1C\x02\x74\x00\x03(c)", 8);
  return photo;
}

// Whatever an item draws, its result keeps all of the photo's metadata; only the orientation
// is made upright, since the result's pixels are what is shown.
TEST(ItemCatalogue, EveryItemKeepsAllOfThePhotosMetadata) {
  const IGPImage photo = PhotoWithMetadata();
  for (const TCatalogueEntry &entry : ItemCatalogue()) {
    SCOPED_TRACE(entry.Name);
    const std::unique_ptr<TImageProcessItem> item = entry.Create(nullptr);
    SetNeededTexts(entry.Name, item->GetParams());
    StepNumbers(item->GetParams());
    const IGPImage result = testsupport::RunItem(*item, photo);
    if (!result || result == photo)
      continue; // nothing made (a frame without its file), or the photo passed through untouched
    ASSERT_NE(result->GetPropertyItem(0x010F), nullptr);
    EXPECT_EQ(result->GetPropertyItem(0x010F)->Value, QByteArray("Cam", 4));
    ASSERT_NE(result->GetPropertyItem(0x0112), nullptr);
    EXPECT_EQ(result->GetPropertyItem(0x0112)->Value, QByteArray("\x01\x00", 2));
    ASSERT_EQ(result->ExtraExifItems.size(), 1u);
    EXPECT_EQ(result->ExtraExifItems[0].ExivKey, "Exif.Iop.InteroperabilityIndex");
    EXPECT_EQ(result->IccProfile, photo->IccProfile);
    EXPECT_EQ(result->XmpPacket, photo->XmpPacket);
    EXPECT_EQ(result->IptcData, photo->IptcData);
    EXPECT_EQ(photo->GetPropertyItem(0x0112)->Value[0], 6) << "the item changed its source";
  }
}

// An item whose declaring and reading the test drives itself.
struct TBareItem : TImageProcessBasicBase {
  using TImageProcessBasicBase::TImageProcessBasicBase;
  using TImageProcessItem::DeclareItem;
  using TImageProcessItem::ParamInt;
};

TEST(ItemParams, ANameDeclaredTwiceOrNotAtAllIsRefused) {
  constexpr TParamKey declared{"Declared"}, other{"Other"};
  TBareItem item(nullptr);
  EXPECT_THROW(item.DeclareItem("Bare", {IntParam(declared, 1, 0, 2), IntParam(declared, 2, 0, 2)}),
               ETessellaError);
  item.DeclareItem("Bare", {IntParam(other, 2, 0, 2), IntParam(declared, 1, 0, 2)});
  EXPECT_EQ(item.ParamInt(declared), 1);
  EXPECT_EQ(item.ParamInt(TParamKey("Other")), 2) << "keys match by name";
  EXPECT_THROW(item.ParamInt(TParamKey("Undeclared")), ETessellaError);
}

} // namespace
