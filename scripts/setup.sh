#!/usr/bin/env bash
# Installs every Debian package the build, tests, benchmarks and tools need, then configures and
# builds the targets named as arguments (all of them without any: tests, benchmarks, tools).
# Idempotent; run as root on a fresh machine. BUILD_DIR, BUILD_TYPE and CMAKE_ARGS may be set.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libprotobuf-dev protobuf-compiler
  liblua5.4-dev lua5.4
  libssl-dev libcurl4-openssl-dev libsqlite3-dev
  libglm-dev libstb-dev libtsl-ordered-map-dev
  libspdlog-dev libfmt-dev libcli11-dev libcpp-httplib-dev
  libsecret-1-dev nlohmann-json3-dev python3 gcovr
)

missing=()
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null || true)
for p in "${PACKAGES[@]}"; do
  grep -qx "$p install ok installed" <<<"$installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  # Another package manager run (a fresh machine's boot-time upgrades, a second set-up started at
  # the same time) holds the dpkg lock for a while: wait for it instead of failing at once.
  apt_wait=(-o DPkg::Lock::Timeout=900)
  # The lock of the package lists is not covered by that timeout: retry while only it is held.
  err=$(mktemp)
  for try in $(seq 180); do
    if apt-get "${apt_wait[@]}" update 2>"$err"; then break; fi
    if ! grep -q 'Could not get lock' "$err" || [ "$try" -eq 180 ]; then
      cat "$err" >&2
      rm -f "$err"
      exit 1
    fi
    [ "$try" -eq 1 ] && echo "waiting for another package manager run to end..." >&2
    sleep 5
  done
  cat "$err" >&2
  rm -f "$err"
  apt-get "${apt_wait[@]}" install -y --no-install-recommends "${missing[@]}"
fi

BUILD_DIR=${BUILD_DIR:-build}
# A configured tree is configured again only when asked for something else; the build itself
# re-runs CMake whenever a CMakeLists.txt or a globbed folder changes.
settings="${BUILD_TYPE:-RelWithDebInfo}|${CMAKE_ARGS:-}|${CC:-}|${CXX:-}|${RPG_COMPILE_JOBS:-}"
stamp="$BUILD_DIR/.rpg-configured"
if [ ! -f "$BUILD_DIR/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "$settings" ]; then
  # shellcheck disable=SC2086
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} ${CMAKE_ARGS:-}
  printf '%s\n' "$settings" >"$stamp"
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$BUILD_DIR" -j "$(nproc)" "${targets[@]}"
