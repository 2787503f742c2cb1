#!/usr/bin/env bash
# Starts the real game in a virtual X display with the sword trial's item in
# the backpack, uses it through the backpack with pointer clicks, holds the
# pull button with the mouse until the only heart is spent and checks the
# screen after the failure: the back button, the spent heart, the pull button
# gone and the flattened result panel drawing nothing.
#   sword_trial.sh COLAKICK SHOT_CHECK SEED_SAVE WORKDIR
set -euo pipefail
game=$1 check=$2 seed=$3 work=$4
rm -rf "$work" && mkdir -p "$work/data"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy COLAKICK_DATA_DIR="$work/data" COLAKICK_VERBOSE=1
"$seed" 1001000 5 2000207:1 >/dev/null

# The hub is there after the logo (about 180 frames); the backpack's second
# cell holds the item. The trial's title and camera move take 4.5 s, so the
# pull button is there by frame 950; a new character has one heart, spent by
# the first second of holding; the failure panel pops in and out by frame 1350.
main=HubCanvas/MainUI
pull=SwordScene/SwordCanvas/PullSword
xvfb-run -a -s "-screen 0 1280x720x24" "$game" --steady --frames 1400 --screenshot "$work/sword.png" \
  --click "$main/DefaultPanel/MainMenu/PackageBtn@420" \
  --click "HubCanvas/TopTipUIRoot/FirstPackageTips/Window/FirstPackageTipsBtn@460" \
  --click "$main/PackagePanel/Default/PackageImage/PackageContent/1@490" \
  --click "$main/PackageItemDetail/UseItemBtn@520" \
  --press "$pull@950" \
  --click "$pull@1100" >"$work/game.log" 2>&1 || { cat "$work/game.log"; exit 1; }
grep -q "window open" "$work/game.log" || { echo "sword_trial: the game did not open a window"; exit 1; }
grep -q "播放: BloodSound" "$work/game.log" || { echo "sword_trial: holding the pull button made no pull"; exit 1; }
grep -q "播放: FailureSound" "$work/game.log" || { echo "sword_trial: the trial did not fail"; exit 1; }
# The back button (red) top right, the spent heart (grey), no pull button
# (orange), and only sky where the result panel was flattened, above the sword
# (no text of it is left there, however small).
"$check" "$work/sword.png" --region 1140,20,120,60 --expect BB3333:60 \
  --region 400,55,40,30 --expect 666666:30:16 \
  --region 520,605,240,90 --absent FF8822 \
  --region 600,112,80,20 --expect 526B94:99.5:12
echo "sword_trial: the Shift item led from the backpack into the trial, the held button pulled, the trial failed"
