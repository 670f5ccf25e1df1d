/*
 * The tag texts that the macro passes look for, each at the table position that TMacroTag and the
 * value arrays use.
 */
#include "macros/macro_tags.h"

namespace tessella {

// The lookup takes the first tag in table order that has a value, so EXIF dates (18..30) win over
// file dates (31..43) whenever an EXIF pass ran.
const std::array<const char *, kMacroTagCount> kMacroTags = {
    "<path/>",        "<rpath/>",       "<name/>",        "<ext/>",       "<stamp/>",
    "<0/>",           "<00/>",          "<000/>",         "<0000/>",      "<maker/>",
    "<model/>",       "<a/>",           "<t/>",           "<iso/>",       "<ev/>",
    "<focal/>",       "<focal35/>",     "<lens/>",
    // 18..30: dates and times
    "<YYYY/>",        "<MM/>",          "<DD/>",          "<YYYY-MM-DD/>", "<MM-DD-YYYY/>",
    "<DD-MM-YYYY/>",  "<YYYYMMDD/>",    "<MMDDYYYY/>",    "<DDMMYYYY/>",  "<HH:MM:SS/>",
    "<HH:MM/>",       "<HHMMSS/>",      "<HHMM/>",
    // 31..43: the same texts again
    "<YYYY/>",        "<MM/>",          "<DD/>",          "<YYYY-MM-DD/>", "<MM-DD-YYYY/>",
    "<DD-MM-YYYY/>",  "<YYYYMMDD/>",    "<MMDDYYYY/>",    "<DDMMYYYY/>",  "<HH:MM:SS/>",
    "<HH:MM/>",       "<HHMMSS/>",      "<HHMM/>",
};

} // namespace tessella
