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

// Moves all size bytes at p through move(p, n), which sends or reads up to n of them; false
// when the other end has gone or an error other than an interruption comes.
template <typename Byte, typename Move> bool MoveAll(Byte *p, size_t size, Move move) {
  while (size > 0) {
    const ssize_t n = move(p, size);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    p += n;
    size -= size_t(n);
  }
  return true;
}

// Sends on a socket; a server that has gone is an error, not a signal.
inline bool SendAll(int fd, const void *data, size_t size) {
  return MoveAll(static_cast<const char *>(data), size,
                 [fd](const char *p, size_t n) { return ::send(fd, p, n, MSG_NOSIGNAL); });
}

inline bool ReadAll(int fd, void *data, size_t size) {
  return MoveAll(static_cast<char *>(data), size, [fd](char *p, size_t n) { return ::read(fd, p, n); });
}

// The first part of a request: the length of its text, with room for the three descriptors
// sent beside it.
struct TRequestHead {
  uint64_t Length = 0;
  alignas(cmsghdr) char Control[CMSG_SPACE(sizeof(int) * kStreamCount)] = {};
  iovec Part{&Length, sizeof Length};
  msghdr Message{};

  TRequestHead() {
    Message.msg_iov = &Part;
    Message.msg_iovlen = 1;
    Message.msg_control = Control;
    Message.msg_controllen = sizeof Control;
  }
  TRequestHead(const TRequestHead &) = delete; // the message points into the object itself
  TRequestHead &operator=(const TRequestHead &) = delete;
};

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
