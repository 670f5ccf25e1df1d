#include "cli/terminal_prompts.h"

#include <cstdio>
#include <unistd.h>

namespace tessella::cli {

bool TTerminalOverwriteQuestion::AskOverwrite(const QString &question, const QString &) {
  if (!isatty(STDIN_FILENO))
    return false;
  std::fprintf(stderr, "%s [y/N] ", qPrintable(question));
  std::fflush(stderr);
  char line[16] = {};
  if (!std::fgets(line, sizeof line, stdin))
    return false;
  return line[0] == 'y' || line[0] == 'Y';
}

} // namespace tessella::cli
