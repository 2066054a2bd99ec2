#!/usr/bin/env bash
# The windows' frames under a real desktop: at 1024 x 768 and 1280 x 800, a
# virtual X server, openbox and a 24-pixel top panel (panneau), then the
# desktop case of the program's tests (Bureau.*) on that server. Exit 77 (a
# skip for ctest) where Xvfb, openbox, xwininfo or xprop is missing.
#   tests/bureau/bureau.sh <tests_app> <panneau>
# The servers never reset: a client that leaves (xprop) would make the next one
# meet a server in its reset.
# BRALO_ECRANS_BUREAU may name the two displays (":34 :44"); else the server
# takes a free one. Every process started here is ended here.
set -euo pipefail
essais=$1
panneau=$2
hauteur=24
for p in Xvfb openbox xwininfo xprop; do
  if ! command -v "$p" >/dev/null; then
    echo "$p absent : essai des fenêtres sous un bureau sauté (script/bootstrap l'installe)."
    exit 77
  fi
done
read -r -a ecrans <<<"${BRALO_ECRANS_BUREAU:-auto auto}"
tmp=$(mktemp -d)
pids=()
# Ends the server, window manager and panel of one screen size.
arreter() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  pids=()
}
trap 'arreter; rm -rf "$tmp"' EXIT

# Runs "$@" every 50 ms until it succeeds, for 20 s at most.
attendre() {
  local fin=$((SECONDS + 20))
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$fin" ] || return 1
    sleep 0.05
  done
}
libre() { xprop -display "$ecran" -root _NET_WORKAREA | grep -q "= 0, $hauteur,"; }
gere() { xprop -display "$ecran" -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
pret() { [ -s "$tmp/numero" ]; }

echec=0
k=0
for taille in 1024x768 1280x800; do
  ecran=${ecrans[$k]:-auto}
  k=$((k + 1))
  if [ "$ecran" = auto ]; then
    : >"$tmp/numero"
    exec {fd}>"$tmp/numero"
    Xvfb -displayfd "$fd" -screen 0 "${taille}x24" -nolisten tcp -noreset >"$tmp/xvfb.log" 2>&1 &
    pids+=($!)
    exec {fd}>&-
    attendre pret || { echo "Xvfb n'a pas démarré :"; cat "$tmp/xvfb.log"; exit 1; }
    ecran=":$(head -n1 "$tmp/numero")"
  else
    if [ -e "/tmp/.X11-unix/X${ecran#:}" ]; then
      echo "L'écran $ecran est déjà pris."
      exit 1
    fi
    Xvfb "$ecran" -screen 0 "${taille}x24" -nolisten tcp -noreset >"$tmp/xvfb.log" 2>&1 &
    pids+=($!)
    attendre xprop -display "$ecran" -root || { echo "Xvfb $ecran n'a pas démarré :"; cat "$tmp/xvfb.log"; exit 1; }
  fi
  # The panel first: the window manager takes the windows already shown when it starts.
  DISPLAY=$ecran "$panneau" "$hauteur" &
  pids+=($!)
  attendre xwininfo -display "$ecran" -name panneau || { echo "le panneau n'a pas démarré"; exit 1; }
  DISPLAY=$ecran openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
  pids+=($!)
  attendre gere || { echo "openbox n'a pas démarré :"; cat "$tmp/openbox.log"; exit 1; }
  attendre libre || { echo "le panneau ne réserve pas le haut de l'écran :"; cat "$tmp/openbox.log"; exit 1; }
  echo "Écran $taille ($ecran), panneau de $hauteur pixels"
  # Bounded: a window that never settles costs the case 5 s, a blocked process its size.
  DISPLAY=$ecran BRALO_ESSAI_PLATEFORME=xcb BRALO_ESSAI_PANNEAU=$hauteur \
    timeout -k 5 150 "$essais" --gtest_filter='Bureau.*' --gtest_brief=1 || echec=1
  arreter
done
exit "$echec"
