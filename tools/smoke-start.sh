#!/usr/bin/env bash
# Starts the real client under Xvfb for a few seconds and fails if it dies on its own before then.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bin="$PWD/build/release/bin"
if [[ ! -x "$bin/quenmarix" ]]; then
    echo "smoke: no client built yet"
    exit 0
fi
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
status=0
SDL_AUDIODRIVER=dummy timeout --preserve-status -s TERM 8 xvfb-run -a -s "-screen 0 1280x720x24" \
    "$bin/quenmarix" --home "$home" || status=$?
# 143 is the TERM that ended a client still running.
if [[ $status -ne 0 && $status -ne 143 ]]; then
    echo "smoke: the client exited with $status"
    exit 1
fi
echo "smoke: the client ran"
