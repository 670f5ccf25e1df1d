#pragma once
// The program's settings file: the window position and eleven settings, each with its section,
// key, type and default in one table. Other code addresses the settings by position.
#include <QString>
#include <QVariant>
#include <vector>

namespace tessella {

enum TSettingItemType { sitBoolean, sitInteger, sitFloat, sitString, sitDate, sitDateTime, sitBinary };

struct TSettingItem {
  TSettingItemType ItemType = sitString;
  QString ItemSection;
  QString ItemName;
  QVariant ItemValue;
  QVariant ItemDefault;
};

// Positions of the settings in the list.
enum TSettingIndex {
  siLastFolder = 0,
  siLastWatermark = 1,
  siQuality = 2,
  siKeepExif = 3,
  siOverwrite = 4,
  siRenameMask = 5,
  siRegToWLPG = 6,
  siFrameScalePath = 7,
  siFrameFixedPath = 8,
  siStopAtFirstFailure = 9,
  siSplitters = 10, // the window's splitter sizes: "a,b;c,d", empty for the default layout
  siCount = 11,
};

// The rename rule used when none is set: the file name, "_mark", the extension.
QString DefaultRenameMask();

class TSettings {
public:
  // The list with every default (folders must be initialised).
  TSettings();

  int PoxX = 0, PoxY = 0, PoxW = 0, PoxH = 0;
  std::vector<TSettingItem> Items;

  TSettingItem &operator[](TSettingIndex index) { return Items[index]; }
  const TSettingItem &operator[](TSettingIndex index) const { return Items[index]; }

  // Reads the position and every item from the file (the settings file when empty). A missing
  // file leaves the defaults.
  void LoadSettings(const QString &fileName = {});
  // Rewrites the file from scratch (every section erased first) in the fixed key order.
  // Returns false when the file cannot be written.
  bool SaveSettings(const QString &fileName = {}) const;

  // The JPEG quality as applied: a non-numeric value becomes 75, any value is limited to 10..100.
  int AppliedQuality() const;
};

} // namespace tessella
