/*
 * Lists the club's teams, composes the sheet of their results and converts the display settings to
 * and from a parameters record. equipesduclub() walks the championship folders and gives rows
 * holding the folder, the last day and the day dates; requests made from such rows go to
 * composer(), which finds each ticked team's match and places titles and matches on numbered sheet
 * rows. During one pass a Lectures object keeps the teams, the ranking inputs and the computed
 * rankings, so that several teams of one championship do not repeat the work. Team names are
 * compared through nomcompare() on both sides, and nomcasse() serves only for display.
 */
#include "club/results/syntheseclub.h"

#include <map>
#include <optional>

#include <QRegularExpression>

#include "championships/balayage.h"
#include "championships/dossierchampionnat.h"
#include "core/dates.h"
#include "core/globales.h"
#include "core/lecturesprivees.h"
#include "core/parametres.h"
#include "core/rencontres.h"
#include "core/textes.h"
#include "standings/calculclassement.h"
#include "standings/moteurpur.h"

namespace syntheseclub {

namespace {

// Capitals first, so that a name stored in mixed case is displayed like the same name stored in
// capitals. Dates below go to name case as they are.
QString nomcasse(const QString& nom) { return formatnompropre(nom.trimmed().toUpper()).trimmed(); }

QString datecasse(const QString& date) { return formatnompropre(date.trimmed()).trimmed(); }

// A day made without dates still gets an item of its own, so that it can be shown.
QString itemjour(const QString& date, int jour) {
  const QString t = datecasse(date);
  return t.isEmpty() ? texteordinal(jour, 0, QStringLiteral("journée")) : t;
}

}  // namespace

QVector<LigneEquipe> equipesduclub(const QString& dossierdeschampionnats,
                                   const std::function<void(const QString&)>& avancement) {
  QVector<LigneEquipe> r;
  for (const balayage::Championnat& c : balayage::championnats(dossierdeschampionnats)) {
    if (avancement) avancement(c.nom);
    const QVector<int> club = balayage::equipesclub(c);
    // A championship without a club team is left before its days are read, which is the long part.
    if (club.isEmpty()) continue;
    const int dernier = balayage::dernierejournee(c);
    QStringList dates;
    std::vector<JournRec> derniere;
    // The days are read for their dates, and the last one is kept to look for the club's matches.
    // With no day played the loop does not run: the rows then have day 0, no dates and no tick.
    for (int d = 1; d <= dernier; ++d) {
      std::vector<JournRec> jour = lecturesprivees::journee(d, c.nbmatchs(), c.dossier);
      dates << itemjour(jour.empty() ? QString() : jour.front().datetexte, d);
      if (d == dernier) derniere = std::move(jour);
    }
    for (int n : club) {
      LigneEquipe l;
      // Team numbers start at 1, the vector at 0.
      const QString equipe = nomcompare(c.equipes[n - 1].nomequipe);
      l.equipe = nomcasse(equipe);
      l.championnat = c.nom;
      l.dossier = c.dossier;
      l.jour = dernier;
      l.dates = dates;
      for (const JournRec& m : derniere) {
        if (nomcompare(m.equipedom) != equipe && nomcompare(m.equipeext) != equipe) continue;
        // The list cell holds only one of its items.
        const QString date = itemjour(m.datetexte, dernier);
        // If the day's first match is on a Saturday and the club plays on the Sunday, that Sunday
        // is normally not an item: the date stays empty and the row unticked, though it keeps its
        // day number.
        if (dates.contains(date)) l.date = date;
        break;
      }
      l.coche = !l.date.isEmpty();
      r.push_back(l);
    }
  }
  return r;
}

QString ordinaljournee(int jour) { return texteordinal(jour, 0, QString()).trimmed(); }

QString titre(const QString& championnat, const QString& datetexte, int jour, const Options& o) {
  QString t = formatnompropre(championnat.trimmed());
  const QString date = datecasse(datetexte);
  // A blank date adds no line, even when the option asks for it.
  if (o.date && !date.isEmpty()) t += QLatin1Char('\n') + date;
  if (o.numero) t += QStringLiteral("  (") + ordinaljournee(jour) + QLatin1Char(')');
  return t.trimmed();
}

QString textebuteurs(const QStringList& noms, const QVector<int>& minutes) {
  QString t;
  for (qsizetype i = 0; i < noms.size(); ++i) {
    // Missing minutes count as 0, which leaves the scorer out.
    const int minute = i < minutes.size() ? minutes[i] : 0;
    if (!noms[i].trimmed().isEmpty() && minute > 0)
      t += nomcasse(noms[i]) + QStringLiteral(" (") + QString::number(minute) + QStringLiteral("°)");
    // Added for skipped lines too: a scorer, an empty line and another scorer give two blanks
    // between the names. Only the ends are trimmed.
    t += QLatin1Char(' ');
  }
  return t.trimmed();
}

namespace {

// The championships of one pass, each read once.
class Lectures {
 public:
  Lectures(const QVector<LigneEquipe>& dossiers, const std::function<void(const EtapeCalcul&)>& progression)
      : dossiers_(dossiers), progression_(progression) {}

  // The folder carried by the request wins, as two folders may bear the same name. Otherwise the
  // name is searched; noms is then complete and in the order of dossiers_, so the index found
  // serves for both.
  QString dossier(const Demande& d) const {
    QStringList noms;
    for (const LigneEquipe& l : dossiers_) {
      if (!d.dossier.isEmpty() && l.dossier == d.dossier) return l.dossier;
      noms << l.championnat;
    }
    const qsizetype i = championnat::trouvernom(noms, d.championnat);
    return i >= 0 ? dossiers_[i].dossier : QString();
  }

  // The reference returned stays valid when other folders are read later, since a std::map does
  // not move its elements.
  const QVector<ClassemRec>& equipes(const QString& dossier) {
    auto it = equipes_.find(dossier);
    if (it == equipes_.end()) it = equipes_.emplace(dossier, lecturesprivees::equipes(dossier)).first;
    return it->second;
  }

  // The rank of the team after `jour`, 0 when it is not in the teams file.
  int rang(const QString& dossier, const QString& equipe, int jour) {
    auto it = classements_.find({dossier, jour});
    if (it == classements_.end()) {
      if (!entrees_.count(dossier))
        entrees_.emplace(dossier, moteurpur::lire(balayage::nombrejournees(dossier), dossier, G().dureemitemps));
      if (!regles_) regles_ = moteurpur::reglesenvigueur();
      it = classements_.emplace(std::make_pair(dossier, jour), calculer(entrees_.at(dossier), jour)).first;
    }
    return it->second.rang(equipe);
  }

 private:
  // Computes from day 1 to the day asked, announcing the steps when a listener exists and
  // progressionvisible() agrees. The end step is sent even when the calculation throws, so a
  // display opened at the start is told to close before the exception goes on.
  moteurpur::Classement calculer(const moteurpur::Entree& entree, int jour) {
    if (!progression_ || !progressionvisible(1, jour)) return moteurpur::calculer(entree, *regles_, 1, jour);
    const auto etape = [this, jour](EtapeCalcul::Phase phase, int d) {
      progression_(EtapeCalcul{phase, -10, 1, int16_t(jour), int16_t(d)});
    };
    etape(EtapeCalcul::debut, 1);
    moteurpur::Classement c;
    try {
      c = moteurpur::calculer(entree, *regles_, 1, jour, [&](int d) { etape(EtapeCalcul::jour, d); });
    } catch (...) {
      etape(EtapeCalcul::fin, jour);
      throw;
    }
    etape(EtapeCalcul::fin, jour);
    return c;
  }

  // References, not copies: the list and the function given to the constructor must outlive this
  // object, as composer()'s own parameters do.
  const QVector<LigneEquipe>& dossiers_;
  const std::function<void(const EtapeCalcul&)>& progression_;
  std::map<QString, QVector<ClassemRec>> equipes_;
  std::map<QString, moteurpur::Entree> entrees_;
  std::map<std::pair<QString, int>, moteurpur::Classement> classements_;
  std::optional<moteurpur::Regles> regles_;
};

}  // namespace

// Sheet rows are counted in f.lignes, from 4. A first match puts its title on row 4 and itself on
// row 6, and the count ends at 8; a second team sharing the title steps back to row 7, right under
// it. Without sharing, the next title goes on row 8, leaving row 7 blank.
Feuille composer(const QVector<Demande>& lignes, const QVector<LigneEquipe>& dossiers, const Options& o, bool rangs,
                 const std::function<void(const Demande&)>& avantrang,
                 const std::function<void(const EtapeCalcul&)>& progression) {
  Feuille f;
  Lectures lectures(dossiers, progression);
  QString dernierdossier;
  int dernierjour = -1;
  for (qsizetype i = 0; i < lignes.size(); ++i) {
    const Demande& d = lignes[i];
    if (!d.coche) continue;
    const QString equipe = nomcompare(d.equipe);
    // Ends the whole pass, not just this row; what was composed before is returned with the flag
    // set.
    if (d.jour < 1) {
      f.interrompue = true;
      return f;
    }
    const QString dossier = lectures.dossier(d);
    // An empty folder would read the open championship's files in place of the row's.
    if (dossier.isEmpty()) continue;
    // The row directly above counts whether it is ticked or not: an unticked row of another
    // championship between two teams gives the second its own title.
    const bool meme = i >= 1 && lectures.dossier(lignes[i - 1]) == dossier;
    const QVector<ClassemRec>& equipes = lectures.equipes(dossier);
    // Decided before the loop, which replaces the last folder and day as soon as a match is found.
    const bool partage = meme && dernierdossier == dossier && dernierjour == d.jour;
    // Two teams to a match: a file of 20 teams gives days of 10 matches.
    for (const JournRec& m : lecturesprivees::journee(d.jour, int(equipes.size()) / 2, dossier)) {
      const bool dom = nomcompare(m.equipedom) == equipe, ext = nomcompare(m.equipeext) == equipe;
      if (!dom && !ext) continue;
      // Only a match written gives the next team of that day a title to share: a team
      // resting that day has none.
      dernierdossier = dossier;
      dernierjour = d.jour;
      if (partage) {
        f.lignes -= 1;  // right under the previous club team's match
      } else {
        f.titres.push_back({f.lignes, titre(d.championnat, m.datetexte, d.jour, o)});
        f.lignes += 2;
      }
      Rencontre r;
      r.ligne = f.lignes;
      r.dom = nomcasse(m.equipedom);
      r.ext = nomcasse(m.equipeext);
      r.butsdom = QString(m.butsdom).remove(QRegularExpression(QStringLiteral(" +$")));
      r.butsext = m.butsext;
      r.domclub = dom;
      r.extclub = ext;
      // Both are needed: the caller's request for ranks and the display option. A rank of 0, for a
      // team not found, leaves the text empty.
      if (rangs && o.classements) {
        if (avantrang) avantrang(d);
        if (const int rang = lectures.rang(dossier, equipe, d.jour)) r.rang = texteordinal(rang, 1, QString());
      }
      int numero = 0;
      // Goals are read by team number, counted from 1 in the order of the teams file; 0 means not
      // found, and then no scorers are read.
      for (int k = 0; k < equipes.size() && !numero; ++k)
        if (nomcompare(equipes[k].nomequipe) == equipe) numero = k + 1;
      if (numero > 0) {
        if (const std::optional<ButRec> b = lecturesprivees::buts(numero, d.jour, dossier)) {
          QStringList noms;
          QVector<int> minutes;
          for (int k = 0; k < ButRec::nblignes; ++k) {
            noms << b->buteurs[size_t(k)];
            minutes << b->minutes[size_t(k)];
          }
          r.buteurs = textebuteurs(noms, minutes);
        }
      }
      f.rencontres.push_back(r);
      f.lignes += 1;
      break;
    }
    f.lignes += 1;
  }
  return f;
}

bool genretexte(int genre) { return genre <= 5 || genre == 11; }

// A text kind takes six elements in a row: colour, font name, size, bold, italic, underline. Kind
// 0 fills 5 to 10, the lone colour of kind 7 sits at 11, and kind 1 starts at 12; kind 11 ends at
// 51. lire() and ecrire() both rely on this table.
int elementstyle(int genre) {
  static constexpr std::array<int, nbstyles> premiers{5, 12, 18, 24, 30, 36, 42, 11, 43, 44, 45, 46};
  return premiers[size_t(genre)];
}

Reglages lire(const ParaRec& r) {
  Reglages s;
  s.options.classements = r[1].versentier() != 0;
  s.options.buteurs = r[2].versentier() != 0;
  s.options.date = r[3].versentier() != 0;
  s.options.numero = r[4].versentier() != 0;
  for (int k = 0; k < nbstyles; ++k) {
    const int e = elementstyle(k);
    Style& st = s.styles[size_t(k)];
    st.couleur = uint32_t(r[e].versentier());
    // Kinds with a colour alone must stop here: the elements that follow belong to other kinds.
    // ecrire() stops at the same point.
    if (!genretexte(k)) continue;
    st.police = r[e + 1].verstexte().trimmed();
    st.taille = r[e + 2].versreel();
    st.gras = r[e + 3].versbooleen();
    st.italique = r[e + 4].versbooleen();
    st.souligne = r[e + 5].versbooleen();
  }
  return s;
}

void ecrire(const Reglages& s, ParaRec& r) {
  r[1] = Valeur::entier(s.options.classements ? 1 : 0);
  r[2] = Valeur::entier(s.options.buteurs ? 1 : 0);
  r[3] = Valeur::entier(s.options.date ? 1 : 0);
  r[4] = Valeur::entier(s.options.numero ? 1 : 0);
  for (int k = 0; k < nbstyles; ++k) {
    const int e = elementstyle(k);
    const Style& st = s.styles[size_t(k)];
    r[e] = Valeur::entierlong(int32_t(st.couleur));
    if (!genretexte(k)) continue;
    r[e + 1] = Valeur::texte(st.police);
    r[e + 2] = Valeur::simple(float(st.taille));
    r[e + 3] = Valeur::booleen(st.gras);
    r[e + 4] = Valeur::booleen(st.italique);
    r[e + 5] = Valeur::booleen(st.souligne);
  }
}

Reglages lirereglages() { return lire(enregistrementparametres(5)); }

bool ecrirereglages(const Reglages& s) {
  return modifierparametres(5, [&](ParaRec& r) { ecrire(s, r); });
}

bool ecrireoption(int i, bool valeur) {
  // Option i sits in element i + 1, option 0 in element 1. Changing this element alone keeps the
  // styles as stored.
  return modifierparametres(5, [&](ParaRec& r) { r[i + 1] = Valeur::entier(valeur ? 1 : 0); });
}

}  // namespace syntheseclub
