/*
 * Saves and restores named environment variables. TLanguageScope uses this for the four locale
 * variables and reloads the translation catalogue after every change. Any later change then takes
 * effect in texts looked up afterwards.
 */
#include "support/environment_scope.h"

#include "core/base/translate.h"

#include <QDir>
#include <cstdlib>

namespace testsupport {

TEnvironmentScope::TEnvironmentScope(std::vector<const char *> names) {
  for (const char *name : names) {
    const char *value = std::getenv(name);
    // An unset variable is saved as nullopt, not as an empty string, so Restore can tell it apart
    // from a set but empty variable and remove it.
    FSaved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }
}

void TEnvironmentScope::Restore() const {
  for (const auto &[name, value] : FSaved)
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
}

void TEnvironmentScope::Use(const TEnvironment &set) const {
  // Every saved name is removed first, so only the variables in set are defined afterwards,
  // whatever the process had before.
  for (const auto &saved : FSaved)
    unsetenv(saved.first);
  for (const auto &[name, value] : set)
    setenv(name, value, 1);
}

namespace {

// The build's catalogue, whatever program folder a case has made for itself.
void SelectBuildCatalogue() {
  // The catalogue path comes from the compile-time test home, not from the process environment.
  tessella::InitTranslation(QDir(QStringLiteral(TESSELLA_TEST_HOME)).filePath(QStringLiteral("locale")));
}

} // namespace

TLanguageScope::TLanguageScope() : FVariables({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {}

// The variables come back before the catalogue is reloaded, so the reload follows the process's
// own locale.
TLanguageScope::~TLanguageScope() {
  FVariables.Restore();
  SelectBuildCatalogue();
}

void TLanguageScope::Use(const TEnvironment &set) const {
  FVariables.Use(set);
  SelectBuildCatalogue();
}

} // namespace testsupport
