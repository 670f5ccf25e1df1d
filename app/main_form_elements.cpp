// Adding, removing, confirming, selecting and picking the text and image elements of the
// current watermark.
#include "app/main_form.h"

#include "app/editor/image_page.h"
#include "app/editor/text_page.h"
#include "app/shell/user_questions.h"
#include "core/base/translate.h"
#include "core/config/folders.h"
#include "core/config/locate_resource.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

namespace tessella::app {

namespace {

// The pick dialog's filter: five descriptions with their patterns.
constexpr const char *kPictureFilters[] = {
    TrNoop("All Supported File (*.jpg;*.jpeg;*.png;*.tif;*.tiff;*.bmp)"),
    TrNoop("JPEG File (*.jpg;*.jpeg)"), TrNoop("PNG File(*.png)"), TrNoop("Bitmap File (*.bmp)"),
    TrNoop("TIFF File (*.tif;*.tiff)")};

// The filter as the file dialog takes it: "Description (*.a *.b);;...".
QString PictureFilter() {
  QStringList filters;
  for (const char *filter : kPictureFilters) {
    QString text = Tr(filter);
    const qsizetype open = text.lastIndexOf(QLatin1Char('('));
    if (open >= 0)
      text = text.left(open).trimmed() + QStringLiteral(" (") +
             text.mid(open + 1).chopped(1).replace(QLatin1Char(';'), QLatin1Char(' ')) +
             QLatin1Char(')');
    filters << text;
  }
  return filters.join(QStringLiteral(";;"));
}

// The index that stays current after removing the entry at index from a list of count entries.
int IndexAfterRemoval(int index, int count) { return index < count ? index : count - 1; }

} // namespace

void TMainForm::TextAdd() {
  FWatermark.AddText();
  const int texts = FText->TextList()->count();
  Binding().EditorToWatermark(FWatermark, texts, FImage->ImageList()->count());
  FText->TextList()->addItem(FWatermark.Texts.back()->Text);
  FTextIndex = FText->TextList()->count() - 1;
  FText->TextList()->setCurrentIndex(FTextIndex);
  Redraw();
}

void TMainForm::TextRemove() {
  if (FText->TextList()->count() == 0) {
    FText->SetEditText({});
    return;
  }
  if (FTextIndex < 0 || FTextIndex >= int(FWatermark.Texts.size()))
    return;
  FWatermark.Texts.erase(FWatermark.Texts.begin() + FTextIndex);
  FTextIndex = IndexAfterRemoval(FTextIndex, int(FWatermark.Texts.size()));
  ShowCurrentElements();
  Redraw();
}

void TMainForm::TextConfirm() {
  if (FWatermark.Texts.empty() || FTextIndex < 0 || FTextIndex >= int(FWatermark.Texts.size()))
    return;
  const QString text = FText->EditText();
  FWatermark.Texts[size_t(FTextIndex)]->Text = text;
  FText->TextList()->setItemText(FTextIndex, text);
  FText->TextList()->setCurrentIndex(FTextIndex);
  Redraw();
}

void TMainForm::TextSelected(int index) {
  if (index < 0)
    return;
  EditorToCurrentWatermark(); // the element being left keeps its edits
  FTextIndex = index;
  ShowCurrentElements();
  Redraw();
}

void TMainForm::ImageAdd() {
  FWatermark.AddImage();
  const int images = FImage->ImageList()->count();
  Binding().EditorToWatermark(FWatermark, FText->TextList()->count(), images);
  FImage->ImageList()->addItem(FWatermark.Images.back()->Image);
  FImageIndex = FImage->ImageList()->count() - 1;
  FImage->ImageList()->setCurrentIndex(FImageIndex);
  Redraw();
}

void TMainForm::ImageRemove() {
  if (FImage->ImageList()->count() == 0) {
    FImage->SetEditText({});
    return;
  }
  if (FImageIndex < 0 || FImageIndex >= int(FWatermark.Images.size()))
    return;
  FWatermark.Images.erase(FWatermark.Images.begin() + FImageIndex);
  FImageIndex = IndexAfterRemoval(FImageIndex, int(FWatermark.Images.size()));
  ShowCurrentElements();
  Redraw();
}

void TMainForm::ImageConfirm() {
  if (FWatermark.Images.empty() || FImageIndex < 0 || FImageIndex >= int(FWatermark.Images.size()))
    return;
  const QString file = FImage->EditText();
  FWatermark.Images[size_t(FImageIndex)]->Image = file;
  FImage->ImageList()->setItemText(FImageIndex, file);
  FImage->ImageList()->setCurrentIndex(FImageIndex);
  ShowCurrentElements();
  Redraw();
}

void TMainForm::ImageSelected(int index) {
  if (index < 0)
    return;
  EditorToCurrentWatermark();
  FImageIndex = index;
  ShowCurrentElements();
  Redraw();
}

void TMainForm::ImagePick() {
  const QString located = LocateResourceFile(FImage->EditText(), AppFolders().SearchFolders,
                                             Binding().ImageFolder, {});
  const QString folder = QFileInfo(located).absolutePath();
  const QString start =
      !located.isEmpty() && QDir(folder).exists() ? folder : Binding().ImageFolder;
  const auto chosen = FQuestions.PickOpenFile(Tr("Open"), start, PictureFilter());
  if (!chosen)
    return;
  FImage->SetEditText(*chosen);
  if (FImageIndex < 0 || FImageIndex >= int(FWatermark.Images.size()))
    return;
  FWatermark.Images[size_t(FImageIndex)]->Image = *chosen;
  FImage->ImageList()->setItemText(FImageIndex, *chosen);
  ShowCurrentElements();
  Redraw();
}

} // namespace tessella::app
