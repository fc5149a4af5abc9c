#!/bin/bash
# The bash completion offers what qvr takes: every command and every option its --help lists,
# the names --format takes, and file names. Arguments: qvr's path and the completion file.
set -u
qvr=$(realpath "$1")
source "$2"
fail() { echo "completion test failed: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || fail "no temporary folder"

# What the completion offers for the words of a command line, the last one being completed.
offered() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _qvr
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}

# The options a --help lists, each name of one on its own.
listed() {
  "$qvr" "$@" --help | sed -n 's/^  \(-[^ ]*\).*/\1/p' | tr ',' '\n' | sort | tr '\n' ' '
}

commands=$("$qvr" --help | sed -n '/^Subcommands:/,$s/^  \([a-z]*\) .*/\1/p' | sort | tr '\n' ' ')
[ "$(offered qvr '')" = "$commands" ] || fail "commands: $(offered qvr '') for $commands"
[ "$(offered qvr -)" = "$(listed)" ] || fail "qvr's options: $(offered qvr -)"
for command in $commands; do
  [ "$(offered qvr "$command" -)" = "$(listed "$command")" ] ||
    fail "$command: $(offered qvr "$command" -) for $(listed "$command")"
done
[ "$(offered qvr export --format '')" = "csv json " ] || fail "--format: $(offered qvr export --format '')"

mkdir -p "my bank" && touch "my bank/a b.qus" notes.pdf other.txt
[ "$(offered qvr check 'my bank/')" = "my bank/a b.qus " ] || fail "files: $(offered qvr check 'my bank/')"
[ "$(offered qvr print x --pdf '')" = "my bank notes.pdf " ] || fail "--pdf: $(offered qvr print x --pdf '')"
echo "completion test passed"
