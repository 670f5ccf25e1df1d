// Copies of items and chains for other threads: same classes, flags and values, own state.
#include "processing/chain_clone.h"

#include <gtest/gtest.h>

using namespace tessella;

namespace {

// An item not made by CreateCatalogueItem, for which CloneItem gives null.
class TOutsider : public TImageProcessItem {
public:
  TOutsider() : TImageProcessItem(nullptr) { FName = QStringLiteral("Outsider"); }
};

TEST(CloneItem, CopiesClassFlagAndValuesIntoANewInstance) {
  auto rounded = CreateCatalogueItem("Rounded Image");
  rounded->SetEnabled(true);
  rounded->GetParams()[0].Value = 33;
  rounded->GetParams()[2].Value = QStringLiteral("#102030");
  rounded->SetSource(CreateBitmap(4, 4));
  const auto twin = CloneItem(*rounded);
  ASSERT_NE(twin, nullptr);
  EXPECT_NE(twin.get(), rounded.get());
  EXPECT_EQ(twin->GetName(), rounded->GetName());
  EXPECT_TRUE(twin->GetEnabled());
  EXPECT_EQ(twin->GetParams()[0].Value.toInt(), 33);
  EXPECT_EQ(twin->GetParams()[2].Value.toString(), "#102030");
  EXPECT_FALSE(twin->GetSource()) << "images stay with the original";
  // Changing the copy's value leaves the original's at 33, so the two hold separate parameters.
  twin->GetParams()[0].Value = 1;
  EXPECT_EQ(rounded->GetParams()[0].Value.toInt(), 33);
}

TEST(CloneItem, GivesNothingForAnItemOutsideTheCatalogue) {
  EXPECT_EQ(CloneItem(TOutsider()), nullptr);
}

TEST(CloneChain, KeepsOrderFlagsAndValues) {
  TProcessChain chain;
  BuildItemCatalogue(nullptr, &chain);
  // The swap, flag and value move the chain away from catalogue defaults, so the copy's order and
  // values are really tested.
  std::swap(chain[0], chain[5]);
  chain[0]->SetEnabled(true);
  chain[1]->GetParams()[0].Value = 45.0;
  const TProcessChain copy = CloneChain(chain);
  ASSERT_EQ(copy.size(), chain.size());
  for (size_t i = 0; i < chain.size(); ++i) {
    EXPECT_EQ(copy[i]->GetName(), chain[i]->GetName()) << i;
    EXPECT_EQ(copy[i]->GetEnabled(), chain[i]->GetEnabled()) << i;
    // Each copied item is a new instance.
    EXPECT_NE(copy[i].get(), chain[i].get());
  }
  EXPECT_EQ(copy[1]->GetParams()[0].Value, chain[1]->GetParams()[0].Value);
}

} // namespace
