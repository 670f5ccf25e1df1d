#pragma once
// A small parser for verb arguments: "--name value", "--name=value", boolean "--flag" and
// positional arguments. Unknown options are an error (ECliUsage) naming the option.
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace tessella::cli {

class ECliUsage : public std::runtime_error {
public:
  explicit ECliUsage(const QString &message) : std::runtime_error(message.toStdString()) {}
};

struct TOptionDecl {
  QString Name = {};  // without dashes, such as "quality"
  bool TakesValue = false; // "--quality 90" versus "--overwrite"
  bool Repeatable = false;
  QString ShortName = {}; // single letter, such as "o" for "-o"
  // For the verb's help: the value's placeholder, what the option does, and its default.
  QString Placeholder = {};
  QString Help = {};
  QString Default = {};
  // A switch that turns another switch off, as its --no- form does ("keep-gps" for "strip-gps").
  QString Opposes = {};
};

// A switch (an option without a value) also takes the form --no-NAME, which turns it off: the
// last of the two on the command line wins, so a saved setting can be undone.
inline const QString kNoPrefix = QStringLiteral("no-");

// Whether the arguments ask for help (-h or --help before a "--").
bool AsksForHelp(const QStringList &args);

class TCliArgs {
public:
  TCliArgs(const QStringList &args, const QList<TOptionDecl> &options);

  bool Has(const QString &name) const { return FValues.contains(name); }
  // A switch as the command line leaves it: on, off (--no-NAME or its opposite) or not given.
  std::optional<bool> Switch(const QString &name) const;
  QString Value(const QString &name, const QString &def = {}) const;
  QStringList Values(const QString &name) const { return FValues.value(name); }
  // An integer option; raises ECliUsage when present but not a whole number in [lo, hi].
  std::optional<int> Int(const QString &name, int lo, int hi) const;
  const QStringList &Positional() const { return FPositional; }
  // Raises ECliUsage unless the number of positional arguments is within [lo, hi].
  void RequirePositional(int lo, int hi, const QString &usage) const;

private:
  QMap<QString, QStringList> FValues;
  QSet<QString> FTurnedOff;
  QStringList FPositional;
};

} // namespace tessella::cli
