#pragma once
// An INI file with the semantics of the classic profile routines: sections and keys matched
// without regard to case, the order of sections and keys kept, a value's surrounding double
// quotes stripped on reading, UTF-8 with an optional byte-order mark. Writes go to memory;
// UpdateFile writes the file atomically (temporary file renamed over the target).
//
// A value that contains a line break is stored as "\:" followed by the value with "\" doubled
// and line breaks written as "\n" / "\r", so it can neither end the line nor start a new key,
// and it reads back unchanged. A value with spaces at either end, or between double quotes of
// its own, is written between double quotes so that reading keeps them; other values are written
// as they are.
#include <QString>
#include <QStringList>
#include <vector>

namespace tessella {

class TIniFile {
public:
  // Reads the file when it exists; a missing or unreadable file is empty.
  explicit TIniFile(QString fileName);

  const QString &FileName() const { return FFileName; }

  QString ReadString(const QString &section, const QString &key, const QString &def) const;
  int ReadInteger(const QString &section, const QString &key, int def) const;
  bool ReadBool(const QString &section, const QString &key, bool def) const;
  double ReadFloat(const QString &section, const QString &key, double def) const;

  void WriteString(const QString &section, const QString &key, const QString &value);
  void WriteInteger(const QString &section, const QString &key, int value);
  void WriteBool(const QString &section, const QString &key, bool value);
  void WriteFloat(const QString &section, const QString &key, double value);

  QStringList ReadSections() const;
  QStringList ReadSection(const QString &section) const; // key names
  bool ValueExists(const QString &section, const QString &key) const;
  void EraseSection(const QString &section);

  // Writes the content to disk atomically. Returns false when the file cannot be written.
  bool UpdateFile() const;
  // The text UpdateFile writes.
  QString ToText() const;

private:
  struct Entry {
    QString Key;
    QString Value;
  };
  struct Section {
    QString Name;
    std::vector<Entry> Entries;
  };

  const Section *FindSection(const QString &name) const;
  Section &SectionFor(const QString &name);
  const Entry *FindEntry(const QString &section, const QString &key) const;
  void Parse(const QString &text);

  QString FFileName;
  std::vector<Section> FSections;
};

// Shortest decimal text that reads back to the same single-precision value ("0.1", "1", "2.5").
QString FloatToText(float value);
// Parses a float written with "." or the user's decimal separator; false when it does not parse.
bool TextToFloat(const QString &text, double &value);

} // namespace tessella
