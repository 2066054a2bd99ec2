#pragma once
// The tallies of players and scorers that the match sheet, the statistics, the
// standings and the scorer windows share. They read the team files through
// private readers: the fixed numbers, their buffers and the context
// (journee, nomequipe, numequipe) are left as they were.
#include <QString>
#include <QVariant>
#include <QVector>
#include <cstdint>
#include <optional>

#include "core/butrec.h"
#include "core/equiprec.h"
#include "core/joueursrec.h"

// --- One player's appearances and minutes

struct CompteursJoueur {
  int16_t nbtitulaire = 0, nbcomplet = 0, nbsorti = 0, nbentre = 0, nbnonentre = 0;
  int32_t nbsortieblessure = 0, nbsortiecarton = 0, minutesjouees = 0, minutespossibles = 0;
};

// Adds one match sheet to the counters of `nom` (upper-cased and trimmed).
// A match length of 0 or less counts 90 minutes.
void compterfeuille(const EquipRec& feuille, const QString& nom, bool titulairesseuls, CompteursJoueur& c);

// The counters of G() for days premier..dernier of the sheets on number 6;
// nom is upper-cased and trimmed in place. With tousjours 0, the days marked
// in joursnonjoues add nothing.
void statsjoueur(int premier, int dernier, QString& nom, int titulairesseuls, int tousjours);

// --- Scorers of a team

struct Buteur {
  QString nom;       // upper-cased and trimmed, without the own-goal mark
  bool csc = false;  // own goals, counted apart from the same name's other goals
  int domicile = 0;
  int exterieur = 0;
  int total() const { return domicile + exterieur; }
  // The name as the lists show it: proper case, " (csc)" for own goals.
  QString libelle() const;
};

// The scorers of the days given, in order of first appearance; own goals
// (kind 9) only when csc, under their own entry. A record whose venue letter
// is "E" counts away, any other at home. No limit on distinct names.
QVector<Buteur> comptebuteurs(const QVector<ButRec>& jours, bool csc);
// Total descending, then away goals descending, then name ascending.
void trierbuteurs(QVector<Buteur>& buteurs);

// Records premier..dernier of team n's goals file, read without creating it;
// nullopt when the team keeps no goals file.
std::optional<QVector<ButRec>> lirebutsequipe(int equipe, int premier, int dernier);
// The number of the team of file 1 named nom (compared trimmed, upper-cased), or 0.
int numeroequipe(const QString& nom);

// What buteursequipe gives the scorers pop-up to show.
struct TableauButeurs {
  QString titre;      // the team in proper case
  QString etiquette;  // "A la 5 ème journée"
  QVector<Buteur> buteurs;
  int totaldomicile = 0;
  int totalexterieur = 0;
};

// The scorers pop-up, as buteursequipe reaches it (it is loaded by name).
class FenetreButeurs {
 public:
  virtual ~FenetreButeurs() = default;
  virtual bool avecbuteurscsc() const = 0;
  virtual void remplirbuteurs(const TableauButeurs& t) = 0;
  virtual void masquercsc() = 0;
};

// The table of the current team (nomequipe) over days 1..journee.
TableauButeurs tableaubuteurs(bool csc);
// Fills and shows "clbut" for the current team up to journee; nothing when the
// team keeps no goals file. Modal, without its check box, when the active
// window is the scorers window of a match day "butj".
void buteursequipe();

// --- Teams and halves

// valeurstri and ordretri of ranks 1..nbequipes: goals scored (kind 0) descending
// or conceded (kind 1) ascending; equal values are never exchanged.
void classerparbuts(int genre);
// Goals with a minute of 1..dureemitemps among the 30 lines.
int butsavantmitemps(const std::array<int16_t, ButRec::nblignes>& minutes, int dureemitemps);
// The first-half goals of the named team on journee, or the text "?" when it
// keeps no goals file.
QVariant butspremieremitemps(const QString& equipe);

// The short name of the player in enrjoueurs: surname, then the first name's
// initial and "." when there is one.
QString nomjoueur();
QString nomjoueur(const JoueursRec& j);
