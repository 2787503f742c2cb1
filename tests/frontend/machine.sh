#!/usr/bin/env bash
# Starts the real game in a virtual X display and works the cola machine with
# pointer clicks: materials put in on the free side make a cola after four
# seconds; a recipe is made for coins; a run is cancelled; the recipe book opens
# a detail page.
#   machine.sh COLAKICK SHOT_CHECK SEED_SAVE WORKDIR
set -euo pipefail
game=$1 check=$2 seed=$3 work=$4
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy COLAKICK_DATA_DIR="$work/data" COLAKICK_VERBOSE=1
# Each run starts from the same player: sugar, a syrup, an apple, Cool colas, coins and the three recipes.
run() {
  rm -rf "$work" && mkdir -p "$work/data"
  "$seed" 1001000 5 1101000:3 3000001:3 3000003:1 3100002:1 coins:200 recipe:0 recipe:1 recipe:2 >/dev/null
  xvfb-run -a -s "-screen 0 1280x720x24" "$game" --steady "$@" >"$work/game.log" 2>&1 || { cat "$work/game.log"; exit 1; }
  if grep -q "cannot press" "$work/game.log"; then cat "$work/game.log"; exit 1; fi
}
panel=HubCanvas/MainUI/CreatPanel
free=$panel/CreatImage/FreedomCreat
detail=HubCanvas/MainUI/CreatItemDetail
open="--click HubCanvas/MainUI/DefaultPanel/MainMenu/CreatBtn@420"
# The candidates, in backpack order: sugar, syrup, apple; the last piece of one closes the detail.
put_in="--click $panel/CreatSwitchBtn@470
  --click $free/CreatSelfPartsList/0@520 --click $detail/CreatPutInBtn@570 --click $detail/CreatDetailCloseBtn@610
  --click $free/CreatSelfPartsList/1@650 --click $detail/CreatPutInBtn@700
  --click $free/CreatSelfPartsList/1@780 --click $detail/CreatPutInBtn@830"

echo "machine: a cola from the free side"
# shellcheck disable=SC2086
run --frames 1160 --screenshot "$work/made.png" $open $put_in --click "$free/CreatItemBtn@880"
grep -q "统计: Creat Self" "$work/game.log" || { echo "machine: no cola was made"; exit 1; }
# The message box over the darkened panel: its red product name.
"$check" "$work/made.png" --region 370,280,540,40 --expect FF4040:0.5:40

echo "machine: a cancelled run"
# shellcheck disable=SC2086
run --frames 1160 $open $put_in --click "$free/CreatItemBtn@880" --click "$panel/CreatingImage/CreatCancelBtn@940"
if grep -q "统计: Creat" "$work/game.log"; then echo "machine: the cancelled run made something"; exit 1; fi

echo "machine: a recipe made for coins"
run --frames 900 $open --click "$panel/CreatImage/DefaultCreat/CreatDefaultItemList/0@470" \
  --click "$detail/CreatDefaultItemBtn@540" --click "ConfirmBtn@600"
grep -q "统计: Creat Default" "$work/game.log" || { echo "machine: the recipe was not made"; exit 1; }

echo "machine: the recipe book's first page"
run --frames 620 --screenshot "$work/book.png" $open --click "$panel/BookImage@480" \
  --click "HubCanvas/MainUI/RecipePanel/RecipeListPanel/RecipeItemRoot/0/Button@560"
if grep -q "RecipeDetail_0 is null" "$work/game.log"; then echo "machine: the detail page did not load"; exit 1; fi
# The page's yellow product name under its picture.
"$check" "$work/book.png" --region 300,430,180,40 --expect FFDB4D:1:40
