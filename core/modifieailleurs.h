#pragma once
// The save of a window that rewrites a whole file from what it read: when the
// file was changed on disk since (another copy of the program), the user is
// asked before it is overwritten. This run's own writes ask nothing.
#include <QString>
#include <functional>
#include <optional>

#include "socle/empreinte.h"

class FichierAleatoire;

namespace modifieailleurs {

// What a window keeps of the file it read: which, and as it was (none: there was none).
struct Lu {
  QString chemin;
  std::optional<Empreinte> empreinte;
};

// « Le fichier « JOURN01.BRL » a été modifié sur le disque depuis son ouverture dans cette fenêtre (...) ? »
QString question(const QString& chemin);

// What a window keeps when it reads `chemin`: taken before the read, so that a
// change made meanwhile asks at the save instead of passing unseen.
Lu lire(const QString& chemin);
// The same for the file that number `f` reads, when it is open on `chemin`:
// the one its reads come from, even when another program has replaced it since.
Lu lire(const FichierAleatoire& f, const QString& chemin);

// Runs `ecrire(&lu.empreinte)`, a save that hands it to the safe writer. When
// the file was changed since by anything but this run, asks question(): Oui
// runs `ecrire(nullptr)`, over the change; Non writes nothing and answers
// false. A file other than the one read is compared with nothing. After a save
// `lu` is the file as written. The save's own errors go on.
bool enregistrer(const QString& chemin, Lu& lu, const std::function<void(const std::optional<Empreinte>*)>& ecrire);

// enregistrer of a save that replaces `chemin` whole by `octets` through the safe writer.
bool remplacer(const QString& chemin, Lu& lu, const QByteArray& octets);

}  // namespace modifieailleurs
