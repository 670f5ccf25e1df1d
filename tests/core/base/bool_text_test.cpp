#include "core/base/bool_text.h"

#include <gtest/gtest.h>

using namespace tessella;

// The words a user types for a Boolean; everything else, numbers other than 1 and 0 included,
// is refused instead of being read as false.
TEST(BoolText, TakesOneZeroTrueFalseInAnyCaseOnly) {
  const struct {
    const char *Text;
    std::optional<bool> Means;
  } cases[] = {
      {"1", true},      {"0", false},      {"true", true},  {"FALSE", false}, {"True", true},
      {" false ", false}, {"yes", std::nullopt}, {"banana", std::nullopt}, {"2", std::nullopt},
      {"-1", std::nullopt}, {"", std::nullopt}, {"on", std::nullopt}, {"01", std::nullopt},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(TextToBool(QString::fromLatin1(c.Text)), c.Means);
  }
}

TEST(BoolText, TheRefusalNamesTheKeyTheValueAndTheWords) {
  EXPECT_EQ(NotABoolMessage("Keep Aspect", "yes"), "Keep Aspect takes 1, 0, true or false, not \"yes\"");
}
