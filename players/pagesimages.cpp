/*
 * Works out, without any widget, what a picture window needs: file paths, captions, print
 * positions and the cells of a photo board. For the board, sections() gives the range of records,
 * colonnes() the number of columns, and cases() turns the first record and the columns into grid
 * positions. ouvrirpages() stands apart, as it changes shared state: it reopens the common page
 * file and may have default records written.
 */
#include "players/pagesimages.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "core/buteurs.h"
#include "socle/chemins.h"
#include "core/fichierscrees.h"
#include "core/globales.h"
#include "core/joueursrec.h"
#include "core/journees.h"
#include "core/photos.h"
#include "core/reliqrec.h"
#include "core/textes.h"

namespace pagesimages {

QString nomfichier(int equipe) { return nomFichierNumerote("RELIQ", equipe); }

void ouvrirpages(const QString& chemin) {
  FichierAleatoire& f = fichier(numero::reliq);
  f.fermer();
  // Existence and size are taken before the file is opened, because the choice of default records
  // depends on what was there beforehand.
  const bool existait = QFileInfo(chemin).isFile();
  const qint64 taille = existait ? QFileInfo(chemin).size() : 0;
  f.ouvrir(chemin, ReliqRec::longueur);
  if (!existait) reliqdefaut(0);
  else if (taille < 2000) reliqdefaut(1);
}

// The range test is written as a negation so that a NaN, which fails both comparisons, also gives
// 0.
uint32_t couleurlegende(float stockee) {
  // Negative Longs are the system colours' high bit, as the Single keeps them.
  if (!(stockee >= -2147483648.0f && stockee < 4294967296.0f)) return 0;
  // Going through int64_t keeps negative values defined: -1 becomes 0xFFFFFFFF, where a direct
  // conversion from float to unsigned would be undefined.
  return uint32_t(int64_t(stockee));
}

QString refuschemin(const QString& chemin) { return photos::refuschemin(chemin, longueurchemin); }

QString cheminexistant(const QString& stocke) {
  if (stocke.isEmpty() || QFileInfo::exists(stocke)) return stocke;
  if (!stocke.startsWith(QLatin1Char('/'))) return stocke;
  const QStringList parties = stocke.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QString courant = QStringLiteral("/");
  for (const QString& p : parties) {
    // The path is rebuilt one folder at a time from the root, each name looked up in the folder
    // already found; one missing part gives up the whole search.
    const QString suivant = chemins::resoudre(chemins::sansSeparateurFinal(courant), p);
    if (!QFileInfo::exists(suivant)) return stocke;
    courant = suivant;
  }
  return courant;
}

QString filtreqt(const QString& filtrewindows) {
  const QStringList morceaux = filtrewindows.split(QLatin1Char('|'));
  QStringList filtres;
  for (int i = 0; i + 1 < morceaux.size(); i += 2) {
    QString texte = morceaux[i];
    // "Images (*.bmp)|*.bmp;*.jpg" becomes "Images (*.bmp *.BMP *.jpg *.JPG)". With no bracket
    // indexOf() gives -1, and left(-1) keeps the whole text.
    texte = texte.left(texte.indexOf(QLatin1Char('('))).trimmed();
    QStringList motifs;
    for (const QString& m : morceaux[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      const QString motif = m == QLatin1String("*.*") ? QStringLiteral("*") : m;
      motifs << motif.toLower();
      if (motif.toUpper() != motif.toLower()) motifs << motif.toUpper();
    }
    filtres << texte + QStringLiteral(" (") + motifs.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return filtres.join(QStringLiteral(";;"));
}

bool estarticle(const QString& chemin) { return chemin.toUpper().contains(QLatin1String("ARTL")); }

QString dossierde(const QString& chemin, const QString& actuel) {
  const qsizetype i = std::max(chemin.lastIndexOf(QLatin1Char('/')), chemin.lastIndexOf(QLatin1Char('\\')));
  return i < 0 ? actuel : chemin.left(i + 1);
}

std::optional<QStringList> articles(const QString& dossier) {
  QDir d(dossier);
  if (dossier.isEmpty() || !d.exists()) return std::nullopt;
  QStringList r;
  for (const QFileInfo& f : d.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
    if (f.fileName().toUpper().startsWith(QLatin1String("ARTL"))) r << f.fileName();
  return r;
}

int articlede(const QStringList& elements, const QString& chemin) {
  const QString p = chemin.toUpper();
  // Empty items are skipped because every path ends with an empty text; the first match wins.
  for (int i = 0; i < elements.size(); ++i)
    if (!elements[i].isEmpty() && p.endsWith(elements[i].toUpper())) return i;
  return -1;
}

QString legende(const ReliqRec& r) {
  QString t = r.textelegende().trimmed();
  if (t.isEmpty()) t = QStringLiteral("  ");
  if (r.fichierimage().trimmed().isEmpty()) t += QStringLiteral("     >>> Aucune photo n'est actuellement affichée.");
  return QLatin1Char(' ') + t + QStringLiteral("  ");
}

bool bordureforcee(const QString& texte, int bordure) { return bordure == 0 && texte.trimmed().isEmpty(); }

Place placer(const Options& o, int largeurpage, int hauteurpage, int largeurecran, int hauteurecran,
             int largeurlegende) {
  Place p;
  p.l = o.automatique ? largeurecran : o.largeur;
  p.h = o.automatique ? hauteurecran : o.hauteur;
  // On a page 12000 wide, a picture of 2000 starts at 5000, and a caption of 3000, centred by its
  // own width, at 4500. A picture wider than the page gets a negative x.
  p.x = o.centrerh ? (largeurpage - p.l) / 2 : o.gauche;
  p.y = o.centrerv ? (hauteurpage - p.h) / 2 : o.haut;
  p.ylegende = p.y + p.h + 800;
  p.xlegende = o.centrerh ? (largeurpage - largeurlegende) / 2 : p.x;
  return p;
}

std::optional<Sections> sections(bool joueurs, bool dirigeants) {
  if (!joueurs && !dirigeants) return std::nullopt;
  return Sections{joueurs ? 1 : 66, dirigeants ? 80 : 65};
}

int largeurcolonne(int tapee) { return tapee < 1 ? 1750 : tapee; }

int colonnes(bool automatique, int tapees, int largeurvue, int largeurimage) {
  // largeurcolonne() also keeps the divisor above 0. A view of 9000 with columns of 1750 gives
  // 8800 / 1750 = 5.
  const int c = automatique ? (largeurvue - 200) / largeurcolonne(largeurimage) : tapees;
  return std::max(c, 1);
}

std::vector<Case> cases(const std::vector<QString>& chemins, int premier, int colonnes) {
  std::vector<Case> r;
  int ligne = 1, colonne = 0;
  for (size_t i = 0; i < chemins.size(); ++i) {
    if (chemins[i].trimmed().isEmpty()) continue;
    // Lines go up by two to leave room for the names. From record 66 with two columns, the paths
    // a, empty, b, c give 66 at (1,1), 68 at (1,2) and 69 at (3,1): an empty path takes no cell
    // but still uses its record number.
    if (++colonne > colonnes) {
      colonne = 1;
      ligne += 2;
    }
    r.push_back({premier + int(i), ligne, colonne});
  }
  return r;
}

int lignesvisibles(const std::vector<int>& hauteurs, int hauteurdispo) {
  int somme = 0;
  for (size_t i = 0; i < hauteurs.size(); ++i) {
    somme += hauteurs[i] + 30;
    // With heights 2000, 300, 2000 and 4000 available, the sum reaches 4390 at the third row; two
    // rows fit and 1 is returned.
    if (somme > hauteurdispo) return std::max(int(i + 1) - 2, 1);
  }
  return int(hauteurs.size());
}

QString nomsousphoto(const JoueursRec& j, bool prenomentier) {
  if (prenomentier)
    return formatnompropre(enleverblancsdroite(j.nom) + QLatin1Char(' ') + j.prenom.trimmed(), 0);
  return formatnompropre(nomjoueur(j), 0);
}

int valeurtexte(const QString& texte) {
  static const QRegularExpression nombre(QStringLiteral("^\\s*[-+]?\\d+"));
  const QRegularExpressionMatch m = nombre.match(texte);
  if (!m.hasMatch()) return 0;
  bool ok = false;
  const long long v = m.captured(0).trimmed().toLongLong(&ok);
  // "40000" is held to 32767, but digits too long for a long long give 0.
  return ok ? int(std::clamp<long long>(v, -32768, 32767)) : 0;
}

}  // namespace pagesimages
