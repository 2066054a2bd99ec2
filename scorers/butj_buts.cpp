// The goals grid: its design, reading and saving the day's goals where the
// grid shows them, the save question, the changes of day, team and side,
// editing, the toolbar and printing.
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QScrollBar>
#include <QTableView>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/buteurs.h"
#include "core/enregistrements.h"
#include "socle/erreur.h"
#include "core/fenetres.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/messages.h"
#include "core/piege.h"
#include "core/recherches.h"
#include "core/rencontres.h"
#include "core/textes.h"
#include "core/twips.h"
#include "gridservices/grilles.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/gardeliste.h"
#include "scorers/butj.h"
#include "scorers/butj_fichiers.h"
#include "scorers/butj_outils.h"

namespace {

constexpr uint32_t grisclair = 0xC0C0C0;  // palette colour 7

QString elementsbuts(const QStringList& l) { return l.join(QLatin1Char('\t')); }

// Row -1 stands for the whole column. The grid is left on that column afterwards, and
// construiregrilles() relies on it: the list settings that follow a call apply to the column just
// formatted. The length is used for text columns only.
void formatcolonne(Grille& g, int col, int type, int longueur) {
  g.setCol(col);
  g.setRow(-1);
  g.setCellType(type);
  if (type == typecellule::texte) g.setTypeMaxEditLen(longueur);
  if (type == typecellule::nombre) {
    g.setTypeNumberDecPlaces(0);
    g.setTypeHAlign(alignement::centre);
  }
}


}  // namespace

void butj::construiregrilles() {
  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setMaxCols(5);
  // One row for each line the record can hold. g1_Change() and lirebuts() count on the same
  // number, so the grid must not get more rows than the record has lines.
  g1_->setMaxRows(ButRec::nblignes);
  const char* entetes[5] = {"Buteurs", "Mn", "Nature", "Origine", "Passeurs"};
  const double largeurs[5] = {2500, 520, 2000, 2300, 2500};
  for (int c = 1; c <= 5; ++c) {
    g1_->SetText(c, 0, QString::fromUtf8(entetes[c - 1]));
    g1_->setColWidth(c, largeurs[c - 1]);
  }
  formatcolonne(*g1_, 1, typecellule::texte, 25);
  formatcolonne(*g1_, 2, typecellule::nombre, 0);
  formatcolonne(*g1_, 3, typecellule::liste, 0);
  g1_->setTypeComboBoxList(elementsbuts(buts::natures()));
  formatcolonne(*g1_, 4, typecellule::liste, 0);
  g1_->setTypeComboBoxEditable(true);
  g1_->setTypeComboBoxList(elementsbuts(buts::origines()));
  formatcolonne(*g1_, 5, typecellule::texte, 25);
  // Tells the grid which columns hold names. g1_Change() tests the same columns, 1 and 5, to put
  // names in their proper form.
  g1_->setCellulesNom([](int c, int) { return c == 1 || c == 5; });  // the scorers and the passers
  // Column and row at -1 address the whole grid, so the font set next applies to every cell.
  g1_->setCol(-1);
  g1_->setRow(-1);
  g1_->setFontName(QStringLiteral("Arial"));
  g1_->setFontSize(10);
  g1_->setRowHeight(-1, 330);
  g1_->setEditEnterAction(5);
  g1_->resize(pxbutj(10820 + 600), 500);

  g2_ = new Grille(this);
  g2_->setObjectName(QStringLiteral("g2"));
  g2_->setMaxCols(3);
  g2_->setMaxRows(LoupesRec::nblignes);
  // Two heading rows: -1000 carries the title, merged over the three columns, and -999 the column
  // names. This is why the names of g2 are not written in row 0 as they are for g1.
  g2_->setColHeaderRows(2);
  g2_->SetText(1, -1000, QStringLiteral("Passes et tirs loupés, fautes, duels"));
  titrefusionne(*g2_, 1, -1000, 3);
  const char* entetes2[3] = {"Joueurs", "Mn", "Nature"};
  const double largeurs2[3] = {2700, 520, 2300};
  for (int c = 1; c <= 3; ++c) {
    g2_->SetText(c, -999, QString::fromUtf8(entetes2[c - 1]));
    g2_->setColWidth(c, largeurs2[c - 1]);
  }
  formatcolonne(*g2_, 1, typecellule::texte, 25);
  g2_->setCellulesNom([](int c, int) { return c == 1; });  // the players
  formatcolonne(*g2_, 2, typecellule::nombre, 0);
  formatcolonne(*g2_, 3, typecellule::liste, 0);
  g2_->setTypeComboBoxList(elementsbuts(buts::actions()));
  // The heading rows in bold light blue Times.
  for (int r : {-1000, -999}) {
    g2_->setCol(-1);
    g2_->setRow(r);
    g2_->setFontName(QStringLiteral("Times"));
    g2_->setFontBold(true);
    g2_->setFontSize(12);
    g2_->setForeColor(couleurs::rgb(0, 0, 255));
  }
  g2_->setRowHeight(-1, 270);
  g2_->setVisibleRows(16);
  g2_->setEditEnterAction(5);
  // 5520 is the sum of the three column widths, 2700 + 520 + 2300. It is only a starting size,
  // since resizeEvent() works the width out again from the columns.
  g2_->resize(pxbutj(5520 + 600), 500);
  g2_->hide();

  // Both grids share these handlers. The pointer is captured by value for each turn of the loop,
  // and the object name, set above, tells the two apart in the labels.
  for (Grille* g : {g1_, g2_}) {
    activersautsdepage(*g);
    g->vue()->viewport()->installEventFilter(this);
    connect(g, &Grille::KeyDown, this, [this, g](int& code, int etat) {
      souspiege(QStringLiteral("\"%1_KeyDown\" de butj").arg(g->objectName()), [&] { g_KeyDown(*g, code, etat); });
    });
    connect(g, &Grille::RightClick, this, [this, g](int, int col, int row, int, int) {
      souspiege(QStringLiteral("\"%1_RightClick\" de butj").arg(g->objectName()), [&] { g_RightClick(*g, col, row); });
    });
    activerdeplacement(*g);
    // A typed or pasted text the file cannot keep stays in its editor, to be mended.
    g->setControleSaisie([this, g](int col, int row, const QString& t) { return motifrefus(*g, col, row, t); });
  }
  connect(g1_, &Grille::Change, this, [this](int col, int row) {
    souspiege(QStringLiteral("\"g1_Change\" de butj"), [&] { g1_Change(col, row); });
  });
  connect(g2_, &Grille::Change, this, [this](int col, int row) {
    souspiege(QStringLiteral("\"g2_Change\" de butj"), [&] { g2_Change(col, row); });
  });
  connect(g1_, &Grille::LeaveCell, this, [this](int col, int row, int nc, int nr, bool&) {
    souspiege(QStringLiteral("\"g1_LeaveCell\" de butj"), [&] { g1_LeaveCell(col, row, nc, nr); });
  });
  // The layout is saved with the goals: a changed size marks the window.
  connect(g1_, &Grille::ColWidthChange, this, [this](int, int) { modifier(); });
  connect(g1_, &Grille::RowHeightChange, this, [this](int, int) { modifier(); });
  connect(g1_, &Grille::DragOver, this, [this](double x, double y, const QMimeData* m, bool& accepter) {
    souspiege(QStringLiteral("\"g1_DragOver\" de butj"), [&] { accepter = g1_DragOver(x, y, etiquettede(m)); });
  });
  connect(g1_, &Grille::DragDrop, this, [this](double, double, const QMimeData* m) {
    souspiege(QStringLiteral("\"g1_DragDrop\" de butj"), [&] { g1_DragDrop(etiquettede(m), textede(m)); });
  });
  connect(g2_, &Grille::DragOver, this, [this](double x, double y, const QMimeData* m, bool& accepter) {
    souspiege(QStringLiteral("\"g2_DragOver\" de butj"), [&] { accepter = g2_DragOver(x, y, etiquettede(m)); });
  });
  connect(g2_, &Grille::DragDrop, this, [this](double x, double y, const QMimeData* m) {
    souspiege(QStringLiteral("\"g2_DragDrop\" de butj"), [&] { g2_DragDrop(x, y, etiquettede(m), textede(m)); });
  });
}

// --- Reading and saving

void butj::lirebuts() {
  Globales& g = G();
  chercherequipe();
  chercheradversaire(g.nomequipe);
  // A copy, so that the title written at the end still describes this match whatever the calls in
  // between do to the shared record.
  const JournRec match = g.enrjourn;
  const bool joue = nomcompare(match.equipedom) == g.nomequipe || nomcompare(match.equipeext) == g.nomequipe;
  lb_->setText(formatnompropre(match.datetexte));
  montre_ = {g.numequipe, g.nomequipe, g.journee, cheminCourant(nomFichierNumerote("BUT", g.numequipe)),
             cheminCourant(nomFichierNumerote("LOUPES", g.numequipe))};
  affichage_ = true;
  QVector<buts::LigneBut> lignes(ButRec::nblignes);
  const bool fichier = ouvrirbut(0);
  if (fichier) {
    // Told once for a file as it stands, not at every match day.
    const QString m = defautlongueur(montre_.cheminbuts, ButRec::longueur, QStringLiteral("des buteurs"),
                                     QStringLiteral("enregistrement"));
    // The key joins the path and the size. Moving from day to day in the same file keeps the key
    // and stays silent, while another team's file, or the same file with a new size, is told
    // again.
    const QString cle = montre_.cheminbuts + QLatin1Char('|') + QString::number(QFileInfo(montre_.cheminbuts).size());
    if (!m.isEmpty() && cle != longueurdite_) {
      longueurdite_ = cle;
      ui::msgbox(m, ui::style::Exclamation, QStringLiteral("BRALO-II"));
    }
    lireenr(numero::buts, g.journee, g.enrbut);
    lignes = buts::lignesbuts(g.enrbut);
  }
  // Without a file the lines are still the blank ones made above, so the grid is emptied rather
  // than left with the former team's goals. The accepted texts must be set along with it, since
  // g1_Change() writes into them by row.
  montrerbuts(*g1_, lignes);
  acceptesbuts_ = lignes;
  affichage_ = false;
  if (!fichier) {
    setWindowTitle(QStringLiteral("Le fichier des buteurs de ") + formatnompropre(g.nomequipe) +
                   QStringLiteral(" n'a pas été créé."));
    return;
  }
  if (!joue) {  // a day without a match: the team alone
    setWindowTitle(formatnompropre(g.nomequipe));
    return;
  }
  QString pour = enleverblancsdroite(match.butsdom), contre = enleverblancsdroite(match.butsext);
  // The record gives the home score first. For a 2-1 match seen from the away team, pour becomes 1
  // and contre 2, and the title reads "(1) à l'extérieur contre ... (2)".
  if (g.alexterieur == -1) std::swap(pour, contre);
  setWindowTitle(formatnompropre(g.nomequipe) + QStringLiteral(" (") + pour + QStringLiteral(")  à ") +
                 (g.alexterieur == -1 ? QStringLiteral("l'extérieur") : QStringLiteral("domicile")) +
                 QStringLiteral(" contre ") + formatnompropre(g.adversaire) + QStringLiteral(" (") + contre +
                 QStringLiteral(")"));
}

// Works from montre_, not from the context, which may have moved since the grid was read. It
// returns false when the creation is declined or when reading or writing the record fails, and
// commande() then leaves the grid and the mark as they are.
bool butj::enregistrerbuts() {
  Globales& g = G();
  const Montre m = montre_;
  {
    // ouvrirbut() is given no team, so the context has to name the one shown while its file is
    // opened. The block limits this to the opening.
    ContexteEquipe equipe(m.nomequipe, m.numequipe);
    if (!QFileInfo(m.cheminbuts).isFile()) {
      if (!demandercreation(QStringLiteral("des buteurs de cette équipe"), 39)) return false;
      ouvrirbut(1);
    } else if (fichier(numero::buts).chemin() != m.cheminbuts || !fichier(numero::buts).estOuvert()) {
      ouvrirbut(0);  // another window moved number 4
    }
  }
  try {
    // The day's record is read again before it is filled, so the grid's lines are laid over the
    // stored record and not over whatever the shared buffer last held.
    lireenr(numero::buts, m.journee, g.enrbut);
    // The side is worked out for the day and team shown, not taken from the context, which may
    // already be on another match.
    g.enrbut.lieu = buts::lieu(butsjour::exterieur(m.journee, m.nomequipe));
    const bool dessin = g1_->ReDraw();
    g1_->setReDraw(false);
    buts::remplirbuts(g.enrbut, lirelignesbuts(*g1_), buts::natures());
    ajusterlignes(*g1_, int(entwips(height())), 250, 0);
    g1_->setReDraw(dessin);
    ecrireenr(numero::buts, m.journee, g.enrbut);
  } catch (const ErreurExecution& e) {
    ui::msgbox(QStringLiteral("Les buteurs de la journée n'ont pas été enregistrés.\r\n\r\n") + erreurs::raison(e),
               ui::style::Exclamation, QStringLiteral("BRALO-II"));
    return false;
  }
  return true;
}

void butj::enregistrerdisposition() {
  QString raison;
  if (fichiergrille::enregistrer(*g1_, chemingrille(QStringLiteral("But_jour.V07")), &raison)) return;
  ui::msgbox(QStringLiteral("La disposition de la grille n'a pas été enregistrée.\r\n\r\n") + raison,
             ui::style::Exclamation, QStringLiteral("BRALO-II"));
}

// On the spot: the rows inserted or cleared next are where the user typed.
bool butj::valider() { return g1_->validerEdition() && g2_->validerEdition(); }

// Returns true when nothing was pending and also when the user declines to save, so the caller may
// go on in both cases. Callers must run it before they move the context.
bool butj::verif() {
  G().numecran = ecran();
  if (!valider()) return false;  // a value still in its cell editor counts as typed
  if (!grillemodifiee()) return true;
  int16_t drapeau = -1;
  const bool oui = demanderenregistrer(drapeau);
  // Cleared whatever the answer: after a no the changes are given up, and the next call must not
  // ask about them again.
  marquergrille(false);
  butsmodifies_ = loupesmodifies_ = false;
  if (!oui) return true;
  enregistrerdisposition();
  enregistrerbuts();
  puterl();
  return true;
}

void butj::revenirmontre() {
  Globales& g = G();
  // No name means that nothing has been read yet, as during the first loading, and the context is
  // then left alone.
  if (montre_.nomequipe.isEmpty()) return;
  g.nomequipe = montre_.nomequipe;
  g.numequipe = montre_.numequipe;
  if (g.journee != montre_.journee) {
    g.journee = montre_.journee;
    ouvrirjournee();
  } else if (fichier(numero::journee).chemin() != cheminCourant(nomFichierNumerote("JOURN", g.journee))) {
    ouvrirjournee();
  }
}

// --- Day, team, side

void butj::lcb_Change(int valeur) {
  if (!editionsfinies() || !verif()) {
    // The day typed in stays on screen, and the bar and its label show it.
    lcb_->remettre();
    titrejour();
    return;
  }
  Globales& g = G();
  g.journee = int16_t(valeur);
  ouvrirjournee();
  lirebuts();
  ecril();
  titrejour();
}

void butj::lcl_Click(int index) {
  if (index < 0) return;
  if (!editionsfinies() || !verif()) {
    gardelcl_->remettre();
    return;
  }
  Globales& g = G();
  // The list holds display names and the context capitals, so the name is turned back before the
  // search. The day does not change, which is why its file is not opened again.
  g.nomequipe = lcl_->itemText(index).trimmed().toUpper();
  chercherequipe();
  lirebuts();
  ecril();
  listerjoueurs();
}

// Moves the window to the opponent on the same day. While modecsc_ is not 0 the goals grid stays
// hidden, so that the own-goal panel behind it can be seen, and the switch to the misses is
// disabled.
void butj::inverserequipe() {
  if (!verif()) return;
  Globales& g = G();
  g1_->setVisible(modecsc_ == 0);
  lbb_->setEnabled(modecsc_ == 0);
  imlbb_->setEnabled(modecsc_ == 0);
  txt_->clear();
  txt_->setFocus();
  // The opponent's name has to be used before lirebuts() runs, since that looks up the opponent of
  // the new team and g.adversaire then names the other side.
  g.nomequipe = g.adversaire.trimmed().toUpper();
  const QString adversaire = formatnompropre(g.adversaire);
  lcl_->setCurrentIndex(indexequipe(adversaire));
  lirebuts();
  ecril();
  listerjoueurs();
  cmdj_->hide();
  panneaucsc();
}

// --- Editing

QString butj::motifrefus(Grille& g, int col, int row, const QString& t) {
  // The type can only be asked of the grid's current cell, so the position is moved and then put
  // back. Otherwise a mere check would shift the cell that other code is working on.
  const int c0 = g.Col(), r0 = g.Row();
  g.setCol(col);
  g.setRow(row);
  const bool nombre = g.CellType() == typecellule::nombre;
  g.setCol(c0);
  g.setRow(r0);
  // Column 2 holds the minute in both grids, and is tested by number as well, in case the cell's
  // type is no longer numeric.
  if (nombre || col == 2)
    return buts::minutecellule(t) ? QString() : QStringLiteral("La minute doit être un nombre de -32768 à 32767.");
  return motiftexte(t);
}

void butj::g1_Change(int col, int row) {
  if (affichage_ || row < 1 || row > ButRec::nblignes) return;
  buts::LigneBut& a = acceptesbuts_[row - 1];
  // Indexed by column: 1 is the scorer, 5 the passer. Entry 0 only fills the place, and the test
  // on col below keeps it from being used.
  QString* accepte[6] = {nullptr, &a.buteur, &a.minute, &a.nature, &a.origine, &a.passeur};
  if (col < 1 || col > 5) return;
  // What the file cannot keep was refused before it came in (motifrefus, the grid's control).
  QString t = g1_->GetText(col, row);
  affichage_ = true;
  if ((col == 1 || col == 5) && G().nompropre) {
    t = formatnompropre(t);
    g1_->SetText(col, row, t);
  }
  // The "none" entry of the list is kept as an empty text, in the cell as in the accepted lines.
  if (col == 3 && t == buts::nomnature(buts::neant)) {
    t.clear();
    g1_->SetText(col, row, t);
  }
  // Lowered before modifier(), which does nothing while it is up. It was raised so that the
  // SetText() calls above would not come back into this handler.
  affichage_ = false;
  *accepte[col] = t;
  modifier();
}

// Shows the "none" word in grey while an empty kind cell is active, and takes it away on leaving.
// Going down from row 2 to row 3 in column 3 runs both parts: row 2 is blanked and black again,
// row 3 gets the grey word. affichage_ is up throughout, so moving about does not mark the window.
void butj::g1_LeaveCell(int col, int row, int newcol, int newrow) {
  const QString neant = buts::nomnature(buts::neant);
  const bool avant = affichage_;
  affichage_ = true;
  if (col == 3 && row >= 1) {
    g1_->setCol(3);
    g1_->setRow(row);
    g1_->setForeColor(couleurs::noir);
    if (g1_->GetText(3, row) == neant) g1_->SetText(3, row, QString());
  }
  if (newcol == 3 && newrow >= 1 && g1_->GetText(3, newrow).isEmpty()) {
    g1_->setCol(3);
    g1_->setRow(newrow);
    g1_->SetText(3, newrow, neant);
    g1_->setForeColor(grisclair);
  }
  affichage_ = avant;
}

void butj::g_KeyDown(Grille& g, int& code, int etat) {
  if (code == 46 && etat == 0) {  // Delete
    g.ClearSelectedCells();
    // The selection may cover many cells, so the accepted lines are read again as a whole rather
    // than mended one by one.
    if (&g == g1_) acceptesbuts_ = lirelignesbuts(*g1_);
    else accepteesloupes_ = lirelignesloupes(*g2_);
    modifier(&g == g2_);
    code = 0;
  } else if (code == 113) {  // F2, as on the window
    for (int r = 1; r <= g1_->MaxRows(); ++r) g1_->setRowHeight(r, g1_->RowHeight(1));
    ajusterlignes(*g1_, int(entwips(height())), 250, 1);
    code = 0;
  }
}

void butj::g_RightClick(Grille& g, int col, int row) { modifierentete(g, col, row); }

// --- Toolbar

void butj::commande(int n) {
  // The toolbar takes no focus: what the open editor holds is read with the rest.
  if (n != 17 && !valider()) return;
  switch (n) {
    case 1:
      // A refused creation keeps the grids as typed and the window marked; the
      // other grid's changes keep it marked too, for the closing question.
      if (!g2_->isHidden()) {
        if (!puterl()) return;
        marquerlu(true);
      } else {
        if (!enregistrerbuts()) return;
        enregistrerdisposition();
        // The save went to the team and day shown, but lirebuts() reads those of the context.
        // Without this step it could bring in another match.
        revenirmontre();
        lirebuts();
        marquerlu(false);
      }
      break;
    case 2:
      if (!g2_->isHidden()) {
        ecril();
      } else {
        revenirmontre();
        // The layout is loaded before the goals are read, so that the lines from the file are what
        // finally stands in the grid.
        chargergrille(*g1_, QStringLiteral("But_jour.V07"));
        lirebuts();
        ajusterlignes(*g1_, int(entwips(height())), 250, 0);
      }
      marquerlu(!g2_->isHidden());
      break;
    case 3:
      // The question first: the default grid unloads the window and clears its flag.
      if (!verif()) break;
      grilledefaut(*this, QStringLiteral("But_jour.V07"));
      break;
    case 5:
      imprimer();
      break;
    case 7:
      // The row is held at 1 or more so that nothing is inserted among the headings. Inserting
      // moves the lines down, and the accepted lines, found by row number, must be read again to
      // stay level with them.
      g1_->InsertRows(std::max(1, g1_->ActiveRow()), 1);
      acceptesbuts_ = lirelignesbuts(*g1_);
      modifier();
      break;
    case 9:
      g1_->ClearSelectedCells();
      acceptesbuts_ = lirelignesbuts(*g1_);
      modifier();
      break;
    case 11:
      if (g1_->isVisible() || !g1_->isHidden()) {
        g1_->setFocus();
        configurergrille(g1_, true);
      }
      break;
    case 13:
      inverserequipe();
      // inverserequipe() leaves g1 hidden and the switch disabled when an own-goal entry is under
      // way. The button ends the entry as well, so all this is set right here, with modecsc_ back
      // at 0 before panneaucsc() looks at the panel.
      g1_->show();
      modecsc_ = 0;
      panneaucsc();
      lbb_->setEnabled(true);
      imlbb_->setEnabled(true);
      break;
    case 15:
      deveniractive();
      buteursequipe();
      break;
    case 17:
      afficheraide(20);
      break;
    default:
      break;
  }
}

void butj::imprimer() {
  if (!valider()) return;
  // The heading uses what lirebuts() left on screen: the date in lb_, and the window title with
  // the score and the opponent.
  imprimergrille(g1_, {.titre = QStringLiteral("Buteurs de ") + formatnompropre(lcl_->currentText()),
                       .champ = QStringLiteral("Journée du ") + lb_->text(),
                       .soustitre = windowTitle()});
}
