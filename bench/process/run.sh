#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up with many notes: the real velmarnotes against a floor program of ours
# (bench_floor_windows: N frameless top-level windows, each with a QTextEdit holding the same
# text), both started under a private Xvfb + openbox desktop, with the notes laid out in each of
# LAYOUTS (NoteLayouts.h: grid, overlap, sizes, stack); the floor opens the same windows at the
# same places and sizes.
#
# For each layout, each count of notes (1, 50, 200) and each program it measures, from outside
# the process:
#   map time   from the start of the process until the window manager has managed and mapped
#              all N note windows (windows of the layout's sizes), so all are viewable;
#   first      from the start of the process until the first of them was mapped so;
#   peak       the peak resident memory (VmHWM) at the end of the run;
#   idle CPU   the CPU time the process spends in the IDLE_SECONDS after the last window appeared;
#   start CPU  the CPU time the process spent until the last window appeared;
#   X CPU      the CPU time the X server (Xvfb) spent from the start of the process to the end of
#              the idle time: what the windows cost the display server (requests, clipping,
#              painting), read from /proc like the process's own;
#   WM CPU     the same for the window manager (openbox): what managing the windows cost it.
# It prints one Markdown table with the medians of REPEAT runs and the ratios program / floor.
#
# usage: bench/process/run.sh [BUILD_DIR]        (default BUILD_DIR: build beside this script's
#        repository; it is configured when missing, and the three programs are built first)
# environment: LAYOUTS ("grid overlap"), COUNTS ("1 50 200"), REPEAT (3), IDLE_SECONDS (10),
#   MAP_TIMEOUT (60 seconds), BEFORE_BUILD_DIR (unset: the build folder of an earlier version,
#   whose bin/velmarnotes is measured in the same run as "before"; it is not built here)
set -euo pipefail

SOURCE_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BUILD_DIR=$(realpath -m "${1:-$SOURCE_DIR/build}")
LAYOUTS=${LAYOUTS:-"grid overlap"}
COUNTS=${COUNTS:-"1 50 200"}
REPEAT=${REPEAT:-3}
IDLE_SECONDS=${IDLE_SECONDS:-10}
MAP_TIMEOUT=${MAP_TIMEOUT:-60}
NOTE_TEXT=$SOURCE_DIR/bench/process/note.txt
PROGRAMS="velmarnotes floor"
if [ -n "${BEFORE_BUILD_DIR:-}" ]; then
    BEFORE_BIN=$(realpath "$BEFORE_BUILD_DIR")/bin/velmarnotes
    [ -x "$BEFORE_BIN" ] || { echo "$BEFORE_BIN is not built" >&2; exit 1; }
    PROGRAMS="before velmarnotes floor"
fi

[ -f "$BUILD_DIR/CMakeCache.txt" ] || cmake -S "$SOURCE_DIR" -B "$BUILD_DIR" -G Ninja >/dev/null
cmake --build "$BUILD_DIR" --target velmarnotes bench_floor_windows bench_notes_db -- -j2 >/dev/null

export VELMAR_BIN_DIR=$BUILD_DIR/bin VELMAR_BUILD_DIR=$BUILD_DIR/bench-process
# The end-to-end fixture gives the private desktop and stops what it started on exit.
source "$SOURCE_DIR/tests/e2e/fixture.sh"
unset VELMAR_NO_ANIMATION # the fixture turns animations off for tests; users have them on
e2e_start_desktop 1280x1024x24
WM_PID=$(pgrep -P $$ -x openbox)
CLOCK_TICKS=$(getconf CLK_TCK)

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Reads the root window's substructure events (xev) and prints "first" once one top-level
# window of a note's size (one of the words of `want`) has been mapped and "mapped" once `n`
# have: the window manager's frame of each note is a child of the root, configured to the note's
# size before it is mapped, and it maps the frame once it manages the note, so a counted window
# is managed and viewable. Watching events costs the measured process nothing, unlike polling the
# window tree of 200 windows.
# shellcheck disable=SC2016 # an awk program, not shell
MAP_WATCH='
BEGIN { split(want, sizes, " "); for (i in sizes) noteSize[sizes[i]] = 1 }
/^[A-Za-z]+ event,/ { type = $1; next }
/^    / && match($0, /window 0x[0-9a-f]+/) {
    win = substr($0, RSTART + 7, RLENGTH - 7)
    if ((type == "CreateNotify" || type == "ConfigureNotify") &&
        match($0, /width [0-9]+, height [0-9]+/)) {
        split(substr($0, RSTART, RLENGTH), f, /[ ,]+/)
        size[win] = f[2] "x" f[4]
    } else if (type == "MapNotify" && (size[win] in noteSize) && !(win in shown)) {
        shown[win] = 1
        if (++count == 1) { print "first"; fflush() }
        if (count >= n) { print "mapped"; fflush(); exit }
    } else if (type == "UnmapNotify" && (win in shown)) {
        delete shown[win]
        count--
    }
}'

# Starts the watcher for `count` note windows of `layout`; its lines arrive on file descriptor
# MAPS. (mawk reads a pipe line by line only when interactive; otherwise it waits for a full
# buffer.)
start_map_watch() {
    local layout=$1 count=$2 folder=$3 sizes
    sizes=$("$E2E_BIN/bench_floor_windows" --sizes "$layout" "$count" | tr '\n' ' ')
    mkfifo "$folder/maps"
    (
        echo "$BASHPID" >"$folder/xev.pid"
        exec stdbuf -oL xev -root -event substructure 2>/dev/null
    ) | mawk -W interactive -v n="$count" -v want="$sizes" "$MAP_WATCH" >"$folder/maps" &
    e2e_track $!
    exec {MAPS}<"$folder/maps"
    e2e_wait_for 5 test -s "$folder/xev.pid" || e2e_fail "xev did not start"
    e2e_track "$(cat "$folder/xev.pid")"
    sleep 0.3 # until xev has selected the root window's events
}

stop_map_watch() {
    exec {MAPS}<&-
    stop_process "$(cat "$1/xev.pid")"
}

cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }

stop_process() {
    kill -TERM "$1" 2>/dev/null || return 0
    for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# A fresh set of XDG folders for one run; for velmarnotes (either version) also its Data.db
# with N notes and a config.ini that skips the first-run welcome window.
prepare_run() {
    local program=$1 layout=$2 count=$3 folder=$4
    mkdir -p "$folder/data" "$folder/config"
    mkdir -m 0700 "$folder/runtime"
    if [ "$program" != floor ]; then
        "$E2E_BIN/bench_notes_db" "$folder/data/VelmarNotes" "$layout" "$count" "$NOTE_TEXT" \
            2>"$folder/prepare.log"
        printf '[sysconfig]\nIsShowWelcome=0\n' >"$folder/data/VelmarNotes/config.ini"
    fi
}

# Runs one program once with `count` notes in `layout`; adds "program layout count map_ms
# peak_kb idle_cpu_ms start_cpu_ms x_cpu_ms first_ms wm_cpu_ms" to the results, with "-" for a
# time when the windows did not appear within MAP_TIMEOUT.
measure_run() {
    local program=$1 layout=$2 count=$3 folder=$4
    local command
    case $program in
    velmarnotes) command=("$E2E_BIN/velmarnotes") ;;
    before) command=("$BEFORE_BIN") ;;
    floor) command=("$E2E_BIN/bench_floor_windows" "$layout" "$count" "$NOTE_TEXT") ;;
    esac
    prepare_run "$program" "$layout" "$count" "$folder"

    local start pid map_ms=- first_ms=- x_before wm_before
    start_map_watch "$layout" "$count" "$folder"
    x_before=$(cpu_ticks "$E2E_XVFB_PID")
    wm_before=$(cpu_ticks "$WM_PID")
    start=$(now_ms)
    XDG_DATA_HOME=$folder/data XDG_CONFIG_HOME=$folder/config XDG_RUNTIME_DIR=$folder/runtime \
        "${command[@]}" >"$folder/output.log" 2>&1 &
    pid=$!
    e2e_track "$pid"
    if read -r -t "$MAP_TIMEOUT" -u "$MAPS" _; then
        first_ms=$(($(now_ms) - start))
        if read -r -t "$MAP_TIMEOUT" -u "$MAPS" _; then
            map_ms=$(($(now_ms) - start))
        fi
    fi
    [ "$map_ms" != - ] ||
        e2e_log "$program, $layout, $count notes: not all windows appeared within $MAP_TIMEOUT s"
    stop_map_watch "$folder"

    local idle_ms=- peak_kb=- start_cpu_ms=- x_cpu_ms=- wm_cpu_ms=-
    if kill -0 "$pid" 2>/dev/null; then
        local before
        before=$(cpu_ticks "$pid")
        start_cpu_ms=$((before * 1000 / CLOCK_TICKS))
        sleep "$IDLE_SECONDS"
        idle_ms=$((($(cpu_ticks "$pid") - before) * 1000 / CLOCK_TICKS))
        peak_kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
        x_cpu_ms=$((($(cpu_ticks "$E2E_XVFB_PID") - x_before) * 1000 / CLOCK_TICKS))
        wm_cpu_ms=$((($(cpu_ticks "$WM_PID") - wm_before) * 1000 / CLOCK_TICKS))
    fi
    stop_process "$pid"
    echo "$program $layout $count $map_ms $peak_kb $idle_ms $start_cpu_ms $x_cpu_ms $first_ms" \
        "$wm_cpu_ms" >>"$results"
}

# The median of the numbers on standard input ("-" when any run had none).
median() {
    sort -n | awk '{ v[NR] = $1 } $1 == "-" { missing = 1 }
        END { if (missing || NR == 0) print "-"; else print v[int((NR + 1) / 2)] }'
}

ratio() {
    if [ "$1" = - ] || [ "$2" = - ]; then echo -; else awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; fi
}
megabytes() {
    if [ "$1" = - ]; then echo -; else awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1024 }'; fi
}

results=$E2E_ROOT/results
for layout in $LAYOUTS; do
    for count in $COUNTS; do
        for program in $PROGRAMS; do
            for ((run = 1; run <= REPEAT; run++)); do
                e2e_log "$program, $layout, $count notes, run $run of $REPEAT"
                measure_run "$program" "$layout" "$count" "$E2E_ROOT/$program-$layout-$count-$run"
            done
        done
    done
done
cp "$results" "$E2E_ARTIFACTS/results.txt"

# column_of PROGRAM LAYOUT COUNT COLUMN: the median of one column of the results.
column_of() {
    awk -v p="$1" -v l="$2" -v n="$3" -v c="$4" '$1 == p && $2 == l && $3 == n { print $c }' \
        "$results" | median
}

echo
echo "Start-up with N desktop notes: median of $REPEAT runs; ratios to the floor of the same run;" \
    "X and WM CPU from the start to the end of the idle time, start CPU until the last window appeared," \
    "idle CPU over ${IDLE_SECONDS} s after it"
echo
echo "| layout | notes | program | all mapped | ratio | first mapped | ratio | peak | ratio | X CPU | ratio | WM CPU | start CPU | idle CPU |"
echo "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"
for layout in $LAYOUTS; do
    for count in $COUNTS; do
        floor_map=$(column_of floor "$layout" "$count" 4)
        floor_peak=$(column_of floor "$layout" "$count" 5)
        floor_x=$(column_of floor "$layout" "$count" 8)
        floor_first=$(column_of floor "$layout" "$count" 9)
        for program in $PROGRAMS; do
            map=$(column_of "$program" "$layout" "$count" 4)
            peak=$(column_of "$program" "$layout" "$count" 5)
            idle=$(column_of "$program" "$layout" "$count" 6)
            cpu=$(column_of "$program" "$layout" "$count" 7)
            x=$(column_of "$program" "$layout" "$count" 8)
            first=$(column_of "$program" "$layout" "$count" 9)
            wm=$(column_of "$program" "$layout" "$count" 10)
            echo "| $layout | $count | $program | $map ms | $(ratio "$map" "$floor_map") |" \
                "$first ms | $(ratio "$first" "$floor_first") |" \
                "$(megabytes "$peak") MB | $(ratio "$peak" "$floor_peak") |" \
                "$x ms | $(ratio "$x" "$floor_x") | $wm ms | $cpu ms | $idle ms |"
        done
    done
done
