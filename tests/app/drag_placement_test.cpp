// Placing elements with the mouse in the preview: a drag stores the anchor nearest to where the
// element was dropped and the margins, in the element's own unit, that make the batch draw it
// there; one Undo takes the drag back. A click selects the element in the editor; the middle
// button and Ctrl with the left one pan without moving anything.
#include "app_fixture.h"

#include "app/preview/drag_placement.h"
#include "app/preview/preview_panel.h"
#include "app/preview/sample_view.h"
#include "core/config/ini_file.h"
#include "support/test_support.h"
#include "watermark/relative_size.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <optional>

using namespace tessella;
using namespace tessella::apptest;

namespace {

constexpr QSize kPhoto(600, 400);

class DragFixture : public AppFixture {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    MakeProgramFolder(true);
  }
  // The window at the size of a large screen, on a grey photo, with the bundled showcase
  // watermark (a text at the bottom left, a logo at the bottom right) in the given unit.
  void OpenWith(const QString &unit) {
    QByteArray showcase = testsupport::ReadFile(WmtPath("showcase"));
    showcase.replace("SizeUnit=short", "SizeUnit=" + unit.toUtf8());
    testsupport::WriteFile(WmtPath("dragged"), showcase);
    testsupport::WriteFile(SettingsFile(), "[Application]\nLastWatermark=dragged\n");
    QImage photo(kPhoto, QImage::Format_RGB32);
    photo.fill(QColor(90, 90, 90));
    const QString file = QDir(Home.path()).filePath("grey.png");
    ASSERT_TRUE(photo.save(file));
    Open({file});
    Form->resize(1536, 864);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    WaitForPreview();
  }
  void WaitForPreview() {
    Form->Redraw();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Form->PreviewBusy(); }, 20000));
  }
  app::TSampleView &View() { return Form->Preview().View(); }
  app::TPlacedElement Placed(bool text) {
    for (const app::TPlacedElement &placed : View().Elements())
      if (placed.Text == text && placed.Index == 0)
        return placed;
    ADD_FAILURE() << "the element is not in the preview";
    return {};
  }
  // Drags with the left button from one picture point by a distance in viewport pixels; the
  // distance it makes on the picture.
  QPointF Drag(QPointF from, QPoint by, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers keys = {}) {
    QWidget *viewport = View().viewport();
    const QPoint start = View().ViewportPoint(from).toPoint();
    QTest::mousePress(viewport, button, keys, start);
    QTest::mouseMove(viewport, start + by / 2);
    QTest::mouseMove(viewport, start + by);
    QTest::mouseRelease(viewport, button, keys, start + by);
    return QPointF(by) / View().ShownScale();
  }
};

TEST_F(DragFixture, ADragStoresTheNearestAnchorAndTheMarginsInTheElementsUnit) {
  for (const char *unit : {"px", "short"}) {
    SCOPED_TRACE(unit);
    OpenWith(QLatin1String(unit));
    const TWaterMarkText before = *Form->Watermark().Texts[0];
    ASSERT_EQ(before.Location, ptBottomLeft);
    const app::TPlacedElement placed = Placed(true);
    // From the bottom left to the top right third.
    const QPoint by = (View().ViewportPoint({kPhoto.width() * 0.8, kPhoto.height() * 0.15}) -
                       View().ViewportPoint(placed.Box.center())).toPoint();
    const QPointF moved = Drag(placed.Box.center(), by);

    const QRectF landed = placed.Box.translated(moved);
    const TWaterMarkText &after = *Form->Watermark().Texts[0];
    EXPECT_EQ(after.Location, ptTopRight);
    EXPECT_EQ(after.SizeUnit, before.SizeUnit);
    const double right = kPhoto.width() - landed.right(), top = landed.top();
    if (after.SizeUnit == suPixels) {
      EXPECT_EQ(after.HMargin, std::lround(right));
      EXPECT_EQ(after.VMargin, std::lround(top));
      EXPECT_EQ(after.RelHMargin, before.RelHMargin) << "the other unit's values stay";
    } else {
      const double edge = UnitEdge(after.SizeUnit, kPhoto);
      EXPECT_NEAR(after.RelHMargin, right / edge * 100, 0.006);
      EXPECT_NEAR(after.RelVMargin, top / edge * 100, 0.006);
      EXPECT_EQ(after.HMargin, before.HMargin) << "the other unit's values stay";
    }
    // The photo drawn again has the element where it was dropped.
    WaitForPreview();
    const QRectF redrawn = Placed(true).Box;
    EXPECT_NEAR(redrawn.left(), landed.left(), 1.5);
    EXPECT_NEAR(redrawn.top(), landed.top(), 1.5);

    // Saved, the file holds the new place.
    Find<QAbstractButton>("btnWatermarkSave")->click();
    const TIniFile saved(WmtPath("dragged"));
    EXPECT_EQ(saved.ReadInteger("Text_0", "Location", -1), int(ptTopRight));

    // One Undo brings back the place before the drag; Redo the drag.
    QAction *undo = Form->findChild<QAction *>("actUndo");
    ASSERT_NE(undo, nullptr);
    undo->trigger();
    EXPECT_EQ(Form->Watermark().Texts[0]->Location, ptBottomLeft);
    EXPECT_EQ(Form->Watermark().Texts[0]->HMargin, before.HMargin);
    EXPECT_EQ(Form->Watermark().Texts[0]->RelVMargin, before.RelVMargin);
    EXPECT_FALSE(undo->isEnabled()) << "the drag was one step";
    Form->findChild<QAction *>("actRedo")->trigger();
    EXPECT_EQ(Form->Watermark().Texts[0]->Location, ptTopRight);
  }
}

TEST_F(DragFixture, AClickSelectsTheElementAndPanningMovesNothing) {
  OpenWith(QStringLiteral("px"));
  ASSERT_EQ(Form->Binding().WatermarkDrawMode, wmtText);
  const TWaterMarkImage logo = *Form->Watermark().Images[0];
  // A point of the logo where no text is drawn over it.
  const QRectF logoBox = Placed(false).Box;
  std::optional<QPointF> corner;
  for (const QPointF at : {logoBox.center(), logoBox.topRight() + QPointF(-4, 4), logoBox.topLeft() + QPointF(4, 4),
                           logoBox.bottomRight() - QPointF(4, 4)}) {
    const auto hit = View().ElementAt(View().ViewportPoint(at).toPoint());
    if (hit && !hit->Text && !corner)
      corner = at;
  }
  ASSERT_TRUE(corner.has_value());
  QSignalSpy clicked(&View(), &app::TSampleView::ElementClicked);
  Drag(*corner, {0, 0});
  ASSERT_EQ(clicked.size(), 1);
  EXPECT_EQ(Form->Binding().WatermarkDrawMode, wmtImage) << "the image page shows the logo";
  EXPECT_EQ(Form->ImageIndex(), 0);
  EXPECT_EQ(Form->Watermark().Images[0]->Location, logo.Location);
  EXPECT_EQ(Form->Watermark().Images[0]->HMargin, logo.HMargin);

  // Zoomed in on the text: the pointer starts on it.
  const TWaterMarkText text = *Form->Watermark().Texts[0];
  View().ZoomTo(4);
  for (const auto &[button, keys] : {std::pair{Qt::MiddleButton, Qt::KeyboardModifiers()},
                                     std::pair{Qt::LeftButton, Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
    SCOPED_TRACE(int(button));
    const QPointF on = Placed(true).Box.center();
    QScrollBar *across = View().horizontalScrollBar();
    across->setValue(int(View().ViewportPoint(on).x() - View().ViewportPoint({0, 0}).x()) -
                     View().viewport()->width() / 2);
    View().verticalScrollBar()->setValue(int(View().ViewportPoint(on).y() - View().ViewportPoint({0, 0}).y()) -
                                         View().viewport()->height() / 2);
    ASSERT_TRUE(View().viewport()->rect().contains(View().ViewportPoint(on).toPoint()));
    ASSERT_TRUE(View().ElementAt(View().ViewportPoint(on)).has_value());
    const int start = across->value();
    Drag(on, {-40, 0}, button, keys);
    EXPECT_EQ(across->value(), start + 40);
    EXPECT_EQ(Form->Watermark().Texts[0]->Location, text.Location);
    EXPECT_EQ(Form->Watermark().Texts[0]->HMargin, text.HMargin);
  }
}

// The anchor nearest to where the element lands is kept, by the thirds of the picture; the
// margins put it exactly there. Checked against the placement's own formulas.
TEST(DraggedPlacement, EachThirdGivesItsAnchorAndTheMarginsThatPutTheBoxThere) {
  const QSize picture(900, 600);
  const QRectF box(30, 40, 120, 60);
  TWaterMarkPlacement pixels;
  pixels.Location = ptTopLeft;
  const struct {
    QPointF Centre; // where the box's centre lands
    TPosType Anchor;
  } cases[] = {{{100, 100}, ptTopLeft},      {{450, 80}, ptTopMiddle},     {{800, 50}, ptTopRight},
               {{120, 300}, ptMiddleLeft},   {{450, 300}, ptCenter},       {{850, 310}, ptMiddleRight},
               {{100, 550}, ptBottomLeft},   {{451, 560}, ptBottomMiddle}, {{820, 580}, ptBottomRight}};
  for (const auto &c : cases) {
    SCOPED_TRACE(int(c.Anchor));
    const QPointF moved = c.Centre - box.center();
    const TWaterMarkPlacement p = app::DraggedPlacement(pixels, {true, 0, box, 0, false}, moved, picture);
    EXPECT_EQ(p.Location, c.Anchor);
    // Where the placement puts a box of that size with these margins.
    const QRectF landed = box.translated(moved);
    const double W = picture.width(), H = picture.height(), w = box.width(), h = box.height();
    const int column = int(c.Anchor) % 3, row = int(c.Anchor) / 3;
    const double halfW = c.Anchor == ptTopMiddle ? std::floor(W / 2) : W / 2;
    const double x = column == 0 ? p.HMargin : column == 1 ? halfW - w / 2 + p.HMargin : W - w - p.HMargin;
    const double y = row == 0 ? p.VMargin : row == 1 ? H / 2 - h / 2 + p.VMargin : H - h - p.VMargin;
    EXPECT_NEAR(x, landed.left(), 0.5);
    EXPECT_NEAR(y, landed.top(), 0.5);
  }
  // A tiled pattern keeps its anchor and follows the pointer; a random one does not move.
  TWaterMarkPlacement tiled = pixels;
  tiled.Location = ptBottomRight;
  tiled.HMargin = 10;
  tiled.VMargin = 20;
  const TWaterMarkPlacement shifted = app::DraggedPlacement(tiled, {true, 0, {}, 0, true}, {30, -5}, picture);
  EXPECT_EQ(shifted.Location, ptBottomRight);
  EXPECT_EQ(shifted.HMargin, -20);
  EXPECT_EQ(shifted.VMargin, 25);
  TWaterMarkPlacement random = pixels;
  random.Location = ptRandom;
  EXPECT_EQ(app::DraggedPlacement(random, {true, 0, box, 0, false}, {30, 30}, picture).HMargin, 0);
}

} // namespace
