// The parameter dialog as the engine drives it: rows filled from the parameters, texts applied
// on OK, rows checked when left, the live preview with its copy and restore of the values.
#include "core/base/bool_text.h"
#include "core/base/scope_exit.h"
#include "core/base/translate.h"
#include "core/config/ini_file.h"
#include "processing/dialog_host.h"
#include "processing/process_item.h"

#include <QLocale>
#include <algorithm>

namespace tessella {

namespace {

// The host that ConfigDialog asks for its dialog. While it is null, ConfigDialog returns at once
// and shows nothing.
IDialogHost *gDialogHost = nullptr;

// Trims the text before parsing, so " 42 " reads as 42. On failure it returns false, and value
// holds whatever toInt gave back, which is 0.
bool TextToInt(const QString &text, int &value) {
  bool ok = false;
  value = text.trimmed().toInt(&ok);
  return ok;
}

// Clamps only on the sides whose bound is a valid QVariant. For example, 3000 with Max 2048 gives
// 2048, and -5 with Min 0 gives 0. The max is applied last, so it wins if the bounds cross.
template <typename T> T Limit(T value, const QVariant &min, const QVariant &max) {
  if (min.isValid())
    value = std::max(value, min.value<T>());
  if (max.isValid())
    value = std::min(value, max.value<T>());
  return value;
}

// The match ignores case, so "ean13" is accepted against a list holding "EAN13".
bool InPickList(const QStringList &pickList, const QString &text) {
  return pickList.contains(text, Qt::CaseInsensitive);
}

// A boolean gets a read-only drop-down offering True and False. A non-empty pick list then
// replaces the items with its own entries, but leaves ReadOnly as it was set.
TParamRowEditor SetupParamRow(const TIPAParamItem &param) {
  TParamRowEditor editor;
  if (param.Data == pkBoolean) {
    editor.DropDown = true;
    editor.ReadOnly = true;
    editor.Items = {QStringLiteral("True"), QStringLiteral("False")};
  }
  if (!param.PickList.isEmpty()) {
    editor.DropDown = true;
    editor.Items = param.PickList;
  }
  return editor;
}

} // namespace

IDialogHost *DialogHost() { return gDialogHost; }
void SetDialogHost(IDialogHost *host) { gDialogHost = host; }

// Booleans come out as "True" and "False", matching the drop-down items. Floats use the current
// locale and the shortest form that reads back the same, so 0.5 shows as "0,5" in a locale with a
// decimal comma.
QString ParamValueText(const TIPAParamItem &param) {
  const QVariant &v = param.Value;
  switch (v.typeId()) {
  case QMetaType::Bool:
    return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
  case QMetaType::Double:
  case QMetaType::Float:
    return QLocale().toString(v.toDouble(), 'g', QLocale::FloatingPointShortest);
  default:
    return v.toString();
  }
}

// Empty text or "-" leaves the parameter as it is, and so does an unparsable number. Numbers are
// clamped to Min and Max. A boolean is stored as the text "True" or "False", not as a bool. Any
// other kind takes the text as typed, but only when it has no pick list or the text is found in
// that list.
void ApplyParamText(TIPAParamItem &param, const QString &text) {
  if (text.isEmpty() || text == QLatin1String("-"))
    return;
  if (param.Data == pkInteger) {
    int value = 0;
    if (TextToInt(text, value))
      param.Value = Limit(value, param.Min, param.Max);
  } else if (param.Data == pkFloat) {
    double value = 0;
    if (TextToFloat(text, value))
      param.Value = Limit(value, param.Min, param.Max);
  } else if (param.Data == pkBoolean) {
    if (const std::optional<bool> value = TextToBool(text))
      param.Value = *value ? QStringLiteral("True") : QStringLiteral("False");
  } else if (param.PickList.isEmpty() || InPickList(param.PickList, text)) {
    param.Value = text;
  }
}

// Returns the text the row should show, plus an error message. Colours are normalised by a round
// trip through TColor. Integers are clamped, so "3000" with Max 2048 becomes "2048". The pick-list
// check runs last and replaces any unlisted text with the parameter's current value.
TRowValidation ValidateParamRow(const TIPAParamItem &param, const QString &text) {
  TRowValidation result{text, {}};
  if (param.IsColor()) {
    result.Text = ColorToText(TextToColor(text));
  } else if (param.Data == pkInteger) {
    int value = 0;
    if (TextToInt(text, value))
      result.Text = QString::number(Limit(value, param.Min, param.Max));
    else
      result.ErrorMessage = Tr("'%1' is not a valid integer value").arg(text);
  }
  if (!param.PickList.isEmpty() && !InPickList(param.PickList, text))
    result.Text = ParamValueText(param);
  return result;
}

// FIsPreview stays false while the rows are filled, so DoPreview does nothing until the checkbox
// state is read. On every way out, including cancel and exceptions, the scope guard sets preview
// back on and clears FDialog.
void TImageProcessItem::ConfigDialog() {
  IDialogHost *host = DialogHost();
  if (FParamsCount == 0 || !host)
    return;
  TScopeExit restore{[this] {
    FIsPreview = true;
    FDialog = nullptr;
  }};
  std::unique_ptr<IParamDialog> dialog = host->CreateParamDialog(*this, FParent);
  if (!dialog)
    return;
  FDialog = dialog.get();
  FIsPreview = false;
  dialog->SetCaption(ItemCaption(*this) + Tr(" - Setting"));
  for (const TIPAParamItem &param : FParams)
    dialog->AddRow(ParamCaption(param), ParamValueText(param), SetupParamRow(param));
  FIsPreview = dialog->PreviewChecked();
  // Cancel returns here and leaves FParams untouched.
  if (!dialog->ShowModal())
    return;
  // Each parameter is looked up by its caption, so parameters that share a caption read the same
  // row.
  for (TIPAParamItem &param : FParams)
    ApplyParamText(param, dialog->ValueOf(ParamCaption(param)));
  FParamsChanged = true;
}

// Takes the checkbox state while a dialog is open. With preview off, it hands the unprocessed
// source back with tick 0.
void TImageProcessItem::IsPreview() {
  if (FDialog)
    FIsPreview = FDialog->PreviewChecked();
  if (!FOnPreview)
    return;
  if (FIsPreview)
    DoPreview();
  else
    FOnPreview(FSource, 0);
}

// Row r maps to FParams[r - 1], and rows outside 1..size are ignored. Only colour rows open the
// picker, and a cancelled pick leaves the row text as it was.
void TImageProcessItem::EditButtonClick() {
  auto *dialog = dynamic_cast<IParamDialog *>(FDialog);
  if (!dialog)
    return;
  const int row = dialog->CurrentRow();
  if (row < 1 || row > static_cast<int>(FParams.size()))
    return;
  if (!FParams[static_cast<size_t>(row - 1)].IsColor())
    return;
  if (std::optional<TColor> chosen = dialog->ChooseColor(TextToColor(dialog->RowText(row))))
    dialog->SetRowText(row, ColorToText(*chosen));
}

// When the row has an error, the message is shown and the row text is kept. Otherwise the
// corrected text is written back only if it differs, which avoids a needless edit.
void TImageProcessItem::OnValidate(int ARow, const QString & /*KeyName*/, const QString &KeyValue) {
  auto *dialog = dynamic_cast<IParamDialog *>(FDialog);
  if (!dialog || ARow < 1 || ARow > static_cast<int>(FParams.size()))
    return;
  const TRowValidation result = ValidateParamRow(FParams[static_cast<size_t>(ARow - 1)], KeyValue);
  if (!result.ErrorMessage.isEmpty()) {
    dialog->ShowError(result.ErrorMessage);
    return;
  }
  if (result.Text != KeyValue)
    dialog->SetRowText(ARow, result.Text);
}

// Applies the dialog's current texts to FParams, runs Execute and hands FDest over with the start
// tick. The scope guard then restores the saved parameters, so a preview never commits values:
// only OK in ConfigDialog does.
void TImageProcessItem::DoPreview() {
  if (!FIsPreview || !FOnPreview || !FSource)
    return;
  const uint32_t tick = TickCount();
  const bool dialogOpen = FDialog != nullptr;
  const TIPAParams saved = FParams;
  TScopeExit restore{[&] {
    if (dialogOpen)
      FParams = saved;
  }};
  if (dialogOpen) {
    auto *dialog = dynamic_cast<IParamDialog *>(FDialog);
    if (!dialog)
      return;
    for (TIPAParamItem &param : FParams) {
      try {
        ApplyParamText(param, dialog->ValueOf(ParamCaption(param)));
      } catch (...) {
        // A text that cannot be applied leaves that parameter as it was.
      }
    }
  }
  Execute();
  FOnPreview(FDest, tick);
  // Dropping the result here keeps no preview image alive between previews.
  FDest.reset();
}

} // namespace tessella
