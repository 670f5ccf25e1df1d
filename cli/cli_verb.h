#pragma once
// The verbs of tessella-cli. Each verb lives in its own file and registers itself with a
// static TCliVerbRegistrar, so adding a verb touches no other file.
#include <QStringList>
#include <functional>
#include <vector>

namespace tessella::cli {

struct TCliVerb {
  const char *Name;
  const char *Usage;   // one line: arguments and options
  const char *Summary; // one line: what it does
  std::function<int(const QStringList &args)> Run; // returns the exit status
};

const std::vector<TCliVerb> &CliVerbs();

struct TCliVerbRegistrar {
  explicit TCliVerbRegistrar(TCliVerb verb);
};

// Exit statuses shared by the verbs.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

} // namespace tessella::cli
