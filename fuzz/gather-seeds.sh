#!/usr/bin/env bash
# Seeds the fuzz corpora, one folder per target under the given folder: the committed seeds
# of fuzz/seeds/, and what the sample question files give each target (whole files, their
# lines, the lines behind a flag byte for the field rules, SZDD-compressed copies).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$1
targets=(question_line question_file reference_table chapter_verse copy_expand quiz_draw csv_pieces)
validate_flag=$'\002'

for target in "${targets[@]}"; do
  mkdir -p "$out/$target"
  if [ -d "$root/fuzz/seeds/$target" ]; then cp "$root/fuzz/seeds/$target/"* "$out/$target/"; fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for qus in "$root"/examples/*.qus; do
  name=$(basename "$qus" .qus)
  cp "$qus" "$out/question_file/$name.qus"
  # Two sets of three with a Single and a Home Run each, over the whole bank, seed 0.
  { printf '\001\002\001\001\000\000\001\000'; head -c 12 /dev/zero; tr -d '\r' <"$qus"; } \
    >"$out/quiz_draw/$name"
  cp "$qus" "$out/copy_expand/$name.qus"
  cp "$qus" "$work/$name.qus"
  (cd "$work" && mscompress "$name.qus" >/dev/null && mv "$name.qus_" "$out/copy_expand/$name.szdd")
  # Text mode drops the carriage returns before a line reaches the reader.
  line_number=0
  while IFS= read -r line || [ -n "$line" ]; do
    printf '%s\n' "$line" >"$out/question_line/$name-$line_number"
    printf '%s%s' "$validate_flag" "$line" >"$out/chapter_verse/$name-$line_number"
    line_number=$((line_number + 1))
  done < <(tr -d '\r' <"$qus")
done
