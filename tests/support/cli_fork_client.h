#pragma once
// Runs tessella-cli through the fork server (tests/cli_server) that the test program starts on
// its first run: the same program and main, without loading its libraries for every run.
#include "support/test_support.h"

#include <optional>

namespace testsupport {

// The run's result, or nothing when no server is configured (TESSELLA_CLI_SERVER unset or
// empty) or it cannot serve; the caller then starts the program itself.
std::optional<CliResult> RunCliForked(const QStringList &args, const QByteArray &stdinData,
                                      const QStringList &environment, int64_t addressSpace);

} // namespace testsupport
