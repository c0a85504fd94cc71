#!/usr/bin/env bash
# Set-up, build, then the main job: the headless client. Extra arguments go to the client.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh >/dev/null
BUILD_DIR=${BUILD_DIR:-build}
exec "$BUILD_DIR/app/client/client" "$@"
