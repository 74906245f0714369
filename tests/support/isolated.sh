#!/usr/bin/env bash
# Runs a test with a home, config, data, state and cache folder of its own, emptied first, so that
# nothing of a person's home reaches it and nothing it writes reaches a person's home.
#   isolated.sh FOLDER PROGRAM [ARGUMENT...]
set -euo pipefail
folder="$1"
shift
rm -rf "$folder"
mkdir -p "$folder/home" "$folder/config" "$folder/data" "$folder/state" "$folder/cache"
export HOME="$folder/home" XDG_CONFIG_HOME="$folder/config" XDG_DATA_HOME="$folder/data" \
    XDG_STATE_HOME="$folder/state" XDG_CACHE_HOME="$folder/cache"
exec "$@"
