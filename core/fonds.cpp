/*
 * Draws a zone's background through its palette and, for an opaque picture, by hand when the zone
 * paints. Each zone that was given a background carries one child object holding its colour,
 * picture and gradient; the free functions find or create that child, change its state, then call
 * peindre to apply it. A textures entry goes through appliquertexture, which chooses between
 * picture, gradient and colour. Gradients take two ordered steps through tables shared in
 * Globales: degradecouleurs fills them, then peindredegrade copies them onto the zone.
 */
#include "core/fonds.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <optional>

#include "socle/chemins.h"
#include "core/enregistrements.h"
#include "core/entreetexture.h"
#include "socle/erreur.h"
#include "core/globales.h"
#include "core/images.h"
#include "core/textures.h"
#include "platform/grille/couleurs.h"

namespace {

// What a zone shows, kept on the zone so that a resize draws it again.
class Fond : public QObject {
 public:
  // The zone is the parent, so it owns this object and deletes it with itself.
  explicit Fond(QWidget* w) : QObject(w), cible_(w) {
    setObjectName(QStringLiteral("bralo_fond"));
    w->installEventFilter(this);
  }

  // Searches the zone's direct children, so a zone has at most one Fond as long as creation goes
  // through here. With creer false the answer may be null, and a mere query leaves no object
  // behind.
  static Fond* de(QWidget* w, bool creer) {
    for (QObject* o : w->children())
      if (auto* f = dynamic_cast<Fond*>(o)) return f;
    return creer ? new Fond(w) : nullptr;
  }

  // The colour lies underneath: a picture or a gradient hides it without erasing it, and it shows
  // again once they are gone.
  std::optional<QColor> couleur;
  QPixmap tuile;
  struct Degrade {
    std::array<QRgb, 256> bandes;
    bool horizontal;  // direction 1: the colour changes from left to right
    bool inverse;     // sense 1
    bool operator==(const Degrade&) const = default;
  };
  std::optional<Degrade> degrade;

  // Precedence is gradient, picture, colour, then the application's own palette, which restores
  // the undecorated look when nothing is set.
  void peindre() {
    QWidget* w = surface();
    QPalette p = w->palette();
    const QPalette::ColorRole role = roleFond();
    // This call also refreshes degradefait_, which pave reads further down, so the brush must be
    // chosen before the opaque attribute is set.
    if (degrade) {
      p.setBrush(role, QBrush(dessinerdegrade(w->size())));
    } else if (!tuile.isNull()) {
      p.setBrush(role, QBrush(tuile));
    } else if (couleur) {
      p.setBrush(role, QBrush(*couleur));
    } else {
      p.setBrush(role, QApplication::palette(w).brush(role));
    }
    w->setPalette(p);
    w->setAutoFillBackground(true);
    // An opaque picture is laid by the zone itself (paved); Qt, left to tile
    // it, splits the fill among threads it starts for the first paint of the process.
    w->setAttribute(Qt::WA_OpaquePaintEvent, w == cible_ && !pave().isNull());
    w->update();
  }

  // Only a gradient depends on the size, so the other backgrounds ignore a resize. The filter runs
  // before the zone's own paint handling and returns false, so the zone still draws its content
  // over the picture.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o != cible_) return false;
    if (e->type() == QEvent::Resize && degrade) peindre();
    if (e->type() == QEvent::Paint && cible_->testAttribute(Qt::WA_OpaquePaintEvent))
      paver(static_cast<QPaintEvent*>(e)->region());
    return false;
  }

 private:
  // The picture laid as the brush would tile it (from the zone's corner), when it is opaque.
  QPixmap pave() const {
    const QPixmap& pm = degrade ? degradefait_ : tuile;
    return pm.isNull() || pm.hasAlphaChannel() ? QPixmap() : pm;
  }

  // Copies of the picture, one clip rectangle at a time: Qt copies a picture
  // into a rectangle without threads.
  void paver(const QRegion& region) {
    const QPixmap pm = pave();
    if (pm.isNull()) return;
    QPainter p(cible_);
    const int l = pm.width(), h = pm.height();
    for (const QRect& r : region) {
      p.setClipRect(r);
      // Starts at the multiple of the picture's size at or before the clip rectangle, which keeps
      // copies aligned whatever part is repainted: with h = 64 and a top of 150, the first row is
      // laid at 128, the next at 192.
      for (int y = r.top() / h * h; y <= r.bottom(); y += h)
        for (int x = r.left() / l * l; x <= r.right(); x += l) p.drawPixmap(x, y, pm);
    }
  }

  // A list shows its background on its viewport with the Base role; other widgets use themselves
  // and the Window role. The two choices must stay paired.
  QWidget* surface() const {
    if (auto* v = qobject_cast<QAbstractItemView*>(cible_.data())) return v->viewport();
    return cible_;
  }
  QPalette::ColorRole roleFond() const {
    return qobject_cast<QAbstractItemView*>(cible_.data()) ? QPalette::Base : QPalette::Window;
  }

  // Made again only when its bands or its size change: a window's activation
  // and its first resize apply the same gradient again.
  QPixmap dessinerdegrade(const QSize& taille) {
    // A zone not laid out yet may have an empty size; one pixel avoids a null image and a division
    // by zero in teinte.
    const QSize t = taille.isEmpty() ? QSize(1, 1) : taille;
    if (!degradefait_.isNull() && degradefait_.size() == t && bandesfaites_ == degrade) return degradefait_;
    QImage im(t, QImage::Format_RGB32);
    const int longueur = degrade->horizontal ? t.width() : t.height();
    // Unit u of the 256 along the gradient covers its share of the pixels; sense 1 puts step 0 at the far end.
    const auto teinte = [&](int px) {
      // Since px stays below longueur, u stays within 0..255. Over 512 pixels, px 3 gives step 1
      // and px 511 gives 255; over 100 pixels some steps are skipped and px 99 gives 253.
      const int u = int(qint64(px) * 256 / longueur);
      return degrade->bandes[size_t(degrade->inverse ? 255 - u : u)] | 0xff000000u;
    };
    if (degrade->horizontal) {
      auto* premiere = reinterpret_cast<QRgb*>(im.scanLine(0));
      for (int x = 0; x < t.width(); ++x) premiere[x] = teinte(x);
      for (int y = 1; y < t.height(); ++y)
        std::copy(premiere, premiere + t.width(), reinterpret_cast<QRgb*>(im.scanLine(y)));
    } else {
      for (int y = 0; y < t.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(im.scanLine(y));
        std::fill(ligne, ligne + t.width(), teinte(y));
      }
    }
    degradefait_ = QPixmap::fromImage(im);
    bandesfaites_ = degrade;
    return degradefait_;
  }

  QPixmap degradefait_;
  std::optional<Degrade> bandesfaites_;
  QPointer<QWidget> cible_;
};

}  // namespace

namespace fond {

// A null target also gives false, so callers need no separate null test.
bool acceptedessin(const QWidget* cible) {
  return cible && !qobject_cast<const QLabel*>(cible) && !qobject_cast<const QAbstractItemView*>(cible);
}

void image(QWidget* cible, const QPixmap& tuile) {
  if (!acceptedessin(cible)) throw ErreurExecution(438);  // the control has no picture
  Fond* f = Fond::de(cible, true);
  f->tuile = tuile;
  f->degrade.reset();
  f->peindre();
}

QPixmap image(const QWidget* cible) {
  Fond* f = cible ? Fond::de(const_cast<QWidget*>(cible), false) : nullptr;
  return f ? f->tuile : QPixmap();
}

// Drops a gradient but keeps a picture, which goes on hiding the new colour until it is cleared.
void couleur(QWidget* cible, const QColor& c) {
  if (!cible) return;
  Fond* f = Fond::de(cible, true);
  f->couleur = c;
  f->degrade.reset();
  f->peindre();
}

// Answers the colour set even while a picture or gradient covers it.
QColor couleur(const QWidget* cible) {
  if (!cible) return QColor();
  Fond* f = Fond::de(const_cast<QWidget*>(cible), false);
  if (f && f->couleur) return *f->couleur;
  return cible->palette().color(qobject_cast<const QAbstractItemView*>(cible) ? QPalette::Base : QPalette::Window);
}

bool degrade(const QWidget* cible) {
  Fond* f = cible ? Fond::de(const_cast<QWidget*>(cible), false) : nullptr;
  return f && f->degrade.has_value();
}

}  // namespace fond

// A mode outside 0..5 leaves the tables as they were. Otherwise the mode says which channels
// follow the step: mode 0 with a = 10 and b = 20 makes step 100 the colour (10, 20, 100). Modes 3
// to 5 ignore b, so its range is not checked there.
void degradecouleurs(int16_t mode, int16_t a, int16_t b) {
  if (mode < 0 || mode > 5) return;
  Globales& g = G();
  const auto octet = [](int v) {
    if (v < 0 || v > 255) throw ErreurExecution(erreurs::depassement);
    return uint8_t(v);
  };
  for (int i = 0; i < 256; ++i) {
    const size_t k = size_t(i);
    switch (mode) {
      case 0: g.degraderouge[k] = octet(a), g.degradevert[k] = octet(b), g.degradebleu[k] = octet(i); break;
      case 1: g.degraderouge[k] = octet(a), g.degradevert[k] = octet(i), g.degradebleu[k] = octet(b); break;
      case 2: g.degraderouge[k] = octet(i), g.degradevert[k] = octet(a), g.degradebleu[k] = octet(b); break;
      case 3: g.degraderouge[k] = octet(a), g.degradevert[k] = octet(i), g.degradebleu[k] = octet(i); break;
      case 4: g.degraderouge[k] = octet(i), g.degradevert[k] = octet(a), g.degradebleu[k] = octet(i); break;
      case 5: g.degraderouge[k] = octet(i), g.degradevert[k] = octet(i), g.degradebleu[k] = octet(a); break;
    }
  }
}

void peindredegrade(int16_t direction, QWidget* cible, int16_t sens) {
  if (!cible || qobject_cast<QAbstractItemView*>(cible)) return;
  // A top-level window passes the gradient to the active sheet, except the two named here, which
  // are painted themselves. With no active sheet the target becomes null and the next test stops.
  if (cible->isWindow() && cible->objectName() != QLatin1String("texture") &&
      cible->objectName() != QLatin1String("attente"))
    cible = G().feuilleactive;
  if (!fond::acceptedessin(cible)) return;
  Fond* f = Fond::de(cible, true);
  Fond::Degrade d;
  const Globales& g = G();
  // The zone keeps its own copy of the bands, so a resize redraws the same gradient even after the
  // shared tables were refilled for another zone.
  for (size_t i = 0; i < 256; ++i) d.bandes[i] = qRgb(g.degraderouge[i], g.degradevert[i], g.degradebleu[i]);
  d.horizontal = direction == 1;
  d.inverse = sens == 1;
  f->tuile = QPixmap();
  f->degrade = d;
  f->peindre();
}

// Never creates a Fond: a zone without a picture is left untouched.
void mosaiqueimage(QWidget* cible) {
  if (!fond::acceptedessin(cible)) return;
  Fond* f = Fond::de(cible, false);
  if (f && !f->tuile.isNull()) f->peindre();
}

namespace {
QString cheminTexture(const QString& nom) {
  return chemins::resoudre(chemins::sansSeparateurFinal(G().dossiertextures), nom);
}
}  // namespace

void poserimagetexture(QWidget* cible, const QString& nom) {
  if (!cible) return;
  // Unless the setting is 1, only the zone named Entree gets its picture.
  if (G().enrreglages.textures() != 1 && cible->objectName() != QLatin1String("Entree")) return;
  try {
    if (nom.isEmpty()) {
      fond::image(cible, QPixmap());
      return;
    }
    fond::image(cible, chargerimage(cheminTexture(nom)));
    mosaiqueimage(cible);
  } catch (const std::exception&) {
    // A missing picture leaves the zone without one.
  }
}

void appliquertexture(QWidget* cible, int16_t zone) {
  if (!cible || G().enrreglages.textures() == 0) return;
  // Every step goes on after an error.
  const auto etape = [](auto&& f) {
    // Reports whether the step ran to its end, for callers that must stop on a failure.
    try {
      f();
      return true;
    } catch (const std::exception&) {
      return false;
    }
  };
  etape([] { relireenrtextures(); });
  const EntreeTexture e = analyserentree(entreetexture(zone));
  switch (e.forme) {
    case EntreeTexture::Vide:
      return;
    case EntreeTexture::Image:
      if (!etape([&] { fond::image(cible, chargerimage(cheminTexture(e.fichier))); })) return;
      mosaiqueimage(cible);
      return;
    case EntreeTexture::Degrade:
      // A failure here does not prevent the painting: with mode 0, a = 10 and b = 300, only the
      // first red value changes before the error, and the gradient is drawn from the tables as
      // they then stand.
      etape([&] { degradecouleurs(int16_t(e.mode), int16_t(e.a), int16_t(e.b)); });
      etape([&] { peindredegrade(int16_t(e.direction), cible, int16_t(e.sens)); });
      return;
    case EntreeTexture::Couleur:
      fond::couleur(cible, couleurs::versQColor(uint32_t(e.couleur)));
      return;
  }
}
