#pragma once
// Rewriting a record file through the scratch file "TEMPO" (number 11), for
// files that lose, reorder or convert records.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "socle/empreinte.h"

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

// A change of several files of one folder that happens whole or not at all,
// even when the program stops halfway: the match-day files and the per-team
// records that follow them, a team's files when it leaves. Every new content
// is first written under a scratch name of its own ("~" + name + ".nouveau",
// which no reader of the folder takes for a data file); a journal then lists
// the renames and removals; each scratch is renamed over its target (never
// deleted first), the removals follow, and the journal goes last. A journal
// left behind is finished by `reprendreecritures` when the folder is opened.
namespace ecrituregroupee {

class Lot {
 public:
  explicit Lot(const QString& dossier);
  // `nom` (a plain file name of the folder) gets `octets` as its whole content.
  // Given `lu`, the file as it was read: once every new content is written and
  // before anything is renamed, a file changed since by anything but this run
  // is ecrituresure::ModifieAilleurs, the folder as it was.
  void remplacer(const QString& nom, const QByteArray& octets, const Releve* lu = nullptr);
  // `nom` is removed (nothing when it is missing).
  void supprimer(const QString& nom);
  bool vide() const { return remplaces_.isEmpty() && supprimes_.isEmpty(); }
  // Throws ErreurExecution, the folder as it was, when a scratch file or the
  // journal cannot be written (disquePlein on a full disk).
  void valider();

 private:
  QString dossier_;
  QList<QPair<QString, QByteArray>> remplaces_;
  QList<std::optional<Releve>> lus_;  // beside remplaces_
  QStringList supprimes_;
};

// Finishes the journal left in the folder (renames whose scratch still exists,
// removals still due) and removes scratch files without a journal. True when a
// journal was finished.
bool reprendreecritures(const QString& dossier);

// Test seam: called after each step of `valider` (each scratch written, the
// journal, each rename, each removal) with its number from 1. An exception
// other than ErreurExecution thrown from it leaves the folder as a killed
// program would.
extern std::function<void(int etape)> apresetape;

}  // namespace ecrituregroupee
