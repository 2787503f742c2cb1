#!/usr/bin/env bash
# Starts the real game in a virtual X display with a player who carries colas,
# checks the hub's screen, then walks from the hub into level 1 with pointer
# clicks and checks the play screen.
#   hub_to_level.sh COLAKICK SHOT_CHECK SEED_SAVE WORKDIR
set -euo pipefail
game=$1 check=$2 seed=$3 work=$4
rm -rf "$work" && mkdir -p "$work/data"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy COLAKICK_DATA_DIR="$work/data" COLAKICK_VERBOSE=1
"$seed" >/dev/null
run() {
  xvfb-run -a -s "-screen 0 1280x720x24" "$game" --steady "$@" >"$work/game.log" 2>&1 || { cat "$work/game.log"; exit 1; }
  grep -q "window open" "$work/game.log" || { echo "hub_to_level: the game did not open a window"; exit 1; }
}

# The game opens on its logo, which hands over to the hub after about three
# seconds (180 frames at the capped 60 a second); everything below waits for that.
# The hub: its orange menu buttons and blue side buttons.
run --frames 440 --screenshot "$work/hub.png"
"$check" "$work/hub.png" --expect F88828:8:16 --expect 4488D8:4:16

# Start game, dismiss the first-time prompt, next page, click the map to enter level 1;
# the shot comes after the player's drink, which fills the energy bar.
map=HubCanvas/MainUI/ChooseMapPanel
run --frames 1000 --screenshot "$work/level.png" \
  --click "HubCanvas/MainUI/DefaultPanel/MainMenu/StartGameBtn@420" \
  --click "HubCanvas/TopTipUIRoot/FirstTips/Window/FirstTipsBtn@460" \
  --click "$map/MapRightBtn@490" \
  --click "$map/MapImage@520"
grep -q "统计: Level1 Enter" "$work/game.log" || { echo "hub_to_level: level 1 was not entered"; exit 1; }
# The play screen: the kick and jump buttons and the energy bar.
"$check" "$work/level.png" --expect C85828:1:16 --expect 2888C8:1:16 --expect 38C8F8:0.8:16

# The hub's "基础教程" into the practice course: its first step's green stage,
# its title and step number, and the course's red exit button in the top right.
run --frames 700 --screenshot "$work/practice.png" \
  --click "HubCanvas/MainUI/DefaultPanel/SideMenu/BabySceneBtn@420"
grep -q "统计: Level0_1 Enter" "$work/game.log" || { echo "hub_to_level: the practice course was not entered"; exit 1; }
"$check" "$work/practice.png" --expect 78C864:15:24 --region 1090,82,160,56 --expect BF3838:60:24
