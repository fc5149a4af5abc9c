#!/usr/bin/env bash
# Runs every fuzz target of a QVR_FUZZ build for a bounded time, each on its corpus seeded by
# gather-seeds.sh. Any report (sanitizer error, broken property, crash, leak, timeout) fails
# the run; the input that caused it is kept under BUILD/fuzz-artifacts/.
# Usage: fuzz/run-fuzzers.sh BUILD [SECONDS_EACH]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "$1")
seconds=${2:-60}
targets=(question_line question_file reference_table chapter_verse copy_expand quiz_draw csv_pieces)

bash "$root/fuzz/gather-seeds.sh" "$build/fuzz-corpus"
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# The whole-file and quiz targets' inputs are kept to a few lines, so that their runs are many.
declare -A options=([question_file]=-max_len=512 [quiz_draw]=-max_len=2048)

failed=()
for target in "${targets[@]}"; do
  log="$artifacts/$target.log"
  if "$build/fuzz/fuzz_$target" ${options[$target]:-} -max_total_time="$seconds" -timeout=10 \
       -print_final_stats=1 \
       -artifact_prefix="$artifacts/$target-" "$build/fuzz-corpus/$target" >"$log" 2>&1; then
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    echo "fuzz_$target: no report, $rate executions a second"
  else
    failed+=("$target")
    echo "fuzz_$target: REPORT (log $log)"
    grep -E 'Property does not hold|ERROR|SUMMARY|Test unit written' "$log" || tail -20 "$log"
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "Fuzzing found faults in: ${failed[*]}"; exit 1; }
