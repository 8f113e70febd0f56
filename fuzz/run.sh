#!/usr/bin/env bash
# Runs every fuzz target (or those named) side by side, each from its seeds
# and its corpus in BUILD/corpus/NAME, for SECONDS each or for a number of
# executions (-runs=N). A finding ends the target; its input is kept as
# BUILD/findings/NAME/crash-... and the script ends with 1.
#   fuzz/run.sh BUILD SECONDS|-runs=N [NAME...]
# BUILD is a build of fuzz/ (see fuzz/CMakeLists.txt).
set -uo pipefail
build="$(cd "$1" && pwd)"
limit="$2"
shift 2
if [ "$#" -gt 0 ]; then targets=("$@"); else mapfile -t targets <"$build/fuzz_targets.txt"; fi
case "$limit" in
  -runs=*) budget=("$limit") ;;
  *) budget=("-max_total_time=$limit") ;;
esac
jobs="${FUZZ_JOBS:-$(nproc)}"

run_one() {
  local name="$1"
  shift
  local corpus="$build/corpus/$name" findings="$build/findings/$name" log="$build/logs/$name.log"
  mkdir -p "$corpus" "$findings" "$build/logs"
  "$build/fuzz_$name" --seeds="$corpus/seeds" >/dev/null || return 1
  # Runs slower than a tenth of a second or larger than 64 KiB are not what
  # the readers meet; a run that takes 10 s is a finding (a hang).
  if "$build/fuzz_$name" "$@" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
      -artifact_prefix="$findings/" "$corpus" "$corpus/seeds" >"$log" 2>&1; then
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    echo "$name: ${runs:-?} runs, no finding"
  else
    echo "$name: FINDING (see $log and $findings)"
    tail -n 30 "$log"
    return 1
  fi
}
export -f run_one
export build

printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "${budget[@]}"
