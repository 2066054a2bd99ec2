/*
 * Lets the user edit one day's line-up on the pitch with the mouse and the window's buttons.
 * eventFilter() sorts events by widget and hands those of the lbj_ labels to souris_lbj(), which
 * drags a label, aligns labels or opens the font dialog. haut_ and gauche_ hold the label places
 * in twips, while compo_ holds the day's record, which is changed in memory before ecrirejour() is
 * called. Alignment works on a copy taken by etiquettes() and put back by appliqueretiquettes().
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fonds.h"
#include "core/enregistrements.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/textures.h"
#include "core/twips.h"
#include "core/textes.h"
#include "platform/grille/couleurs.h"
#include "platform/ui/dialogues.h"
#include "squad/pelouse.h"
#include "squad/terrain.h"

namespace {

const QString libellelbjterrain = QStringLiteral("\"LBJ\" (composition des équipes sur le terrain)");
const QString libelleeditionterrain = QStringLiteral("\"terrain\" (composition des équipes sur le terrain)");
constexpr int16_t aideterrain = 59, aidemodeleterrain = 140;
// squad/terrain_sorties.cpp declares the same two numbers again for im_ and mh_, so a change here
// has to be made there too.
constexpr int16_t zoneoutilsedition = 140, zonebuteursedition = 141;
// Slot of the parameters where lbmod_Click() stores the number of the model day.
constexpr int slotmodeleedition = 11;
constexpr uint32_t rougeterrain = 255, gristerrain = 8421504;

// Both keys must be down; a third one, such as Alt, does not prevent the match.
bool majctrlterrain(Qt::KeyboardModifiers m) { return (m & Qt::ShiftModifier) && (m & Qt::ControlModifier); }

Qt::KeyboardModifiers touchesterrain(Qt::KeyboardModifiers m) {
  // Other modifiers are masked out so that callers can compare with ==: Shift held with Meta still
  // equals plain Shift.
  return m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

// Rounds, then limits to the int16_t range before the cast, since a larger value would not fit:
// 40000 gives 32767.
int16_t bornerterrain(double twips) { return int16_t(std::clamp<double>(std::round(twips), -32768, 32767)); }

}  // namespace

// The player labels come first and return from the loop, so the tests below concern the other
// widgets. A plain press acts at once, whereas Shift+Ctrl is let through on the press and acts on
// the release, where it changes a texture.
bool terrain::eventFilter(QObject* o, QEvent* e) {
  const QEvent::Type t = e->type();
  for (int i = 0; i < compo::nb; ++i)
    if (o == lbj_[size_t(i)]) {
      bool traite = false;
      souspiege(libellelbjterrain, [&] { traite = souris_lbj(i, e); });
      return traite || FenetreWidget::eventFilter(o, e);
    }
  if (t == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(e);
    if (o == eti_ && m->button() == Qt::RightButton && !majctrlterrain(m->modifiers())) {
      souspiege(libelleeditionterrain, [this] { couleurtitre(); });
      return true;
    }
    // No button is tested: the goals panel can be dragged with any of them, by its background or
    // by its text.
    if ((o == mh_ || o == resul_) && !majctrlterrain(m->modifiers())) {
      deplacerfenetre(mh_, static_cast<QWidget*>(o));
      return true;
    }
  }
  if (t == QEvent::MouseButtonRelease && majctrlterrain(static_cast<QMouseEvent*>(e)->modifiers())) {
    if (o == im_ || o == cadd_) {
      auto* zone = static_cast<QWidget*>(o);
      changertexture(zoneoutilsedition, 2, zone);
      // im_ and cadd_ share one texture zone. The texture is changed through the widget clicked,
      // and the other one then has to be given it as well.
      appliquertexture(zone == im_ ? cadd_ : im_, zoneoutilsedition);
      return true;
    }
    if (o == mh_ || o == resul_) {
      changertexture(zonebuteursedition, 2, mh_);
      return true;
    }
  }
  return FenetreWidget::eventFilter(o, e);
}

// Handles the mouse on label i and returns whether the event is used up. deplace_ holds the index
// of the label being dragged, or -1 after a drop, and moves and releases are ignored unless it
// equals i.
bool terrain::souris_lbj(int i, QEvent* e) {
  QLabel* l = lbj_[size_t(i)];
  switch (e->type()) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(e);
      const Qt::KeyboardModifiers touches = touchesterrain(m->modifiers());
      if (m->button() == Qt::LeftButton) {
        if (touches == Qt::NoModifier) {
          deplace_ = i;
          // The grab point inside the label is kept in twips, so the label does not jump its
          // corner to the pointer on the first move. deposer() subtracts the same offset.
          sourisx_ = int(std::lround(m->position().x() * twipsparpixel));
          sourisy_ = int(std::lround(m->position().y() * twipsparpixel));
          chargericone(2, l, QStringLiteral("move.ico"));
          l->raise();
        } else {
          aligner(i, touches);
        }
      } else if (m->button() == Qt::RightButton) {
        if (touches == Qt::NoModifier) police(i);
        else if (touches == Qt::ControlModifier) police(16);
      }
      // A press is used up even when its button and keys match no action, such as Shift+Ctrl.
      return true;
    }
    case QEvent::MouseMove: {
      if (deplace_ != i) return false;
      // The position comes relative to the label, which itself moves, so it is converted to the
      // pitch's coordinates first.
      const QPoint p = l->mapTo(cach_, static_cast<QMouseEvent*>(e)->position().toPoint());
      l->move(p - QPoint(int(enpixels(sourisx_)), int(enpixels(sourisy_))));
      return true;
    }
    case QEvent::MouseButtonRelease: {
      if (deplace_ != i) return false;
      // Cleared before deposer(), so the drag is over even if the drop fails.
      deplace_ = -1;
      chargericone(2, l, QStringLiteral("main.ico"));
      deposer(i, l->mapTo(cach_, static_cast<QMouseEvent*>(e)->position().toPoint()));
      return true;
    }
    default:
      return false;
  }
}

// Ends a drag at p, the pointer's place in cach_ pixels. Outside the pitch the label returns to
// its stored place; on another label the two exchange their entries in positions while haut_ and
// gauche_ stay as they are; elsewhere the label takes the new place.
void terrain::deposer(int i, QPoint p) {
  if (!cach_->rect().contains(p)) {
    placer(i);  // dropped outside the pitch: back to its place
    return;
  }
  // The label under the drop, the dragged one apart, topmost first.
  const QObjectList enfants = cach_->children();
  for (auto it = enfants.crbegin(); it != enfants.crend(); ++it) {
    for (int j = 0; j < compo::nb; ++j) {
      // The dragged label was raised on the press and lies under the pointer, so without the j ==
      // i test it would be found first.
      if (j == i || *it != lbj_[size_t(j)] || !lbj_[size_t(j)]->geometry().contains(p)) continue;
      chargericone(2, lbj_[size_t(j)], QStringLiteral("main.ico"));
      std::swap(compo_.positions[size_t(i)], compo_.positions[size_t(j)]);
      ecrirejour();
      inscrire();
      return;
    }
  }
  // If a pixel is 15 twips, a label grabbed 4 pixels from its left edge and dropped at x = 100
  // gets 1500 - 60 = 1440. The arrays are set before placer(), and the record takes the limited
  // values from them.
  gauche_[size_t(i)] = bornerterrain(entwips(p.x()) - sourisx_);
  haut_[size_t(i)] = bornerterrain(entwips(p.y()) - sourisy_);
  placer(i);
  lbj_[size_t(i)]->raise();
  compo_.haut(i) = int16_t(haut_[size_t(i)]);
  compo_.gauche(i) = int16_t(gauche_[size_t(i)]);
  ecrirejour();
}

// Snapshot of the labels for the compo:: alignment functions: places from the arrays in twips,
// width from the widget converted to twips, and whether the label has no text.
std::array<compo::Etiquette, compo::nb> terrain::etiquettes() const {
  std::array<compo::Etiquette, compo::nb> e;
  for (int i = 0; i < compo::nb; ++i) {
    const QLabel* l = lbj_[size_t(i)];
    e[size_t(i)] = {haut_[size_t(i)], gauche_[size_t(i)], int(entwips(l->width())), l->text().isEmpty()};
  }
  return e;
}

void terrain::appliqueretiquettes(const std::array<compo::Etiquette, compo::nb>& e) {
  for (int i = 0; i < compo::nb; ++i) {
    haut_[size_t(i)] = bornerterrain(e[size_t(i)].haut);
    gauche_[size_t(i)] = bornerterrain(e[size_t(i)].gauche);
    placer(i);
  }
}

// Shift aligns the tops on label i and then justifies, Ctrl aligns the tops alone, Alt justifies
// alone. Other combinations do nothing. Each of the three paths reaches puter() once, through
// justifi() or directly.
void terrain::aligner(int i, Qt::KeyboardModifiers touches) {
  std::array<compo::Etiquette, compo::nb> e = etiquettes();
  if (touches == Qt::ShiftModifier || touches == Qt::ControlModifier) {
    compo::alignerhauts(e, i);
    // Must precede justifi(), which takes a fresh snapshot and would otherwise undo the new tops.
    appliqueretiquettes(e);
    if (touches == Qt::ShiftModifier)
      justifi(i);
    else
      puter();
  } else if (touches == Qt::AltModifier) {
    justifi(i);
  }
}

// Spreads the labels using the left edge and width of the ztit zone, then stores the places and
// calls puter().
void terrain::justifi(int index) {
  std::array<compo::Etiquette, compo::nb> e = etiquettes();
  compo::justifi(e, index, cach_->ztit.largeur, cach_->ztit.gauche);
  appliqueretiquettes(e);
  puter();
}

// Opens the font dialog for one label, or for all of them when index equals compo::nb. In that
// case the dialog starts from label 0 and the choice is copied to every label.
void terrain::police(int index) {
  const int a = index == compo::nb ? 0 : std::clamp(index, 0, compo::nb - 1);
  ui::Police depart;
  depart.police = QFont(compo_.polices[size_t(a)].trimmed());
  // A stored size of 0 or less is not passed on, and the font keeps its default size.
  if (compo_.taillespolice[size_t(a)] > 0) depart.police.setPointSizeF(compo_.taillespolice[size_t(a)]);
  depart.police.setBold(compo_.gras[size_t(a)] != 0);
  depart.police.setItalic(compo_.italique[size_t(a)] != 0);
  depart.souligne = compo_.souligne[size_t(a)] != 0;
  depart.police.setUnderline(depart.souligne);
  depart.couleur = couleurs::versQColor(uint32_t(compo_.couleurs[size_t(a)]));
  const std::optional<ui::Police> choix = ui::choisirPolice(depart);
  if (!choix) return;  // cancelled: nothing changes
  // A face that shows as the stored one (the dialog names "MS Sans Serif" by
  // the face that stands in for it) keeps the stored name.
  const QString nom = QFontInfo(choix->police).family() == QFontInfo(depart.police).family()
                          ? compo_.polices[size_t(a)].trimmed()
                          : choix->police.family();
  // Tested before the loop, so a refused name leaves the whole record unchanged.
  if (!veriftexte(nom)) return;  // the composition's file keeps it one byte a character
  const int premier = index == compo::nb ? 0 : a, dernier = index == compo::nb ? compo::nb - 1 : a;
  for (int i = premier; i <= dernier; ++i) {
    compo_.couleurs[size_t(i)] = couleurs::depuisQColor(choix->couleur);
    compo_.polices[size_t(i)] = nom;
    compo_.taillespolice[size_t(i)] = float(choix->police.pointSizeF());
    // The style flags are stored as -1 for yes and 0 for no; reading above accepts any value other
    // than 0.
    compo_.gras[size_t(i)] = choix->police.bold() ? -1 : 0;
    compo_.italique[size_t(i)] = choix->police.italic() ? -1 : 0;
    compo_.souligne[size_t(i)] = choix->souligne ? -1 : 0;
  }
  ecrirejour();
  inscrire();
}

// A right click on the pitch picks the fill of the zone under it. The zones are matched by left,
// top and bottom edges, all exclusive. The colour goes both to the zone, for the display, and to
// compo_, from which imprim() restores it.
void terrain::appuipelouse(Qt::MouseButton b, Qt::KeyboardModifiers m, double x, double y) {
  if (b != Qt::RightButton || majctrlterrain(m)) return;
  souspiege(libelleeditionterrain, [&] {
    Pelouse& p = *cach_;
    if (x > p.ztit.gauche && y > p.ztit.haut && y < p.ztit.bas()) {
      if (const auto c = ui::choisirCouleur(couleurs::versQColor(p.ztit.remplissage))) {
        p.ztit.remplissage = couleurs::depuisQColor(*c);
        compo_.couleurtitulaires = p.ztit.remplissage;
        ecrirejour();
        p.update();
      }
    }
    if (x > p.zremp.gauche && y > p.zremp.haut && y < p.zremp.bas()) {
      if (const auto c = ui::choisirCouleur(couleurs::versQColor(p.zremp.remplissage))) {
        p.zremp.remplissage = couleurs::depuisQColor(*c);
        compo_.options[3] = p.zremp.remplissage;
        ecrirejour();
        p.update();
      }
    }
  });
}

// The title colour lives in the textures record, not in the day's composition, so it does not
// change from one day to another.
void terrain::couleurtitre() {
  Globales& g = G();
  const QColor actuelle = couleurs::versQColor(uint32_t(g.enrtextures->couleurs[0]));
  const auto c = ui::choisirCouleur(actuelle);
  if (!c) return;
  if (!fichier(numero::textures).estOuvert()) ouvrirtextures();
  // A colour that cannot be stored (error thrown) is not shown.
  modifiertextures([&c](TexturesRec& r) { r.couleurs[0] = int32_t(couleurs::depuisQColor(*c)); });
  eti_->setStyleSheet(QStringLiteral("color: %1").arg(c->name()));
}

void terrain::clbt_Click(int index) {
  souspiege(libelleeditionterrain, [this, index] {
    switch (index) {
      case 0: imprim(); break;
      case 1:
        // Each pass starts from the places left by the one before.
        for (int i = 0; i < compo::nb; ++i) aligner(i, Qt::ShiftModifier);
        break;
      case 2: afficheraide(aideterrain); break;
      case 3: fenetres::affichermodal(QStringLiteral("sysjeu")); break;
      case 4:
        if (mh_->isVisible())
          mh_->hide();
        else
          vbut();
        break;
      case 5: {
        QWidget* c = fenetres::trouver(QStringLiteral("clbut"));
        if (c && c->isVisible())
          c->close();
        else
          popupbuteurs();
        break;
      }
      case 6:
        lirejour();
        // The flip uses the value present after lirejour(): 0 becomes 1, anything else becomes 0.
        compo_.options[4] = compo_.options[4] == 0 ? 1 : 0;
        ecrirejour();
        agenc(compo_.options[4]);
        break;
      default: break;
    }
  });
}

// Acts as a group of three exclusive choices: the marker imc_ moves beside label k, which alone
// turns bold and red, and k is kept in options[0].
void terrain::lb_Click(int k) {
  souspiege(libelleeditionterrain, [this, k] {
    imc_->move(imc_->x(), lb_[size_t(k)]->y() - int(enpixels(20)));
    for (int j = 0; j < 3; ++j) {
      BoutonImage* l = lb_[size_t(j)];
      QFont f = l->font();
      f.setBold(j == k);
      l->setFont(f);
      QPalette p = l->palette();
      p.setColor(QPalette::WindowText, couleurs::versQColor(j == k ? rougeterrain : gristerrain));
      l->setPalette(p);
    }
    compo_.options[0] = k;
    ecrirejour();
    inscrit();
  });
}

void terrain::chk_Click(int i) {
  souspiege(libelleeditionterrain, [this, i] {
    // Shifted by one because options[0] belongs to lb_Click(): box 0 goes to options[1]. Slots 3
    // and 4 hold a fill colour and the layout switch.
    compo_.options[size_t(i + 1)] = chk_[size_t(i)]->isChecked() ? 1 : 0;
    ecrirejour();
    inscrit();
  });
}

// Label 0 makes the shown day the model; the other one applies the model's look to the shown day.
// The returns leave the lambda only.
void terrain::lbmod_Click(int i) {
  souspiege(libelleeditionterrain, [this, i] {
    Globales& g = G();
    const int modele = journeemodele();
    if (i == 0) {
      // Asks only when another valid day would be replaced: with day 5 shown, a model of 0 or 5
      // passes without a question, a model of 3 asks, with No as the default.
      if (modele > 0 && modele <= g.nbjournees && modele != jour_) {
        const int r = ui::msgbox(compo::questionmodele(jour_, modele),
                                 ui::style::OuiNon | ui::style::Exclamation | ui::style::DefautBouton2 |
                                     ui::style::BoutonAide,
                                 QStringLiteral("Journée modèle"), g.fichieraide, aidemodeleterrain);
        if (r != ui::reponse::Oui) return;
      }
      // If the number cannot be stored, the label keeps naming the old model.
      if (!modifierparametres(1, [this](ParaRec& r1) { r1[slotmodeleedition] = Valeur::entier(int16_t(jour_)); }))
        return;
      lbmod_[1]->setText(compo::libellemodele(jour_));
      lbmod_[1]->setToolTip(QStringLiteral("Applique les polices et couleurs de la journée modèle n° %1 ").arg(jour_));
      return;
    }
    if (modele <= 0 || !rouvrircompo()) return;
    CompoRec r;
    // Composition records are numbered by day, so the model's day is the record to read.
    lireenr(numero::compo, modele, r);
    compo::appliquermodele(r, compo_);
    ecrirejour();
    inscrire();
    QPalette p = lbl_->palette();
    // Read after inscrire(), to take the colour label 12 has once the model is applied.
    p.setColor(QPalette::WindowText, lbj_[12]->palette().color(QPalette::WindowText));
    lbl_->setPalette(p);
  });
}
