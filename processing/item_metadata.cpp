/*
 * Gives the target the source's metadata in place of its own, marked upright; an image given as
 * both source and target is left as it is.
 */
#include "processing/item_metadata.h"

#include "core/io/auto_orient.h"
#include "core/io/image_metadata.h"

namespace tessella {

void CopyItemMetadata(const TGPImage &source, TGPImage &target) {
  if (&source == &target)
    return;
  target.PropertyItems.clear();
  CopyMetadata(source, target);
  MarkUpright(target);
}

} // namespace tessella
