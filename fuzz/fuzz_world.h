#pragma once
// What every fuzz target shares: a GUI application on the offscreen platform, a private program
// folder (so nothing a run writes lands in a real one) and a scratch folder for input files.
#include "core/base/errors.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzzworld {

// Sets up the application and folders once. fuzz_world.cpp calls it from the default
// LLVMFuzzerInitialize; a target that defines its own calls it there.
void Init(int *argc, char ***argv);

// The fuzzer's input as bytes.
inline QByteArray Input(const uint8_t *data, size_t size) {
  return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Writes bytes to a scratch file with the given name and returns its path.
QString WriteScratch(const QString &name, const QByteArray &bytes);

// Runs the body; the program's own errors are correct answers to damaged input.
template <typename Body> void Tolerate(Body body) {
  try {
    body();
  } catch (const tessella::ETessellaError &) {
  }
}

} // namespace fuzzworld
