/*
 * Reads and writes chain files through TIniFile and runs a chain over an image. Loading first
 * collects each item's stored position into a list of names, has Reorder move the items into that
 * order, and then reads each item's enabled flag and parameters, passing numbers through
 * LimitParam. Saving erases every section of the file, writes positions, flags and parameters
 * back, and clears the items' changed flags only after UpdateFile succeeds. RunChain passes each
 * enabled item's result on to the next item.
 */
#include "processing/chain_file.h"

#include "core/base/errors.h"
#include "core/base/text_routines.h"
#include "core/base/translate.h"
#include "core/config/folders.h"
#include "core/config/ini_file.h"

#include <QFileInfo>
#include <algorithm>

namespace tessella {

namespace {

const QString kOrderSection = QStringLiteral("Order");
const QString kEnabledKey = QStringLiteral("Enabled");
const QString kChainExtension = QStringLiteral(".ipa");

// Moves the items so that position p holds the item named names[p] when it is at p or later.
void Reorder(TProcessChain &chain, const QStringList &names) {
  // Each pass searches only from p onward, so items already placed stay put, and std::rotate moves
  // the found item to p, shifting those between it and p one place back. Example: chain A B C with
  // names C, A, B: at p 0, C is rotated to the front, giving C A B, and A and B are then already
  // in place.
  for (qsizetype p = 0; p < names.size(); ++p) {
    if (names[p].isEmpty())
      continue;
    auto from = std::find_if(chain.begin() + p, chain.end(), [&](const auto &item) {
      return item && item->GetName().compare(names[p], Qt::CaseInsensitive) == 0;
    });
    if (from != chain.end())
      std::rotate(chain.begin() + p, from, from + 1);
  }
}

// Each kind is read with the parameter's current value as the default, so a missing key keeps that
// value; other kinds return it unchanged.
QVariant ReadParam(const TIniFile &ini, const QString &section, const TIPAParamItem &param) {
  const QVariant &v = param.Value;
  switch (param.Data) {
  case pkInteger:
    return ini.ReadInteger(section, param.Name, v.toInt());
  case pkFloat:
    return ini.ReadFloat(section, param.Name, v.toDouble());
  case pkText:
    return ini.ReadString(section, param.Name, v.toString());
  case pkBoolean:
    return ini.ReadBool(section, param.Name, BoolParamValue(v));
  default:
    return v;
  }
}

// Limits a number read from the file to the parameter's limits; reports a value outside them.
QVariant LimitParam(const QString &fileName, const QString &section, const TIPAParamItem &param,
                    const QVariant &value, IErrorReport *warnings) {
  if ((param.Data != pkInteger && param.Data != pkFloat) || !param.Min.isValid() ||
      !param.Max.isValid())
    return value;
  const double number = value.toDouble();
  const double low = param.Min.toDouble(), high = param.Max.toDouble();
  if (number >= low && number <= high) // NaN fails both and takes the low limit
    return value;
  // Example: with limits 0 to 100, a stored 150 gives the Max variant, 100, and a stored -5 gives
  // the Min variant, 0.
  const QVariant limit = number > high ? param.Max : param.Min;
  if (warnings)
    warnings->ReportError(Tr("%1: [%2] %3=%4 lies outside %5 to %6; %7 is used.")
                              .arg(fileName, section, param.Name, QString::number(number),
                                   param.Min.toString(), param.Max.toString(), limit.toString()));
  return limit;
}

// Handles the same four kinds as ReadParam, so each value written can be read back; other kinds
// are skipped.
void WriteParam(TIniFile &ini, const QString &section, const TIPAParamItem &param) {
  const QVariant &v = param.Value;
  switch (param.Data) {
  case pkInteger:
    ini.WriteInteger(section, param.Name, v.toInt());
    break;
  case pkFloat:
    ini.WriteFloat(section, param.Name, v.toDouble());
    break;
  case pkText:
    ini.WriteString(section, param.Name, v.toString());
    break;
  case pkBoolean:
    ini.WriteBool(section, param.Name, BoolParamValue(v));
    break;
  default:
    break;
  }
}

} // namespace

QString ChainFilePath(const QString &fileName) {
  // The last slash or backslash marks where the file name starts; with neither, both searches give
  // -1 and mid(0) keeps the whole name. Example: x/y/web.ipa keeps web.ipa.
  const qsizetype cut = std::max(fileName.lastIndexOf(QLatin1Char('\\')),
                                 fileName.lastIndexOf(QLatin1Char('/')));
  return JoinPath(AppFolders().SettingsFolder, fileName.mid(cut + 1));
}

QString ResolveChainFile(const QString &name) {
  if (name.isEmpty())
    return {};
  const bool hasFolder = name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'));
  const QString path = hasFolder ? NormalizeSeparators(name) : JoinPath(AppFolders().SettingsFolder, name);
  if (EndsText(path, kChainExtension))
    return path;
  const QString withExtension = path + kChainExtension;
  // NAME.ipa wins whenever it exists; the bare NAME is used only when it is a file and NAME.ipa is
  // not.
  return QFileInfo(path).isFile() && !QFileInfo(withExtension).isFile() ? path : withExtension;
}

void LoadChain(const QString &fileName, TProcessChain *chain, IErrorReport *warnings) {
  LoadChainFile(ChainFilePath(fileName), chain, warnings);
}

void LoadChainFile(const QString &path, TProcessChain *chain, IErrorReport *warnings) {
  if (!chain)
    return;
  const TIniFile ini(path);
  const int count = static_cast<int>(chain->size());
  // names[i] ends up holding the item stored at position i. A missing Order key defaults to p, so
  // that item keeps its place, and when two items claim one position, the later item's name is
  // kept.
  QStringList names(count);
  for (int p = 0; p < count; ++p) {
    const auto &item = (*chain)[size_t(p)];
    if (!item)
      continue;
    const int index = ini.ReadInteger(kOrderSection, item->GetName(), p);
    // Positions outside the chain name no place: they are ignored.
    if (index >= 0 && index < count)
      names[index] = item->GetName();
  }
  Reorder(*chain, names);
  for (const auto &item : *chain) {
    if (!item)
      continue;
    const QString section = item->GetName();
    item->SetEnabled(ini.ReadBool(section, kEnabledKey, false));
    item->SetParamsChanged(false);
    TIPAParams &params = item->GetParams();
    // Only the first GetParamscount parameters are read, capped by the size of params;
    // SaveChainFile writes the same range.
    const int stored = std::min<int>(item->GetParamscount(), int(params.size()));
    for (int i = 0; i < stored; ++i) {
      TIPAParamItem &param = params[size_t(i)];
      param.Value = LimitParam(ini.FileName(), section, param, ReadParam(ini, section, param),
                               warnings);
    }
  }
}

void SaveChain(const QString &fileName, TProcessChain *chain) {
  SaveChainFile(ChainFilePath(fileName), chain);
}

void SaveChainFile(const QString &path, TProcessChain *chain) {
  if (!chain)
    return;
  TIniFile ini(path);
  // Erasing every section first drops the keys of items and parameters that are no longer in the
  // chain.
  for (const QString &section : ini.ReadSections())
    ini.EraseSection(section);
  int position = 0;
  for (const auto &item : *chain) {
    // A null slot still uses up a position, so the stored positions match the chain indices that
    // LoadChainFile reorders by.
    if (!item) {
      ++position;
      continue;
    }
    const QString section = item->GetName();
    ini.WriteInteger(kOrderSection, section, position++);
    ini.WriteBool(section, kEnabledKey, item->GetEnabled());
    const TIPAParams &params = item->GetParams();
    const int stored = std::min<int>(item->GetParamscount(), int(params.size()));
    for (int i = 0; i < stored; ++i)
      WriteParam(ini, section, params[size_t(i)]);
  }
  if (!ini.UpdateFile())
    throw ETessellaError(Tr("Cannot write the chain file %1").arg(ini.FileName()).toStdString());
  // Only a chain that reached its file counts as saved.
  for (const auto &item : *chain)
    if (item)
      item->SetParamsChanged(false);
}

bool IsChainModified(const TProcessChain *chain) {
  return chain && std::any_of(chain->begin(), chain->end(), [](const auto &item) {
           return item && item->GetParamsChanged();
         });
}

void RunChain(IGPImage &image, TProcessChain *chain, TRandomSource *random, const TChainMacroFacts *facts) {
  if (!chain)
    return;
  for (const auto &item : *chain) {
    if (!item || !item->GetEnabled())
      continue;
    // Items never change their source, so the item reads the image itself; its result is a
    // new image that nothing else holds once the item lets it go.
    item->SetSource(image);
    // Dest also starts as the input, so an item whose Execute writes no result hands the input on
    // unchanged.
    item->SetDest(image);
    item->SetRandomSource(random);
    item->SetMacroFacts(facts);
    try {
      item->Execute();
    } catch (ETessellaError &error) {
      // The item's caption is added to the error before it is rethrown; image still holds the
      // earlier items' result, because it is assigned only after Execute returns.
      error.AddContext(ItemCaption(*item).toStdString());
      throw;
    }
    image = item->GetDest();
    // Clearing these afterwards leaves the item holding no image or pointer past this run.
    item->SetSource(nullptr);
    item->SetDest(nullptr);
    item->SetRandomSource(nullptr);
    item->SetMacroFacts(nullptr);
  }
}

} // namespace tessella
