// The promotion and relegation lines of the general standings and their
// settings panel cadt; every setting lives in parameters record 1.
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

#include "core/boutonimage.h"
#include "core/fenetrage.h"
#include "core/piege.h"
#include "core/textures.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "standings/fclass.h"
#include "standings/fclass_outils.h"
#include "standings/tableclassement.h"
#include "standings/traitsseparation.h"
#include "platform/ui/barre.h"

using fclass::entierslot;
using fclass::libelle;

namespace {

// A label that acts when the left button is released over it.
class Etiquette : public QLabel {
 public:
  // The action is kept for the label's whole life, so whatever it captures must live as long.
  Etiquette(const QString& t, QWidget* parent, std::function<void()> action)
      : QLabel(t, parent), action_(std::move(action)) {
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    // Qt sends the release to the widget that was pressed even when the pointer has left it, so
    // the position test lets the user cancel by sliding off. The label must survive its action,
    // since the base handler runs after it.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) action_();
    QLabel::mouseReleaseEvent(e);
  }

 private:
  std::function<void()> action_;
};

void ecrirerecord1(const std::function<void(ParaRec&)>& f) { modifierenrpara(f); }

}  // namespace

// Builds the settings panel hidden. Its place comes from the window's width at this moment: with
// 1000 pixels it starts at x = 750 and ends at 980, 20 short of the edge.
void FCLASS::construirepanneautraits() {
  cadt_ = new QFrame(this);
  cadt_->setObjectName(QStringLiteral("cadt"));
  cadt_->setFrameShape(QFrame::Panel);
  cadt_->setFrameShadow(QFrame::Raised);
  cadt_->setAutoFillBackground(true);
  cadt_->setGeometry(width() - 250, 80, 230, 130);
  cadt_->installEventFilter(this);
  boug_ = new QLabel(QStringLiteral("Traits de séparation"), cadt_);
  boug_->setObjectName(QStringLiteral("boug"));
  QFont f = boug_->font();
  f.setBold(true);
  boug_->setFont(f);
  boug_->setGeometry(8, 4, 180, 18);
  boug_->setCursor(Qt::SizeAllCursor);
  boug_->installEventFilter(this);
  qt_ = new QPushButton(QStringLiteral("X"), cadt_);
  qt_->setObjectName(QStringLiteral("qt"));
  qt_->setGeometry(200, 4, 24, 20);
  connect(qt_, &QPushButton::clicked, cadt_, &QWidget::hide);
  chktr_ = new QCheckBox(cadt_);
  chktr_->setObjectName(QStringLiteral("chktr"));
  chktr_->setToolTip(QStringLiteral("Affiche ou masque les traits de séparation "));
  chktr_->setGeometry(10, 32, 20, 20);
  // clicked, unlike toggled, is not emitted by setChecked, so the code below can correct the box
  // without starting basculertraits again.
  connect(chktr_, &QCheckBox::clicked, this, [this] { basculertraits(); });
  lbt_[2] = new Etiquette(QStringLiteral("Traits de séparation"), cadt_, [this] {
    // For the same reason the label has to flip the box and then call basculertraits itself.
    chktr_->setChecked(!chktr_->isChecked());
    basculertraits();
  });
  lbt_[2]->setGeometry(34, 32, 180, 20);
  coult_ = new Etiquette(QString(), cadt_, [this] { choisircouleurtraits(); });
  coult_->setObjectName(QStringLiteral("coult"));
  coult_->setFrameShape(QFrame::Box);
  coult_->setGeometry(10, 62, 20, 20);
  lbt_[0] = new Etiquette(QStringLiteral("Couleur des traits"), cadt_, [this] { choisircouleurtraits(); });
  lbt_[0]->setToolTip(QStringLiteral("Cliquez pour modifier"));
  lbt_[0]->setGeometry(34, 62, 180, 20);
  for (int i = 0; i < 2; ++i) {
    styt_[size_t(i)] = new BoutonImage(cadt_);
    styt_[size_t(i)]->setObjectName(QStringLiteral("styt%1").arg(i));
    styt_[size_t(i)]->setPixmap(
        iconestandard(style(), i == 0 ? QStyle::SP_ArrowLeft : QStyle::SP_ArrowRight).pixmap(16, 16));
    styt_[size_t(i)]->setToolTip(i == 0 ? QStringLiteral("Style précédent") : QStringLiteral("Style suivant "));
    styt_[size_t(i)]->setGeometry(10 + 20 * i, 94, 18, 18);
    connect(styt_[size_t(i)], &BoutonImage::relache, this, [this, i] {
      G().dblclic = 0;
      choisirstyletraits(i);
    });
  }
  // The text acts as the right arrow: repeated clicks go forward through the styles.
  lbt_[1] = new Etiquette(QStringLiteral("Style du trait"), cadt_, [this] { choisirstyletraits(1); });
  lbt_[1]->setToolTip(QStringLiteral("Cliquez plusieurs fois pour modifier"));
  lbt_[1]->setGeometry(54, 94, 160, 20);
  // Named in one pass once all three exist, as they are created in the order 2, 0, 1.
  for (int i = 0; i < 3; ++i) lbt_[size_t(i)]->setObjectName(QStringLiteral("lbt%1").arg(i));
  cadt_->hide();
}

// Draws both lines from what record 1 holds, not from the controls, so a new setting must be
// stored before the call. Bounds that do not suit the number of teams untick the box, and neither
// the grid nor the record is touched.
void FCLASS::trait() {
  const int m = entierslot(1, 47), d = entierslot(1, 48), n = G().nbequipes;
  if (!traitsvalides(m, d, n)) {
    chktr_->setChecked(false);
    return;
  }
  // The colour is stored as a signed 32-bit number; the cast gives back the same bits when it
  // reads as negative.
  const uint32_t couleur = uint32_t(entierslot(1, 49));
  const int style = entierslot(1, 46);
  const LignesTraits l = lignestraits(m, d, n);
  for (int r : {l.montee, l.descente}) g1_->SetCellBorder(1, r, colonnesclassement, r, 8, couleur, style);
}

// lbt_[2] is left out because it is the caption of the box itself and must stay clickable to bring
// the others back.
void FCLASS::voir() {
  const bool montre = chktr_->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{coult_, styt_[0], styt_[1], lbt_[0], lbt_[1]}) w->setVisible(montre);
}

// Whatever the answer, the box ends unticked, and nothing is stored here.
void FCLASS::messac() {
  if (ui::msgbox(QString::fromUtf8(messagetraitsabsents), ui::style::OuiNon | ui::style::Information,
                 QStringLiteral("Lignes de séparation")) == ui::reponse::Oui)
    affichtri();
  chktr_->setChecked(false);
}

void FCLASS::basculertraits() {
  // Not stored (said by the trap): the box shows the stored option again.
  if (!souspiege(libelle, [this] {
    // Bounds are checked before anything is written: undefined ones lead to an offer to set them,
    // incorrect ones to an error and then straight to affichtri. Slots 46 and 50 keep their values
    // in both cases.
    const int m = entierslot(1, 47), d = entierslot(1, 48);
    if (!traitsdefinis(m, d)) {
      chktr_->setChecked(false);
      messac();
      return;
    }
    if (!traitsvalides(m, d, G().nbequipes)) {
      chktr_->setChecked(false);
      ui::msgbox(QString::fromUtf8(messagetraitsincorrects), ui::style::OK | ui::style::Critique,
                 QStringLiteral("BRALO-II"));
      affichtri();
      return;
    }
    const int coche = chktr_->isChecked() ? 1 : 0;
    ecrirerecord1([coche](ParaRec& p) {
      p[50] = Valeur::entier(int16_t(coche));
      // The style follows the box, so a chosen style does not survive a round trip: with style 3,
      // unticking stores 0 and ticking again stores 1.
      p[46] = Valeur::entier(int16_t(coche));
    });
    // After the write, since trait reads the style back from slot 46. It runs for an unticked box
    // too, so that the rows receive style 0.
    voir();
    trait();
  }))
    chktr_->setChecked(G().enrpara[50].versentier() == 1);
}

void FCLASS::choisircouleurtraits() {
  souspiege(libelle, [this] {
    if (!traitsdefinis(entierslot(1, 47), entierslot(1, 48))) {
      messac();
      return;
    }
    const auto c = ui::choisirCouleur(couleurs::versQColor(uint32_t(entierslot(1, 49))));
    // A cancelled choice leaves the slot, the swatch and the grid as they were.
    if (!c) return;
    const uint32_t valeur = couleurs::depuisQColor(*c);
    ecrirerecord1([valeur](ParaRec& p) { p[49] = Valeur::entierlong(int32_t(valeur)); });
    coult_->setStyleSheet(QStringLiteral("background: %1;").arg(c->name()));
    // With the box unticked the colour only waits in slot 49 for the next trait.
    if (chktr_->isChecked()) trait();
  });
}

// Index 0 steps back and any other steps forward from the stored style. The new one is saved even
// with the box unticked, but drawn only when it is ticked.
void FCLASS::choisirstyletraits(int i) {
  souspiege(libelle, [this, i] {
    if (!traitsdefinis(entierslot(1, 47), entierslot(1, 48))) {
      messac();
      return;
    }
    const int s = stylevoisin(entierslot(1, 46), i == 0 ? -1 : 1);
    ecrirerecord1([s](ParaRec& p) { p[46] = Valeur::entier(int16_t(s)); });
    if (chktr_->isChecked()) trait();
  });
}
