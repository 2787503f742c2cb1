#!/usr/bin/env bash
# The game as a process on its data folder: a pipe planted in the folder does not
# hold the start; a second copy on the same folder refuses to run and writes
# nothing; SIGTERM ends the game cleanly; a full disk is told to the player and
# the game still ends cleanly, and saves once there is room again.
#   data_folder.sh COLAKICK WORKDIR
set -euo pipefail
game=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
fail() { echo "data_folder: $*"; exit 1; }
# Runs the game headless on the data folder $1 with the options after it.
play() { COLAKICK_DATA_DIR=$1 "$game" --headless "${@:2}"; }

# A pipe in place of the settings file and of the save: unreadable, not waited on.
data=$work/pipe
mkdir -p "$data"
mkfifo "$data/GameSetting.orv" "$data/SaveData.orv"
COLAKICK_DATA_DIR=$data timeout -s KILL 120 "$game" --headless --frames 240 >"$work/pipe.log" 2>&1 ||
  fail "a pipe in the data folder held or broke the game (see $work/pipe.log)"
grep -q "not a regular file" "$work/pipe.log" || fail "the pipe was not refused"

# One game runs until it is told to stop; a second one on its folder must not start.
data=$work/shared
COLAKICK_DATA_DIR=$data "$game" --headless >"$work/first.log" 2>&1 &
first=$!
# Its start is over once the new game is backed up.
for _ in $(seq 600); do [ -f "$data/SaveData.orv.bak" ] || ! kill -0 $first 2>/dev/null && break; sleep 0.1; done
[ -f "$data/SaveData.orv.bak" ] || { kill -KILL $first 2>/dev/null; fail "the first game wrote no save"; }
# The files of the folder, without the first game's own passing temporary files.
files() { ls -A "$data" | grep -v '\.tmp\.' || true; }
before=$(files)
if play "$data" --frames 30 >"$work/second.log" 2>&1; then
  kill -KILL $first
  fail "a second game ran on the same data folder"
fi
grep -q "游戏已经在运行" "$work/second.log" || { kill -KILL $first; fail "the second game did not say why it ended"; }
[ "$(files)" = "$before" ] || { kill -KILL $first; fail "the second game wrote to the folder"; }

kill -TERM $first
for _ in $(seq 300); do kill -0 $first 2>/dev/null || break; sleep 0.1; done
if kill -0 $first 2>/dev/null; then
  kill -KILL $first
  fail "SIGTERM did not end the game"
fi
wait $first || fail "the game did not end cleanly on SIGTERM (status $?)"

# A full disk: a small file system of its own, where one is allowed.
data=$work/full
mkdir -p "$data"
if ! unshare -m --propagation private true 2>/dev/null; then
  echo "data_folder: no private mount here; the full disk is left to the unit tests"
  exit 0
fi
unshare -m --propagation private bash -c "
  set -euo pipefail
  $(declare -f play fail)
  game='$game' work='$work'
  mount -t tmpfs -o size=512k tmpfs '$data' || { echo 'data_folder: cannot mount; skipped'; exit 0; }
  dd if=/dev/zero of='$data/filler' bs=4k 2>/dev/null || true
  play '$data' --frames 240 >'$work/full.log' 2>&1 || fail \"a full disk broke the game or its end (status \$?)\"
  grep -q '存档写入失败：磁盘空间不足' '$work/full.log' || fail 'the full disk was not told'
  [ ! -e '$data/SaveData.orv' ] || fail 'a save was written on a full disk'
  rm '$data/filler'
  play '$data' --frames 240 >'$work/room.log' 2>&1 || fail 'the game broke once there was room'
  [ -s '$data/SaveData.orv' ] || fail 'no save once there was room'
"
echo "data_folder: passed"
