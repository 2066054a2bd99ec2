// The copy panel: an origin championship picked in its own folder list and
// dragged onto the chooser's folder list, the destination.
#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidget>

#include "championships/dossierchampionnat.h"
#include "championships/frmform.h"
#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/images.h"
#include "core/pointeur.h"
#include "socle/chemins.h"
#include "socle/erreur.h"
#include "core/globales.h"
#include "core/ouvrir.h"
#include "core/messages.h"
#include "core/reglages.h"
#include "platform/fichiers/listedossiers.h"
#include "platform/fichiers/listelecteurs.h"
#include "platform/glisser/glisser.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/imagesmots.h"

namespace {


// Labels that report their presses and the mouse passing over them.
class EtiquetteGlissee : public QLabel {
 public:
  // Either may be left empty: the handlers test them before calling, since calling an empty
  // std::function throws.
  std::function<void()> appui, survol;
  using QLabel::QLabel;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    // Accepting the press keeps it from going on to the panel underneath. The base class handler
    // is not called.
    e->accept();
    if (appui) appui();
  }
  void enterEvent(QEnterEvent* e) override {
    QLabel::enterEvent(e);
    if (survol) survol();
  }
};

}  // namespace

// Builds the panel hidden over part of cadr_[0]. The folder list drives the rest: its path change
// reaches repo_Change, which fills lbcop_, and the label's text then decides whether a drag may
// start.
void frmForm::construirecopie() {
  cachc_ = new QFrame(cadr_[0]);
  cachc_->setGeometry(0, pxfrm(1080), pxfrm(4665), pxfrm(5295) - pxfrm(1080));
  cachc_->setFrameShape(QFrame::Panel);
  cachc_->setFrameShadow(QFrame::Raised);
  cachc_->setAutoFillBackground(true);
  cachc_->hide();

  Label3_ = new QLabel(QStringLiteral("Origine"), cachc_);
  QFont gras = Label3_->font();
  gras.setBold(true);
  Label3_->setFont(gras);
  legende(Label3_, "#404040");
  Label3_->move(12, 8);
  lecto_ = new fichiers::ListeLecteurs(cachc_);
  lecto_->setObjectName(QStringLiteral("lecto"));
  lecto_->setGeometry(12, 28, 170, 24);
  repo_ = new fichiers::ListeDossiers(&championnat::sousdossiers, cachc_);
  repo_->setObjectName(QStringLiteral("repo"));
  repo_->setGeometry(12, 56, 260, 140);

  auto* glissee = new EtiquetteGlissee(cachc_);
  lbcop_ = glissee;
  lbcop_->setObjectName(QStringLiteral("lbcop"));
  lbcop_->setAlignment(Qt::AlignCenter);
  lbcop_->setGeometry(12, 202, pxfrm(2800), 24);
  // The label's own text is the test: repo_Change writes a folder name there for a championship
  // and a prompt otherwise, so pressing the prompt starts no drag.
  glissee->appui = [this] {
    if (estdossierchampionnat(lbcop_->text())) {
      chargericone(1, lbcop_, QStringLiteral("drag.ico"));
      glisser::demarrer(lbcop_, QString(), iconeglisser(lbcop_));
    }
  };
  glissee->survol = [this] { lbcop_MouseMove(); };

  imcop_ = new BoutonImage(cachc_);
  imcop_->setPixmap(ui::imagefleche(QSize(22, 30)));
  imcop_->setFixedSize(22, 30);
  imcop_->setObjectName(QStringLiteral("imcop"));
  imcop_->setToolTip(QStringLiteral("Cliquez pour lancer la copie "));
  imcop_->move(pxfrm(4300), 110);
  Image4_ = new BoutonImage(cachc_);
  Image4_->setPixmap(ui::imagemot(QStringLiteral("Aide"), QSize(64, 26)));
  Image4_->setFixedSize(64, 26);
  // Beside the drive list, so that the picked name has its whole row.
  Image4_->move(cachc_->width() - 64 - 14, 27);

  Label8_ = new QLabel(cachc_);
  Label8_->setWordWrap(true);
  legende(Label8_, "#202020");
  Label8_->setGeometry(12, 232, cachc_->width() - 24, cachc_->height() - 238);

  for (BoutonImage* b : {imcop_, Image4_}) chargericone(2, b, QStringLiteral("h_arrow.cur"));
  // The button takes the same path as a drop by passing the list's own name, so a click gets the
  // same checks and questions as a drag.
  connect(imcop_, &BoutonImage::relache, this, [this] { Dirdirs_DragDrop(repo_->objectName()); });
  connect(Image4_, &BoutonImage::relache, this, [] { afficheraide(192); });
  connect(lecto_, &fichiers::ListeLecteurs::lecteurchange, this, [this](const QString& r) { lecto_Change(r); });
  connect(repo_, &fichiers::ListeDossiers::appuye, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers t) { repo_MouseDown(b, t); });
  connect(repo_, &fichiers::ListeDossiers::entree, this, [this] { repo_->entrersurbrillance(); });
  connect(repo_, &fichiers::ListeDossiers::cheminchange, this, [this] { repo_Change(); });
}

// Asks for the panel's own hidden flag rather than isVisible, which would also answer no while a
// parent window is hidden.
bool frmForm::copievisible() const { return !cachc_->isHidden(); }

void frmForm::legendedossiers(bool destination) {
  lab_[1]->setText(destination ? QStringLiteral("Destination") : QStringLiteral("Dossiers"));
  QFont f = lab_[1]->font();
  f.setBold(destination);
  lab_[1]->setFont(f);
  legende(lab_[1], destination ? "#ff0000" : "#404040");
}

// Opens or closes the panel. From the second line on, copievisible gives the new state, so the
// setVisible call has to come first.
void frmForm::basculercopie() {
  cachc_->setVisible(!copievisible());
  if (copievisible()) {
    cachc_->raise();
    // Only an empty list is pointed at the current folder, so reopening the panel finds the origin
    // browsed last time.
    if (repo_->chemin().isEmpty()) {
      // Blocks the drive list's signal while it is set, so that lecto_Change does not move the
      // folder list to the drive's root.
      const QSignalBlocker b(lecto_);
      lecto_->fixerlecteur(G().dossiercourant);
      repo_->fixerchemin(G().dossiercourant);
    }
  }
  legendedossiers(copievisible());
  // This must precede the call to voir, which reads the list's hidden flag: with no entry the list
  // is hidden and voir gets false, even when the copy panel is closed.
  fichier_->setVisible(fichier_->topLevelItemCount() >= 1);
  voir(!copievisible() && !fichier_->isHidden());
}

// Unlike masquercopie, this also restores the destination, and it leaves the cursor alone.
void frmForm::fermercopie() {
  cachc_->hide();
  legendedossiers(false);
  voir(nbchampionnats_ > 0);
  remettredestination();
}

// Closes the panel after a copy or a foreign drop. It also resets the cursor, which a successful
// copy relies on to end its wait cursor.
void frmForm::masquercopie() {
  cachc_->hide();
  lab_[1]->setText(QStringLiteral("Dossiers"));
  lab_[1]->adjustSize();
  voir(nbchampionnats_ > 0);
  curseurnormal();
}

// An unreadable drive leaves the folder list where it was, and lecteurlisible sets the drive list
// back to that folder.
void frmForm::lecto_Change(const QString& racine) {
  if (lecteurlisible(racine, lecto_, repo_->chemin())) repo_->fixerchemin(racine);
}

// A plain left press enters the highlighted folder. Any other button, or the left one with Ctrl
// held, starts a drag of the list instead.
void frmForm::repo_MouseDown(Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
  if (bouton == Qt::LeftButton && !(touches & Qt::ControlModifier)) {
    repo_->entrersurbrillance();
    return;
  }
  chargericone(1, repo_, QStringLiteral("drag.ico"));
  glisser::demarrer(repo_, QString(), iconeglisser(repo_));
}

// Keeps the label in step with the folder list. Its text is more than display: lbcop_MouseMove and
// the label's press both test it to know whether there is a championship to drag.
void frmForm::repo_Change() {
  const QString c = repo_->chemin();
  if (estdossierchampionnat(c)) {
    lbcop_->setText(QFileInfo(c).fileName());
    lbcop_->setStyleSheet(QStringLiteral("background: #00c000; color: black;"));
    largeurlbcop(pxfrm(2350));
  } else {
    lbcop_->setText(QStringLiteral("Sélectionnez un championnat"));
    lbcop_->setStyleSheet(QStringLiteral("background: #c00000; color: white;"));
    largeurlbcop(pxfrm(2800));
  }
}

// The label reads whole: wider than `largeur` where its text needs it, up to
// the panel's edge, and in a smaller type where even that is too narrow.
void frmForm::largeurlbcop(int largeur) {
  // The margin is added to the text's width in both measurements, so a text that passes the loop
  // also fits the final width.
  constexpr int marge = 8, taillemin = 6;
  // Leaves the same gap on the right as on the left: with the label at x = 12, the room is the
  // panel's width less 24.
  const int place = cachc_->width() - 2 * lbcop_->x();
  QFont f = cachc_->font();
  // Starts from the panel's font on each call, so a short name after a long one gets its full size
  // back. The type shrinks by half points until the text fits or the size is no longer above 6.
  while (f.pointSizeF() > taillemin && QFontMetrics(f).horizontalAdvance(lbcop_->text()) + marge > place)
    f.setPointSizeF(f.pointSizeF() - 0.5);
  lbcop_->setFont(f);
  const int besoin = QFontMetrics(f).horizontalAdvance(lbcop_->text()) + marge;
  // With room for 280 and a largeur of 160, a text needing 200 gives 200, one needing 120 stays at
  // 160, and one needing 300 is held to 280.
  lbcop_->resize(std::min(place, std::max(largeur, besoin)), lbcop_->height());
}

// Cursor and tooltip are set again on each pass, because both the origin and the destination
// folder may have changed since the last one.
void frmForm::lbcop_MouseMove() {
  if (estdossierchampionnat(lbcop_->text())) {
    chargericone(2, lbcop_, QStringLiteral("main.ico"));
    lbcop_->setToolTip(QStringLiteral("Cliquez puis faites \"Glisser\" dans le cadre \"Destination\" (") +
                      QDir::toNativeSeparators(Dirdirs_->chemin()) + QStringLiteral(")"));
  } else {
    lbcop_->unsetCursor();
    lbcop_->setToolTip(QString());
  }
}

void frmForm::minu_Timer() {
  clignoter();
  // The arrow swings between two positions while the panel is open. Its present x is the state,
  // and any x other than the first sends it back to the first.
  if (copievisible()) imcop_->move(imcop_->x() == pxfrm(4300) ? pxfrm(4400) : pxfrm(4300), imcop_->y());
}

// Receives the name of the dragged widget. Only the folder list and the label count as an origin,
// and both mean the path in repo_; any other name closes the panel without copying.
void frmForm::Dirdirs_DragDrop(const QString& etiquette) {
  if (etiquette != repo_->objectName() && etiquette != lbcop_->objectName()) {
    masquercopie();
    return;
  }
  commande([this] {
    // With no folder given, this refuses as soon as the results window is loaded, whichever
    // championship it shows.
    if (refuserpendantjx()) return;
    const QString orig = repo_->chemin();
    const QString dest = Dirdirs_->chemin();
    const QString nom = QFileInfo(orig).fileName();
    if (!estdossierchampionnat(orig)) {
      ui::msgbox(QStringLiteral("Le championnat d'origine n'est pas conforme. (Il doit avoir une extension de type  :  "
                                "\".~6K\") "),
                 ui::style::Critique, QStringLiteral("BRALO-II"));
      return;
    }
    // Compares the origin with the place the copy would take. Copying A/Coupe into A would give
    // A/Coupe again, so it is refused before any file is touched.
    if (championnat::memechemin(orig, QDir(dest).filePath(nom))) {
      ui::msgbox(QStringLiteral("L'origine et la destination de la copie sont identiques, veuillez modifier svp."),
                 ui::style::Critique, QStringLiteral("BRALO-II"));
      return;
    }
    // Neither the championship read nor the one replaced may be another copy's.
    const QString cible = chemins::resoudre(dest, nom);
    // The origin is always checked, but the target only when its folder exists, as there is
    // otherwise nothing to replace.
    if (refuserdetenu(orig, QFileInfo(orig).completeBaseName()) ||
        (QFileInfo(cible).isDir() && refuserdetenu(cible, QFileInfo(cible).completeBaseName())))
      return;
    const QString natifo = QDir::toNativeSeparators(orig), natifd = QDir::toNativeSeparators(dest);
    if (ui::msgbox(QStringLiteral("\r\nVous allez copier le championnat : \r\n\r\n\r\n") + natifo +
                       QStringLiteral("\r\n\r\n vers \r\n\r\n") + natifd + QStringLiteral("\r\n\r\n"),
                   ui::style::OuiNon | ui::style::DefautBouton2, QStringLiteral("Copier")) != ui::reponse::Oui)
      return;
    // A second question, asked only when the target exists. Anything but Oui leaves, and up to
    // here no file has been closed or copied.
    if (QFileInfo(cible).isDir() &&
        ui::msgbox(QStringLiteral("\r\nCe championnat existe déjà, vous allez \"ecraser\" les fichiers qui s'y "
                                  "trouvent déjà\r\n"),
                   ui::style::OuiNon | ui::style::DefautBouton2, QStringLiteral("Copier")) != ui::reponse::Oui)
      return;
    curseurattente();
    // The program's files are closed before the copy, and the settings are reopened at once so
    // that they are available even if the copy fails.
    championnat::fermerfichiers();
    ouvrirreglages();
    try {
      championnat::copier(orig, dest);
    } catch (const ErreurExecution& e) {
      // The wait cursor is lifted before the message. Only ErreurExecution is handled here;
      // another exception passes on to commande.
      curseurnormal();
      ui::msgbox(QStringLiteral("La copie du championnat a échoué (erreur n° ") + QString::number(e.numero()) +
                     QStringLiteral(") : elle est incomplète et n'a pas été enregistrée.\r\n\r\n"
                                    "Le dossier de destination est resté tel qu'il était."),
                 ui::style::Critique, QStringLiteral("Copier"));
      return;
    }
    // Relists first, because masquercopie shows the list according to nbchampionnats_, which
    // Dirdirs_Change has just recounted.
    Dirdirs_Change();
    masquercopie();
  });
}
