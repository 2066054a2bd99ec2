/*
 * Runs a small month calendar whose picked day is sent, as a long date, to the window found under
 * the name "jx". The constructor builds the widgets, restores the tick box and calls datjour(),
 * which sets the month and year shown to today's and draws the grid through construiremois(). A
 * choice in either list changes one of those two fields and draws again. A pick goes through
 * transfr() or a drag, and both get the date from datedujour(), which joins the cell's number to
 * the month and year shown. The window's caption doubles as the mode switch, so its text is state
 * and not just decoration.
 */
#include "championships/cale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "championships/cale_mois.h"
#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/dates.h"
#include "core/fenetres.h"
#include "core/fichieraleatoire.h"
#include "core/fonds.h"
#include "core/fenetrage.h"
#include "core/globales.h"
#include "socle/horloge.h"
#include "core/images.h"
#include "core/journees.h"
#include "core/journrec.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/textures.h"
#include "core/twips.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/grille.h"
#include "platform/ui/ecran.h"
#include "platform/ui/gardeliste.h"

namespace {

// construire() sets this caption and modedate() compares with it, so a caller that gives the
// window this exact text again puts it back in plain mode.
const QString captioncale = QStringLiteral("BRALO-II");
const QString libellecale = QStringLiteral("\"g1\" de Cale");
constexpr int zonecale = 24;
// The constructor reads this slot of record 3 and chk_Click() writes it; both must keep using the
// same one.
constexpr int slotcale = 38;

// The stored long date of a day (record 1 of its file), read without the shared file numbers.
QString datestockeecale(int jour) {
  // Day 0 comes from bt_MouseUp() when no championship window is found; like a missing file or a
  // file without records, it gives an empty text.
  if (jour < 1) return QString();
  const QString chemin = cheminCourant(nomFichierNumerote("JOURN", jour));
  if (!QFileInfo::exists(chemin)) return QString();
  FichierAleatoire f;
  f.ouvrirLecture(chemin, JournRec::longueur);
  if (f.nombreEnregistrements() < 1) return QString();
  // The buffer holds exactly one record, the length the file was opened with. Decoding goes into a
  // local JournRec, so the shared enrjourn of the globals keeps its contents.
  QByteArray b(JournRec::longueur, '\0');
  f.lire(1, b.data());
  JournRec r;
  r.lire(b.constData());
  return formatnompropre(enleverblancs(nettoyerchaine(r.datetexte)));
}

}  // namespace

// construire() must run first, as the rest of the constructor works on the widgets it creates.
Cale::Cale(QWidget* parent) : FenetreWidget(QStringLiteral("Cale"), parent) {
  Globales& g = G();
  construire();
  // Opening: pointers, the stored chk, the zone's background, today's month.
  for (QWidget* w : {static_cast<QWidget*>(lbleg_), static_cast<QWidget*>(bt_[0]), static_cast<QWidget*>(bt_[1]),
                     static_cast<QWidget*>(bt_[2])})
    souspiege(libellecale, [&] { chargericone(2, w, QStringLiteral("H_Arrow.cur")); });
  g1_->setCursorIcon(g.dossierimages + QStringLiteral("H_arrow.cur"));
  // Only a championship keeps the choice; without one the box starts clear.
  if (fichier(numero::para).estOuvert()) souspiege(libellecale, [&] {
    // setChecked() does not emit clicked, so restoring the box does not run chk_Click() and write
    // the value back.
    chk_->setChecked(enregistrementparametres(3)[slotcale].versentier() != 0);
  });
  appliquertexture(this, zonecale);
  // Set before datjour(), because construiremois() reads it to place the active cell. The leading
  // zero does no harm: "05" is read back as 5.
  jourchoisi_ = QStringLiteral("%1").arg(horloge::aujourdhui().day(), 2, 10, QLatin1Char('0'));
  datjour();
  // Above the others without taking the focus; a window manager may refuse either.
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setAttribute(Qt::WA_ShowWithoutActivating, true);
}

// The lists are filled before any signal is connected, so nothing done here can call
// construiremois() while the window is half built.
void Cale::construire() {
  Globales& g = G();
  setWindowTitle(captioncale);
  setWindowFlag(Qt::Tool, true);
  lda_ = new QComboBox(this);
  lda_->setObjectName(QStringLiteral("lda"));
  // The index stands for the year minus 1900, so 2002 is index 102; datjour() and the list's slot
  // both rely on it.
  for (int a = 1900; a <= 2050; ++a) lda_->addItem(QString::number(a));
  ldm_ = new QComboBox(this);
  ldm_->setObjectName(QStringLiteral("ldm"));
  for (int m = 1; m <= 12; ++m) ldm_->addItem(g.nommois.value(m));
  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setMaxCols(7);
  // Six weeks cover the worst case: 31 days starting on a Saturday use cells 7 to 37, which reach
  // the sixth row.
  g1_->setMaxRows(6);
  g1_->setRowHeadersShow(false);
  g1_->setScrollBars(0);
  // Sunday comes first because calemois::construire() numbers its columns from 1 for "Dim".
  const char* jours[7] = {"Dim", "Lun", "Mar", "Mer", "Jeu", "Ven", "Sam"};
  for (int c = 1; c <= 7; ++c) {
    g1_->SetText(c, 0, QString::fromLatin1(jours[c - 1]));
    // This width and the row height of 300 are repeated in the fixed size given to the grid
    // further down; change them together.
    g1_->setColWidth(c, 480);
  }
  for (int r = 1; r <= 6; ++r) g1_->setRowHeight(r, 300);
  g1_->setCol(-1);
  g1_->setRow(-1);
  g1_->setTypeHAlign(alignement::centre);
  g1_->setLock(true);
  g1_->setProtect(true);
  g1_->setAutoSize(true);
  g1_->setVisibleCols(7);
  g1_->setVisibleRows(6);
  lbleg_ = new BoutonImage(QStringLiteral("Appliquer"), this);
  lbleg_->setObjectName(QStringLiteral("lbleg"));
  lbleg_->setFrameShape(QFrame::Panel);
  lbleg_->setFrameShadow(QFrame::Raised);
  const char* textes[3] = {"Annuler", "Aide", "Aujourd'hui"};
  for (int i = 0; i < 3; ++i) {
    bt_[size_t(i)] = new BoutonImage(QString::fromLatin1(textes[i]), this);
    bt_[size_t(i)]->setObjectName(QStringLiteral("bt%1").arg(i));
    bt_[size_t(i)]->setFrameShape(QFrame::Panel);
    bt_[size_t(i)]->setFrameShadow(QFrame::Raised);
    bt_[size_t(i)]->setAlignment(Qt::AlignCenter);
  }
  lbleg_->setAlignment(Qt::AlignCenter);
  chk_ = new QCheckBox(this);
  chk_->setObjectName(QStringLiteral("chk"));
  chk_->setToolTip(QStringLiteral("Si coché, reste à l'écran aprés inscription de la date "));

  auto* haut = new QHBoxLayout;
  haut->addWidget(ldm_);
  haut->addWidget(lda_);
  auto* bas = new QGridLayout;
  bas->addWidget(lbleg_, 0, 0);
  bas->addWidget(bt_[0], 0, 1);
  bas->addWidget(chk_, 0, 2, Qt::AlignLeft);
  bas->addWidget(bt_[1], 1, 0);
  bas->addWidget(bt_[2], 1, 1);
  // The grid keeps the size of its seven columns and six weeks under its header.
  g1_->setFixedSize(int(enpixels(7 * 480)) + 4, int(enpixels(7 * 300)) + 4);
  auto* l = new QVBoxLayout(this);
  l->addLayout(haut);
  l->addWidget(g1_, 0, Qt::AlignHCenter);
  l->addLayout(bas);

  connect(new GardeListe(lda_), &GardeListe::choix, this, [this](int i) {
    anneeaffichee_ = int16_t(1900 + i);
    construiremois();
  });
  connect(new GardeListe(ldm_), &GardeListe::choix, this, [this](int i) {
    moisaffiche_ = int16_t(i + 1);
    construiremois();
  });
  connect(g1_, &Grille::DblClick, this, [this](int, int) {
    if (modedate()) souspiege(libellecale, [this] { transfr(); });
  });
  connect(g1_, &Grille::KeyPress, this, [this](int& c) {
    if (c != 13) return;
    c = 0;
    souspiege(libellecale, [this] { transfr(); });
  });
  connect(g1_, &Grille::RightClick, this, [this](int, int col, int row, int, int) {
    if (modedate()) souspiege(libellecale, [&] { g1_RightClick(col, row); });
  });
  connect(lbleg_, &BoutonImage::relache, this, [this](Qt::MouseButton, Qt::KeyboardModifiers) {
    G().dblclic = 0;
    if (modedate()) souspiege(QStringLiteral("\"lbleg_MouseUp\" de Cale"), [this] { transfr(); });
  });
  // i is captured by value because the handler runs long after the loop has ended.
  for (int i = 0; i < 3; ++i)
    connect(bt_[size_t(i)], &BoutonImage::relache, this, [this, i](Qt::MouseButton, Qt::KeyboardModifiers) {
      G().dblclic = 0;
      souspiege(QStringLiteral("\"bt_MouseUp\" de Cale"), [&] { bt_MouseUp(i); });
    });
  // clicked rather than toggled: only a user's click stores the state, not the setChecked() calls
  // made by this class.
  connect(chk_, &QCheckBox::clicked, this, [this] { souspiege(QStringLiteral("\"chk_Click\" de Cale"), [this] { chk_Click(); }); });
}

void Cale::changeEvent(QEvent* e) {
  FenetreWidget::changeEvent(e);
  // construire() sets the title before it creates the layout, so this handler also runs with no
  // layout; without the test it would use a null pointer.
  if (e->type() == QEvent::WindowTitleChange && layout())
    setMinimumWidth(std::max(layout()->minimumSize().width(), ui::largeurtitre(this)));
}

bool Cale::modedate() const { return windowTitle() != captioncale; }

void Cale::datjour() {
  const QDate a = horloge::aujourdhui();
  moisaffiche_ = int16_t(a.month());
  anneeaffichee_ = int16_t(a.year());
  // The two fields are already set here, so a signal caused by the lists finds the right month.
  // The call to construiremois() is still needed, since an unchanged index emits nothing.
  lda_->setCurrentIndex(anneeaffichee_ - 1900);
  ldm_->setCurrentIndex(moisaffiche_ - 1);
  construiremois();
}

void Cale::construiremois() {
  const QDate a = horloge::aujourdhui();
  // Year 0 is the field's initial value and means that no month has been set yet.
  if (anneeaffichee_ == 0) {
    anneeaffichee_ = int16_t(a.year());
    moisaffiche_ = int16_t(a.month());
  }
  // The "Aujourd'hui" button is hidden while the current month is already shown.
  bt_[2]->setVisible(a.year() != anneeaffichee_ || a.month() != moisaffiche_);
  const calemois::Mois m = calemois::construire(anneeaffichee_, moisaffiche_);
  // The previous redraw state is put back at the end, so a caller that had switched drawing off
  // keeps it off.
  const bool dessin = g1_->ReDraw();
  g1_->setReDraw(false);
  g1_->ClearRange(1, 1, 7, 6, true);
  // The chosen day is kept from month to month. If it is 31 and the month has 30 days, no cell
  // matches and SetActiveCell() is not called.
  const int choisi = jourchoisi_.toInt();
  // March 2002 starts in column 6: day 1 goes to column 6, day 2 to column 7, then c passes 7 and
  // day 3 opens row 2 in column 1. Day 31 ends in row 6.
  int c = m.premierecolonne, w = 1;
  for (int d = 1; d <= m.longueur; ++d) {
    if (d == choisi) g1_->SetActiveCell(c, w);
    g1_->SetText(c, w, QString::number(d));
    if (++c > 7) {
      c = 1;
      ++w;
    }
  }
  g1_->setReDraw(dessin);
}

QString Cale::datedujour(int jour) const {
  return datelongue(calemois::textedate(jour, moisaffiche_, anneeaffichee_), 0);
}

// Both the window and the method are looked up by name at run time, so renaming inscriredate would
// still compile but no longer deliver. Nothing happens if the window is not open.
void Cale::remettre(const QString& texte) {
  if (QWidget* w = fenetres::trouver(QStringLiteral("jx")))
    QMetaObject::invokeMethod(w, "inscriredate", Q_ARG(QString, texte));
}

void Cale::transfr() {
  const QString jour = g1_->GetText(g1_->ActiveCol(), g1_->ActiveRow()).trimmed();
  // The cells before day 1 and after the last day are empty.
  if (jour.isEmpty()) return;
  remettre(datedujour(jour.toInt()));
  // When the window stays open the grid takes the focus back, so that Enter can pick another day.
  if (!chk_->isChecked()) close();
  else g1_->setFocus();
}

void Cale::g1_RightClick(int col, int row) {
  const QString jour = g1_->GetText(col, row).trimmed();
  // Row 0 must be refused explicitly: its cells hold day names, which are not empty and would be
  // read as day 0.
  if (col < 1 || row < 1 || jour.isEmpty()) return;
  g1_->setCol(col);
  g1_->setRow(row);
  // The active cell follows the click, so a later Enter or "Appliquer" sends the day that was
  // dragged.
  g1_->SetActiveCell(col, row);
  chargericone(1, g1_, QStringLiteral("drag.ico"));
  glisser::demarrer(g1_, datedujour(jour.toInt()), iconeglisser(g1_));
}

void Cale::bt_MouseUp(int index) {
  switch (index) {
    case 0: {
      // The day the championship window shows, whatever journee holds by now.
      const QWidget* w = fenetres::trouver(QStringLiteral("jx"));
      // Without the championship window the day is 0, the text is empty and remettre() finds no
      // window either, so the button has no effect.
      remettre(datestockeecale(w ? w->property("journeeaffichee").toInt() : 0));
      break;
    }
    case 1: afficheraide(45); break;
    case 2:
      // Today is read again, as the window may have stayed open past midnight, and it is set
      // before datjour() draws the grid.
      jourchoisi_ = QString::number(horloge::aujourdhui().day());
      datjour();
      break;
    default: break;
  }
}

void Cale::chk_Click() {
  if (!fichier(numero::para).estOuvert()) return;
  const bool coche = chk_->isChecked();
  // If the record could not be changed the box returns to its former state, so it does not show a
  // choice that was not stored.
  if (!modifierparametres(3, [coche](ParaRec& r3) { r3[slotcale] = Valeur::entier(coche ? 1 : 0); }))
    chk_->setChecked(!coche);
}

void Cale::mouseReleaseEvent(QMouseEvent* e) {
  FenetreWidget::mouseReleaseEvent(e);
  // Only Shift and Control are kept by the mask: both must be held, and other modifiers such as
  // Alt make no difference.
  const auto touches = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
  if (touches != (Qt::ShiftModifier | Qt::ControlModifier)) return;
  premierplan(this, -2);
  changertexture(zonecale, 1, this);
  premierplan(this, -1);
}
