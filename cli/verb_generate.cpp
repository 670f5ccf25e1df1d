// tessella-cli generate: the build's own tool, left out of the help. Writes the shell completion
// scripts (bash, zsh, fish) and the manual page from the verbs' option tables, so that neither
// can fall behind the options the program takes.
#include "cli/cli_args.h"
#include "cli/cli_verb.h"
#include "cli/output_flags.h"
#include "core/base/errors.h"
#include "core/io/atomic_file.h"
#include "core/io/image_format.h"
#include "version.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>

namespace tessella::cli {

namespace generate {

// Options that name a saved watermark, a chain or a folder, for completion.
const QStringList kWatermarkOptions{"watermark", "multi"};
// Used by the zsh and fish scripts to pick chain-name completion; the bash script spells these
// three options out itself.
const QStringList kChainOptions{"pre", "process", "post"};
// Value options that complete as directories in all three scripts, for whichever verb declares
// them.
const QStringList kFolderOptions{"output-dir", "run", "manifest"};
// The values --sort takes, offered by all three scripts.
const QStringList kSortWords{"given", "name", "date"};

// The output format names with their extension spellings: what --format takes.
QStringList FormatWords() {
  // Starts with each output format's CLI name, then adds readable extensions that FindFormatName
  // resolves and that are not yet listed; mid(1) drops the leading dot, so an entry ".jpeg"
  // becomes "jpeg".
  QStringList words;
  for (IGPImageFormat format : kOutputFormats)
    words << QLatin1String(format->CliName);
  for (const QString &extension : ReadableExtensions())
    if (const IGPImageFormat format = FindFormatName(extension.mid(1)); format && !words.contains(extension.mid(1)))
      words << extension.mid(1);
  return words;
}

// The extensions of readable image files, both cases, as a bash pattern's alternatives.
QString ImageExtensionPattern() {
  // Each extension appears in lower and upper case, e.g. ".jpg" and ".png" give "jpg|JPG|png|PNG",
  // which the bash helpers place inside *.@(...).
  QStringList alternatives;
  for (const QString &extension : ReadableExtensions())
    alternatives << extension.mid(1) << extension.mid(1).toUpper();
  return alternatives.join(QLatin1Char('|'));
}

// A copy of the verb's options with help (-h) added, for completion; ManPage reads verb->Options
// directly and so lists no help entry.
QList<TOptionDecl> OptionsOf(const TCliVerb &verb) {
  QList<TOptionDecl> options = verb.Options;
  options << TOptionDecl{QStringLiteral("help"), false, false, QStringLiteral("h"), {}, QStringLiteral("prints this help")};
  return options;
}

// Every spelling of the verb's options: --name, -x, and --no-name of each switch.
QStringList OptionWords(const TCliVerb &verb) {
  QStringList words;
  for (const TOptionDecl &option : OptionsOf(verb)) {
    words << QStringLiteral("--") + option.Name;
    if (!option.ShortName.isEmpty())
      words << QStringLiteral("-") + option.ShortName;
    if (!option.TakesValue && option.Name != QLatin1String("help") && option.Opposes.isEmpty())
      words << QStringLiteral("--") + kNoPrefix + option.Name;
  }
  return words;
}

// The options that take a value, as "--name|-x" for a case pattern; empty when none.
QString ValueOptionPattern(const TCliVerb &verb, const QStringList &names = {}) {
  // With names empty every value option of the verb counts, otherwise only those listed; an option
  // named run with short name r would give "--run|-r".
  QStringList spellings;
  for (const TOptionDecl &option : verb.Options)
    if (option.TakesValue && (names.isEmpty() || names.contains(option.Name))) {
      spellings << QStringLiteral("--") + option.Name;
      if (!option.ShortName.isEmpty())
        spellings << QStringLiteral("-") + option.ShortName;
    }
  return spellings.join(QLatin1Char('|'));
}

// Keeps the order of CliVerbs; every script and the man page list only these verbs.
QList<const TCliVerb *> ShownVerbs() {
  QList<const TCliVerb *> verbs;
  for (const TCliVerb &verb : CliVerbs())
    if (!verb.Hidden)
      verbs << &verb;
  return verbs;
}

// Builds the bash script: verb names at the first word, then completions by the previous word,
// then per-verb cases, and file names as the last resort.
QString Bash() {
  QString s = QStringLiteral(
      "# bash completion for tessella-cli, generated from its option tables by `tessella-cli generate bash`.\n"
      "_tessella_cli_names() { # saved watermarks (watermark) or chains (chain): the first column of `list`\n"
      "  tessella-cli \"$1\" list 2>/dev/null | cut -f1\n"
      "}\n"
      "_tessella_cli_files() { # folders and files whose extension is one of $1\n"
      "  local f IFS=$'\\n'\n"
      "  compopt -o filenames 2>/dev/null\n"
      "  for f in $(compgen -f -- \"$cur\"); do\n"
      "    if [[ -d $f ]]; then COMPREPLY+=(\"$f/\"); compopt -o nospace 2>/dev/null\n"
      "    elif [[ $f == *.@($1) ]]; then COMPREPLY+=(\"$f\"); fi\n"
      "  done\n"
      "}\n"
      "_tessella_cli() {\n"
      "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} verb=${COMP_WORDS[1]}\n"
      "  COMPREPLY=()\n"
      "  if [[ $COMP_CWORD -eq 1 ]]; then\n");
  QStringList verbNames;
  for (const TCliVerb *verb : ShownVerbs())
    verbNames << QLatin1String(verb->Name);
  s += QStringLiteral("    COMPREPLY=($(compgen -W '%1 --help --version' -- \"$cur\"))\n    return\n  fi\n")
           .arg(verbNames.join(QLatin1Char(' ')));
  // Options with fixed or named values are matched on the previous word for every verb, before the
  // per-verb cases, and each branch returns.
  s += QStringLiteral("  case $prev in\n");
  s += QStringLiteral("    --format) COMPREPLY=($(compgen -W '%1' -- \"$cur\")); return ;;\n")
           .arg(FormatWords().join(QLatin1Char(' ')));
  s += QStringLiteral("    --sort) COMPREPLY=($(compgen -W '%1' -- \"$cur\")); return ;;\n").arg(kSortWords.join(QLatin1Char(' ')));
  // Saved names and .wmt files both complete, since --watermark and --multi take a saved name or a
  // path.
  s += QStringLiteral("    --watermark|--multi) COMPREPLY=($(compgen -W \"$(_tessella_cli_names watermark)\" -- \"$cur\")); "
                      "_tessella_cli_files wmt; return ;;\n");
  s += QStringLiteral("    --pre|--process|--post) COMPREPLY=($(compgen -W \"$(_tessella_cli_names chain)\" -- \"$cur\")); "
                      "_tessella_cli_files ipa; return ;;\n");
  s += QStringLiteral("  esac\n  case $verb in\n");
  const QString images = ImageExtensionPattern();
  for (const TCliVerb *verb : ShownVerbs()) {
    s += QStringLiteral("    %1)\n").arg(QLatin1String(verb->Name));
    // Must come before the generic value case below: that one returns with no candidates, so a
    // folder option matched there would never list directories.
    if (const QString folders = ValueOptionPattern(*verb, kFolderOptions); !folders.isEmpty())
      s += QStringLiteral("      case $prev in %1) COMPREPLY=($(compgen -d -- \"$cur\")); return ;; esac\n").arg(folders);
    // Any other value option completes to nothing, so option names or files are not offered where
    // a value is expected.
    if (const QString values = ValueOptionPattern(*verb); !values.isEmpty())
      s += QStringLiteral("      case $prev in %1) return ;; esac\n").arg(values);
    s += QStringLiteral("      if [[ $cur == -* ]]; then COMPREPLY=($(compgen -W '%1' -- \"$cur\")); return; fi\n")
             .arg(OptionWords(*verb).join(QLatin1Char(' ')));
    if (!verb->SubVerbs.isEmpty()) {
      // Sub-verbs are offered at the second word; for chain the saved chain names are added there
      // too, because a chain can be run by naming it first.
      s += QStringLiteral("      if [[ $COMP_CWORD -eq 2 ]]; then COMPREPLY=($(compgen -W '%1' -- \"$cur\"))")
               .arg(verb->SubVerbs.join(QLatin1Char(' ')));
      // The chain verb also runs a chain named first.
      if (QLatin1String(verb->Name) == QLatin1String("chain"))
        s += QStringLiteral("; COMPREPLY+=($(compgen -W \"$(_tessella_cli_names chain)\" -- \"$cur\"))");
      s += QStringLiteral("; return; fi\n");
      // At the third word, names from the verb's own list output, except after new, list or keys;
      // e.g. "chain set" followed by a tab offers chain names.
      s += QStringLiteral("      if [[ $COMP_CWORD -eq 3 && ${COMP_WORDS[2]} != @(new|list|keys) ]]; then "
                          "COMPREPLY=($(compgen -W \"$(_tessella_cli_names %1)\" -- \"$cur\")); return; fi\n")
               .arg(QLatin1String(verb->Name));
    }
    s += QStringLiteral("      ;;\n");
  }
  // Whatever no case returned from falls through to files with an image extension or wmt, ipa, txt
  // or lst, plus folders.
  s += QStringLiteral("  esac\n  _tessella_cli_files '%1|wmt|ipa|txt|lst'\n}\ncomplete -F _tessella_cli tessella-cli\n").arg(images);
  return s;
}

// A help text fit for zsh's and fish's descriptions: its first clause, without the characters
// their syntax gives a meaning.
QString ShortHelp(const QString &help) {
  static const QRegularExpression special(QStringLiteral("[\\[\\]:'\"`$\\\\]"));
  // Cuts at the first "; " and then at the first ": ": "the watermark: a saved one by name" gives
  // "the watermark"; at most 70 characters remain.
  QString text = help.section(QStringLiteral("; "), 0, 0).section(QStringLiteral(": "), 0, 0);
  return text.remove(special).left(70);
}

// Builds the zsh script: a verbs array of name:summary pairs described at the second word, then
// one _arguments call per verb.
QString Zsh() {
  QString s = QStringLiteral("#compdef tessella-cli\n"
                             "# zsh completion for tessella-cli, generated from its option tables by `tessella-cli "
                             "generate zsh`.\n"
                             "_tessella_cli_names() { compadd -- ${(f)\"$(tessella-cli $1 list 2>/dev/null | cut -f1)\"} }\n"
                             "_tessella_cli() {\n"
                             "  local -a verbs\n  verbs=(\n");
  for (const TCliVerb *verb : ShownVerbs())
    s += QStringLiteral("    '%1:%2'\n").arg(QLatin1String(verb->Name), ShortHelp(QLatin1String(verb->Summary)));
  s += QStringLiteral("  )\n  if (( CURRENT == 2 )); then _describe verb verbs; return; fi\n  case $words[2] in\n");
  const QString formats = FormatWords().join(QLatin1Char(' '));
  for (const TCliVerb *verb : ShownVerbs()) {
    // The -s flag of _arguments lets single-letter options be stacked.
    s += QStringLiteral("    %1) _arguments -s").arg(QLatin1String(verb->Name));
    for (const TOptionDecl &option : OptionsOf(*verb)) {
      QString action;
      if (option.TakesValue) {
        // The action after the option spec: fixed word lists for format and sort, names plus
        // matching files for watermark and chain options, directories for folder options, else a
        // message from the placeholder.
        if (option.Name == QLatin1String("format"))
          action = QStringLiteral(":format:(%1)").arg(formats);
        else if (option.Name == QLatin1String("sort"))
          action = QStringLiteral(":order:(%1)").arg(kSortWords.join(QLatin1Char(' ')));
        else if (kWatermarkOptions.contains(option.Name))
          action = QStringLiteral(":watermark:{_tessella_cli_names watermark; _files -g \"*.wmt\"}");
        else if (kChainOptions.contains(option.Name))
          action = QStringLiteral(":chain:{_tessella_cli_names chain; _files -g \"*.ipa\"}");
        else if (kFolderOptions.contains(option.Name))
          action = QStringLiteral(":folder:_files -/");
        else
          action = QStringLiteral(":%1: ").arg(option.Placeholder.isEmpty() ? QStringLiteral("value") : ShortHelp(option.Placeholder));
      }
      const QString help = ShortHelp(option.Help);
      // A Repeatable option gets a leading * so zsh offers it again after use; help and action are
      // shared with the short spelling.
      s += QStringLiteral(" \\\n        '%1--%2[%3]%4'").arg(option.Repeatable ? QStringLiteral("*") : QString(), option.Name, help, action);
      if (!option.ShortName.isEmpty())
        s += QStringLiteral(" \\\n        '-%1[%2]%3'").arg(option.ShortName, help, action);
      // The --no- spelling is added for the same switches OptionWords gives it to, so bash, zsh
      // and fish agree.
      if (!option.TakesValue && option.Name != QLatin1String("help") && option.Opposes.isEmpty())
        s += QStringLiteral(" \\\n        '--%1%2[turns --%2 off]'").arg(kNoPrefix, option.Name);
    }
    // Sub-verbs fill the first positional; every further word completes as a file.
    if (!verb->SubVerbs.isEmpty())
      s += QStringLiteral(" \\\n        '1:action:(%1)'").arg(verb->SubVerbs.join(QLatin1Char(' ')));
    s += QStringLiteral(" \\\n        '*:file:_files' ;;\n");
  }
  // The generated function is called at once with the completion arguments, as the body of a
  // #compdef file is run.
  s += QStringLiteral("  esac\n}\n_tessella_cli \"$@\"\n");
  return s;
}

// Builds the fish script; -e first removes completions already defined for tessella-cli, so
// loading it again does not add entries twice.
QString Fish() {
  QString s = QStringLiteral("# fish completion for tessella-cli, generated from its option tables by `tessella-cli "
                             "generate fish`.\n"
                             "complete -c tessella-cli -e\n");
  for (const TCliVerb *verb : ShownVerbs())
    s += QStringLiteral("complete -c tessella-cli -n __fish_use_subcommand -f -a %1 -d '%2'\n")
             .arg(QLatin1String(verb->Name), ShortHelp(QLatin1String(verb->Summary)));
  const QString formats = FormatWords().join(QLatin1Char(' '));
  for (const TCliVerb *verb : ShownVerbs()) {
    // Each option line of a verb applies only once that verb has been typed.
    const QString when = QStringLiteral("-n '__fish_seen_subcommand_from %1'").arg(QLatin1String(verb->Name));
    for (const TOptionDecl &option : OptionsOf(*verb)) {
      QString line = QStringLiteral("complete -c tessella-cli %1 -l %2").arg(when, option.Name);
      if (!option.ShortName.isEmpty())
        line += QStringLiteral(" -s %1").arg(option.ShortName);
      // -x wants a value and suppresses file names; -r wants a value but still allows files, used
      // for watermark and chain names that may be paths.
      if (option.TakesValue) {
        if (option.Name == QLatin1String("format"))
          line += QStringLiteral(" -x -a '%1'").arg(formats);
        else if (option.Name == QLatin1String("sort"))
          line += QStringLiteral(" -x -a '%1'").arg(kSortWords.join(QLatin1Char(' ')));
        else if (kWatermarkOptions.contains(option.Name))
          line += QStringLiteral(" -r -a '(tessella-cli watermark list 2>/dev/null | string split -f1 \\t)'");
        else if (kChainOptions.contains(option.Name))
          line += QStringLiteral(" -r -a '(tessella-cli chain list 2>/dev/null | string split -f1 \\t)'");
        else if (kFolderOptions.contains(option.Name))
          line += QStringLiteral(" -x -a '(__fish_complete_directories)'");
        else
          line += QStringLiteral(" -x");
      }
      s += line + QStringLiteral(" -d '%1'\n").arg(ShortHelp(option.Help));
      if (!option.TakesValue && option.Name != QLatin1String("help") && option.Opposes.isEmpty())
        s += QStringLiteral("complete -c tessella-cli %1 -l %2%3 -d 'turns --%3 off'\n").arg(when, kNoPrefix, option.Name);
    }
    // Sub-verbs are offered only as the second token, right after the verb.
    if (!verb->SubVerbs.isEmpty())
      s += QStringLiteral("complete -c tessella-cli -n '__fish_seen_subcommand_from %1; and __fish_is_nth_token 2' -f -a '%2'\n")
               .arg(QLatin1String(verb->Name), verb->SubVerbs.join(QLatin1Char(' ')));
  }
  return s;
}

// Text for roff: backslashes and minus signs escaped, a line starting with "." or "'" guarded.
QString Roff(QString text) {
  // Backslashes are escaped before minus signs, or the backslash of each "\-" would itself become
  // "\e": "a-b\c" gives "a\-b\ec".
  text.replace(QLatin1Char('\\'), QStringLiteral("\\e")).replace(QLatin1Char('-'), QStringLiteral("\\-"));
  QStringList lines = text.split(QLatin1Char('\n'));
  // A line starting with . or ' would be read as a roff request; the zero-width \& in front makes
  // it plain text.
  for (QString &line : lines)
    if (line.startsWith(QLatin1Char('.')) || line.startsWith(QLatin1Char('\'')))
      line.prepend(QStringLiteral("\\&"));
  return lines.join(QLatin1Char('\n'));
}

// The rows "| `<tag/>` | gives | example |" of the macro page, as tag, meaning and example.
QList<QStringList> MacroRows(const QString &page) {
  QFile file(page);
  // An unreadable page stops generation with an error rather than giving a man page without macro
  // tags.
  if (!file.open(QIODevice::ReadOnly))
    throw ETessellaError(QStringLiteral("cannot read \"%1\"").arg(page).toStdString());
  QList<QStringList> rows;
  // Only table rows whose first cell is a backticked tag starting with < match, so header and
  // separator rows are skipped: "| `<name/>` | the file name | `photo` |" gives <name/>, "the file
  // name", "photo".
  static const QRegularExpression row(QStringLiteral("^\\|\\s*`(<[^`]*>)`\\s*\\|([^|]*)\\|([^|]*)\\|"));
  for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
    if (const auto m = row.match(line); m.hasMatch())
      rows << QStringList{m.captured(1), m.captured(2).trimmed(), m.captured(3).remove(QLatin1Char('`')).trimmed()};
  return rows;
}

QString ManPage(const QString &macroPage) {
  // The date field is the first ten characters of TESSELLA_BUILD_TIME, the source field the
  // version.
  QString s = QStringLiteral(".TH TESSELLA\\-CLI 1 \"%1\" \"Tessella %2\" \"User Commands\"\n")
                  .arg(QStringLiteral(TESSELLA_BUILD_TIME).left(10), QStringLiteral(TESSELLA_VERSION));
  s += QStringLiteral(".SH NAME\ntessella\\-cli \\- watermark photographs in batches from the command line\n"
                      ".SH SYNOPSIS\n.B tessella\\-cli\n.I VERB\n[\\fIARGUMENTS\\fR]\n.br\n"
                      ".B tessella\\-cli\n.I VERB\n.B \\-\\-help\n.br\n.B tessella\\-cli\n.BR \\-\\-help \" | \" \\-\\-version\n"
                      ".SH DESCRIPTION\n.B tessella\\-cli\nruns the watermarking of the desktop program "
                      ".BR tessella (1)\nwithout a window: a batch over files and folders with a saved watermark, "
                      "and the engine's pieces one at a time. Each verb below lists its options with their "
                      "defaults. Every option without a value also has a\n.B \\-\\-no\\-\n"
                      "form that turns it off, a setting the saved watermark makes included, and every size "
                      "or limit takes 0 for none.\n");
  s += QStringLiteral(".SH VERBS\n");
  for (const TCliVerb *verb : ShownVerbs()) {
    s += QStringLiteral(".SS %1\n.B tessella\\-cli %1\n%2\n.PP\n%3\n")
             .arg(QLatin1String(verb->Name), Roff(QLatin1String(verb->Usage)), Roff(QLatin1String(verb->Summary)));
    // Notes and Example are C strings; a first character of zero means none, so that part is left
    // out.
    if (*verb->Notes)
      s += QStringLiteral(".PP\n%1\n").arg(Roff(QLatin1String(verb->Notes)));
    // Each option becomes a tagged paragraph: short and long spellings in bold, a placeholder in
    // italics (VALUE when none), then the help with its default when one is declared.
    for (const TOptionDecl &option : verb->Options) {
      QString head = QStringLiteral("\\fB\\-\\-%1\\fR").arg(Roff(option.Name));
      if (!option.ShortName.isEmpty())
        head = QStringLiteral("\\fB\\-%1\\fR, ").arg(option.ShortName) + head;
      if (option.TakesValue)
        head += QStringLiteral(" \\fI%1\\fR").arg(Roff(option.Placeholder.isEmpty() ? QStringLiteral("VALUE") : option.Placeholder));
      QString help = Roff(option.Help);
      if (!option.Default.isEmpty())
        help += QStringLiteral(" (default: %1)").arg(Roff(option.Default));
      s += QStringLiteral(".TP\n%1\n%2\n").arg(head, help);
    }
    if (*verb->Example)
      s += QStringLiteral(".PP\nExample:\n.RS\n.nf\ntessella\\-cli %1 %2\n.fi\n.RE\n")
               .arg(QLatin1String(verb->Name), Roff(QLatin1String(verb->Example)));
  }
  s += QStringLiteral(".SH EXIT STATUS\n.TP\n.B 0\nsuccess: every photo written or skipped\n.TP\n.B 1\n"
                      "an input is missing or a photo failed\n.TP\n.B 2\nwrong arguments\n.TP\n.B 75\n"
                      "a shard of a planned run could not finish for reasons outside its photos: run it again\n"
                      ".TP\n.B 128+N\nsignal N stopped the run after the photo in progress\n");
  s += QStringLiteral(".SH ENVIRONMENT\n.TP\n.B TESSELLA_HOME\na program folder (Settings/, Resources/) to use "
                      "instead of the installed or portable one\n.TP\n.B XDG_CONFIG_HOME\\fR, \\fBXDG_DATA_HOME\n"
                      "where an installed copy keeps its settings file and the user's Settings folder\n.TP\n"
                      ".B JOB_COMPLETION_INDEX\\fR, \\fBSLURM_ARRAY_TASK_ID\\fR, \\fBAWS_BATCH_JOB_ARRAY_INDEX\n"
                      "the shard of a planned run that batch \\-\\-shard auto/N runs\n");
  s += QStringLiteral(".SH FILES\n.TP\n.I Settings/*.wmt\nsaved watermarks (tessella\\-cli watermark list)\n.TP\n"
                      ".I Settings/*.ipa\nchain files (tessella\\-cli chain list)\n.TP\n.I Resources/\n"
                      "frames, fonts and pictures the watermarks name\n.TP\n"
                      ".I $XDG_CONFIG_HOME/tessella/\nthe settings file of an installed copy\n.TP\n"
                      ".I $XDG_DATA_HOME/tessella/Settings/\nthe user's saved watermarks and chains in an installed copy\n");
  s += QStringLiteral(".SH MACRO TAGS\nWatermark texts, rename rules and the BarCode item's data may hold these "
                      "tags; each gives a value of the photo (the example: a sample photo).\n");
  // One tagged paragraph per row of the macro page, in the page's order.
  for (const QStringList &row : MacroRows(macroPage))
    s += QStringLiteral(".TP\n.B %1\n%2 (example: %3)\n").arg(Roff(row[0]), Roff(row[1]), Roff(row[2]));
  s += QStringLiteral(".SH EXAMPLES\n.nf\ntessella\\-cli batch \\-\\-watermark web \\-\\-format jpg \\-q 85 \\-\\-long\\-edge 2048 "
                      "\\-o web \\-r ~/Pictures/trip\ntessella\\-cli batch \\-\\-update \\-\\-sort date \\-\\-rename "
                      "\"<000/>_<name/>\" ~/Pictures/shoot\ntessella\\-cli watermark list\n.fi\n"
                      ".SH SEE ALSO\n.BR tessella (1)\n");
  return s;
}

int RunGenerate(const QStringList &args) {
  // generate has one option of its own; the same declaration is repeated in the registrar so the
  // help shows it.
  const TCliArgs parsed(args, {{"macros", true, false, {}, "FILE", "the macro tag page"}});
  // One or two positionals: what to generate, then an optional output file.
  parsed.RequirePositional(1, 2, QStringLiteral("generate bash|zsh|fish|man [--macros FILE] [OUT]"));
  const QString what = parsed.Positional()[0];
  QString text;
  if (what == QLatin1String("bash"))
    text = Bash();
  else if (what == QLatin1String("zsh"))
    text = Zsh();
  else if (what == QLatin1String("fish"))
    text = Fish();
  else if (what == QLatin1String("man") && parsed.Has("macros"))
    text = ManPage(parsed.Value("macros"));
  else
    throw ECliUsage(QStringLiteral("usage: tessella-cli generate bash|zsh|fish|man --macros FILE"));
  // With OUT the text is written through WriteFileAtomically; otherwise it goes to standard output
  // as UTF-8.
  if (parsed.Positional().size() == 2) {
    WriteFileAtomically(parsed.Positional()[1], text.toUtf8());
    return kExitOk;
  }
  std::fputs(text.toUtf8().constData(), stdout);
  return kExitOk;
}

// Its example builds the man page from the macro tag page; notes and sub-verbs are empty.
const TCliVerbRegistrar kRegistrar{{"generate", "bash|zsh|fish|man [--macros FILE] [OUT]",
                                    "writes a completion script or the manual page from the option tables",
                                    RunGenerate, {{"macros", true, false, {}, "FILE", "the macro tag page"}},
                                    "man --macros docs/macro-tags.md", "", {}, true}};

} // namespace generate

} // namespace tessella::cli
