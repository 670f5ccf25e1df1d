#pragma once
// libpng as an independent judge of the PNG files the program writes.
#include <QByteArray>
#include <string>

namespace testsupport {

// What libpng reports (errors and warnings, a line each) while reading the whole stream, every
// chunk included; empty when it reads it cleanly.
std::string PngProblems(const QByteArray &png);

// Whether the stream holds a chunk of the type ("iCCP", ...).
bool HasPngChunk(const QByteArray &png, const char *type);

} // namespace testsupport
