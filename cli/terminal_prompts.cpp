#include "cli/terminal_prompts.h"

#include "cli/escaped_text.h"

#include <cstdio>
#include <unistd.h>

namespace tessella::cli {

bool TTerminalOverwriteQuestion::AskOverwrite(const QString &question, const QString &) {
  if (!isatty(STDIN_FILENO))
    return false;
  std::fprintf(stderr, "%s [y/N] ", PrintableLine(question).constData());
  std::fflush(stderr);
  char line[16] = {};
  if (!std::fgets(line, sizeof line, stdin))
    return false;
  return line[0] == 'y' || line[0] == 'Y';
}

} // namespace tessella::cli
