// The parameter dialog with real widgets: rows by kind, checks when a row is left, Ok and
// Cancel, Escape, the wheel, the colour chooser, and the background preview against a chain's
// result.
#include "app_fixture.h"

#include "app/dialogs/frame_picker.h"
#include "app/dialogs/param_dialog.h"
#include "app/dialogs/param_row_edit.h"
#include "app/dialogs/window_dialog_host.h"
#include "core/base/translate.h"
#include "processing/chain_file.h"
#include "processing/item_catalogue.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTableWidget>
#include <QToolButton>
#include <QWheelEvent>

using namespace tessella;
using namespace tessella::app;
using namespace tessella::apptest;

namespace {

// A picture with a different colour in every pixel, so that geometry and colour changes show.
IGPImage Pattern(int w, int h) {
  IGPImage image = CreateBitmap(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image->ScanLine(y)[x] = 0xFF000000u | uint32_t(x * 4) << 16 | uint32_t(y * 5) << 8 | 0x40u;
  return image;
}

bool SamePixels(const IGPImage &a, const IGPImage &b) {
  return a && b && a->Pixels().convertToFormat(QImage::Format_ARGB32) ==
                       b->Pixels().convertToFormat(QImage::Format_ARGB32);
}

class ParamDialogFixture : public AppFixture {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    Host.Install();
  }
  // Opens the item's dialog on the photo (or without one) and plays the script in it.
  void Configure(TImageProcessItem &item, std::function<void(TFormBaseConfigDlg &)> script,
                 bool withPhoto = true) {
    item.SetSource(withPhoto ? Photo : IGPImage());
    item.SetOnPreview(withPhoto ? TOnPreview([this](const IGPImage &picture, uint32_t tick) {
      Previews.push_back(picture);
      Ticks.push_back(tick);
    })
                                : TOnPreview());
    Questions.ModalScripts.push_back(
        [script](QWidget &dialog) { script(dynamic_cast<TFormBaseConfigDlg &>(dialog)); });
    item.ConfigDialog();
    item.SetSource({});
  }
  static QLineEdit *Line(TFormBaseConfigDlg &dialog, int row) {
    return dialog.RowEditor(row)->LineEdit();
  }
  // Replaces a row's text by typing, then presses Enter, which leaves the row.
  static void Type(TFormBaseConfigDlg &dialog, int row, const QString &text) {
    QLineEdit *line = Line(dialog, row);
    line->selectAll();
    QTest::keyClicks(line, text);
    QTest::keyClick(line, Qt::Key_Return);
  }
  static void Click(TFormBaseConfigDlg &dialog, const char *name) {
    dialog.findChild<QPushButton *>(QLatin1String(name))->click();
  }
  bool WaitForPreviews(size_t count) {
    return QTest::qWaitFor([&] { return Previews.size() >= count; }, 20000);
  }

  TWindowDialogHost Host{Questions, nullptr};
  IGPImage Photo = Pattern(64, 48);
  std::vector<IGPImage> Previews;
  std::vector<uint32_t> Ticks;
};

TEST_F(ParamDialogFixture, RowsFollowTheParameterKinds) {
  auto item = CreateCatalogueItem("Rounded Image");
  Configure(*item, [](TFormBaseConfigDlg &dialog) {
    EXPECT_EQ(dialog.windowTitle(), Tr("Rounded Image") + Tr(" - Setting"));
    EXPECT_EQ(dialog.objectName(), "TFormBaseConfigDlg");
    EXPECT_FALSE(dialog.PreviewChecked());
    EXPECT_TRUE(dialog.findChild<QPushButton *>("btnCancel")->isDefault());
    ASSERT_EQ(dialog.RowCount(), 9);
    EXPECT_EQ(dialog.ValueOf(Tr("Radius")), "10");
    EXPECT_EQ(dialog.RowText(3), "#FFFFFF");
    EXPECT_EQ(dialog.RowText(4), "None");
    // Integers and colours are free text; Booleans a read-only choice of True and False.
    EXPECT_NE(Line(dialog, 1), nullptr);
    EXPECT_NE(Line(dialog, 3), nullptr);
    QComboBox *corner = dialog.RowEditor(5)->ComboBox();
    ASSERT_NE(corner, nullptr);
    EXPECT_FALSE(corner->isEditable());
    EXPECT_EQ(corner->currentText(), "True");
    EXPECT_EQ(corner->count(), 2);
    for (int row = 1; row <= dialog.RowCount(); ++row)
      EXPECT_NE(dialog.RowEditor(row)->EditButton(), nullptr) << row;
  });
  EXPECT_EQ(Questions.Modals, QStringList{"TFormBaseConfigDlg"});
}

TEST_F(ParamDialogFixture, LeftRowsAreCheckedAndOkStoresTheirValues) {
  auto flip = CreateCatalogueItem("Flip Image");
  Configure(*flip, [](TFormBaseConfigDlg &dialog) {
    QComboBox *direction = dialog.RowEditor(1)->ComboBox();
    ASSERT_TRUE(direction && direction->isEditable());
    Type(dialog, 1, "xz"); // not in the pick list: the row shows the value again
    EXPECT_EQ(dialog.RowText(1), "X");
    Type(dialog, 1, "xy"); // in the list but for its case: kept as typed
    EXPECT_EQ(dialog.RowText(1), "xy");
    Click(dialog, "btnOk");
  });
  EXPECT_EQ(flip->GetParams()[0].Value.toString(), "xy");
  EXPECT_TRUE(flip->GetParamsChanged());

  auto rounded = CreateCatalogueItem("Rounded Image");
  Configure(*rounded, [this](TFormBaseConfigDlg &dialog) {
    Type(dialog, 1, "1000"); // limited to the range as the row is left
    EXPECT_EQ(dialog.RowText(1), "50");
    Type(dialog, 2, "abc"); // not a number: reported, the row keeps the text
    EXPECT_EQ(dialog.RowText(2), "abc");
    EXPECT_EQ(Questions.Errors.size(), 1);
    Type(dialog, 3, "clRed");
    EXPECT_EQ(dialog.RowText(3), "#FF0000");
    dialog.RowEditor(9)->ComboBox()->setCurrentText("False");
    Click(dialog, "btnOk");
  });
  const TIPAParams &params = rounded->GetParams();
  EXPECT_EQ(params[0].Value.toInt(), 50);
  EXPECT_EQ(params[1].Value.toInt(), 1) << "a text that does not convert leaves the value";
  EXPECT_EQ(params[2].Value.toString(), "#FF0000");
  EXPECT_EQ(params[8].Value.toString(), "False");
}

TEST_F(ParamDialogFixture, CancelLeavesEveryValueAsItWas) {
  auto item = CreateCatalogueItem("Rounded Image");
  const TIPAParams before = item->GetParams();
  Configure(*item, [this](TFormBaseConfigDlg &dialog) {
    dialog.findChild<QCheckBox *>("chkPreview")->setChecked(true);
    Type(dialog, 1, "40");
    Type(dialog, 3, "#00FF00");
    dialog.RowEditor(5)->ComboBox()->setCurrentText("False");
    EXPECT_TRUE(WaitForPreviews(1));
    Click(dialog, "btnCancel");
  });
  for (size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(item->GetParams()[i].Value, before[i].Value) << i;
  EXPECT_FALSE(item->GetParamsChanged());
  EXPECT_TRUE(item->GetPreview()) << "the item previews again outside the dialog";

  Configure(*item, [](TFormBaseConfigDlg &dialog) { Click(dialog, "btnOk"); });
  EXPECT_TRUE(item->GetParamsChanged()) << "Ok sets the mark even without a change";
}

// The wheel over a value the user is not editing changes nothing, so Ok stores nothing the user
// did not choose; over the value being edited it steps through the choices.
TEST_F(ParamDialogFixture, TheWheelChangesOnlyTheValueBeingEdited) {
  const auto wheelDown = [](QWidget *target) {
    const QPointF at = QRectF(target->rect()).center();
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
  };
  const struct {
    const char *item;
    int row; // a True/False row, a pick-list row
  } cases[] = {{"Rounded Image", 5}, {"Flip Image", 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.item);
    auto item = CreateCatalogueItem(c.item);
    const auto stored = [&] { return ParamValueText(item->GetParams()[size_t(c.row - 1)]); };
    const QString before = stored();
    for (const bool focused : {false, true}) {
      SCOPED_TRACE(focused);
      Configure(*item, [&](TFormBaseConfigDlg &dialog) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QComboBox *value = dialog.RowEditor(c.row)->ComboBox();
        (focused ? static_cast<QWidget *>(value) : dialog.findChild<QPushButton *>("btnCancel"))->setFocus();
        ASSERT_EQ(value->hasFocus(), focused);
        const QString shown = value->currentText();
        wheelDown(value);
        EXPECT_EQ(value->currentText() != shown, focused);
        Click(dialog, "btnOk");
      });
      EXPECT_EQ(stored() != before, focused) << stored().toStdString();
    }
  }
}

TEST_F(ParamDialogFixture, EscapeInTheGridMovesTheFocusToCancel) {
  auto item = CreateCatalogueItem("Rounded Image");
  Configure(*item, [](TFormBaseConfigDlg &dialog) {
    QLineEdit *line = Line(dialog, 2);
    line->setFocus();
    QTest::keyClick(line, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible()) << "Escape does not close the dialog";
    EXPECT_EQ(dialog.focusWidget(), dialog.findChild<QPushButton *>("btnCancel"));
    QTest::keyClick(dialog.Grid(), Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
  });
}

// Tab leaves a row as a click elsewhere does: the row is checked, and the next row's editor
// takes the focus; after the last row come Preview, Ok and Cancel.
TEST_F(ParamDialogFixture, TabLeavesARowCheckingItAndGoesToTheNextRow) {
  auto item = CreateCatalogueItem("Rounded Image");
  Configure(*item, [](TFormBaseConfigDlg &dialog) {
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QLineEdit *radius = Line(dialog, 1);
    radius->setFocus();
    radius->selectAll();
    QTest::keyClicks(radius, "1000");
    QTest::keyClick(radius, Qt::Key_Tab);
    EXPECT_EQ(dialog.RowText(1), "50") << "limited to the range as the row is left";
    EXPECT_EQ(QApplication::focusWidget(), Line(dialog, 2));
    EXPECT_EQ(dialog.CurrentRow(), 2);
    QTest::keyClick(Line(dialog, 2), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), radius);
    QWidget *last = dialog.RowEditor(dialog.RowCount())->FocusTarget();
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.findChild<QCheckBox *>("chkPreview"));
    EXPECT_TRUE(dialog.isVisible());
  });
}

TEST_F(ParamDialogFixture, TheEditButtonOfAColourRowOpensTheColourChooser) {
  auto item = CreateCatalogueItem("Rounded Image");
  Questions.Colors.push_back(QColor(0x12, 0xAB, 0xEF));
  Questions.Colors.push_back(std::nullopt);
  Configure(*item, [](TFormBaseConfigDlg &dialog) {
    dialog.RowEditor(4)->EditButton()->click();
    EXPECT_EQ(dialog.RowText(4), "#12ABEF");
    dialog.RowEditor(3)->EditButton()->click(); // cancelled: the row stays
    EXPECT_EQ(dialog.RowText(3), "#FFFFFF");
    dialog.RowEditor(1)->EditButton()->click(); // an integer row has nothing behind it
    EXPECT_EQ(dialog.RowText(1), "10");
    Click(dialog, "btnOk");
  });
  EXPECT_TRUE(Questions.Colors.empty()) << "only the two colour rows asked";
  EXPECT_EQ(item->GetParams()[3].Value.toString(), "#12ABEF");
}

TEST_F(ParamDialogFixture, WithoutAPhotoThereIsNoPreview) {
  auto item = CreateCatalogueItem("Rounded Image");
  Configure(
      *item,
      [](TFormBaseConfigDlg &dialog) {
        QCheckBox *preview = dialog.findChild<QCheckBox *>("chkPreview");
        EXPECT_FALSE(preview->isEnabled());
        preview->setChecked(true);
        Type(dialog, 1, "30");
        EXPECT_FALSE(dialog.PreviewBusy());
      },
      false);
  EXPECT_TRUE(Previews.empty());
}

// Ticking Preview shows the item's result; every later change shows the newest values only;
// unticking shows the photo again with tick 0.
TEST_F(ParamDialogFixture, PreviewFollowsTheRowsAndTheNewestChangeWins) {
  auto item = CreateCatalogueItem("Scale Image");
  const int widthRow = [&] {
    for (size_t i = 0; i < item->GetParams().size(); ++i)
      if (item->GetParams()[i].Data == pkInteger)
        return int(i) + 1;
    return 0;
  }();
  ASSERT_GT(widthRow, 0);
  Configure(*item, [&](TFormBaseConfigDlg &dialog) {
    dialog.findChild<QCheckBox *>("chkPreview")->setChecked(true);
    ASSERT_TRUE(WaitForPreviews(1));
    EXPECT_NE(Ticks.back(), 0u);
    const size_t before = Previews.size();
    for (const char *text : {"20", "30", "40"}) // without waiting: only the last one is shown
      Type(dialog, widthRow, text);
    ASSERT_TRUE(WaitForPreviews(before + 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.PreviewBusy(); }, 20000));
    QCoreApplication::sendPostedEvents(); // the runner posts every result before it goes idle
    EXPECT_EQ(Previews.size(), before + 1);
    TProcessChain chain;
    chain.push_back(CreateCatalogueItem("Scale Image"));
    chain[0]->SetEnabled(true);
    ApplyParamText(chain[0]->GetParams()[size_t(widthRow - 1)], "40");
    IGPImage expected = Photo;
    RunChain(expected, &chain);
    EXPECT_TRUE(SamePixels(Previews.back(), expected));
    dialog.findChild<QCheckBox *>("chkPreview")->setChecked(false);
    EXPECT_EQ(Previews.back(), Photo);
    EXPECT_EQ(Ticks.back(), 0u);
  });
}

// Every item with parameters opens its dialog, and its preview is what a chain holding the
// item makes of the photo; an item that fails in the chain reports its error from the preview.
// Items that draw random numbers are only checked for the picture's size.
TEST_F(ParamDialogFixture, EveryItemPreviewsWhatItsChainWrites) {
  int dialogs = 0, failing = 0;
  for (const TCatalogueEntry &entry : ItemCatalogue()) {
    SCOPED_TRACE(entry.Name);
    auto item = entry.Create(nullptr);
    TProcessChain chain;
    chain.push_back(entry.Create(nullptr));
    chain[0]->SetEnabled(true);
    IGPImage first = Photo, second = Photo;
    bool fails = false;
    try {
      RunChain(first, &chain);
      RunChain(second, &chain);
    } catch (const std::exception &) {
      fails = true;
    }
    Previews.clear();
    const qsizetype modals = Questions.Modals.size(), errors = Questions.Errors.size();
    Questions.ModalScripts.clear();
    item->SetSource(Photo);
    item->SetOnPreview([this](const IGPImage &picture, uint32_t) { Previews.push_back(picture); });
    Questions.ModalScripts.push_back([&](QWidget &dialog) {
      dialog.findChild<QCheckBox *>("chkPreview")->setChecked(true);
      EXPECT_TRUE(QTest::qWaitFor(
          [&] { return !Previews.empty() || Questions.Errors.size() > errors; }, 20000));
    });
    item->ConfigDialog();
    if (item->GetParamscount() == 0) {
      EXPECT_EQ(Questions.Modals.size(), modals) << "no dialog without parameters";
      continue;
    }
    ++dialogs;
    if (fails) {
      ++failing;
      EXPECT_TRUE(Previews.empty());
      EXPECT_EQ(Questions.Errors.size(), errors + 1);
      continue;
    }
    ASSERT_EQ(Previews.size(), 1u);
    ASSERT_TRUE(Previews[0]);
    if (SamePixels(first, second))
      EXPECT_TRUE(SamePixels(Previews[0], first));
    else
      EXPECT_EQ(Previews[0]->Pixels().size(), first->Pixels().size());
  }
  EXPECT_GT(dialogs, 20);
  EXPECT_LE(failing, 1);
}

} // namespace
