#pragma once
// The command line's answers to the engine's questions and its error reports: questions are
// asked on the terminal when there is one, errors are kept to fail the command with.
#include "core/base/error_report.h"
#include "core/io/overwrite_question.h"

namespace tessella::cli {

// Asks on the terminal (stderr, answer read from stdin) when stdin is a terminal; answers no
// otherwise, so a script never hangs on a question.
class TTerminalOverwriteQuestion : public IOverwriteQuestion {
public:
  bool AskOverwrite(const QString &question, const QString &target) override;
};

} // namespace tessella::cli
