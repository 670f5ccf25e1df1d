/*
 * Runs one command line: sets up the process, makes the application object, then passes the first
 * argument to a registered verb. Top-level --help, --version and "help VERB" are answered before
 * any verb runs; otherwise the verb's own help or its Run gives the exit status. Exceptions thrown
 * by Run end as a message on stderr with a usage or failure status instead of leaving the program.
 */
#include "cli/cli_main.h"
#include "cli/cli_args.h"
#include "cli/cli_verb.h"
#include "cli/escaped_text.h"
#include "core/base/errors.h"
#include "core/config/process_setup.h"
#include "version.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace tessella::cli {

namespace {

void PrintHelp() {
  std::printf("Usage: tessella-cli VERB [ARGUMENTS]\n"
              "       tessella-cli VERB --help | help VERB\n"
              "       tessella-cli --help | --version\n\n"
              "Watermarks photographs in batches and runs the engine's pieces one at a time.\n\n"
              "Verbs:\n");
  // Hidden verbs are skipped; each other verb takes two lines, its summary and then its usage
  // indented under its name.
  for (const TCliVerb &verb : CliVerbs())
    if (!verb.Hidden)
      std::printf("  %-10s %s\n  %-10s   %s %s\n", verb.Name, verb.Summary, "", verb.Name, verb.Usage);
  std::printf("\nThe program folder (Settings/, Resources/) is the executable's folder, or "
              "TESSELLA_HOME when set.\n");
}

} // namespace

void PrepareCliProcess() {
  SetUpProcess();
  // Fonts work without a display on the offscreen platform.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

int RunTessellaCli(int argc, char **argv) {
  PrepareCliProcess();
  // Made only after PrepareCliProcess, so the offscreen platform it sets is already in the
  // environment when Qt picks its platform.
  QGuiApplication app(argc, argv);
  return RunCliArguments(app.arguments().mid(1));
}

int RunCliArguments(QStringList args) {
  SetUpFolders();
  if (args.isEmpty() || args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h")) {
    PrintHelp();
    // No arguments at all is a usage error, so the help is printed but the status is 2; an
    // asked-for --help or -h gives 0.
    return args.isEmpty() ? kExitUsage : kExitOk;
  }
  if (args[0] == QLatin1String("--version")) {
    std::printf("tessella-cli %s (built %s)\n", TESSELLA_VERSION, TESSELLA_BUILD_TIME);
    return kExitOk;
  }
  QString name = args.takeFirst();
  const bool helpVerb = name == QLatin1String("help");
  if (helpVerb) {
    if (args.isEmpty()) {
      PrintHelp();
      return kExitOk;
    }
    name = args.takeFirst();
  }
  const TCliVerb *verb = FindCliVerb(name);
  if (!verb) {
    std::fprintf(stderr, "tessella-cli: unknown verb \"%s\" (see --help)\n", PrintableLine(name).constData());
    return kExitUsage;
  }
  if (helpVerb || AsksForHelp(args)) {
    std::fputs(VerbHelp(*verb).toUtf8().constData(), stdout);
    return kExitOk;
  }
  // A usage error points to the verb's help and exits with 2; any other exception exits with 1.
  // Both messages pass through PrintableLine, as they may quote file names.
  try {
    return verb->Run(args);
  } catch (const ECliUsage &e) {
    std::fprintf(stderr, "tessella-cli %s: %s (see tessella-cli %s --help)\n", verb->Name,
                 PrintableLine(e.what()).constData(), verb->Name);
    return kExitUsage;
  } catch (const std::exception &e) {
    std::fprintf(stderr, "tessella-cli %s: %s\n", verb->Name, PrintableLine(e.what()).constData());
    return kExitFailure;
  }
}

} // namespace tessella::cli
