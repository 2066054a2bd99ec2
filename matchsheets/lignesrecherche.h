#pragma once
// What the searches of the match sheet window read and what they give back.
// They read the championship's files through private readers only: no fixed
// number, buffer or context variable moves, no file is created or written.
// Each search returns the lines of the result list g2 with their look; the
// window writes them row by row.
#include <QString>
#include <QVector>
#include <cstdint>
#include <optional>

#include "core/equiprec.h"
#include "core/journrec.h"

namespace lignesrecherche {

// The background of the day headings and result rows, RGB 255,255,230 as a
// Windows value: the route filter finds the day blocks by it.
constexpr uint32_t fondjournee = 0xE6FFFF;
// Colour numbers of the 16-colour palette.
constexpr int16_t noir = 0, bleuclair = 9, rougeclair = 12, blanc = 15;

struct Ligne {
  QString texte;
  int16_t hauteur = 300;   // twips
  int16_t alignement = 0;  // 0 left, 2 centred
  int16_t couleur = noir;
  bool gras = false;
  bool fond = false;           // the day background
  bool regledessus = false;    // light-blue rule on the top edge
  bool regledessous = false;   // and on the bottom edge
};

// Matches 1..n of day d; a missing day file reads as a day without matches.
QVector<JournRec> matchsdujour(int d, int n);
// The number of matches a day holds: the integer part of nbequipes / 2.
int nbmatchs();
// The first match of the day that the team (a compared name) plays, or null.
const JournRec* matchde(const QVector<JournRec>& jour, const QString& equipe);
// "1ère  journée du Samedi 7 Septembre 2002": the day's first record gives the date.
QString titrejournee(int d, const QVector<JournRec>& jour);
// Records premier..dernier of team t's match sheets; nullopt without that file.
std::optional<QVector<EquipRec>> feuilles(int equipe, int premier, int dernier);
// A stored name (the sheet's or the goals file's) begins with the searched one.
bool commencepar(const QString& stocke, const QString& cherche);

// "0.00" with the user's decimal separator; empty when there is no value.
QString format00(std::optional<double> v);
// A rating as the system writes a number: "7", "6,5".
QString nombregeneral(double v);

}  // namespace lignesrecherche
