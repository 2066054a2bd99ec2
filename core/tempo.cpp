#include "core/tempo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "socle/empreinte.h"
#include "socle/ecritures.h"
#include "socle/ecrituresure.h"
#include "socle/erreur.h"
#include "core/globales.h"
#include "core/journees.h"

namespace {

// rename(2) replaces the target atomically; QFile::rename would refuse an existing one. The file
// renamed is stamped on its own descriptor (the rename changed its times), so that another copy's
// save landing on the path meanwhile is never taken for this run's.
void renommersurdescripteur(const QString& de, const QString& vers, const QByteArray& condenseecrit = {}) {
  const int fd = ::open(QFile::encodeName(de).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (std::rename(QFile::encodeName(de).constData(), QFile::encodeName(vers).constData()) != 0) {
    const int refus = errno;
    if (fd >= 0) ::close(fd);
    throw erreurs::erreursysteme(refus, vers);
  }
  if (ecrituresure::apresrenommage) ecrituresure::apresrenommage(vers);
  if (fd < 0) {
    ecritures::notifierecriture(vers);
    return;
  }
  const Releve laissee{empreintedescripteur(fd), condenseecrit};
  ::close(fd);
  ecritures::notifierecriture(vers, 0, laissee);
}

}  // namespace

void reecrireviatempo(int numeroFichier, const QString& nom, int longueur,
                      const std::function<void(FichierAleatoire& tempo)>& remplir, bool rouvrir) {
  ecrituresure::verifierdroit(cheminCourant(nom));
  ecrituresure::avantecriture(cheminCourant(nom));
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
  renommersurdescripteur(cheminTempo, cible);
  ecrituresure::synchroniserdossier(QFileInfo(cible).absolutePath());
  if (rouvrir) fichier(numeroFichier).ouvrir(cible, longueur);
}

namespace ecrituregroupee {

std::function<void(int)> apresetape;

namespace {

const QString nomjournal = QStringLiteral("~ecritures.journal");

QString brouillonde(const QString& nom) { return QLatin1Char('~') + nom + QStringLiteral(".nouveau"); }

// A name of the journal stays in its folder.
bool nomsimple(const QString& nom) {
  return !nom.isEmpty() && !nom.contains(QLatin1Char('/')) && !nom.contains(QLatin1Char('\\')) &&
         nom != QLatin1String(".") && nom != QLatin1String("..");
}

void renommer(const QString& de, const QString& vers, const QByteArray& condenseecrit = {}) {
  renommersurdescripteur(de, vers, condenseecrit);
  ecritures::notifierecriture(de);
}

void signaler(int& etape) {
  ++etape;
  if (apresetape) apresetape(etape);
}

void supprimerbrouillons(const QString& dossier) {
  const QDir d(dossier);
  for (const QString& e : d.entryList({QStringLiteral("~*.nouveau")}, QDir::Files | QDir::Hidden | QDir::System))
    QFile::remove(d.filePath(e));
}

}  // namespace

Lot::Lot(const QString& dossier) : dossier_(dossier) {}

void Lot::remplacer(const QString& nom, const QByteArray& octets, const Releve* lu) {
  remplaces_.append({nom, octets});
  lus_.append(lu ? std::optional<Releve>(*lu) : std::nullopt);
}

void Lot::supprimer(const QString& nom) { supprimes_.append(nom); }

void Lot::valider() {
  if (vide()) return;
  const QDir d(dossier_);
  int etape = 0;
  QStringList ecrits;
  QByteArray journal;
  // The files the user may not write are refused before any is made: nothing changes.
  for (const auto& [nom, octets] : remplaces_)
    if (nomsimple(nom)) ecrituresure::verifierdroit(d.filePath(nom));
  for (const QString& nom : supprimes_)
    if (nomsimple(nom)) ecrituresure::verifierdroit(d.filePath(nom));
  try {
    for (const auto& [nom, octets] : remplaces_) {
      if (!nomsimple(nom)) throw ErreurExecution(erreurs::nomFichierIncorrect, nom);
      const QString brouillon = d.filePath(brouillonde(nom));
      ecrits.append(brouillon);
      ecrituresure::remplacer(brouillon, octets);
      journal += "R\t" + brouillonde(nom).toUtf8() + '\t' + nom.toUtf8() + '\n';
      signaler(etape);
    }
    for (const QString& nom : supprimes_) {
      if (!nomsimple(nom)) throw ErreurExecution(erreurs::nomFichierIncorrect, nom);
      journal += "S\t" + nom.toUtf8() + '\n';
    }
    ecrituresure::synchroniserdossier(dossier_);
    // As late as can be: every new content is ready, and nothing is decided yet.
    for (qsizetype i = 0; i < remplaces_.size(); ++i)
      if (lus_[i]) ecrituresure::verifier(d.filePath(remplaces_[i].first), &*lus_[i]);
    // Once the change is sure to be made: a refused or failed one keeps nothing aside.
    for (const auto& [nom, octets] : remplaces_) ecrituresure::avantecriture(d.filePath(nom));
    for (const QString& nom : supprimes_) ecrituresure::avantecriture(d.filePath(nom));
    // The journal makes the change decided: from here a stop is finished at the next opening.
    ecrituresure::remplacer(d.filePath(nomjournal), journal);
  } catch (const ErreurExecution&) {
    for (const QString& b : ecrits) QFile::remove(b);
    throw;
  } catch (const ecrituresure::ModifieAilleurs&) {
    for (const QString& b : ecrits) QFile::remove(b);
    throw;
  }
  signaler(etape);
  for (const auto& [nom, octets] : remplaces_) {
    renommer(d.filePath(brouillonde(nom)), d.filePath(nom), condense(octets));
    signaler(etape);
  }
  for (const QString& nom : supprimes_) {
    QFile::remove(d.filePath(nom));
    signaler(etape);
  }
  ecrituresure::synchroniserdossier(dossier_);
  QFile::remove(d.filePath(nomjournal));
  ecrituresure::synchroniserdossier(dossier_);
}

bool reprendreecritures(const QString& dossier) {
  const QDir d(dossier);
  QFile j(d.filePath(nomjournal));
  bool repris = false;
  if (j.exists() && j.open(QIODevice::ReadOnly)) {
    // A journal is small; anything larger is not ours.
    const QByteArray contenu = j.size() <= (1 << 20) ? j.readAll() : QByteArray();
    j.close();
    for (const QByteArray& ligne : contenu.split('\n')) {
      const QList<QByteArray> champs = ligne.split('\t');
      if (champs.size() == 3 && champs[0] == "R") {
        const QString de = QString::fromUtf8(champs[1]), vers = QString::fromUtf8(champs[2]);
        if (nomsimple(de) && nomsimple(vers) && QFileInfo::exists(d.filePath(de)))
          renommer(d.filePath(de), d.filePath(vers));
      } else if (champs.size() == 2 && champs[0] == "S") {
        const QString nom = QString::fromUtf8(champs[1]);
        if (nomsimple(nom)) QFile::remove(d.filePath(nom));
      }
    }
    ecrituresure::synchroniserdossier(dossier);
    QFile::remove(d.filePath(nomjournal));
    repris = true;
  }
  supprimerbrouillons(dossier);
  return repris;
}

}  // namespace ecrituregroupee
