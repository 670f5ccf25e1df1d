#include "core/base/errors.h"

#include <array>

namespace tessella {

namespace {
constexpr std::array kStatusNames = {"Ok",           "GenericError",       "InvalidParameter",
                                     "OutOfMemory",  "ValueOverflow",      "AccessDenied",
                                     "UnknownImageFormat", "FontFamilyNotFound", "PropertyNotSupported"};
static_assert(kStatusNames.size() == static_cast<size_t>(TGPStatus::PropertyNotSupported) + 1);
} // namespace

const char *GPStatusName(TGPStatus status) { return kStatusNames[static_cast<size_t>(status)]; }

void RaiseGPError(TGPStatus status, const std::string &detail) {
  std::string message = GPStatusName(status);
  if (!detail.empty())
    message += ": " + detail;
  throw EGPError(status, message);
}

} // namespace tessella
