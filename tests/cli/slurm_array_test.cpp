// A planned run as a real Slurm job array: a controller and one node daemon started here, on
// private ports, with their state and munge's socket in a temporary folder. One task is killed
// after its first photo and sent again on its own; the outputs are then those of one process
// running the whole plan, and no photo is written twice.
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>
#include <arpa/inet.h>
#include <csignal>
#include <gtest/gtest.h>
#include <map>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace testsupport;

namespace {

const char *const kSlurmPrograms[] = {"munged", "slurmctld", "slurmd", "sbatch", "sinfo"};

QString FindSlurmProgram(const char *name) {
  return QStandardPaths::findExecutable(QLatin1String(name), {"/usr/sbin", "/usr/bin", "/sbin", "/bin"});
}

// Two TCP ports no one listens on now, distinct: both stay bound until both are chosen.
std::pair<int, int> SlurmFreePorts() {
  int ports[2] = {};
  int fds[2] = {};
  for (int i = 0; i < 2; ++i) {
    fds[i] = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    bind(fds[i], reinterpret_cast<sockaddr *>(&address), size);
    getsockname(fds[i], reinterpret_cast<sockaddr *>(&address), &size);
    ports[i] = ntohs(address.sin_port);
  }
  for (const int fd : fds)
    close(fd);
  return {ports[0], ports[1]};
}

struct TToolRun {
  int ExitCode = -1;
  QString Out;
};
TToolRun RunSlurmTool(const QString &program, const QStringList &args, const QProcessEnvironment &env, int seconds = 120) {
  QProcess process;
  process.setProcessEnvironment(env);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(FindSlurmProgram(program.toUtf8().constData()), args);
  process.waitForFinished(seconds * 1000);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAll())};
}

// munge, a controller and a node daemon of our own, stopped (by their pid files) at the end.
class TLocalSlurm {
public:
  explicit TLocalSlurm(const QString &dir) : FDir(dir) {
    QDir().mkpath(dir + "/state");
    QDir().mkpath(dir + "/spool");
    QDir().mkpath(dir + "/munge");
    QFile::setPermissions(dir + "/munge", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QByteArray key(1024, '\0');
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(key.data()), key.size() / 4);
    WriteFile(dir + "/munge/key", key);
    QFile::setPermissions(dir + "/munge/key", QFileDevice::ReadOwner);
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    const QString node = QString::fromLatin1(host).section('.', 0, 0);
    const auto ports = SlurmFreePorts();
    WriteFile(dir + "/slurm.conf",
              QStringLiteral("ClusterName=tessellatest\nSlurmctldHost=%1(127.0.0.1)\nSlurmUser=root\nSlurmdUser=root\n"
                             "SlurmctldPort=%2\nSlurmdPort=%3\nAuthType=auth/munge\nCredType=cred/munge\n"
                             "AuthInfo=socket=%4/munge/socket\nStateSaveLocation=%4/state\nSlurmdSpoolDir=%4/spool\n"
                             "SlurmctldPidFile=%4/slurmctld.pid\nSlurmdPidFile=%4/slurmd.pid\n"
                             "SlurmctldLogFile=%4/slurmctld.log\nSlurmdLogFile=%4/slurmd.log\n"
                             "ProctrackType=proctrack/linuxproc\nTaskPlugin=task/none\nSwitchType=switch/none\n"
                             "MpiDefault=none\nReturnToService=2\nSchedulerType=sched/builtin\n"
                             "SelectType=select/cons_tres\nSelectTypeParameters=CR_Core\nJobCompType=jobcomp/none\n"
                             "JobAcctGatherType=jobacct_gather/none\nAccountingStorageType=accounting_storage/none\n"
                             "PlugStackConfig=/dev/null\n"
                             "NodeName=%1 NodeAddr=127.0.0.1 CPUs=2 State=UNKNOWN\n"
                             "PartitionName=test Nodes=ALL Default=YES MaxTime=INFINITE State=UP\n")
                  .arg(node)
                  .arg(ports.first)
                  .arg(ports.second)
                  .arg(dir)
                  .toUtf8());
    Env = QProcessEnvironment::systemEnvironment();
    Env.insert("SLURM_CONF", dir + "/slurm.conf");
    RunSlurmTool("munged", {"--force", "--socket=" + dir + "/munge/socket", "--key-file=" + dir + "/munge/key",
                   "--pid-file=" + dir + "/munge/pid", "--log-file=" + dir + "/munge/log",
                   "--seed-file=" + dir + "/munge/seed"},
        Env);
    RunSlurmTool("slurmctld", {"-f", dir + "/slurm.conf", "-i"}, Env);
    RunSlurmTool("slurmd", {"-f", dir + "/slurm.conf"}, Env);
  }
  ~TLocalSlurm() {
    for (const char *pidFile : {"/slurmd.pid", "/slurmctld.pid", "/munge/pid"}) {
      const pid_t pid = ReadFile(FDir + pidFile).trimmed().toInt();
      if (pid > 0 && kill(pid, SIGTERM) == 0)
        for (int i = 0; i < 100 && kill(pid, 0) == 0; ++i)
          QThread::msleep(50);
    }
  }
  // Whether the node takes jobs, waiting up to a minute for it.
  bool Ready() const {
    for (int i = 0; i < 120; ++i) {
      if (RunSlurmTool("sinfo", {"-h", "-o", "%t"}, Env).Out.trimmed() == QLatin1String("idle"))
        return true;
      QThread::msleep(500);
    }
    return false;
  }
  QString Logs() const { return QString::fromUtf8(ReadFile(FDir + "/slurmctld.log").right(2000) + ReadFile(FDir + "/slurmd.log").right(2000)); }

  QProcessEnvironment Env;

private:
  QString FDir;
};

std::vector<QJsonObject> SlurmReportPhotos(const QString &run) {
  std::vector<QJsonObject> photos;
  for (const QFileInfo &info : QDir(run + "/reports").entryInfoList({"shard-*.jsonl"}, QDir::Files))
    for (const QByteArray &line : ReadFile(info.filePath()).split('\n'))
      if (const QJsonObject o = QJsonDocument::fromJson(line).object(); o["type"] == "photo")
        photos.push_back(o);
  return photos;
}

std::map<QString, QByteArray> SlurmOutputs(const QString &folder) {
  std::map<QString, QByteArray> files;
  for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::Files))
    files[info.fileName()] = ReadFile(info.filePath());
  return files;
}

} // namespace

TEST(SlurmArray, AKilledTaskSentAgainCompletesTheRunAsOneProcessWouldHave) {
  for (const char *program : kSlurmPrograms)
    if (FindSlurmProgram(program).isEmpty())
      GTEST_SKIP() << "Slurm is not installed here (no " << program
                   << "); scripts/install-deps.sh test installs slurm-wlm and munge";
  if (geteuid() != 0)
    GTEST_SKIP() << "the node daemon must run as root to start jobs, and this test runs as another user";

  TempDir home, work, daemons;
  WriteFile(home.file("Settings/random.wmt"),
            "[Watermark]\nLocation=9\nOpaque=1\n[Text]\nCount=1\n[Text_0]\nEnabled=1\nText=<name/>\n"
            "FG=#FFFFFF\nFamily=DejaVu Sans\nSize=9\n");
  // 40 photos, 10 a task; the second photo of task 1 is large, so that the task is still at it
  // when it is killed after its first.
  for (int i = 0; i < 40; ++i)
    SaveWithQt(i == 11 ? BlockPattern(160, 120, 25) : BlockPattern(6 + i % 3, 4 + i % 2, 16),
               work.file(QStringLiteral("photos/p%1.jpg").arg(i, 2, 10, QChar('0'))));
  const QString run = work.file("run");
  const QStringList env{"TESSELLA_HOME=" + home.path()};
  ASSERT_EQ(RunCli({"plan", "-o", run, "--watermark", "random", "--output-dir", work.file("out"), "--rename",
                    "<name/>_w<ext/>", work.file("photos")},
                   {}, env)
                .exitCode,
            0);
  // What one machine writes from the plan.
  const CliResult single = RunCli({"batch", "--manifest", run, "--jobs", "2"}, {}, env);
  ASSERT_EQ(single.exitCode, 0) << single.err.toStdString();
  const std::map<QString, QByteArray> reference = SlurmOutputs(work.file("out"));
  ASSERT_EQ(reference.size(), 40u);
  QDir(work.file("out")).removeRecursively();
  QDir(run + "/reports").removeRecursively();

  TLocalSlurm slurm(daemons.path());
  ASSERT_TRUE(slurm.Ready()) << slurm.Logs().toStdString();
  // The array's tasks; task 1's first attempt is killed once its report shows a photo.
  const QString script = WriteFile(work.file("task.sh"), QStringLiteral(
      "#!/bin/bash\n"
      "export TESSELLA_HOME='%1'\n"
      "shard=(batch --manifest '%2' --shard auto/4 --jobs 1 --quiet)\n"
      "if [ \"$SLURM_ARRAY_TASK_ID\" = 1 ] && mkdir '%2/killed' 2>/dev/null; then\n"
      "  '%3' \"${shard[@]}\" & pid=$!\n"
      "  until grep -q '\"type\":\"photo\"' '%2/reports/shard-1.jsonl' 2>/dev/null; do sleep 0.01; done\n"
      "  kill -9 $pid; wait $pid; exit\n"
      "fi\n"
      "exec '%3' \"${shard[@]}\"\n")
      .arg(home.path(), run, qEnvironmentVariable("TESSELLA_CLI")).toUtf8());
  QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

  const TToolRun array = RunSlurmTool("sbatch", {"--wait", "--array=0-3", "--output=" + work.file("task-%a.log"), script}, slurm.Env, 300);
  EXPECT_NE(array.ExitCode, 0) << "task 1 was killed: " << array.Out.toStdString();
  const CliResult halfway = RunCli({"report", run}, {}, env);
  EXPECT_EQ(halfway.exitCode, 1);
  EXPECT_TRUE(halfway.out.contains("not finished: 1")) << halfway.out.toStdString();

  // Sent again on its own, the task sees an array of one: its index and the N of --shard do.
  const TToolRun again = RunSlurmTool("sbatch", {"--wait", "--array=1", "--output=" + work.file("again.log"), script}, slurm.Env, 300);
  EXPECT_EQ(again.ExitCode, 0) << again.Out.toStdString() << ReadFile(work.file("again.log")).toStdString();

  const CliResult done = RunCli({"report", run}, {}, env);
  EXPECT_EQ(done.exitCode, 0) << done.out.toStdString();
  EXPECT_EQ(SlurmOutputs(work.file("out")), reference);
  std::map<int, int> written;
  for (const QJsonObject &photo : SlurmReportPhotos(run))
    written[photo["id"].toInt()] += photo["status"] == "written";
  ASSERT_EQ(written.size(), 40u);
  for (const auto &[id, count] : written)
    EXPECT_EQ(count, 1) << "photo " << id;
  // The killed attempt had written some but not all of its photos: the second did the rest.
  int attempts = 0, firstAttempt = 0;
  for (const QByteArray &line : ReadFile(run + "/reports/shard-1.jsonl").split('\n')) {
    const QJsonObject o = QJsonDocument::fromJson(line).object();
    attempts += o["type"] == "start";
    firstAttempt += attempts == 1 && o["type"] == "photo";
  }
  EXPECT_EQ(attempts, 2);
  EXPECT_GE(firstAttempt, 1);
  EXPECT_LT(firstAttempt, 10);
}
