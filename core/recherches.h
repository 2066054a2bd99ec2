#pragma once
// The current team on the current match day: who it is, who it plays and
// where, the text and date of its match, its result on a day, the days it has
// not played, the last day with a result, the title of a day. They read the
// teams file (number 1) and the day file (number 3) and answer through the
// program-wide variables.
#include <QString>
#include <optional>

#include "core/journrec.h"

// The first team marked as followed, upper-cased and trimmed; empty when none.
// The teams buffer holds the last record read.
QString equipesuivie();
// adversaire and alexterieur (-1 away) of that team in the open day; the
// caller's name is upper-cased and trimmed; adversaire unchanged when it does not play.
void chercheradversaire(QString& equipe);
// "Nice  2 - 1  Lens", with "  (Non joué)" when court <= 0 and no score;
// empty for a team that does not play the open day.
QString textematch(int court);
// " le 14/09/2002 à 15h30" and the like for the current team's match, prefixed
// "Match" (mode 1), "Joué" (2), "Match joué" (3); mode -1 gives the match's own
// date alone when it has one. Empty without date or time, or without a match.
QString textedatematch(int mode, int parentheses);
// journee := jour, its file opened; resdate, resscore, resissue ("G", "N",
// "P"), resadversaire and reslieu ("D", "E") of the current team; all empty
// when it has no match that day.
void resultatequipe(int jour);
// The same texts for a team (compared trimmed, upper-cased) on a day, with
// its match record, that day's file read privately: journee, number 3 and
// its buffer stay as they were. All empty and no match when the team does
// not play that day or the day has no file.
struct ResultatEquipe {
  QString resdate, resscore, resissue, reslieu, resadversaire;
  std::optional<JournRec> match;
};
ResultatEquipe resultatequipe(const QString& equipe, int jour);
// joursnonjoues and nbjoursnonjoues up to derjournee: d for an unplayed match,
// d + 1000 for a day without a match of the current team.
void journeesnonjouees();
// The list of those days in a message box "Matchs non joués".
void matchsnonjoues();
// derjournee := the last day having a match with both scores; unchanged when none.
void dernierejournee();
// "1ère  journée du Samedi 7 Septembre 2002" for the open day.
QString titrejournee();
// The message that a team's players file is missing (genre 0) or empty; the
// caller's name is put in proper case.
void joueursabsents(QString& equipe, int genre);
