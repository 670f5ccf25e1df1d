#!/usr/bin/env bash
# An installed copy used by someone with a fresh home: `cmake --install` into a temporary
# prefix, then both programs run with private XDG folders. Checks the installed files, that the
# first start seeds the user's Settings folder and later ones leave the user's files alone,
# that the user's resources come before the bundled ones, where the settings file lands, and
# that nothing is written into the prefix.
# Usage: install_test.sh BUILD_DIR SAMPLES_DIR
set -euo pipefail
build=$1
samples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
unset TESSELLA_HOME
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
id=org.example.tessella.Tessella
cli=$prefix/bin/tessella-cli

for file in bin/tessella bin/tessella-cli share/tessella/Settings/showcase.wmt share/tessella/Resources/Images \
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/tessella.svg \
  share/icons/hicolor/48x48/apps/tessella.png share/man/man1/tessella.1.gz share/man/man1/tessella-cli.1.gz \
  share/bash-completion/completions/tessella-cli share/zsh/vendor-completions/_tessella-cli \
  share/fish/vendor_completions.d/tessella-cli.fish share/locale/de/LC_MESSAGES/tessella.mo \
  share/doc/tessella/copyright; do
  [ -e "$prefix/$file" ] || fail "not installed: $file"
done
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry rejected"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$prefix/share/doc/tessella/copyright" || fail "copyright file not in the machine-readable format"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null || fail "metainfo rejected"
bash -n "$prefix/share/bash-completion/completions/tessella-cli" || fail "completion script"
touch "$work/installed"
sleep 1

# First start: a batch with a bundled watermark, which the user's Settings folder now holds.
"$cli" batch --watermark showcase --quiet --overwrite --rename "$work/out/<name/>_mark<ext/>" "$samples/coast.jpg" ||
  fail "batch of the installed program"
[ -s "$work/out/coast_mark.jpg" ] || fail "no watermarked photo"
user=$XDG_DATA_HOME/tessella/Settings
[ -f "$user/showcase.wmt" ] && [ -f "$user/default.wmt" ] || fail "Settings folder not seeded"

# The user changes one watermark and removes another; the next starts keep both choices.
printf '[Watermark]\nLocation=8\n' >"$user/default.wmt"
rm "$user/showcase-tiled.wmt"
"$cli" watermark show default >/dev/null
grep -q 'Location=8' "$user/default.wmt" || fail "a user's watermark was overwritten"
[ ! -e "$user/showcase-tiled.wmt" ] || fail "a removed watermark came back"

# A logo in the user's Resources is found before the bundled trees; a watermark of the user's
# Settings folder names it by its bare name.
mkdir -p "$XDG_DATA_HOME/tessella/Resources/Images"
convert -size 40x40 xc:'#ff00ff' "$XDG_DATA_HOME/tessella/Resources/Images/my-logo.png"
printf '[Watermark]\nLocation=0\nOpaque=1\n[Image]\nCount=1\n[Image_0]\nEnabled=1\nLocation=0\nOpaque=1\nScale=1\nImage=my-logo.png\n' \
  >"$user/logo.wmt"
"$cli" batch --watermark logo --format png --quiet --overwrite --rename "$work/out/logo.png" "$samples/coast.jpg" ||
  fail "batch with the user's logo"
pixel=$(convert "$work/out/logo.png" -format '%[hex:p{5,5}]' info:)
[ "${pixel:0:6}" = "FF00FF" ] || fail "the user's logo was not drawn (pixel $pixel)"

# The window's first close writes the settings file into the XDG configuration folder.
QT_QPA_PLATFORM=offscreen TESSELLA_REPORT_FIRST_PAINT=1 "$prefix/bin/tessella" >/dev/null 2>&1 || fail "window start"
settings=$XDG_CONFIG_HOME/tessella/tessella.ini
[ -f "$settings" ] || fail "no settings file in $XDG_CONFIG_HOME/tessella"
grep -q "LastFolder=$HOME/" "$settings" || fail "a first start should show the home folder"

# Nothing was written into the installed copy.
changed=$(find "$prefix" -newer "$work/installed")
[ -z "$changed" ] || fail "written into the prefix: $changed"
echo "installed copy: ok"
