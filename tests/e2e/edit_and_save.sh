#!/usr/bin/env bash
# Drives the real program on a virtual X screen the way a person would: open a book, type
# into the last name, save with Ctrl+S, quit through the File menu; then checks the saved file.
# usage: edit_and_save.sh TELVANE TELVANE_CLI SAMPLE_BOOK
set -euo pipefail
telvane=$1 cli=$2 sample=$3

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
trap 'kill "${app_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$sample" "$work/book.kxd"
# The program must use the X server started below, whatever platform or locale the caller set.
export TELVANE_CONFIG_DIR=$work TELVANE_DATE_FORMAT=/MM/DD/YYYY LANG=en_US.UTF-8 QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY LC_ALL

# A free display number.
for n in $(seq 90 120); do [ -e "/tmp/.X11-unix/X$n" ] || { display=":$n"; break; }; done
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

"$telvane" "$work/book.kxd" >"$work/app.log" 2>&1 &
app_pid=$!

window=""
for _ in $(seq 100); do
    window=$(xdotool search --name 'Telvane Pro 97  \[book.kxd\]' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: the main window did not appear"; cat "$work/app.log"; exit 1; }
# The splash ("Telvane 97") closes after a second, then the main window shows; a loaded machine
# may take longer, so wait for both rather than for a fixed time.
for _ in $(seq 300); do
    if xdotool search --onlyvisible --name 'Telvane Pro 97  \[book.kxd\]' >/dev/null 2>&1 &&
        ! xdotool search --onlyvisible --name '^Telvane 97$' >/dev/null 2>&1; then
        break
    fi
    sleep 0.1
done
# A birthday of the sample book may fall on the day the test runs: close its reminder.
for _ in $(seq 5); do
    box=$(xdotool search --onlyvisible --name '^Telvane PRO 97$' 2>/dev/null | head -n 1 || true)
    [ -n "$box" ] || break
    xdotool windowfocus --sync "$box" key Return || true
    sleep 0.5
done
xdotool windowfocus --sync "$window"

# The focus is in the last name of the first entry (Abernathy); type at its end.
xdotool type --delay 40 "Zed"
sleep 0.5
xdotool key --delay 50 ctrl+s
# Saving with the backup setting on leaves the previous content as book.bak.
for _ in $(seq 100); do [ -f "$work/book.bak" ] && break; sleep 0.1; done
[ -f "$work/book.bak" ] || { echo "FAIL: Ctrl+S did not save"; cat "$work/app.log"; exit 1; }
xdotool key --delay 100 alt+f x
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then echo "FAIL: the program did not quit"; cat "$work/app.log"; exit 1; fi

saved=$("$cli" dump "$work/book.kxd")
if grep -q '"LastName": "AbernathyZed"' <<<"$saved"; then
    echo "PASS: the typed last name was saved"
else
    echo "FAIL: the saved book lacks the edit"; "$cli" dump --sort 1 "$work/book.kxd" | grep LastName | head -3
    exit 1
fi
