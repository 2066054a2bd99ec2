// The wizard's final panel: whether the fixtures are made too, then the
// creation itself and its closing message.
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "championships/creation.h"
#include "championships/frmform.h"
#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/globales.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/imagesmots.h"

namespace {


// Works on a copy of the label's font and changes the weight alone, so its size and family stay as
// they were.
void gras(QLabel* l, bool b) {
  QFont f = l->font();
  f.setBold(b);
  l->setFont(f);
}

}  // namespace

// Builds the panel hidden, with the size and font of cadr_[1], so that frame must exist first.
// Each of the four commands is an arrow and a text sharing one index, and lk_MouseUp receives that
// index.
void frmForm::construirefinal() {
  img_ = new QFrame(this);
  img_->setObjectName(QStringLiteral("img"));
  img_->setFixedSize(cadr_[1]->size());
  img_->setFrameShape(QFrame::Panel);
  img_->setFrameShadow(QFrame::Raised);
  img_->setAutoFillBackground(true);
  img_->setFont(cadr_[1]->font());
  const int marge = 24, large = img_->width() - 2 * marge;

  const char* textes[3] = {
      "Votre championnat va à présent être créé.",
      "Voulez vous que BRALO-II crée également l'ordre des rencontres ?   (le calendrier du championnat).",
      "Cliquez sur OUI uniquement si vous créez vos propres championnats."};
  const int hauts[3] = {18, 52, 96};
  for (int i = 0; i < 3; ++i) {
    eti_[size_t(i)] = new QLabel(QString::fromUtf8(textes[i]), img_);
    eti_[size_t(i)]->setWordWrap(true);
    // The question gets 40 pixels to wrap in, from 52 to 92, which ends just above the third text
    // at 96.
    eti_[size_t(i)]->setGeometry(marge, hauts[i], large, i == 1 ? 40 : 24);
  }
  QFont titre = eti_[0]->font();
  titre.setPixelSize(17);
  titre.setBold(true);
  eti_[0]->setFont(titre);
  QFont question = eti_[1]->font();
  question.setPixelSize(14);
  eti_[1]->setFont(question);
  eti_[2]->setStyleSheet(QStringLiteral("color: #c00000;"));

  const char* commandes[4] = {"Oui", "Non, l'ordre des rencontres sera déterminé plus tard.",
                              "Retour à l'écran précédent", "Aide"};
  for (int i = 0; i < 4; ++i) {
    // Rows are 38 apart: their tops are 134, 172, 210 and 248, and the last, 26 high, ends at 274,
    // clear of Label4_ at 290.
    const int y = 134 + 38 * i;
    imlk_[size_t(i)] = new QLabel(img_);
    imlk_[size_t(i)]->setPixmap(ui::imagefleche(QSize(22, 22)));
    imlk_[size_t(i)]->setGeometry(marge + 10, y + 2, 22, 22);
    lk_[size_t(i)] = new BoutonImage(QString::fromUtf8(commandes[i]), img_);
    QFont f = lk_[size_t(i)]->font();
    f.setPixelSize(14);
    f.setBold(true);
    lk_[size_t(i)]->setFont(f);
    lk_[size_t(i)]->setGeometry(marge + 42, y, large - 52, 26);
    chargericone(2, lk_[size_t(i)], QStringLiteral("h_arrow.cur"));
    // Pressing shifts the arrow one way and lk_MouseUp shifts it back with -1. The index is
    // captured by value, since the loop variable is gone by the time these run.
    connect(lk_[size_t(i)], &BoutonImage::appuye, this, [this, i] { effetbouton(imlk_[size_t(i)], 1); });
    connect(lk_[size_t(i)], &BoutonImage::relache, this, [this, i] { lk_MouseUp(i); });
  }
  // No row has the index -1, so all four start in blue. The call must follow the loop, as it uses
  // every entry of lk_.
  survolerlk(-1);

  Label4_ = new QLabel(QStringLiteral("En effet, cette commande n'est pas adaptée si vous suivez un championnat dont "
                                     "l'ordre des rencontres est défini par une fédération, une ligue ou un organisme "
                                     "quelconque.  (Voir Aide) "),
                      img_);
  Label4_->setWordWrap(true);
  Label4_->setGeometry(marge, 290, large, 56);
  img_->hide();
}

// Repaints the four rows on each call, so the row left behind turns blue again without anyone
// remembering which it was.
void frmForm::survolerlk(int index) {
  for (int i = 0; i < 4; ++i)
    lk_[size_t(i)]->setStyleSheet(i == index ? QStringLiteral("color: #ff0000;") : QStringLiteral("color: #0000ff;"));
}

void frmForm::lk_MouseUp(int index) {
  souspiege(QStringLiteral("\"lk_MouseUp\" de Frmform."), [&] {
    effetbouton(imlk_[size_t(index)], -1);
    G().dblclic = 0;
    // Lets the arrow's return be painted before the command starts, since a creation would keep
    // the event loop waiting.
    QCoreApplication::processEvents();
    switch (index) {
      case 3: afficheraide(85); break;
      case 2:
        img_->hide();
        etapecourante_ = 5;
        break;
      default:
        // Rows 0 and 1 both create the championship: 0 passes true and has the fixtures made, 1
        // passes false.
        img_->hide();
        creation(index == 0);
        break;
    }
  });
}

void frmForm::creation(bool generer) {
  Creation c;
  c.destination = repertoir_->text();
  c.nom = G().nomchamp;
  c.nombre = txnb_->text();
  // The grid counts its rows from 1, and its last row is included. Column 1 goes in as text,
  // columns 2 and 3 through nombretape.
  for (int r = 1; r <= g1_->MaxRows(); ++r)
    c.equipes.append({g1_->GetText(1, r), nombretape(g1_->GetText(2, r)), nombretape(g1_->GetText(3, r))});
  c.montent = txmd_[0]->text();
  c.descendent = txmd_[1]->text();
  c.duree = txmd_[2]->text();
  c.debut = Txd_->text();
  c.fondsuivie = couleurssuivie_[0];
  c.textesuivie = couleurssuivie_[1];

  // Set only once creerchampionnat has returned. An error trapped on the way leaves it false and
  // makes faite false, so a refusal and a failure leave by different ways below.
  bool refusee = false;
  const bool faite =
      souspiege(QStringLiteral("\"lk_MouseUp\" de Frmform."), [&] { refusee = !creerchampionnat(c, generer); });
  if (refusee) {
    // Another championship took the name meanwhile: back to the last screen.
    etapecourante_ = 5;
    return;
  }
  curseurnormal();
  ++nbchampionnats_;
  // After a failure too the chooser shows the destination.
  fin(0);
  // A trapped failure ends here, without the message announcing success.
  if (!faite) return;
  ui::msgbox(QStringLiteral("\r\nVotre Championnat a été créé.\r\n\r\nVeuillez lire quelques informations inportantes en "
                            "cliquant sur le bouton \"Aide\".\r\n\r\n"),
             ui::style::OK | ui::style::BoutonAide | ui::style::DefautBouton2, QStringLiteral("Création"),
             G().fichieraide, 190);
}

// One tick of the blinking, driven by minu_Timer. The state is read back from the widgets
// themselves, so no counter is kept between ticks.
void frmForm::clignoter() {
  if (!lba_) return;
  gras(lba_, !lba_->font().bold());
  gras(eti_[2], !eti_[2]->font().bold());
  if (lbch_->isHidden()) return;
  const QColor c = etape_->palette().color(QPalette::WindowText);
  const QColor bleu(0, 0, 192), cyan(0, 192, 192);
  QPalette p = etape_->palette();
  // The colour now shown picks the next: blue gives cyan and anything else gives blue, so a first
  // tick from another colour lands on blue.
  p.setColor(QPalette::WindowText, c == bleu ? cyan : bleu);
  etape_->setPalette(p);
}
