#!/bin/sh
# Start-up of the desktop program with a large book, up to its first entry on the screen, and
# its peak memory, against copying the same file with cp in the same run.
#   bench/startup_bench.sh BUILD_DIR [ENTRIES] [ROUNDS]
set -eu
build=${1:?usage: startup_bench.sh BUILD_DIR [ENTRIES] [ROUNDS]}
entries=${2:-100000}
rounds=${3:-3}
probe="$build/bench/startup_probe"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$probe" --make "$entries" "$work/big.kxd"
echo "book: $entries entries, $(du -m "$work/big.kxd" | cut -f1) MB"

measure() { # label command...: seconds and peak RSS of one run
    label=$1
    shift
    /usr/bin/time -f "%e %M" -o "$work/time" "$@" >"$work/out"
    set -- $(cat "$work/time")
    printf '%s %s %s\n' "$label" "$1" "$2" >>"$work/runs"
}

: >"$work/runs"
i=0
while [ "$i" -lt "$rounds" ]; do
    rm -f "$work/copy.kxd"
    sync
    measure cp cp "$work/big.kxd" "$work/copy.kxd"
    measure telvane "$probe" "$work/big.kxd"
    cat "$work/out"
    i=$((i + 1))
done

# Medians of the rounds, then the ratios against cp.
awk '
    { t[$1, ++n[$1]] = $2; m[$1, n[$1]] = $3 }
    function median(arr, who, count,   i, j, v, tmp) {
        for (i = 1; i <= count; i++) v[i] = arr[who, i]
        for (i = 1; i <= count; i++) for (j = i + 1; j <= count; j++) if (v[j] < v[i]) { tmp = v[i]; v[i] = v[j]; v[j] = tmp }
        return v[int((count + 1) / 2)]
    }
    END {
        ct = median(t, "cp", n["cp"]); cm = median(m, "cp", n["cp"])
        tt = median(t, "telvane", n["telvane"]); tm = median(m, "telvane", n["telvane"])
        printf "cp:      %.2f s, peak %d MB\n", ct, cm / 1024
        printf "telvane: %.2f s to the first entry and out, peak %d MB\n", tt, tm / 1024
        printf "ratios:  time %.1f x cp, peak memory %.2f x the book file\n", (ct > 0 ? tt / ct : 0), tm / 1024 / size
    }' size="$(du -m "$work/big.kxd" | cut -f1)" "$work/runs"
