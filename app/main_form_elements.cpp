// Adding, removing, confirming, selecting and picking the text and image elements of the
// current watermark.
#include "app/main_form.h"

#include "app/editor/image_page.h"
#include "app/editor/text_page.h"
#include "app/shell/picture_filter.h"
#include "app/shell/user_questions.h"
#include "core/base/translate.h"
#include "core/config/folders.h"
#include "core/config/locate_resource.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

namespace tessella::app {

namespace {

// The element lists of both kinds work alike: these act on a kind's elements, its list and its
// current index.
template <class T> using TElements = std::vector<std::unique_ptr<T>>;

template <class T> bool IsElement(const TElements<T> &elements, int index) {
  return index >= 0 && index < int(elements.size());
}

// Removes the current element; the index stays, or moves back when the last one went. An empty
// list only clears its edit text. True when an element was removed.
template <class T> bool RemoveCurrent(TElements<T> &elements, QComboBox *list, int &index) {
  if (list->count() == 0) {
    list->setEditText({});
    return false;
  }
  if (!IsElement(elements, index))
    return false;
  elements.erase(elements.begin() + index);
  index = index < int(elements.size()) ? index : int(elements.size()) - 1;
  return true;
}

// The edit text becomes the current element's name (its text or file) and its entry's.
template <class T>
bool ConfirmCurrent(TElements<T> &elements, QComboBox *list, int index, QString T::*name) {
  if (!IsElement(elements, index))
    return false;
  const QString text = list->currentText();
  (*elements[size_t(index)]).*name = text;
  list->setItemText(index, text);
  list->setCurrentIndex(index);
  return true;
}

// A new element's entry goes at the end of the list and becomes current.
template <class T> void ListNewElement(const TElements<T> &elements, QComboBox *list, int &index,
                                       QString T::*name) {
  list->addItem((*elements.back()).*name);
  index = list->count() - 1;
  list->setCurrentIndex(index);
}

} // namespace

// The editor's values go to the element being left before another one is shown.
void TMainForm::KeepEditsAndShowElements() {
  EditorToCurrentWatermark();
  ShowCurrentElements();
}

// The new element takes the editor's values, as the elements before it did.
template <class T>
void TMainForm::ListAddedElement(const TElements<T> &elements, QComboBox *list, int &index, QString T::*name) {
  Binding().EditorToWatermark(FWatermark, FText->TextList()->count(), FImage->ImageList()->count());
  ListNewElement(elements, list, index, name);
  Redraw();
}

template <class T> void TMainForm::RemoveElement(TElements<T> &elements, QComboBox *list, int &index) {
  EditorToCurrentWatermark();
  if (!RemoveCurrent(elements, list, index))
    return;
  ShowCurrentElements();
  Redraw();
}

void TMainForm::SelectElement(int &current, int index) {
  EditorToCurrentWatermark();
  current = index;
  ShowCurrentElements();
  Redraw();
}

void TMainForm::TextAdd() {
  FWatermark.AddText();
  ListAddedElement(FWatermark.Texts, FText->TextList(), FTextIndex, &TWaterMarkText::Text);
}

void TMainForm::TextRemove() { RemoveElement(FWatermark.Texts, FText->TextList(), FTextIndex); }

void TMainForm::TextConfirm() {
  if (ConfirmCurrent(FWatermark.Texts, FText->TextList(), FTextIndex, &TWaterMarkText::Text))
    Redraw();
}

void TMainForm::TextSelected(int index) {
  if (index >= 0)
    SelectElement(FTextIndex, index);
}

void TMainForm::ImageAdd() {
  FWatermark.AddImage();
  ListAddedElement(FWatermark.Images, FImage->ImageList(), FImageIndex, &TWaterMarkImage::Image);
}

void TMainForm::ImageRemove() { RemoveElement(FWatermark.Images, FImage->ImageList(), FImageIndex); }

void TMainForm::ImageConfirm() {
  if (!ConfirmCurrent(FWatermark.Images, FImage->ImageList(), FImageIndex, &TWaterMarkImage::Image))
    return;
  KeepEditsAndShowElements(); // the picture of the confirmed file
  Redraw();
}

void TMainForm::ImageSelected(int index) {
  if (index < 0)
    return;
  // The list already shows the chosen file; the element being left keeps its own.
  if (IsElement(FWatermark.Images, FImageIndex))
    FImage->SetEditText(FWatermark.Images[size_t(FImageIndex)]->Image);
  SelectElement(FImageIndex, index);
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
  // A picture inside a portable copy is named relative to it (the resource search finds it
  // there), so the watermark keeps it when the copy is moved.
  const QString picture = ProgramRelativePath(*chosen);
  FImage->SetEditText(picture);
  if (FImageIndex < 0 || FImageIndex >= int(FWatermark.Images.size()))
    return;
  FWatermark.Images[size_t(FImageIndex)]->Image = picture;
  FImage->ImageList()->setItemText(FImageIndex, picture);
  KeepEditsAndShowElements();
  Redraw();
}

} // namespace tessella::app
