#include "cli/interrupt_signals.h"

#include <array>
#include <csignal>

namespace tessella::cli {

namespace {

volatile std::sig_atomic_t gSignal = 0;
constexpr std::array kCaught = {SIGINT, SIGTERM};

extern "C" void NoteSignal(int signal) { gSignal = signal; }

void Install(void (*handler)(int), int flags) {
  struct sigaction action = {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  for (const int signal : kCaught)
    sigaction(signal, &action, nullptr);
}

} // namespace

// SA_RESETHAND restores the default after the first signal, so a second one ends the program.
TInterruptCatcher::TInterruptCatcher() {
  gSignal = 0;
  Install(NoteSignal, SA_RESETHAND | SA_RESTART);
}

TInterruptCatcher::~TInterruptCatcher() { Install(SIG_DFL, 0); }

int InterruptSignal() { return gSignal; }

} // namespace tessella::cli
