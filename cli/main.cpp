// tessella-cli: the engine without a window, for scripts, servers and tests.
#include "cli/cli_args.h"
#include "cli/cli_verb.h"
#include "core/base/errors.h"
#include "core/config/folders.h"
#include "core/config/settings_startup.h"
#include "version.h"

#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tessella;
using namespace tessella::cli;

namespace {

void PrintHelp() {
  std::printf("Usage: tessella-cli VERB [ARGUMENTS]\n"
              "       tessella-cli --help | --version\n\n"
              "Watermarks photographs in batches and runs the engine's pieces one at a time.\n\n"
              "Verbs:\n");
  for (const TCliVerb &verb : CliVerbs())
    std::printf("  %-10s %s\n  %-10s   %s %s\n", verb.Name, verb.Summary, "", verb.Name, verb.Usage);
  std::printf("\nThe program folder (Settings/, Resources/) is the executable's folder, or "
              "TESSELLA_HOME when set.\n");
}

// Qt wants a private runtime folder and warns on every start when the session has none.
void EnsureRuntimeFolder() {
  if (std::getenv("XDG_RUNTIME_DIR"))
    return;
  const QByteArray folder = QByteArray("/tmp/tessella-runtime-") + QByteArray::number(getuid());
  if (mkdir(folder.constData(), 0700) == 0 || errno == EEXIST)
    setenv("XDG_RUNTIME_DIR", folder.constData(), 1);
}

} // namespace

int main(int argc, char **argv) {
  // Photos pass through buffers of megabytes (file contents, encoded output): keep freed ones
  // in the heap for the next photo instead of mapping fresh pages, which cost a fault each.
  mallopt(M_MMAP_THRESHOLD, 256 << 20);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
  // Fonts work without a display on the offscreen platform.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  EnsureRuntimeFolder();
  QGuiApplication app(argc, argv);
  InitFolders();
  ApplyStartupSettings();
  QStringList args = app.arguments().mid(1);
  if (args.isEmpty() || args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h")) {
    PrintHelp();
    return args.isEmpty() ? kExitUsage : kExitOk;
  }
  if (args[0] == QLatin1String("--version")) {
    std::printf("tessella-cli %s (built %s)\n", TESSELLA_VERSION, TESSELLA_BUILD_TIME);
    return kExitOk;
  }
  const QString name = args.takeFirst();
  for (const TCliVerb &verb : CliVerbs()) {
    if (name != QLatin1String(verb.Name))
      continue;
    try {
      return verb.Run(args);
    } catch (const ECliUsage &e) {
      std::fprintf(stderr, "tessella-cli %s: %s\n", verb.Name, e.what());
      return kExitUsage;
    } catch (const std::exception &e) {
      std::fprintf(stderr, "tessella-cli %s: %s\n", verb.Name, e.what());
      return kExitFailure;
    }
  }
  std::fprintf(stderr, "tessella-cli: unknown verb \"%s\" (see --help)\n", qPrintable(name));
  return kExitUsage;
}
