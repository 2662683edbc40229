#!/usr/bin/env bash
# Whole-process costs of telvane-cli on a large book, each against cat or cp of the same file
# measured in the same run: medians of several runs of wall time and of CPU time (user + system,
# which a busy machine disturbs less), and the peak memory, all from /usr/bin/time.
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

remove_outputs() { rm -f "$work/copy.kxd" "$work/out.kxd" "$work/out.kxi" "$work/out.bak"; }
cp_synced() { cp "$book" "$work/copy.kxd" && sync --data "$work/copy.kxd"; }

# Runs "$@" $runs times (outputs removed before each) and prints the medians:
# wall seconds, CPU seconds, peak MB.
measure() {
    local stats=$work/stats
    : >"$stats"
    for _ in $(seq "$runs"); do
        remove_outputs
        /usr/bin/time -a -o "$stats" -f '%e %U %S %M' "$@" >/dev/null
    done
    local median='{a[NR]=$1} END {printf "%.4f", a[int((NR+1)/2)]}'
    printf '%s %s %s' "$(awk '{print $1}' "$stats" | sort -g | awk "$median")" \
        "$(awk '{print $2+$3}' "$stats" | sort -g | awk "$median")" \
        "$(awk '{print $4/1024}' "$stats" | sort -g | awk '{a[NR]=$1} END {printf "%.0f", a[int((NR+1)/2)]}')"
}
export -f cp_synced
export book work

size=$(stat -c %s "$book")
dump_bytes=$("$cli" dump "$book" | wc -c)
printf 'book: %d entries, %d bytes; dump output %d bytes; %d runs each\n' "$count" "$size" "$dump_bytes" "$runs"
printf '%-16s %9s %9s %9s %9s %8s %s\n' command wall_s cpu_s wall_x cpu_x peak_MB against

report() { # name reference_stats stats [extra]
    read -r rw rc _ <<<"$2"
    read -r w c m <<<"$3"
    printf '%-16s %9s %9s %9s %9s %8s %s\n' "$1" "$w" "$c" "$(awk -v a="$w" -v b="$rw" 'BEGIN {printf "%.2f", a/b}')" \
        "$(awk -v a="$c" -v b="$rc" 'BEGIN {printf "%.2f", a/b}')" "$m" "${4:-}"
}
rate() { awk -v b="$dump_bytes" -v t="$1" 'BEGIN {printf "%.0f MB/s out", b/t/1e6}'; }

cat_stats=$(measure cat "$book")
report cat "$cat_stats" "$cat_stats" "(reference)"
info_stats=$(measure "$cli" info "$book")
report info "$cat_stats" "$info_stats" "x cat"
dump_stats=$(measure "$cli" dump "$book")
report dump "$cat_stats" "$dump_stats" "x cat; $(rate "$(cut -d' ' -f1 <<<"$dump_stats")")"
sorted_stats=$(measure "$cli" dump --sort 1 "$book")
report "dump --sort 1" "$cat_stats" "$sorted_stats" "x cat; $(rate "$(cut -d' ' -f1 <<<"$sorted_stats")")"
cp_stats=$(measure cp "$book" "$work/copy.kxd")
report cp "$cp_stats" "$cp_stats" "(reference)"
synced_stats=$(measure bash -c cp_synced)
report "cp + fdatasync" "$cp_stats" "$synced_stats" "x cp"
convert_stats=$(measure "$cli" convert "$book" "$work/out.kxd")
report convert "$cp_stats" "$convert_stats" "x cp"
report convert "$synced_stats" "$convert_stats" "x cp + fdatasync"
