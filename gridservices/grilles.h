#pragma once
// The shared grid procedures that every grid window calls on its own grid:
// fitting rows and columns to the window, sizes from the texts, user
// resizing, the totals row, merges, header texts, the cells of a formatting
// command, merging equal data, sorting, the cell under the mouse, calendar
// texts; row operations, filtering, page-break marks and the goal-kind
// statistics. None traps errors: they go to the calling window's handler.
#include <QString>
#include <cstdint>
#include <functional>

#include "core/modifieailleurs.h"
#include "platform/ui/dialogues.h"

class Grille;
class QLabel;
class QWidget;

// --- Fitting and formatting
void ajusterlignes(Grille& grille, int hauteur, int marge, int hauteursegales);
void ajustercolonnes(Grille& grille, int largeur, int marge);
void hauteurlignes(Grille& grille, int drapeau);
void largeurcolonnes(Grille& grille, int drapeau, int largeursupp, int garderlargeur);
void optionsfeuille(Grille& grille);
// ligneentete: 1 for the first column-header row. Colours are Windows values.
void lignetotaux(Grille& grille, int premierecol, int dernierecol, int colonnelibelle, int ligneentete, int alignh,
                 int decimales, int32_t couleurentete, int32_t fond, int32_t texte);
// The block col,row .. col2,row2 (-1 a whole line) as centred numbers with that many decimals.
void blocnombres(Grille& grille, int col, int row, int col2, int row2, int decimales);
void fusionselection(Grille& grille);
void titrefusionne(Grille& grille, int col, int row, int nbcols);
// A header cell's new text asked in a box; `verification` refuses in the box, which stays open.
void modifierentete(Grille& grille, int32_t col, int32_t row, const ui::Verification& verification = {});
// On G().grilleactive: 0 the selected block, 1 the header cells above it, 2 those beside it.
void selectionbloc(int zone);
void basculergrille(Grille& grille);
void trigrille(Grille& grille, int mode);
// x, y in twips over the grid; col 0 activates the cell under the point, -1 only makes it current,
// above 0 puts that column current with the row under the point.
void cellulesouris(Grille& grille, double x, double y, double col);
void traduirecalendrier(Grille& grille);

// --- Rows, filter, page breaks
void supprlignesvides(Grille& grille);
void supprlignes(Grille& grille, int drapeau);
// separateur: height in twips (0 none); couleur -1 none.
void separergroupes(int reprise, Grille& grille, int quatrederniers, int separateur, int32_t couleur);
// texte becomes its trimmed upper-case form.
void filtrerlignes(Grille& grille, QString& texte, int drapeau);
// 80 ("P") toggles the mark of the active row; any other key clears all marks.
void sautdepage(Grille& grille, int codetouche);
// The printable grid answers Ctrl+Shift+P and Ctrl+Shift+S with sautdepage.
void activersautsdepage(Grille& grille);
// A left press with Ctrl alone drags the grid inside its window (deplacerfenetre),
// where it is then kept; apres runs once it is dropped.
void activerdeplacement(Grille& grille, std::function<void()> apres = {});
// Moves objet back inside its parent widget.
void garderdanslafenetre(QWidget& objet);

// The window whose goals statsgenresbuts counts: its grid of goals g1, its
// table ls, its total label nbut and its panel cad(0).
class FenetreGenresButs {
 public:
  virtual ~FenetreGenresButs() = default;
  virtual Grille& g1() = 0;
  virtual Grille& ls() = 0;
  virtual QLabel& nbut() = 0;
  virtual QWidget& cad(int index) = 0;
};
// On G().feuilleactive; colonne: the goal-kind column of g1.
void statsgenresbuts(int& colonne);

// --- Layout files and grid positions
// Slots 0 to 40 are values of parameters record 2, 41 to 90 values 21 to 70 of record 3.
// The layout question for the screen in front (grillemodifiee of numecran),
// which clears its flag: true on Yes.
bool demandersauvergrille();
// The question, then enregistrergrille on Yes; false only when that save failed.
bool proposersauvegarde(Grille& grille, int16_t gauche, int16_t haut, const QString& fichier,
                        modifieailleurs::Lu* lu = nullptr);
// The position into the parameters (silent on failure), then the grid file. A
// failed save says why and leaves the screen's changed mark set; false then.
// gauche -1: the grid's position is not kept.
// Given `lu`, the file as the window read it: a file changed elsewhere since
// asks first, and Non writes nothing (false, no other message).
bool enregistrergrille(Grille& grille, int16_t gauche, int16_t haut, const QString& fichier,
                       modifieailleurs::Lu* lu = nullptr);
void ecrirepositiongrille(Grille& grille, int16_t gauche, int16_t haut);
// silence 1: says nothing when there is no saved grid.
void rechargergrille(Grille& grille, int16_t gauche, int16_t haut, const QString& fichier, int16_t silence);
void lirepositiongrille(Grille& grille, int16_t gauche, int16_t haut);
// sens 0 keeps Top and Left in the user values of columns 1 and 2, any other
// restores them, or centres the grid across the window when none are kept.
// True when a kept place was restored.
bool positiongrille(Grille& grille, QWidget& fenetre, int16_t sens);
void grilledefaut(QWidget& fenetre, const QString& fichier);
bool confirmsuppression();
// A grid file by the name a window gives it: relative to the current folder,
// "\" read as "/", found in any case.
QString chemingrille(const QString& fichier);
// Loads a grid file (layout and data). A file that is not a grid of ours, or
// a damaged one, is renamed aside once, the user is told, and the grid stays
// as designed: false then, and when there is no file.
bool chargergrille(Grille& grille, const QString& fichier);

// --- Exports and imports, from the export page of the grid configuration
// window. Each asks for a file; cancelling writes and changes nothing. A
// failed export or import says so; an import that fails leaves the grid as it was.
void exporterexcel(Grille& grille);
void exporterhtml(Grille& grille);
void exporterxml(Grille& grille);
void exporterst3(Grille& grille);
void exportertexte(Grille& grille);
void importerexcel(Grille& grille);
// The same with the binary workbooks' reader given (a stand-in, for tests).
void importerexcel(Grille& grille, const QString& lecteur);
void importerst3(Grille& grille);
// The grid, layout and data, to and from a file of the grid file format; false
// when it could not be written or read, without a message (the callers tell
// the user); a failed read leaves the grid as it was.
// Given `lu`, the file as the window read it: ecrituresure::ModifieAilleurs, nothing written, when it changed elsewhere since.
bool exportergrillefichier(Grille& grille, const QString& fichier, QString* raison = nullptr, const Releve* lu = nullptr);
bool importergrillefichier(Grille& grille, const QString& fichier);
// The grid file a window shows, saved whole over the file as `lu` holds it
// read (modifieailleurs::enregistrer): changed elsewhere since, the user is
// asked first. Not written (declinee, manquee with its French reason): `lu`
// stays as it was, so that the next save compares again.
enum class Sauvegarde { faite, declinee, manquee };
Sauvegarde exportergrillelue(Grille& grille, const QString& fichier, modifieailleurs::Lu& lu, QString* raison);
// exportergrillefichier, and a failure told in a box titled `titre`.
bool exportergrillefichierdire(Grille& grille, const QString& fichier, const QString& titre);
