#pragma once
// The items of the category "Widgets": a barcode stamped onto the picture, and the monthly
// calendar, which reads its style and layout templates and passes the picture through.
#include "processing/process_item.h"

#include <QStringList>

namespace tessella {

// Draws a barcode of the symbology named by "Type" into the rectangle X, Y, Width, Height of a
// copy of the picture; without a picture the result is the bare barcode. Symbologies that draw
// nothing (UNSPECIFIED, an unknown name) leave the picture as it is. Encoder and
// renderer errors leave Execute as they are.
class TImageProcessWidgetBarCode1D : public TImageProcessWidgetBase {
public:
  static constexpr const char *kName = TrNoop("BarCode");
  explicit TImageProcessWidgetBarCode1D(QObject *AOwner);
  void Execute() override;
};

// Reads the "CSS" and "Layout" templates found over the search folders as XML documents (a
// name that resolves to no file is skipped; a malformed one fails) and passes the picture
// through unchanged: no calendar is drawn yet. Without a picture it does nothing.
class TImageProcessWidgetCalendar : public TImageProcessWidgetBase {
public:
  static constexpr const char *kName = TrNoop("Monthly Calendar");
  explicit TImageProcessWidgetCalendar(QObject *AOwner);
  void Execute() override;
};

// The pick list of the barcode's "Type": every symbology's name without "bt", in order.
QStringList BarcodeTypePickList();

// A declaration with the type name the widget items show for it ("Integer", "String", ...).
inline TParamDecl WithTypeName(TParamDecl decl, const char *typeName) {
  decl.TypeName = QString::fromLatin1(typeName);
  return decl;
}

} // namespace tessella
