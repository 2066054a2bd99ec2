#include "core/optld.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <optional>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "socle/chemins.h"
#include "core/dates.h"
#include "core/enregistrements.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/listesoptions.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/textures.h"
#include "core/twips.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/gardeliste.h"
#include "socle/nombres.h"

namespace {

const QString libelleoptld = QStringLiteral("\"optld\" de optld.");
constexpr int16_t zoneoptld = 105, zonelisteoptld = 170, zonecadreoptld = 171;

const char* const intitulesoptld[] = {"Postes tenus par les joueurs", "Catégories des joueurs", "Nationalités",
                                      "Types des licences",           "Fonctions des dirigeants", "Noms des arbitres",
                                      "Matchs hors Championnat",      "Principaux stades"};

// An amount as the cell shows it: two decimals and the comma; empty for none.
QString texteoptld(float stocke) {
  const float v = listesoptions::montant(stocke);
  return v > 0 ? QLocale(QLocale::French).toString(double(v), 'f', 2) : QString();
}

// The number a cell holds, read as the user writes it (« 1 234,50 »), finite (an empty cell is 0);
// none when it holds no number.
std::optional<double> nombreoptld(const QString& texte) {
  if (texte.trimmed().isEmpty()) return 0.0;
  double v = 0;
  if (!lireNombre(texte, v)) return std::nullopt;
  return v;
}

// The amount a cell holds; none when it is not a number the list can keep.
std::optional<float> montantoptld(const QString& texte) {
  const std::optional<double> d = nombreoptld(texte);
  if (!d) return std::nullopt;
  const float v = float(*d);
  // Too small for a float is no amount either, as too large is.
  if ((v == 0) != (*d == 0) || listesoptions::montant(v) != v) return std::nullopt;
  return v;
}

// What a category's amount cell refuses, typed, pasted or imported: a text that is no number, or
// a number past the limit (for the limit, not as no number).
QString refusmontantoptld(const QString& texte) {
  if (montantoptld(texte)) return QString();
  const QString limite = QString::fromUtf16(listesoptions::montantmaxtexte);
  return nombreoptld(texte) ? QStringLiteral("Le montant de la licence doit être compris entre -%1 et %1.").arg(limite)
                            : QStringLiteral("Le montant de la licence doit être un nombre (par exemple 12,50).");
}

// What a birth-date limit refuses: a text that is no date once normalised.
QString refuslimiteoptld(QString texte) {
  if (texte.trimmed().isEmpty()) return QString();
  normaliserdate(texte, 0);
  return listesoptions::datelimite(texte).isValid()
             ? QString()
             : QStringLiteral("Cette date n'est pas valable : tapez-la sous la forme JJMMAA ou JJ/MM/AAAA "
                              "(par exemple 010195).");
}

// Those refusals were said with the exclamation mark before the paste met them.
Grille::BoiteControle boiteoptld(const QString&) { return {QStringLiteral("BRALO-II"), ui::style::Exclamation}; }

OptlistRec& tamponoptld() { return G().enroptlist; }

void lireoptld(int n) { lireenr(numero::optlist, n, tamponoptld()); }
void ecrireoptld(int n) { ecrireenr(numero::optlist, n, tamponoptld()); }

}  // namespace

optld::optld(QWidget* parent) : FenetreDialogue(QStringLiteral("optld"), parent) {
  setWindowTitle(QStringLiteral("Options des listes déroulantes"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setMinimumHeight(430);
  auto* plan = new QHBoxLayout(this);
  l_ = new QListWidget;
  l_->setObjectName(QStringLiteral("l"));
  l_->setFixedWidth(175);
  l_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (const char* t : intitulesoptld) l_->addItem(QString::fromUtf8(t));
  plan->addWidget(l_);

  auto* droite = new QVBoxLayout;
  g1_ = new Grille;
  g1_->setObjectName(QStringLiteral("g1"));
  // Its options go into Optlist.BRL; a category's amount is a number the list can keep.
  g1_->setControleSaisie([this](int c, int, const QString& t) {
    return c == 2 && listecourante_ == listesoptions::categories ? refusmontantoptld(t) : motiftexte(t);
  });
  g1_->setPresentationControle([](const QString& refus) {
    return refus.startsWith(QStringLiteral("Le montant de la licence")) ? boiteoptld(refus) : Grille::BoiteControle();
  });
  g1_->setMaxCols(2);
  g1_->setMaxRows(OptlistRec::nombre);
  g1_->setColWidth(1, 2200);
  g1_->setColWidth(2, 1700);
  g1_->SetText(2, 0, QStringLiteral("Montant de la licence"));
  // A smaller face, so that the amount's header fits the window's width.
  g1_->setCol(2);
  g1_->setRow(0);
  g1_->setFontSize(7);
  g1_->setCol(2);
  g1_->setRow(-1);
  g1_->setTypeHAlign(1);
  droite->addWidget(g1_, 1);

  cad_ = new QFrame;
  cad_->setObjectName(QStringLiteral("cad"));
  cad_->setFrameShape(QFrame::StyledPanel);
  cad_->setAutoFillBackground(true);
  auto* gc = new QGridLayout(cad_);
  const QString textes[] = {QString(), QStringLiteral("     nés après le         et        avant le "),
                            QStringLiteral("Veuillez inscrire les dates ci-dessus svp")};
  for (int i = 0; i < 3; ++i) {
    lb_[size_t(i)] = new QLabel(textes[i]);
    lb_[size_t(i)]->setObjectName(QStringLiteral("lb%1").arg(i));
    gc->addWidget(lb_[size_t(i)], i == 2 ? 3 : i, 0);
  }
  QFont gras = lb_[0]->font();
  gras.setBold(true);
  lb_[0]->setFont(gras);
  g2_ = new Grille;
  g2_->setObjectName(QStringLiteral("g2"));
  g2_->setControleSaisie([](int, int, const QString& t) { return refuslimiteoptld(t); });
  g2_->setPresentationControle(boiteoptld);
  g2_->setMaxCols(2);
  g2_->setMaxRows(1);
  g2_->setColWidth(1, 1500);
  g2_->setColWidth(2, 1500);
  g2_->setColHeadersShow(false);
  g2_->setRowHeadersShow(false);
  g2_->setFixedHeight(30);
  gc->addWidget(g2_, 2, 0);
  droite->addWidget(cad_);

  bt_ = new BoutonImage;
  bt_->setObjectName(QStringLiteral("bt"));
  bt_->setToolTip(QStringLiteral("Aide "));
  bt_->setPixmap(style()->standardIcon(QStyle::SP_DialogHelpButton).pixmap(28, 28));
  droite->addWidget(bt_, 0, Qt::AlignRight);
  plan->addLayout(droite, 1);

  connect(bt_, &BoutonImage::relache, this, [] {
    G().dblclic = 0;
    afficheraide(105);
  });
  connect(new GardeListe(l_), &GardeListe::choix, this,
          [this](int rang) { souspiege(libelleoptld, [this, rang] { l_ItemClick(l_->item(rang)); }); });
  connect(g1_, &Grille::Change, this, [this](int c, int r) { souspiege(libelleoptld, [this, c, r] { g1_Change(c, r); }); });
  connect(g1_, &Grille::AfterUserSort, this, [this](int) {
    souspiege(libelleoptld, [this] {
      modifiee_ = true;
      puter();
    });
  });
  connect(g1_, &Grille::KeyDown, this, [this](int& t, int) { souspiege(libelleoptld, [this, &t] { g1_KeyDown(t); }); });
  connect(g1_, &Grille::KeyPress, this, [this](int& c) {
    // The decimal comma of the amounts.
    if (g1_->ActiveCol() == 2 && c == '.') c = ',';
  });
  connect(g1_, &Grille::LeaveCell, this, [this](int, int, int nc, int nr, bool&) {
    if (nr <= 0 || listecourante_ != listesoptions::categories) return;
    souspiege(libelleoptld, [this, nc, nr] {
      g1_->SetActiveCell(nc, nr);
      inscrd();
    });
  });
  connect(g2_, &Grille::Change, this, [this](int, int) { souspiege(libelleoptld, [this] { g2_ranger(); }); });
  connect(g2_, &Grille::LeaveCell, this, [this](int, int, int, int nr, bool&) {
    if (nr <= 0) souspiege(libelleoptld, [this] { g2_ranger(); });
  });
  connect(g2_, &Grille::KeyDown, this, [this](int& t, int) {
    if (t == 46) g2_->ClearSelectedCells();
  });
  zonetexture(this, zoneoptld, 1);
  zonetexture(l_, zonelisteoptld);
  // The labels of the frame pass their clicks on to it.
  zonetexture(cad_, zonecadreoptld);

  souspiege(libelleoptld, [this] {
    deveniractive();
    chargericone(2, bt_, QStringLiteral("H_Arrow.Cur"));
    appliquertexture(l_, zonelisteoptld);
    appliquertexture(cad_, zonecadreoptld);
    // A header click sorts the lists (the pointer over the headers says so).
    g1_->setCursorType(6);
    g1_->setCursorIcon(chemins::resoudre(chemins::sansSeparateurFinal(G().dossierimages), QStringLiteral("tri.ico")));
    l_->setCurrentRow(0);
    l_ItemClick(l_->currentItem());
  });
}

optld::~optld() {
  // Unloaded with the program after the files were closed: nothing left to write.
  if (!fermee() && modifiee_ && fichier(numero::optlist).estOuvert()) souspiege(libelleoptld, [this] { puter(); });
}

void optld::fermeture() {
  if (modifiee_ && fichier(numero::optlist).estOuvert()) souspiege(libelleoptld, [this] { puter(); });
}

void optld::resizeEvent(QResizeEvent* e) {
  FenetreDialogue::resizeEvent(e);
  appliquertexture(this, zoneoptld);
}

void optld::l_ItemClick(QListWidgetItem* item) {
  const int n = l_->currentRow() + 1;
  if (n < 1) return;
  const bool categories = n == listesoptions::categories;
  cad_->setVisible(categories);
  listecourante_ = int16_t(n);
  g1_->SetText(1, 0, item ? item->text() : QString());
  setFixedWidth(int(enpixels(categories ? 7800 : 6700)));
  g1_->setCol(2);
  g1_->setColHidden(!categories);
  // Sorting the categories would part them from their limits, which stay by row.
  g1_->setUserColAction(categories ? 0 : 1);
  g1_->setCursorStyle(categories ? 1 : 0);
  inscr();
}

void optld::inscr() {
  modifiee_ = false;
  lireoptld(listecourante_);
  OptlistRec& r = tamponoptld();
  for (int k = 1; k <= OptlistRec::nombre; ++k) {
    QString& e = r.elements[size_t(k - 1)];
    e = listesoptions::element(e);
    g1_->SetText(1, k, e);
    g1_->SetText(2, k, texteoptld(r.valeurs[size_t(k - 1)]));
  }
  if (l_->currentRow() == 1) inscrd();
}

void optld::inscrd() {
  lireoptld(listecourante_);
  const int r = std::clamp(g1_->ActiveRow(), 1, OptlistRec::nombre);
  lb_[0]->setText(listesoptions::element(tamponoptld().elements[size_t(r - 1)]));
  for (int i : {listesoptions::limitesinferieures, listesoptions::limitessuperieures}) {
    lireoptld(i);
    g2_->SetText(i - 9, 1, listesoptions::element(tamponoptld().elements[size_t(r - 1)]));
  }
}

void optld::puter() {
  lireoptld(listecourante_);
  OptlistRec& r = tamponoptld();
  for (int k = 1; k <= OptlistRec::nombre; ++k) {
    r.elements[size_t(k - 1)] = g1_->GetText(1, k).left(OptlistRec::largeur);
    const auto v = montantoptld(g1_->GetText(2, k));
    if (v) r.valeurs[size_t(k - 1)] = *v;  // a text that is no amount keeps what was stored
  }
  ecrireoptld(listecourante_);
}

void optld::montant(int row) {
  const QString t = g1_->GetText(2, row);
  const auto v = montantoptld(t);
  if (!v) return;  // none of the user's roads: the stored amount stays
  // Shown as it is stored until the list is shown again, where a negative one is blank.
  const QString affiche = *v != 0 ? QLocale(QLocale::French).toString(double(*v), 'f', 2) : QString();
  if (affiche != t) g1_->SetText(2, row, affiche);
}

void optld::g1_Change(int col, int row) {
  if (row < 1 || row > OptlistRec::nombre) return;
  if (col == 2 && listecourante_ == listesoptions::categories) montant(row);
  if (col == 1) {
    const QString t = g1_->GetText(1, row);
    if (!t.isEmpty()) {
      const QString u = t.left(1).toUpper() + t.mid(1);
      if (u != t) g1_->SetText(1, row, u);
    }
  }
  modifiee_ = true;
  puter();
}

void optld::g1_KeyDown(int& touche) {
  if (touche != 46) return;
  if (listecourante_ == listesoptions::categories) {
    std::array<bool, OptlistRec::nombre + 1> choisies{};
    for (int k = 0; k < g1_->SelectionCount() || (k == 0 && g1_->SelectionCount() == 0); ++k) {
      int c1 = g1_->ActiveCol(), r1 = g1_->ActiveRow(), c2 = c1, r2 = r1;
      if (g1_->SelectionCount() > 0) g1_->GetSelection(k, c1, r1, c2, r2);
      if (r1 == -1 || r2 == -1) {
        r1 = 1;
        r2 = OptlistRec::nombre;
      }
      for (int r = std::max(1, std::min(r1, r2)); r <= std::min<int>(OptlistRec::nombre, std::max(r1, r2)); ++r)
        choisies[size_t(r)] = true;
    }
    for (int i : {listesoptions::limitesinferieures, listesoptions::limitessuperieures}) {
      lireoptld(i);
      for (int r = 1; r <= OptlistRec::nombre; ++r)
        if (choisies[size_t(r)]) tamponoptld().elements[size_t(r - 1)] = QString();
      ecrireoptld(i);
    }
  }
  g1_->ClearSelectedCells();
  modifiee_ = true;
  puter();
  if (listecourante_ == listesoptions::categories) inscrd();
  touche = 0;
}

void optld::g2_ranger() {
  const int r = std::clamp(g1_->ActiveRow(), 1, OptlistRec::nombre);
  for (int i = 0; i < 2; ++i) {
    QString t = g2_->GetText(i + 1, 1);
    if (!t.trimmed().isEmpty()) normaliserdate(t, 0);
    else t.clear();
    lireoptld(listesoptions::limitesinferieures + i);
    QString& stockee = tamponoptld().elements[size_t(r - 1)];
    // Refused before it came in; a date that is none still is not stored.
    if (!t.isEmpty() && !listesoptions::datelimite(t).isValid()) continue;
    if (t != g2_->GetText(i + 1, 1)) g2_->SetText(i + 1, 1, t);
    stockee = t;
    ecrireoptld(listesoptions::limitesinferieures + i);
  }
}

int afficheroptld(int liste) {
  auto* f = qobject_cast<optld*>(fenetres::charger(QStringLiteral("optld")));
  if (!f) return 0;
  f->l()->setCurrentRow(std::clamp(liste, 1, 8) - 1);
  f->l_ItemClick(f->l()->currentItem());
  return fenetres::affichermodal(QStringLiteral("optld"));
}
