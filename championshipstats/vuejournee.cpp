/*
 * Builds a plan of cells for one match day: texts, colours, merged cells and row heights, keyed by
 * row and column. inscr sends the matches that pass the filter through a single Construction,
 * whose row counter moves down the sheet as title, remark and groups are written. Free functions
 * turn one record into the lines of a group. Both clubs' lines start from the same row, so the
 * counter is rewound for the away side and left at the lower end of the two.
 */
#include "championshipstats/vuejournee.h"

#include "core/dates.h"
#include "core/textes.h"
#include "socle/nombres.h"

namespace vuejournee {

namespace {

constexpr int colonnedom = 2, colonneext = 5;
constexpr int bleu = 9, bleufonce = 1, rougefonce = 4, rouge = 12;

QString nombrevue(double v) { return textesimple(float(v)); }
QString siplus(double v) { return v > 0 ? nombrevue(v) : QString(); }

// Case and surrounding blanks do not count. sortie and CRouge split the change lines by this one
// test, so a named line lands in exactly one of them.
bool estrouge(const QString& code) { return enleverblancs(code).toUpper() == QLatin1String("C"); }

// One build: the plan and the rows used so far.
struct Construction {
  const Options& o;
  const TypesButs& types;
  Vue v;
  // The last row taken; writers step it forward before they write, so the first title goes to row
  // 1.
  int lignecourante = 0;
  bool groupeecrit = false;

  Cellule& cel(int row, int col) { return v.cellules[{row, col}]; }

  void ecrire(int col, const QVector<Ligne>& lignes) {
    for (const Ligne& l : lignes) {
      Cellule& c = cel(++lignecourante, col);
      c.texte = l.texte;
      c.couleur = l.couleur;
      c.gras = l.gras;
      groupeecrit = true;
    }
  }
  // Called after each club, so a group with an empty home side still gets its label once the away
  // side has lines. Without a line on either side the label is left out.
  void lege(int row, const QString& texte) {
    if (!groupeecrit) return;
    Cellule& c = cel(row, 1);
    c.texte = texte;
    c.couleur = bleufonce;
    c.gras = false;
    c.souligne = true;
  }

  // With lignecourante at 10 the heading takes row 11, row 12 stays empty, the twelve labels take
  // rows 13 to 24 and the counter ends at 24. match runs this over the same rows for both clubs:
  // coach, free kicks and offsides go to the club's own column, the other values to column 2,
  // where the away sheet's replace the home sheet's.
  void diversbloc(int col, const EquipRec& f) {
    const int c0 = lignecourante;
    for (int r = c0 + 1; r <= c0 + 15; ++r) {
      v.fusions[{r, colonnedom}] = {3, 1};
      v.hauteurs[r] = 330;
    }
    // Replaces the three-column merge the loop has just set on this row, so it has to follow the
    // loop.
    v.fusions[{c0 + 1, colonnedom}] = {4, 1};
    Cellule& entete = cel(c0 + 1, colonnedom);
    entete.texte = libellegroupe(divers);
    entete.gras = entete.souligne = entete.centre = true;
    entete.taille = 14;
    entete.couleur = rougefonce;
    v.hauteurs[c0 + 1] = 380;
    const int r0 = c0 + 2;
    static const char* const libelles[] = {"Entraineur", "Arbitre",   "Stade",         "Spectateurs",
                                           "Recette",    "Etat du terrain", "Conditions atmo.", "Coups Francs",
                                           "Hors Jeu",   "Note du match",   "Durée réelle",    "N° du Match"};
    for (int k = 1; k <= 14; ++k) cel(r0 + k, 1).couleur = bleu;
    for (int k = 1; k <= 12; ++k) cel(r0 + k, 1).texte = QString::fromUtf8(libelles[k - 1]);
    cel(r0 + 2, 1).gras = true;
    cel(r0 + 2, colonnedom).gras = true;
    const auto valeur = [&](int k, int colonne, const QString& t, bool centre = false) {
      Cellule& c = cel(r0 + k, colonne);
      c.texte = t;
      if (centre) c.centre = true;
    };
    valeur(1, col, formatnompropre(f.infosmatch[1]), true);
    cel(r0 + 1, col).gras = true;
    QString arbitre = formatnompropre(f.infosmatch[0]);
    if (o.notearbitre && f.valeursmatch[0] > 0) arbitre += QStringLiteral("  (") + nombrevue(f.valeursmatch[0]) + ')';
    valeur(2, colonnedom, arbitre);
    valeur(3, colonnedom, nettoyerchaine(f.infosmatch[5]));
    valeur(4, colonnedom, siplus(f.valeursmatch[2]));
    valeur(5, colonnedom, siplus(f.valeursmatch[3]));
    valeur(6, colonnedom, nettoyerchaine(f.infosmatch[2]));
    valeur(7, colonnedom, nettoyerchaine(f.infosmatch[3]));
    valeur(8, col, siplus(f.compteursmatch[1]), true);
    valeur(9, col, siplus(f.compteursmatch[2]), true);
    valeur(10, colonnedom, siplus(f.valeursmatch[1]));
    valeur(11, colonnedom, siplus(f.compteursmatch[3]));
    valeur(12, colonnedom, nettoyerchaine(f.infosmatch[4]));
    lignecourante = r0 + 12;
  }

  // Whether the side keeps the file the group reads.
  static bool afichier(int groupe, const Camp& camp) {
    // groupe dereferences camp.buts without a test, so match has to ask this first.
    return groupe == buteurs ? camp.buts.has_value() : camp.feuille.has_value();
  }

  void groupe(int g, int col, const Camp& camp) {
    const int premiere = lignecourante + 1;
    // Without a sheet an empty record stands in, and the const reference keeps that temporary
    // alive to the end of the method.
    const EquipRec& f = camp.feuille ? *camp.feuille : EquipRec();
    switch (g) {
      case titulaires: ecrire(col, joueurs(f, o.notesjoueurs)); break;
      case buteurs: ecrire(col, buteur(*camp.buts, types)); break;
      case sorties: ecrire(col, sortie(f)); break;
      case entrees: ecrire(col, Entree(f)); break;
      case remplacants: ecrire(col, rempl(f)); break;
      case jaunes: ecrire(col, cjaune(f)); break;
      case rouges: ecrire(col, CRouge(f)); break;
      default: diversbloc(col, f); return;
    }
    lege(premiere, libellegroupe(g));
  }

  void match(const Match& m) {
    const JournRec& r = m.rencontre;
    const int t = ++lignecourante;
    const QString textes[] = {QString(), enleverblancsdroite(r.equipedom).toUpper(), enleverblancsdroite(r.butsdom),
                              enleverblancsdroite(r.butsext), enleverblancsdroite(r.equipeext).toUpper()};
    for (int col = 1; col <= 5; ++col) {
      Cellule& c = cel(t, col);
      c.texte = textes[col - 1];
      c.titre = c.gras = c.centre = true;
      c.verrou = col == colonnedom || col == colonneext;
    }
    v.hauteurs[t] = 600;
    v.titres << t;
    const QString rem = remarque(r);
    if (!rem.isEmpty()) {
      // The remark covers three rows. With the title on row 1 it fills rows 2 to 4 and the first
      // group line goes to row 5; without a remark row 2 stays blank and the groups start on row
      // 3.
      lignecourante = t + 2;
      Cellule& c = cel(t + 1, colonnedom);
      c.texte = rem;
      c.couleur = rouge;
      c.centre = c.souligne = true;
      v.fusions[{t + 1, colonnedom}] = {4, 3};
    }
    ++lignecourante;
    static constexpr int ordre[] = {titulaires, buteurs, sorties, entrees, remplacants, jaunes, rouges, divers};
    for (int g : ordre) {
      if (!o.groupes[size_t(g)]) continue;
      const int debut = lignecourante;
      if (g != divers) groupeecrit = false;
      int fin = 0;
      if (afichier(g, m.dom)) {
        groupe(g, colonnedom, m.dom);
        fin = lignecourante;
      }
      if (afichier(g, m.ext)) {
        lignecourante = debut;
        groupe(g, colonneext, m.ext);
        // The longer side decides where the group ends. Starting after row 2, eleven home lines
        // end on row 13 and nine away lines on row 11, so the counter returns to 13.
        if (fin > 0 && lignecourante <= fin) lignecourante = fin;
      }
      // One blank row follows a group that wrote something; an empty group leaves no gap.
      if (g != divers && groupeecrit) ++lignecourante;
    }
    ++lignecourante;
  }
};

}  // namespace

QString libellegroupe(int groupe) {
  static const char* const libelles[] = {"Buteurs",        "Sorties",        "Entrées", "Remplaçants",
                                         "Cartons Jaunes", "Cartons Rouges", "Divers",  "Titulaires"};
  return groupe >= 0 && groupe < nbgroupes ? QString::fromUtf8(libelles[groupe]) : QString();
}

// Number, name and rating share one index across parallel arrays, so a blank name drops its number
// and rating too.
QVector<Ligne> joueurs(const EquipRec& f, bool notes) {
  QVector<Ligne> l;
  for (size_t i = 0; i < f.titulaires.size(); ++i) {
    const QString nom = formatnompropre(f.titulaires[i]);
    if (nom.isEmpty()) continue;
    Ligne x{QString::number(f.dossardstitulaires[i]) + QStringLiteral("  -  ") + nom};
    if (notes) x.texte += QStringLiteral("    (") + nombrevue(f.notestitulaires[i]) + ')';
    if (estcapitaine(f.titulaires[i])) {
      x.couleur = bleu;
      x.gras = true;
    }
    l << x;
  }
  return l;
}

QVector<Ligne> buteur(const ButRec& b, const TypesButs& types) {
  QVector<Ligne> l;
  for (size_t i = 0; i < b.buteurs.size(); ++i) {
    const QString nom = formatnompropre(b.buteurs[i]);
    if (nom.isEmpty()) continue;
    // A kind outside the table reads as none, as row 0 is empty.
    const int k = b.natures[i] > 0 && size_t(b.natures[i]) < types.size() ? b.natures[i] : 0;
    // k lies between 0 and 17 here: a stored 18 or -1 has become 0. The kind's second text goes
    // before its first, which is lower-cased.
    QString t = nom + QStringLiteral("  ") + types[size_t(k)][1] + types[size_t(k)][0].toLower();
    if (b.minutes[i] > 0) t += QStringLiteral(" à la ") + QString::number(b.minutes[i]) + QStringLiteral("ème");
    l << Ligne{t};
  }
  return l;
}

QVector<Ligne> sortie(const EquipRec& f) {
  QVector<Ligne> l;
  for (size_t i = 0; i < f.sortants.size(); ++i) {
    const QString nom = formatnompropre(f.sortants[i]);
    if (nom.isEmpty() || estrouge(f.codessortie[i])) continue;
    l << Ligne{nom + QStringLiteral(" à la ") + texteordinal(int(f.minutessortie[i]), 0, QStringLiteral("minute"))};
  }
  return l;
}

// The minute is that of the departure on the same change line. The line's code is not looked at,
// so a name on a "C" line is listed too.
QVector<Ligne> Entree(const EquipRec& f) {
  QVector<Ligne> l;
  for (size_t i = 0; i < f.entrants.size(); ++i) {
    const QString nom = formatnompropre(f.entrants[i]);
    if (nom.isEmpty()) continue;
    l << Ligne{nom + QStringLiteral(" à la ") + texteordinal(int(f.minutessortie[i]), 0, QStringLiteral("minute"))};
  }
  return l;
}

QVector<Ligne> rempl(const EquipRec& f) {
  QVector<Ligne> l;
  for (const QString& n : f.remplacants)
    if (!formatnompropre(n).isEmpty()) l << Ligne{formatnompropre(n)};
  return l;
}

QVector<Ligne> cjaune(const EquipRec& f) {
  QVector<Ligne> l;
  for (size_t i = 0; i < f.avertis.size(); ++i) {
    QString t = formatnompropre(f.avertis[i]);
    if (t.isEmpty()) continue;
    const int m = f.minutesavertissement[i];
    if (m > 0) t += QStringLiteral("  à la ") + texteordinal(m, 0, QStringLiteral("minute"));
    l << Ligne{t};
  }
  return l;
}

QVector<Ligne> CRouge(const EquipRec& f) {
  QVector<Ligne> l;
  for (size_t i = 0; i < f.sortants.size(); ++i) {
    const QString nom = formatnompropre(f.sortants[i]);
    if (nom.isEmpty() || !estrouge(f.codessortie[i])) continue;
    l << Ligne{nom + QStringLiteral("  ") + texteordinal(int(f.minutessortie[i]), 0, QString())};
  }
  return l;
}

QString remarque(const JournRec& m) {
  QString datejour = m.datetexte;
  const QString jour = datecourte(0, datejour);
  const QString date = enleverblancs(m.datematch);
  const QString statut = enleverblancs(m.statut);
  // The dates are compared as texts, so both need the same short form to count as equal.
  if (nettoyerchaine(m.datematch).isEmpty() || nettoyerchaine(m.statut).isEmpty() || jour == date) return QString();
  return QStringLiteral("Match ") + statut.toLower() + QStringLiteral(" et") + QStringLiteral(" joué le ") + date;
}

// An item such as "Alpha - Beta" keeps each match in which Alpha or Beta plays, not their meeting
// alone.
bool retenu(const JournRec& m, const QString& filtre) {
  const QString f = enleverblancs(filtre).toUpper();
  if (f == QStringLiteral("Totalité").toUpper()) return true;
  return f.contains(enleverblancs(m.equipedom).toUpper()) || f.contains(enleverblancs(m.equipeext).toUpper());
}

QStringList inscrm(const std::vector<JournRec>& matchs) {
  QStringList l{QStringLiteral("Totalité")};
  for (const JournRec& m : matchs) l << formatnompropre(m.equipedom) + QStringLiteral(" - ") + formatnompropre(m.equipeext);
  return l;
}

// Uses find because [] would add an empty cell on reading. The pointer belongs to the map and
// holds as long as that entry does.
const Cellule* Vue::cellule(int row, int col) const {
  const auto i = cellules.find({row, col});
  return i == cellules.end() ? nullptr : &i->second;
}

QString Vue::texte(int row, int col) const {
  const Cellule* c = cellule(row, col);
  return c ? c->texte : QString();
}

Vue inscr(const QVector<Match>& matchs, const QString& filtre, const Options& o, const TypesButs& types) {
  Construction c{o, types, {}};
  for (const Match& m : matchs)
    if (retenu(m.rencontre, filtre)) c.match(m);
  // Includes the blank row that each match leaves after itself; 0 when the filter keeps no match.
  c.v.lignes = c.lignecourante;
  return c.v;
}

}  // namespace vuejournee
