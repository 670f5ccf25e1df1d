// Feeds arbitrary bytes to the .ipa reader as a chain file and runs whatever chain it reads on a
// small picture.
#include "fuzz_world.h"
#include "processing/chain_file.h"
#include "processing/item_catalogue.h"

#include <cstddef>
#include <cstdint>

using namespace tessella;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QString path = fuzzworld::WriteScratch(QStringLiteral("fuzz.ipa"), fuzzworld::Input(data, size));
  fuzzworld::Tolerate([&] {
    TProcessChain chain;
    BuildItemCatalogue(nullptr, &chain);
    LoadChain(path, &chain);
    IGPImage picture = CreateBitmap(48, 32);
    TRandomSource random(1);
    RunChain(picture, &chain, &random);
  });
  return 0;
}
