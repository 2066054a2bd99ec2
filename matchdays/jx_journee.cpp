/*
 * Works on the records of the open day and teams files and returns values or French sentences,
 * without touching a widget. The grid's rows go through ecrirelignes, which merges them into the
 * stored records, replaces the day file and counts the level matches that messagenuls then
 * announces. exemptdujour goes the other way, comparing the stored matches with the teams file.
 * The functions using numbered files need them open beforehand, and ecrirelignes hands its own
 * back open.
 */
#include "matchdays/jx_journee.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "core/classemrec.h"
#include "core/dates.h"
#include "socle/ecrituresure.h"
#include "core/enregistrements.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/rencontres.h"
#include "core/textes.h"

namespace jxjournee {

// Also serves as a marker: ecrirelignes compares the date with this text to know that none was
// entered.
const QString invitationdate = QStringLiteral("Zone de la date (Cliquez ici avec le bouton DROIT)");

QString libellejournee(int jour) {
  return QLatin1Char(' ') + texteordinal(jour, 0, QStringLiteral(" Journée")) + QLatin1Char(' ');
}

QString texteexempt(const QString& nom) {
  return QStringLiteral("  Exempt : ") + formatnompropre(nom) + QStringLiteral("  ");
}

// Looks for the first team, in teams file order, that no match names. With 5 teams, the 2 matches
// name 4 of them and the fifth is returned.
QString exemptdujour() {
  const Globales& g = G();
  if (g.nbequipes % 2 == 0) return QString();
  const int matchs = g.nbequipes / 2;
  QVector<JournRec> jour(matchs);
  for (int k = 1; k <= matchs; ++k) {
    lireenr(numero::journee, k, jour[k - 1]);
    // A day still being filled names no exempt team.
    if (nomcompare(jour[k - 1].equipedom).isEmpty() || nomcompare(jour[k - 1].equipeext).isEmpty()) return QString();
  }
  // The smaller of the two counts, so that a short teams file is not read past its end.
  const int n = std::min<int>(g.nbequipes, fichier(numero::classem).nombreEnregistrements());
  for (int i = 1; i <= n; ++i) {
    ClassemRec e;
    lireenr(numero::classem, i, e);
    const QString nom = nomcompare(e.nomequipe);
    const bool joue = std::any_of(jour.cbegin(), jour.cend(), [&](const JournRec& m) {
      return nomcompare(m.equipedom) == nom || nomcompare(m.equipeext) == nom;
    });
    if (!joue) return nom;
  }
  return QString();
}

int ecrirelignes(const QVector<Ligne>& lignes, const QString& date, bool nulsinterdits,
                 const Releve* lu) {
  enregistrements::verifierLongueur<JournRec>(numero::journee);
  FichierAleatoire& f = fichier(numero::journee);
  const QString chemin = f.chemin();
  constexpr int L = JournRec::longueur;
  // The new day is built whole from the old file, records past the grid and a cut tail included.
  const qint64 taille = f.taille();
  // Rounded up so that a partial last record gets a full slot: if L were 100, 950 bytes would need
  // 10 records. Slots beyond the file start as zeros.
  const int enrs = std::max<int>(int(lignes.size()), int((taille + L - 1) / L));
  QByteArray octets(qint64(enrs) * L, '\0');
  if (enrs > 0) f.lire(1, enrs, octets.data());
  // Takes off the bytes added by the rounding, unless the rows need them: in the same example 8
  // rows keep 950 bytes, 10 rows give 1000.
  octets.truncate(std::max<qint64>(taille, qint64(lignes.size()) * L));
  int nuls = 0;
  const QString dt = enleverblancs(date);
  for (int r = 1; r <= lignes.size(); ++r) {
    const Ligne& l = lignes[r - 1];
    JournRec m;
    // Starts from the stored record so that the fields not set below survive. Names and goals are
    // then cut to their widths in the record.
    m.lire(octets.constData() + qint64(r - 1) * L);
    m.equipedom = enleverblancsdroite(l.dom).left(JournRec::largeurnom);
    m.butsdom = enleverblancsdroite(l.butsdom).left(JournRec::largeurbuts);
    m.butsext = enleverblancsdroite(l.butsext).left(JournRec::largeurbuts);
    m.equipeext = enleverblancsdroite(l.ext).left(JournRec::largeurnom);
    if (dt != invitationdate) m.datetexte = dt.left(JournRec::largeurdatetexte);
    const QString bd = enleverblancs(m.butsdom), be = enleverblancs(m.butsext);
    // A match whose score has been erased can't keep its penalty-kick mark.
    if (bd.isEmpty() && be.isEmpty()) m.tirsaubut = 0;
    // Texts are compared, not numbers, and two empty scores are a match not played, not a draw.
    if (!bd.isEmpty() && bd == be && nulsinterdits) ++nuls;
    m.ecrire(octets.data() + qint64(r - 1) * L);
  }
  // One rename over the old day: a kill or a full disk leaves the old day or the new, never a mix.
  f.fermer();
  try {
    ecrituresure::remplacer(chemin, octets, lu);
  } catch (...) {
    f.ouvrir(chemin, L);
    throw;
  }
  f.ouvrir(chemin, L);
  return nuls;
}

// A single match gives "1 match nul", two give "2 matchs nuls".
QString messagenuls(int nombre) {
  const QString s = nombre == 1 ? QString() : QStringLiteral("s");
  return QStringLiteral("Il y a ") + QString::number(nombre) + QStringLiteral(" match") + s + QStringLiteral(" nul") + s +
         QStringLiteral(" pour cette journée.\r\n\r\n") +
         QStringLiteral("Or vous avez indiqué, dans le fichier des paramètres, que les matchs nuls n'étaient pas "
                        "autorisés.\r\n\r\nVeuillez vérifier svp");
}

// Puts the winner's figure first, whichever side it played on: a home side beaten 4 to 5 gives
// "l'a emporté 5 tirs au but à 4."
AnnonceTirs annoncetirs(const JournRec& m) {
  AnnonceTirs a;
  const QString dom = formatnompropre(m.equipedom), ext = formatnompropre(m.equipeext);
  a.phrase = dom + QStringLiteral(" - ") + ext + QStringLiteral(" s'est terminé par l'épreuve des tirs au but");
  const int vd = valeurbuts(m.butsdom), ve = valeurbuts(m.butsext);
  if (vd == ve) {
    a.egal = true;
    return a;
  }
  a.domgagne = vd > ve;
  const QString gagnant = a.domgagne ? dom : ext;
  const QString tg = textebuts(a.domgagne ? m.butsdom : m.butsext).toString();
  const QString tp = textebuts(a.domgagne ? m.butsext : m.butsdom).toString();
  // Level scores have already returned, so the larger value is the winner's and decides between
  // "tir" and "tirs".
  a.phrase += QStringLiteral(" et ") + gagnant + QStringLiteral(" l'a emporté ") + tg +
              (std::max(vd, ve) > 1 ? QStringLiteral(" tirs ") : QStringLiteral(" tir ")) + QStringLiteral("au but à ") +
              tp + QLatin1Char('.');
  return a;
}

QString textepointstirs(const JournRec& m, int ptsdom, int ptsext) {
  auto mot = [](int p) { return p > 1 ? QStringLiteral(" points ") : QStringLiteral(" point "); };
  return QString::number(ptsdom) + mot(ptsdom) + QStringLiteral("pour ") + formatnompropre(m.equipedom) +
         QStringLiteral(" et ") + QString::number(ptsext) + mot(ptsext) + QStringLiteral("pour ") +
         formatnompropre(m.equipeext);
}

// The division drops a partial record: 880 bytes give 10 teams. The clamp comes before the cast,
// which could otherwise wrap to a wrong or negative count.
int16_t nbequipes(qint64 taille) {
  return int16_t(std::clamp<qint64>(taille / ClassemRec::longueur, 0, INT16_MAX));
}

QString messagetronque(qint64 taille) {
  return messagelongueur(QStringLiteral("des équipes"), QStringLiteral("CLASSEM.BRL"), taille, ClassemRec::longueur,
                         QStringLiteral("équipe"), true);
}

QString textebuteurs(const ButRec& buts) {
  const Globales& g = G();
  QString t;
  for (int i = 0; i < ButRec::nblignes; ++i) {
    const QString nom = formatnompropre(buts.buteurs[size_t(i)]);
    // An empty slot is skipped, not taken as the end, so later scorers still appear.
    if (nom.isEmpty()) continue;
    // Names up to 15 characters are padded to 16 and end in the same column; longer ones get one
    // leading space and run past it.
    t += nom.size() <= 15 ? nom.rightJustified(16) : QLatin1Char(' ') + nom;
    t += QStringLiteral("  ");
    const int genre = buts.natures[size_t(i)];
    // The bounds keep a stored value outside the table from indexing it; the line then goes
    // without its kind of goal.
    if (genre > 0 && genre < int(g.typesbuts.size()))
      t += (g.typesbuts[size_t(genre)][1] + g.typesbuts[size_t(genre)][0]).toLower();
    if (buts.minutes[size_t(i)] >= 1)
      t += QStringLiteral(" à la ") + QString::number(buts.minutes[size_t(i)]) + QStringLiteral("ème");
    t += QStringLiteral("\r\n");
  }
  return t;
}

void supprimerfichiersvides(const QString& dossier) {
  if (dossier.isEmpty()) return;
  const QFileInfo info(dossier);
  // A relative path is refused because it would depend on the current directory.
  if (!info.isAbsolute() || !info.isDir()) return;
  const QString racine = info.canonicalFilePath();
  if (racine.isEmpty()) return;
  const QDir d(racine);
  const auto entrees = d.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QFileInfo& f : entrees) {
    // On Unix the System filter also lists broken links, sockets and devices, which are left out
    // here.
    if (f.isSymLink() || !f.isFile() || f.size() != 0) continue;
    if (QFileInfo(f.absolutePath()).canonicalFilePath() != racine) continue;
    // The result is ignored: a file that can't be removed stays, and the loop goes on.
    QFile::remove(f.absoluteFilePath());
  }
}

}  // namespace jxjournee
