#pragma once
// The team's line-up file "Compo" + team + ".BRL" and what the line-up window
// computes from it, without widgets: the records after re-initialisation, the
// file brought to its size, the 16 label texts built from a match sheet, the
// alignment of a line of labels, the model day. The goals-conceded window
// calls vericompo and lirecompo from here.
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>
#include <optional>

#include "core/comporec.h"
#include "core/equiprec.h"

namespace compo {

constexpr int nb = CompoRec::nbetiquettes;

// "Compo05.BRL" and the like.
QString nomfichier(int equipe);
// Records of a championship of nbequipes teams: 2 × nbequipes + 2.
int nbenregistrements(int nbequipes);

// The label's place when the window is created (twips within the pitch).
int16_t hautinitial(int i);
int16_t gaucheinitial(int i);
// A record after re-initialisation: white "MS Sans Serif" 8 on a green pitch,
// the labels at their initial places.
CompoRec initial();

// What preparer found and did.
struct Ouverture {
  enum Etat { intact, cree, retaille, endommage };
  Etat etat = intact;
  QString copie;  // the damaged file's copy beside it (endommage)
};
// Brings the file to exactly nbenregistrements(nbequipes) records. A missing
// or empty file is written whole with initial(); a file of whole records in
// another number keeps those present byte for byte, the others initial(),
// records past the end of the championship dropped; a file cut inside a
// record is first kept beside it (its name + ".ANC") and then mended the same
// way from its whole records. Every rewrite goes through the safe writer: on
// a failure (ErreurExecution) the file is as it was.
Ouverture preparer(const QString& chemin, int nbequipes);
// The French message of a mended damaged file.
QString messageendommage(const QString& nom, const QString& copie);

// The case of the names: 0 capitals, 1 small letters, 2 first letters in capitals.
QString casse(const QString& texte, int mode);
// The case option as stored (a Double of the record), held to 0 .. 2; a value
// that is no number is 2.
int modecasse(double option);
// The 16 texts of the labels from the sheet of the day: starters 1 to 11,
// substitutes 1 to 5, with the shirt number before the name (options 1), the
// exits and entries of change lines 1 to 5 under it (options 2), the part
// before the first line break in the case of options 0.
std::array<QString, nb> inscrit(const EquipRec& feuille, const CompoRec& options);

// One label as the alignment sees it: twips within the pitch.
struct Etiquette {
  int haut = 0;
  int gauche = 0;
  int largeur = 0;
  bool vide = false;  // empty caption
};
// Every label whose Top lies within 300 twips of label i's takes its Top.
void alignerhauts(std::array<Etiquette, nb>& e, int i);
// The line of label i (Tops within 300 twips, non-empty captions) spread
// evenly across the zone of width `largeurzone` starting at `gauchezone`,
// in the labels' present left-to-right order. Only Lefts change.
void justifi(std::array<Etiquette, nb>& e, int i, double largeurzone, double gauchezone);

// The model day's fonts, text colours, zone colours and direction given to
// `jour`, which keeps its positions, name case and display options.
void appliquermodele(const CompoRec& modele, CompoRec& jour);
// "La journée 6 va devenir la journée modéle ... (la n° 4)".
QString questionmodele(int journee, int modele);
// "Appliquer modèle" + line break + "(Journée n° 4)".
QString libellemodele(int modele);

// The team keeps a line-up file in the current folder.
bool compoexiste(int equipe);
// The line-up command is offered for day `jour`: the team's file exists and
// the day is 1..derjournee.
bool vericompo(int equipe, int jour);
// Record `jour` of the team's line-up file, read privately (the fixed numbers
// and their buffers untouched); nullopt without a file.
std::optional<CompoRec> lirecompo(int equipe, int jour);

}  // namespace compo
