/*
 * Counts one player's matches, goals and cards in teams of several championships and words the
 * messages and hover texts that go with them. A championship is first picked from a list already
 * scanned, numeroequipe then turns the team's name into its number, and ligne reads the team
 * through equipelue and has compter add up the days. verifierdepot follows the same first steps to
 * accept or refuse a pair before it is listed. Nothing is written to the global state; only the
 * open folder is taken from it.
 */
#include "teamstats/joueurchampionnats.h"

#include <QDir>
#include <QFileInfo>

#include "core/buteurs.h"
#include "core/globales.h"
#include "core/lecturesprivees.h"
#include "core/textes.h"

namespace joueurchampionnats {

namespace {

// Accepts a plain name only: one that could lead to another folder, or that holds a control
// character such as NUL or a line break, is refused.
bool nomacceptejc(const QString& nom) {
  if (nom.isEmpty() || nom.contains(QLatin1Char('/')) || nom.contains(QLatin1Char('\\')) ||
      nom.contains(QLatin1String("..")))
    return false;
  for (QChar c : nom)
    if (c.category() == QChar::Other_Control) return false;
  return true;
}

// A stored text as compared: up to its first NUL, trimmed, upper-cased.
QString textecomparejc(const QString& t) { return enleverblancs(nettoyerchaine(t)).toUpper(); }

}  // namespace

QString dossierparent() {
  const QString courant = G().repertoirecourant;
  if (courant.isEmpty()) return {};
  // Keeps the path without its last part: "/ligues/D1" gives "/ligues".
  return QFileInfo(courant).absolutePath();
}

QVector<balayage::Championnat> championnats() { return balayage::championnats(dossierparent()); }

std::optional<balayage::Championnat> basculerchampionnat(const QString& nom,
                                                         const QVector<balayage::Championnat>& liste,
                                                         const QString& dossier) {
  const QString n = nom.trimmed();
  // The name is checked before the folder is tried, so even a row that knows its folder is refused
  // for a bad name. A folder that is empty or no longer listed falls through to the search by
  // name.
  if (!nomacceptejc(n)) return std::nullopt;
  if (const balayage::Championnat* c = balayage::parledossier(liste, dossier)) return *c;
  if (const balayage::Championnat* c = balayage::trouver(liste, n)) return *c;
  return std::nullopt;
}

int numeroequipe(const balayage::Championnat& c, const QString& equipe) {
  const QString cherche = enleverblancs(equipe).toUpper();
  // A blank name must stop here, or it would match the first team whose stored name is blank.
  if (cherche.isEmpty()) return 0;
  for (int k = 0; k < c.equipes.size(); ++k)
    if (textecomparejc(c.equipes[k].nomequipe) == cherche) return k + 1;
  return 0;
}

Compteurs compter(const equipelue::Equipe& e, int jours, const QString& cle) {
  Compteurs n;
  n.tm = std::max(jours, 0);
  // An empty key would be a leading part of every goal line and credit the player with all of
  // them; only the number of days is returned.
  if (cle.isEmpty()) return n;
  for (int d = 1; d <= jours; ++d) {
    if (e.avecbuts) {
      const ButRec& b = e.but(d);
      for (int k = 0; k < ButRec::nblignes; ++k) {
        const QString s = textecomparejc(b.buteurs[size_t(k)]);
        if (s.isEmpty()) continue;
        // The comparison adds 1 or 0. It runs opposite to the one for the sheets: the stored text
        // must begin with the key, so for "DUPONT J." a scorer stored as "DUPONT" is not counted,
        // while the same text among the substitutes is.
        n.bu += s.startsWith(cle);
        n.pd += textecomparejc(b.passeurs[size_t(k)]).startsWith(cle);
      }
    }
    const EquipRec& f = e.feuille(d);
    // A fresh counter for each day, whose values are then added to the totals.
    CompteursJoueur c;
    compterfeuille(f, cle, false, c);
    n.mn += c.minutesjouees;
    n.t += c.nbtitulaire;
    n.e += c.nbentre;
    n.s += c.nbsorti;
    n.cr += c.nbsortiecarton;
    n.bl += c.nbsortieblessure;
    // any_of yields one at most, so a player matched by two lines of the same sheet still counts
    // once that day.
    n.r += std::any_of(f.remplacants.begin(), f.remplacants.end(),
                       [&](const QString& nom) { return equipelue::commencepar(nom, cle); });
    n.cj += std::any_of(f.avertis.begin(), f.avertis.end(),
                        [&](const QString& nom) { return equipelue::commencepar(nom, cle); });
  }
  return n;
}

std::optional<Ligne> ligne(const balayage::Championnat& c, const QString& equipe, const QString& cle) {
  const int numero = numeroequipe(c, equipe);
  if (numero == 0) return std::nullopt;
  const int jours = balayage::dernierejournee(c);
  const equipelue::Equipe e = equipelue::lire(numero, equipe, jours, c.dossier);
  // lire reports the sheets file even for 0 days, so a championship without a scored day still
  // gives a row of zeros; only a team without sheets gives none.
  if (!e.avecfeuilles) return std::nullopt;
  Ligne l;
  // The opening bracket matters to legende, which takes the text before it as the team's name.
  l.libelle = formatnompropre(equipe) + QStringLiteral("  (") + formatnompropre(c.nom) + QLatin1Char(')');
  l.c = compter(e, jours, cle);
  return l;
}

// The first check that fails gives the answer, so a pair already listed is reported as such even
// when the player is not in the team.
Depot verifierdepot(const QVector<Paire>& inscrites, const Paire& p, const QString& joueur,
                    const QVector<balayage::Championnat>& liste) {
  const std::optional<balayage::Championnat> c = basculerchampionnat(p.championnat, liste, p.dossier);
  if (!c) return Depot::championnatrefuse;
  const int numero = numeroequipe(*c, p.equipe);
  if (numero == 0) return Depot::equipeabsente;
  const auto joueurs = lecturesprivees::joueurs(numero, c->dossier);
  if (!joueurs) return Depot::sansjoueurs;
  // Equal names are a duplicate unless both pairs know their folders and these differ: two
  // championships of the same name in different folders may both be listed. If either folder is
  // unknown, the names alone decide. They are compared here exactly, case included.
  for (const Paire& q : inscrites)
    if (q.equipe == p.equipe && q.championnat == p.championnat &&
        (q.dossier.isEmpty() || p.dossier.isEmpty() || q.dossier == c->dossier))
      return Depot::dejainscrite;
  const QString cle = enleverblancs(joueur).toUpper();
  // A blank player name never matches, even against a blank record, and ends as joueurabsent.
  for (const JoueursRec& j : *joueurs)
    if (!cle.isEmpty() && enleverblancs(nomjoueur(j)).toUpper() == cle) return Depot::accepte;
  return Depot::joueurabsent;
}

QString messagedejainscrite() {
  return QStringLiteral("Vous avez déjà inscrit cette équipe pour le même Championnat.") + CRLF +
         QStringLiteral("Veuillez vérifier svp.");
}

QString messagejoueurabsent(const QString& joueur, const QString& equipe) {
  return enleverblancs(joueur) + QStringLiteral(" n'a pas été trouvé dans l'équipe ") + articlede(equipe) +
         QStringLiteral(".") + CRLF + QStringLiteral("Veuillez vérifier svp.");
}

QString messagechampionnatrefuse(const QString& nom) {
  return QStringLiteral("Le championnat \"") + nom.trimmed() +
         QStringLiteral("\" ne se trouve pas dans le dossier des championnats.") + CRLF +
         QStringLiteral("Veuillez vérifier svp.");
}

QString messagegrillevide() { return QStringLiteral("La grille de droite est vide !!"); }

QString messagesansjoueur() { return QStringLiteral("Il n'y a pas de joueur d'inscrit dans la zone de texte."); }

QString consigne() {
  return QStringLiteral("Vous pouvez aussi inscrire manuellement le nom d'un joueur "
                        "à condition de faire suivre ce nom de la 1ère lettre de son prénom suivi d'un point.") +
         CRLF + QStringLiteral("Exemple : MARTIN = MARTIN R.") + CRLF + CRLF +
         QStringLiteral("Appuyez ensuite sur la touche \"Entrée\".");
}

// texte is called with the column first, then the row. The empty-cell message comes before the
// test on column 1, so an empty team cell gets it while a filled one gets no text.
QString legende(int col, int row, const QString& joueur, const std::function<QString(int, int)>& texte) {
  if (row <= 0 || col < 1 || col > 16) return {};
  // An empty cell says so in every column, the team names' column included.
  if (texte(col, row).isEmpty())
    return QStringLiteral("Aucune donnée sous le curseur, passez la souris sur des chiffres svp.");
  if (col == 1) return {};
  const QString p = formatnompropre(joueur);
  QString tn;
  if (row == 17) {
    tn = QStringLiteral("l'ensemble des équipes");
  } else {
    // "Lyon  (Ligue 1)" gives the team "Lyon"; a label without a bracket leaves the name empty.
    const QString t = texte(1, row);
    const int k = t.indexOf(QLatin1Char('('));
    if (k >= 0) tn = formatnompropre(t.left(k));
  }
  // The figures quoted in the percentage sentences come from this row: column 4 matches, 2 the
  // team's total, 6 minutes. Columns 5 and 7 also quote the player's totals from row 17.
  const QString j = texte(4, row), tm = texte(2, row), mn = texte(6, row);
  switch (col) {
    case 2: return QStringLiteral("Nombre total de matchs joués par ") + tn;
    case 3:
      return QStringLiteral("% de matchs joués par ") + p + QStringLiteral(" (") + j +
             QStringLiteral(")  par rapport au total des matchs joués par ") + tn + QStringLiteral("  (") + tm +
             QStringLiteral(")");
    case 4: return QStringLiteral("Nombre de matchs joués par ") + p + QStringLiteral(" avec ") + tn;
    case 5:
      return QStringLiteral("% de matchs joués par ") + p + QStringLiteral(" (") + j + QStringLiteral(") avec ") + tn +
             QStringLiteral(" par rapport au total des matchs qu'il a joué  (") + texte(4, 17) + QStringLiteral(")");
    case 6: return QStringLiteral("Temps passé sur le terrain (en minutes) avec ") + tn;
    case 7:
      return QStringLiteral("% des minutes jouées avec ") + tn + QStringLiteral(" (") + mn +
             QStringLiteral(")  par rapport au temps total (") + texte(6, 17) + QStringLiteral(") joué par ") + p;
    default: break;
  }
  static const char* const noms[] = {"Titularisations", "Remplacements", "Entrées",      "Sorties",         "Cartons jaunes",
                                     "Cartons rouges",  "Blessures",     "Buts marqués", "Passes décisives"};
  // Columns 2 to 7 have returned by now and the first test stops at 16, so the index runs from 0
  // to 8: column 14 takes entry 6, "Blessures".
  return QString::fromUtf8(noms[col - 8]);
}

}  // namespace joueurchampionnats
