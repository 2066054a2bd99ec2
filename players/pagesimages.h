#pragma once
// What the photo window computes without its controls: the team's picture-page
// file, the picture paths and the article files beside them, the caption as
// shown, where a picture and its caption go on the printed page, and where
// each photo goes on the players' board.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

struct JoueursRec;
struct ReliqRec;

namespace pagesimages {

// The text of 100 that keeps a picture's path.
constexpr int longueurchemin = 100;
// A picture is never shown smaller than this, in twips.
constexpr int tailleminimum = 1000;

// "RELIQ" + team on two digits + ".BRL".
QString nomfichier(int equipe);
// Opens the page file `chemin` on number 22: a missing file gets all the
// default records, a file of three records or fewer records 4 to 7.
void ouvrirpages(const QString& chemin);

// Why a chosen path cannot be stored in the page record, or an empty text
// when it can (the photo rules with this record's 100 characters).
QString refuschemin(const QString& chemin);
// The path as it names a file here: as stored when it exists, else each part
// found again without regard to case (a path brought in capitals); the stored
// path when nothing matches.
QString cheminexistant(const QString& stocke);
// A file dialog filter of the Windows kind ("texte|motifs|...") in Qt's form,
// each pattern given in both cases so that names match without regard to case.
QString filtreqt(const QString& filtrewindows);

// Whether an upper-cased path names an article picture.
bool estarticle(const QString& chemin);
// The folder of a path with its trailing separator ("/" or "\"); `actuel`
// when the path holds no separator.
QString dossierde(const QString& chemin, const QString& actuel);
// The article files ("ARTL*", any case) of a folder, in name order; nullopt
// when the folder is gone.
std::optional<QStringList> articles(const QString& dossier);
// The item whose text, upper-cased, ends the upper-cased path; -1 for none.
int articlede(const QStringList& elements, const QString& chemin);

// The caption as the label shows it: a blank, the text (two blanks when
// blank, the no-picture note added while the page has no picture) and two blanks.
QString legende(const ReliqRec& r);
// The caption's colour from its Single: a value no Long holds (a damaged
// file) gives black rather than an undefined conversion.
uint32_t couleurlegende(float stockee);
// A caption made only of blanks is framed even when its border is 0.
bool bordureforcee(const QString& texte, int bordure);

// Where the picture and its caption go on the page (twips).
struct Options {
  bool centrerh = true, centrerv = false, automatique = true;
  int gauche = 1000, haut = 800, hauteur = 2500, largeur = 2000;
};
struct Place {
  int x = 0, y = 0, l = 0, h = 0;
  int xlegende = 0, ylegende = 0;
};
Place placer(const Options& o, int largeurpage, int hauteurpage, int largeurecran, int hauteurecran,
             int largeurlegende);

// The board: records premier..dernier, the columns, and where each photo goes.
struct Sections {
  int premier = 1, dernier = 65;
};
// Nothing when neither section is ticked.
std::optional<Sections> sections(bool joueurs, bool dirigeants);
// The columns of the board: typed, or as many as the width holds; at least 1.
int colonnes(bool automatique, int tapees, int largeurvue, int largeurimage);
// The width of a column: 1750 for a value below 1.
int largeurcolonne(int tapee);
struct Case {
  int enr = 0, ligne = 0, colonne = 0;  // the picture's row; its name is on the next one
};
// For the records premier.. with their trimmed photo paths (empty = none).
std::vector<Case> cases(const std::vector<QString>& chemins, int premier, int colonnes);
// The rows shown at once: one fewer than those that fit in the height (30
// twips of grid line each), or all rows when all fit.
int lignesvisibles(const std::vector<int>& hauteurs, int hauteurdispo);
// The name under a photo.
QString nomsousphoto(const JoueursRec& j, bool prenomentier);
// The leading-number reading of a text box: "12abc" is 12, "abc" 0.
int valeurtexte(const QString& texte);

}  // namespace pagesimages
