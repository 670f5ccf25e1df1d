#pragma once
// Environment a test case changes for itself: the program folder, the desktop's folders, the
// language of the texts. A case that changes them holds a scope, so the cases of a test program
// run in any order and in one process alike.
#include "core/base/translate.h"
#include "core/config/folders.h"

#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Remembers the named variables; Restore (or the end of the object) gives them their values back.
class TEnvironmentScope {
public:
  explicit TEnvironmentScope(std::span<const char *const> names) {
    for (const char *name : names) {
      const char *value = std::getenv(name);
      FSaved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  ~TEnvironmentScope() { Restore(); }
  TEnvironmentScope(const TEnvironmentScope &) = delete;
  TEnvironmentScope &operator=(const TEnvironmentScope &) = delete;

  void Restore() const {
    for (const auto &[name, value] : FSaved)
      value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }

private:
  std::vector<std::pair<const char *, std::optional<std::string>>> FSaved;
};

// Sets the locale variables and selects the message catalogue they ask for; when the object goes,
// the process's own variables come back and select its catalogue again.
class TLocaleScope {
public:
  using TEnvironment = std::vector<std::pair<const char *, const char *>>;

  explicit TLocaleScope(const TEnvironment &environment) { Use(environment); }
  ~TLocaleScope() {
    FSaved.Restore();
    SelectCatalogue();
  }

  // Only the named variables are set; the other locale variables are removed.
  void Use(const TEnvironment &environment) {
    for (const char *name : kVariables)
      unsetenv(name);
    for (const auto &[name, value] : environment)
      setenv(name, value, 1);
    SelectCatalogue();
  }

private:
  static constexpr const char *kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  static void SelectCatalogue() {
    tessella::InitTranslation(tessella::AppFolders().ProgramFolder + QStringLiteral("locale"));
  }
  TEnvironmentScope FSaved{kVariables};
};

// What a German desktop sets: the texts in German, the rest of the locale left as C.
inline const TLocaleScope::TEnvironment kGermanLocale = {{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}};

} // namespace testsupport
