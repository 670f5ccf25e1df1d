// The two frame items: Rounded Image against a model of its outline, Scalable Frame with real
// frame files and its picker driven through a scripted dialog host.
#include "core/base/errors.h"
#include "core/config/folders.h"
#include "frame_folder_fixture.h"
#include "processing/dialog_host.h"
#include "processing/frames/frame_items.h"
#include "processing/frames/frame_readers.h"
#include "processing/frames/frame_scan.h"
#include "processing/item_catalogue.h"
#include "processing/processing_test_util.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace tessella;
using testsupport::TempDir;

namespace {

// ---- Rounded Image ----

struct TRoundedCase {
  // W and H are the picture size, Radius and Width the item's parameters; the flags choose the
  // rounded corners and whether the outside turns transparent.
  const char *Title;
  int W, H, Radius, Width;
  bool TopLeft, TopRight, BottomLeft, BottomRight, Transparence;
  const char *Canvas;
  uint32_t OutsideColor; // expected well outside the shape
};

// Signed distance of a point from the outline the item draws: positive inside. The outline runs
// half the border width inside the picture's edge; rounded corners are quarter circles of
// radius D / 2.
double OutlineDistance(const TRoundedCase &c, double px, double py) {
  // w is half the border width and r the corner radius: Radius is a percentage where 50 makes D
  // the short side, and r is half of D. For 60 x 40 with Radius 40: D = 40 * 40 / 50 = 32 and r =
  // 16; Radius 50 on 400 x 300 gives D = 300 and r = 150.
  const double w = c.Width / 2.0, r = std::min(c.W, c.H) * c.Radius / 50.0 / 2;
  const double left = w, top = w, right = c.W - w, bottom = c.H - w;
  const struct {
    bool Rounded;
    double Cx, Cy;
    int Sx, Sy;
  } corners[] = {{c.TopLeft, left + r, top + r, -1, -1},
                 {c.TopRight, right - r, top + r, 1, -1},
                 {c.BottomLeft, left + r, bottom - r, -1, 1},
                 {c.BottomRight, right - r, bottom - r, 1, 1}};
  // A point uses a corner's circle only when that corner is rounded and the point lies beyond the
  // circle's centre on both axes (Sx, Sy point outward). Every other point is measured to the
  // nearest straight edge of the inset rectangle.
  for (const auto &k : corners)
    if (k.Rounded && (px - k.Cx) * k.Sx > 0 && (py - k.Cy) * k.Sy > 0)
      return r - std::hypot(px - k.Cx, py - k.Cy);
  return std::min({px - left, right - px, py - top, bottom - py});
}

constexpr uint32_t kBlueBorder = 0xFF0000FFu;

// Sorts every pixel by its distance from the outline. Deep inside must keep the source pixel, far
// outside must be OutsideColor, and pixels within Width - 1 of the outline must be pure border
// blue; the 1.5-pixel margins leave antialiased pixels unchecked.
void CheckRounded(const TRoundedCase &c) {
  SCOPED_TRACE(c.Title);
  const IGPImage source = testsupport::Coordinates(c.W, c.H);
  TImageProcessFrameRounded item(nullptr);
  const IGPImage dest = testsupport::RunItem(
      item, source,
      {{"Radius", c.Radius}, {"Width", c.Width}, {"BorderColor", "#0000FF"},
       {"CanvasColor", c.Canvas}, {"TopLeft", c.TopLeft}, {"TopRight", c.TopRight},
       {"BottomLeft", c.BottomLeft}, {"BottomRight", c.BottomRight},
       {"Transparence", c.Transparence}});
  ASSERT_TRUE(dest);
  ASSERT_EQ(dest->Pixels().size(), QSize(c.W, c.H));
  int inside = 0, outside = 0, border = 0;
  for (int y = 0; y < c.H; ++y)
    for (int x = 0; x < c.W; ++x) {
      // Distances are taken at pixel centres.
      const double d = OutlineDistance(c, x + 0.5, y + 0.5);
      const uint32_t got = testsupport::PixelAt(dest, x, y);
      // The pen reaches the border width to either side of the outline.
      if (d > c.Width + 1.5) {
        ++inside;
        ASSERT_EQ(got, testsupport::PixelAt(source, x, y)) << x << "," << y;
      } else if (d < -c.Width - 1.5) {
        ++outside;
        ASSERT_EQ(got, c.OutsideColor) << x << "," << y;
      } else if (std::abs(d) < c.Width - 1) {
        ++border;
        ASSERT_EQ(got, kBlueBorder) << x << "," << y;
      }
    }
  // Each case must reach both regions, so the margins never swallow the whole picture.
  EXPECT_GT(inside, 0);
  EXPECT_GT(outside, 0);
  // With Width 1 the band |d| < Width - 1 is empty, so border pixels are expected only for wider
  // pens.
  EXPECT_EQ(border > 0, c.Width > 2);
}

TEST(RoundedImage, OutlineBorderAndCanvasFollowTheModel) {
  // With Transparence the outside becomes 0; without it the canvas colour fills the outside, white
  // when the canvas is None.
  const TRoundedCase cases[] = {
      // D = 300: the short sides become semicircles.
      {"radius 50 on 400 x 300", 400, 300, 50, 1, true, true, true, true, true, "None", 0u},
      {"only the top-left corner rounded", 60, 40, 40, 4, true, false, false, false, true,
       "None", 0u},
      {"no transparence, no canvas colour: white", 60, 40, 50, 4, true, true, true, true, false,
       "None", 0xFFFFFFFFu},
      {"no transparence, red canvas", 60, 40, 30, 3, false, true, false, true, false, "#FF0000",
       0xFFFF0000u},
  };
  for (const TRoundedCase &c : cases)
    CheckRounded(c);
}

TEST(RoundedImage, SquareCornersAreCoveredByTheBorder) {
  const IGPImage source = testsupport::Coordinates(60, 40);
  TImageProcessFrameRounded item(nullptr);
  const IGPImage dest = testsupport::RunItem(
      item, source,
      {{"Radius", 40}, {"Width", 4}, {"BorderColor", "#0000FF"}, {"TopRight", false},
       {"BottomLeft", false}, {"BottomRight", false}});
  // Only the top-left corner is rounded, so its corner pixel falls outside and turns transparent,
  // while the 4-pixel pen paints over the square corners.
  EXPECT_EQ(testsupport::PixelAt(dest, 0, 0), 0u);
  for (auto [x, y] : {std::pair{59, 0}, {0, 39}, {59, 39}})
    EXPECT_EQ(testsupport::PixelAt(dest, x, y), kBlueBorder) << x << "," << y;
}

TEST(RoundedImage, WidthZeroCutsATransparentOutlineWithoutColour) {
  const int W = 60, H = 40;
  const IGPImage source = testsupport::Coordinates(W, H);
  TImageProcessFrameRounded item(nullptr);
  const IGPImage dest = testsupport::RunItem(
      item, source, {{"Radius", 30}, {"Width", 0}, {"BorderColor", "#0000FF"}});
  // The edge pixels lose coverage to the outline, the next ones keep the picture.
  for (auto [x, y] : {std::pair{0, H / 2}, {W - 1, H / 2}, {W / 2, 0}, {W / 2, H - 1}}) {
    SCOPED_TRACE(testing::Message() << x << "," << y);
    const uint32_t alpha = testsupport::PixelAt(dest, x, y) >> 24;
    EXPECT_GT(alpha, 0u);
    EXPECT_LT(alpha, 255u);
  }
  // Two pixels in from the edge, the picture is untouched.
  EXPECT_EQ(testsupport::PixelAt(dest, 2, H / 2), testsupport::PixelAt(source, 2, H / 2));
  // No pixel takes anything of the border's blue: the source's blue is 7 everywhere.
  const QImage pixels = dest->Pixels();
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const QRgb p = pixels.pixel(x, y);
      // Faint edge pixels carry too little colour to judge, so only those with alpha 64 or more
      // are checked.
      if (qAlpha(p) >= 64) {
        ASSERT_LE(std::abs(qBlue(p) - 7), 3) << x << "," << y;
      }
    }
}

TEST(RoundedImage, RadiusZeroHandsBackTheSourceAndMetadataIsKept) {
  const IGPImage source = testsupport::Coordinates(20, 10);
  source->RawFormat = TRawFormat::Jpeg;
  source->SetPropertyItem({0x010F, ptyASCII, 6, QByteArray("Maker", 6), "Exif.Image.Make"});
  TImageProcessFrameRounded item(nullptr);
  // Radius 0 returns the source handle itself; a real rounding makes a new picture that still
  // carries the source's property 0x010F.
  EXPECT_EQ(testsupport::RunItem(item, source, {{"Radius", 0}}), source);
  const IGPImage rounded = testsupport::RunItem(item, source, {{"Radius", 20}});
  ASSERT_NE(rounded, source);
  ASSERT_TRUE(rounded->GetPropertyItem(0x010F));
  EXPECT_EQ(rounded->GetPropertyItem(0x010F)->Value, QByteArray("Maker", 6));
}

// ---- Catalogue ----

TEST(FrameItems, TakeTheirPlacesInTheCatalogueWithTheirParameters) {
  const auto &catalogue = ItemCatalogue();
  ASSERT_GT(catalogue.size(), 10u);
  // The frame items follow Adjust Levels at fixed catalogue positions.
  EXPECT_STREQ(catalogue[8].Name, "Adjust Levels");
  EXPECT_STREQ(catalogue[9].Name, "Rounded Image");
  EXPECT_STREQ(catalogue[10].Name, "Scalable Frame");
  const struct {
    const char *Item;
    QStringList Names;
    QStringList Values;
  } items[] = {
      {"Rounded Image",
       {"Radius", "Width", "BorderColor", "CanvasColor", "TopLeft", "TopRight", "BottomLeft",
        "BottomRight", "Transparence"},
       {"10", "1", "#FFFFFF", "None", "True", "True", "True", "True", "True"}},
      {"Scalable Frame", {"Frame", "Watermark"}, {"", ""}},
  };
  // Each item's parameter names and default value texts, in order as ParamValueText renders them,
  // and its Framed category.
  for (const auto &expected : items) {
    SCOPED_TRACE(expected.Item);
    const auto item = CreateCatalogueItem(expected.Item);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GetCatagory(), "Framed");
    QStringList names, values;
    for (const TIPAParamItem &param : item->Params()) {
      names << param.Name;
      values << ParamValueText(param);
    }
    EXPECT_EQ(names, expected.Names);
    EXPECT_EQ(values, expected.Values);
  }
}

// ---- Scalable Frame ----

// The position of "Frame" among the item's parameters.
constexpr size_t kFrameParam = 0;

// Dir is declared before Folders, so the temporary folder exists before the Scalable frames folder
// is pointed at it, and the folders are restored before it is removed. Sentinel is a 3 x 3 picture
// that no framing produces, so an untouched Dest is recognisable.
struct ScalableFrameTest : ::testing::Test {
  TempDir Dir;
  frametest::TScalableFolderScope Folders{Dir.path()};
  IGPImage Picture = testsupport::Coordinates(40, 30);
  IGPImage Sentinel = testsupport::Coordinates(3, 3);

  // Plain.ini sits in the root, Inner.ini in Sub and Plain.txt beside them; WriteTenPixelFrame
  // also leaves Plain.png, a skin that no frame reader takes.
  void SetUp() override {
    frametest::WriteTenPixelFrame(Dir.path(), "Plain");
    frametest::WriteTenPixelFrame(Dir.file("Sub"), "Inner");
    testsupport::WriteFile(Dir.file("Plain.txt"), "not a frame");
  }

  // Runs the item with Dest preset to a sentinel, as a chain presets it to the picture.
  IGPImage Run(TImageProcessFrameScalable &item, const QString &frame) {
    item.GetParams()[kFrameParam].Value = frame;
    item.SetSource(Picture);
    item.SetDest(Sentinel);
    item.Execute();
    return item.GetDest();
  }
};

TEST_F(ScalableFrameTest, ExecuteFramesWithTheFileFoundThroughTheSearchFolders) {
  const struct {
    QString Frame;
    bool Framed;
  } cases[] = {
      {"Plain.ini", true},
      {"Sub/Inner.ini", true},
      {"Sub\\Inner.ini", true}, // written on another system
      {"Missing.ini", false},
      {"Plain.png", false}, // exists, but no frame reader
      {"Plain.txt", false},
      {"", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Frame.toStdString());
    TImageProcessFrameScalable item(nullptr);
    const IGPImage dest = Run(item, c.Frame);
    if (!c.Framed) {
      EXPECT_EQ(dest, Sentinel) << "Dest stays as the caller set it";
      continue;
    }
    // A framed 40 x 30 picture grows by the 20-pixel extra space to 60 x 50, with skin colour at
    // (0, 0) and the picture's first pixel at (10, 10).
    ASSERT_TRUE(dest);
    EXPECT_EQ(dest->Pixels().size(), QSize(60, 50));
    EXPECT_EQ(testsupport::PixelAt(dest, 0, 0), frametest::kFrameSkinColor);
    EXPECT_EQ(testsupport::PixelAt(dest, 10, 10), testsupport::PixelAt(Picture, 0, 0));
  }
}

TEST_F(ScalableFrameTest, BundledFrameByAbsoluteName) {
  // An absolute path is used as given, outside the Scalable folder this fixture sets; Gold adds 40
  // x 40, so 40 x 30 becomes 80 x 70.
  const QString gold = JoinPath(
      JoinPath(AppFolders().ResourcesFolder, "Frames/Scalable"), "Gold.ini");
  TImageProcessFrameScalable item(nullptr);
  const IGPImage dest = Run(item, gold);
  ASSERT_TRUE(dest);
  EXPECT_EQ(dest->Pixels().size(), QSize(80, 70));
}

TEST(RelativeFrameName, StripsTheScalableFolderOnly) {
  const QString sep = QDir::separator();
  // The folder is stripped with or without a trailing separator, but only when it matches case for
  // case and ends at a path separator, so ScalableX stays whole. Otherwise the full path comes
  // back with native separators.
  const struct {
    QString Path, Folder, Expected;
  } cases[] = {
      {"/home/a/Frames/Scalable/Sub/Inner.ini", "/home/a/Frames/Scalable", "Sub" + sep + "Inner.ini"},
      {"/home/a/Frames/Scalable/Plain.ini", "/home/a/Frames/Scalable/", "Plain.ini"},
      {"/home/a/Frames/Scalable/Plain.ini", "/home/a/frames/scalable/", // another folder here
       QDir::toNativeSeparators("/home/a/Frames/Scalable/Plain.ini")},
      {"/home/a/Frames/ScalableX/Plain.ini", "/home/a/Frames/Scalable",
       QDir::toNativeSeparators("/home/a/Frames/ScalableX/Plain.ini")},
      {"/other/Frames/Scalable/Plain.ini", "/home/a/Frames/Scalable",
       QDir::toNativeSeparators("/other/Frames/Scalable/Plain.ini")},
  };
  for (const auto &c : cases)
    EXPECT_EQ(RelativeFrameName(c.Path, c.Folder), c.Expected) << c.Path.toStdString();
}

// The user's own frames (an installed copy) and the bundled ones go by their names inside
// whichever folder holds them, as the resource search finds both.
TEST(RelativeFrameName, IsTakenInsideTheFirstFolderThatHoldsTheFile) {
  const QString sep = QDir::separator();
  const QStringList folders = {"/home/a/.local/share/tessella/Resources/Frames/Scalable",
                               "/usr/share/tessella/Resources/Frames/Scalable"};
  const struct {
    QString Path, Expected;
  } cases[] = {
      {"/home/a/.local/share/tessella/Resources/Frames/Scalable/Mine/Gold.ini", "Mine" + sep + "Gold.ini"},
      {"/usr/share/tessella/Resources/Frames/Scalable/Plain.ini", "Plain.ini"},
      {"/elsewhere/Plain.ini", QDir::toNativeSeparators("/elsewhere/Plain.ini")},
  };
  for (const auto &c : cases)
    EXPECT_EQ(RelativeFrameName(c.Path, folders), c.Expected) << c.Path.toStdString();
}

// The picker's scan over the user's frames and the bundled ones lists both, the user's first.
TEST(FrameScan, ScansEveryFolderInOrder) {
  TempDir user, bundled;
  frametest::WriteTenPixelFrame(bundled.path(), "Bundled");
  frametest::WriteTenPixelFrame(user.file("Mine"), "Own");
  TFrameScan scan(QStringList{user.path(), bundled.path()}, kFrameFileMasks);
  // Wait blocks until the scan ends, so Entries is complete. Entries are named by file name
  // without extension, the first folder's before the second's, subfolders included.
  scan.Start();
  scan.Wait();
  QStringList names;
  for (const TFrameItem &entry : scan.Entries())
    names << entry.Name;
  EXPECT_EQ(names, (QStringList{"Own", "Bundled"}));
}

// A picker as the window would be: a real scan of the folder the item names, then a script
// playing the user.
class TScriptedPicker : public IFrameDialog {
public:
  // The script plays the user: it may set Preview and Selected and call the item, and it returns
  // whether the dialog was accepted.
  std::function<bool(TScriptedPicker &)> Script;
  QString Caption, Name, Root, Exts;
  bool Preview = false;
  int Selected = -1;
  std::unique_ptr<TFrameScan> Scan;

  // The scan is built here from the root and masks the item set beforehand, so Scan, EntryPath and
  // IndexOf are usable only from the script onward.
  bool ShowModal() override {
    Scan = std::make_unique<TFrameScan>(Root, Exts);
    Scan->Start();
    Scan->Wait();
    return Script(*this);
  }
  void SetCaption(const QString &caption) override { Caption = caption; }
  bool PreviewChecked() const override { return Preview; }
  void SetFrameName(const QString &name) override { Name = name; }
  QString FrameName() const override { return Name; }
  void SetFrameRoot(const QString &folder) override { Root = folder; }
  void SetFrameExts(const QString &masks) override { Exts = masks; }
  int SelectedIndex() const override { return Selected; }
  // An index the scan has not reported gives no path.
  std::optional<QString> EntryPath(int index) const override {
    const auto entry = Scan->Entry(index);
    return entry ? std::optional<QString>(entry->Path) : std::nullopt;
  }
  // Finds an entry by its name without extension; returns -1 when the scan has none.
  int IndexOf(const QString &name) const {
    const auto entries = Scan->Entries();
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].Name == name)
        return int(i);
    return -1;
  }
};

class TScriptedFrameHost : public IDialogHost {
public:
  std::function<bool(TScriptedPicker &)> Script;
  TScriptedPicker *Last = nullptr;
  // This host makes no parameter dialogs; only the frame picker is scripted.
  std::unique_ptr<IParamDialog> CreateParamDialog(TImageProcessItem &, QObject *) override {
    return nullptr;
  }
  std::unique_ptr<IFrameDialog> CreateFrameDialog(TImageProcessFrameScalable &,
                                                  QObject *) override {
    // Each picker gets a copy of the current script; Last is a non-owning pointer, and the caller
    // owns the picker.
    auto picker = std::make_unique<TScriptedPicker>();
    picker->Script = Script;
    Last = picker.get();
    return picker;
  }
};

struct PickerTest : ScalableFrameTest {
  TScriptedFrameHost Host;
  TImageProcessFrameScalable Item{nullptr};
  // Every preview the item emits, with its tick.
  std::vector<std::pair<IGPImage, uint32_t>> Previews;

  void SetUp() override {
    ScalableFrameTest::SetUp();
    // The item takes its picker from the installed host, which TearDown clears again.
    SetDialogHost(&Host);
    Item.GetParams()[kFrameParam].Value = "Plain.ini";
    Item.SetSource(Picture);
    Item.SetOnPreview([this](const IGPImage &image, uint32_t tick) {
      Previews.emplace_back(image, tick);
    });
  }
  void TearDown() override { SetDialogHost(nullptr); }
  QString Frame() { return Item.GetParams()[kFrameParam].Value.toString(); }
};

TEST_F(PickerTest, ChoosingAFrameInASubfolderStoresItWithItsSubfolder) {
  // By the time the script runs, the item has set up the picker: caption, stored frame name, the
  // Scalable folder as root and the three frame masks. The scan found only Plain and Inner, not
  // Plain.txt or Plain.png.
  Host.Script = [&](TScriptedPicker &picker) {
    EXPECT_EQ(picker.Caption, "Scalable Frame - Setting");
    EXPECT_EQ(picker.Name, "Plain.ini");
    EXPECT_EQ(picker.Root, AppFolders().ScalableFramesFolder);
    EXPECT_EQ(picker.Exts, "*.ini;*.nlf;*.nlf2");
    EXPECT_FALSE(Item.GetPreview()) << "preview follows the unchecked box";
    EXPECT_EQ(picker.Scan->Count(), 2);
    picker.Selected = picker.IndexOf("Inner");
    return true;
  };
  Item.ConfigDialog();
  // Accepting stores the name relative to the Scalable folder with the native separator.
  // Afterwards GetParamsChanged reports false, preview is back on, the dialog is released and no
  // preview was emitted.
  EXPECT_EQ(Frame(), "Sub" + QString(QDir::separator()) + "Inner.ini");
  EXPECT_FALSE(Item.GetParamsChanged());
  EXPECT_TRUE(Item.GetPreview());
  EXPECT_EQ(Item.Dialog(), nullptr);
  EXPECT_TRUE(Previews.empty());
}

TEST_F(PickerTest, CancelOrNoSelectionKeepsTheFrame) {
  for (bool ok : {false, true}) {
    Host.Script = [&](TScriptedPicker &picker) {
      // ok false cancels with Inner selected, and ok true accepts with nothing selected; neither
      // changes the stored frame.
      picker.Selected = ok ? -1 : picker.IndexOf("Inner");
      return ok;
    };
    Item.ConfigDialog();
    EXPECT_EQ(Frame(), "Plain.ini");
  }
}

TEST_F(PickerTest, PreviewShowsTheSelectedFrameAndKeepsTheStoredOne) {
  Host.Script = [&](TScriptedPicker &picker) {
    const int inner = picker.IndexOf("Inner");
    Item.DoPreview(inner, true); // box unchecked: nothing
    EXPECT_TRUE(Previews.empty());
    picker.Preview = true;
    picker.Selected = inner;
    // With the box checked and Inner selected, the item emits Inner's framed preview and writes
    // the entry's path into the picker's name.
    Item.IsPreview();
    EXPECT_EQ(picker.Name, picker.EntryPath(inner));
    picker.Preview = false;
    Item.IsPreview(); // unchecked again: the unprocessed source
    EXPECT_EQ(Frame(), "Plain.ini") << "a preview never changes the stored frame";
    return false;
  };
  Item.ConfigDialog();
  ASSERT_EQ(Previews.size(), 2u);
  // Two previews: Inner framed at 60 x 50 with a non-zero tick, then the untouched source with
  // tick 0. Dest was never set.
  EXPECT_EQ(Previews[0].first->Pixels().size(), QSize(60, 50));
  EXPECT_EQ(testsupport::PixelAt(Previews[0].first, 10, 10), testsupport::PixelAt(Picture, 0, 0));
  EXPECT_NE(Previews[0].second, 0u);
  EXPECT_EQ(Previews[1], std::make_pair(Picture, 0u));
  EXPECT_EQ(Item.GetDest(), nullptr);
  EXPECT_EQ(Frame(), "Plain.ini");

  // Outside the picker (the Test button) the stored frame is shown; an unknown one shows the
  // picture unchanged.
  Previews.clear();
  Item.DoPreview();
  Item.GetParams()[kFrameParam].Value = "Missing.ini";
  Item.DoPreview();
  ASSERT_EQ(Previews.size(), 2u);
  EXPECT_EQ(Previews[0].first->Pixels().size(), QSize(60, 50));
  EXPECT_EQ(Previews[1].first, Picture);
}

TEST_F(PickerTest, PreviewOfAnEntryTheScanHasNotReportedFailsAndKeepsTheFrame) {
  Host.Script = [&](TScriptedPicker &picker) {
    picker.Preview = true;
    Item.IsPreview();
    // Index 7 lies past the two entries the scan found, so DoPreview raises instead of framing.
    // The one preview already emitted, with nothing selected, used the stored Plain.ini.
    EXPECT_THROW(Item.DoPreview(7, true), ETessellaError);
    return false;
  };
  Item.ConfigDialog();
  EXPECT_EQ(Frame(), "Plain.ini");
  ASSERT_EQ(Previews.size(), 1u) << "no selection: the stored frame";
  EXPECT_EQ(Previews[0].first->Pixels().size(), QSize(60, 50));
}

TEST_F(PickerTest, WithoutAPickerFromTheHostNothingHappens) {
  struct : IDialogHost {
    std::unique_ptr<IParamDialog> CreateParamDialog(TImageProcessItem &, QObject *) override {
      return nullptr;
    }
  } plainHost;
  // With a host that supplies no picker, ConfigDialog returns without touching the stored frame or
  // the preview flag.
  SetDialogHost(&plainHost);
  Item.ConfigDialog();
  EXPECT_EQ(Frame(), "Plain.ini");
  EXPECT_TRUE(Item.GetPreview());
}

} // namespace
