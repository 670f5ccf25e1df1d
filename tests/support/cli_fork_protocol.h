#pragma once
// What the test programs and the command-line fork server say to each other over a local
// socket. A request is the length of its text, sent with the run's standard input, output and
// error as three descriptors, then the text: NUL-terminated fields, the argument count and the
// arguments, the variable count and the environment, the working folder and the address-space
// limit (0 for none). The answer is the run's wait status.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace testsupport::forkserver {

constexpr int kStreamCount = 3;

// Sends on a socket; a server that has gone is an error, not a signal.
inline bool SendAll(int fd, const void *data, size_t size) {
  const char *p = static_cast<const char *>(data);
  while (size > 0) {
    const ssize_t n = ::send(fd, p, size, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    p += n;
    size -= size_t(n);
  }
  return true;
}

inline bool ReadAll(int fd, void *data, size_t size) {
  char *p = static_cast<char *>(data);
  while (size > 0) {
    const ssize_t n = ::read(fd, p, size);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    p += n;
    size -= size_t(n);
  }
  return true;
}

// The request's text from its fields.
inline std::string JoinFields(const std::vector<std::string> &fields) {
  std::string text;
  for (const std::string &field : fields)
    text.append(field).push_back('\0');
  return text;
}

// The fields of a request's text.
inline std::vector<std::string> SplitFields(const std::string &text) {
  std::vector<std::string> fields;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find('\0', start);
    fields.push_back(text.substr(start, end - start));
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return fields;
}

} // namespace testsupport::forkserver
