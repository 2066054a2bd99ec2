/*
 * Drives the window of a printed match sheet, from its controls to the grid. The constructor makes
 * the widgets, then charger() fixes the team and day and does the first build while charge_ is
 * still false, which keeps the scroll bar and option list quiet. After that a change of day,
 * option or comment box leads to inscr(), which settles the comment window through commentaire(),
 * gathers the day's records with lire() and hands them to feuilleimprimee. The day lives in the
 * shared context, so it is set before a build; the shared team name is borrowed, then put back.
 */
#include "matchsheets/fmatch.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolBar>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "socle/chemins.h"
#include "core/dates.h"
#include "core/enregistrements.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/lectureprivee.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/recherches.h"
#include "core/textes.h"
#include "core/textures.h"
#include "gridservices/grilles.h"
#include "matchdays/commentaires.h"
#include "matchdays/fcom.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"

namespace fi = feuilleimprimee;

namespace {

const QString libellefmatch = QStringLiteral("\"fmatch\" de FMATCH.");
constexpr int nbjoueursfmatch = 65;

// The number opening each row is the one commande() switches on, so a renumbered button must
// change there too; bar_ has room up to 13.
const BoutonBarre boutonsfmatch[] = {{1, QStyle::SP_DialogCancelButton, "Annuler"},
                                     {3, QStyle::SP_FileDialogDetailedView, "Configuration de la grille"},
                                     {5, QStyle::SP_FileDialogContentsView, "Aperçu avant impression "},
                                     {6, QStyle::SP_FileIcon, "Imprimer"},
                                     {8, QStyle::SP_TrashIcon, "Supprimer la colonne sélectionnée"},
                                     {10, QStyle::SP_FileDialogNewFolder, "Insérer une ligne"},
                                     {11, QStyle::SP_DialogDiscardButton, "Supprimer une ligne"},
                                     {13, QStyle::SP_MessageBoxQuestion, "Aide"}};

// The day's record of a team's file, read for the sheet alone; nullopt without the file.
template <class Rec>
std::optional<Rec> recordfmatch(const char* souche, int16_t equipe, int16_t jour) {
  // Asking for jour..jour reads a single record, so front() is that day's; a day beyond the end of
  // the file counts as no record.
  const auto r = lireprive<Rec>(cheminCourant(nomFichierNumerote(souche, equipe)), jour, jour);
  if (!r || r->isEmpty()) return std::nullopt;
  return r->front();
}

// The absences of a day, also from a file of the older 29-entry form.
std::optional<AbsentsRec> absencesfmatch(int16_t equipe, int16_t jour) {
  const QString chemin = cheminCourant(nomFichierNumerote("Absents", equipe));
  const qint64 taille = QFileInfo(chemin).size();
  // The size alone tells the two forms apart: a whole number of old records that is not also a
  // whole number of new ones. A size that fits both is read as the new form, and a missing or
  // empty file, of size 0, goes to the ordinary read below.
  if (taille > 0 && taille % AbsentsRec::longueur != 0 && taille % AbsentsAncRec::longueur == 0) {
    const auto a = lireprive<AbsentsAncRec>(chemin, jour, jour);
    if (!a || a->isEmpty()) return std::nullopt;
    // The older record fills the first 29 entries; those after them keep the values a new
    // AbsentsRec starts with.
    AbsentsRec r;
    for (int k = 0; k < AbsentsAncRec::nbentrees; ++k) {
      r.absents[size_t(k)] = a->front().absents[size_t(k)];
      r.motifs[size_t(k)] = a->front().motifs[size_t(k)];
    }
    return r;
  }
  return recordfmatch<AbsentsRec>("Absents", equipe, jour);
}

}  // namespace

fmatch::fmatch() : FenetreGrille<FenetreDialogue>(QStringLiteral("fmatch")) {
  setWindowTitle(QStringLiteral("Feuille de Match"));
  setModal(false);
  resize(1000, 720);
  construire();
  zonetexture(this, 56, 1);
  zonetexture(impri_, 168);
  zonetexture(lc_, 169);
  grille(g1_);
  souspiege(libellefmatch, [this] { charger(); });
  // Set last: until here the signals of lcb_ and lc_, and resizing, find charge_ false and start
  // no build on a half-loaded window.
  charge_ = true;
}

void fmatch::construire() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  remplirbarre(barre_, boutonsfmatch, bar_, [this](int n) { souspiege(libellefmatch, [=, this] { commande(n); }); });
  barre_->move(4, 2);
  barre_->adjustSize();
  int x = barre_->width() + 16;
  lcb_ = new BarreNavigation(Qt::Horizontal, this);
  lcb_->setObjectName(QStringLiteral("lcb"));
  lcb_->setGeometry(x, 6, 180, 20);
  connect(lcb_, &BarreNavigation::changement, this, [this](int v) {
    if (charge_) souspiege(libellefmatch, [=, this] { lcb_Change(v); });
  });
  // While the thumb is dragged only the day number follows; the shared day and the sheet wait for
  // changement.
  connect(lcb_, &QScrollBar::sliderMoved, this, [this](int v) { im_->setText(QString::number(v)); });
  im_ = new QLabel(this);
  im_->setObjectName(QStringLiteral("im"));
  im_->setToolTip(QStringLiteral("N° de la Journée affichée "));
  im_->setAlignment(Qt::AlignCenter);
  im_->setFrameShape(QFrame::Panel);
  im_->setFrameShadow(QFrame::Sunken);
  im_->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt; color: #800000; background: white;"));
  im_->setGeometry(x + 186, 3, 40, 26);
  cmd_ = new QCheckBox(QStringLiteral("Commentaire"), this);
  cmd_->setObjectName(QStringLiteral("cmd"));
  cmd_->move(x + 236, 7);
  cmd_->adjustSize();
  // clicked comes from the user alone, not from setChecked(), so commentaire() and activation()
  // can set the box without starting another build.
  connect(cmd_, &QCheckBox::clicked, this, [this] { souspiege(libellefmatch, [this] { inscr(); }); });
  bt_ = new BoutonImage(QStringLiteral("Options"), this);
  bt_->setObjectName(QStringLiteral("bt"));
  bt_->setToolTip(QStringLiteral("Afficher avec ..."));
  bt_->setFrameShape(QFrame::Panel);
  bt_->setFrameShadow(QFrame::Raised);
  bt_->setAlignment(Qt::AlignCenter);
  bt_->setGeometry(x + 350, 3, 80, 26);
  connect(bt_, &BoutonImage::relache, this, [this] { impri_->setVisible(!impri_->isVisible()); impri_->raise(); });

  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setAutoSize(true);
  g1_->setScrollBars(2);
  fi::modele(*g1_);
  activersautsdepage(*g1_);
  activerdeplacement(*g1_);
  connect(g1_, &Grille::KeyDown, this, [this](int& touche, int etat) {
    if (touche == 46 && etat == 0) {
      touche = 0;
      g1_->ClearSelectedCells();
    }
  });
  connect(g1_, &Grille::KeyUp, this, [this](int& touche, int) {
    if (touche == Qt::Key_F2) souspiege(libellefmatch, [this] { basculerneant(); });
  });
  construirepanneau();
}

void fmatch::construirepanneau() {
  impri_ = new QFrame(this);
  impri_->setObjectName(QStringLiteral("impri"));
  impri_->setFrameShape(QFrame::Box);
  impri_->setAutoFillBackground(true);
  impri_->setGeometry(width() - 250, 40, 240, 160);
  impri_->installEventFilter(this);
  impriml_ = new QLabel(QStringLiteral("    Afficher avec ...   "), impri_);
  impriml_->setObjectName(QStringLiteral("impriml"));
  impriml_->setGeometry(0, 0, 218, 22);
  impriml_->setStyleSheet(QStringLiteral("background: #000080; color: white; font-weight: bold;"));
  impriml_->installEventFilter(this);
  bti1_ = new BoutonImage(QStringLiteral("X"), impri_);
  bti1_->setObjectName(QStringLiteral("bti1"));
  bti1_->setAlignment(Qt::AlignCenter);
  bti1_->setGeometry(218, 0, 22, 22);
  bti1_->setStyleSheet(QStringLiteral("font-weight: bold; color: red;"));
  connect(bti1_, &BoutonImage::clic, impri_, &QWidget::hide);
  lc_ = new QListWidget(impri_);
  lc_->setObjectName(QStringLiteral("lc"));
  lc_->setGeometry(4, 26, 232, 130);
  lc_->viewport()->installEventFilter(this);
  // Row i of the list is option i of the enum; options(), montreroptions() and lc_Change() all
  // count on that order.
  for (const char* t : fi::textesoptions) {
    auto* item = new QListWidgetItem(QString::fromUtf8(t), lc_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  connect(lc_, &QListWidget::itemChanged, this, [this] {
    if (charge_) souspiege(libellefmatch, [this] { lc_Change(); });
  });
  impri_->hide();
}

void fmatch::charger() {
  Globales& g = G();
  deveniractive();
  journeeinitiale_ = g.journee;
  g1_->setCol(0);
  g1_->setRow(-1);
  g1_->setFontSize(8);
  chargericone(2, bt_, QStringLiteral("H_Arrow.cur"));
  chargericone(2, lc_, QStringLiteral("H_Arrow.cur"));
  chargericone(2, impriml_, QStringLiteral("main.ico"));
  montreroptions();
  chargergrilles();
  chercherequipe();
  // Copied once chercherequipe() has run: later builds use equipe_ and numequipe_, whatever team
  // the shared context then holds.
  equipe_ = enleverblancs(g.nomequipe).toUpper();
  numequipe_ = g.numequipe;
  // The team's players file, read at each build; number 5 stays as it is.
  joueursouverts_ = numequipe_ > 0 && QFileInfo(cheminCourant(nomFichierNumerote("J", numequipe_))).isFile();
  {
    const QSignalBlocker b(lcb_);
    lcb_->setMinimum(1);
    // With no match days the maximum stays at 1, never below the minimum.
    lcb_->setMaximum(std::max<int>(1, g.nbjournees));
    lcb_->setValue(g.journee);
  }
  inscr();
  centr();
}

int fmatch::hautbandeau() const { return 34; }

// Changing an item's font or colour emits itemChanged, so callers block lc_'s signals first;
// otherwise lc_Change() would call itself again.
void fmatch::colorer() {
  for (int i = 0; i < lc_->count(); ++i) {
    QListWidgetItem* item = lc_->item(i);
    const bool coche = item->checkState() == Qt::Checked;
    QFont f = item->font();
    f.setBold(coche);
    item->setFont(f);
    item->setForeground(coche ? QColor(255, 0, 0) : QColor(128, 128, 128));
  }
}

fi::Options fmatch::options() const {
  fi::Options o{};
  for (int i = 0; i < fi::nboptions; ++i) o[size_t(i)] = lc_->item(i)->checkState() == Qt::Checked;
  return o;
}

void fmatch::montreroptions() {
  // Option i sits in slot 50 + i: notes, option 1, is slot 51. Any value but 0 ticks the box,
  // while lc_Change() writes -1 for a tick. Signals are blocked so that showing the record does
  // not write it back.
  const ParaRec r2 = enregistrementparametres(2);
  const QSignalBlocker b(lc_);
  for (int i = 0; i < fi::nboptions; ++i)
    lc_->item(i)->setCheckState(r2[50 + i].versreel() != 0 ? Qt::Checked : Qt::Unchecked);
  colorer();
}

void fmatch::lc_Change() {
  {
    const QSignalBlocker b(lc_);
    colorer();
  }
  const fi::Options o = options();
  // When the record could not be changed, the boxes go back to what it holds and the sheet is left
  // as it was.
  if (!modifierparametres(2, [&o](ParaRec& r2) {
        for (int i = 0; i < fi::nboptions; ++i) r2[50 + i] = Valeur::entier(o[size_t(i)] ? -1 : 0);
      })) {
    montreroptions();
    return;
  }
  inscr();
}

void fmatch::lcb_Change(int valeur) {
  if (!editionsfinies()) {
    lcb_->remettre();
    im_->setText(QString::number(lcb_->value()));
    return;
  }
  Globales& g = G();
  const int16_t avant = g.journee;
  // commentaire() and lire() take the day from g.journee, so it moves before inscr(); avant keeps
  // the way back if the build is refused.
  g.journee = int16_t(valeur);
  consulterjournee();
  if (inscr()) return;
  // The comment of the day shown stayed open on its text: the sheet stays on that day.
  g.journee = avant;
  consulterjournee();
  const QSignalBlocker b(lcb_);
  lcb_->setValue(avant);
}

fi::Donnees fmatch::lire() {
  Globales& g = G();
  const int16_t jour = g.journee;
  fi::Donnees d;
  d.nomequipe = equipe_;
  if (auto f = recordfmatch<EquipRec>("EQUIP", numequipe_, jour)) d.feuille = *f;
  d.buts = recordfmatch<ButRec>("BUT", numequipe_, jour);
  d.absences = absencesfmatch(numequipe_, jour);
  if (joueursouverts_)
    d.joueurs = lireprive<JoueursRec>(cheminCourant(nomFichierNumerote("J", numequipe_)), 1, nbjoueursfmatch);
  // The day's texts are those of the sheet's team.
  const QString courante = g.nomequipe;
  g.nomequipe = equipe_;
  // The text functions are given no team, hence the borrowed name. It is put back on both ways
  // out, and a failure still reaches the caller.
  try {
    d.titrejournee = titrejournee();
    d.textematch = textematch(1);
    d.textedatematch = textedatematch(3, 1);
  } catch (...) {
    g.nomequipe = courante;
    throw;
  }
  g.nomequipe = courante;
  d.neant = g.enrpara[26].versentier() == 1;
  return d;
}

bool fmatch::commentaire() {
  Globales& g = G();
  const QString nom = commentaires::nomfichier(equipe_, g.journee);
  // A team name that would take the file out of the folder has no comment file.
  const QString chemin = chemins::dansDossier(g.repertoirecourant, nom);
  const bool existe = !chemin.isEmpty() && QFileInfo(chemins::resoudre(g.repertoirecourant, nom)).isFile();
  // Without a comment file, or with the box clear, the comment window has to go before the sheet
  // changes. If it will not close, false stops inscr() before the grid is touched.
  if (!(existe && cmd_->isChecked())) {
    if (!fermercommentaire()) {
      cmd_->setChecked(true);  // its text not saved: the box says it is still open
      return false;
    }
    // A day without a comment file greys the box but leaves its tick, so moving on to a day that
    // has one can show the comment again.
    cmd_->setEnabled(existe);
    return true;
  }
  cmd_->setEnabled(existe);
  const QString courante = g.nomequipe;
  g.nomequipe = equipe_;
  if (QWidget* w = fenetres::trouver(QStringLiteral("fcom"))) QMetaObject::invokeMethod(w, "inscrf");
  else fenetres::afficher(QStringLiteral("fcom"));
  g.nomequipe = courante;
  return true;
}

bool fmatch::inscr() {
  // This comes first because a refusal must leave the grid on the day it shows, the one
  // lcb_Change() then returns to.
  if (!commentaire()) return false;
  fi::inscr(*g1_, lire(), options());
  im_->setText(QString::number(G().journee));
  return true;
}

// Grid positions are in twips, counted 15 to a pixel: the top is 34 * 15 + 150 = 660. In a window
// 1000 pixels wide, a grid of 12000 twips gets its left at (15000 - 12000) / 2 - 50 = 1450; one
// wider than the window gets a negative left.
void fmatch::centr() {
  g1_->setReDraw(false);
  g1_->setLeft(0);
  g1_->setTop(hautbandeau() * 15.0 + 150);
  g1_->setReDraw(true);
  g1_->setLeft((width() * 15.0 - g1_->Width()) / 2 - 50);
  ajusterlignes(*g1_, (height() - hautbandeau()) * 15, 200, 0);
}

void fmatch::basculerneant() {
  // A slot at 1 becomes 0 and any other value becomes 1; if the write fails, the sheet is not
  // rebuilt.
  if (!modifierparametres(1, [](ParaRec& r1) { r1[26] = Valeur::entier(r1[26].versentier() == 1 ? 0 : 1); })) return;
  inscr();
}

// The sheet goes to print without headers or border, with its own margins; apercu: to the preview.
void fmatch::transmettre(bool apercu) {
  // The controls of the print window are found by object name, and one that is not found is
  // skipped, so renaming it there would silently lose its setting here.
  const auto reglage = [apercu](QWidget* imprit) {
    for (const char* nom : {"teteH", "teteG", "bord", "chkpage"})
      if (auto* c = imprit->findChild<QCheckBox*>(QString::fromLatin1(nom))) c->setChecked(false);
    if (auto* m = imprit->findChild<QLineEdit*>(QStringLiteral("margh"))) m->setText(QStringLiteral("500"));
    if (auto* m = imprit->findChild<QLineEdit*>(QStringLiteral("margB"))) m->setText(QStringLiteral("300"));
    if (!apercu) return;
    QMetaObject::invokeMethod(imprit, "imprimer", Q_ARG(int16_t, 1));
    QCoreApplication::processEvents();
  };
  imprimergrille(g1_, {}, reglage, apercu ? QStringLiteral("apercu") : QStringLiteral("imprit"));
}

void fmatch::commande(int bouton) {
  switch (bouton) {
    case 1:
      // Brings back columns hidden by button 8; setColHidden() acts on the column that setCol()
      // has just chosen.
      for (int c = 1; c <= 9; ++c) {
        g1_->setCol(c);
        g1_->setColHidden(false);
      }
      inscr();
      centr();
      break;
    case 3:
      g1_->setFocus();
      configurergrille(g1_);
      break;
    case 5: transmettre(true); break;
    case 6: transmettre(false); break;
    case 8:
      g1_->setCol(g1_->ActiveCol());
      g1_->setColHidden(true);
      centr();
      break;
    case 10: {
      const int r = std::max(1, g1_->ActiveRow());
      // The row count grows first, to make room for the rows pushed down: inserting at row 10 of
      // 60 gives 61 rows. Without an active row the insertion is at row 1.
      g1_->setMaxRows(g1_->MaxRows() + 1);
      g1_->InsertRows(r, 1);
      break;
    }
    case 11: {
      const int r = g1_->ActiveRow();
      // Without a valid active row nothing is deleted, which also keeps the count from going below
      // 0.
      if (r < 1 || r > g1_->MaxRows()) break;
      g1_->DeleteRows(r, 1);
      g1_->setMaxRows(g1_->MaxRows() - 1);
      break;
    }
    case 13: afficheraide(73); break;
    default: break;
  }
}

void fmatch::activation() {
  // The comment window closed meanwhile: its box is cleared and the sheet built again.
  if (!charge_ || fenetres::estchargee(QStringLiteral("fcom")) || !cmd_->isChecked()) return;
  // Cleared before the build, or commentaire() would find the box ticked and open the window
  // again.
  cmd_->setChecked(false);
  souspiege(libellefmatch, [this] { inscr(); });
}

// The day of the opening is given back, with its match-sheet record, only when it moved.
void fmatch::fermeture() {
  Globales& g = G();
  if (journeeinitiale_ == g.journee) return;
  // The day is put back first, since ouvrirjournee() is given none and lireenr() uses it as the
  // record number.
  g.journee = journeeinitiale_;
  ouvrirjournee();
  if (fichier(numero::equip).estOuvert()) lireenr(numero::equip, g.journee, g.enrequip);
}

void fmatch::keyReleaseEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F2) {
    souspiege(libellefmatch, [this] { basculerneant(); });
    e->accept();
    return;
  }
  FenetreGrille<FenetreDialogue>::keyReleaseEvent(e);
}

bool fmatch::eventFilter(QObject* o, QEvent* e) {
  if (o == impriml_ && e->type() == QEvent::MouseButtonPress) {
    deplacerfenetre(impri_, impriml_);
    return true;
  }
  // lc_ is tested because the filter is already on impri_ and impriml_ before the list exists. The
  // event then goes on to the base class, so the click still reaches the list.
  if (lc_ && o == lc_->viewport() && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease))
    chargericone(2, lc_, e->type() == QEvent::MouseButtonPress ? QStringLiteral("H_Arrow2.cur") : QStringLiteral("H_Arrow.cur"));
  return FenetreGrille<FenetreDialogue>::eventFilter(o, e);
}

void fmatch::resizeEvent(QResizeEvent* e) {
  FenetreGrille<FenetreDialogue>::resizeEvent(e);
  // A resize may come before the grid exists or is loaded; charger() ends with its own centr(), so
  // nothing is lost by leaving here.
  if (!g1_ || !charge_) return;
  appliquertexture(this, 56);
  appliquertexture(impri_, 168);
  appliquertexture(lc_, 169);
  souspiege(libellefmatch, [this] { centr(); });
}
