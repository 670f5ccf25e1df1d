#pragma once
// Ctrl+C and a polite kill stop a batch between photos instead of in the middle of one: the
// first SIGINT or SIGTERM is only noted (the run finishes the photo it writes and reports what
// was done); a second one ends the program at once.
namespace tessella::cli {

class TInterruptCatcher {
public:
  TInterruptCatcher();
  ~TInterruptCatcher();
  TInterruptCatcher(const TInterruptCatcher &) = delete;
  TInterruptCatcher &operator=(const TInterruptCatcher &) = delete;
};

// The signal noted since the catcher was set up, or 0.
int InterruptSignal();

// The exit status for a run a signal stopped (128 + the signal, as shells report it).
constexpr int ExitStatusForSignal(int signal) { return 128 + signal; }

} // namespace tessella::cli
