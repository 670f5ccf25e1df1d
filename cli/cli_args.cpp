/*
 * Walks the arguments once, from left to right, filling three collections: the positional
 * arguments, the values of each option, and the switches turned off. A later argument wins over an
 * earlier one, since turning a switch on removes it from FTurnedOff and turning it off removes its
 * values. The accessors only read those collections.
 */
#include "cli/cli_args.h"

namespace tessella::cli {

TCliArgs::TCliArgs(const QStringList &args, const QList<TOptionDecl> &options) {
  auto findOption = [&](const QString &name, bool isShort) -> const TOptionDecl * {
    for (const TOptionDecl &s : options)
      if ((isShort ? s.ShortName : s.Name) == name)
        return &s;
    return nullptr;
  };
  bool onlyPositional = false;
  for (int i = 0; i < args.size(); ++i) {
    const QString &arg = args[i];
    // A lone "-" is positional, and after "--" every argument is positional, even "--help".
    if (onlyPositional || arg == QLatin1String("-") || !arg.startsWith(QLatin1Char('-'))) {
      FPositional << arg;
      continue;
    }
    if (arg == QLatin1String("--")) {
      onlyPositional = true;
      continue;
    }
    // Single-dash forms are looked up by ShortName and never split at "=", so "-q=90" looks for
    // the short name "q=90" and is reported as unknown.
    const bool isShort = !arg.startsWith(QLatin1String("--"));
    QString name = arg.mid(isShort ? 1 : 2);
    QString inlineValue;
    bool hasInline = false;
    if (const int eq = name.indexOf(QLatin1Char('=')); eq >= 0 && !isShort) {
      inlineValue = name.mid(eq + 1);
      name = name.left(eq);
      hasInline = true;
    }
    const TOptionDecl *option = findOption(name, isShort);
    // --no-NAME of a switch, or a switch that opposes another: the other is turned off.
    const TOptionDecl *negated = nullptr;
    // --no-NAME is tried only when no option is named "no-NAME" itself, and only for switches:
    // "--no-quality" for a value option stays an unknown option.
    if (!option && !isShort && name.startsWith(kNoPrefix))
      if (negated = findOption(name.mid(kNoPrefix.size()), false); negated && negated->TakesValue)
        negated = nullptr;
    // An option with Opposes is never stored itself: "--keep-gps" drops any "strip-gps" value and
    // marks that switch off.
    if (option && !option->Opposes.isEmpty())
      negated = findOption(option->Opposes, false);
    if (negated) {
      if (hasInline)
        throw ECliUsage(QStringLiteral("option %1 takes no value").arg(arg.section(QLatin1Char('='), 0, 0)));
      FValues.remove(negated->Name);
      FTurnedOff.insert(negated->Name);
      continue;
    }
    if (!option)
      throw ECliUsage(QStringLiteral("unknown option %1").arg(arg));
    QString value;
    if (option->TakesValue) {
      if (hasInline)
        value = inlineValue;
      else if (i + 1 < args.size())
        value = args[++i];
      else
        throw ECliUsage(QStringLiteral("option %1 needs a value").arg(arg));
    } else if (hasInline) {
      throw ECliUsage(QStringLiteral("option --%1 takes no value").arg(name));
    }
    FTurnedOff.remove(option->Name);
    // A switch stores an empty string so that Has reports it. A non-repeatable option keeps only
    // its last value, and a repeatable one keeps all of them in order.
    QStringList &slot = FValues[option->Name];
    if (!option->Repeatable)
      slot.clear();
    slot << value;
  }
}

bool AsksForHelp(const QStringList &args) {
  for (const QString &arg : args) {
    // Stops at "--" as the parser does, so in "-- --help" the help flag is a positional argument.
    if (arg == QLatin1String("--"))
      return false;
    if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
      return true;
  }
  return false;
}

std::optional<bool> TCliArgs::Switch(const QString &name) const {
  // Checking Has first is enough, because the parser never leaves a name both with values and in
  // FTurnedOff.
  if (Has(name))
    return true;
  if (FTurnedOff.contains(name))
    return false;
  return std::nullopt;
}

QString TCliArgs::Value(const QString &name, const QString &def) const {
  const QStringList v = FValues.value(name);
  return v.isEmpty() ? def : v.last();
}

std::optional<int> TCliArgs::Int(const QString &name, int lo, int hi) const {
  if (!Has(name))
    return std::nullopt;
  bool ok = false;
  // "9.5" or "abc" fails toInt, and "--quality 150" with hi 100 fails the range, and both throw.
  // An absent option returns nullopt instead.
  const int v = Value(name).toInt(&ok);
  if (!ok || v < lo || v > hi)
    throw ECliUsage(QStringLiteral("--%1 takes a whole number from %2 to %3").arg(name).arg(lo).arg(hi));
  return v;
}

void TCliArgs::RequirePositional(int lo, int hi, const QString &usage) const {
  if (FPositional.size() < lo || FPositional.size() > hi)
    throw ECliUsage(QStringLiteral("usage: tessella-cli %1").arg(usage));
}

} // namespace tessella::cli
