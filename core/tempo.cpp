#include "core/tempo.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "core/ecrituresure.h"
#include "core/erreur.h"
#include "core/globales.h"
#include "core/journees.h"

void reecrireviatempo(int numeroFichier, const QString& nom, int longueur,
                      const std::function<void(FichierAleatoire& tempo)>& remplir, bool rouvrir) {
  FichierAleatoire& tempo = fichier(numero::tempo);
  tempo.fermer();
  const QString cheminTempo = cheminCourant(QStringLiteral("TEMPO"));
  // A scratch file left by an interrupted rewrite is stale: start empty.
  if (QFile::exists(cheminTempo) && !QFile::remove(cheminTempo))
    throw ErreurExecution(erreurs::accesChemin, cheminTempo);
  tempo.ouvrir(cheminTempo, longueur);
  try {
    remplir(tempo);
    tempo.synchroniser();  // the new content is on the medium before it takes the old one's name
  } catch (...) {
    tempo.fermer();
    QFile::remove(cheminTempo);
    throw;
  }
  tempo.fermer();
  fichier(numeroFichier).fermer();
  const QString cible = cheminCourant(nom);
  // rename(2) replaces the target atomically; QFile::rename would refuse an existing one.
  if (std::rename(QFile::encodeName(cheminTempo).constData(), QFile::encodeName(cible).constData()) != 0)
    throw ErreurExecution(erreurs::accesChemin, cible);
  ecrituresure::synchroniserdossier(QFileInfo(cible).absolutePath());
  if (rouvrir) fichier(numeroFichier).ouvrir(cible, longueur);
}
