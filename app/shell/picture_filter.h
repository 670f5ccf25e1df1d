#pragma once
// The filter of the dialogs that pick pictures and photos: all supported files, then JPEG, PNG,
// bitmap and TIFF files.
#include <QString>

namespace tessella::app {

// In the file dialog's form: "Description (*.a *.b);;...", translated.
QString PictureFilter();

} // namespace tessella::app
