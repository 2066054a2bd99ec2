#!/bin/sh
# Runs one compile (its command is the arguments) and keeps what it wrote on
# stderr beside its object, as <object>.avert, besides showing it: script/test
# counts the warnings of every object of its build from these, those of the
# objects an incremental build did not compile again included. A compile that
# ccache finds is shown again by ccache, so it is kept again.
objet=
precedent=
for a in "$@"; do
  [ "$precedent" = "-o" ] && objet=$a
  precedent=$a
done
[ -n "$objet" ] || exec "$@"
# Writing to the file, the compiler would leave out the colours it gives a
# terminal: asked for them there, and the kept copy made plain for the count.
if [ -t 2 ]; then set -- "$@" -fdiagnostics-color=always; fi
"$@" 2>"$objet.avert"
statut=$?
cat "$objet.avert" >&2
if [ -s "$objet.avert" ]; then
  echappement=$(printf '\033')
  sed "s/$echappement\[[0-9;]*[mK]//g" "$objet.avert" >"$objet.avert.$$" && mv -f "$objet.avert.$$" "$objet.avert"
fi
exit $statut
