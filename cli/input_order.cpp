/*
 * Sorts a batch's input files for --sort. Each file's keys are computed once before sorting, and
 * the date key is text: EXIF's date field or, failing that, the file's modification time written
 * in the same pattern, so both compare as strings.
 */
#include "cli/input_order.h"

#include "core/io/image_load.h"

#include <QFileInfo>
#include <algorithm>
#include <tuple>

namespace tessella::cli {

namespace input_order {

constexpr uint32_t kDateTakenTag = 0x9003; // EXIF DateTimeOriginal, "yyyy:MM:dd HH:mm:ss"
const char *const kOrderNames[] = {"given", "name", "date"};

// The photo's date in EXIF's text form, which sorts as it reads.
QString DateTaken(const QString &path) {
  try {
    if (const IGPImage metadata = LoadImageMetadata(path))
      if (const TPropertyItem *item = metadata->GetPropertyItem(kDateTakenTag); item && !item->Value.isEmpty()) {
        // The tag's bytes are read as Latin-1 and cut at the first NUL, dropping the terminator
        // and anything after it.
        const QString text = QString::fromLatin1(item->Value).section(QLatin1Char('\0'), 0, 0).trimmed();
        if (!text.isEmpty())
          return text;
      }
  } catch (const std::exception &) {
    // An unreadable photo is dated by its file; the run reports why it cannot be read.
  }
  // Local time in EXIF's pattern, so a file's time sorts among the EXIF dates.
  return QFileInfo(path).lastModified().toLocalTime().toString(QStringLiteral("yyyy:MM:dd HH:mm:ss"));
}

} // namespace input_order

using input_order::kOrderNames;

TOptionDecl SortOptionDecl() {
  return {"sort", true, false, {}, "given|name|date",
          "the order of the run, which counters (<000/>) and the progress follow: as given (files in the order named, "
          "folders by name), by file name, or by the date taken (then by name; a photo without one by its file's time)",
          "given"};
}

TInputOrder ParsedInputOrder(const TCliArgs &parsed) {
  if (!parsed.Has("sort"))
    return TInputOrder::Given;
  // Matched case-insensitively; the error quotes the value as typed.
  const QString word = parsed.Value("sort").toLower();
  for (size_t i = 0; i < std::size(kOrderNames); ++i)
    if (word == QLatin1String(kOrderNames[i]))
      return TInputOrder(i);
  throw ECliUsage(QStringLiteral("--sort takes given, name or date, not \"%1\"").arg(parsed.Value("sort")));
}

void SortInputs(std::vector<TInputFile> &files, TInputOrder order) {
  if (order == TInputOrder::Given)
    return;
  struct TKeyed {
    QString Date, Name;
    TInputFile File;
  };
  std::vector<TKeyed> keyed;
  keyed.reserve(files.size());
  for (TInputFile &file : files)
    keyed.push_back({order == TInputOrder::Date ? input_order::DateTaken(file.Path) : QString(), QFileInfo(file.Path).fileName(),
                     std::move(file)});
  std::stable_sort(keyed.begin(), keyed.end(), [](const TKeyed &a, const TKeyed &b) {
    return std::tie(a.Date, a.Name, a.File.Path) < std::tie(b.Date, b.Name, b.File.Path);
  });
  files.clear();
  for (TKeyed &k : keyed)
    files.push_back(std::move(k.File));
}

} // namespace tessella::cli
