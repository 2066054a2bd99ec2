#pragma once
// What the roll-of-honour window computes from its boards, without widgets:
// the number of boards of a file, the default board, the overall ranking over
// all boards, the refusals of a save, the note lists and the picture's frame.
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

#include "core/photorec.h"
#include "core/tablhorec.h"

namespace tableauhonneur {

// The values of parameters record 1: the last board shown, the kind of
// picture (0 the leader's photo, 1 another picture), the picture shown, its border.
constexpr int slottableau = 27, slotsource = 41, slotaffichage = 44, slotbordure = 64;

// "tablho04.BRL" and the like.
QString nomfichier(int equipe);
// "Photo04.BRL".
QString nomfichierphotos(int equipe);
// The boards of a file of that length: length / 242, rounded (halves to even).
int nbtableaux(qint64 taille);

// A board with the defaults: empty places and notes, the legend "De la
// semaine", the three font groups Times New Roman 14, bold italic, red. The
// reserved fields stay as r held them.
void initpol(TablhoRec& r);

// The 21 items of a note list, "20" down to " 0".
QStringList notes();
// The points a note counts: its leading number (blank 0), rounded, halves to even.
int points(const QString& note);

// One player of the overall ranking.
struct Laureat {
  QString nom;         // upper-cased, trimmed
  int points = 0;
  int places[3] = {0, 0, 0};
};
// Players in order of first appearance, each counted once per board at the
// best place where its name stands there, with that place's note; an empty
// place counts as the empty name. Sorted by points, then first, second and
// third places, all descending; players equal on the four keep their order.
QVector<Laureat> classement(const QVector<TablhoRec>& tableaux);

// The refusals of a save of board n.
QString messagelaureat(int n);
QString messagenote(int n);
// A player dropped on the edit panel who stands on another place.
QString messagedoublon(const QString& cle);
// The chart count above the players named on the boards.
QString messagegraphique(int n);

// The picture's frame from record 81, a value out of range replaced (the
// record itself is kept): height 100 or less 2205, width 100 or less 1815,
// top below 1 1230, left below 1 4020. Twips.
struct Cadre {
  int haut = 0, gauche = 0, largeur = 0, hauteur = 0;
};
Cadre cadre(const PhotoRec& r);
// The other picture is loaded only when its name ends in a dot and three characters.
bool extensionvalide(const QString& chemin);

}  // namespace tableauhonneur
