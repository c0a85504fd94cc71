#!/usr/bin/env bash
# Line coverage of the main command: builds the client and the devserver with gcov counters
# (RPG_COVERAGE, unoptimised) in build-coverage, runs the main command's road once on a fresh data
# folder, and prints the share of lines that run executed, per folder and per file of src/ and
# app/: the code only the tests reach is what stays low. Arguments go to the main client.
set -euo pipefail
cd "$(dirname "$0")/.."
# run.sh's own set-up call sees the same settings, so it neither configures nor builds again.
export BUILD_DIR=${COVERAGE_BUILD_DIR:-build-coverage}
export BUILD_TYPE=Debug CMAKE_ARGS="-DRPG_COVERAGE=ON -DRPG_BENCH=OFF"
bash scripts/setup.sh rpg_run >/dev/null
# Counters add up across runs: start from zero.
find "$BUILD_DIR" -name '*.gcda' -delete
status=0
bash scripts/run.sh "$@" || status=$?
report="$BUILD_DIR/coverage.json"
gcovr --root . --object-directory "$BUILD_DIR" --filter 'src/' --filter 'app/' \
  --exclude '.*/tests/.*' --json-summary "$report" >/dev/null
python3 - "$report" <<'PY'
import json, sys
from collections import defaultdict
files = json.load(open(sys.argv[1]))["files"]
folders = defaultdict(lambda: [0, 0])
for f in files:
    folder = f["filename"].rsplit("/", 1)[0]
    folders[folder][0] += f["line_covered"]
    folders[folder][1] += f["line_total"]
def share(run, total):
    return f"{100.0 * run / total:5.1f}%" if total else "    -"
run = sum(v[0] for v in folders.values())
total = sum(v[1] for v in folders.values())
print(f"lines run by the main command: {share(run, total)} of {total}")
for folder in sorted(folders):
    r, t = folders[folder]
    print(f"{share(r, t)}  {r:6}/{t:<6} {folder}/")
    for f in sorted(files, key=lambda f: f["filename"]):
        if f["filename"].rsplit("/", 1)[0] == folder:
            print(f"    {share(f['line_covered'], f['line_total'])}  {f['filename'].rsplit('/', 1)[1]}")
PY
exit "$status"
