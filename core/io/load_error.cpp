#include "core/io/load_error.h"

#include "core/base/translate.h"

namespace tessella {

void FailLoad(const QString &name, const QString &reason, TGPStatus status) {
  RaiseGPError(status, Tr("cannot load \"%1\": %2").arg(name, reason).toStdString());
}

} // namespace tessella
