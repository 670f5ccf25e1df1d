#include "support/address_space.h"

#include <fstream>
#include <malloc.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>

namespace testsupport {

namespace {

// The process's present address space, from the kernel's account of it.
int64_t AddressSpaceBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmSize:", 0) == 0)
      return std::stoll(line.substr(7)) * 1024; // "VmSize:   123456 kB"
  throw std::runtime_error("no VmSize in /proc/self/status");
}

} // namespace

void LimitAddressSpaceToRoom(int64_t room) {
  // Each thread's own heap would reserve 64 MB of address space at its first allocation.
  mallopt(M_ARENA_MAX, 1);
  rlimit limit{};
  limit.rlim_cur = limit.rlim_max = rlim_t(AddressSpaceBytes() + room);
  if (setrlimit(RLIMIT_AS, &limit) != 0)
    throw std::runtime_error("setrlimit failed");
}

} // namespace testsupport
