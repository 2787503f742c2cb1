#!/usr/bin/env bash
# Starts the game in a virtual X display, uses its interface with real pointer
# and keyboard events, saves a screenshot and checks that the picture shows the
# scene and what the input did, and that the game played sound.
#   smoke.sh COLAKICK SHOT_CHECK WORKDIR
#
# The game starts in the frontend's demo scene until the game has its hub; then
# this test enters level 1 through the hub's buttons instead.
set -euo pipefail
game=$1 check=$2 work=$3
mkdir -p "$work"
rm -f "$work/out.png" "$work/audio.raw"
# llvmpipe is Mesa's software renderer; it is what CI has. SDL's disk driver
# writes what the game plays to a file, so the sound can be checked too.
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw"
panel=DemoCanvas/Panel
xvfb-run -a -s "-screen 0 1280x720x24" \
  "$game" --steady --scene FrontendDemo --frames 60 --screenshot "$work/out.png" \
    --click "$panel/ShadowToggle@10" \
    --click "$panel/NameField@20" --type "你好Kick@25" \
    --press "$panel/StartBtn@40" | tee "$work/game.log"
grep -q "window open" "$work/game.log" || { echo "smoke: the game did not open a window"; exit 1; }
# The sky, the ground and the red crate of the scene; the interface panel; the
# start button darkened while held; the typed name; the toggle's check gone.
"$check" "$work/out.png" --print \
  --expect 5BB6F0:10 \
  --expect 6CCB5F:10 \
  --expect D9342B:0.3 \
  --expect 22304A:5:12 \
  --expect 24998E:1:12 \
  --expect C2185B:0.01:20 \
  --absent 2EC4B6:12 \
  --absent 33B24C:20
# The demo scene plays music from its first frame: the sound must not be silence.
rms=$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/audio.raw" -n stat 2>&1 | awk '/RMS +amplitude/ {print $3}')
echo "smoke: sound RMS amplitude ${rms:-none}"
awk -v r="${rms:-0}" 'BEGIN { exit !(r > 0.01) }' || { echo "smoke: the game played no sound"; exit 1; }
