/*
 * Builds the macro menu from static tables and turns a chosen entry into an edit of the current
 * line edit. Each action's object name says what it does: "miMacroTag" plus a tag number, a preset
 * name, or the barcode prefix plus a symbology. Choose decodes that name. PrepareFor picks the
 * edit and enables groups for it. PopupFor also sets FPrepared, so that aboutToShow does not
 * switch back to the default edit; aboutToHide clears it again.
 */
#include "app/editor/macro_menu.h"

#include "core/base/errors.h"
#include "core/base/translate.h"
#include "macros/macro_tags.h"
#include "watermark/widget_markup.h"

#include <QLineEdit>

namespace tessella::app {

namespace {

// One entry that inserts a tag: its group, its sub-menu (or none) and its caption.
struct TTagEntry {
  const char *Group;
  const char *Submenu;
  const char *Caption;
  // Tag is the tag's index into kMacroTags; the EXIF and counter entries give it as a plain
  // number.
  int Tag;
};

// The captions are in menu order and pair index by index with kDateOffsets, for example
// "YYYY-MM-DD" with offset 3 and "YYYY" with offset 0.
constexpr const char *kDateCaptions[] = {TrNoop("YYYY-MM-DD"), TrNoop("MM-DD-YYYY"),
                                         TrNoop("DD-MM-YYYY"), TrNoop("YYYYMMDD"),
                                         TrNoop("MMDDYYYY"),   TrNoop("DDMMYYYY"),
                                         TrNoop("YYYY"),       TrNoop("MM"),
                                         TrNoop("DD")};
constexpr const char *kTimeCaptions[] = {TrNoop("HH:MM:SS"), TrNoop("HH:MM"), TrNoop("HHMMSS"),
                                         TrNoop("HHMM")};
// Table offsets of the date entries, in menu order, from the first date tag of a pass.
constexpr int kDateOffsets[] = {3, 4, 5, 6, 7, 8, 0, 1, 2};
// The four time tags follow the nine date tags: FirstTag + 9 to FirstTag + 12.
constexpr int kTimeOffset = 9;

// Each Group must name a sub-menu the constructor has already made before AddTagEntries runs,
// because findChild would otherwise return null.
constexpr TTagEntry kFixedEntries[] = {
    {"miMacroFolder", nullptr, TrNoop("Full Path"), mtPath},
    {"miMacroFolder", nullptr, TrNoop("Parent Path"), mtRPath},
    {"miMacroFile", nullptr, TrNoop("Name"), mtName},
    {"miMacroFile", nullptr, TrNoop("Ext."), mtExt},
    {"miMacroIncrement", nullptr, TrNoop(" 1 Digital"), 5},
    {"miMacroIncrement", nullptr, TrNoop("2 Digitals"), 6},
    {"miMacroIncrement", nullptr, TrNoop("3 Digitals"), 7},
    {"miMacroIncrement", nullptr, TrNoop("4 Digitals"), 8},
    {"miMacroExif", nullptr, TrNoop("Maker"), 9},
    {"miMacroExif", nullptr, TrNoop("Model"), 10},
    {"miMacroExif", nullptr, TrNoop("Aperture"), 11},
    {"miMacroExif", nullptr, TrNoop("Shutter Speed"), 12},
    {"miMacroExif", nullptr, TrNoop("ISO"), 13},
    {"miMacroExif", nullptr, TrNoop("EV Offset"), 14},
    {"miMacroExif", nullptr, TrNoop("Focal Length"), 15},
    {"miMacroExif", nullptr, TrNoop("35mm Equivalent"), 16},
    {"miMacroExif", nullptr, TrNoop("Lens"), mtLens},
};

// The symbologies of the barcode entries, in menu order; an empty name is a separator.
constexpr const char *kSymbologies[] = {
    "UPCA", "UPCE", "UPC_SUPPLEMENTAL_2DIGIT", "UPC_SUPPLEMENTAL_5DIGIT", "EAN13", "EAN8",
    "Interleaved2of5", "Standard2of5", "Industrial2of5", "CODE39", "CODE39Extended", "Codabar",
    "PostNet", "BOOKLAND", "ISBN", "", "JAN13", "MSI_Mod10", "MSI_2Mod10", "MSI_Mod11",
    "MSI_Mod11_Mod10", "Modified_Plessey", "CODE11", "USD8", "UCC12", "UCC13", "LOGMARS",
    "CODE128", "CODE128A", "CODE128B", "CODE128C", "", "ITF14", "CODE93", "TELEPEN", "FIM", "",
    "DataMatrix", "QRCode"};

// The presets insert a whole rename rule around the file name.
struct TPreset {
  const char *Name;
  const char *Caption;
  const char *Rule;
};
constexpr TPreset kPresets[] = {
    {"miMacroPresetPrefix", TrNoop("Prefix of filename"), "mark_<name/><ext/>"},
    {"miMacroPresetSuffix", TrNoop("Suffix of filename"), "<name/>_mark<ext/>"},
};

// Choose strips this prefix from an action's name to get the symbology, for example
// "miMacroWidgetBarCodeEAN13" gives "EAN13".
constexpr const char *kBarcodePrefix = "miMacroWidgetBarCode";

} // namespace

QString BarcodeMarkup(const QString &symbology, const QString &text) {
  TWidget widget;
  // These defaults hold when the text does not parse as widget markup, either through a false
  // result or an exception.
  widget.Width = 300;
  widget.Height = 150;
  widget.Data = text;
  TWidget parsed;
  try {
    // On success the parsed widget replaces every field. Its encoding is still overridden by the
    // symbology argument.
    if (ParseWidget(text, parsed))
      widget = parsed;
  } catch (const ETessellaError &) {
    // Text that is not markup becomes the data.
  }
  // The data is escaped so that any text gives markup that reads back as that text.
  return QStringLiteral("<widget type=\"barcode\" encode=\"%1\" width=\"%2\" height=\"%3\" "
                        "labeled=\"%4\" framesize=\"%5\">%6</widget>")
      .arg(symbology)
      .arg(widget.Width)
      .arg(widget.Height)
      .arg(widget.Labeled ? QStringLiteral("-1") : QStringLiteral("0"))
      .arg(widget.FrameSize)
      .arg(widget.Data.toHtmlEscaped());
}

TMacroMenu::TMacroMenu(QWidget *parent) : QMenu(parent) {
  setObjectName(QStringLiteral("pmMacro"));
  // The order of the Group calls is the order of the top-level menu.
  QMenu *presets = Group("miMacroPresets", TrNoop("Presets"));
  for (const TPreset &preset : kPresets)
    presets->addAction(QLatin1String(preset.Caption))->setObjectName(QLatin1String(preset.Name));
  Group("miMacroFolder", TrNoop("Folder"));
  Group("miMacroFile", TrNoop("Original File"));
  Group("miMacroIncrement", TrNoop("Auto Increment"));
  Group("miMacroExif", TrNoop("EXIF Info"));
  AddTagEntries();
  QMenu *widgets = Group("miMacroWidget", TrNoop("Dynamic Widget"));
  AddBarcodeEntries(widgets);
  QAction *calendar = widgets->addAction(QLatin1String(TrNoop("Calendar")));
  calendar->setObjectName(QStringLiteral("miMacroWidgetCalendar"));
  calendar->setEnabled(false);
  // The counter group starts disabled, and the calendar entry stays disabled.
  findChild<QMenu *>(QStringLiteral("miMacroIncrement"))->setEnabled(false);
  // Qt passes an action chosen in any sub-menu up to this menu's triggered signal.
  connect(this, &QMenu::triggered, this, [this](QAction *action) { Choose(action->objectName()); });
  // When the menu opens from the Macro button, no PopupFor came first, so it works on the default
  // edit with the rename-rule states.
  connect(this, &QMenu::aboutToShow, this, [this] {
    if (!FPrepared && FDefaultEdit)
      PrepareFor(FDefaultEdit, false);
  });
  // Clearing on hide lets the next button-opened menu fall back to the default edit.
  connect(this, &QMenu::aboutToHide, this, [this] { FPrepared = false; });
}

QMenu *TMacroMenu::Group(const char *objectName, const char *caption, QMenu *parent) {
  QMenu *group = (parent ? parent : this)->addMenu(QLatin1String(caption));
  group->setObjectName(QLatin1String(objectName));
  return group;
}

void TMacroMenu::AddTagEntries() {
  for (const TTagEntry &entry : kFixedEntries) {
    // findChild searches recursively, so group names must be unique within the menu.
    QMenu *group = findChild<QMenu *>(QLatin1String(entry.Group));
    group->addAction(QLatin1String(entry.Caption))
        ->setObjectName(QStringLiteral("miMacroTag%1").arg(entry.Tag));
  }
  // Date and time sub-menus: the file pass's tags under "Original File", the EXIF pass's under
  // "EXIF Info".
  const struct {
    const char *Group;
    int FirstTag;
  } datePasses[] = {{"miMacroFile", mtFileDateFirst}, {"miMacroExif", mtExifDateFirst}};
  for (const auto &pass : datePasses) {
    QMenu *group = findChild<QMenu *>(QLatin1String(pass.Group));
    const QString prefix = QLatin1String(pass.Group);
    // The temporary byte array lives until Group returns, and Group has copied the name by then.
    // The sub-menus are named, for example, "miMacroFileDate".
    QMenu *dates = Group((prefix + QStringLiteral("Date")).toLatin1().constData(), TrNoop("Date"), group);
    // The counts 9 and 4 are the sizes of kDateCaptions and kTimeCaptions.
    for (int i = 0; i < 9; ++i)
      dates->addAction(QLatin1String(kDateCaptions[i]))
          ->setObjectName(QStringLiteral("miMacroTag%1").arg(pass.FirstTag + kDateOffsets[i]));
    QMenu *times = Group((prefix + QStringLiteral("Time")).toLatin1().constData(), TrNoop("Time"), group);
    for (int i = 0; i < 4; ++i)
      times->addAction(QLatin1String(kTimeCaptions[i]))
          ->setObjectName(QStringLiteral("miMacroTag%1").arg(pass.FirstTag + kTimeOffset + i));
  }
}

void TMacroMenu::AddBarcodeEntries(QMenu *widgets) {
  QMenu *barcodes = Group("miMacroWidgetBarCodes", TrNoop("BarCode"), widgets);
  for (const char *symbology : kSymbologies) {
    // An empty symbology name becomes a separator, not an action.
    if (!*symbology) {
      barcodes->addSeparator();
      continue;
    }
    barcodes->addAction(QLatin1String(symbology))
        ->setObjectName(QLatin1String(kBarcodePrefix) + QLatin1String(symbology));
  }
}

void TMacroMenu::PrepareFor(QLineEdit *edit, bool forText) {
  FEdit = edit;
  const struct {
    const char *Group;
    bool Enabled;
  } states[] = {{"miMacroFolder", true},     {"miMacroFile", true},
                {"miMacroExif", forText},    {"miMacroWidget", forText},
                {"miMacroPresets", !forText}, {"miMacroIncrement", !forText}};
  // Folder and file groups are always enabled. EXIF and widget groups are enabled only for texts,
  // presets and counters only for the rename rule.
  for (const auto &state : states)
    findChild<QMenu *>(QLatin1String(state.Group))->menuAction()->setEnabled(state.Enabled);
}

void TMacroMenu::PopupFor(QLineEdit *edit, bool forText, const QPoint &globalPosition) {
  PrepareFor(edit, forText);
  FPrepared = true;
  popup(globalPosition);
}

void TMacroMenu::Choose(const QString &entryName) {
  // Before any PrepareFor, and with no default edit opening the menu, a choice does nothing.
  if (!FEdit)
    return;
  if (entryName.startsWith(QLatin1String(kBarcodePrefix))) {
    MakeBarcode(entryName.mid(int(qstrlen(kBarcodePrefix))));
    return;
  }
  for (const TPreset &preset : kPresets)
    if (entryName == QLatin1String(preset.Name)) {
      FEdit->insert(QLatin1String(preset.Rule));
      return;
    }
  // The number after the prefix is the tag, so "miMacroTag12" inserts kMacroTags[12].
  static const QString kTagPrefix = QStringLiteral("miMacroTag");
  if (entryName.startsWith(kTagPrefix))
    InsertTag(entryName.mid(kTagPrefix.size()).toInt());
}

// The selection is replaced by the tag and the caret ends after it.
void TMacroMenu::InsertTag(int tag) {
  // Numbers outside the tag table insert nothing.
  if (tag >= 0 && tag < kMacroTagCount)
    FEdit->insert(QLatin1String(kMacroTags[size_t(tag)]));
}

void TMacroMenu::MakeBarcode(const QString &symbology) {
  // The whole text is replaced, not only the selection: "12345" with "EAN13" becomes a barcode
  // widget whose data is "12345".
  FEdit->setText(BarcodeMarkup(symbology, FEdit->text()));
}

} // namespace tessella::app
