/*
 * Keeps the verbs that registrars add during static initialisation in one list and builds help
 * text from their declarations. CliVerbs sorts that list by name each time it is called, so lookup
 * and the help listing come out alphabetically whatever order the files registered in.
 */
#include "cli/cli_verb.h"

#include <algorithm>
#include <cstring>

namespace tessella::cli {

namespace {
// A function-local static, so the list exists before any registrar in another file's static
// initialisation pushes into it.
std::vector<TCliVerb> &Registry() {
  static std::vector<TCliVerb> verbs;
  return verbs;
}

// "-o, --output-dir DIR" or "    --quality N".
QString OptionSynopsis(const TOptionDecl &option) {
  // Options without a short name are indented four spaces so their long names line up with those
  // after "-x, ".
  QString text = option.ShortName.isEmpty() ? QStringLiteral("    ") : QStringLiteral("-%1, ").arg(option.ShortName);
  text += QStringLiteral("--") + option.Name;
  if (option.TakesValue)
    text += QLatin1Char(' ') + (option.Placeholder.isEmpty() ? QStringLiteral("VALUE") : option.Placeholder);
  return text;
}
} // namespace

const std::vector<TCliVerb> &CliVerbs() {
  auto &verbs = Registry();
  std::sort(verbs.begin(), verbs.end(),
            [](const TCliVerb &a, const TCliVerb &b) { return std::strcmp(a.Name, b.Name) < 0; });
  return verbs;
}

const TCliVerb *FindCliVerb(const QString &name) {
  for (const TCliVerb &verb : CliVerbs())
    if (name == QLatin1String(verb.Name))
      return &verb;
  return nullptr;
}

QString VerbHelp(const TCliVerb &verb) {
  QString text = QStringLiteral("Usage: tessella-cli %1 %2\n\n%3\n")
                     .arg(QLatin1String(verb.Name), QLatin1String(verb.Usage), QLatin1String(verb.Summary));
  // Notes defaults to an empty string, so its first character tells whether any were given.
  if (*verb.Notes)
    text += QLatin1Char('\n') + QLatin1String(verb.Notes) + QLatin1Char('\n');
  // A copy, so the help option added for the listing never joins the verb's own declarations.
  QList<TOptionDecl> options = verb.Options;
  options << TOptionDecl{QStringLiteral("help"), false, false, QStringLiteral("h"), {},
                         QStringLiteral("prints this help")};
  text += QStringLiteral("\nOptions:\n");
  for (const TOptionDecl &option : options) {
    text += QStringLiteral("  %1\n          %2").arg(OptionSynopsis(option), option.Help);
    if (!option.Default.isEmpty())
      text += QStringLiteral(" (default: %1)").arg(option.Default);
    text += QLatin1Char('\n');
  }
  text += QStringLiteral("\nExample:\n  tessella-cli %1 %2\n").arg(QLatin1String(verb.Name), QLatin1String(verb.Example));
  return text;
}

TCliVerbRegistrar::TCliVerbRegistrar(TCliVerb verb) { Registry().push_back(std::move(verb)); }

} // namespace tessella::cli
