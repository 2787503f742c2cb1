#!/usr/bin/env bash
# Starts the real game in a virtual X display, walks from the hub into level 1
# with pointer clicks, then plays with real SDL key events: Space presses the
# play screen's jump button, J its kick button, Escape pauses the level and
# resumes it.
#   level_keys.sh COLAKICK SEED_SAVE WORKDIR
set -euo pipefail
game=$1 seed=$2 work=$3
rm -rf "$work" && mkdir -p "$work/data"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy COLAKICK_DATA_DIR="$work/data" COLAKICK_VERBOSE=1
"$seed" >/dev/null
fail() { echo "level_keys: $1"; cat "$work/game.log"; exit 1; }

# The logo hands over to the hub after about 180 frames; the level is entered on
# frame 520 and the player has control after the drink, at about frame 1000;
# the resume counts down 2.1 s before play goes on.
map=HubCanvas/MainUI/ChooseMapPanel
xvfb-run -a -s "-screen 0 1280x720x24" "$game" --steady --frames 1320 \
  --click "HubCanvas/MainUI/DefaultPanel/MainMenu/StartGameBtn@420" \
  --click "HubCanvas/TopTipUIRoot/FirstTips/Window/FirstTipsBtn@460" \
  --click "$map/MapRightBtn@490" \
  --click "$map/MapImage@520" \
  --key Space@1060 \
  --key J@1080 \
  --key Escape@1120 \
  --key Escape@1160 >"$work/game.log" 2>&1 || fail "the game did not run to its end"
grep -q "window open" "$work/game.log" || fail "the game did not open a window"
grep -q "统计: Level1 Enter" "$work/game.log" || fail "level 1 was not entered"
grep -q 'the key of "Jump" presses JumpBtn' "$work/game.log" || fail "Space did not press the jump button"
grep -q "StartKick" "$work/game.log" || fail "J did not kick"
grep -q "游戏暂停: True" "$work/game.log" || fail "Escape did not pause the level"
sed -n '/游戏暂停: True/,$p' "$work/game.log" | grep -q "游戏暂停: False" || fail "Escape did not resume the level"
echo "level_keys: Space pressed the jump button, J kicked, Escape paused and resumed"
