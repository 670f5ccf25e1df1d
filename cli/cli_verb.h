#pragma once
// The verbs of tessella-cli. Each verb lives in its own file and registers itself with a
// static TCliVerbRegistrar, so adding a verb touches no other file.
#include "cli/cli_args.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace tessella::cli {

struct TCliVerb {
  const char *Name;
  const char *Usage;   // one line: arguments and options
  const char *Summary; // one line: what it does
  std::function<int(const QStringList &args)> Run; // returns the exit status
  QList<TOptionDecl> Options = {}; // as the verb parses them, with their help
  const char *Example = "";        // a whole command line, without "tessella-cli "
  const char *Notes = "";          // more about the arguments, when needed
  QStringList SubVerbs = {};       // the words its first argument may be ("list", "show", ...)
  bool Hidden = false;             // left out of the help: the build's own tools
};

const std::vector<TCliVerb> &CliVerbs();
const TCliVerb *FindCliVerb(const QString &name);

// The verb's help: usage, what it does, every option with its default, and an example.
QString VerbHelp(const TCliVerb &verb);

struct TCliVerbRegistrar {
  explicit TCliVerbRegistrar(TCliVerb verb);
};

// Exit statuses shared by the verbs.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
// The run could not finish for reasons outside its photos (storage, memory, a signal): worth
// running again (EX_TEMPFAIL).
constexpr int kExitTempFail = 75;

} // namespace tessella::cli
