#!/usr/bin/env bash
# Set-up, build, then the main job: the development server on loopback (login server and patch
# service) and the headless client against it, both keeping their files in one data folder
# (RPG_DATA_DIR, a fresh one by default). Extra arguments go to the client.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh >/dev/null
BUILD_DIR=${BUILD_DIR:-build}
PORT=${RPG_DEVSERVER_PORT:-40001}
DATA_DIR=${RPG_DATA_DIR:-$(mktemp -d "${TMPDIR:-/tmp}/rpgclient-run.XXXXXX")}
mkdir -p "$DATA_DIR"
echo "data folder: $DATA_DIR"
"$BUILD_DIR/app/devserver/devserver" --port "$PORT" --game-port $((PORT + 1)) --accounts "$DATA_DIR/accounts.db" \
  --patch-folder samples/patches &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
sleep 0.5
"$BUILD_DIR/app/client/client" --login-server "127.0.0.1:$PORT" --data "$DATA_DIR/client" "$@"
