/*
 * Measures the machine and shows the results with coloured lamps and a verdict. The constructor
 * builds the controls, then calls messag(), which resets the state left by an earlier run and
 * passes one set of measures to a method for each check. A failed check goes through coul(), which
 * marks its lamp in panne_ and sets pasideal_, and the verdict is drawn from pasideal_ once the
 * checks are done. After a failure the timer minu_ calls clignoter() to blink the marked lamps;
 * without one it is stopped.
 */
#include "welcome/infosys.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/attente.h"
#include "core/demarrage.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "platform/shell/programmes.h"
#include "platform/ui/dialogues.h"

namespace {

const QColor vert(0, 255, 0);
const QColor rougesombre(192, 0, 0);

QLabel* etiquetteinfosys(QWidget* parent, const QString& texte, const QRect& place) {
  auto* e = new QLabel(texte, parent);
  e->setGeometry(place);
  return e;
}

}  // namespace

infosys::infosys() : FenetreDialogue(QStringLiteral("infosys")) {
  setWindowTitle(QStringLiteral("BRALO-II"));
  setFixedSize(640, 420);
  zonetexture(this, 76, 1);
  auto* titre = etiquetteinfosys(this, QStringLiteral("Vérification de la configuration actuelle."), QRect(20, 12, 600, 24));
  QFont gras = titre->font();
  gras.setBold(true);
  gras.setPointSize(gras.pointSize() + 2);
  titre->setFont(gras);
  titre->setAlignment(Qt::AlignCenter);

  // Line by line, top to bottom: caption, result index, lamp index (-1 none).
  struct Ligne {
    const char* legende;
    int resultat;
    int lampe;
  };
  // Results and lamps are numbered separately: the decimal separator is result 5 but lamp 4, and
  // the resolution is shown without being judged, so it has no lamp. Together the rows must fill
  // every slot of lbr_ and im_, because messag() and the checks use them without testing the
  // pointers.
  const Ligne lignes[] = {{"Nombre actuel de couleurs", 2, 2},  {"Police Time New Roman", 0, 0},
                          {"Police Courier New", 1, 1},         {"Mémoire vive  (16 Mo mini.)", 3, 3},
                          {"Le séparateur décimal est :", 5, 4}, {"Résolution de l'écran", 4, -1}};
  int y = 50;
  for (const Ligne& l : lignes) {
    auto* legende = etiquetteinfosys(this, QString::fromUtf8(l.legende), QRect(50, y, 200, 22));
    legende->setObjectName(l.resultat == 5 ? QStringLiteral("lbdeci") : QStringLiteral("lb"));
    lbr_[size_t(l.resultat)] = etiquetteinfosys(this, QString(), QRect(255, y, 375, 22));
    lbr_[size_t(l.resultat)]->setObjectName(QStringLiteral("lbr%1").arg(l.resultat));
    if (l.lampe >= 0) {
      auto* lampe = etiquetteinfosys(this, QString(), QRect(20, y + 3, 16, 16));
      lampe->setObjectName(QStringLiteral("im%1").arg(l.lampe));
      im_[size_t(l.lampe)] = lampe;
    }
    // Six rows from 50 in steps of 30 leave y at 230, so the message runs from 236 to 326, above
    // the buttons at 376.
    y += 30;
  }
  message_ = etiquetteinfosys(this, QString(), QRect(20, y + 6, 600, 90));
  message_->setObjectName(QStringLiteral("message"));
  message_->setWordWrap(true);
  message_->setFont(gras);

  const char* const legendes[] = {"&Actualiser", "&Propriétés d'affichage de Windows", "&Fermer", "&Informations"};
  const int largeurs[] = {110, 230, 80, 110};
  int x = 40;
  for (int i = 0; i < 4; ++i) {
    bt_[size_t(i)] = new QPushButton(QString::fromUtf8(legendes[i]), this);
    bt_[size_t(i)]->setObjectName(QStringLiteral("bt%1").arg(i));
    bt_[size_t(i)]->setGeometry(x, 376, largeurs[i], 30);
    bt_[size_t(i)]->setAutoDefault(false);
    x += largeurs[i] + 6;
    connect(bt_[size_t(i)], &QPushButton::clicked, this,
            [this, i] { souspiege(QStringLiteral("\"bt_Click\" de infosys"), [this, i] { bt_Click(i); }); });
  }

  minu_ = new QTimer(this);
  minu_->setInterval(400);
  connect(minu_, &QTimer::timeout, this, [this] { clignoter(); });
  deveniractive();
  // Comes last, since messag() needs the lamps, the message, the timer and the first button.
  messag();
}

void infosys::activation() { curseurnormal(); }

void infosys::peindrelampe(int i, bool noir) {
  const QColor c = panne_[size_t(i)] ? rougesombre : vert;
  im_[size_t(i)]->setStyleSheet(QStringLiteral("border: 1px solid black; border-radius: 8px; background: %1;")
                                    .arg(noir ? QStringLiteral("black") : c.name()));
}

void infosys::coul(int n) {
  // Set before painting: peindrelampe() picks red or green from this flag.
  panne_[size_t(n)] = true;
  peindrelampe(n, false);
  pasideal_ = true;
}

void infosys::couleur(const verifsysteme::Mesures& m) {
  const double c = verifsysteme::couleurs(m.bitsparpixel);
  if (!verifsysteme::couleursvalables(c)) coul(2);
  lbr_[2]->setText(verifsysteme::textecouleurs(c));
}

void infosys::resol(const verifsysteme::Mesures& m) { lbr_[4]->setText(verifsysteme::texteresolution(m.ecran)); }

void infosys::police(const verifsysteme::Mesures& m) {
  if (!verifsysteme::policepresente(m.polices, QStringLiteral("Courier New"))) {
    coul(1);
    lbr_[1]->setText(QStringLiteral("Absent"));
  }
  if (!verifsysteme::policepresente(m.polices, QStringLiteral("Times New Roman"))) {
    coul(0);
    lbr_[0]->setText(QStringLiteral("Absent"));
  }
}

void infosys::memoire(const verifsysteme::Mesures& m) {
  const verifsysteme::Memoire mem = verifsysteme::memoire(m.memoiretotale, m.memoirelibre);
  lbr_[3]->setText(verifsysteme::textememoire(mem));
  if (!verifsysteme::memoirevalable(mem)) coul(3);
}

void infosys::decim(const verifsysteme::Mesures& m) {
  lbr_[5]->setText(verifsysteme::texteseparateur(m.separateur));
  if (!verifsysteme::separateurvalable(m.separateur)) coul(4);
}

void infosys::messag() { messag(verifsysteme::mesurer()); }

void infosys::messag(const verifsysteme::Mesures& m) {
  // The checks record failures only, so the last run is cleared first. Otherwise a lamp would stay
  // red after its fault was cured, and police(), which writes only "Absent", would leave the old
  // word in place.
  panne_.fill(false);
  for (int i = 0; i < 5; ++i) peindrelampe(i, false);
  lbr_[0]->setText(QStringLiteral("Présent"));
  lbr_[1]->setText(QStringLiteral("Présent"));
  pasideal_ = false;
  noir_ = false;
  message_->setAutoFillBackground(false);
  couleur(m);
  resol(m);
  police(m);
  memoire(m);
  decim(m);
  // Read after the checks, since those that judge a measure may have set pasideal_ through coul().
  message_->setAlignment((pasideal_ ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
  message_->setText(verifsysteme::verdict(pasideal_));
  if (pasideal_)
    minu_->start();
  else
    minu_->stop();
  // Refreshing is enabled again by the display settings button, in bt_Click().
  bt_[0]->setEnabled(false);
}

void infosys::clignoter() {
  // Two ticks of 400 ms make a cycle of 800 ms. messag() leaves noir_ false, so the first tick
  // turns the failed lamps black; the others are not repainted and stay green.
  noir_ = !noir_;
  for (int i = 0; i < 5; ++i)
    if (panne_[size_t(i)]) peindrelampe(i, noir_);
  // The verdict is opaque while the lamps show their red.
  message_->setAutoFillBackground(!noir_);
}

void infosys::bt_Click(int i) {
  switch (i) {
    case 0: messag(); break;
    case 1:
      bt_[0]->setEnabled(true);
      if (!shell::ouvrirreglagesaffichage(shell::PageAffichage::Ecran))
        ui::msgbox(QStringLiteral("Les réglages de l'affichage ne sont pas disponibles sur cet ordinateur."),
                   ui::style::OK | ui::style::Information, QStringLiteral("BRALO-II"));
      break;
    case 2: close(); break;
    case 3: afficheraide(86); break;
    default: break;
  }
  verifierecran();
}
