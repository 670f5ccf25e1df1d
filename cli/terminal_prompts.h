#pragma once
// The command line's answers to the engine's questions and its error reports: questions are
// asked on the terminal when there is one, errors are kept to fail the command with.
#include "core/base/error_report.h"
#include "core/io/overwrite_question.h"

#include <mutex>
#include <optional>

namespace tessella::cli {

// Asks on the terminal (stderr, answer read from stdin) when stdin is a terminal; answers no
// otherwise, so a script never hangs on a question. The answers are y (yes), n (no, the default),
// a (yes to this and every further file) and s (skip this and every further file), as the
// window's question offers them; workers asking at once are asked one after the other.
class TTerminalOverwriteQuestion : public IOverwriteQuestion {
public:
  bool AskOverwrite(const QString &question, const QString &target) override;

private:
  std::mutex FAsking;
  std::optional<bool> FForAll;
};

} // namespace tessella::cli
