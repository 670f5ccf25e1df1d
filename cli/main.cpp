// tessella-cli: the engine without a window, for scripts, servers and tests.
#include "cli/cli_main.h"

int main(int argc, char **argv) { return tessella::cli::RunTessellaCli(argc, argv); }
