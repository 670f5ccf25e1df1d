#pragma once
// The fixture of the command-line batch tests: a program folder of their own (Home) whose
// Settings folder holds the plain watermark, a folder for photos and outputs (Work), and runs of
// the real tessella-cli batch with that watermark.
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace testsupport {

struct TPlainBatchFixture : ::testing::Test {
  TempDir Home, Work;
  QStringList Env{"TESSELLA_HOME=" + Home.path()}; // makes Home the program folder of a run

  void SetUp() override;
  // tessella-cli batch --watermark plain ARGS...
  CliResult Batch(const QStringList &args, const QByteArray &stdinData = {}) const;
};

} // namespace testsupport
