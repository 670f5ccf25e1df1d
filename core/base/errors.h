#pragma once
// The program's errors. Every failure that leaves the engine is one of these, carrying the
// message that the user sees (already translated where the text is the program's own).
#include <stdexcept>
#include <string>

namespace tessella {

// Any failure of the program, with its message. Code that knows where a failure happened (the
// item of a chain, the element of a watermark) adds that as a prefix and rethrows the same
// error, so its type survives.
class ETessellaError : public std::runtime_error {
public:
  explicit ETessellaError(const std::string &message)
      : std::runtime_error(message), Message(message) {}
  const char *what() const noexcept override { return Message.c_str(); }
  // Makes the message "context: message".
  void AddContext(const std::string &context) { Message = context + ": " + Message; }

private:
  std::string Message;
};

// Status of an operation of the raster platform.
enum class TGPStatus {
  Ok,
  GenericError,
  InvalidParameter,
  OutOfMemory,
  ValueOverflow,
  AccessDenied,
  UnknownImageFormat,
  FontFamilyNotFound,
  PropertyNotSupported,
};

// A raster-platform failure: a status and a message.
class EGPError : public ETessellaError {
public:
  EGPError(TGPStatus status, const std::string &message)
      : ETessellaError(message), Status(status) {}
  TGPStatus Status;
};

// Short English name of a status, such as "InvalidParameter".
const char *GPStatusName(TGPStatus status);

// Raises EGPError with the status name and a detail: "InvalidParameter: detail".
[[noreturn]] void RaiseGPError(TGPStatus status, const std::string &detail);

} // namespace tessella
