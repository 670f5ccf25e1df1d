#pragma once
// The whole command-line program behind main(): the process set-up, the verb's run and its exit
// code.
#include <QStringList>

namespace tessella::cli {

int RunTessellaCli(int argc, char **argv);

// Its two steps, for a program that runs many commands in forked copies of one prepared
// process: the set-up before the application object (made between the two), then the command.
void PrepareCliProcess();
int RunCliArguments(QStringList args);

} // namespace tessella::cli
