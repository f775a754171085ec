#!/usr/bin/env bash
# Builds the client and the pack, starts the stand-in servers and opens the client; closing the window ends both.
#   ./run.sh --build-only    stops after the build
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
./tools/install-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "${QUENMARIX_JOBS:-$(nproc)}"
[[ "${1:-}" == "--build-only" ]] && exit 0

bin="$PWD/build/release/bin"
home="${XDG_DATA_HOME:-$HOME/.local/share}/quenmarix"
config=()
if [[ -x "$bin/quenmarix-standin" ]]; then
    mkdir -p "$home/standin"
    settings="$home/standin/client.json"
    rm -f "$settings"
    "$bin/quenmarix-standin" --home "$home/standin" --write-config "$settings" &
    standin=$!
    trap 'kill $standin 2>/dev/null || true; wait $standin 2>/dev/null || true' EXIT
    for _ in $(seq 100); do [[ -s "$settings" ]] && break; sleep 0.1; done
    [[ -s "$settings" ]] || { echo "The stand-in servers did not start." >&2; exit 1; }
    config=(--config "$settings")
fi
"$bin/quenmarix" "${config[@]}" --home "$home/client"
