#pragma once
// The common working folder: the path a typed folder gives ("Fichiers_BRALO"
// inside it), the folders to make, the items a source folder offers for a
// transfer, and the transfer itself, each file replaced whole or left as it was.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace dossiertravail {

inline const QString nomdossier = QStringLiteral("Fichiers_BRALO");

// The common folder that a typed path names: trimmed, one trailing separator
// removed, "/Fichiers_BRALO" appended unless it already ends so (any case).
// Empty for a path on no folder (empty or relative).
QString cheminvoulu(const QString& tape);
// The levels of the path that do not exist yet, from the top; the question is
// asked when one of them is not the final level.
QStringList niveauxmanquants(const QString& chemin);
bool questionnecessaire(const QStringList& manquants);
// Makes the missing levels and checks that the folder takes a file. An empty
// answer when it did; otherwise why not, in French.
QString creer(const QString& chemin);

enum class Genre { championnat, joueurs, divers, tests };
struct Element {
  Genre genre;
  QString ligne;   // as listed
  QString cible;   // the folder it becomes in the common folder
  QString source;  // the full path it is copied from
};
// The sub-folders of `source` that a transfer offers, in the folders' order.
std::vector<Element> elements(const QString& source);
QStringList sousdossiers(const QString& dossier);

// The plain files of a folder (no folders, no hidden files), in name order.
QStringList fichiers(const QString& dossier);
// Copies each plain file of `source` into `cible` (made when missing) under its
// own name, each replacing its namesake whole; `pas` after each file. Error
// 75 or 61 (ErreurExecution) on the first file that cannot be read or written.
int copierfichiers(const QString& source, const QString& cible, const std::function<void()>& pas = {});
// The training tree: the files of `source`, then each club "&~" and its
// categories "~" (400 of each at most: the 401st is an error). Files counted.
int copierentrainements(const QString& source, const QString& cible);

}  // namespace dossiertravail
