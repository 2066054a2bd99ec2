/*
 * Builds the rules window and carries its values between the parameter records and the grids. The
 * constructor creates the controls, then affich fills them from records 4 and 7; showing the
 * window picks the page. Clicks on a tab, the draws box or a scale write their own slot at once
 * through modifierparametres, while the grid cells wait for puter. Closing goes through
 * fermetureacceptee, which can hold the window open, then fermeture, which runs puter and reads
 * the parameters again. Record 7 is shared by the draws rule, the scale and the cells of g2 and
 * g3.
 */
#include "standings/triclassg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fenetrechampionnat.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/reglages.h"
#include "core/textures.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "standings/historique.h"
#include "standings/reglestriclassg.h"

namespace {

// Colours are held with red in the low byte, so 0x0000FF is red and 0xC00000 a blue of 192.
constexpr uint32_t rougetriclassg = 0x0000FF, bleutriclassg = 0xC00000;

const std::array<const char*, 4> ongletstriclassg{"Tris, Classement général, Divers...", "Barème des points octoyés",
                                                  "Pénalités, Bonus, Equipes suivies...",
                                                  "Options diverses, Paramètres..."};
// Help topics in page order; cadr_MouseUp indexes them with page_.
const std::array<int16_t, 4> aidestriclassg{51, 52, 50, 42};

// A traffic light, red or green lit (our own picture).
QPixmap feutriclassg(bool vert) {
  // Both lamps are drawn each time, the unlit one in a dark shade: red on top, green below.
  QPixmap p(22, 46);
  p.fill(Qt::transparent);
  QPainter d(&p);
  d.setRenderHint(QPainter::Antialiasing);
  d.setBrush(QColor(40, 40, 40));
  d.drawRoundedRect(1, 1, 20, 44, 5, 5);
  d.setBrush(vert ? QColor(70, 20, 20) : QColor(255, 30, 30));
  d.drawEllipse(4, 4, 14, 14);
  d.setBrush(vert ? QColor(40, 230, 60) : QColor(20, 60, 20));
  d.drawEllipse(4, 27, 14, 14);
  return p;
}

// Unpacks the low byte as red, the middle as green and the high as blue: 0xC00000 gives (0, 0,
// 192).
QColor couleurtriclassg(uint32_t bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

void couleurcaption(QWidget* w, uint32_t bgr) {
  w->setStyleSheet(QStringLiteral("color: %1;").arg(couleurtriclassg(bgr).name()));
}

}  // namespace

// The controls must exist before affich runs, since it writes straight into the grids and buttons.
triclassg::triclassg() : FenetreDialogue(QStringLiteral("triclassg")) {
  setModal(true);
  resize(940, 600);
  construire();
  zonetexture(this, 142, 1);
  for (int i = 0; i < 4; ++i) zonetexture(mh3_[size_t(i)], int16_t(143 + i));
  // Opening: the day in force is given back at closing.
  deveniractive();
  retenircontexte(contexte::journee | contexte::fichierjournee);
  souspiege(libelletriclassg, [this] {
    affich();
    afficha();
  });
  // The page comes up at the show (showEvent), once the caller has said which.
}

void triclassg::construire() {
  // The tabs in a group of their own: left to their parent they would share one
  // with the radio buttons of the pages.
  auto* onglets = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    auto* o = new QRadioButton(QString::fromUtf8(ongletstriclassg[size_t(i)]), this);
    o->setObjectName(QStringLiteral("op%1").arg(i));
    o->adjustSize();
    // Each tab starts 8 pixels after the right edge of the one before, which is why adjustSize has
    // to come before move.
    o->move(i == 0 ? 8 : op_[size_t(i - 1)]->geometry().right() + 8, 8);
    // Bound to clicked, which setChecked does not emit, so montrerpage can tick a tab without
    // coming back to op_Click.
    connect(o, &QRadioButton::clicked, this, [this, i] { souspiege(libelletriclassg, [this, i] { op_Click(i); }); });
    op_[size_t(i)] = o;
    onglets->addButton(o, i);
    auto* m = new QFrame(this);
    m->setObjectName(QStringLiteral("mh3%1").arg(i));
    m->setFrameShape(QFrame::StyledPanel);
    m->setGeometry(8, 36, 924, 510);
    m->setAutoFillBackground(true);
    // Without tracking, the frame would get mouse moves only while a button is held, and
    // eventFilter could not hide the legend on a plain hover.
    m->setMouseTracking(true);
    m->installEventFilter(this);
    mh3_[size_t(i)] = m;
  }
  const std::array<const char*, 3> bulles{"Aide sur la page d'options affichée ", "Annuler les dernières modifications ",
                                          "Fermer cette fenêtre "};
  const std::array<QStyle::StandardPixmap, 2> images{QStyle::SP_DialogHelpButton, QStyle::SP_BrowserReload};
  for (int i = 0; i < 3; ++i) {
    auto* b = new BoutonImage(this);
    b->setObjectName(QStringLiteral("cadr%1").arg(i));
    b->setToolTip(QString::fromUtf8(bulles[size_t(i)]));
    b->setAlignment(Qt::AlignCenter);
    b->setGeometry(780 + i * 50, 552, 40, 40);
    if (i < 2) b->setPixmap(style()->standardIcon(images[size_t(i)]).pixmap(32, 32));
    connect(b, &BoutonImage::relache, this, [this, i] { souspiege(libelletriclassg, [this, i] { cadr_MouseUp(i); }); });
    cadr_[size_t(i)] = b;
  }
  chargericone(0, cadr_[2], QStringLiteral("Portefer.ico"));
  // The press shows the other door icon; cadr_MouseUp puts Portefer.ico back, which matters when
  // the window refuses to close.
  connect(cadr_[2], &BoutonImage::appuye, this, [this] { chargericone(0, cadr_[2], QStringLiteral("Portouv.ico")); });
  leg_ = new QLabel(mh3_[2]);  // the legends of the teams page, above its grid
  leg_->setObjectName(QStringLiteral("leg"));
  leg_->setStyleSheet(QStringLiteral("background: #FFFFE1; color: #000000;"));
  leg_->hide();
  construirepages();
  for (QWidget* w : {static_cast<QWidget*>(op_[0]), static_cast<QWidget*>(op_[1]), static_cast<QWidget*>(op_[2]),
                     static_cast<QWidget*>(op_[3]), static_cast<QWidget*>(lbchk_)})
    chargericone(2, w, QStringLiteral("H_Arrow.cur"));
  for (QWidget* w : {imgi_[0], imgi_[1], cadr_[0], cadr_[1], cadr_[2]})
    chargericone(2, w, QStringLiteral("h_arrow.cur"));
}

void triclassg::construirepages() {
  construireg3();
  construireg2();
  QWidget* p1 = mh3_[1];
  chk_ = new QCheckBox(p1);
  chk_->setObjectName(QStringLiteral("chk"));
  chk_->setGeometry(20, 420, 20, 20);
  // toggled follows every change of the box, including those made by code, so nulsadmis (0
  // forbidden, -1 allowed) keeps in step; clicked, below, does the storing.
  connect(chk_, &QCheckBox::toggled, this, [this] { G().nulsadmis = chk_->isChecked() ? 0 : -1; });
  connect(chk_, &QCheckBox::clicked, this, [this] { souspiege(libelletriclassg, [this] { chk_MouseUp(); }); });
  lbchk_ = new BoutonImage(QStringLiteral(" Interdire les matchs nuls"), p1);
  lbchk_->setObjectName(QStringLiteral("lbchk"));
  lbchk_->setGeometry(40, 420, 200, 20);
  // A click on the label or a light does not touch the box, hence the true that makes chk_MouseUp
  // flip it first.
  connect(lbchk_, &BoutonImage::relache, this, [this] { souspiege(libelletriclassg, [this] { chk_MouseUp(true); }); });
  for (int i = 0; i < 2; ++i) {
    auto* l = new BoutonImage(p1);
    l->setObjectName(QStringLiteral("imgi%1").arg(i));
    l->setPixmap(feutriclassg(i == 1));
    l->resize(22, 46);
    connect(l, &BoutonImage::relache, this, [this] { souspiege(libelletriclassg, [this] { chk_MouseUp(true); }); });
    imgi_[size_t(i)] = l;
  }
  // The group box is the parent of both scale buttons, so they exclude each other and nothing
  // else.
  auto* cadre = new QGroupBox(p1);
  cadre->setGeometry(300, 410, 300, 70);
  const std::array<const char*, 2> captions{"Utiliser le classement officiel ", "Utiliser le classement personnel"};
  for (int i = 0; i < 2; ++i) {
    auto* o = new QRadioButton(QString::fromUtf8(captions[size_t(i)]), cadre);
    o->setObjectName(QStringLiteral("opc%1").arg(i));
    o->setGeometry(10, 8 + i * 28, 280, 24);
    connect(o, &QRadioButton::clicked, this, [this, i] { souspiege(libelletriclassg, [this, i] { opc_MouseUp(i); }); });
    opc_[size_t(i)] = o;
  }
  construireg1();
  construireg4();
  construireg5();
}

void triclassg::showEvent(QShowEvent* e) {
  FenetreDialogue::showEvent(e);
  souspiege(libelletriclassg, [this] { activer(); });
}

// A page asked for through pageouverture serves once and is shown without being stored. Otherwise
// the stored page is used, with 0 in place of a number outside 0 to 3.
void triclassg::activer() {
  int p = pageouverture_;
  pageouverture_ = -1;
  if (p >= 0 && p <= 3) {
    montrerpage(p);
    return;
  }
  p = G().enrpara[43].versentier();
  if (p < 0 || p > 3) p = 0;  // stored by the tab's click
  op_Click(p);
}

void triclassg::op_Click(int i) {
  // The page clicked shows even when it cannot be stored: a full disk does not
  // keep the user on the old one. Its message is the one box, and record 1
  // keeps the stored page.
  montrerpage(i);
  // A page already stored is not written again: on a full disk its opening says nothing.
  if (G().enrpara[43].versentier() != i || enregistrementparametres(1)[43].versentier() != i)
    modifierparametres(1, [i](ParaRec& r1) { r1[43] = Valeur::entier(int16_t(i)); });
}

void triclassg::montrerpage(int i) {
  for (int k = 0; k < 4; ++k) couleurcaption(op_[size_t(k)], k == i ? rougetriclassg : bleutriclassg);
  op_[size_t(i)]->setChecked(true);
  page_ = i;
  // The four frames share one geometry and stay visible, so raising one is what changes the page.
  mh3_[size_t(i)]->raise();
  // Page 3 has no cancel button; its neighbours keep their places.
  cadr_[1]->setVisible(i < 3);
}

// Also serves as the cancel action: reloading from the records drops whatever was typed in the
// cells and not yet stored.
void triclassg::affich() {
  Globales& g = G();
  souspiege(libelletriclassg, [this] {
    const ParaRec r4 = enregistrementparametres(4);
    setWindowTitle(QStringLiteral("Paramètres de BRALO-II, Version 7.01  -  ") + r4[70].verstexte());
    chargerg5(r4);
  });
  souspiege(libelletriclassg, [this, &g] {
    const ParaRec r7 = enregistrementparametres(7);
    chk_->setChecked(r7[69].versentier() == 1);
    // Set here as well, because setChecked emits toggled only when the state changes; a box
    // already in the right state would leave nulsadmis as it was.
    g.nulsadmis = chk_->isChecked() ? 0 : -1;
    voir();
    chargerg3(r7);
    chargerg2(r7);
    // A stored value other than 1 counts as the official scale.
    baremeenvigueur(r7[38].versentier() == 1 ? 1 : 0);
  });
  souspiege(libelletriclassg, [this] {
    lireparametres();
    chargerdates();
  });
  souspiege(libelletriclassg, [this] { chargerg1(); });
}

// Shows the draws rule in column 1 of g2 and moves the lights. With draws forbidden, row 4 gets 0
// and rows 10 and 11 get 1; with draws allowed, the reverse.
void triclassg::voir() {
  const bool interdit = chk_->isChecked();
  g2_->SetText(1, 4, interdit ? QStringLiteral("0") : QStringLiteral("1"));
  for (int r : {10, 11}) g2_->SetText(1, r, interdit ? QStringLiteral("1") : QStringLiteral("0"));
  // Green next to the rows in force, red next to the others: across the draw
  // row, and across the line between the two penalty-kick rows.
  const auto haut = [this](int rangee) {
    // Adds the heights of the rows above rangee and divides by 15 to reach pixels: three rows of
    // 300 put row 4 at 60 below the top of g2.
    double t = 0;
    for (int r = 1; r < rangee; ++r) t += g2_->RowHeight(r);
    return g2_->y() + int(t / 15);
  };
  const int h = imgi_[0]->height();
  // nul centres a light on row 4, halfway between the tops of rows 4 and 5; tirs centres it on the
  // line between rows 10 and 11.
  const int nul = (haut(4) + haut(5)) / 2 - h / 2, tirs = haut(11) - h / 2;
  imgi_[1]->move(g2_->x() - 28, interdit ? tirs : nul);
  imgi_[0]->move(g2_->x() - 28, interdit ? nul : tirs);
}

// The box already shows the new state when this stores it in slot 69 of record 7.
void triclassg::chk_MouseUp(bool inverse) {
  if (inverse) chk_->setChecked(!chk_->isChecked());
  const bool interdit = chk_->isChecked();
  if (!modifierparametres(7, [interdit](ParaRec& r7) { r7[69] = Valeur::entier(interdit ? 1 : 0); })) {
    // A refused write puts the box back. This emits toggled, which restores nulsadmis, but not
    // clicked, so nothing is stored again. voir has not run yet, so the grid and lights still
    // match.
    chk_->setChecked(!interdit);
    return;
  }
  voir();
}

void triclassg::opc_MouseUp(int i) {
  if (!modifierparametres(7, [i](ParaRec& r7) { r7[38] = Valeur::entier(int16_t(i)); })) {
    // The click has already moved the selection, so after a refused write the scale is taken again
    // from record 7.
    baremeenvigueur(enregistrementparametres(7)[38].versentier() == 1 ? 1 : 0);
    return;
  }
  baremeenvigueur(i);
  // Results kept in the history were counted with the other scale.
  viderhistorique();
}

void triclassg::baremeenvigueur(int i) {
  opc_[size_t(i)]->setChecked(true);
  for (int k = 0; k < 2; ++k) {
    QFont f = opc_[size_t(k)]->font();
    f.setBold(k == i);
    opc_[size_t(k)]->setFont(f);
  }
}

void triclassg::cadr_MouseUp(int i) {
  if (i == 0) {
    afficheraide(aidestriclassg[size_t(page_)]);
  } else if (i == 1) {
    affich();
  } else {
    chargericone(0, cadr_[2], QStringLiteral("Portefer.ico"));
    // Tells fermetureacceptee that the user is closing, so the cells are checked first. It is
    // cleared afterwards because the window may have stayed open, and a later close by the program
    // must not be taken for the user's.
    fermeutilisateur_ = true;
    close();
    fermeutilisateur_ = false;
  }
}

// The page comes forward before the message, so the user sees the grid it speaks of. The result is
// false in all cases, which lets cellulesvalides return it directly.
bool triclassg::refuser(int page, int ligne, const QString& colonne) {
  op_Click(page);
  ui::msgbox(reglestriclassg::messageentier(QString::fromUtf8(ongletstriclassg[size_t(page)]), ligne, colonne),
             ui::style::Exclamation, QStringLiteral("Paramètres"));
  return false;
}

// Stops at the first cell that entier16 rejects, so one message appears per attempt.
bool triclassg::cellulesvalides() {
  using reglestriclassg::entier16;
  for (int k = 3; k <= 11; ++k)
    for (int c = 3; c <= 6; ++c)
      if (!entier16(g2_->GetText(c, k)))
        return refuser(1, k - 2, g2_->GetText(c, 2) + (c < 5 ? QStringLiteral(" (Officiel)") : QStringLiteral(" (Personnel)")));
  for (int r = 1; r <= g1_->MaxRows(); ++r)
    for (int c = 4; c <= 9; ++c)
      if (!entier16(g1_->GetText(c, r))) return refuser(2, r, g1_->GetText(c, 0));
  return true;
}

// Checks every cell before the first write, then stores record 4, record 7, the teams and record 1
// in that order. A parameter record that is refused ends the run with false.
bool triclassg::puter() {
  if (!cellulesvalides()) return false;
  Globales& g = G();
  modifierreglages([this](ReglagesRec& s) { s.cartons() = g3_->GetText(5, 4) == QLatin1String("Non") ? 0 : 1; });
  if (!modifierparametres(4, [this](ParaRec& r4) { enregistrerg5(r4); })) return false;
  ParaRec r7;
  if (!modifierparametres(7, [this, &r7](ParaRec& r) {
        enregistrerg3(r);
        enregistrerg2(r);
        // Keeps a copy of the record as filled in, from which the points in memory are taken
        // below.
        r7 = r;
      }))
    return false;
  // The official scale occupies slots 20 to 37 of record 7 and the personal one 40 to 57, so with
  // the personal scale m = 17 reads slot 57. Text that is no 16-bit integer counts as 0.
  const int b = r7[38].versentier() == 1 ? 40 : 20;
  for (int m = 0; m < 18; ++m) g.baremepoints[size_t(m)] = reglestriclassg::entier16(r7[b + m].verstexte()).value_or(0);
  enregistrerg1();
  if (!modifierparametres(1, [this](ParaRec& r1) {
        r1[47] = Valeur::texte(g3_->GetText(6, 9));
        r1[48] = Valeur::texte(g3_->GetText(6, 10));
        // Stored as 0 for "Générale" and 1 for other texts; confrontdirecte takes it below, and
        // triclassement runs the head-to-head pass only for 1.
        r1[25] = Valeur::entier(g3_->GetText(5, 3) == QStringLiteral("Générale") ? 0 : 1);
        r1[60] = Valeur::texte(g3_->GetText(6, 6));
      }))
    return false;
  g.confrontdirecte = int16_t(g.enrpara[25].versentier());
  // Every rule here changes results: the history is rebuilt when next needed.
  viderhistorique();
  affich();
  if (suivinouveau_) fenetrechampionnat().couldom(5);
  fenetrechampionnat().reinscrire();
  return true;
}

bool triclassg::eventFilter(QObject* objet, QEvent* e) {
  for (int i = 0; i < 4; ++i) {
    if (objet != mh3_[size_t(i)]) continue;
    // Only hides the legend; the event still goes on to the base class.
    if (e->type() == QEvent::MouseMove) leg_->hide();
  }
  return FenetreDialogue::eventFilter(objet, e);
}

bool triclassg::fermetureacceptee() {
  // A close asked for by the program is accepted without this check; puter then makes it during
  // fermeture.
  if (!fermeutilisateur_ && !fermeturespontanee()) return true;
  // Rules an error left unchecked are not written: the window stays with them.
  return fermeturesouspiege(libelletriclassg, [this] { return cellulesvalides(); }, SurErreur::garder);
}

void triclassg::fermeture() {
  souspiege(libelletriclassg, [this] {
    G().controleactif = nullptr;
    // The result is not used: at this point the window closes whether or not the rules were saved.
    puter();
  });
  lireparametres();
}
