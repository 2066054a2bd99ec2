#pragma once
// The per-team figures of the match sheets, apart from the window: under one
// of ten topics, the current team over its played days or every team that
// keeps match sheets on one day, with the sum of the values and the number of
// rows for the totals line. Records in, rows out; QtCore only.
//
// Rows are cell texts for columns 1 to n; a number cell holds its plain
// decimal text ("1250", "6.5"), which the grid's number format shows.
#include <QString>
#include <QStringList>
#include <QVector>

#include "core/equiprec.h"
#include "core/joueursrec.h"

namespace figuresequipes {

enum Sujet {
  spectateurs = 0,
  recettes,
  notationglobale,
  notationindividuelle,
  notationmatchs,
  entraineurs,
  coupsfrancs,
  horsjeu,
  arretsjeu,
  stades
};
constexpr int nbsujets = 10;
// The topic's text in the window's list ("Spectateurs" ...).
QString libelle(int typeliste);
// Topics that list every team on one day only, or the current team only.
constexpr bool toujourstous(int t) { return t == entraineurs; }
constexpr bool jamaistous(int t) { return t == notationindividuelle; }
// The topics the chart button draws.
constexpr bool avecgraphique(int t) { return t != notationindividuelle && t != entraineurs && t != stades; }

struct Colonne {
  QString entete;
  int largeur = 0;      // twips
  int decimales = -1;   // -1 a text column
  bool centre = false;  // a text column centred
  bool fusion = false;  // identical neighbouring cells merged
};
// The columns of the topic, in the one-team (tous false) or all-teams layout.
QVector<Colonne> preparercolonnes(int typeliste, bool tous);

struct Resultat {
  QVector<QStringList> lignes;
  double somme = 0;
  int nombre = 0;      // rows written
  QString titre;       // titreimpr
};

// The current team's sheet of one day and its match of that day.
struct Journee {
  int numero = 0;
  EquipRec feuille;
  QString adversaire;      // empty when the team does not play that day
  bool exterieur = false;  // the team plays away
};
// One team over its days, every topic but the players' ratings and the
// coaches. domicileseul drops away days from the spectators and receipts.
Resultat rechdiv(int typeliste, const QString& equipe, const QVector<Journee>& jours, bool domicileseul);

// The players' ratings over the sheets of days 1..n: a player collects the
// rating of the first starter, and of the first player coming on, whose name
// (trimmed, upper-cased) is his surname or begins with it and a blank. Rows
// for the players rated at least once; the sum stays 0.
Resultat notesjoueurs(const QString& equipe, const QVector<JoueursRec>& joueurs,
                      const QVector<EquipRec>& feuilles);

// A team that keeps match sheets, in teams-file order, with its sheet of the day.
struct Equipe {
  QString nom;  // trimmed, upper-cased
  EquipRec feuille;
  QString adversaire;
  bool exterieur = false;
};
// Every team on one day (topic 5 included).
Resultat rechjournee(int typeliste, const QVector<Equipe>& equipes);

// The totals line of the topic ("Soit une moyenne de 1 250 Spectateurs par
// match"); empty for topics 3, 5 and 9 and for a list without rows.
QString lignetotaux(int typeliste, double somme, int nombre);

}  // namespace figuresequipes
