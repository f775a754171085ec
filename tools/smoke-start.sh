#!/usr/bin/env bash
# Starts the real client under Xvfb, lets it run for a few seconds, then asks it to close as a window manager would
# and fails if it died on its own before then or did not end cleanly.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bin="$PWD/build/release/bin"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
    "$0" --home "$1" &
    client=$!
    for _ in $(seq 80); do
        sleep 0.1
        if ! kill -0 "$client" 2>/dev/null; then
            status=0
            wait "$client" || status=$?
            echo "smoke: the client exited by itself with status $status"
            exit 1
        fi
    done
    kill -TERM "$client"
    status=0
    wait "$client" || status=$?
    if [[ $status -ne 0 ]]; then
        echo "smoke: the client ended with status $status when asked to close"
        exit 1
    fi
' "$bin/quenmarix" "$home"
echo "smoke: the client ran and closed cleanly"
