/*
 * Puts the plain watermark into Home's Settings folder before each test, so that every batch run
 * can pick it by name.
 */
#include "support/batch_fixture.h"

namespace testsupport {

void TPlainBatchFixture::SetUp() { WriteFile(Home.file("Settings/plain.wmt"), kPlainWatermark); }

CliResult TPlainBatchFixture::Batch(const QStringList &args, const QByteArray &stdinData) const {
  return RunCli(QStringList{"batch", "--watermark", "plain"} + args, stdinData, Env);
}

} // namespace testsupport
