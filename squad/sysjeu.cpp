/*
 * Runs the window where each team's playing system is typed as six digits in a grid and drawn as
 * figures on a pitch. inscrire loads the records into the grid and sorts the rows by name, while a
 * hidden column keeps the record number that inscr needs to write them back. A typed digit passes
 * g1_KeyPress, then refusligne, then g1_Change, which checks the row and saves the grid. Moving to
 * another row redraws the pitch through affich, unless verifok_ says that the last checked row was
 * wrong. The shared record g.enrdivers is the buffer for loading and saving, so both overwrite it.
 */
#include "squad/sysjeu.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTimer>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/classemrec.h"
#include "core/enregistrements.h"
#include "core/fenetres.h"
#include "core/fichierscrees.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/recherches.h"
#include "core/textes.h"
#include "core/textures.h"
#include "gridservices/grilles.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/grille.h"
#include "platform/ui/clavier.h"
#include "platform/ui/dialogues.h"
#include "squad/systemes.h"

namespace {

const QString libellesysjeu = QStringLiteral("\"sysjeu\" (systèmes de jeu)");
constexpr int16_t zonesysjeu = 138, aidesysjeu = 38;
// The record and slot of the parameters that keep the last row visited.
constexpr int recordlignesysjeu = 3, slotlignesysjeu = 46;
// Hidden column with the record number of the row's team; row and record differ once the grid is
// sorted.
constexpr int colnumerosysjeu = 8;
constexpr double hauteurlignesysjeu = 375, taillefiguresysjeu = 480;
constexpr int gauchegardiensysjeu = 6525, hautgardiensysjeu = 1080;
// The pitch and its goal area, symmetric about the middle of the figures (6530 + 240).
constexpr int gaucheterrainsysjeu = 5000, largeurterrainsysjeu = 3540;
constexpr int largeurwindowsysjeu = 8780, hauteurwindowsysjeu = 6800;

// Converts at 15 twips to the pixel, to the nearest for positive values: 480 gives 32 and 375
// gives 25.
int pxsysjeu(double twips) { return int(twips / 15.0 + 0.5); }

// A line's cell takes the digits 1 to 6: the refusal of any other character, or empty.
QString motifchiffre(QChar c) {
  // Digits 7 to 9 get a message of their own; 0, letters and signs share the other one.
  if (c >= u'1' && c <= u'6') return QString();
  return c >= u'7' && c <= u'9' ? systemes::messagechiffre(c) : systemes::messageautre();
}

QRect rectsysjeu(double gauche, double haut, double largeur, double hauteur) {
  return QRect(pxsysjeu(gauche), pxsysjeu(haut), pxsysjeu(largeur), pxsysjeu(hauteur));
}

// A player figure: shirt and head, the goalkeeper in yellow.
QPixmap figuresysjeu(bool gardien) {
  const int c = pxsysjeu(taillefiguresysjeu);
  QPixmap p(c, c);
  // A new pixmap has undefined contents, so it is cleared before drawing; the transparent ground
  // lets the pitch show around the figure.
  p.fill(Qt::transparent);
  QPainter d(&p);
  d.setRenderHint(QPainter::Antialiasing);
  d.setPen(QPen(Qt::black, 1));
  d.setBrush(gardien ? QColor(240, 200, 0) : QColor(30, 60, 200));
  d.drawRoundedRect(QRectF(c * 0.18, c * 0.38, c * 0.64, c * 0.58), 4, 4);
  d.setBrush(QColor(250, 210, 170));
  d.drawEllipse(QRectF(c * 0.33, c * 0.04, c * 0.34, c * 0.34));
  return p;
}

}  // namespace

sysjeu::sysjeu(QWidget* parent) : FenetreGrille<FenetreDialogue>(QStringLiteral("sysjeu"), parent) {
  setWindowTitle(QStringLiteral("BRALO-II"));
  setFixedSize(pxsysjeu(largeurwindowsysjeu), pxsysjeu(hauteurwindowsysjeu));
  Globales& g = G();
  deveniractive();
  zonetexture(this, zonesysjeu, 1);
  appliquertexture(this, zonesysjeu);

  lb_ = new BoutonImage(QStringLiteral("Sytème de jeu préférentiel"), this);
  lb_->setObjectName(QStringLiteral("lb"));
  lb_->setToolTip(QStringLiteral("Voir aide "));
  QFont f = lb_->font();
  f.setBold(true);
  f.setPointSizeF(12);
  lb_->setFont(f);
  lb_->move(pxsysjeu(120), pxsysjeu(240));
  lb_->adjustSize();
  const QStyle::StandardPixmap images[] = {QStyle::SP_FileDialogDetailedView, QStyle::SP_DialogHelpButton};
  const char* bulles[] = {"Imprimer ", "Aide "};
  for (int i = 0; i < 2; ++i) {
    auto* b = new BoutonImage(this);
    b->setObjectName(QStringLiteral("ima%1").arg(i));
    b->setPixmap(style()->standardPixmap(images[i]));
    b->setToolTip(QString::fromUtf8(bulles[i]));
    b->setGeometry(rectsysjeu(4500 + 540 * i, 160, 480, 480));
    b->setAlignment(Qt::AlignCenter);
    ima_[size_t(i)] = b;
  }
  for (QWidget* w : {static_cast<QWidget*>(ima_[0]), static_cast<QWidget*>(ima_[1]), static_cast<QWidget*>(lb_)})
    chargericone(2, w, QStringLiteral("h_arrow.cur"));
  // Indexes 0 and 1 are the two images and 2 is the title; the index is captured by value and
  // tells bouton what to do.
  for (int i = 0; i < 3; ++i)
    connect(i < 2 ? ima_[size_t(i)] : lb_, &BoutonImage::clic, this,
            [this, i] { souspiege(libellesysjeu, [this, i] { bouton(i); }); });

  leno_ = new QLabel(this);
  leno_->setObjectName(QStringLiteral("leno"));
  leno_->setAlignment(Qt::AlignCenter);
  QFont fl = leno_->font();
  fl.setBold(true);
  leno_->setFont(fl);
  leno_->setGeometry(rectsysjeu(gaucheterrainsysjeu, 660, largeurterrainsysjeu, 300));

  terr_ = new QFrame(this);
  terr_->setObjectName(QStringLiteral("terr"));
  terr_->setStyleSheet(QStringLiteral("QFrame#terr { background-color: rgb(0, 128, 0); border: 2px solid white; }"));
  terr_->setGeometry(rectsysjeu(gaucheterrainsysjeu, systemes::hautterrain, largeurterrainsysjeu, 1080));
  shape2_ = new QFrame(this);
  shape2_->setObjectName(QStringLiteral("Shape2"));
  shape2_->setStyleSheet(QStringLiteral("QFrame#Shape2 { background: transparent; border: 2px solid white; }"));
  // Centred on the goalkeeper: his left edge plus half his 480 width is 6765, and 600 on either
  // side gives 6165 to 7365.
  shape2_->setGeometry(rectsysjeu(gauchegardiensysjeu + 240 - 600, systemes::hautterrain, 1200, 600));
  // One label more than nbfigures: label 0 is the goalkeeper, who keeps his place, and the others
  // wait out of view until affich moves them.
  for (int i = 0; i <= systemes::nbfigures; ++i) {
    auto* l = new QLabel(this);
    l->setObjectName(QStringLiteral("lbj%1").arg(i));
    l->setPixmap(figuresysjeu(i == 0));
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setGeometry(rectsysjeu(gauchegardiensysjeu, i == 0 ? hautgardiensysjeu : systemes::horsvue,
                              taillefiguresysjeu, taillefiguresysjeu));
    lbj_[size_t(i)] = l;
  }

  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setMaxCols(colnumerosysjeu);
  g1_->setRowHeadersShow(false);
  g1_->SetText(1, 0, QStringLiteral("Equipes"));
  g1_->setColWidth(1, 2300);
  for (int c = 2; c <= 7; ++c) {
    g1_->SetText(c, 0, QString::number(c - 1));
    g1_->setColWidth(c, 390);
    g1_->setCol(c);
    // setCol and setRow choose the target of the property set after them, so they must come first.
    g1_->setRow(-1);
    g1_->setTypeHAlign(2);
  }
  g1_->setCol(colnumerosysjeu);
  g1_->setColHidden(true);
  g1_->setLeft(120);
  g1_->setTop(systemes::hautterrain);
  // The name column, the six digit columns and a margin of 80 make 4720; from 120 the grid ends at
  // 4840, short of the pitch at 5000.
  g1_->setWidth(2300 + 6 * 390 + 80);
  g1_->setEditEnterAction(5);
  optionsfeuille(*g1_);
  // A line's total past 10, typed, pasted or imported, is refused before it comes in.
  g1_->setControleSaisie([this](int c, int r, const QString& t) { return refusligne(c, r, t); });
  g1_->setPresentationControle(
      [](const QString&) { return Grille::BoiteControle{systemes::titremessages(), ui::style::Critique}; });
  // The key is passed on by reference so that g1_KeyPress can cancel it by setting it to 0; a copy
  // would let refused characters through.
  connect(g1_, &Grille::KeyPress, this, [this](int& c) { souspiege(libellesysjeu, [this, &c] { g1_KeyPress(c); }); });
  connect(g1_, &Grille::KeyDown, this,
          [this](int& t, int e) { souspiege(libellesysjeu, [this, &t, e] { g1_KeyDown(t, e); }); });
  connect(g1_, &Grille::Change, this, [this](int c, int r) { souspiege(libellesysjeu, [this, c, r] { g1_Change(c, r); }); });
  connect(g1_, &Grille::LeaveCell, this, [this](int, int, int, int nr, bool&) {
    souspiege(libellesysjeu, [this, nr] { g1_LeaveCell(nr); });
  });

  // Must be true before the first change of cell, as g1_LeaveCell ignores moves while it is false.
  verifok_ = true;
  g1_->setMaxRows(g.nbequipes);
  inscrire();
  // Read after the number of rows is set, since the remembered row is checked against it.
  const int ligne = lignememorisee();
  g1_->SetActiveCell(1, ligne);
  affich(ligne);
}

void sysjeu::activation() {
  g1_->setCol(colnumerosysjeu);
  g1_->setColHidden(true);
}

int sysjeu::lignememorisee() {
  bool ok = false;
  const int v = enregistrementparametres(recordlignesysjeu)[slotlignesysjeu].versentier(&ok);
  // Falls back to row 1 when the value is not a number, is below 1 or is past the last row, as
  // when 20 was saved and 18 teams remain.
  return ok && v > 0 && v <= g1_->MaxRows() ? v : 1;
}

void sysjeu::memoriserligne(int row) {
  // Keeps the position in the sorted grid, not the record number, so after teams are added or
  // renamed it may point to another team.
  modifierparametres(recordlignesysjeu, [row](ParaRec& r) { r[slotlignesysjeu] = Valeur::entierlong(row); });
}

std::array<int, 6> sysjeu::lignes(int row) const {
  std::array<int, 6> l{};
  // Columns 2 to 7 become indexes 0 to 5. A blank cell converts to 0, so the cells 4, blank, 3
  // read as 4, 0, 3.
  for (int j = 0; j < 6; ++j) l[size_t(j)] = g1_->GetText(j + 2, row).trimmed().toInt();
  return l;
}

void sysjeu::inscrire() {
  Globales& g = G();
  const QString suivie = equipesuivie();
  g1_->ClearRange(-1, -1, -1, -1, true);
  const int n = g.nbequipes;
  g1_->setMaxRows(n);
  // A file that is not open counts as having no records, which leaves the rows empty instead of
  // reading from it.
  const int presents = fichier(numero::divers).estOuvert() ? fichier(numero::divers).nombreEnregistrements() : 0;
  for (int i = 1; i <= n; ++i) {
    // A team added after the file was filled has no record yet: an empty row.
    if (i <= presents) {
      lireenr(numero::divers, i, g.enrdivers);
    } else {
      // Without this reset the row would repeat the name and digits of the team read just before.
      g.enrdivers = FichDiversRec();
    }
    const QString nom = g.enrdivers.nomequipe.trimmed();
    g1_->SetText(1, i, formatnompropre(nom));
    g1_->setCol(1);
    g1_->setRow(i);
    // The test for an empty suivie keeps unnamed rows from being coloured when no team is
    // followed. The name is put in capitals here, so the comparison relies on suivie being in
    // capitals too.
    const bool estsuivie = !suivie.isEmpty() && nom.toUpper() == suivie;
    g1_->setBackColor(estsuivie ? uint32_t(g.enrreglages.couleurfondsuivie()) : couleurs::blanc);
    g1_->setForeColor(estsuivie ? uint32_t(g.enrreglages.couleurtextesuivie()) : couleurs::noir);
    for (int j = 0; j < 6; ++j) g1_->SetText(j + 2, i, videsizero(g.enrdivers.systemejeu[size_t(j)]));
    // Written before the sort so that it moves with its row: if record 7 lands on row 2, inscr
    // still saves row 2 to record 7.
    g1_->SetText(colnumerosysjeu, i, QString::number(i));
  }
  g1_->setRowHeight(-1, hauteurlignesysjeu);
  g1_->Sort(-1, -1, -1, -1, 1, 1, 1);
  // Drawn after the sort, as row 1 may hold another team by then.
  affich(1);
}

void sysjeu::affich(int ligne) {
  leno_->setText(g1_->GetText(1, ligne));
  dessin_ = systemes::dessin(lignes(ligne));
  const systemes::Dessin& d = dessin_;
  // Figure k of the drawing goes to label k + 1, because label 0 is the goalkeeper.
  for (int k = 0; k < systemes::nbfigures; ++k)
    lbj_[size_t(k + 1)]->move(pxsysjeu(d.gauches[size_t(k)]), pxsysjeu(d.hauts[size_t(k)]));
  terr_->setFixedHeight(pxsysjeu(d.hauteurterrain));
  // Sends the pitch behind the goal area and the figures, which would otherwise risk being covered
  // by it.
  terr_->lower();
  ajusterlignes(*g1_, hauteurwindowsysjeu, 400, 0);
}

// The result is also kept in verifok_, where g1_LeaveCell reads it later.
bool sysjeu::verif(int ligne) {
  // A total past 10 never comes in (refusligne): only the Delete key changes a row unchecked,
  // and it lowers the total.
  verifok_ = systemes::total(lignes(ligne)) <= systemes::totalmax;
  return verifok_;
}

QString sysjeu::refusligne(int col, int row, const QString& texte) const {
  // The name and record number columns are not subject to the digit rule.
  if (col < 2 || col > 7) return QString();
  // A text that comes without its keys meets their rule.
  for (const QChar c : texte.trimmed())
    if (const QString m = motifchiffre(c); !m.isEmpty()) return m;
  // Tests the row as it would become: with 4, 4, 2 in place, a 3 over the 2 makes 11 and is
  // refused. A pasted 12 passes the character test but fails here on its value. Empty text counts
  // as 0.
  std::array<int, 6> l = lignes(row);
  l[size_t(col - 2)] = texte.trimmed().toInt();
  return systemes::total(l) > systemes::totalmax ? systemes::messagetotal() : QString();
}

// Saves the whole grid, not just the changed row, finding each record through the hidden column.
void sysjeu::inscr() {
  Globales& g = G();
  for (int i = 1; i <= g1_->MaxRows(); ++i) {
    const int n = g1_->GetText(colnumerosysjeu, i).toInt();
    if (n <= 0) continue;
    const FichierAleatoire& f = fichier(numero::divers);
    if (n <= f.nombreEnregistrements()) {
      // Reads the record before changing it, so that its other fields are written back as they
      // were.
      lireenr(numero::divers, n, g.enrdivers);
    } else {
      // Written as initfichdivers would: the name from the teams file, zeros elsewhere.
      ClassemRec equipe;
      lireenr(numero::classem, n, equipe);
      g.enrdivers = FichDiversRec();
      g.enrdivers.nomequipe = equipe.nomequipe;
    }
    const std::array<int, 6> l = lignes(i);
    for (int j = 0; j < 6; ++j) g.enrdivers.systemejeu[size_t(j)] = int16_t(l[size_t(j)]);
    ecrireenr(numero::divers, n, g.enrdivers);
  }
}

void sysjeu::g1_KeyPress(int& caractere) {
  // The digit rule does not apply to the name column.
  if (g1_->ActiveCol() == 1) return;
  // Enter and Esc keep their part in the grid.
  if (caractere == 13 || caractere == 27) return;
  const QChar c(caractere);
  if (motifchiffre(c).isEmpty()) {
    // On to the next cell once the digit is in.
    g1_->apresCaractere([] {
      if (QWidget* w = QApplication::focusWidget()) {
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(w, &appui);
      }
    });
    return;
  }
  // Cancels the key before the message opens; c holds its own copy, so the message still names the
  // right character.
  caractere = 0;
  ui::msgbox(motifchiffre(c), ui::style::Critique, systemes::titremessages());
}

void sysjeu::g1_KeyDown(int& touche, int etat) {
  if (etat == (clavier::maj | clavier::ctrl) && (touche == 'P' || touche == 'S')) sautdepage(*g1_, touche);
  if (g1_->ActiveCol() > 1 && touche == 46) {
    // Cleared first because inscr reads the digits from the grid. Setting touche to 0 then keeps
    // the Delete key from being handled again.
    g1_->ClearSelectedCells();
    inscr();
    touche = 0;
  }
}

void sysjeu::g1_Change(int col, int row) {
  // A row whose total is too high is not saved, and verifok_ stays false until a later check
  // succeeds. A change in column 1 is saved without this check.
  if (col > 1 && !verif(row)) return;
  inscr();
}

void sysjeu::g1_LeaveCell(int newrow) {
  // A negative row means that there is no new cell to go to, and row 0 is the header; neither is
  // remembered or drawn.
  if (!verifok_ || newrow < 0) return;
  if (newrow == 0) return;
  memoriserligne(newrow);
  affich(newrow);
}

void sysjeu::bouton(int index) {
  // Help needs no finished entry, so it opens even when the grid refuses the text being edited;
  // printing and the title button stop there.
  Globales& g = G();
  // The images take no focus: what the open editor holds goes in first.
  if (index != 1 && !g1_->validerEdition()) return;
  if (index == 0) {
    imprimergrille(g1_, {.titre = formatnompropre(g.nomchamp), .champ = lb_->text()});
  } else if (index == 1) {
    afficheraide(aidesysjeu);
  } else {
    initfichdivers(1);
    // Reloads after initfichdivers so that the grid shows the records as the file now holds them.
    inscrire();
  }
}
