/*
 * Describes and sets the parameters of a processing item from command-line text.
 * ApplyParamAssignment splits KEY=VALUE and finds the parameter by name, in any case. It runs the
 * shared row check with its own handling of floats, and refuses a value of the wrong kind or
 * outside a pick list. Only then does it apply the text; a number outside the limits gets a
 * warning, not an error. The error for an unknown key shows every parameter through
 * DescribeParams, which names each kind through ParamKindName.
 */
#include "cli/item_params.h"

#include "cli/cli_args.h"
#include "cli/cli_loading.h"

#include "core/base/bool_text.h"
#include "core/config/ini_file.h"

#include <algorithm>

namespace tessella::cli {

const char *ParamKindName(const TIPAParamItem &param) {
  // Colour is tested before the data kind, so a colour parameter is named "colour" whatever its
  // Data value is.
  if (param.IsColor())
    return "colour";
  switch (param.Data) {
  case pkInteger:
    return "integer";
  case pkFloat:
    return "float";
  case pkBoolean:
    return "Boolean";
  case pkDate:
    return "date";
  default:
    return "text";
  }
}

QString DescribeParams(const TImageProcessItem &item) {
  QString text;
  for (const TIPAParamItem &param : item.Params()) {
    text += QStringLiteral("    %1 (%2) = %3").arg(param.Name, QLatin1String(ParamKindName(param)), ParamValueText(param));
    // Only integer and float parameters show their Min..Max range.
    if (param.Data == pkInteger || param.Data == pkFloat)
      text += QStringLiteral(", %1..%2").arg(param.Min.toString(), param.Max.toString());
    if (!param.PickList.isEmpty())
      text += QStringLiteral(", one of %1").arg(param.PickList.join(QStringLiteral(", ")));
    text += QLatin1Char('\n');
  }
  return text;
}

bool RequireItemBool(const TImageProcessItem &item, const QString &key, const QString &value) {
  const std::optional<bool> flag = TextToBool(value);
  if (!flag)
    throw ECliUsage(QStringLiteral("\"%1\" %2").arg(item.GetName(), NotABoolMessage(key, value)));
  return *flag;
}

void ApplyParamAssignment(TImageProcessItem &item, const QString &assignment) {
  const qsizetype eq = assignment.indexOf(QLatin1Char('='));
  // eq <= 0 covers both a missing '=' (-1) and an empty key ("=5"). "a=b=c" splits at the first
  // '=', giving key "a" and value "b=c".
  if (eq <= 0)
    throw ECliUsage(QStringLiteral("a parameter is set as KEY=VALUE, not \"%1\"").arg(assignment));
  const QString key = assignment.left(eq), value = assignment.mid(eq + 1);
  TIPAParams &params = item.GetParams();
  const auto it = std::find_if(params.begin(), params.end(),
                               [&](const TIPAParamItem &p) { return p.Name.compare(key, Qt::CaseInsensitive) == 0; });
  if (it == params.end())
    throw ECliUsage(QStringLiteral("\"%1\" has no parameter \"%2\"; its parameters are:\n%3")
                        .arg(item.GetName(), key, DescribeParams(item)));
  if (it->Data == pkBoolean)
    RequireItemBool(item, it->Name, value);
  TRowValidation checked = ValidateParamRow(*it, value);
  if (it->Data == pkFloat) { // the row check leaves floats to the dialog's own editor
    // The float is parsed here and clamped into Min..Max. For example, 7.5 with limits 0..5 leaves
    // checked.Text as "5".
    double number = 0;
    if (!TextToFloat(value, number))
      checked.ErrorMessage = QStringLiteral("'%1' is not a number").arg(value);
    else
      checked.Text = QString::number(std::clamp(number, it->Min.toDouble(), it->Max.toDouble()));
  }
  if (!checked.ErrorMessage.isEmpty())
    throw ECliUsage(QStringLiteral("\"%1\" %2: %3").arg(item.GetName(), it->Name, checked.ErrorMessage));
  // A pick-list parameter refuses any value that the row check handed back changed.
  if (!it->PickList.isEmpty() && checked.Text != value)
    throw ECliUsage(QStringLiteral("\"%1\" %2 takes one of %3, not \"%4\"")
                        .arg(item.GetName(), it->Name, it->PickList.join(QStringLiteral(", ")), value));
  // A checked number that differs from the typed one was moved to a limit. For the float example
  // above, 7.5 against 0..5, the warning reports 5. This is a warning, not an error, so the
  // assignment still goes ahead.
  if ((it->Data == pkInteger || it->Data == pkFloat) && checked.Text.toDouble() != value.toDouble())
    TPrintedWarnings::Shared().ReportError(QStringLiteral("\"%1\" %2=%3 lies outside %4 to %5; %6 is used")
                                               .arg(item.GetName(), it->Name, value, it->Min.toString(),
                                                    it->Max.toString(), checked.Text));
  ApplyParamText(*it, value);
}

} // namespace tessella::cli
