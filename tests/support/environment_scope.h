#pragma once
// Environment changes that last for a scope: the named variables come back as they were (or
// unset) when it ends, so cases of one test program do not leak settings into the next.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

using TEnvironment = std::vector<std::pair<const char *, const char *>>;

class TEnvironmentScope {
public:
  explicit TEnvironmentScope(std::vector<const char *> names);
  ~TEnvironmentScope() { Restore(); }
  TEnvironmentScope(const TEnvironmentScope &) = delete;
  TEnvironmentScope &operator=(const TEnvironmentScope &) = delete;

  // Sets only the given variables of the scope's names; the others are removed.
  void Use(const TEnvironment &set) const;
  // Puts the variables back as they were at the start.
  void Restore() const;

private:
  std::vector<std::pair<const char *, std::optional<std::string>>> FSaved;
};

// The locale variables for a scope, with the message catalogue they select; at its end the
// process's own variables and catalogue (the build's) come back.
class TLanguageScope {
public:
  TLanguageScope();
  explicit TLanguageScope(const TEnvironment &set) : TLanguageScope() { Use(set); }
  ~TLanguageScope();
  // Sets only the given locale variables and selects the catalogue again.
  void Use(const TEnvironment &set) const;

private:
  TEnvironmentScope FVariables;
};

// German texts for a scope.
class TGermanTexts : public TLanguageScope {
public:
  TGermanTexts() : TLanguageScope({{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}) {}
};

} // namespace testsupport
