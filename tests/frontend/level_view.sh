#!/usr/bin/env bash
# Enters level 0 from the hub in the real window and checks the 3D view: while
# the player drinks at the start, the ring under it is see-through and its
# shadow lies on the ground under its feet, none above its head; and with the
# kick held to the goal, the view around the result panel shows the level, not
# a wall seen from inside.
#   level_view.sh COLAKICK SHOT_CHECK SEED_SAVE WORKDIR
set -euo pipefail
game=$1 check=$2 seed=$3 work=$4
mkdir -p "$work"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy COLAKICK_DATA_DIR="$work/data" COLAKICK_VERBOSE=1
# Each run starts from a fresh save, first-time prompt and all.
run() {
  rm -rf "$work/data" && mkdir -p "$work/data"
  "$seed" >/dev/null
  xvfb-run -a -s "-screen 0 1280x720x24" "$game" --steady "$@" >"$work/game.log" 2>&1 || { cat "$work/game.log"; exit 1; }
  grep -q "统计: Level0 Enter" "$work/game.log" || { echo "level_view: level 0 was not entered"; exit 1; }
}
# Start game, dismiss the first-time prompt, click the map's first level.
enter=(--click "HubCanvas/MainUI/DefaultPanel/MainMenu/StartGameBtn@420"
       --click "HubCanvas/TopTipUIRoot/FirstTips/Window/FirstTipsBtn@460"
       --click "HubCanvas/MainUI/ChooseMapPanel/MapImage@520")

# The drink at the start, seen from the front (the player stands at the middle
# of the picture, its feet about 500 px down): the white ring shows the grass
# through it, the shadow darkens the ring round the feet, and the sky above the
# head is clear.
run --frames 780 --screenshot "$work/start.png" "${enter[@]}"
"$check" "$work/start.png" \
  --region 535,480,40,30 --expect A8E8A8:50:24 --absent FFFFFF:30 \
  --region 575,475,120,45 --expect 88A888:8:24 \
  --region 560,250,140,35 --expect 88CCFF:90:24

# Won with the kick held: beside and below the result panel the camera shows sky
# and grass.
run --frames 2100 --screenshot "$work/end.png" "${enter[@]}" \
  --press "HubCanvas/GamingUI/TouchPanel/KickBtn@900"
grep -q "统计: Level0 Finish" "$work/game.log" || { echo "level_view: level 0 was not won"; exit 1; }
"$check" "$work/end.png" \
  --region 1095,80,185,640 --expect 88CCFF:30:24 \
  --region 0,670,1280,50 --expect 78C868:40:24
