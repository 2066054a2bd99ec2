/*
 * Turns player, team and match-day data into what the sheet shows, without touching a grid. The
 * letterhead, name block and team functions return cells with column, row and text, which
 * Convoca::ecrire() puts in place; the list functions return tab-separated entries for the
 * drop-down cells. joueursequipe() and joueursliste() supply the entries whose player record, when
 * there is one, gives blocadresse() its address. Stored texts go through nettoyerchaine() before
 * they are tested or shown.
 */
#include "clubadmin/callups/convocation.h"

#include <QFileInfo>
#include <algorithm>

#include "championships/dossierchampionnat.h"
#include "core/buteurs.h"
#include "core/classemrec.h"
#include "core/lecturesprivees.h"
#include "core/textes.h"
#include "socle/ansi.h"
#include "socle/chemins.h"

namespace convocation {

// The order is the option index used by tick boxes, flags and Options alike, so a label cannot be
// moved alone.
const std::array<const char*, 7> libellesoptions{
    "Imprimer aussi l'équipe de la journée", "Sans nom de joueur", "Imprimer les adresses",
    "Pas de listes déroulantes", "Nom et adresse à droite   (Pour enveloppe à fenêtre)", "Listes vides",
    "Afficher la date du jour "};

// Reads the leading digits and stops at the first other character: "1x" gives 1, "-1" gives -1,
// and a text such as "Club" or an empty cell gives 0. The bound on n ends the loop at 999999 at
// the latest, well short of overflow.
int drapeau(const QString& texte) {
  const QString t = texte.trimmed();
  int n = 0;
  qsizetype i = 0;
  const bool negatif = t.startsWith(QLatin1Char('-'));
  if (negatif) ++i;
  for (; i < t.size() && t[i].isDigit() && n < 100000; ++i) n = n * 10 + t[i].digitValue();
  return negatif ? -n : n;
}

QVector<Cellule> entete(const QVector<std::pair<bool, QString>>& lignes) {
  QVector<Cellule> c;
  for (const auto& [coche, texte] : lignes)
    if (coche && !texte.isEmpty() && c.size() < 5) c.push_back({1, int(c.size()) + 1, texte});
  return c;
}

Adresse adressede(const JoueursRec& j) {
  Adresse a;
  a.adresse = enleverblancsdroite(nettoyerchaine(j.adresse));
  a.complement = enleverblancsdroite(nettoyerchaine(j.complementadresse));
  // A complement made of blanks becomes empty, since blocadresse() chooses its layout by
  // isEmpty().
  if (a.complement.trimmed().isEmpty()) a.complement.clear();
  // The postcode is padded or cut to exactly 5 characters, so the town starts at the same place:
  // "750" becomes "750", two blanks of padding, two more blanks, then the town.
  a.ville = nettoyerchaine(j.codepostal).leftJustified(5, QLatin1Char(' '), true) + QStringLiteral("  ") +
            enleverblancsdroite(nettoyerchaine(j.ville));
  return a;
}

// Option 1 or an empty name gives no cells at all. A player without a record still gets his name,
// but no address even when option 2 asks for it.
QVector<Cellule> blocadresse(const QString& nom, const std::optional<JoueursRec>& joueur, const Options& o) {
  QVector<Cellule> c;
  if (o[1] || nom.isEmpty()) return c;
  const bool adresses = o[2] && joueur.has_value();
  const Adresse a = joueur ? adressede(*joueur) : Adresse{};
  if (o[4]) {
    c.push_back({5, 7, nom});
    if (!adresses) return c;
    c.push_back({5, 8, a.adresse});
    if (!a.complement.isEmpty()) c.push_back({5, 9, a.complement});
    // Without a complement the town moves up from row 10 to row 9, leaving no blank line in the
    // address.
    c.push_back({5, a.complement.isEmpty() ? 9 : 10, a.ville});
    return c;
  }
  c.push_back({1, 7, nom});
  if (!adresses) return c;
  const QString cinq(5, QLatin1Char(' '));
  // On the left the address fits on one line, its parts five blanks apart, or ten where the
  // complement is missing.
  c.push_back({1, 8, a.complement.isEmpty() ? a.adresse + cinq + cinq + a.ville
                                            : a.adresse + cinq + a.complement + cinq + a.ville});
  return c;
}

// 7 gives "07" and two blanks; zero or a negative number gives an empty text.
QString dossard(int16_t n) {
  return n > 0 ? QStringLiteral("%1  ").arg(int(n), 2, 10, QLatin1Char('0')) : QString();
}

QVector<Cellule> equipedujour(const EquipRec& f) {
  QVector<Cellule> c{{2, 24, QStringLiteral("Equipe")}, {4, 24, QStringLiteral("Remplaçants")}};
  // Each column keeps its own row: a substitute never lands on another's row.
  int titulaire = 25, remplacant = 25;
  // Blank places are skipped and the names close up from row 26, so eleven players end at row 36
  // and ten substitutes at row 35, inside the block styled for them.
  for (int b = 1; b <= 11; ++b) {
    const QString t = nettoyerchaine(f.titulaires[size_t(b - 1)]);
    if (!t.trimmed().isEmpty()) {
      ++titulaire;
      c.push_back({1, titulaire, dossard(f.dossardstitulaires[size_t(b - 1)])});
      c.push_back({2, titulaire, formatnompropre(t, 1)});
    }
    if (b > 10) continue;
    const QString r = nettoyerchaine(f.remplacants[size_t(b - 1)]);
    if (r.trimmed().isEmpty()) continue;
    ++remplacant;
    c.push_back({3, remplacant, dossard(f.dossardsremplacants[size_t(b - 1)])});
    c.push_back({4, remplacant, formatnompropre(r, 1)});
  }
  return c;
}

namespace {

// Both hours are included, with four entries for each: 6 to 22 gives 17 x 4 = 68 entries, from
// 06h00 to 22h45.
QString heuresconvocation(const QString& avant, int de, int a) {
  QString l;
  for (int h = de; h <= a; ++h)
    for (const char* m : {"h00", "h15", "h30", "h45"})
      l += avant + QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')) + QLatin1String(m) + QLatin1Char('\t');
  return l;
}

}  // namespace

QString listerendezvous() { return heuresconvocation(QStringLiteral("Rendez-vous à "), 6, 22); }
QString listematchs() { return heuresconvocation(QStringLiteral("Match à "), 8, 22); }

// Convoca::liste() selects the first two entries by position, so their order matters.
QString listelieux() {
  return QStringLiteral("A domicile\tA l'extérieur\tSur terrain neutre");
}

QString listetransports() {
  return QStringLiteral("Transport par autocar\tTransport par voiture\tTransport par train\tTransport par avion");
}

// choisi is an index into noms, blanks included, and not into the list returned; the caller
// converts it. It stays -1 without a match, and if a name occurs twice the last one wins.
QString listeadversaires(const QStringList& noms, const QString& adversaire, int& choisi) {
  choisi = -1;
  QString l;
  const QString cherche = adversaire.trimmed().toUpper();
  for (int k = 0; k < noms.size(); ++k) {
    const QString n = nettoyerchaine(noms[k]).trimmed();
    if (n.isEmpty()) continue;
    l += formatnompropre(n) + QLatin1Char('\t');
    if (!cherche.isEmpty() && n.toUpper() == cherche) choisi = k;
  }
  return l;
}

QString listedates(const QStringList& datesjournees) {
  QString l;
  for (const QString& d : datesjournees) {
    const QString t = enleverblancsdroite(nettoyerchaine(d));
    if (!t.isEmpty()) l += QStringLiteral("Le ") + formatnompropre(t) + QLatin1Char('\t');
  }
  return l;
}

QString titre(const QString& chemin) {
  return chemin.toUpper().endsWith(QLatin1String(".SS6")) ? QStringLiteral("Convocation,   Fichier par défaut")
                                                          : QStringLiteral("Convocation,   ") + chemin;
}

// A stored value that does not end in .COV comes back empty, the same ending valeurretenue()
// demands before storing.
QString feuilleretenue(const QString& valeur) {
  const QString t = nettoyerchaine(valeur).trimmed();
  return t.toUpper().endsWith(QLatin1String(".COV")) ? t : QString();
}

// A path longer than the field gives an empty text instead of being cut, as a cut path would name
// another file.
QString valeurretenue(const QString& chemin, int largeur) {
  if (!chemin.toUpper().endsWith(QLatin1String(".COV")) || chemin.size() > largeur) return QString();
  // A path the stored code page cannot hold would come back as another file;
  // a control character would make the settings file read as damaged.
  const bool controle = std::any_of(chemin.cbegin(), chemin.cend(), [](QChar c) { return c.unicode() < 0x20; });
  return ansi::representable(chemin) && !controle ? chemin : QString();
}

// No value means the players could not be read, which inscrlistej() tells apart from an empty
// list. Empty records are skipped, so a place in the list is not a record number; that is why each
// entry carries its own record.
std::optional<QVector<Entree>> joueursequipe(int equipe, const QString& dossier) {
  const auto fiches = lecturesprivees::joueurs(equipe, dossier);
  if (!fiches) return std::nullopt;
  QVector<Entree> l;
  for (int k = 0; k < fiches->size() && k < JoueursRec::nbjoueurs; ++k) {
    const JoueursRec& j = (*fiches)[k];
    if (j.estvide()) continue;
    l.push_back({formatnompropre(enleverblancsdroite(nettoyerchaine(j.nom))) + QLatin1Char(' ') +
                     formatnompropre(enleverblancsdroite(nettoyerchaine(j.prenom))),
                 j});
  }
  return l;
}

// Finds the player by four names: folder, championship, team and player. A blank one ends the
// search at once. Team and player are compared in upper case and without outer blanks.
std::optional<JoueursRec> joueurdeligne(const LjxRec& l) {
  const QString dossier = nettoyerchaine(l.dossier).trimmed();
  const QString championnat = nettoyerchaine(l.championnat).trimmed();
  const QString equipe = nettoyerchaine(l.equipe).trimmed().toUpper();
  const QString joueur = nettoyerchaine(l.joueur).trimmed().toUpper();
  if (dossier.isEmpty() || championnat.isEmpty() || equipe.isEmpty() || joueur.isEmpty()) return std::nullopt;
  // Both names stay inside their folders.
  if (chemins::dansDossier(dossier, championnat + QStringLiteral(".~6K")).isEmpty()) return std::nullopt;
  const QString dossierchamp = ::championnat::chemin(dossier, championnat);
  if (!QFileInfo(dossierchamp).isDir()) return std::nullopt;
  const QVector<ClassemRec> equipes = lecturesprivees::equipes(dossierchamp);
  for (int n = 1; n <= equipes.size(); ++n) {
    if (nettoyerchaine(equipes[n - 1].nomequipe).trimmed().toUpper() != equipe) continue;
    // Players are read by the team's place in the table, counted from 1. The first team with that
    // name decides; a later one of the same name is not tried.
    const auto fiches = lecturesprivees::joueurs(n, dossierchamp);
    if (!fiches) return std::nullopt;
    for (const JoueursRec& j : *fiches)
      if (!j.estvide() && nomjoueur(j).toUpper() == joueur) return j;
    return std::nullopt;
  }
  return std::nullopt;
}

QVector<Entree> joueursliste(const QVector<LjxRec>& lignes) {
  QVector<Entree> l;
  // A line whose player is not found still gets an entry, so entries and lines stay in step.
  for (const LjxRec& r : lignes) l.push_back({r.joueur, joueurdeligne(r)});
  return l;
}

}  // namespace convocation
