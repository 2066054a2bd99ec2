#!/usr/bin/env bash
# The install as a user runs it: cmake --install into a temporary prefix, the
# files where the desktop looks for them, the entry valid, then the program run
# from the build folder and the installed one in turn on one application folder:
# the installed one copies from its own resources, keeps the user's logo and
# textures as they were, and shows its first window.
#   installer.sh BUILD
set -euo pipefail
build=$1
tmp=$(mktemp -d)
# cmake --install writes its list of files into the build folder: a real
# install's list, needed to uninstall, is put back as it was.
manifeste="$build/install_manifest.txt"
if [ -e "$manifeste" ]; then cp -p "$manifeste" "$tmp/manifeste"; fi
remettre() {
  if [ -e "$tmp/manifeste" ]; then cp -p "$tmp/manifeste" "$manifeste"; else rm -f "$manifeste"; fi
  rm -rf "$tmp"
}
trap remettre EXIT
echec() { echo "ÉCHEC : $*" >&2; exit 1; }

prefixe="$tmp/pre fixe"
cmake --install "$build" --prefix "$prefixe" >/dev/null
res="$prefixe/share/bralo/resources"
for f in bin/bralo share/applications/bralo.desktop share/icons/hicolor/scalable/apps/bralo.svg \
         share/icons/hicolor/256x256/apps/bralo.png share/bralo/resources/ASTU_BR.TXT \
         share/bralo/resources/images/bralo.ico share/bralo/resources/images/clip.gif share/bralo/resources/help; do
  [ -e "$prefixe/$f" ] || echec "$f n'est pas installé"
done
[ -x "$prefixe/bin/bralo" ] || echec "le programme installé n'est pas exécutable"
# The sounds' module among the libraries, the one that links Qt Multimedia.
compgen -G "$prefixe/lib*/bralo/libbralo_son.so" >/dev/null || echec "le module des sons n'est pas installé"
readelf -d "$prefixe/bin/bralo" | grep -qE 'libQt6(Multimedia|Network)' && echec "le programme lie Qt Multimedia ou Qt Network"
[ -e "$res/icone" ] && echec "l'icône est parmi les ressources"
# The PNG's header: 256 by 256.
[ "$(od -An -tx1 -j16 -N8 "$prefixe/share/icons/hicolor/256x256/apps/bralo.png" | tr -d ' \n')" = 0000010000000100 ] ||
  echec "l'icône PNG n'a pas 256 pixels de côté"

entree="$prefixe/share/applications/bralo.desktop"
sortie=$(desktop-file-validate "$entree" 2>&1 || true)
[ -z "$sortie" ] || echec "desktop-file-validate : $sortie"
grep -qx 'Name=BRALO-II' "$entree" || echec "le nom de l'entrée"
grep -qx 'Icon=bralo' "$entree" || echec "l'icône de l'entrée"
grep -qx 'Categories=Office;' "$entree" || echec "les catégories de l'entrée"
grep -qxF "Exec=\"$prefixe/bin/bralo\"" "$entree" || echec "Exec ne nomme pas le programme installé : $(grep Exec= "$entree")"

export XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" QT_QPA_PLATFORM=xcb
appli="$XDG_DATA_HOME/bralo"
# Seen from outside as a user sees it: on a display of its own, a window of the
# program's process shows, and the file its copies bring is there; what the
# start left of the user's files is kept aside (the end writes the welcome
# screen's own state); then it is ended as the desktop ends it, and ends well.
vu="$tmp/vu"
mkdir -p "$vu"
demarrer() {
  rm -f "$vu"/*
  xvfb-run -a -s '-screen 0 1280x800x24' -e "$tmp/xvfb.log" bash -c '
    "$0" </dev/null >"$2" 2>&1 &
    pid=$!
    for _ in $(seq 1200); do
      if xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1 && [ -e "$1" ]; then
        cp -p "$XDG_DATA_HOME/bralo/LOGO_.BRL" "$XDG_DATA_HOME/bralo/textures/textures.BRL" "$3" 2>/dev/null || true
        kill "$pid"; code=0; wait "$pid" 2>/dev/null || code=$?
        echo "$code" >"$3/code"; exit 0
      fi
      kill -0 "$pid" 2>/dev/null || exit 2
      sleep 0.1
    done
    kill "$pid"; exit 1' "$1" "$2" "$tmp/sortie.log" "$vu" || {
    # What the program and the display said, for a start that showed nothing.
    tail -n 40 "$tmp/sortie.log" "$tmp/xvfb.log" >&2 2>/dev/null || true
    echec "$1 n'a montré aucune fenêtre"
  }
  [ "$(cat "$vu/code")" = 0 ] || echec "$1 ne s'est pas terminé de lui-même (code $(cat "$vu/code"))"
}
# The build folder's program: the first start copies, the second stamps.
demarrer "$build/bralo" "$appli/ASTU_BR.TXT"
demarrer "$build/bralo" "$appli/ASTU_BR.TXT"
[ -f "$appli/ASTU_BR.TXT" ] || echec "le premier démarrage n'a rien copié"
# The user's own logo and textures.
printf 'logo du club %.0s' $(seq 80) | head -c 1120 >"$tmp/LOGO_.BRL"
printf 'textures     %.0s' $(seq 240) | head -c 3056 >"$tmp/textures.BRL"
cp "$tmp/LOGO_.BRL" "$appli/LOGO_.BRL"
cp "$tmp/textures.BRL" "$appli/textures/textures.BRL"
# A resource only the installed program has: it must seed again from its own folder.
echo installee >"$res/rens-installe.cvc"
demarrer "$prefixe/bin/bralo" "$appli/rens-installe.cvc"
[ -f "$appli/rens-installe.cvc" ] || echec "le programme installé n'a pas copié ses ressources"
cmp -s "$tmp/LOGO_.BRL" "$vu/LOGO_.BRL" || echec "LOGO_.BRL a changé"
cmp -s "$tmp/textures.BRL" "$vu/textures.BRL" || echec "textures.BRL a changé"
echo "installation vérifiée"
