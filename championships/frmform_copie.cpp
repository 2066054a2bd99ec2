// The copy panel: an origin championship picked in its own folder list and
// dragged onto the chooser's folder list, the destination.
#include <QDir>
#include <QFileInfo>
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
  std::function<void()> appui, survol;
  using QLabel::QLabel;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    e->accept();
    if (appui) appui();
  }
  void enterEvent(QEnterEvent* e) override {
    QLabel::enterEvent(e);
    if (survol) survol();
  }
};

}  // namespace

void frmForm::construirecopie() {
  cachc = new QFrame(cadr[0]);
  cachc->setGeometry(0, pxfrm(1080), pxfrm(4665), pxfrm(5295) - pxfrm(1080));
  cachc->setFrameShape(QFrame::Panel);
  cachc->setFrameShadow(QFrame::Raised);
  cachc->setAutoFillBackground(true);
  cachc->hide();

  Label3 = new QLabel(QStringLiteral("Origine"), cachc);
  QFont gras = Label3->font();
  gras.setBold(true);
  Label3->setFont(gras);
  legende(Label3, "#404040");
  Label3->move(12, 8);
  lecto = new fichiers::ListeLecteurs(cachc);
  lecto->setGeometry(12, 28, 170, 24);
  repo = new fichiers::ListeDossiers(&championnat::sousdossiers, cachc);
  repo->setObjectName(QStringLiteral("repo"));
  repo->setGeometry(12, 56, 260, 140);

  auto* glissee = new EtiquetteGlissee(cachc);
  lbcop = glissee;
  lbcop->setObjectName(QStringLiteral("lbcop"));
  lbcop->setAlignment(Qt::AlignCenter);
  lbcop->setGeometry(12, 202, pxfrm(2800), 24);
  glissee->appui = [this] {
    if (estdossierchampionnat(lbcop->text())) {
      chargericone(1, lbcop, QStringLiteral("drag.ico"));
      glisser::demarrer(lbcop, QString(), iconeglisser(lbcop));
    }
  };
  glissee->survol = [this] { lbcop_MouseMove(); };

  imcop = new BoutonImage(cachc);
  imcop->setPixmap(ui::imagefleche(QSize(22, 30)));
  imcop->setFixedSize(22, 30);
  imcop->setObjectName(QStringLiteral("imcop"));
  imcop->setToolTip(QStringLiteral("Cliquez pour lancer la copie "));
  imcop->move(pxfrm(4300), 110);
  Image4 = new BoutonImage(cachc);
  Image4->setPixmap(ui::imagemot(QStringLiteral("Aide"), QSize(64, 26)));
  Image4->setFixedSize(64, 26);
  Image4->move(cachc->width() - 64 - 14, 201);

  Label8 = new QLabel(cachc);
  Label8->setWordWrap(true);
  legende(Label8, "#202020");
  Label8->setGeometry(12, 232, cachc->width() - 24, cachc->height() - 238);

  for (BoutonImage* b : {imcop, Image4}) chargericone(2, b, QStringLiteral("h_arrow.cur"));
  connect(imcop, &BoutonImage::relache, this, [this] { Dirdirs_DragDrop(repo->objectName()); });
  connect(Image4, &BoutonImage::relache, this, [] { afficheraide(192); });
  connect(lecto, &fichiers::ListeLecteurs::lecteurchange, this, [this](const QString& r) { lecto_Change(r); });
  connect(repo, &fichiers::ListeDossiers::appuye, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers t) { repo_MouseDown(b, t); });
  connect(repo, &fichiers::ListeDossiers::entree, this, [this] { repo->entrersurbrillance(); });
  connect(repo, &fichiers::ListeDossiers::cheminchange, this, [this] { repo_Change(); });
}

bool frmForm::copievisible() const { return !cachc->isHidden(); }

void frmForm::legendedossiers(bool destination) {
  lab[1]->setText(destination ? QStringLiteral("Destination") : QStringLiteral("Dossiers"));
  QFont f = lab[1]->font();
  f.setBold(destination);
  lab[1]->setFont(f);
  legende(lab[1], destination ? "#ff0000" : "#404040");
}

void frmForm::basculercopie() {
  cachc->setVisible(!copievisible());
  if (copievisible()) {
    cachc->raise();
    if (repo->chemin().isEmpty()) {
      const QSignalBlocker b(lecto);
      lecto->fixerlecteur(G().dossiercourant);
      repo->fixerchemin(G().dossiercourant);
    }
  }
  legendedossiers(copievisible());
  fichier->setVisible(fichier->topLevelItemCount() >= 1);
  voir(!copievisible() && !fichier->isHidden());
}

void frmForm::fermercopie() {
  cachc->hide();
  legendedossiers(false);
  voir(nbchampionnats > 0);
  remettredestination();
}

void frmForm::masquercopie() {
  cachc->hide();
  lab[1]->setText(QStringLiteral("Dossiers"));
  lab[1]->adjustSize();
  voir(nbchampionnats > 0);
  curseurnormal();
}

void frmForm::lecto_Change(const QString& racine) {
  if (lecteurlisible(racine, lecto, repo->chemin())) repo->fixerchemin(racine);
}

void frmForm::repo_MouseDown(Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
  if (bouton == Qt::LeftButton && !(touches & Qt::ControlModifier)) {
    repo->entrersurbrillance();
    return;
  }
  chargericone(1, repo, QStringLiteral("drag.ico"));
  glisser::demarrer(repo, QString(), iconeglisser(repo));
}

void frmForm::repo_Change() {
  const QString c = repo->chemin();
  if (estdossierchampionnat(c)) {
    lbcop->setText(QFileInfo(c).fileName());
    lbcop->setStyleSheet(QStringLiteral("background: #00c000; color: black;"));
    lbcop->resize(pxfrm(2350), lbcop->height());
  } else {
    lbcop->setText(QStringLiteral("Sélectionnez un championnat"));
    lbcop->setStyleSheet(QStringLiteral("background: #c00000; color: white;"));
    lbcop->resize(pxfrm(2800), lbcop->height());
  }
}

void frmForm::lbcop_MouseMove() {
  if (estdossierchampionnat(lbcop->text())) {
    chargericone(2, lbcop, QStringLiteral("main.ico"));
    lbcop->setToolTip(QStringLiteral("Cliquez puis faites \"Glisser\" dans le cadre \"Destination\" (") +
                      QDir::toNativeSeparators(Dirdirs->chemin()) + QStringLiteral(")"));
  } else {
    lbcop->unsetCursor();
    lbcop->setToolTip(QString());
  }
}

void frmForm::minu_Timer() {
  clignoter();
  if (copievisible()) imcop->move(imcop->x() == pxfrm(4300) ? pxfrm(4400) : pxfrm(4300), imcop->y());
}

void frmForm::Dirdirs_DragDrop(const QString& etiquette) {
  if (etiquette != repo->objectName() && etiquette != lbcop->objectName()) {
    masquercopie();
    return;
  }
  commande([this] {
    if (refuserpendantjx()) return;
    const QString orig = repo->chemin();
    const QString dest = Dirdirs->chemin();
    const QString nom = QFileInfo(orig).fileName();
    if (!estdossierchampionnat(orig)) {
      ui::msgbox(QStringLiteral("Le championnat d'origine n'est pas conforme. (Il doit avoir une extension de type  :  "
                                "\".~6K\") "),
                 ui::style::Critique, QStringLiteral("BRALO-II"));
      return;
    }
    if (championnat::memechemin(orig, QDir(dest).filePath(nom))) {
      ui::msgbox(QStringLiteral("L'origine et la destination de la copie sont identiques, veuillez modifier svp."),
                 ui::style::Critique, QStringLiteral("BRALO-II"));
      return;
    }
    const QString natifo = QDir::toNativeSeparators(orig), natifd = QDir::toNativeSeparators(dest);
    if (ui::msgbox(QStringLiteral("\r\nVous allez copier le championnat : \r\n\r\n\r\n") + natifo +
                       QStringLiteral("\r\n\r\n vers \r\n\r\n") + natifd + QStringLiteral("\r\n\r\n"),
                   ui::style::OuiNon | ui::style::DefautBouton2, QStringLiteral("Copier")) != ui::reponse::Oui)
      return;
    if (QFileInfo(chemins::resoudre(dest, nom)).isDir() &&
        ui::msgbox(QStringLiteral("\r\nCe championnat existe déjà, vous allez \"ecraser\" les fichiers qui s'y "
                                  "trouvent déjà\r\n"),
                   ui::style::OuiNon | ui::style::DefautBouton2, QStringLiteral("Copier")) != ui::reponse::Oui)
      return;
    curseurattente();
    championnat::fermerfichiers();
    ouvrirreglages();
    try {
      championnat::copier(orig, dest);
    } catch (const ErreurExecution& e) {
      curseurnormal();
      ui::msgbox(QStringLiteral("La copie du championnat a échoué (erreur n° ") + QString::number(e.numero()) +
                     QStringLiteral(") : elle est incomplète et n'a pas été enregistrée.\r\n\r\n"
                                    "Le dossier de destination est resté tel qu'il était."),
                 ui::style::Critique, QStringLiteral("Copier"));
      return;
    }
    Dirdirs_Change();
    masquercopie();
  });
}
