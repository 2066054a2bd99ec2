#pragma once
// A chart library: one file holding named chart definitions (a JSON document
// of ours). Saving an entry keeps the others; the file is replaced whole and
// atomically. A file that is not ours (a library of another program) is left
// untouched and not read.
#include <QString>

class ModeleGraphique;

namespace graphique {

// False with the French reason when the file is not a library of ours or cannot be replaced.
bool enregistrerDefinition(const QString& fichier, const QString& entree, const ModeleGraphique& m,
                           QString* raison = nullptr);
// False, and m unchanged, when the file or the entry is missing or unreadable.
bool chargerDefinition(const QString& fichier, const QString& entree, ModeleGraphique& m);

}  // namespace graphique
