#!/usr/bin/env bash
# program_test.sh DALVO: how the real program starts, refuses and ends.
set -u
dalvo=$1
scratch=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null; rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch/data XDG_STATE_HOME=$scratch/state XDG_RUNTIME_DIR=$scratch SDL_AUDIODRIVER=dummy
echo 'probe_urls: ["http://127.0.0.1:9/", "http://127.0.0.1:9/", "http://127.0.0.1:9/"]' >offline.yaml
echo 'no_such_setting: 1' >wrong.yaml

fail() { echo "FAILED: $*"; exit 1; }
expect() { # STATUS WORDS ARGUMENT...
  local output status
  output=$(timeout 60 "$dalvo" "${@:3}" 2>&1)
  status=$?
  [[ $status == "$1" && $output == *"$2"* ]] || fail "dalvo ${*:3} gave $status: $output"
}

expect 0 'Usage:' --help
expect 0 'Dalvo and the Sheriff' --version
expect 2 'Usage:' --fullscreen
expect 2 'needs a value' --data-dir
expect 1 'missing.yaml' --settings missing.yaml
expect 1 'no display' --settings offline.yaml

export SDL_VIDEODRIVER=offscreen
expect 1 'wrong.yaml:1' --settings wrong.yaml
SDL_VIDEODRIVER=dummy expect 1 'OpenGL ES' --settings offline.yaml

"$dalvo" --settings offline.yaml &
game=$!
until grep -qs 'first picture' state/dalvo/dalvo.log; do
  kill -0 $game || fail 'the game ended before its first picture'
  sleep 0.1
done
expect 1 "$scratch/data/dalvo" --settings offline.yaml
kill -TERM $game
wait $game || fail "termination gave $?"
