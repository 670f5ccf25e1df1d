// Runs frozen by `plan` and split into shards, as a scheduler's array of tasks runs them: the
// shards together write what one process writes, a task run again after being killed finishes
// what is left without doing anything twice, and exit codes tell a photo's failure from the
// storage's. `report` merges what the shards say, and the scripts the schedulers start run them.
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>
#include <functional>
#include <map>

using namespace testsupport;

namespace {

// Drawn at a random place: only a seed tied to each photo gives the same outputs in every shard.
const QByteArray kShardWatermark =
    "[Watermark]\nLocation=9\nOpaque=1\n[Text]\nCount=1\n[Text_0]\nEnabled=1\nText=<name/>\n"
    "FG=#FFFFFF\nFamily=DejaVu Sans\nSize=9\n";

std::vector<QJsonObject> RunFolderLines(const QString &path) {
  std::vector<QJsonObject> lines;
  for (const QByteArray &line : ReadFile(path).split('\n'))
    if (!line.trimmed().isEmpty())
      lines.push_back(QJsonDocument::fromJson(line).object());
  return lines;
}

struct TClusterRun : ::testing::Test {
  TempDir Home, Work;
  QStringList Env;
  QString Run;

  void SetUp() override {
    Env = {"TESSELLA_HOME=" + Home.path()};
    WriteFile(Home.file("Settings/random.wmt"), kShardWatermark);
    // Sizes differ so that a placement drawn for one photo would show on another.
    for (int i = 0; i < 10; ++i)
      SaveWithQt(BlockPattern(6 + i % 3, 4 + i % 2, 20), Work.file(QStringLiteral("photos/p%1.jpg").arg(i, 2, 10, QChar('0'))));
    Run = Work.file("run");
  }
  CliResult Cli(const QStringList &args, const QStringList &env = {}) { return RunCli(args, {}, Env + env); }
  CliResult Plan(const QStringList &extra = {}) {
    return Cli(QStringList{"plan", "-o", Run, "--watermark", "random", "--rename", "<name/>_w<ext/>", "--output-dir",
                           Work.file("out")} +
               extra + QStringList{Work.file("photos")});
  }
  CliResult Shard(const QString &shard, const QStringList &env = {}) {
    return Cli({"batch", "--manifest", Run, "--shard", shard, "--jobs", "1"}, env);
  }
  // Every output by file name, with its bytes.
  std::map<QString, QByteArray> Outputs() const {
    std::map<QString, QByteArray> files;
    for (const QFileInfo &info : QDir(Work.file("out")).entryInfoList(QDir::Files))
      files[info.fileName()] = ReadFile(info.filePath());
    return files;
  }
  // The photo lines of every shard report, in the order written.
  std::vector<QJsonObject> PhotoLines() const {
    std::vector<QJsonObject> photos;
    for (const QFileInfo &info : QDir(Run + "/reports").entryInfoList({"shard-*.jsonl"}, QDir::Files, QDir::Name))
      for (const QJsonObject &line : RunFolderLines(info.filePath()))
        if (line["type"] == "photo")
          photos.push_back(line);
    return photos;
  }
  void ClearOutputs() {
    QDir(Work.file("out")).removeRecursively();
    QDir(Run + "/reports").removeRecursively();
  }
};

} // namespace

TEST_F(TClusterRun, PlanListsThePhotosSortedWithTheirOutputsAndFreezesTheSettings) {
  const CliResult plan = Plan({"--quality", "81"});
  ASSERT_EQ(plan.exitCode, 0) << plan.err.toStdString();
  const std::vector<QJsonObject> manifest = RunFolderLines(Run + "/manifest.jsonl");
  ASSERT_EQ(manifest.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    const QString name = QStringLiteral("p%1").arg(i, 2, 10, QChar('0'));
    EXPECT_EQ(manifest[i]["id"].toInt(), i);
    EXPECT_EQ(manifest[i]["source"].toString(), Work.file("photos/" + name + ".jpg"));
    EXPECT_EQ(manifest[i]["output"].toString(), Work.file("out/" + name + "_w.jpg"));
    EXPECT_EQ(manifest[i]["action"].toString(), "write");
  }
  const QJsonObject settings = QJsonDocument::fromJson(ReadFile(Run + "/settings.json")).object();
  EXPECT_EQ(settings["watermarks"][0]["contents"].toString().toUtf8(), kShardWatermark);
  EXPECT_EQ(settings["output"]["quality"].toInt(), 81);
  EXPECT_EQ(settings["hash"].toString().size(), 64);
  EXPECT_TRUE(settings["seed"].isDouble()) << "a plan without --seed still fixes one";
  EXPECT_TRUE(plan.out.contains(settings["hash"].toString())) << plan.out.toStdString();

  // A second plan of the same inputs and seed freezes the same settings.
  const QString firstHash = settings["hash"].toString();
  const QString seed = QString::number(settings["seed"].toInteger());
  ASSERT_EQ(Plan({"--quality", "81", "--seed", seed}).exitCode, 0);
  EXPECT_EQ(QJsonDocument::fromJson(ReadFile(Run + "/settings.json")).object()["hash"].toString(), firstHash);

  // What the watermark draws changed after the plan: the run refuses rather than write other bytes.
  const QString logo = Work.file("logo.png");
  SaveWithQt(BlockPattern(2, 2, 8), logo);
  const QByteArray withLogo =
      kShardWatermark + "[Image]\nCount=1\n[Image_0]\nEnabled=1\nOpaque=1\nImage=" + logo.toUtf8() + "\n";
  const struct {
    const char *Name;
    std::function<void()> Change;
  } changes[] = {
      {"the watermark's text size",
       [&] { WriteFile(Home.file("Settings/random.wmt"), QByteArray(withLogo).replace("Size=9", "Size=11")); }},
      {"its logo's pixels", [&] { SaveWithQt(BlockPattern(2, 2, 9), logo); }},
  };
  for (const auto &c : changes) {
    SCOPED_TRACE(c.Name);
    WriteFile(Home.file("Settings/random.wmt"), withLogo);
    SaveWithQt(BlockPattern(2, 2, 8), logo);
    ASSERT_EQ(Plan().exitCode, 0);
    c.Change();
    const CliResult changed = Shard("0/1");
    EXPECT_EQ(changed.exitCode, 2);
    EXPECT_TRUE(changed.err.contains("changed since the plan")) << changed.err.toStdString();
    EXPECT_TRUE(Outputs().empty());
  }
}

TEST_F(TClusterRun, ShardsTogetherWriteTheBytesOfOneProcessEachPhotoOnce) {
  ASSERT_EQ(Plan().exitCode, 0);
  const CliResult whole = Cli({"batch", "--manifest", Run, "--jobs", "2"});
  ASSERT_EQ(whole.exitCode, 0) << whole.err.toStdString();
  const std::map<QString, QByteArray> reference = Outputs();
  ASSERT_EQ(reference.size(), 10u);

  // The same plan as three tasks of an array, each finding its index where its scheduler puts it.
  const struct {
    const char *Shard;
    QStringList Env;
  } tasks[] = {{"0/3", {}},
               {"auto/3", {"JOB_COMPLETION_INDEX=1"}},
               {"auto/3", {"SLURM_ARRAY_TASK_ID=2"}}};
  ClearOutputs();
  for (const auto &task : tasks) {
    const CliResult r = Shard(task.Shard, task.Env);
    EXPECT_EQ(r.exitCode, 0) << task.Shard << " " << r.err.toStdString();
  }
  EXPECT_EQ(Outputs(), reference);
  std::map<int, int> writes;
  for (const QJsonObject &line : PhotoLines())
    writes[line["id"].toInt()] += line["status"] == "written";
  ASSERT_EQ(writes.size(), 10u);
  for (const auto &[id, count] : writes)
    EXPECT_EQ(count, 1) << "photo " << id;
  // Contiguous ranges: shard 0 of 3 takes the first three photos of ten.
  QList<int> first;
  for (const QJsonObject &line : RunFolderLines(Run + "/reports/shard-0.jsonl"))
    if (line["type"] == "photo")
      first << line["id"].toInt();
  EXPECT_EQ(first, (QList<int>{0, 1, 2}));

  const CliResult report = Cli({"report", Run, "--json"});
  EXPECT_EQ(report.exitCode, 0) << report.out.toStdString();
  const QJsonObject merged = QJsonDocument::fromJson(report.out.toUtf8()).object();
  EXPECT_EQ(merged["written"].toInt(), 10);
  EXPECT_EQ(merged["shards"].toInt(), 3);
  EXPECT_TRUE(merged["missingShards"].toArray().isEmpty());
  EXPECT_TRUE(merged["complete"].toBool());
}

TEST_F(TClusterRun, ARunAgainRedoesOnlyWhatItsReportDoesNotVouchFor) {
  ASSERT_EQ(Plan().exitCode, 0);
  ASSERT_EQ(Shard("0/2").exitCode, 0);
  const QString report = Run + "/reports/shard-0.jsonl";
  const std::vector<QJsonObject> lines = RunFolderLines(report);
  ASSERT_EQ(lines.size(), 6u); // start, then photos 0..4
  const QByteArray full = ReadFile(report);

  // What a task killed after two photos leaves: its report up to them (the last line cut short),
  // and no done file; its outputs as the cases make them.
  const struct {
    const char *Name;
    std::function<void(TClusterRun &)> Change;
    QList<int> Redone;
  } cases[] = {
      {"reported photos kept", [](TClusterRun &) {}, {2, 3, 4}},
      {"a reported output deleted since", [](TClusterRun &t) { QFile::remove(t.Work.file("out/p01_w.jpg")); },
       {1, 2, 3, 4}},
      {"reported under other settings",
       [](TClusterRun &t) {
         QByteArray text = ReadFile(t.Run + "/reports/shard-0.jsonl");
         const QString hash = RunFolderLines(t.Run + "/reports/shard-0.jsonl")[1]["settings"].toString();
         WriteFile(t.Run + "/reports/shard-0.jsonl", text.replace(hash.toUtf8(), QByteArray(64, 'f')));
       },
       {0, 1, 2, 3, 4}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    const qsizetype cut = full.indexOf('\n', full.indexOf('\n', full.indexOf('\n') + 1) + 1) + 1;
    WriteFile(report, full.left(cut) + full.mid(cut, 20)); // start and two photos, then a torn line
    QFile::remove(Run + "/reports/shard-0.done");
    c.Change(*this);
    const CliResult again = Shard("0/2");
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    QList<int> redone;
    const QByteArray after = ReadFile(report).mid(cut + 20);
    for (const QByteArray &line : after.split('\n'))
      if (const QJsonObject o = QJsonDocument::fromJson(line).object(); o["type"] == "photo")
        redone << o["id"].toInt();
    EXPECT_EQ(redone, c.Redone);
    EXPECT_TRUE(QFileInfo::exists(Run + "/reports/shard-0.done"));
    for (int i = 0; i < 5; ++i)
      EXPECT_TRUE(QFileInfo::exists(Work.file(QStringLiteral("out/p%1_w.jpg").arg(i, 2, 10, QChar('0'))))) << i;
  }
  // Shard 1 never ran: the run is not complete and report says which shard is missing.
  const CliResult merged = Cli({"report", Run});
  EXPECT_EQ(merged.exitCode, 1);
  EXPECT_TRUE(merged.out.contains("5 not done yet")) << merged.out.toStdString();
  EXPECT_TRUE(merged.out.contains("not finished: 1")) << merged.out.toStdString();
}

TEST_F(TClusterRun, ExitCodesTellAPhotosFailureFromTheStorages) {
  ASSERT_EQ(Plan().exitCode, 0);
  WriteFile(Work.file("photos/p03.jpg"), "not a JPEG at all"); // spoilt after the plan
  const struct {
    const char *Name;
    const char *Shard;
    std::function<void(TClusterRun &)> Before;
    int Exit;
    bool Done; // the shard is finished (a retry has nothing left)
  } cases[] = {
      {"all photos fine", "0/3", [](TClusterRun &) {}, 0, true},
      {"a photo that cannot be read", "1/3", [](TClusterRun &) {}, 1, true},
      {"output folder cannot be made", "2/3",
       [](TClusterRun &t) {
         QDir(t.Work.file("out")).removeRecursively();
         WriteFile(t.Work.file("out"), "a file where the output folder goes");
       },
       75, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    c.Before(*this);
    const CliResult r = Shard(c.Shard);
    EXPECT_EQ(r.exitCode, c.Exit) << r.err.toStdString();
    EXPECT_EQ(QFileInfo::exists(Run + QStringLiteral("/reports/shard-%1.done").arg(c.Shard[0])), c.Done);
  }
  const CliResult report = Cli({"report", Run});
  EXPECT_EQ(report.exitCode, 1);
  EXPECT_TRUE(report.out.contains("failed: " + Work.file("photos/p03.jpg"))) << report.out.toStdString();
  EXPECT_TRUE(report.out.contains("not finished: 2")) << report.out.toStdString();
}

TEST_F(TClusterRun, WrongShardsAndOptionsThePlanFixesAreRefused) {
  ASSERT_EQ(Plan().exitCode, 0);
  const struct {
    QStringList Args;
    QStringList Env;
    const char *Says;
  } cases[] = {
      {{"--shard", "3/3"}, {}, "0..2"},
      {{"--shard", "2"}, {}, "K/N"},
      {{"--shard", "auto/4"}, {}, "SLURM_ARRAY_TASK_ID"},
      {{"--shard", "auto/4"}, {"AWS_BATCH_JOB_ARRAY_INDEX=4"}, "AWS_BATCH_JOB_ARRAY_INDEX"},
      {{"--quality", "50"}, {}, "comes from the plan"},
      {{Work.file("photos")}, {}, "takes no inputs"},
  };
  for (const auto &c : cases) {
    const CliResult r = Cli(QStringList{"batch", "--manifest", Run} + c.Args, c.Env);
    EXPECT_EQ(r.exitCode, 2) << c.Args.join(' ').toStdString();
    EXPECT_TRUE(r.err.contains(c.Says)) << r.err.toStdString();
  }
  // A plan whose outputs would replace its photos: a task run again would watermark its outputs.
  const struct {
    QStringList Args;
    const char *Says;
  } plans[] = {
      {{"--rename", "<name/><ext/>"}, "names the source"},
      {{"--rename", "<name/><ext/>", "--overwrite", "--in-place"}, "cannot replace its photos"},
  };
  for (const auto &c : plans) {
    const CliResult r = Cli(QStringList{"plan", "-o", Work.file("run2"), "--watermark", "random"} + c.Args +
                            QStringList{Work.file("photos")});
    EXPECT_EQ(r.exitCode, 2) << c.Args.join(' ').toStdString();
    EXPECT_TRUE(r.err.contains(c.Says)) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Work.file("run2/manifest.jsonl")));
  }
  EXPECT_TRUE(Outputs().empty());
}

TEST_F(TClusterRun, NulSeparatedPathsOnStdinTakeNamesWithLineBreaks) {
  const QString odd = Work.file("two\nlines/x.jpg"); // a folder no line-based list can name
  SaveWithQt(BlockPattern(4, 3, 20), odd);
  const QByteArray list = (odd + QChar(0) + Work.file("photos/p00.jpg") + QChar(0)).toUtf8();
  const CliResult r = RunCli({"batch", "--watermark", "random", "-0", "--rename", "<name/>_mark<ext/>", "-o",
                              Work.file("out"), "-"},
                             list, Env);
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const std::map<QString, QByteArray> outputs = Outputs();
  EXPECT_EQ(outputs.size(), 2u);
  EXPECT_TRUE(outputs.count("x_mark.jpg"));
  EXPECT_TRUE(outputs.count("p00_mark.jpg"));
}

// The Slurm batch script and the container's entrypoint, run as their scheduler would start them
// (Slurm's #SBATCH lines are comments to the shell): each runs the shard its index names.
TEST_F(TClusterRun, TheDeployScriptsRunTheShardTheirSchedulerNames) {
  ASSERT_EQ(Plan().exitCode, 0);
  const struct {
    const char *Script;
    const char *Index;
  } cases[] = {{"deploy/slurm/tessella-array.sbatch", "SLURM_ARRAY_TASK_ID=0"},
               {"deploy/container/entrypoint.sh", "JOB_COMPLETION_INDEX=1"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Script);
    QProcess task;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", QFileInfo(qEnvironmentVariable("TESSELLA_CLI")).absolutePath() + ":" + env.value("PATH"));
    for (const QString &pair : Env + QStringList{"RUN=" + Run, "SHARDS=2", c.Index})
      env.insert(pair.section('=', 0, 0), pair.section('=', 1));
    task.setProcessEnvironment(env);
    task.setProcessChannelMode(QProcess::MergedChannels);
    task.start(QDir(SamplesDir()).filePath(QStringLiteral("../../") + c.Script), {});
    ASSERT_TRUE(task.waitForFinished(120000));
    EXPECT_EQ(task.exitCode(), 0) << task.readAll().toStdString();
    EXPECT_TRUE(QFileInfo::exists(Run + "/reports/shard-" + QString(c.Index).section('=', 1) + ".done"));
  }
  const CliResult report = Cli({"report", Run});
  EXPECT_EQ(report.exitCode, 0) << report.out.toStdString();
  EXPECT_EQ(Outputs().size(), 10u);
}
