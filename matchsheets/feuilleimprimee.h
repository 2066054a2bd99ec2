#pragma once
// The printed match sheet of one team for one match day, laid out in a grid
// that is printed, previewed or exported like any other: its template (9
// columns, 60 rows, the fixed labels, fonts and colours) and the build of the
// page from the records of that day. The build takes everything it shows as
// arguments: it reads no file and moves no shared context.
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <cstdint>
#include <optional>

#include "core/absentsrec.h"
#include "core/butrec.h"
#include "core/equiprec.h"
#include "core/joueursrec.h"

class Grille;

namespace feuilleimprimee {

// The six options of the sheet, in the order of the option list.
enum Option { dossards, notes, licences, buteurs, absents, commentaire, nboptions };
extern const std::array<const char*, nboptions> textesoptions;
using Options = std::array<bool, nboptions>;

struct Donnees {
  QString nomequipe;
  EquipRec feuille;
  std::optional<ButRec> buts;              // no goals file: none
  std::optional<AbsentsRec> absences;      // no absences file: none
  std::optional<QVector<JoueursRec>> joueurs;  // records 1 to 65, when the players file was opened
  QString titrejournee, textematch, textedatematch;
  bool neant = true;  // "Néant" in an empty section (parameters record 1, slot 26 at 1)
};

// The design of the grid, as the window loads it.
void modele(Grille& g);
// The whole sheet for that day; what the grid held is replaced.
void inscr(Grille& g, const Donnees& d, const Options& o);

// The licence number of the player named nms (captain mark and case
// ignored); empty when no record of the file carries that short name.
QString licenc(const QVector<JoueursRec>& joueurs, const QString& nms);
// The section title msdg in row xx of the grid's current column.
void ltitre(Grille& g, const QString& msdg, int16_t& xx);
// The comment cut into the printed lines: at each line break, after 91
// characters and at its end; empty lines left out, each line left-trimmed.
QStringList lignescommentaire(const QString& commentaire);

}  // namespace feuilleimprimee
