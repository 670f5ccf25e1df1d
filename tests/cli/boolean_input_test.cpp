// A Boolean typed on the command line means the same in every verb that takes one: 1, 0, true
// and false in any case are taken; any other word is refused, naming the key and the words, with
// exit status 2, and nothing is written.
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <optional>

using namespace testsupport;

namespace {

// Each row flips the stored value of the row before, so a word read the wrong way shows.
const struct {
  const char *Typed;
  std::optional<bool> Means;
} kWords[] = {{"0", false},    {"1", true},   {"FALSE", false},       {"true", true},
              {"false", false}, {"True", true}, {"yes", std::nullopt}, {"banana", std::nullopt},
              {"2", std::nullopt}, {"", std::nullopt}};

constexpr const char *kAllowed = "takes 1, 0, true or false, not";

// The value of a key as the file holds it ("?" when missing).
QString IniValue(const QString &path, const QString &section, const QString &key) {
  QString current;
  for (const QString &line : QString::fromUtf8(ReadFile(path)).split('\n')) {
    const QString text = line.trimmed();
    if (text.startsWith('['))
      current = text.mid(1, text.size() - 2);
    else if (current.compare(section, Qt::CaseInsensitive) == 0 && text.section('=', 0, 0).compare(key, Qt::CaseInsensitive) == 0)
      return text.section('=', 1);
  }
  return QStringLiteral("?");
}

struct TBooleanInput : ::testing::Test {
  TempDir Home, Work;
  QStringList Env{"TESSELLA_HOME=" + Home.path()};

  CliResult Cli(const QStringList &args) { return RunCli(args, {}, Env); }

  // Types every word for one key; an accepted word is stored as stored() reads it, a refused one
  // names the key and leaves the file as it was.
  template <class Set, class Stored>
  void CheckWords(const QString &file, const QString &namedKey, Set set, Stored stored) {
    for (const auto &w : kWords) {
      SCOPED_TRACE(w.Typed);
      const QByteArray before = ReadFile(file);
      const CliResult r = set(QString::fromLatin1(w.Typed));
      if (w.Means) {
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(stored(), *w.Means);
      } else {
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(namedKey + " " + kAllowed)) << r.err.toStdString();
        EXPECT_EQ(ReadFile(file), before);
      }
    }
  }
};

TEST_F(TBooleanInput, ChainSetStoresWhatWasTypedAndRefusesOtherWords) {
  ASSERT_EQ(Cli({"chain", "new", "web.ipa", "Scale Image"}).exitCode, 0);
  const QString file = Home.file("Settings/web.ipa");
  for (const char *key : {"Keep Aspect", "Enabled"}) {
    SCOPED_TRACE(key);
    CheckWords(
        file, key,
        [&](const QString &word) { return Cli({"chain", "set", "web.ipa", "Scale Image", QString(key) + '=' + word}); },
        [&] { return IniValue(file, "Scale Image", key) == "1"; });
  }
}

TEST_F(TBooleanInput, WatermarkSetStoresWhatWasTypedAndRefusesOtherWords) {
  ASSERT_EQ(Cli({"watermark", "new", "web", "--images", "1"}).exitCode, 0);
  const QString file = Home.file("Settings/web.wmt");
  // As the reader takes the file: `watermark show` prints the model it loaded.
  const auto shown = [&](const char *element, const char *key) {
    const QJsonObject o = QJsonDocument::fromJson(Cli({"watermark", "show", "web"}).out.toUtf8()).object();
    return (element ? o[element].toArray().at(0).toObject() : o)[key].toBool();
  };
  const struct {
    QStringList Target;
    const char *Section;
    const char *Key;
    const char *Element; // the JSON list the section's values appear in; null for the item
  } keys[] = {{{"--text", "0"}, "[Text_0]", "Enabled", "Texts"},
              {{"--image", "0"}, "[Image_0]", "Warp", "Images"},
              {{}, "[Watermark]", "KeepExif", nullptr},
              {{}, "[Watermark]", "StripGps", nullptr},
              {{}, "[Text]", "AA", nullptr}};
  for (const auto &k : keys) {
    SCOPED_TRACE(k.Key);
    CheckWords(
        file, QString(k.Section) + ' ' + k.Key,
        [&](const QString &word) {
          return Cli(QStringList{"watermark", "set", "web"} + k.Target + QStringList{QString(k.Key) + '=' + word});
        },
        [&] { return shown(k.Element, k.Key); });
  }
}

// The item verb takes the same words: the value shows in the result (a turn of 45 degrees on a
// canvas extended to hold it, or clipped to the photo's own size).
TEST_F(TBooleanInput, ItemParamTakesTheSameWords) {
  const QString in = SaveWithQt(BlockPattern(4, 3, 10), Work.file("in.png"));
  const QString out = Work.file("out.png");
  CheckWords(
      out, "Extend",
      [&](const QString &word) {
        return Cli({"item", "Rotate Image", "--param", "Angle=45", "--param", "Extend=" + word, in, out});
      },
      [&] { return QImage(out).width() > 40; });
}

} // namespace
