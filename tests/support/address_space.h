#pragma once
// Making allocations fail for real: a process (a death-test child) limits its own address space
// to what it uses now plus some room, so that the next large allocation beyond that room fails
// as it would on a machine out of memory.
#include <cstdint>

namespace testsupport {

// Limits the calling process's address space to its present size plus room bytes; threads
// started afterwards take their memory from the main heap, not from reservations of their own.
// Meant for a child process only: the limit stays until the process ends.
void LimitAddressSpaceToRoom(int64_t room);

} // namespace testsupport
