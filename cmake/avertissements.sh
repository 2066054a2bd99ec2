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
"$@" 2>"$objet.avert"
statut=$?
cat "$objet.avert" >&2
exit $statut
