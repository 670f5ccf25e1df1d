#pragma once
// Loading what the verbs name on the command line: saved watermarks and chain files. A name with
// a folder in it (or, for a watermark, ending in ".wmt" and a file here) is read from that path;
// a bare name, with or without its extension, from the Settings folder (a chain's as
// ResolveChainFile finds it).
#include "core/base/error_report.h"
#include "processing/item_catalogue.h"
#include "watermark/watermark_item.h"

#include <QString>
#include <memory>

namespace tessella::cli {

// A saved watermark's name as typed, with or without its ".wmt".
QString SavedWatermarkName(const QString &name);

// The file a watermark argument names: the path itself, or the saved watermark's file.
QString WatermarkArgFile(const QString &nameOrFile);

// Raises ETessellaError when the named file does not exist.
std::unique_ptr<TWaterMarkItem> LoadWatermarkArg(const QString &nameOrFile);

// A chain with the whole catalogue, set from the named chain file; null for an empty name.
// Sections that no item is named by are reported as warnings. Raises ETessellaError when the
// file does not exist.
std::unique_ptr<TProcessChain> LoadChainArg(const QString &nameOrFile);

// Every problem of a chain file: sections no item has, keys no parameter has, values that
// cannot be read or lie outside their limits.
QStringList ChainFileProblems(const QString &path);

// Whether a name on the command line is a path rather than a name in the Settings folder.
bool IsPathArg(const QString &name);

// Warnings printed on stderr, each text once per run however often it is reported.
class TPrintedWarnings : public IErrorReport {
public:
  void ReportError(const QString &message) override;
  static TPrintedWarnings &Shared();
};

} // namespace tessella::cli
