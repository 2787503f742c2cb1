#!/usr/bin/env bash
# Starts the real game in a virtual X display and checks widgets on the hub in
# screenshots: the settings' volume sliders fill up to their values and keep
# their knobs after the pointer set one, and a message box shows its text in
# the middle of the box.
#   widgets.sh COLAKICK SHOT_CHECK SEED_SAVE WORKDIR
set -euo pipefail
game=$1 check=$2 seed=$3 work=$4
rm -rf "$work" && mkdir -p "$work/data"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy COLAKICK_DATA_DIR="$work/data"
"$seed" >/dev/null
run() {
  xvfb-run -a -s "-screen 0 1280x720x24" "$game" --steady "$@" >"$work/game.log" 2>&1 || { cat "$work/game.log"; exit 1; }
  if grep -q "cannot press" "$work/game.log"; then cat "$work/game.log"; exit 1; fi
}
# Colours of the sliders: the orange fill, the grey track, the white knob.
fill=F28C26 track=4D4D4D knob=FFFFFF

# The hub shows after the logo (about 180 frames). Open the settings; once the
# panel has grown in, press the music slider in its middle, which sets it to one
# half; the effect slider keeps the stored full volume.
run --frames 520 --screenshot "$work/settings.png" \
  --click "HubCanvas/MainUI/DefaultPanel/SideMenu/GameSettingBtn@420" \
  --click "HubCanvas/MainUI/GameSettingPanel/SettingRoot/BGMVolumeSlider@480"
# Each slider is 360x30 at x 280; the strips lie inside the bars.
echo "widgets: the music slider at one half"
"$check" "$work/settings.png" --region 280,430,360,20 --expect $fill:40:24 --expect $track:40:24 \
  --expect $knob:4:24
echo "widgets: the effect slider full"
"$check" "$work/settings.png" --region 280,480,360,20 --expect $fill:90:24 --absent $track:24

# The advert board's message: one line, in the middle of the box's text area
# (540x180 around 640,315), nothing at its top.
run --frames 480 --screenshot "$work/message.png" --click "AdsBtn@420"
echo "widgets: the message's line"
"$check" "$work/message.png" --region 380,295,520,40 --expect FFFFFF:3:40
echo "widgets: the top of the message's text area"
"$check" "$work/message.png" --region 380,230,520,40 --absent FFFFFF:40
