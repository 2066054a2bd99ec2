#pragma once
// Rewriting a record file through the scratch file "TEMPO" (number 11), for
// files that lose, reorder or convert records.
#include <QString>
#include <functional>

class FichierAleatoire;

// Opens "TEMPO" of the current folder empty on number 11 (records of
// `longueur`) and lets `remplir` write the new content into it; the file being
// rewritten stays open on its number as the caller left it, for reading. Then
// numbers 11 and `numeroFichier` are closed and "TEMPO" is renamed over `nom`
// (a file of the current folder): the rename replaces it in one step, so the
// old content is never lost. With `rouvrir`, `nom` is opened again on
// `numeroFichier` with `longueur`. When `remplir` fails, "TEMPO" is removed,
// the file is left as it was and the error goes on to the caller.
void reecrireviatempo(int numeroFichier, const QString& nom, int longueur,
                      const std::function<void(FichierAleatoire& tempo)>& remplir, bool rouvrir = true);
