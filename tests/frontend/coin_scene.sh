#!/usr/bin/env bash
# Starts the real game in a virtual X display with a lucky coin in the
# backpack, uses it through the backpack with pointer clicks and checks that
# the coin scene's field of gold coins is on the screen.
#   coin_scene.sh COLAKICK SHOT_CHECK SEED_SAVE WORKDIR
set -euo pipefail
game=$1 check=$2 seed=$3 work=$4
rm -rf "$work" && mkdir -p "$work/data"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy COLAKICK_DATA_DIR="$work/data" COLAKICK_VERBOSE=1
"$seed" 1001000 5 2000125:1 >/dev/null

# The hub is there after the logo (about 180 frames); the backpack's first
# cell holds the new game's starter pack, the second the lucky coin.
main=HubCanvas/MainUI
xvfb-run -a -s "-screen 0 1280x720x24" "$game" --steady --frames 900 --screenshot "$work/coins.png" \
  --click "$main/DefaultPanel/MainMenu/PackageBtn@420" \
  --click "HubCanvas/TopTipUIRoot/FirstPackageTips/Window/FirstPackageTipsBtn@460" \
  --click "$main/PackagePanel/Default/PackageImage/PackageContent/1@490" \
  --click "$main/PackageItemDetail/UseItemBtn@520" >"$work/game.log" 2>&1 || { cat "$work/game.log"; exit 1; }
grep -q "window open" "$work/game.log" || { echo "coin_scene: the game did not open a window"; exit 1; }
# The running field: gold coins on the scene's purple.
"$check" "$work/coins.png" --expect FFD42A:5:40 --expect 4C2A5A:30:24
