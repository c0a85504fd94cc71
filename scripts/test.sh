#!/usr/bin/env bash
# Set-up, build and every test: the README's test command and what CI runs. Then, with clang,
# the fuzz targets (libFuzzer with ASan and UBSan) replay their corpora, and the fight tests run
# again: a fight's event stream must not depend on the compiler. RPG_SKIP_CLANG=1 leaves the
# clang steps out.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build}
ctest --test-dir "$BUILD_DIR" --output-on-failure --no-tests=error -j "$(nproc)" --timeout 300

if [ -n "${RPG_SKIP_CLANG:-}" ]; then exit 0; fi

# configure <dir> <cmake args...>: a clang build directory, configured once.
configure_clang() {
  local dir=$1
  shift
  CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

# The fuzz targets only; the README's fuzz build (the whole tree) uses the same directory.
configure_clang build-fuzz -DRPG_FUZZ=ON
cmake --build build-fuzz -j "$(nproc)" --target fuzz/all
for target in build-fuzz/fuzz/*_fuzz; do
  name=$(basename "$target" _fuzz)
  echo "replaying fuzz/corpus/$name with $target"
  "$target" -runs=0 "fuzz/corpus/$name"
done

configure_clang build-clang -DRPG_BENCH=OFF
cmake --build build-clang -j "$(nproc)" --target fight_tests
build-clang/tests/fight/fight_tests --gtest_brief=1
