/*
 * Builds the squad rows by going from a championship folder to its teams file, from a team's name
 * to its number there, and from that number to the players file, whose records ligne turns into
 * texts. listotal takes one team or the whole folder; inscrlistesauvee starts from the saved lines
 * of a list and goes through the same steps for one player per line. Both collect their rows and
 * the outcome of the fee reads in the result they return. Record numbers count from 1, so vectors
 * are indexed with the number less one, and 0 means not found.
 */
#include "squad/remplissageeffectif.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <cmath>

#include "championships/dossierchampionnat.h"
#include "core/buteurs.h"
#include "socle/chemins.h"
#include "core/classemrec.h"
#include "core/cotisationsrec.h"
#include "core/joueursrec.h"
#include "core/journees.h"
#include "core/lectureprivee.h"
#include "core/ljxrec.h"
#include "core/textes.h"
#include "players/fichejoueurs.h"

namespace remplissageeffectif {

namespace {

// Amounts are stored as floats, and 50.1 widened to double becomes 50.0999985. Rounding brings it
// back to 50.1, without which the equality test in cot would miss fully paid fees.
double quatredecimales(double v) { return std::round(v * 10000.0) / 10000.0; }

// Zero and negative amounts leave the cell blank. Fifteen significant digits hide the binary noise
// of a double, and the decimal sign follows the default locale, without thousands separators.
QString montanteff(double v) {
  if (v <= 0) return QString();
  QLocale l;
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  return l.toString(v, 'g', 15);
}

QString entiereff(int16_t v) { return v > 0 ? QString::number(v) : QString(); }

// A stored file of a championship folder, when it is a regular file (any case of its name).
QString fichiereff(const QString& dossier, const QString& nom) {
  const QString chemin = chemins::fichierordinaire(chemins::resoudre(dossier, nom));
  return !chemin.isEmpty() && QFileInfo(chemin).isFile() ? chemin : QString();
}

// A missing file and a failed read both give an empty vector, which callers then meet as a team
// that is not found.
QVector<ClassemRec> equipeseff(const QString& dossierchamp) {
  const QString chemin = fichiereff(dossierchamp, QStringLiteral("CLASSEM.BRL"));
  if (chemin.isEmpty()) return {};
  // The integer division drops an incomplete last record. The cap of 999 is applied in 64 bits,
  // before the conversion to int, so a huge file cannot overflow the count.
  const int n = int(std::min<qint64>(QFileInfo(chemin).size() / ClassemRec::longueur, 999));
  return lireprive<ClassemRec>(chemin, 1, n).value_or(QVector<ClassemRec>());
}

// What ouvrirj finds: the team's record number in its teams file, or 0.
int numeroequipeeff(const QVector<ClassemRec>& equipes, const QString& nom) {
  // Both sides are trimmed and put in capitals. With duplicate names the first record wins, and an
  // empty name would match the first blank record, so inscrlistesauvee rejects empty names
  // beforehand.
  const QString cherche = nom.trimmed().toUpper();
  for (int i = 0; i < equipes.size(); ++i)
    if (equipes[i].nomequipe.trimmed().toUpper() == cherche) return i + 1;
  return 0;
}

// No value means that the file is missing or could not be read. Callers skip the team in that
// case, rather than treat it as a team without players.
std::optional<QVector<JoueursRec>> fichieseff(const QString& dossierchamp, int numero) {
  const QString chemin = fichiereff(dossierchamp, nomFichierNumerote("J", numero));
  if (chemin.isEmpty()) return std::nullopt;
  return lireprive<JoueursRec>(chemin, 1, JoueursRec::nbfiches);
}

void ajoutereff(QVector<QStringList>& lignes, const JoueursRec& j, const QString& championnat, const QString& club,
                const QString& dossiercommun, lectureunique::Releve& releve) {
  QStringList l = ligne(j, championnat, club, dossiercommun, &releve);
  if (!l.isEmpty()) lignes.push_back(l);
}

// A field of a list line that must be one name inside its folder.
bool nomsimpleeff(const QString& nom) { return !chemins::dansDossier(QStringLiteral("/x"), nom).isEmpty(); }

}  // namespace

Plage plage(int indexselecteur) {
  switch (indexselecteur) {
    case 1: return {66, 80};
    case 2: return {1, 80};
    default: return {1, 65};
  }
}

QString cot(const JoueursRec& j, const QString& dossiercommun, double& du, lectureunique::Releve* releve) {
  // Set first, so that the early returns below leave an amount of 0 and not the caller's old
  // value.
  du = 0;
  const QString nom = fichejoueurs::nomcotisation(j.nom, j.prenom);
  const QString chemin = fichejoueurs::fichiercotisation(dossiercommun, nom);
  if (chemin.isEmpty()) return QString();
  CotisationsRec c;
  const lectureunique::Etat e = lectureunique::lire(chemin, c);
  // Noted before the test, so that a failed read is reported even though the function then returns
  // an empty state.
  if (releve) releve->noter(nom, e);
  if (e != lectureunique::Etat::lue) return QString();
  // The amount due is the fee less the credit, before payments: fee 100, credit 20 and payments 30
  // and 50 give du 80 and verse 80, so "Oui" with 80 still shown as the amount.
  du = quatredecimales(double(c.cotisation[0]) - double(c.avoir[0]));
  double verse = 0;
  for (float v : c.versementslicence) verse += double(v);
  verse = quatredecimales(verse);
  // A credit that covers the fee exactly counts as paid: 20 less 20 is due 0, paid 0, "Oui". With
  // no fee at all the state stays empty.
  if (verse == du) return c.cotisation[0] > 0 ? QStringLiteral("Oui") : QString();
  // With 80 due, 30 paid gives "Partiel" and nothing paid gives "Non".
  if (verse < du) return verse > 0 ? QStringLiteral("Partiel") : QStringLiteral("Non");
  return verse > 0 ? QStringLiteral("Oui") : QStringLiteral("Non");
}

QStringList ligne(const JoueursRec& j, const QString& championnat, const QString& club, const QString& dossiercommun,
                  lectureunique::Releve* releve) {
  if (j.estvide()) return {};
  QString nom = nettoyerchaine(j.nom);
  double du = 0;
  // Fills columns 20 and 21 together: the state is returned and the amount comes back through du.
  // The order of the texts below is the order of the columns, with zones[10] in column 12.
  const QString paye = cot(j, dossiercommun, du, releve);
  return {nom,
          formatnompropre(j.prenom.trimmed()),
          championnat,
          formatnompropre(club.trimmed()),
          j.adresse.trimmed(),
          j.complementadresse.trimmed(),
          j.codepostal.trimmed(),
          j.ville.trimmed(),
          j.telephone.trimmed(),
          j.portable.trimmed(),
          j.email.trimmed(),
          j.zones[10].trimmed(),
          j.datenaissance.trimmed(),
          j.lieunaissance.trimmed(),
          j.auclubdepuis.trimmed(),
          j.poste.trimmed(),
          j.categorie.trimmed(),
          j.numlicence.trimmed(),
          j.datelicence.trimmed(),
          paye,
          montanteff(du),
          j.typelicence.trimmed(),
          j.nationalite.trimmed(),
          entiereff(j.poids),
          entiereff(j.taille),
          entiereff(j.pointure),
          entiereff(j.dossard)};
}

QString titrecolonne12(const QString& titrezonelibre) {
  return titrezonelibre.contains(QStringLiteral("Zone libre,")) ? QString() : titrezonelibre;
}

// The name is not trimmed here, so the caller does it. When two players share a short name, the
// first record is returned.
int numenrj(const QVector<JoueursRec>& fiches, const QString& joueur) {
  const QString cherche = joueur.toUpper();
  for (int i = 0; i < fiches.size() && i < JoueursRec::nbfiches; ++i)
    if (nomjoueur(fiches[i]).toUpper() == cherche) return i + 1;
  return 0;
}

Remplissage listotal(const QString& dossierchamp, const QString& nomequipe, bool championnat, Plage p,
                     const QString& dossiercommun, const Progression& progression) {
  Remplissage r;
  const QVector<ClassemRec> equipes = equipeseff(dossierchamp);
  const int courante = numeroequipeeff(equipes, nomequipe);
  // The current team must have a readable players file even when the whole championship is asked
  // for; otherwise fait stays false and no team is filled.
  if (courante == 0 || !fichieseff(dossierchamp, courante)) return r;
  r.fait = true;
  const auto ecrireequipe = [&](int numero) {
    const auto fiches = fichieseff(dossierchamp, numero);
    if (!fiches) return;
    // The second bound protects a file with fewer records than the range: 1 to 80 on 70 records
    // stops at 70.
    for (int k = p.premier; k <= p.dernier && k <= fiches->size(); ++k)
      ajoutereff(r.lignes, (*fiches)[k - 1], QString(), equipes[numero - 1].nomequipe, dossiercommun, r.cotisations);
  };
  if (!championnat) {
    ecrireequipe(courante);
    return r;
  }
  for (int b = 1; b <= equipes.size(); ++b) {
    if (progression) progression(b, int(equipes.size()));
    // ouvrirj by name: the first team of that name gives the players file
    const int numero = numeroequipeeff(equipes, equipes[b - 1].nomequipe);
    if (numero > 0) ecrireequipe(numero);
  }
  return r;
}

RemplissageListe inscrlistesauvee(const QString& cheminliste, const QString& dossiercommun,
                                  const Progression& progression) {
  RemplissageListe r;
  const QString chemin = chemins::fichierordinaire(cheminliste);
  if (chemin.isEmpty() || !QFileInfo(chemin).isFile()) {
    r.etat = RemplissageListe::absente;
    return r;
  }
  const qint64 taille = QFileInfo(chemin).size();
  // Compares the size with the nearest whole number of records. A file of 2.4 records rounds to 2
  // and is refused; one of 0.3 rounds to 0, passes, and gives no lines.
  const qint64 arrondi = qint64(std::nearbyint(double(taille) / LjxRec::longueur));
  if (arrondi >= 1 && taille != arrondi * LjxRec::longueur) {
    r.etat = RemplissageListe::nonconforme;
    return r;
  }
  const int n = int(taille / LjxRec::longueur);
  const QVector<LjxRec> lignes = lireprive<LjxRec>(chemin, 1, n).value_or(QVector<LjxRec>());
  QString derniermanquant;
  for (int i = 1; i <= lignes.size(); ++i) {
    if (progression) progression(i, n);
    const LjxRec& l = lignes[i - 1];
    const QString dossier = l.dossier.trimmed();
    if (!dossier.isEmpty() && !QFileInfo(dossier).isDir()) {
      // Consecutive lines with the same missing folder give one entry: A, A, B is reported as A
      // and B. The line is not dropped here; the folder tests below decide that.
      if (dossier != derniermanquant) {
        derniermanquant = dossier;
        if (!r.dossiersmanquants.isEmpty()) r.dossiersmanquants += QStringLiteral("\r\n");
        r.dossiersmanquants += dossier;
      }
    }
    const QString championnat = l.championnat.trimmed();
    // The name is checked before it is joined to the folder, so that a list line cannot lead
    // outside it.
    if (championnat.isEmpty() || !nomsimpleeff(championnat)) continue;
    const QString dossierchamp = ::championnat::chemin(dossier, championnat);
    // isDir follows symbolic links, hence the separate isSymLink test that refuses a link to a
    // folder.
    if (!dossierchamp.endsWith(QStringLiteral(".~6K"), Qt::CaseInsensitive) || !QFileInfo(dossierchamp).isDir() ||
        QFileInfo(dossierchamp).isSymLink())
      continue;
    const QString joueur = l.joueur.trimmed();
    const QString equipe = l.equipe.trimmed();
    if (joueur.isEmpty() || equipe.isEmpty() || !nomsimpleeff(equipe)) continue;
    // Read again for each line, as two lines may point to different championships.
    const QVector<ClassemRec> equipes = equipeseff(dossierchamp);
    const int numero = numeroequipeeff(equipes, equipe);
    if (numero == 0) continue;
    const auto fiches = fichieseff(dossierchamp, numero);
    if (!fiches) continue;
    const int k = numenrj(*fiches, joueur);
    // A player no longer in the team gives no row. The club comes from the teams file, not from
    // the text saved in the list.
    if (k > 0)
      ajoutereff(r.lignes, (*fiches)[k - 1], championnat, equipes[numero - 1].nomequipe, dossiercommun, r.cotisations);
  }
  return r;
}

}  // namespace remplissageeffectif
