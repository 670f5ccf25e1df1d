/*
 * Builds, once, a table of factories for the built-in items in a fixed order: a fixed list of item
 * classes followed by one entry per convolution filter. BuildItemCatalogue and CreateCatalogueItem
 * both walk that table. The first fills a chain with a fresh instance of every entry. The second
 * creates the first entry whose name matches, ignoring case.
 */
#include "processing/item_catalogue.h"

#include "processing/basic/basic_items.h"
#include "processing/effects/effect_items.h"
#include "processing/frames/frame_items.h"
#include "processing/widgets/widget_items.h"

namespace tessella {

namespace {

// The row's name is the class's kName, and its factory passes the owner straight to the class
// constructor, so each call makes a new, separately owned item.
template <typename T> TCatalogueEntry Entry() {
  return {T::kName, [](QObject *owner) -> std::unique_ptr<TImageProcessItem> {
            return std::make_unique<T>(owner);
          }};
}

} // namespace

const std::vector<TCatalogueEntry> &ItemCatalogue() {
  // The frame items "Rounded Image" and "Scalable Frame" take their places right after
  // "Adjust Levels"; the widget items "Monthly Calendar" and "BarCode" right after "Mosaic"; the
  // convolution filters come last.
  static const std::vector<TCatalogueEntry> catalogue = [] {
    std::vector<TCatalogueEntry> entries = {
        Entry<TImageProcessFlip>(),
        Entry<TImageProcessRotate>(),
        Entry<TImageProcessScale>(),
        Entry<TImageProcessExtend>(),
        Entry<TImageProcessCrop>(),
        Entry<TImageProcessBlur>(),
        Entry<TImageProcessSharpen>(),
        Entry<TImageProcessBrightnessContrast>(),
        Entry<TImageProcessLevels>(),
        Entry<TImageProcessFrameRounded>(),
        Entry<TImageProcessFrameScalable>(),
        Entry<TImageProcessColorInvert>(),
        Entry<TImageProcessGrayscale>(),
        Entry<TImageProcessSepia>(),
        Entry<TImageProcessHSL>(),
        Entry<TImageProcessTint>(),
        Entry<TImageProcessColorBalance>(),
        Entry<TImageProcessEffectJitter>(),
        Entry<TImageProcessEffectSwirl>(),
        Entry<TImageProcessEffectSphere>(),
        Entry<TImageProcessEffectTimeWarp>(),
        Entry<TImageProcessEffectMoire>(),
        Entry<TImageProcessEffectWater>(),
        Entry<TImageProcessEffectPixelate>(),
        Entry<TImageProcessWidgetCalendar>(),
        Entry<TImageProcessWidgetBarCode1D>(),
    };
    for (const TConvolutionFilter &filter : ConvolutionFilters())
      entries.push_back({filter.Name, [&filter](QObject *owner) -> std::unique_ptr<TImageProcessItem> {
                           return std::make_unique<TImageProcessConvolution>(owner, filter);
                         }});
    return entries;
  }();
  return catalogue;
}

void BuildItemCatalogue(QObject *AOwner, TProcessChain *chain) {
  if (!chain)
    return;
  // Every call creates new items, and the chain takes ownership of each one through the unique_ptr
  // it is given.
  for (const TCatalogueEntry &entry : ItemCatalogue())
    chain->push_back(entry.Create(AOwner));
}

std::unique_ptr<TImageProcessItem> CreateCatalogueItem(const QString &name, QObject *AOwner) {
  // A linear search in catalogue order, so if two entries share a name the earlier one wins; an
  // unknown name gives null.
  for (const TCatalogueEntry &entry : ItemCatalogue())
    if (name.compare(QLatin1String(entry.Name), Qt::CaseInsensitive) == 0)
      return entry.Create(AOwner);
  return nullptr;
}

} // namespace tessella
