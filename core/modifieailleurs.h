#pragma once
// The save of a window that rewrites a whole file from what it read: when the
// file was changed on disk since (another copy of the program), the user is
// asked before it is overwritten. This run's own writes ask nothing, nor a
// file rewritten since with the very bytes it held when it was read.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "socle/empreinte.h"

class FichierAleatoire;

namespace modifieailleurs {

// What a window keeps of the file it read: which, and as it was (no stamp: there was none).
struct Lu {
  QString chemin;
  Releve releve;
};

// « Le fichier « JOURN01.BRL » a été modifié sur le disque depuis son ouverture dans cette fenêtre (...) ? »
QString question(const QString& chemin);
// The same naming several files: « Les fichiers « A », « B » et « C » ont été modifiés ... ? »; one file: question(chemin).
QString question(const QStringList& chemins);

// What a window keeps when it reads `chemin`: taken before the window's read,
// so that a change made meanwhile asks at the save instead of passing unseen.
// Given `octets`, the bytes of that same file, for a window that reads them here.
Lu lire(const QString& chemin, QByteArray* octets = nullptr);
// The same for the file that number `f` reads, when it is open on `chemin`:
// the one its reads come from, even when another program has replaced it since.
Lu lire(const FichierAleatoire& f, const QString& chemin);

// One save that writes the files of `lus` (each Lu naming the file it writes).
// Every file changed since by anything but this run is named in one question
// before anything is written: Non writes none of them and answers false. Then
// `ecrire(verifier)`: with `verifier` each write hands its file's Lu to the
// safe writer (ecrituresure::ModifieAilleurs on a change landing since the
// question, which asks again); without, the files are written over the changes.
// After the save each Lu is the file as this run's write left it (unchanged
// for a file not written). The save's own errors go on.
bool enregistrer(const QList<Lu*>& lus, const std::function<void(bool verifier)>& ecrire);

// The same for one file: `ecrire(&lu.releve)` is a save that hands it to the
// safe writer; over the change, `ecrire(nullptr)`. A file other than the one
// read is compared with nothing.
bool enregistrer(const QString& chemin, Lu& lu, const std::function<void(const Releve*)>& ecrire);

// enregistrer of a save that replaces `chemin` whole by `octets` through the safe writer.
bool remplacer(const QString& chemin, Lu& lu, const QByteArray& octets);

}  // namespace modifieailleurs
