// The information panel cadr ("Quelques renseignements"): birth dates
// written, average age, the selected person's age, seasons and licence; the
// blinking of the active tab.
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "core/boutonimage.h"
#include "core/enregistrements.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "socle/horloge.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "platform/grille/grille.h"
#include "platform/ui/textesurfond.h"
#include "players/infosjoueurs.h"
#include "players/jox.h"

// Builds the information panel once, hidden, and fills it again each time remplirinfos() is
// called. The team figures come from the player records, read one by one and counted by
// infosjoueurs; the lines on the selected person come from the cells of the card grids, so they
// follow what the card shows at that moment. The timer started here has nothing to do with the
// panel being open: it runs from construction and makes clignoter() flip the bold of the active
// tab.
void jox::construireinfos() {
  cadr_ = new QFrame(cach_);
  cadr_->setObjectName(QStringLiteral("cadr"));
  cadr_->setFrameShape(QFrame::Panel);
  cadr_->setFrameShadow(QFrame::Raised);
  cadr_->setAutoFillBackground(true);
  cadr_->setGeometry(300, 80, 560, 400);
  cadr_->installEventFilter(this);

  boug_ = new QLabel(QStringLiteral("Quelques renseignements"), cadr_);
  boug_->setObjectName(QStringLiteral("boug"));
  boug_->setGeometry(0, 0, cadr_->width() - 36, 28);
  boug_->setAlignment(Qt::AlignCenter);
  boug_->setAutoFillBackground(true);
  QPalette p = boug_->palette();
  p.setColor(QPalette::Window, QColor(0, 0, 128));
  p.setColor(QPalette::WindowText, Qt::white);
  boug_->setPalette(p);
  QFont gras = boug_->font();
  gras.setBold(true);
  boug_->setFont(gras);
  boug_->installEventFilter(this);

  qt_[1] = new QPushButton(QStringLiteral("X"), cadr_);
  qt_[1]->setObjectName(QStringLiteral("qt1"));
  qt_[1]->setToolTip(QStringLiteral("Quitter "));
  qt_[1]->setGeometry(cadr_->width() - 34, 1, 30, 26);
  // The cross hides the panel without destroying it, so remplirinfos() can write into the same
  // labels and show it again.
  connect(qt_[1], &QPushButton::clicked, cadr_, &QWidget::hide);

  const int hauts[] = {36, 70, 110, 170, 220, 270};
  for (int i = 0; i < 6; ++i) {
    auto* l = new QLabel(cadr_);
    l->setObjectName(QStringLiteral("lb%1").arg(i));
    l->setWordWrap(true);
    l->setGeometry(14, hauts[i], cadr_->width() - 28, i == 0 ? 26 : 44);
    lb_[size_t(i)] = l;
    fondsimple({l});
  }
  lb_[0]->setText(QStringLiteral("Age Moyen de l'équipe"));
  lb_[0]->setFont(gras);
  lb_[0]->setAlignment(Qt::AlignCenter);
  cadr_->hide();

  minu_ = new QTimer(this);
  minu_->setObjectName(QStringLiteral("minu"));
  minu_->setInterval(500);
  connect(minu_, &QTimer::timeout, this, [this] { clignoter(); });
  minu_->start();
}

void jox::clignoter() {
  // The clamp keeps the index within the three tabs whatever volet_ holds.
  BoutonImage* o = lbop_[size_t(std::clamp(volet_, 0, 2))];
  QFont f = o->font();
  // Each tick inverts the weight, so at 500 ms a full blink takes one second.
  f.setBold(!f.bold());
  o->setFont(f);
}

void jox::remplirinfos() {
  const QString aujourdhui = horloge::aujourdhui().toString(QStringLiteral("dd/MM/yyyy"));
  QVector<JoueursRec> joueurs;
  if (fichierjoueurs())
    for (int r = 1; r <= JoueursRec::nbjoueurs; ++r) {
      JoueursRec j;
      lireenr(numero::joueurs, r, j);
      joueurs.push_back(j);
    }
  // Without a player file the vector stays empty, and compter() receives no record.
  const infosjoueurs::Equipe e = infosjoueurs::compter(joueurs, aujourdhui);
  lb_[1]->setText(infosjoueurs::lignedates(e));
  lb_[2]->setText(infosjoueurs::lignemoyenne(e));
  // Name and birth date are read from the card, not from the records above.
  lb_[3]->setText(infosjoueurs::ligneage(leno_->text(), g2_[0]->GetText(2, 2), aujourdhui));
  const QString debut = enregistrementparametres(7)[68].verstexte();
  lb_[4]->setText(infosjoueurs::lignesaisons(g2_[0]->GetText(2, 4), horloge::aujourdhui(), debut));
  lb_[5]->setText(infosjoueurs::lignelicence(g2_[1]->GetText(2, 6), aujourdhui));
  cadr_->show();
  cadr_->raise();
}
