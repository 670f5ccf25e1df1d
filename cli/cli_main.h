#pragma once
// The whole command-line program behind main(): the process set-up, the verb's run and its exit
// code. A program of its own may call it in a forked process that has loaded the libraries once.

namespace tessella::cli {

int RunTessellaCli(int argc, char **argv);

} // namespace tessella::cli
