# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

"""Turns the raw start-up rounds and Google Benchmark's JSON into the
Markdown report that bench/run prints and keeps in docs/performance.md."""
import glob
import json
import os
import statistics
import sys

startup_file, clicks_file, machine, rounds = sys.argv[1:5]
# Optional: bench_clicks' JSON of a Qt 6 build, its Qt version, and a folder
# of per-click runs of both builds in turns (qt5-N.json, qt6-N.json).
qt6_clicks_file, qt6_version, turns_dir = (sys.argv[5:8] + [None] * 3)[:3]

runs = {}
for line in open(startup_file):
    parts = line.split()
    if len(parts) != 4:
        continue
    rnd, name, ms, rss = parts
    runs.setdefault(name, {})[int(rnd)] = (float(ms), int(rss) / 1024)


def median_ratio(name, base, field):
    ratios = [runs[name][r][field] / runs[base][r][field]
              for r in runs[name] if r in runs.get(base, {})]
    return statistics.median(ratios) if ratios else float("nan")


out = []
# REUSE-IgnoreStart
out.append("<!--\nSPDX-FileCopyrightText: 2026 Korvane\nSPDX-License-Identifier: GPL-3.0-or-later\n-->\n")
# REUSE-IgnoreEnd
out.append("# Performance\n")
out.append(f"Measured on {machine}, under Xvfb with software rendering, "
           f"{rounds} interleaved rounds. Reproduce with `make bench`.\n")
out.append("## Start-up\n")
out.append("Time from spawn until the window is mapped (the X server's map "
           "notification), and resident memory once the program is idle. "
           "Ratios are medians of the per-round ratios.\n")
out.append("The floor is a plain Qt 5 main window with the same widgets, the Motif "
           "style and an SVG window icon, run with the default environment. Half of "
           "its time and most of its memory are the xcb plug-in loading the OpenGL "
           "stack, which a widgets-only program never uses: KorvaneCalc sets "
           "`QT_XCB_GL_INTEGRATION=none` at start unless the user has set it.\n")
out.append("| program | time to window (ms) | × floor | RSS (MiB) | × floor | × galculator |")
out.append("|---|---|---|---|---|---|")
for name in runs:
    if name.endswith("-qt6"):
        continue  # in the Qt 6 section
    ms = statistics.median(v[0] for v in runs[name].values())
    rss = statistics.median(v[1] for v in runs[name].values())
    out.append(f"| {name} | {ms:.0f} | {median_ratio(name, 'floor', 0):.2f} | {rss:.1f} | "
               f"{median_ratio(name, 'floor', 1):.2f} | "
               f"{median_ratio(name, 'galculator', 1) if 'galculator' in runs else float('nan'):.2f} |")

ours = runs.get("KorvaneCalc", {})
targets = []
if ours and "floor" in runs:
    targets.append(("time ≤ 0.75 × floor", median_ratio("KorvaneCalc", "floor", 0) <= 0.75))
    targets.append(("RSS ≤ 0.5 × floor", median_ratio("KorvaneCalc", "floor", 1) <= 0.5))
for peer in ("speedcrunch", "galculator"):
    if peer in runs:
        targets.append((f"time below {peer}", median_ratio("KorvaneCalc", peer, 0) < 1.0))
if "galculator" in runs:
    targets.append(("RSS within 1.1 × galculator", median_ratio("KorvaneCalc", "galculator", 1) <= 1.1))
if ours and "KorvaneCalc-de" in runs:
    targets.append(("time in German within 1.05 × English",
                    median_ratio("KorvaneCalc-de", "KorvaneCalc", 0) <= 1.05))

bench = json.load(open(clicks_file))["benchmarks"]


def median_of(benchmarks, name):
    """The median aggregate of the benchmark whose name starts with name."""
    return next((b for b in benchmarks if b.get("run_name", b["name"]).startswith(name)
                 and b.get("aggregate_name") == "median"), None)


def find(name, aggregate="median", bench=bench):
    for b in bench:
        if b.get("run_name", b["name"]) == name and b.get("aggregate_name", aggregate) == aggregate:
            return b
    return None


# The per-click runs of this build: the main one and the turns beside a Qt
# 6 build and beside the baseline; one run swings by a quarter on a shared
# machine.
baseline_dir = os.environ.get("KORVANE_BENCH_BASELINE")
click_runs = [bench] + [json.load(open(path))["benchmarks"]
                        for path in sorted(glob.glob(os.path.join(turns_dir or "", "qt5-*.json")))
                        + sorted(glob.glob(os.path.join(baseline_dir or "", "now-*.json")))]
out.append("\n## Per click\n")
out.append("One step (a digit and an operation clicked through the buttons' "
           "signals, then the event loop paints) with the window shown "
           "offscreen in the Motif look, at each length of the history; median of 5 repetitions "
           f"of 400 steps, then the median over {len(click_runs)} such "
           f"run{'s' if len(click_runs) > 1 else ''}.\n")
out.append("| rows in the history | µs per step | × 100 rows |")
out.append("|---|---|---|")
base = None
for rows in (100, 1000, 10000, 100000):
    found = [find(f"clickStep/{rows}/iterations:400/repeats:5", bench=run) for run in click_runs]
    times = [b["real_time"] for b in found if b]
    if not times:
        continue
    t = statistics.median(times)
    base = base or t
    out.append(f"| {rows} | {t:.1f} | {t / base:.2f} |")
    if rows == 100000:
        targets.append(("a click at 10⁵ rows ≤ 1.5 × a click at 10² rows", t / base <= 1.5))

if baseline_dir:
    commit = os.environ.get("KORVANE_BENCH_BASELINE_COMMIT", "the baseline")
    pairs_by_rows = {}
    for path in glob.glob(os.path.join(baseline_dir, "now-*.json")):
        other = os.path.join(baseline_dir, "base-" + os.path.basename(path)[4:])
        if not os.path.exists(other):
            continue
        now, then = (json.load(open(f))["benchmarks"] for f in (path, other))
        for rows in (100, 1000, 10000, 100000):
            name = f"clickStep/{rows}/iterations:400/repeats:5"
            a, b = find(name, bench=now), find(name, bench=then)
            if a and b:
                pairs_by_rows.setdefault(rows, []).append((a["real_time"], b["real_time"]))
    turns = max((len(p) for p in pairs_by_rows.values()), default=0)
    out.append(f"\nWith Undo: the same steps, each now recorded for Undo, beside the program before "
               f"Undo (commit {commit}, its `bench_clicks` built from a temporary git worktree), the "
               f"two run in turns, {turns} times each: the medians of their per-step medians, and the "
               "median of the per-turn ratios (µs per step). Between the two, besides Undo, commit "
               "5c9ae26 made the row numbers measured once and the columns fitted without laying out "
               "every text, and a number cell now makes its text when it is first shown; the ratio "
               "is all of it together.\n")
    out.append(f"| rows in the history | with Undo | {commit} | with Undo ÷ {commit} |")
    out.append("|---|---|---|---|")
    ratios = []
    for rows, pairs in sorted(pairs_by_rows.items()):
        ratios += [a / b for a, b in pairs]
        out.append(f"| {rows} | {statistics.median(a for a, _ in pairs):.1f} | "
                   f"{statistics.median(b for _, b in pairs):.1f} | "
                   f"{statistics.median(a / b for a, b in pairs):.2f} |")
    if ratios:
        overall = statistics.median(ratios)
        out.append(f"| all lengths | | | {overall:.2f} |")
        targets.append((f"a click with Undo recorded ≤ 1.1 × a click of {commit}", overall <= 1.1))

out.append("\n## Engine\n")
out.append("| function | ns per call |")
out.append("|---|---|")
for name, label, per in (("toStringAt/19", "toString, 19 digits (mixed magnitudes)", 12),
                         ("toStringAt/9", "toString, 9 digits (mixed magnitudes)", 12),
                         ("applyKey", "applyKey (one key of a 10-key entry)", 10)):
    b = find(name, aggregate=None) or next((x for x in bench if x["name"] == name), None)
    if b:
        out.append(f"| {label} | {b['real_time'] / per:.0f} |")

out.append("\n## Memory\n")
m = next((x for x in bench if x["name"].startswith("memoryPerRow")), None)
if m:
    out.append("Heap in use (glibc's mallinfo2) before and after 100000 rows made by "
               "clicking, and after clear-all.\n")
    out.append("| measure | bytes |")
    out.append("|---|---|")
    out.append(f"| per history row | {m['bytes_per_row']:.0f} |")
    out.append(f"| kept after clear-all, of the whole tape | {m['kept_after_clear_all']:.0f} |")
    out.append("\nA row made by clicking is two steps for Undo (the number, then the "
               "operation), and its heap is theirs too (see Undo below for a step alone). "
               "Clear-all is a step: it keeps the rows aside for Undo, so the heap keeps them "
               "until the steps that hold them are let go (every step undone, then a new one); "
               "the tape and its steps gone, what stays is the capacity of Qt's own index "
               "arrays for the table's cells and the row header's sections, which Qt does not "
               "shrink; the next tape of that length reuses it (`tst_randomclicks` checks that "
               "a second tape leaves the heap where the first left it).")
    targets.append(("≤ 1 KiB per history row", m["bytes_per_row"] <= 1024))

tape_file = os.environ.get("KORVANE_BENCH_TAPE")
if tape_file and os.path.exists(tape_file):
    tape = json.load(open(tape_file))["benchmarks"]

    out.append("\n## Tape\n")
    out.append("Copy Tape and Save Tape As on a tape of 100000 rows whose results need 16 or "
               "17 digits, in the window shown offscreen, through the code of the tape's context "
               "menu (the save from the chosen file name on: the CSV written through `QSaveFile`); "
               "median of 5 repetitions of 3.\n")
    out.append("| action on 100000 rows | ms | text or file (bytes) |")
    out.append("|---|---|---|")
    for name, label in (("copyTape/100000", "Copy Tape (text onto the clipboard)"),
                        ("saveTape/100000", "Save Tape As (CSV written and committed)")):
        b = median_of(tape, name)
        if b:
            ms = b["real_time"] if b.get("time_unit") == "ms" else b["real_time"] / 1e6
            out.append(f"| {label} | {ms:.0f} | {b['bytes']:.0f} |")
            targets.append((f"{label.split(' (')[0]} of 10⁵ rows under 1 s", ms < 1000))
    b = next((x for x in tape if x["name"] == "fullPrecision"), None)
    if b:
        out.append(f"\nThe full-precision text of one number (mixed magnitudes): "
                   f"{b['real_time'] / 12:.0f} ns.")

undo_file = os.environ.get("KORVANE_BENCH_UNDO")
if undo_file and os.path.exists(undo_file):
    undo = json.load(open(undo_file))["benchmarks"]

    memory = next((b for b in undo if b["name"].startswith("stepMemory")), None)
    rows = int(memory["rows"]) if memory else 100000
    out.append("\n## Undo\n")
    out.append(f"On a tape of {rows} rows made by clicking 1, then + 1 over and over "
               f"({memory['steps'] if memory else 2 * rows:.0f} steps), in the window shown offscreen in the Motif look, driven by its keys and its "
               "tape's menu. Making the tape by clicks "
               + (f"took {memory['clicking_s']:.0f} s ({memory['clicks']:.0f} clicks, "
                  f"{memory['click_us']:.0f} µs each, without painting), so it is made "
                  if memory else "takes tens of seconds, so it is made ")
               + "once per process and each benchmark leaves it as it found it. "
               "Times are wall time from the key to the window painted, medians of 5 repetitions "
               "of 3 (the undos and redos: of 3 runs); the CPU time of the window's thread beside "
               "them, and the time until the event loop is idle (a long change's columns are "
               "fitted in slices after the paint).\n")
    out.append(f"| on {rows} rows | ms | CPU ms | until idle, ms |")
    out.append("|---|---|---|---|")
    b = median_of(undo, "correctFirstNumber")
    if b:
        out.append(f"| the first number corrected (Edit Number from the tape's menu, 2, Return): "
                   f"the {rows} results recomputed and painted | {b['real_time']:.0f} | "
                   f"{b['cpu_ms']:.0f} | {b['idle_ms']:.0f} |")
        targets.append(("correcting the first number of 10⁵ rows, painted, under 100 ms", b["real_time"] < 100))
    b = median_of(undo, "undoClearAll")
    if b:
        out.append(f"| Clear All undone (Ctrl+Z): the rows back and painted | {b['real_time']:.0f} | "
                   f"{b['cpu_ms']:.0f} | {b['idle_ms']:.0f} |")
        targets.append(("undoing a Clear All of 10⁵ rows, painted, under 100 ms", b["real_time"] < 100))
    b = median_of(undo, "undoRedoSteps")
    if b:
        out.append(f"| {b['presses']:.0f} × Ctrl+Z (to {b['rows_between']:.0f} rows), painted | "
                   f"{b['undo_ms']:.0f} | | |")
        out.append(f"| then {b['presses']:.0f} × Ctrl+Y, painted | {b['redo_ms']:.0f} | | |")
        out.append(f"| both | {b['real_time']:.0f} | {b['cpu_ms']:.0f} | |")
        targets.append(("10⁵ undos then 10⁵ redos under 1 s", b["real_time"] < 1000))
    out.append("\nA long change reaches the table as one: its items are placed and taken with the "
               "table's model quiet and its views told once, and a correction changes the numbers "
               "of the recomputed cells' items in place, each cell's text made when it is next shown "
               "or measured. A press of Ctrl+Z or Ctrl+Y that takes back or brings back a row costs "
               "what the table does with a row: Qt's header view walks every row when one is removed, "
               "and again for the rows' positions when a cell is next made current after a row came "
               "or went, so a press costs more the longer the tape. A key press through Qt's shortcuts to an empty "
               "action alone takes some 2 µs here.")
    if memory:
        out.append("\nThe heap the steps hold (glibc's mallinfo2). A click step: the heap the "
                   "clicked tape took, less what the same rows took in a window that recorded no "
                   "steps (appended one at a time, as clicks add them), over the "
                   f"{memory['steps']:.0f} steps. A Clear All: what the heap grew by when it was "
                   "clicked, beside what the rows themselves take; it moves the rows' items aside "
                   "into the step, copying none, and adds their pointers.\n")
        out.append("| measure | bytes |")
        out.append("|---|---|")
        out.append(f"| per click step (a digit or an operation) | {memory['bytes_per_click_step']:.0f} |")
        out.append(f"| per row of the tape alone, without steps | {memory['rows_bytes_per_row']:.0f} |")
        out.append(f"| per row of the clicked tape, with its steps | "
                   f"{memory['rows_and_steps_bytes_per_row']:.0f} |")
        out.append(f"| Clear All of {rows:.0f} rows, the step | {memory['clear_all_bytes']:.0f} "
                   f"({memory['clear_all_bytes'] / rows:.1f} a row, "
                   f"{100 * memory['clear_all_bytes'] / memory['rows_bytes']:.1f} % of the rows' "
                   f"{memory['rows_bytes']:.0f}) |")
        out.append(f"| the same Clear All undone, against before it | {memory['after_its_undo_bytes']:.0f} |")
        out.append("\nThe undo of that Clear All put back the very items it had taken (the first, a "
                   "middle and the last row's compared by address): "
                   f"{'yes' if memory['same_items_back'] else 'no'}.")

keep_dir = os.environ.get("KORVANE_BENCH_KEEP")
if keep_dir and os.path.exists(os.path.join(keep_dir, "keep.json")):
    keep_runs = {}
    for line in open(os.path.join(keep_dir, "keep-startup.txt")):
        parts = line.split()
        if len(parts) == 4:
            keep_runs.setdefault(parts[1], {})[int(parts[0])] = (float(parts[2]), int(parts[3]) / 1024)

    def keep_ratio(name, field):
        ratios = [keep_runs[name][r][field] / keep_runs["off"][r][field]
                  for r in keep_runs.get(name, {}) if r in keep_runs.get("off", {})]
        return statistics.median(ratios) if ratios else float("nan")

    out.append("\n## Kept tape\n")
    out.append("Start-up as above (spawn to the window's map notification, resident memory once "
               "idle), in rounds of their own: the choice off (the default), the choice on without "
               "a kept tape, and on with a 10000-row kept tape whose results need 16 or 17 digits. "
               "Ratios are medians of the per-round ratios to the start with the choice off.\n")
    out.append("| start | time to window (ms) | × off | RSS (MiB) | × off |")
    out.append("|---|---|---|---|---|")
    labels = {"off": "choice off", "none": "choice on, no kept tape", "10000": "10000-row kept tape"}
    for name in ("off", "none", "10000"):
        if name in keep_runs:
            ms = statistics.median(v[0] for v in keep_runs[name].values())
            rss = statistics.median(v[1] for v in keep_runs[name].values())
            out.append(f"| {labels[name]} | {ms:.0f} | {keep_ratio(name, 0):.2f} | {rss:.1f} | "
                       f"{keep_ratio(name, 1):.2f} |")
    if "10000" in keep_runs and "off" in keep_runs:
        targets.append(("start-up with a 10⁴-row kept tape ≤ 1.5 × start-up without", keep_ratio("10000", 0) <= 1.5))

    keep = json.load(open(os.path.join(keep_dir, "keep.json")))["benchmarks"]

    def keep_ms(name):
        b = next((b for b in keep if b.get("run_name", b["name"]).startswith(name)
                  and b.get("aggregate_name", "median") == "median"), None)
        if not b:
            return None, None
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
        return b["real_time"] * scale, b

    out.append("\nIn the window shown offscreen (Google Benchmark, medians):\n")
    out.append("| measure | ms |")
    out.append("|---|---|")
    for name, label in (("startWithKeptTape/0/", "window made, shown and painted, no kept tape"),
                        ("startWithKeptTape/10000/", "the same with a 10000-row kept tape"),
                        ("startWithKeptTape/100000/", "the same with a 100000-row kept tape"),
                        ("readFile/100000", "reading a 100000-row file alone"),
                        ("writeFile/100000", "formatting and writing it, on the writer's thread"),
                        ("windowShareOfAWrite/100000", "what a write of 100000 rows costs the window's thread")):
        ms, b = keep_ms(name)
        if ms is not None:
            if "bytes" in b:
                label += f" ({b['bytes'] / 1e6:.1f} MB)"
            out.append(f"| {label} | {ms:.3g} |")
            if name == "startWithKeptTape/100000/":
                targets.append(("loading a 10⁵-row kept tape under 1 s", ms < 1000))
    stall = {b["name"]: b for b in keep if b["name"].startswith("longestStall/")}
    on, off = stall.get("longestStall/1/iterations:1"), stall.get("longestStall/0/iterations:1")
    if on and off:
        out.append("\nThe longest time the window's thread did not get to a 1 ms heartbeat timer, over "
                   "three seconds of a click pair every 20 ms on a 100000-row tape, with the choice on "
                   "(the tape written again after every change, formatted and written on the writer's "
                   "thread) and off:\n")
        out.append("| choice | longest stall (ms) | writes in the 3 s |")
        out.append("|---|---|---|")
        out.append(f"| on | {on['longest_ms']:.1f} | {on['writes']:.0f} |")
        out.append(f"| off | {off['longest_ms']:.1f} | {off['writes']:.0f} |")
        targets.append(("a write of 10⁵ rows blocks a click ≤ 50 ms", on["longest_ms"] <= 50))

    worst_start, worst = keep_ms("startWithWorstTape")
    plain_paint, plain = keep_ms("repaintTable/0/")
    worst_paint, worst_rows = keep_ms("repaintTable/1/")
    if worst_paint is not None:
        rows = f"{worst_rows['rows']:.0f}"
        out.append(f"\nThe worst file the reader takes: every value and operand a typed text of "
                   f"the most characters kept (256), the operation `log`, as many rows as the size "
                   f"limit leaves ({rows}). A full repaint is the table's cells and row numbers "
                   f"painted at once (`repaint()`), in the window as it starts, scrolled to the "
                   f"newest row; median of 3 repetitions of 20:\n")
        out.append("| measure | ms |")
        out.append("|---|---|")
        if plain_paint is not None:
            out.append(f"| a full repaint of the table, 100000-row kept tape of numbers | {plain_paint:.2f} |")
        out.append(f"| a full repaint of the table, the worst file | {worst_paint:.2f} |")
        if worst_start is not None:
            out.append(f"| window made, shown and painted with the worst file "
                       f"({worst['bytes'] / 1e6:.1f} MB) | {worst_start:.3g} |")
        targets.append(("a full repaint of the table with the worst kept tape read ≤ 50 ms", worst_paint <= 50))

keyboard_file = os.environ.get("KORVANE_BENCH_KEYBOARD")
if keyboard_file and os.path.exists(keyboard_file):
    delays = (0, 5, 10, 20, 50, 100)
    latency, polls, cpu, shown, names = {}, {}, {}, {}, []
    for line in open(keyboard_file):
        parts = line.split()
        if len(parts) > 2 and parts[1] not in names:
            names.append(parts[1])
        if len(parts) == 4 and parts[2] == "latency":
            latency.setdefault(parts[1], []).append(float(parts[3]))
        elif len(parts) == 5 and parts[2] == "latency" and parts[3] == "poll":
            polls.setdefault(parts[1], []).append(float(parts[4]))
        elif len(parts) == 5 and parts[2] == "latency" and parts[3] == "cpu":
            cpu.setdefault(parts[1], []).append(float(parts[4]))
        elif len(parts) == 5 and parts[2] == "lost":
            shown.setdefault(parts[1], {}).setdefault(int(parts[3]), []).append(int(parts[4]))

    def lost_cell(name, delay):
        seen = shown.get(name, {}).get(delay, [])
        if not seen:
            return "–"
        lost = sorted(10 - k for k in seen if k >= 0)
        unknown = sum(1 for k in seen if k < 0)
        text = ""
        if lost:
            text = f"{statistics.median(lost):g}" if lost[0] == lost[-1] else \
                f"{statistics.median(lost):g} ({lost[0]}–{lost[-1]})"
        if unknown:
            text += f"{' ' if text else ''}{unknown}× ?"
        return text

    key_rounds = os.environ.get("KORVANE_BENCH_KEY_ROUNDS", "?")
    presses = max((len(v) for v in latency.values()), default=0)
    poll_us = statistics.median(p for v in polls.values() for p in v) * 1000 if polls else float("nan")
    out.append("\n## Keyboard\n")
    out.append(f"Real X key events (XTest) into each program under the same Xvfb, {key_rounds} "
               "interleaved rounds, each program started afresh with empty settings and given "
               "the keyboard focus. The floor is a bare Xlib window that draws the typed text "
               "(`bench/keyfloor.cpp`).\n")
    out.append("Key to display: one press of 1 until the pixels of the program's display change "
               f"(the display polled with XGetImage; one poll takes {poll_us:.0f} µs), then "
               "BackSpace; all programs run at once and take turns press by press, so that each "
               "meets the same load of the machine; median and range over "
               f"{presses} presses. Keys lost: 1 typed ten times "
               "with the given delay between keys; the ones the display shows at the end are found "
               "by comparing its pixels with its looks after 0 to 10 ones typed slowly; median "
               "(range) over the rounds, ? for a look that matches none.\n")
    out.append("CPU per key: the CPU time the program used (all its threads, from "
               "`/proc/PID/task/*/schedstat`) per timed press with its BackSpace, median over "
               "the rounds; unlike the time to the display it does not depend on what else the "
               "machine is doing.\n")
    out.append("| program | key to display, median (ms) | range (ms) | CPU per key (ms) | "
               + " | ".join(f"lost at {d} ms" for d in delays) + " |")
    out.append("|---|---|---|---|" + "---|" * len(delays))
    for name in names:
        times = sorted(t for t in latency.get(name, []) if t >= 0)
        timeouts = sum(1 for t in latency.get(name, []) if t < 0)
        median = f"{statistics.median(times):.2f}" if times else "–"
        spread = f"{times[0]:.2f}–{times[-1]:.2f}" if times else "–"
        if timeouts:
            spread += f", {timeouts} without a change in 2 s"
        work = f"{statistics.median(cpu[name]):.2f}" if cpu.get(name) else "–"
        out.append(f"| {name} | {median} | {spread} | {work} | "
                   + " | ".join(lost_cell(name, d) for d in delays) + " |")
    ours = shown.get("KorvaneCalc", {})
    if ours:
        none_lost = all(k == 10 for d in delays for k in ours.get(d, [-1]))
        targets.append(("no key lost at any delay", none_lost))
    peers = [statistics.median(v) for n, v in latency.items() if n not in ("KorvaneCalc", "floor") and v]
    if latency.get("KorvaneCalc") and peers and all(t >= 0 for t in latency["KorvaneCalc"]):
        targets.append(("key to display at or below the best peer",
                        statistics.median(latency["KorvaneCalc"]) <= min(peers)))

def qt6_section():
    """Qt 6 with the program's own Motif style beside Qt 5 with the plug-in."""
    qt6 = json.load(open(qt6_clicks_file))["benchmarks"]
    lines = ["\n## Qt 6\n",
             f"The same program built on Qt {qt6_version} with its own Motif style "
             "(`style/`), beside the Qt 5 build above with the Motif plug-in. Its "
             "program and floor ran in the same interleaved start-up rounds; the "
             "ratios are medians of the per-round ratios to the Qt 5 build.\n",
             "| program | Qt 5 (ms) | Qt 6 (ms) | Qt 6 ÷ Qt 5 | Qt 5 RSS (MiB) | Qt 6 RSS (MiB) | Qt 6 ÷ Qt 5 |",
             "|---|---|---|---|---|---|---|"]
    for name in ("KorvaneCalc", "floor"):
        if name not in runs or f"{name}-qt6" not in runs:
            continue
        med = [statistics.median(v[f] for v in runs[n].values()) for n in (name, f"{name}-qt6") for f in (0, 1)]
        lines.append(f"| {name} | {med[0]:.0f} | {med[2]:.0f} | {median_ratio(name + '-qt6', name, 0):.2f} | "
                     f"{med[1]:.1f} | {med[3]:.1f} | {median_ratio(name + '-qt6', name, 1):.2f} |")
    turns = {}
    for path in sorted(glob.glob(os.path.join(turns_dir or "", "qt[56]-*.json"))):
        side, rnd = os.path.basename(path)[:-5].split("-")
        turns.setdefault(int(rnd), {})[side] = json.load(open(path))["benchmarks"]
    turns = {r: t for r, t in turns.items() if len(t) == 2}
    lines += [f"\nPer click, as above, the two builds run in turns, {len(turns)} times each: "
              "the medians of their per-step medians, and the median of the per-turn "
              "ratios (µs per step). The target takes the median of every per-turn "
              "ratio at every length: on a shared machine one turn's ratio swings by a "
              "tenth either way.\n",
              "| rows in the history | Qt 5 | Qt 6 | Qt 6 ÷ Qt 5 |", "|---|---|---|---|"]
    ratios = []
    for rows in (100, 1000, 10000, 100000):
        name = f"clickStep/{rows}/iterations:400/repeats:5"
        pairs = [(find(name, bench=t["qt5"]), find(name, bench=t["qt6"])) for t in turns.values()]
        pairs = [(a["real_time"], b["real_time"]) for a, b in pairs if a and b]
        if pairs:
            ratios += [b / a for a, b in pairs]
            ratio = statistics.median(b / a for a, b in pairs)
            lines.append(f"| {rows} | {statistics.median(a for a, _ in pairs):.1f} | "
                         f"{statistics.median(b for _, b in pairs):.1f} | {ratio:.2f} |")
    if ratios:
        overall = statistics.median(ratios)
        lines.append(f"| all lengths | | | {overall:.2f} |")
        targets.append(("Qt 6 with its style no slower per click than Qt 5 with the plug-in", overall <= 1.0))
    lines += ["\n| engine function, memory | Qt 5 | Qt 6 |", "|---|---|---|"]
    for name, label, per in (("toStringAt/19", "toString, 19 digits (ns per call)", 12),
                             ("toStringAt/9", "toString, 9 digits (ns per call)", 12),
                             ("applyKey", "applyKey (ns per call)", 10)):
        pair = [next((x for x in b if x["name"] == name), None) for b in (bench, qt6)]
        if all(pair):
            lines.append(f"| {label} | {pair[0]['real_time'] / per:.0f} | {pair[1]['real_time'] / per:.0f} |")
    pair = [next((x for x in b if x["name"].startswith("memoryPerRow")), None) for b in (bench, qt6)]
    if all(pair):
        lines.append(f"| heap per history row (bytes) | {pair[0]['bytes_per_row']:.0f} | {pair[1]['bytes_per_row']:.0f} |")
    return lines


if qt6_clicks_file:
    out += qt6_section()

out.append("\n## Targets\n")
out.append("| target | met |")
out.append("|---|---|")
for text, met in targets:
    out.append(f"| {text} | {'yes' if met else 'no'} |")
print("\n".join(out))
