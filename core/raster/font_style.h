#pragma once
// Font style bits as the program's files store them.
#include <QFont>
#include <cstdint>

namespace tessella {

// Font style set: bit 0 bold, 1 italic, 2 underline, 3 strikeout, 31 reserved.
using TGPFontStyle = uint32_t;
enum TFontStyleBit { fsBold = 0, fsItalic = 1, fsUnderline = 2, fsStrikeout = 3 };

inline bool HasFontStyle(TGPFontStyle style, TFontStyleBit bit) { return style & (1u << bit); }

// Sets bold, italic, underline and strikeout of the font from the style bits.
inline void ApplyFontStyle(QFont &font, TGPFontStyle style) {
  font.setBold(HasFontStyle(style, fsBold));
  font.setItalic(HasFontStyle(style, fsItalic));
  font.setUnderline(HasFontStyle(style, fsUnderline));
  font.setStrikeOut(HasFontStyle(style, fsStrikeout));
}

} // namespace tessella
