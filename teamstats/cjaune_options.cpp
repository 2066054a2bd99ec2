// The options panel of cjaune and what it drives: the series colouring, the
// hiding of empty rows and columns, the vertical line.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/entreetexture.h"
#include "core/globales.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "platform/grille/grille.h"
#include "teamstats/cjaune.h"
#include "teamstats/evenements.h"

namespace {

// RGB(255, 255, 128), RGB(128, 255, 255), white and red, as Windows values 0x00BBGGRR.
constexpr uint32_t jaunecjaune = 0x80FFFF, cyancjaune = 0xFFFF80, blanccjaune = 0xFFFFFF, rougecjaune = 0x0000FF;

}  // namespace

// Builds the panel and wires its signals. Every control is a child of cad_, so hiding cad_ hides
// them together and Qt deletes them with it. No stored option is read here, and the direction
// label stays without text until textesens runs.
void cjaune::construireoptions() {
  cad_ = new QFrame(this);
  cad_->setObjectName(QStringLiteral("cad"));
  cad_->setFrameShape(QFrame::Box);
  cad_->setAutoFillBackground(true);
  cad_->setGeometry(640, 60, 380, 250);
  boug_ = new QLabel(QStringLiteral("  Options"), cad_);
  boug_->setObjectName(QStringLiteral("boug"));
  boug_->setGeometry(2, 2, 340, 20);
  QFont gras = boug_->font();
  gras.setBold(true);
  boug_->setFont(gras);
  boug_->setCursor(Qt::SizeAllCursor);
  // Events of the caption strip go through cjaune::eventFilter before the label sees them.
  boug_->installEventFilter(this);
  bti_ = new QToolButton(cad_);
  bti_->setObjectName(QStringLiteral("bti"));
  bti_->setText(QStringLiteral("X"));
  bti_->setGeometry(352, 2, 22, 20);
  connect(bti_, &QToolButton::clicked, cad_, &QWidget::hide);

  // Only the name, text and height vary from one box to the next; the caller connects the signal
  // itself.
  auto caseacocher = [this](const char* nom, const char* texte, int y) {
    auto* c = new QCheckBox(QString::fromUtf8(texte), cad_);
    c->setObjectName(QString::fromUtf8(nom));
    c->setGeometry(10, y, 300, 22);
    return c;
  };
  chk_ = caseacocher("chk", "Afficher les séries", 28);
  Label1_[0] = new QLabel(QStringLiteral("Nombre des séries "), cad_);
  Label1_[0]->setObjectName(QStringLiteral("Label10"));
  Label1_[0]->setGeometry(30, 52, 140, 22);
  tx_ = new QLineEdit(cad_);
  tx_->setObjectName(QStringLiteral("tx"));
  tx_->setGeometry(172, 52, 40, 22);
  chksens_ = caseacocher("chksens", "Sens des séries (couleurs) ", 78);
  Label1_[2] = new QLabel(cad_);
  Label1_[2]->setObjectName(QStringLiteral("Label12"));
  Label1_[2]->setGeometry(30, 100, 300, 20);
  chkcol_ = caseacocher("chkcol", "Supprimer les colonnes vides ", 124);
  chknj_ = caseacocher("chknj", "Supprimer les lignes vides ", 148);
  chkl_ = caseacocher("chkl", "Afficher la ligne verticale ", 172);
  Label1_[1] = new QLabel(QStringLiteral("Nombre de journées aprés la ligne verticale "), cad_);
  Label1_[1]->setObjectName(QStringLiteral("Label11"));
  Label1_[1]->setGeometry(30, 196, 270, 22);
  txl_ = new QLineEdit(cad_);
  txl_->setObjectName(QStringLiteral("txl"));
  txl_->setGeometry(300, 196, 34, 22);
  // Both boxes have to exist by now: the filter is set on them here, and the arrows below take
  // their position from them.
  for (QLineEdit* t : {tx_, txl_}) t->installEventFilter(this);

  const std::array<const char*, 4> bulles{"Cliquez pour diminuer ", "Cliquez pour augmenter ", "Cliquez pour diminuer ",
                                          "Cliquez pour augmenter "};
  // Arrows 0 and 1 serve tx_, 2 and 3 serve txl_; an even index lowers the value and an odd one
  // raises it. img_Click relies on the same split.
  for (int i = 0; i < 4; ++i) {
    auto* b = new BoutonImage(QString::fromUtf8(i % 2 == 0 ? "◀" : "▶"), cad_);
    b->setObjectName(QStringLiteral("img%1").arg(i));
    b->setToolTip(QString::fromUtf8(bulles[size_t(i)]));
    b->setAlignment(Qt::AlignCenter);
    const QLineEdit* boite = i < 2 ? tx_ : txl_;
    // Placed against the right edge of its box: arrow 3 lands at 300 + 34 + 2 + 18 = 354.
    b->setGeometry(boite->x() + boite->width() + 2 + (i % 2) * 18, boite->y() + 2, 16, 18);
    connect(b, &BoutonImage::appuye, this, [b] { effetbouton(b, 1); });
    connect(b, &BoutonImage::relache, this, [b] {
      effetbouton(b, -1);
      G().dblclic = 0;
    });
    connect(b, &BoutonImage::clic, this, [this, i] { souspiege(QStringLiteral("\"img_MouseUp\" de cjaune."), [this, i] { img_Click(i); }); });
    img_[size_t(i)] = b;
  }
  // clicked comes from the user's click and not from setChecked, so a handler may put its own box
  // back after a refused save without being called again.
  connect(chk_, &QCheckBox::clicked, this, [this] { souspiege(QStringLiteral("\"chk_MouseUp\" de cjaune."), [this] { chk_Click(); }); });
  connect(chksens_, &QCheckBox::clicked, this,
          [this] { souspiege(QStringLiteral("\"chksens_MouseUp\" de cjaune."), [this] { chksens_Click(); }); });
  connect(chkl_, &QCheckBox::clicked, this, [this] { souspiege(QStringLiteral("\"chkl_MouseUp\" de cjaune."), [this] { chkl_Click(); }); });
  // This box and the next act on the grid only; neither goes through stocker.
  connect(chkcol_, &QCheckBox::clicked, this, [this] {
    souspiege(QStringLiteral("\"chkcol_Click\" de cjaune."), [this] { effacol(chkcol_->isChecked() ? 1 : 0); });
  });
  connect(chknj_, &QCheckBox::clicked, this, [this] {
    souspiege(QStringLiteral("\"chknj_Click\" de cjaune."), [this] { effaligne(chknj_->isChecked() ? 1 : 0); });
  });
}

// Changes one element and leaves the rest of the record as it is. v is captured by reference, so
// the change must run before the call returns. On false each caller puts its control back to the
// value still stored.
bool cjaune::stocker(int element, const Valeur& v) {
  return modifierparametres(2, [element, &v](ParaRec& r2) { r2[element] = v; });
}

void cjaune::visibilites() {
  // Same bound as in ligne: with 4 days or fewer no line is drawn, so its day count and arrows
  // stay hidden even when chkl_ is checked.
  const bool longues = G().derjournee > 4;
  Label1_[2]->setVisible(longues);
  const bool ligne = longues && chkl_->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(txl_), static_cast<QWidget*>(Label1_[1]), static_cast<QWidget*>(img_[2]),
                     static_cast<QWidget*>(img_[3])})
    w->setVisible(ligne);
  for (QWidget* w : {static_cast<QWidget*>(tx_), static_cast<QWidget*>(Label1_[0]), static_cast<QWidget*>(img_[0]),
                     static_cast<QWidget*>(img_[1])})
    w->setVisible(chk_->isChecked());
}

void cjaune::textesens() {
  Label1_[2]->setText(chksens_->isChecked() ? QStringLiteral("(De la dernière à la 1ère journée)")
                                            : QStringLiteral("(De la 1ère à la dernière journée)"));
}

void cjaune::blanc() {
  // The day block starts at column 3, row 3; a smaller grid would give a block whose end lies
  // before its start.
  if (g1_->MaxCols() < 3 || g1_->MaxRows() < 3) return;
  g1_->setBlockMode(true);
  g1_->setCol(3);
  g1_->setRow(3);
  g1_->setCol2(g1_->MaxCols());
  g1_->setRow2(g1_->MaxRows());
  g1_->setBackColor(blanccjaune);
  // Block mode is ended at once, so that the setCol and setRow calls made later address single
  // cells again.
  g1_->setBlockMode(false);
}

void cjaune::couleur(int sens) {
  g1_->setReDraw(false);
  // Old colours go first: a shorter list of series, or a higher minimum, would otherwise leave
  // earlier ones on the grid.
  blanc();
  QVector<QVector<bool>> rangees;
  for (int r = 3; r <= g1_->MaxRows(); ++r) {
    QVector<bool> l;
    // The first flag of each row is read from column 2, the number handed to series() below, and
    // index 0 of rangees is grid row 3.
    for (int c = 2; c <= g1_->MaxCols(); ++c) l << (g1_->GetText(c, r) == QLatin1String("X"));
    rangees << l;
  }
  for (const evenements::Serie& s : evenements::series(rangees, 2, valeurentete(tx_->text()), sens)) {
    g1_->setBlockMode(true);
    g1_->setCol(s.debut);
    g1_->setCol2(s.fin);
    // s.ligne is an index into rangees, so 4 colours grid row 7; s.debut and s.fin are already
    // grid columns.
    g1_->setRow(3 + s.ligne);
    g1_->setRow2(3 + s.ligne);
    g1_->setBackColor(s.couleur == 0 ? jaunecjaune : cyancjaune);
    g1_->setBlockMode(false);
  }
  defilement();
  g1_->setReDraw(true);
}

void cjaune::affich(int quoi) {
  if (quoi == 0) {
    // Column -1 with a row number addresses the whole row; further down, row -1 does the same for
    // a column.
    g1_->setCol(-1);
    for (int r = 1; r <= g1_->MaxRows(); ++r) {
      g1_->setRow(r);
      g1_->setRowHidden(false);
    }
    // Unchecks the box without emitting clicked, so effaligne is not run again from here.
    chknj_->setChecked(false);
    // The two head rows are not players: 27 rows give 25.
    stb_[0]->setText(QStringLiteral("Joueurs : ") + QString::number(g1_->MaxRows() - 2));
  } else if (quoi == 1) {
    g1_->setRow(-1);
    for (int c = 1; c <= g1_->MaxCols(); ++c) {
      g1_->setCol(c);
      g1_->setColHidden(false);
    }
    defilement();
    chkcol_->setChecked(false);
    stb_[1]->setText(QStringLiteral("Journées : ") + QString::number(g1_->MaxCols() - 2));
  }
}

// With 1, hides each day column holding no "X"; with 0, hands over to affich(1). Hiding only adds
// up: a column already hidden is not shown again by the scan, which is the work of affich(1).
void cjaune::effacol(int drapeau) {
  g1_->setReDraw(false);
  int masquees = 0;
  if (drapeau == 0) {
    affich(1);
  } else if (drapeau == 1) {
    for (int c = 3; c <= g1_->MaxCols(); ++c) {
      bool vide = true;
      // The scan stops at the first "X". Hidden rows are read too, so hiding empty rows first does
      // not change the result.
      for (int r = 3; r <= g1_->MaxRows() && vide; ++r) vide = g1_->GetText(c, r) != QLatin1String("X");
      if (!vide) continue;
      g1_->setCol(c);
      g1_->setRow(-1);
      g1_->setColHidden(true);
      ++masquees;
    }
    // Columns 1 and 2 are not days: 40 columns with 6 hidden leave 32.
    stb_[1]->setText(QStringLiteral("Journées : ") + QString::number(g1_->MaxCols() - masquees - 2));
  }
  defilement(masquees);
  g1_->setReDraw(true);
}

// The row counterpart of effacol: a player with no "X" from column 3 on is hidden. The total in
// column 2 plays no part in the test.
void cjaune::effaligne(int drapeau) {
  g1_->setReDraw(false);
  if (drapeau == 0) {
    affich(0);
  } else if (drapeau == 1) {
    int masquees = 0;
    for (int r = 3; r <= g1_->MaxRows(); ++r) {
      bool vide = true;
      for (int c = 3; c <= g1_->MaxCols() && vide; ++c) vide = g1_->GetText(c, r) != QLatin1String("X");
      if (!vide) continue;
      g1_->setCol(-1);
      g1_->setRow(r);
      g1_->setRowHidden(true);
      ++masquees;
    }
    stb_[0]->setText(QStringLiteral("Joueurs : ") + QString::number(g1_->MaxRows() - masquees - 2));
  }
  g1_->setReDraw(true);
}

void cjaune::ligne(int drapeau) {
  const int derjournee = G().derjournee;
  if (derjournee < 5) return;
  if (drapeau == 1) {
    // A column before the grid's first (the count beyond the days played) gets no line.
    const int c = evenements::colonneligne(derjournee, valeurentete(txl_->text()));
    // The edge starts at row 2, leaving row 1 out, and a column outside the grid is skipped
    // without any message.
    if (c >= 1 && c <= g1_->MaxCols() && g1_->MaxRows() >= 2)
      g1_->SetCellBorder(c, 2, c, g1_->MaxRows(), bordure::gauche, rougecjaune, bordure::pleine);
  } else if (drapeau == 0 && g1_->MaxRows() >= 2) {
    // From column 1: a long day count puts the line on a column before the first day's.
    g1_->SetCellBorder(1, 2, g1_->MaxCols(), g1_->MaxRows(), 0, rougecjaune, bordure::aucune);
  }
}

void cjaune::chk_Click() {
  // clicked arrives after the box has toggled, so this is the new state and its negation is the
  // one to restore when the save is refused.
  const bool coche = chk_->isChecked();
  if (!stocker(44, Valeur::entier(coche ? 1 : 0))) {
    chk_->setChecked(!coche);
    return;
  }
  visibilites();
  if (coche)
    couleur(chksens_->isChecked() ? 1 : 0);
  else
    blanc();
  g1_->setFocus();
}

void cjaune::chksens_Click() {
  const int sens = chksens_->isChecked() ? 1 : 0;
  if (!stocker(46, Valeur::entier(int16_t(sens)))) {
    // sens is the new state, so sens == 0 is the previous one: a refused 1 unchecks the box.
    chksens_->setChecked(sens == 0);
    return;
  }
  // With the series off there is nothing to recolour; the direction is stored and serves the next
  // time chk_ is checked.
  if (chk_->isChecked())
    couleur(sens);
  else
    defilement();
  textesens();
  g1_->setFocus();
}

void cjaune::chkl_Click() {
  const int valeur = chkl_->isChecked() ? 1 : 0;
  if (!stocker(42, Valeur::entier(int16_t(valeur)))) {
    chkl_->setChecked(valeur == 0);
    return;
  }
  visibilites();
  g1_->setReDraw(false);
  // The value doubles as the flag: 1 draws the edge, 0 erases it over the whole grid.
  ligne(valeur);
  g1_->setFocus();
  g1_->setReDraw(true);
}

void cjaune::tx_Valider() {
  if (!stocker(45, Valeur::reel(valeurentete(tx_->text())))) {
    // An edit box has no opposite state to return to, so the stored value is read back into it.
    tx_->setText(enregistrementparametres(2)[45].verstexte());
    return;
  }
  if (chk_->isChecked()) couleur(chksens_->isChecked() ? 1 : 0);
}

void cjaune::txl_Valider() {
  if (!stocker(43, Valeur::reel(valeurentete(txl_->text())))) {
    txl_->setText(enregistrementparametres(2)[43].verstexte());
    return;
  }
  g1_->setReDraw(false);
  // Erased before drawing because the count has changed and the old column is no longer known;
  // otherwise going from 2 to 3 would show two lines.
  ligne(0);
  ligne(chkl_->isChecked() ? 1 : 0);
  g1_->setReDraw(true);
}

void cjaune::img_Click(int i) {
  // The arrows take no focus: the value typed is taken before it is stepped (or dropped, refused).
  if (!editionsfinies(true)) return;
  QLineEdit* boite = i < 2 ? tx_ : txl_;
  const double v = valeurentete(boite->text());
  // The floor holds for the lowering arrow only: tx_ stops at 0 and txl_ at 1, so a txl_ of 0
  // becomes 1 with either arrow.
  const double plancher = i < 2 ? 0 : 1;
  boite->setText(QString::number(i % 2 == 0 ? std::max(plancher, v - 1) : v + 1));
  // setText does not end an edit, so the validation that stores the value and redraws is called by
  // hand.
  if (i < 2)
    tx_Valider();
  else
    txl_Valider();
}
