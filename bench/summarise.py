# SPDX-FileCopyrightText: 2026 Korvane
# SPDX-License-Identifier: GPL-3.0-or-later

"""Turns the raw start-up rounds and Google Benchmark's JSON into the
Markdown report that bench/run prints and keeps in docs/performance.md."""
import json
import os
import statistics
import sys

startup_file, clicks_file, machine, rounds = sys.argv[1:5]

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

bench = json.load(open(clicks_file))["benchmarks"]


def find(name, aggregate="median"):
    for b in bench:
        if b.get("run_name", b["name"]) == name and b.get("aggregate_name", aggregate) == aggregate:
            return b
    return None


out.append("\n## Per click\n")
out.append("One step (a digit and an operation clicked through the buttons' "
           "signals, then the event loop paints) with the window shown "
           "offscreen, at each length of the history; median of 5 repetitions "
           "of 400 steps.\n")
out.append("| rows in the history | µs per step | × 100 rows |")
out.append("|---|---|---|")
base = None
for rows in (100, 1000, 10000, 100000):
    b = find(f"clickStep/{rows}/iterations:400/repeats:5")
    if not b:
        continue
    t = b["real_time"]
    base = base or t
    out.append(f"| {rows} | {t:.1f} | {t / base:.2f} |")
    if rows == 100000:
        targets.append(("a click at 10⁵ rows ≤ 1.5 × a click at 10² rows", t / base <= 1.5))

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
    out.append("\nClear-all deletes every item with its number or descriptor and its text. "
               "What stays is the capacity of Qt's own index arrays for the table's cells "
               "and the row header's sections, which Qt does not shrink; the next tape of "
               "that length reuses it (`tst_randomclicks` checks that a second tape leaves "
               "the heap where the first left it).")
    targets.append(("≤ 1 KiB per history row", m["bytes_per_row"] <= 1024))

tape_file = os.environ.get("KORVANE_BENCH_TAPE")
if tape_file and os.path.exists(tape_file):
    tape = json.load(open(tape_file))["benchmarks"]

    def tape_median(name):
        return next((b for b in tape if b.get("run_name", b["name"]).startswith(name)
                     and b.get("aggregate_name") == "median"), None)

    out.append("\n## Tape\n")
    out.append("Copy Tape and Save Tape As on a tape of 100000 rows whose results need 16 or "
               "17 digits, in the window shown offscreen, through the code of the tape's context "
               "menu (the save from the chosen file name on: the CSV written through `QSaveFile`); "
               "median of 5 repetitions of 3.\n")
    out.append("| action on 100000 rows | ms | text or file (bytes) |")
    out.append("|---|---|---|")
    for name, label in (("copyTape/100000", "Copy Tape (text onto the clipboard)"),
                        ("saveTape/100000", "Save Tape As (CSV written and committed)")):
        b = tape_median(name)
        if b:
            ms = b["real_time"] if b.get("time_unit") == "ms" else b["real_time"] / 1e6
            out.append(f"| {label} | {ms:.0f} | {b['bytes']:.0f} |")
            targets.append((f"{label.split(' (')[0]} of 10⁵ rows under 1 s", ms < 1000))
    b = next((x for x in tape if x["name"] == "fullPrecision"), None)
    if b:
        out.append(f"\nThe full-precision text of one number (mixed magnitudes): "
                   f"{b['real_time'] / 12:.0f} ns.")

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
    start0, _ = keep_ms("startWithKeptTape/0/")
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

out.append("\n## Targets\n")
out.append("| target | met |")
out.append("|---|---|")
for text, met in targets:
    out.append(f"| {text} | {'yes' if met else 'no'} |")
print("\n".join(out))
