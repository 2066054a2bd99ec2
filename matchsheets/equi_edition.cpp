// Editing the five sheet grids: a cell changed (exit codes, the ratings
// total), Delete, the keypad advance, names dragged from the picker and
// between the grids with the duplicate question, the captain, the previous
// coach, the magnifier and Ctrl+click, and the help line under the pointer.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMimeData>
#include <QTableView>

#include "core/boutons.h"
#include "core/images.h"
#include "core/enregistrements.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/messages.h"
#include "core/piege.h"
#include "core/statut.h"
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "matchsheets/editionfeuille.h"
#include "matchsheets/equi.h"
#include "matchsheets/operationsfeuille.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/clavier.h"
#include "platform/ui/dialogues.h"
#include "socle/nombres.h"

namespace {

using contenufeuille::titulaires, contenufeuille::changements, contenufeuille::avertissements,
    contenufeuille::remplacants, contenufeuille::donnees, contenufeuille::lignes;
namespace E = editionfeuille;

const QString libellechangeequi = QStringLiteral("Enregistrer de Equi");
// The red constant fills the low byte, so these values are in blue-green-red order: 0x0000FF read
// as web RGB would be blue.
constexpr uint32_t blancedition = 0xFFFFFF, rougeedition = 0x0000FF, noiredition = 0x000000;

// Moves the grid's current cell to column 2 of the row and leaves it there, because the colour
// setters take no cell argument. A caller that goes on to use Col or Row must set them again.
void couleurcode(Grille& g, int row, bool rouge) {
  g.setCol(2);
  g.setRow(row);
  g.setBackColor(rouge ? rougeedition : blancedition);
  g.setForeColor(rouge ? blancedition : noiredition);
}

// Rows count from 1, so row r lands at index r - 1. Empty cells are kept as empty strings, which
// holds the list in step with the rows.
QStringList colonne(const Grille& g, int col) {
  QStringList l;
  for (int r = 1; r <= g.MaxRows(); ++r) l << g.GetText(col, r);
  return l;
}

// The sheet's file, as its refusal of a character names it. The file keeps one
// byte a character: a sign it cannot hold would change the name silently.
const QString lieufeuillehorspage = QStringLiteral("la feuille de match");

// A rating column of the grid, 0 when it has none.
int colonnenotes(int grille) { return grille == titulaires ? 3 : grille == changements ? 5 : 0; }

}  // namespace

// Wires the grids to their handlers, with the grid index captured by value as i. The grids must
// already stand in ge_ when this runs, since their pointers are used at once.
void equi::construireedition() {
  for (int i = titulaires; i <= donnees; ++i) {
    Grille* g = ge_[size_t(i)];
    g->setEditEnterAction(5);
    // Qt sends moves with no button down only when tracking is on, and the help line in
    // ge_MouseMove lives on exactly those moves.
    g->vue()->setMouseTracking(true);
    // Code that writes cells raises affichage_ around SetText, so a Change coming from such a
    // write is not taken for the user's typing and ge_Change does not re-enter itself.
    connect(g, &Grille::Change, this, [this, i](int c, int r) {
      if (!affichage_) ge_Change(i, c, r);
    });
    connect(g, &Grille::KeyDown, this, [this, i](int& k, int e) {
      souspiege(QStringLiteral("ge_KeyDown de Equi"), [&] { ge_KeyDown(i, k, e); });
    });
    connect(g, &Grille::KeyUp, this, [this, i](int& k, int e) {
      souspiege(QStringLiteral("ge_KeyUp de Equi"), [&] { ge_KeyUp(i, k, e); });
    });
    connect(g, &Grille::KeyPress, this, [this, i](int& c) { ge_KeyPress(i, c); });
    // A pasted text meets the rule its keys meet. A number is stored as one: the spaces that
    // part its thousands (« 1 234 ») need no place in the code page.
    g->setControleSaisie([i](int c, int r, const QString& t) {
      double v = 0;
      if (contenufeuille::cellulenombre(i, r, c) && lireNombre(t, v)) return QString();
      return motifcaractere(t, lieufeuillehorspage);
    });
    // The players' names (the starters', the substitutes', those who left, came on or were
    // booked), the referee's and the coach's.
    g->setCellulesNom([i](int c, int r) {
      switch (i) {
        case titulaires:
        case remplacants: return c == 2;
        case changements: return c == 1 || c == 4;
        case avertissements: return c == 1;
        // Only donnees reaches this case. Row 3 is the referee and row 8 the coach, the same cell
        // entraineurprecedent fills.
        default: return c == 2 && (r == 3 || r == 8);
      }
    });
    connect(g, &Grille::MouseDown, this, [this, i](int b, int e, double x, double y) {
      souspiege(QStringLiteral("ge_MouseDown de Equi"), [&] { ge_MouseDown(i, b, e, x, y); });
    });
    connect(g, &Grille::MouseMove, this, [this, i](int b, int e, double x, double y) {
      souspiege(QStringLiteral("ge_MouseMove de Equi"), [&] { ge_MouseMove(i, b, e, x, y); });
    });
    connect(g, &Grille::MouseUp, this, [this, i](int b, int e, double x, double y) {
      souspiege(QStringLiteral("ge_MouseUp de Equi"), [&] { ge_MouseUp(i, b, e, x, y); });
    });
    connect(g, &Grille::RightClick, this, [this, i](int, int c, int r, int, int) {
      souspiege(QStringLiteral("ge_RightClick de Equi"), [&] { ge_RightClick(i, c, r); });
    });
    connect(g, &Grille::DragOver, this, [this, i](double x, double y, const QMimeData* m, bool& accepter) {
      souspiege(QStringLiteral("ge_DragOver de Equi"), [&] { ge_DragOver(i, x, y, m, accepter); });
    });
    connect(g, &Grille::DragDrop, this, [this, i](double x, double y, const QMimeData* m) {
      souspiege(QStringLiteral("ge_DragDrop de Equi"), [&] { ge_DragDrop(i, x, y, m); });
    });
    connect(g, &Grille::GotFocus, this, [this, i] { grilleencours_ = i; });
    // The cell the cursor moves to is the one later reads and writes address.
    connect(g, &Grille::LeaveCell, this, [g](int, int, int nc, int nr, bool&) {
      // A target below 1 is no cell: the current cell then stays where it was.
      if (nc < 1 || nr < 1) return;
      g->setCol(nc);
      g->setRow(nr);
    });
  }
}

// Runs after a cell has changed, as separate steps: a standard exception in one is reported and
// the next still runs. The signale flag, also handed to totalnotes, limits one change to a single
// error message.
void equi::ge_Change(int i, int col, int row) {
  Grille& g = *ge_[size_t(i)];
  bool signale = false;
  auto etape = [&](const auto& f) {
    try {
      f();
    } catch (const std::exception& e) {
      if (!signale) erreurprocedure(libellechangeequi, e);
      signale = true;
    }
  };
  etape([&] {
    // CellType() takes no cell, so the changed one must be made current before it is asked for its
    // type.
    g.setCol(col);
    g.setRow(row);
    g.setEditEnterAction(g.CellType() == typecellule::liste ? 0 : 5);
  });
  // Set outside the guarded steps, so the sheet counts as modified even when the step above has
  // failed.
  feuillemodifiee_ = true;
  // The typed exit code is replaced by what codesortie makes of it, then coloured: "C" turns the
  // cell red, another code puts it back to white. The cursor goes down one row, except on the
  // last. An emptied cell skips this, which is why ge_KeyDown clears the red itself.
  if (i == changements && col == 2 && !g.GetText(2, row).isEmpty()) etape([&] {
      const QString code = E::codesortie(g.GetText(2, row));
      affichage_ = true;
      g.SetText(2, row, code);
      affichage_ = false;
      couleurcode(g, row, code == QLatin1String("C"));
      if (row < g.MaxRows()) g.SetActiveCell(2, row + 1);
    });
  if ((i == titulaires && col == 3) || (i == changements && col == 5)) totalnotes(signale);
}

// Adds the starters' column 3 and the column 5 of changements, reading the marks by the default
// locale, and writes the sum in donnees at column 4, row 1. Of several refused marks only the
// first is named, and nothing is shown if signale is already set; the sum is written in either
// case.
void equi::totalnotes(bool& signale) {
  const E::TotalNotes t =
      E::totalnotes(colonne(*ge_[titulaires], 3) + colonne(*ge_[changements], 5), QLocale());
  if (!t.refusees.isEmpty() && !signale) {
    erreurprocedure(libellechangeequi, ErreurExecution(erreurs::typeIncompatible,
                                                       QStringLiteral("Type incompatible (") + t.refusees.first() +
                                                           QLatin1Char(')')));
    signale = true;
  }
  affichage_ = true;
  ge_[donnees]->SetText(4, 1, textesimple(t.somme));
  affichage_ = false;
}

// Delete empties the active cell, or the whole selected block, then does the work of a change once
// for the block and not once per cell.
void equi::ge_KeyDown(int i, int& code, int) {
  if (code != 46) return;
  Grille& g = *ge_[size_t(i)];
  code = 0;
  int c0 = g.ActiveCol(), r0 = g.ActiveRow(), c1 = c0, r1 = r0;
  if (g.IsBlockSelected()) {
    c0 = g.SelBlockCol();
    r0 = g.SelBlockRow();
    c1 = g.SelBlockCol2();
    r1 = g.SelBlockRow2();
    // A negative start stands for a selection across the full width or height. With c0 = -1 and
    // rows 3 to 4, columns 1 to MaxCols of rows 3 and 4 are emptied.
    if (c0 < 0) c0 = 1, c1 = g.MaxCols();
    if (r0 < 0) r0 = 1, r1 = g.MaxRows();
  }
  affichage_ = true;
  for (int c = c0; c <= c1; ++c)
    for (int r = r0; r <= r1; ++r) {
      g.setCol(c);
      g.setRow(r);
      // Lock() reads the current cell, hence the two setters before it. Locked cells are passed
      // over in donnees alone.
      if (i == donnees && g.Lock()) continue;
      // Must come before the SetText below: the test needs the old "C", which is gone once the
      // cell is emptied.
      if (i == changements && c == 2 && g.GetText(2, r) == QLatin1String("C")) couleurcode(g, r, false);
      g.SetText(c, r, QString());
    }
  affichage_ = false;
  ge_Change(i, g.ActiveCol(), g.ActiveRow());
  // A block over a rating column changes the total as well.
  const int n = colonnenotes(i);
  // ge_Change has retotalled only if the active cell is in the rating column. For a block over
  // columns 2 to 3 of the starters with the active cell in column 2, it has not, so the total is
  // redone here. The last test avoids doing it twice.
  if (n > 0 && n >= c0 && n <= c1 && g.ActiveCol() != n) {
    bool signale = false;
    totalnotes(signale);
  }
}

// Codes 96 to 105 are the keypad digits 0 to 9. With chkpt_ checked, one digit is a whole mark: a
// 7 typed in row 3 moves on to row 4, and on the last row the cursor returns to row 1.
void equi::ge_KeyUp(int i, int& code, int) {
  if (code < 96 || code > 105 || !chkpt_->isChecked()) return;
  Grille& g = *ge_[size_t(i)];
  const int n = colonnenotes(i);
  if (n == 0 || g.ActiveCol() != n) return;
  // A mark refused there stays in its editor, and the cell with it.
  if (!g.validerEdition()) return;
  const int r = g.ActiveRow();
  g.SetActiveCell(n, r >= g.MaxRows() ? 1 : r + 1);
}

// Setting the character to 0 refuses the key. A thousands separator is let through in a number
// cell, to agree with the check on pasted text, which accepts "1 234" there as a number.
void equi::ge_KeyPress(int i, int& caractere) {
  const Grille& g = *ge_[size_t(i)];
  if (caractere > 0 && separateurMilliers(char32_t(caractere)) && contenufeuille::cellulenombre(i, g.ActiveRow(), g.ActiveCol()))
    return;
  const QString m = motiftouche(caractere, lieufeuillehorspage);
  if (m.isEmpty()) return;
  caractere = 0;
  ui::msgbox(m, ui::style::Critique, QStringLiteral("Equipe de la journée"));
}

// A press starts nothing by itself. With Ctrl alone it sets clicctrl_ for ge_MouseUp to act on; on
// a name it fills glisse_, and ge_MouseMove starts the drag if the pointer travels far enough.
// Cells of donnees are never dragged.
void equi::ge_MouseDown(int i, int bouton, int etat, double x, double y) {
  if (bouton != 1) return;
  Grille& g = *ge_[size_t(i)];
  if (etat == clavier::ctrl) {
    clicctrl_ = true;
    return;
  }
  if (i == donnees || clicctrl_) return;
  int c = 0, r = 0;
  g.GetCellFromScreenCoord(c, r, x, y);
  if (r < 1 || !E::colonnenom(i, c)) return;
  g.setCol(c);
  g.setRow(r);
  glisse_ = DepartGlisser{i, c, r, g.GetText(c, r), true, QPoint(int(x), int(y))};
  iconepermis(&g, false);
}

void equi::ge_MouseMove(int i, int bouton, int, double x, double y) {
  Grille& g = *ge_[size_t(i)];
  if (glisse_.attente && glisse_.grille == i && (bouton & 1)) {
    // The drag starts once the pointer has left the pressed spot (the usual distance).
    const int pas = QApplication::startDragDistance() * 15;
    if (std::abs(x - glisse_.depart.x()) + std::abs(y - glisse_.depart.y()) >= pas) {
      // Cleared before the drag begins, so later moves of the same press cannot start another. If
      // the open editor refuses its text, the drag is given up until the next press.
      glisse_.attente = false;
      if (!g.validerEdition()) return;
      glisser::demarrer(&g, glisser::Contenu{QStringLiteral("gri"), glisse_.texte}, iconeglisser(&g));
      // ge_DragOver and ge_DragDrop read glisse_.grille to find the source grid; -1 keeps a later
      // drag from being tied to this one.
      glisse_.grille = -1;
    }
    return;
  }
  if (bouton != 0) return;
  const QAction* aide = aideetat();
  if (!aide || !aide->isChecked()) return;
  int c = 0, r = 0;
  g.GetCellFromScreenCoord(c, r, x, y);
  QString autre;
  if (i == changements) autre = g.GetText(6, r);
  if (i == avertissements) autre = g.GetText(3, r);
  // Hovering with the help on moves Col and Row but not the active cell, so code that works
  // through Col and Row has to set them first.
  if (c > 0 && r > 0) {
    g.setCol(c);
    g.setRow(r);
  }
  QString texte = E::aidecellule(i, c, r, autre, formatnompropre(G().nomequipe));
  afficherchampionnat(texte);
}

void equi::ge_MouseUp(int i, int bouton, int etat, double x, double y) {
  // A release before the threshold was reached cancels the waiting drag, leaving a plain click.
  glisse_.attente = false;
  if (bouton != 1 || !clicctrl_ || etat != clavier::ctrl) return;
  Grille& g = *ge_[size_t(i)];
  int c = 0, r = 0;
  g.GetCellFromScreenCoord(c, r, x, y);
  if (c > 0 && r > 0) {
    g.setCol(c);
    g.setRow(r);
    g.ActionActiveCell();
    loupe(i, c, r, true);
  }
  clicctrl_ = false;
}

void equi::ge_DragOver(int i, double x, double y, const QMimeData* m, bool& accepter) {
  Grille& g = *ge_[size_t(i)];
  const glisser::Contenu contenu = glisser::lire(m);
  const E::Source s = E::source(contenu.etiquette);
  // A drag from the picker has no widget here, so the icon functions below receive a null source.
  QWidget* source = s == E::Source::loupe ? static_cast<QWidget*>(loup_)
                    : s == E::Source::grille && glisse_.grille >= 0 ? ge_[size_t(glisse_.grille)]
                                                                     : nullptr;
  int c = 0, r = 0;
  g.GetCellFromScreenCoord(c, r, x, y);
  // For a drag between grids the current cell is left alone: ge_DragDrop falls back on Col() and
  // Row() for the source when glisse_ no longer names a grid.
  if (c > 0 && r > 0 && s != E::Source::grille) {
    g.setCol(c);
    g.setRow(r);
  }
  const bool vide = c > 0 && r > 0 && g.GetText(c, r).trimmed().isEmpty();
  if (!E::depotaccepte(i, s, c, r, vide)) {
    iconeinterdit(source);
    accepter = false;
    return;
  }
  if (s != E::Source::grille) {
    if (!g.hasFocus()) g.vue()->setFocus();
    g.SetActiveCell(c, r);
  }
  iconepermis(source, s == E::Source::loupe);
  accepter = true;
}

// The magnifier opens details and writes nothing. A picker name is written over the cell. A name
// from the same grid changes places with the one under it, while one from another grid is copied
// and its source stays as it was.
void equi::ge_DragDrop(int i, double x, double y, const QMimeData* m) {
  if (!depotpermis_) return;
  Grille& g = *ge_[size_t(i)];
  const glisser::Contenu contenu = glisser::lire(m);
  const E::Source s = E::source(contenu.etiquette);
  int c = 0, r = 0;
  g.GetCellFromScreenCoord(c, r, x, y);
  if (c < 1 || r < 1) return;
  if (s == E::Source::loupe) {
    loupe(i, c, r, false);
    return;
  }
  if (i == donnees || (s != E::Source::picker && s != E::Source::grille)) return;
  QString nom;
  int sg = -1, sc = 0, sr = 0;
  if (s == E::Source::picker) {
    nom = contenu.texte;
  } else {
    // The source cell as remembered when the drag started; the text carried is its copy.
    sg = glisse_.grille >= 0 ? glisse_.grille : i;
    sc = glisse_.grille >= 0 ? glisse_.col : ge_[size_t(sg)]->Col();
    sr = glisse_.grille >= 0 ? glisse_.row : ge_[size_t(sg)]->Row();
    nom = ge_[size_t(sg)]->GetText(sc, sr);
  }
  const QString ancien = g.GetText(c, r);
  // Case and outer spaces are ignored, so dropping a name on itself raises no duplicate question.
  const bool memecellule = ancien.trimmed().toUpper() == nom.trimmed().toUpper();
  if (s == E::Source::picker && (i == titulaires || i == remplacants)) {
    veriabs(nom);
    if (!memecellule) {
      // Duplicates are sought among starters and substitutes together. "No" is the default button,
      // and any answer but Yes leaves before a cell is written.
      const QString liste = E::listedoublon(nom, colonne(*ge_[titulaires], 2), colonne(*ge_[remplacants], 2));
      if (!liste.isEmpty() &&
          ui::msgbox(E::questiondoublon(nom, liste), ui::style::OuiNon | ui::style::Question | ui::style::DefautBouton2,
                     QStringLiteral("Equipe de la journée")) != ui::reponse::Oui)
        return;
    }
  }
  // sg stays -1 for a picker drop, so the tests on sg == i here and below are false for it.
  if (sg == i && !E::colonnenom(i, sc)) return;
  const bool surelle = sg == i && sc == c && sr == r;
  g.SetActiveCell(c, r);
  // The captain's mark belongs to the starters' own list, so a name carried to another grid is
  // written without it.
  if (s == E::Source::grille && sg != i) nom = sanscapitaine(nom, 1);
  affichage_ = true;
  g.SetText(c, r, nom);
  // Completes the exchange: "A" from row 2 dropped on "B" in row 5 leaves "B" in row 2. If the
  // target was empty, the source becomes empty and the name has simply moved.
  if (sg == i) g.SetText(sc, sr, ancien);
  affichage_ = false;
  if (i == titulaires) {
    // The bold of a captain follows his name.
    g.setCol(c);
    g.setRow(r);
    g.setFontBold(estcapitaine(nom));
    if (sg == i) {
      g.setCol(sc);
      g.setRow(sr);
      g.setFontBold(estcapitaine(ancien));
    }
  }
  g.vue()->setFocus();
  // Dropped on its own cell, a name is rewritten unchanged, which does not count as an edit.
  if (!surelle) feuillemodifiee_ = true;
  glisse_.grille = -1;
}

// Shared by the dropped magnifier and Ctrl+click. In the name grids the cell's text is looked up,
// and an empty cell does nothing; in donnees the position decides, so an empty cell still counts.
void equi::loupe(int i, int col, int row, bool ctrlclic) {
  Grille& g = *ge_[size_t(i)];
  QString texte = g.GetText(col, row).trimmed();
  if (texte.isEmpty() && i != donnees) return;
  if (QWidget* fr2 = findChild<QWidget*>(QStringLiteral("fr2"))) fr2->hide();
  if (i != donnees) {
    rechj2(texte);
    return;
  }
  const E::ActionDonnees a = E::loupedonnees(row, col, ctrlclic);
  Globales& gl = G();
  switch (a.genre) {
    case E::ActionDonnees::statistiques:
      gl.typeliste = int16_t(a.typeliste);
      fenetres::affichermodal(QStringLiteral("listeq2"));
      break;
    // Opens the same window as the case above but leaves gl.typeliste as it was, so the last list
    // type chosen is kept.
    case E::ActionDonnees::dernierestatistiques: fenetres::affichermodal(QStringLiteral("listeq2")); break;
    case E::ActionDonnees::arbitre: {
      // The name is taken from column 2 whichever column of the row was pointed at.
      g.setCol(2);
      QString arbitre = g.GetText(2, row).trimmed();
      recharb(arbitre, 1);
      break;
    }
    case E::ActionDonnees::terrain:
      // Ground and weather share one window; dblclic, set before it opens, is 1 for the ground and
      // 0 for the weather.
      gl.dblclic = 1;
      fenetres::affichermodal(QStringLiteral("atmo"));
      break;
    case E::ActionDonnees::meteo:
      gl.dblclic = 0;
      fenetres::affichermodal(QStringLiteral("atmo"));
      break;
    default: break;
  }
}

void equi::ge_RightClick(int i, int col, int row) {
  if (row < 1) return;
  if (i == titulaires && col == 2) capitaine(row);
  else if (i == donnees && row == 8) entraineurprecedent();
}

// Turns the captain's mark on or off. Taking it off asks nothing. Putting it on asks once if
// another row bears it, and Yes leaves that other mark in place. An empty cell gets no mark and no
// bold.
void equi::capitaine(int row) {
  Grille& g = *ge_[titulaires];
  g.SetActiveCell(2, row);
  g.setReDraw(false);
  QString nom = g.GetText(2, row).trimmed();
  bool gras = false;
  bool change = true;
  if (estcapitaine(nom)) {
    nom = sanscapitaine(nom);
  } else if (!nom.isEmpty()) {
    for (int r = 1; r <= lignes[titulaires]; ++r) {
      // Compared in capitals, so "(Cap.)" and "(cap.)" are both found.
      if (r == row || !g.GetText(2, r).toUpper().contains(QLatin1String("(CAP.)"))) continue;
      if (ui::msgbox(QStringLiteral("Il y a déjà un capitaine pour cette équipe.") + CRLF + CRLF +
                         QStringLiteral("Continuer quand même ? (lisez la ligne d'état au bas de l'écran)"),
                     ui::style::OuiNon | ui::style::Question | ui::style::DefautBouton2,
                     QStringLiteral("Capitaine de l'équipe")) != ui::reponse::Oui)
        change = false;
      break;
    }
    if (change) {
      nom += QStringLiteral(" (Cap.)");
      gras = true;
    }
  }
  if (!change) {
    // Redrawing was switched off at the top, so this early way out must switch it on again or the
    // grid would stay frozen.
    g.setReDraw(true);
    return;
  }
  affichage_ = true;
  g.SetText(2, row, operationsfeuille::transcap(nom));
  affichage_ = false;
  g.setCol(2);
  g.setRow(row);
  g.setFontBold(gras);
  if (petitecran_ != 1) g.setRowHeight(row, 350);
  g.setReDraw(true);
  feuillemodifiee_ = true;
}

// Searches back from the day before the one shown and takes the first coach's name that is not
// blank: from day 12 it tries 11, then 10, down to 1. On day 1, or when no name is found, the cell
// keeps its text.
void equi::entraineurprecedent() {
  Globales& g = G();
  Grille& g4 = *ge_[donnees];
  if (rouvrirfeuilleMontree()) {
    for (int d = montree_.journee - 1; d >= 1; --d) {
      lireenr(numero::equip, d, g.enrequip);
      QString nom = enleverblancs(g.enrequip.infosmatch[1]);
      if (nom.isEmpty()) continue;
      affichage_ = true;
      g4.SetText(2, 8, operationsfeuille::transcap(nom));
      affichage_ = false;
      break;
    }
    // The search loaded older days into the global record, so the day on screen is read again;
    // otherwise later code would find another day's data there.
    lireenr(numero::equip, montree_.journee, g.enrequip);
  }
  g4.setCol(2);
  feuillemodifiee_ = true;
}
