#pragma once
// Parameters of processing items as the command line names and sets them: "KEY=VALUE" checked
// against the parameter's kind, limits and pick list.
#include "processing/process_item.h"

#include <QString>
#include <QStringList>

namespace tessella::cli {

// The parameter's kind as the help and the reference page name it ("integer", "colour" ...).
const char *ParamKindName(const TIPAParamItem &param);

// One line per parameter: name, kind, default, limits and pick list.
QString DescribeParams(const TImageProcessItem &item);

// The Boolean a value typed for the item's key stands for (1, 0, true, false in any case);
// anything else raises ECliUsage naming the item, the key and the words taken.
bool RequireItemBool(const TImageProcessItem &item, const QString &key, const QString &value);

// Sets "KEY=VALUE" on the item. An unknown key or a value of the wrong kind raises ECliUsage
// naming the key; a number outside the limits takes the nearest limit and is warned about.
void ApplyParamAssignment(TImageProcessItem &item, const QString &assignment);

} // namespace tessella::cli
