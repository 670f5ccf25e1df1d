#pragma once
// Chain files (".ipa"): the order of a chain's items, their enabled flags and parameter values,
// kept in the Settings folder; and running a chain over an image.
//
// The file has a section "Order" (item name = position from 0), then one section per item
// named after it with "Enabled" and one key per parameter: integers as decimal, floats with the
// decimal separator of the user's locale, texts and colours unchanged, Booleans as 1 or 0.
// Date parameters are not stored.
#include "core/base/error_report.h"
#include "processing/item_catalogue.h"

#include <QString>

namespace tessella {

// The file the chain functions use for a name: its file-name part in the Settings folder.
QString ChainFilePath(const QString &fileName);

// The chain file a name stands for, the same in the window and on the command line: a name
// without a folder is in the Settings folder, one with a folder ("./web", "/x/web.ipa") is a
// path. A name without the ".ipa" extension is NAME.ipa, or NAME as it is when only that file
// exists; a new chain is written with the extension. Empty for an empty name.
QString ResolveChainFile(const QString &name);

// Reorders the chain by the file's Order section and sets flags and values from its sections;
// missing keys keep the current values (a missing file disables every item). A number outside
// its parameter's limits takes the nearest limit and is reported, naming the file and item.
void LoadChain(const QString &fileName, TProcessChain *chain, IErrorReport *warnings = nullptr);
// The same from a chain file at any path.
void LoadChainFile(const QString &path, TProcessChain *chain, IErrorReport *warnings = nullptr);

// Rewrites the file from the chain. Raises ETessellaError when the file cannot be written.
void SaveChain(const QString &fileName, TProcessChain *chain);
// The same to a chain file at any path.
void SaveChainFile(const QString &path, TProcessChain *chain);

// True when an item of the chain has changed parameters.
bool IsChainModified(const TProcessChain *chain);

// Replaces the image by each enabled item's result in turn. Items that draw random numbers use
// the given generator (the thread's own when null). An error of an item stops the chain; the
// image then holds the result of the items before it, and the error's message starts with the
// item's name. Macros in items' parameters (the BarCode's data) name the photo facts give.
void RunChain(IGPImage &image, TProcessChain *chain, TRandomSource *random = nullptr,
              const TChainMacroFacts *facts = nullptr);

} // namespace tessella
