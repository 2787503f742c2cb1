#!/usr/bin/env bash
# Starts the real game in a virtual X display with the levels unlocked, walks
# from the hub into level 14 with pointer clicks, holds the kick button through
# the run, jumps the gap with Space, rides the pipe's bubble through the
# cut-scene, then steers the whale up with J to the gate in the sky: the level
# is won, and the whale's arrow pictures were on the play buttons.
#   whale_level.sh COLAKICK SHOT_CHECK SEED_SAVE WORKDIR
set -euo pipefail
game=$1 check=$2 seed=$3 work=$4
mkdir -p "$work"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy COLAKICK_DATA_DIR="$work/data" COLAKICK_VERBOSE=1
fail() { echo "whale_level: $1"; cat "$work/game.log"; exit 1; }

# The hub after the logo (about 180 frames); fourteen pages on to level 14; the
# player runs from about frame 1150, reaches the gap's edge at frame 1328 and
# the pipe at about 1800; the whale appears at about 2270 and is steered from
# 2580, when the camera has reached it.
map=HubCanvas/MainUI/ChooseMapPanel
pages=()
for i in $(seq 0 13); do pages+=(--click "$map/MapRightBtn@$((490 + 8 * i))"); done
# Each run from a fresh save, first-time prompt and all.
run() {
  rm -rf "$work/data" && mkdir -p "$work/data"
  "$seed" 1001000 5 level:14 >/dev/null
  xvfb-run -a -s "-screen 0 1280x720x24" "$game" --steady "$@" \
    --click "HubCanvas/MainUI/DefaultPanel/MainMenu/StartGameBtn@420" \
    --click "HubCanvas/TopTipUIRoot/FirstTips/Window/FirstTipsBtn@460" \
    "${pages[@]}" --click "$map/MapImage@640" \
    --press "HubCanvas/GamingUI/TouchPanel/KickBtn@1150" \
    --key Space@1328+12 >"$work/game.log" 2>&1 || fail "the game did not run to its end"
  grep -q "统计: Level14 Enter" "$work/game.log" || fail "level 14 was not entered"
}

# Steering: the whale ahead, its up arrow (teal) and down arrow (blue) on the buttons.
run --frames 2330 --screenshot "$work/whale.png"
"$check" "$work/whale.png" --region 90,520,120,120 --expect 32A096:20:16 --region 1055,505,150,150 --expect 325AAA:20:12

run --frames 3000 --key J@2585+35
grep -q 'the key of "Kick" presses KickBtn' "$work/game.log" || fail "J did not press the kick button"
grep -q "统计: Level14 Finish" "$work/game.log" || fail "the whale did not reach the goal"
