/*
 * Asks on stderr and reads the answer from stdin, one question at a time. An "a" or "s" answer is
 * remembered and given to every later call without asking again.
 */
#include "cli/terminal_prompts.h"

#include "cli/escaped_text.h"

#include <cctype>
#include <cstdio>
#include <unistd.h>

namespace tessella::cli {

bool TTerminalOverwriteQuestion::AskOverwrite(const QString &question, const QString &) {
  const std::lock_guard lock(FAsking);
  if (FForAll)
    return *FForAll;
  // With no terminal on stdin the answer is no.
  if (!isatty(STDIN_FILENO))
    return false;
  for (;;) {
    std::fprintf(stderr, "%s [y/N/a/s] (a: yes to all, s: skip all) ", PrintableLine(question).constData());
    std::fflush(stderr);
    char line[16] = {};
    // End of input or a read error counts as no.
    if (!std::fgets(line, sizeof line, stdin))
      return false;
    // Only the first character is read, in either case. An empty line ends in '\n' and so takes
    // the default no.
    switch (std::tolower(static_cast<unsigned char>(line[0]))) {
    case 'y':
      return true;
    case 'n':
    case '\n':
      return false;
    case 'a':
      return *(FForAll = true);
    case 's':
      return *(FForAll = false);
    default:
      break; // asked again
    }
  }
}

} // namespace tessella::cli
