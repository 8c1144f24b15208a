#!/usr/bin/env bash
# Fails when a source includes a layer that it may not know, or reaches the machine from outside platform/.
set -u
cd "$1" || exit 2

forbid() { # FOLDER PATTERN
  [ -d "$1" ] && grep -rnE "^\s*#\s*include\s*($2)" "$1"
}

machine='<(SDL|GL|EGL|curl/|sys/|unistd|fcntl|dirent|filesystem|fstream|iostream|cstdio|stdio|chrono|ctime|time\.h|thread|random>)'
breaches=$(
  forbid engine "\"(\.\.|platform|core|location|story|game)/|$machine"
  forbid platform '"(\.\.|core|location|story|game)/'
  forbid core "\"(\.\.|platform|location|story|game)/|$machine"
  forbid location "\"(\.\.|platform|story|game)/|$machine"
  forbid story "\"(\.\.|platform|game)/|$machine"
  forbid game "\"(\.\.|platform)/|$machine"
  for story in story/*/; do forbid "$story" '"story/' | grep -v "\"$story"; done
)
[ -z "$breaches" ] || { printf 'These includes break the layer rule:\n%s\n' "$breaches" >&2; exit 1; }
