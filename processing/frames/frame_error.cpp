/*
 * Throws EFrameError with a message that names only the file, without its folder, plus the given
 * detail.
 */
#include "processing/frames/frame_error.h"

#include "core/base/translate.h"

#include <QFileInfo>

namespace tessella {

void RaiseDamagedFrameFile(const QString &fileName, const QString &detail) {
  throw EFrameError(Tr("The frame file \"%1\" is damaged: %2")
                        .arg(QFileInfo(fileName).fileName(), detail));
}

} // namespace tessella
