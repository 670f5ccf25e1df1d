// Reads a frame description: an INI file naming a skin picture in its own folder, the sizes of
// the eight pieces, where the picture goes and how much the frame adds.
#include "core/base/text_routines.h"
#include "core/config/folders.h"
#include "core/config/ini_file.h"
#include "processing/frames/frame_pieces.h"
#include "processing/frames/frame_readers.h"
#include "processing/frames/frame_skin_loader.h"

#include <QFileInfo>

namespace tessella {

namespace {

const QString kInfo = QStringLiteral("Info");
const QString kSkin = QStringLiteral("Skin");
const QString kMake = QStringLiteral("Make");

struct TPieceKey {
  const char *Key;
  TFramePiece Piece;
};
constexpr TPieceKey kPieceKeys[] = {
    {"upleft", fpTL}, {"upmid", fpTM}, {"upright", fpTR}, {"ctleft", fpML},
    {"ctright", fpMR}, {"btleft", fpBL}, {"btmid", fpBM}, {"btright", fpBR},
};
static_assert(std::size(kPieceKeys) == fpCount);

// "a b": the texts before and after the first space, each 0 when it does not convert; a value
// without a space is 0, 0.
std::pair<int32_t, int32_t> ReadPair(const TIniFile &ini, const QString &section,
                                     const char *key) {
  const QString text = ini.ReadString(section, QLatin1String(key), QStringLiteral("0 0"));
  const qsizetype space = text.indexOf(QLatin1Char(' '));
  if (space < 0)
    return {0, 0};
  return {text.left(space).toInt(), text.mid(space + 1).toInt()};
}

} // namespace

std::optional<TScalableFrameInfo> ReadFrameDescription(const QString &fileName) {
  if (!IsUsableFrameFile(fileName))
    return std::nullopt;
  const TIniFile ini(fileName);
  TScalableFrameInfo info;
  info.Version = ini.ReadString(kInfo, QStringLiteral("ver"), QStringLiteral("1.0"));
  info.Title = ini.ReadString(kInfo, QStringLiteral("title"), QStringLiteral("Untitled"));
  info.Direction = ini.ReadInteger(kInfo, QStringLiteral("direction"), 0);
  info.filename = ini.ReadString(kSkin, QStringLiteral("file"), {});
  for (const TPieceKey &k : kPieceKeys) {
    TIntRect &piece = info.*kFramePieceFields[k.Piece];
    std::tie(piece.Width, piece.Height) = ReadPair(ini, kSkin, k.Key);
  }
  info.StretchMode = ini.ReadInteger(kMake, QStringLiteral("stretch_mode"), 0);
  std::tie(info.ImageOrigin.X, info.ImageOrigin.Y) = ReadPair(ini, kMake, "pic_drawpt");
  std::tie(info.ExtraSpace.Width, info.ExtraSpace.Height) = ReadPair(ini, kMake, "extraspace");
  info.Transparency = ini.ReadBool(kMake, QStringLiteral("transparency"), false);
  info.PaintOrder = 0;

  if (info.filename.isEmpty())
    return std::nullopt;
  info.Image = LoadSkinPicture(
      JoinPath(QFileInfo(fileName).absolutePath(), NormalizeSeparators(info.filename)));
  if (!info.Image)
    return std::nullopt;
  PlaceFramePieces(info, fileName);
  return info;
}

} // namespace tessella
