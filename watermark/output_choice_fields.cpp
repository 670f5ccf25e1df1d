/*
 * Lists each output-choice key in writing order; each entry sets one member pointer, a flag or a
 * number, and leaves the other null.
 */
#include "watermark/output_choice_fields.h"

namespace tessella {

std::span<const TOutputChoiceField> OutputChoiceFields() {
  using V = TWaterMarkItemValues;
  static const TOutputChoiceField kFields[] = {
      {"StripGps", &V::StripGps, nullptr},
      {"KeepCopyright", &V::KeepCopyright, nullptr},
      {"ToSrgb", &V::ToSrgb, nullptr},
      {"MaxKilobytes", nullptr, &V::MaxKilobytes},
  };
  return kFields;
}

} // namespace tessella
