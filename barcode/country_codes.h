#pragma once
// The country (or use) of an EAN/UPC number prefix.
#include <QString>
#include <map>
#include <optional>

namespace tessella {

// Prefix (two or three digits) to name; built once and only read afterwards, so encoders on
// several threads share it safely.
const std::map<QString, QString> &CountryCodes();

// The name of the first of the keys present in the table.
std::optional<QString> LookupCountry(std::initializer_list<QString> keys);

} // namespace tessella
