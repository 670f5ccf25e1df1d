#include "cli/cli_verb.h"

#include <algorithm>
#include <cstring>

namespace tessella::cli {

namespace {
std::vector<TCliVerb> &Registry() {
  static std::vector<TCliVerb> verbs;
  return verbs;
}
} // namespace

const std::vector<TCliVerb> &CliVerbs() {
  auto &verbs = Registry();
  std::sort(verbs.begin(), verbs.end(),
            [](const TCliVerb &a, const TCliVerb &b) { return std::strcmp(a.Name, b.Name) < 0; });
  return verbs;
}

TCliVerbRegistrar::TCliVerbRegistrar(TCliVerb verb) { Registry().push_back(std::move(verb)); }

} // namespace tessella::cli
