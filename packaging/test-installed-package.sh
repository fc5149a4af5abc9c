#!/usr/bin/env bash
# Builds the Debian package and checks it as a user's system sees it: lintian finds no error;
# installed with apt, its desktop entry, icons, metainfo, file types and manual page are where
# the system looks; qvr checks a file and prints it to a PDF; the editor started from the desktop entry's Exec line with a question
# file shows that file's list under Xvfb; qvr reads a verse from the Bible the package
# recommends; removed, nothing of it is left. Installing needs root: without it the test is
# skipped. PACKAGE_BUILD_DIR names the build folder (build-package by default).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" -ne 0 ]; then
  echo "package test skipped: installing a package needs root"
  exit 0
fi

id=org.qvredit.QuestionEditor
package=qvr-question-editor
build=${PACKAGE_BUILD_DIR:-build-package}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package test failed: $*" >&2; exit 1; }

make package PACKAGE_BUILD_DIR="$build" JOBS="${JOBS:-$(nproc)}" >/dev/null
deb=$(realpath "$build"/${package}_2.5_*.deb)
lintian --fail-on error "$deb"

apt_locked() { flock /tmp/qvr-apt.lock env DEBIAN_FRONTEND=noninteractive apt-get "$@"; }
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "installed"; then
  apt_locked purge -y -q "$package" >/dev/null
fi
apt_locked install -y -q "$deb" >/dev/null
dpkg -L "$package" >"$work/files"

for file in /usr/bin/QVR_EDIT /usr/share/applications/$id.desktop \
            /usr/share/icons/hicolor/scalable/apps/$id.svg /usr/share/metainfo/$id.metainfo.xml \
            /usr/share/mime/packages/$id.xml; do
  [ -f "$file" ] || fail "$file is missing"
done
for size in 16 22 24 32 48 64 128 256; do
  [ -f "/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" ] || fail "no $size icon"
done
[ "$(man -w QVR_EDIT)" = /usr/share/man/man1/QVR_EDIT.1.gz ] || fail "man finds no QVR_EDIT(1)"

# qvr, and its print command, carried out by the program in the package's libexec folder.
/usr/bin/qvr check examples/genesis-to-revelation.qus >/dev/null || fail "the installed qvr checks no file"
/usr/bin/qvr print examples/genesis-to-revelation.qus --style 1 --pdf "$work/quiz.pdf" ||
  fail "the installed qvr prints nothing"
[ "$(head -c 4 "$work/quiz.pdf")" = %PDF ] || fail "the installed qvr printed no PDF"
dpkg-query -W -f='${Depends}' "$package" | grep -q libsword || fail "the package does not depend on libsword"
dpkg-query -W -f='${Recommends}' "$package" | grep -qx "sword-text-kjv | sword-text-web" ||
  fail "the package does not recommend a Bible"
[ "$(SWORD_PATH=/usr/share/sword /usr/bin/qvr verse 'Gen 1:1')" = \
  "Gen 1:1 In the beginning God created the heaven and the earth." ] ||
  fail "the installed qvr reads no verse"
bash -c 'source /usr/share/bash-completion/completions/qvr && complete -p qvr' >/dev/null ||
  fail "the package installs no bash completion for qvr"

# A user of their own, so that nothing of this machine's user answers for the system.
export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME/Documents"
cp examples/genesis-to-revelation.qus "$HOME/Documents/quiz.qus"
update-desktop-database
[ "$(xdg-mime query filetype "$HOME/Documents/quiz.qus")" = text/x-qvr-questions ] ||
  fail "a .qus file is not a question file"
[ "$(xdg-mime query default text/x-qvr-questions)" = $id.desktop ] ||
  fail "question files do not open with $id.desktop"

# The desktop entry's command on the file: the table file it builds is answered, then the
# list dialog of the file comes up.
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/$id.desktop)
cat >"$work/session" <<SESSION
set -eu
cd "\$HOME"
${exec_line/\%f/\"\$HOME/Documents/quiz.qus\"} &
editor=\$!
box=\$(timeout 30 xdotool search --sync --name "REFBUILD message" | head -1)
xdotool windowfocus --sync "\$box" key Return
list=\$(timeout 30 xdotool search --sync --name "Select a question to edit" | head -1)
kill "\$editor"
[ -n "\$list" ]
SESSION
timeout 120 xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/session" ||
  fail "the installed editor showed no list of the file"
[ -f "$XDG_DATA_HOME/$id/QVREVAL.DTA" ] || fail "the editor did not work in its own folder"
[ ! -e "$HOME/QVREVAL.DTA" ] || fail "the editor left its table in the home folder"

apt_locked purge -y -q "$package" >/dev/null
while read -r path; do
  if [ -d "$path" ]; then
    case "$path" in *"$package"*) fail "$path is left" ;; esac
  elif [ -e "$path" ]; then
    fail "$path is left"
  fi
done <"$work/files"
update-desktop-database
[ "$(xdg-mime query filetype "$HOME/Documents/quiz.qus")" != text/x-qvr-questions ] ||
  fail "the question file type is left"
grep -rqs "$id" /usr/share/applications/mimeinfo.cache && fail "the desktop entry is left in the cache"
echo "package test passed"
