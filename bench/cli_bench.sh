#!/usr/bin/env bash
# Whole-process costs of telvane-cli on a large book, each against cat or cp of the same file
# measured in the same run (medians of several runs; peak memory from /usr/bin/time).
# usage: bench/cli_bench.sh [BUILD_DIR] [ENTRIES] [RUNS]
set -euo pipefail
build=${1:-build} count=${2:-100000} runs=${3:-5}
cli=$build/src/cli/telvane-cli
maker=$build/bench/make_big_book
work=$(mktemp -d "${TMPDIR:-/tmp}/telvane-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
export TELVANE_CONFIG_DIR=$work TELVANE_DATE_FORMAT=/MM/DD/YYYY LANG=en_US.UTF-8 LC_ALL=
book=$work/big.kxd
"$maker" "$book" "$count"
cat "$book" >/dev/null # into the page cache, as for every run below

# Median wall time in seconds of running "$@" $runs times; `prepare` runs untimed before each.
prepare=true
median() {
    local times=()
    for _ in $(seq "$runs"); do
        $prepare
        local start end
        start=$(date +%s%N)
        "$@" >/dev/null
        end=$(date +%s%N)
        times+=("$(((end - start) / 1000))")
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.4f", a[int((NR+1)/2)]/1e6}'
}
peak_mb() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1 | awk '{printf "%.0f", $1/1024}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a/b}'; }
remove_outputs() { rm -f "$work/copy.kxd" "$work/out.kxd" "$work/out.kxi" "$work/out.bak"; }
cp_synced() { cp "$book" "$work/copy.kxd" && sync --data "$work/copy.kxd"; }

size=$(stat -c %s "$book")
dump_bytes=$("$cli" dump "$book" | wc -c)
printf 'book: %d entries, %d bytes; dump output %d bytes; %d runs each\n' "$count" "$size" "$dump_bytes" "$runs"

t_cat=$(median cat "$book")
t_info=$(median "$cli" info "$book")
t_dump=$(median "$cli" dump "$book")
t_sorted=$(median "$cli" dump --sort 1 "$book")
prepare=remove_outputs
t_cp=$(median cp "$book" "$work/copy.kxd")
t_cpsync=$(median cp_synced)
t_convert=$(median "$cli" convert "$book" "$work/out.kxd")
prepare=true

printf '%-22s %10s %10s %10s\n' command seconds ratio peak_MB
printf '%-22s %10s %10s %10s\n' "cat" "$t_cat" 1.00 "$(peak_mb cat "$book")"
printf '%-22s %10s %10s %10s\n' "info" "$t_info" "$(ratio "$t_info" "$t_cat")x_cat" "$(peak_mb "$cli" info "$book")"
printf '%-22s %10s %10s %10s  %s MB/s out\n' "dump" "$t_dump" "$(ratio "$t_dump" "$t_cat")x_cat" \
    "$(peak_mb "$cli" dump "$book")" "$(awk -v b="$dump_bytes" -v t="$t_dump" 'BEGIN {printf "%.0f", b/t/1e6}')"
printf '%-22s %10s %10s %10s  %s MB/s out\n' "dump --sort 1" "$t_sorted" "$(ratio "$t_sorted" "$t_cat")x_cat" \
    "$(peak_mb "$cli" dump --sort 1 "$book")" "$(awk -v b="$dump_bytes" -v t="$t_sorted" 'BEGIN {printf "%.0f", b/t/1e6}')"
remove_outputs
printf '%-22s %10s %10s %10s\n' "cp" "$t_cp" 1.00 "$(peak_mb cp "$book" "$work/copy.kxd")"
printf '%-22s %10s %10s %10s\n' "cp + fdatasync" "$t_cpsync" "$(ratio "$t_cpsync" "$t_cp")x_cp" -
remove_outputs
printf '%-22s %10s %10s %10s  %sx cp+fdatasync\n' "convert" "$t_convert" "$(ratio "$t_convert" "$t_cp")x_cp" \
    "$(peak_mb "$cli" convert "$book" "$work/out.kxd")" "$(ratio "$t_convert" "$t_cpsync")"
