#!/usr/bin/env bash
# Set-up, a build of what it runs (target rpg_run: the client, the devserver and the sample
# package's packed files), then the main job: the development server on free loopback ports (login, game
# and patch service) and the headless client against it, both keeping their files in one data
# folder (RPG_DATA_DIR, a fresh one by default; run again with the same folder to log in to the
# character made before, with the patch already applied). Beside the client runs a second one,
# the peer (account "peer", its log in peer.log, its data in peer/), that the main road's social
# steps meet: it ends when the main client says goodbye. Each account's password comes from
# RPG_ACCOUNT_PASSWORD when set (never the command line), else the login script's default. Extra
# arguments go to the main client; --help (or an argument the client refuses) prints its options
# and starts nothing. The status is 0 only when both clients finished their roads.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh rpg_run >/dev/null
BUILD_DIR=${BUILD_DIR:-build}
client="$BUILD_DIR/app/client/client"
# The client reads the arguments first, as the main client will get them: --help prints its
# options, and an argument it refuses prints the error and the options; either stops here,
# before anything is started.
checked=0
options=$("$client" --check-options --login-server 127.0.0.1:1 --data /nonexistent "$@") || checked=$?
if [ "$checked" -ne 0 ] || [ -n "$options" ]; then
  [ -z "$options" ] || printf '%s\n' "$options"
  exit "$checked"
fi
DATA_DIR=${RPG_DATA_DIR:-$(mktemp -d "${TMPDIR:-/tmp}/rpgclient-run.XXXXXX")}
mkdir -p "$DATA_DIR"
echo "data folder: $DATA_DIR"
server_log="$DATA_DIR/devserver.log"
"$BUILD_DIR/app/devserver/devserver" --port "${RPG_DEVSERVER_PORT:-0}" --game-port 0 --patch-port 0 \
  --accounts "$DATA_DIR/accounts.db" --patch-folder samples/patches 2>"$server_log" &
server=$!
peer=""
trap 'for p in $peer $server; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done' EXIT
# The server names its ports once it listens.
port=""
for _ in $(seq 100); do
  port=$(sed -n 's/.*devserver listening on [^ ]*:\([0-9]*\) (login).*/\1/p' "$server_log" | head -n 1)
  [ -n "$port" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$port" ]; then
  echo "the devserver did not start:" >&2
  cat "$server_log" >&2
  exit 1
fi
echo "devserver on 127.0.0.1:$port (log: $server_log)"
peer_log="$DATA_DIR/peer.log"
"$client" --login-server "127.0.0.1:$port" --data "$DATA_DIR/peer" --road peer \
  --account peer 2>"$peer_log" &
peer=$!
echo "peer client started (log: $peer_log)"
status=0
"$client" --login-server "127.0.0.1:$port" --data "$DATA_DIR/client" "$@" || status=$?
# Without the main client's goodbye the peer would wait for its own bound.
[ "$status" -eq 0 ] || kill "$peer" 2>/dev/null || true
peer_status=0
wait "$peer" || peer_status=$?
peer=""
sed -n 's/.*summary: /peer summary: /p' "$peer_log"
[ "$peer_status" -eq 0 ] || { echo "the peer client failed (status $peer_status, log: $peer_log)" >&2; status=1; }
exit "$status"
