/*
 * Keeps the players' fee records on disk: finds the folder, lists and looks up names, reads,
 * writes, creates, renames and deletes files, and converts their dates. Paths are looked up
 * through chemin(), whose empty result means no usable path and is tested before the disk is
 * touched. creer(), renommer() and supprimer() report a refusal or failure as an Issue, whereas
 * ecrire() throws and creer() turns that exception into text. A write, a rename or a deletion is
 * announced through notifierecriture() only once it has succeeded.
 */
#include "clubadmin/fees/fichiercotis.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>

#include "core/dossierscommuns.h"
#include "core/textes.h"
#include "platform/grille/editeurscellule.h"
#include "socle/chemins.h"
#include "socle/ecritures.h"
#include "socle/ecrituresure.h"
#include "socle/erreur.h"
#include "socle/nombres.h"

namespace fichiercotis {

namespace {

// Day 0 of the stored dates: 2 is therefore 01/01/1900.
const QDate originecotis(1899, 12, 30);

// Takes an errno value. Callers pass ENOENT themselves for a file they have just found missing, so
// both ways of noticing it give the same sentence.
QString pourquoicotis(int code) {
  return code == ENOENT ? QStringLiteral("Le fichier est introuvable.")
                        : erreurs::raison(erreurs::numerosysteme(code));
}

}  // namespace

QString dossier(const QString& dossiercommun) {
  // "Divers" is made too on a fresh install, as the other club windows make it.
  return dossierscommuns::sousdossier(dossierscommuns::divers(dossiercommun, true), QStringLiteral("cotisations"), true);
}

QStringList noms(const QString& dossier) {
  if (dossier.isEmpty()) return {};
  QStringList liste = QDir(dossier).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  // A leading dot hides nothing on Windows, where the Files filter would still list these.
  liste.removeIf([](const QString& n) { return n.startsWith(QLatin1String(".brouillon-")); });
  return liste;
}

QString chemin(const QString& dossier, const QString& nom) { return chemins::dansDossier(dossier, nom); }

bool existe(const QString& dossier, const QString& nom) {
  const QString c = chemin(dossier, nom);
  return !c.isEmpty() && QFileInfo::exists(c);
}

// The record is read into a local one and copied out at the end, so an unreadable file leaves the
// caller's record untouched. `nettoye` is set before that early return: it gets a value in both
// cases, true only for a file that was read and had something removed.
lectureunique::Etat lire(const QString& chemin, CotisationsRec& c, bool* nettoye) {
  CotisationsRec lu;
  bool ote = false;
  const lectureunique::Etat e = lectureunique::lire(chemin, lu, [&ote](CotisationsRec& r) { ote = r.nettoyer(); });
  if (nettoye) *nettoye = e == lectureunique::Etat::lue && ote;
  if (lectureunique::illisible(e)) return e;
  c = lu;
  return e;
}

void ecrire(const QString& chemin, const CotisationsRec& c, const Releve* lu) {
  if (chemin.isEmpty() || lectureunique::fichierdudossier(chemin).isEmpty())
    throw ErreurExecution(erreurs::accesChemin, chemin);
  // Zero-filled at the full record length, so a byte that c.ecrire() does not set is written as 0.
  QByteArray octets(CotisationsRec::longueur, '\0');
  c.ecrire(octets.data());
  ecrituresure::remplacer(chemin, octets, lu);
  ecritures::notifierecriture(chemin);
}

QString messagenettoye(const QString& nom) {
  return QStringLiteral("Le fichier « ") + nom +
         QStringLiteral(" » contenait des caractères de contrôle dans ses textes : ils ont été laissés de côté.");
}

CotisationsRec nouveau(const QString& categorie, const QString& equipe, const QString& montant) {
  CotisationsRec c;
  // Copied from the players file: only what the fee file's reader takes.
  c.categorie = editeurscellule::imprimable(categorie).trimmed();
  // Filtered first, trimmed second: a blank that the filter leaves at an edge goes too.
  c.equipe = editeurscellule::imprimable(equipe).trimmed();
  // A text that does not read as a number leaves the new record's initial amount.
  if (double v = 0; lireNombre(montant, v)) c.cotisation[0] = float(v);
  return c;
}

// The name is put in its stored form first, so that the checks, the twin search and the file all
// use the same spelling. Each refusal returns before ecrire() is reached.
Issue creer(const QString& dossier, QString nom, const CotisationsRec& c) {
  nom = nomstocke(nom);
  if (nom.isEmpty()) return {Resultat::nomvide, {}};
  if (dossier.isEmpty()) return {Resultat::echec, QStringLiteral("Le dossier \"Divers\" du dossier commun est introuvable.")};
  if (!verifnom(nom, longueurnommax, QStringLiteral("%1")) || chemin(dossier, nom).isEmpty())
    return {Resultat::nomrefuse, {}};
  // An older file named alike but for blanks at its edges is that player's.
  if (existe(dossier, nom) || !nomjumeau(noms(dossier), nom).isEmpty()) return {Resultat::existedeja, {}};
  try {
    ecrire(chemin(dossier, nom), c);
  } catch (const ErreurExecution& e) {
    return {Resultat::echec, erreurs::raison(e)};
  }
  // An empty Issue means success: its resultat starts as fait.
  return {};
}

// To change "dupont" into "Dupont", chemin() finds the existing "dupont" for both names, so the
// target counts as the file itself and is not refused; `vers` then carries the spelling typed, and
// the rename goes ahead.
Issue renommer(const QString& dossier, const QString& ancien, QString nouveau) {
  nouveau = nomstocke(nouveau);
  if (nouveau.isEmpty()) return {Resultat::nomvide, {}};
  if (!verifnom(nouveau, longueurnommax, QStringLiteral("%1")) || chemin(dossier, nouveau).isEmpty())
    return {Resultat::nomrefuse, {}};
  const QString source = chemin(dossier, ancien);
  if (source.isEmpty() || !QFileInfo::exists(source)) return {Resultat::echec, pourquoicotis(ENOENT)};
  const QString cible = chemin(dossier, nouveau);
  // The lookup spells an existing name as on disk: the same path is the file itself.
  const bool lui = QFileInfo(cible).absoluteFilePath() == QFileInfo(source).absoluteFilePath();
  if (!lui && QFileInfo::exists(cible)) return {Resultat::existedeja, {}};
  // Nor onto another player's file that differs by blanks at its edges alone.
  QStringList autres = noms(dossier);
  // Left in the list, the file would be found as its own twin.
  autres.removeAll(QFileInfo(source).fileName());
  if (!nomjumeau(autres, nouveau).isEmpty()) return {Resultat::existedeja, {}};
  const QString vers = QDir(dossier).absoluteFilePath(nouveau);
  // Same spelling as on disk: nothing to rename, and that is a success.
  if (vers == source) return {};
  // rename(2) would replace a file made in between; the check above is what refuses it.
  if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(vers).constData()) != 0)
    return {Resultat::echec, pourquoicotis(errno)};
  ecrituresure::synchroniserdossier(dossier);
  // Both paths are announced, as one has gone and the other has appeared.
  ecritures::notifierecriture(source);
  ecritures::notifierecriture(vers);
  return {};
}

Issue supprimer(const QString& dossier, const QString& nom) {
  const QString c = chemin(dossier, nom);
  if (c.isEmpty() || !QFileInfo::exists(c)) return {Resultat::echec, pourquoicotis(ENOENT)};
  if (std::remove(QFile::encodeName(c).constData()) != 0) return {Resultat::echec, pourquoicotis(errno)};
  ecritures::notifierecriture(c);
  return {};
}

// The fraction, a time of day, is dropped downwards: 2.75 gives 01/01/1900 and -0.5 gives
// 29/12/1899. The bound of three million days is checked before the conversion to an integer.
QString textedate(double jours) {
  if (!std::isfinite(jours) || jours == 0 || std::fabs(jours) > 3.0e6) return QString();
  return originecotis.addDays(qint64(std::floor(jours))).toString(QStringLiteral("dd/MM/yyyy"));
}

// Blank or invalid text gives 0, which textedate() shows as empty. 30/12/1899 also gives 0 and so
// counts as no date.
double valeurdate(const QString& texte) {
  const QDate d = QDate::fromString(texte.trimmed(), QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? double(originecotis.daysTo(d)) : 0.0;
}

}  // namespace fichiercotis
