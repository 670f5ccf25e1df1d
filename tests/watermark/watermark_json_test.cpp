#include "support/test_support.h"
#include "watermark/watermark_json.h"
#include "watermark/wmt_file.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace tessella;

// The fixture exercises every reading rule of the text style; the expected JSON was printed
// before the style fields were put in a table. Compared as indented text for a readable diff.
TEST(WatermarkJson, AFileOfEveryReadingRulePrintsAsBefore) {
  const QString data = testsupport::TestDataDir() + "/watermark/";
  TWaterMarkItem item;
  LoadWatermarkFile(data + "rules.wmt", "rules", &item);
  const QJsonDocument expected = QJsonDocument::fromJson(testsupport::ReadFile(data + "rules.json"));
  ASSERT_TRUE(expected.isObject());
  EXPECT_EQ(QJsonDocument(WatermarkToJson(item)).toJson().toStdString(), expected.toJson().toStdString());
}
