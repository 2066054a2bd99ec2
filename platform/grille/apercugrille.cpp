/*
 * Shows the printable pages as a scrolling stack of cached images. Attaching copies the store and
 * settings, builds the layout on that copy and lists its printed pages. Each change of view, scale
 * or size then goes through miseAJour, which recomputes the page size, the scroll ranges and the
 * current page. Painting asks image() only for pages in sight. Two numberings coexist: positions
 * in montrees_, used by the cache and the drawing, and page numbers from 1, used by the public
 * calls and the signal.
 */
#include "platform/grille/apercugrille.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "platform/grille/grille.h"
#include "platform/grille/impressiongrille.h"

namespace {
constexpr int ecart = 12;  // pixels between the pages and around them
}

ApercuGrille::ApercuGrille(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setBackgroundRole(QPalette::Dark);
  viewport()->setAutoFillBackground(true);
}

// Defined here because the unique_ptr needs the complete MiseEnPage, which the header only
// declares.
ApercuGrille::~ApercuGrille() = default;

void ApercuGrille::attacher(const StockCellules& s, const ReglagesImpression& r, QSizeF papier) {
  // The old layout goes before the store it was built on is replaced.
  mise_.reset();
  stock_ = std::make_unique<StockCellules>(s);
  reglages_ = r;
  papier_ = papier;
  mise_ = std::make_unique<MiseEnPage>(*stock_, reglages_, papier_);
  montrees_ = mise_->pagesImprimees();
  // Cleared by hand: miseAJour drops the images only when the page size changes, and the new pages
  // may have the same size.
  cache_.clear();
  // Makes the new pages announce their current page even when its number is the same as before.
  derniere_ = -1;
  miseAJour();
}

void ApercuGrille::attacher(const Grille& g, QSizeF papier) { attacher(g.stock(), g.reglagesImpression(), papier); }

void ApercuGrille::setTypeVue(int t) {
  type_ = t;
  zoome_ = false;
  miseAJour();
}

void ApercuGrille::setPourcentage(int p) {
  pourcentage_ = std::clamp(p, 1, 1000);
  miseAJour();
}

void ApercuGrille::setPages(int travers, int bas) {
  travers_ = std::max(1, travers);
  bas_ = std::max(1, bas);
  miseAJour();
}

void ApercuGrille::basculerZoom() {
  zoome_ = !zoome_;
  miseAJour();
}

int ApercuGrille::nombrePages() const { return mise_ ? mise_->nombrePages() : 0; }

// A twip is 1/1440 inch, so at 96 dpi a pixel is 15 twips: a sheet 11906 wide gives about 794
// pixels.
QSizeF ApercuGrille::pagePixels() const { return papier_ / 15.0; }

int ApercuGrille::colonnesPages() const { return !zoome_ && type_ == 5 ? travers_ : 1; }

double ApercuGrille::echelle() const {
  const QSizeF p = pagePixels();
  const QSizeF v = QSizeF(viewport()->size()) - QSizeF(2 * ecart, 2 * ecart);
  const double l = std::max(1.0, v.width()), h = std::max(1.0, v.height());
  // A page shrunk to fit goes to real size; one that already fits at 1.25 goes to 2.5, so the
  // switch always enlarges it.
  if (zoome_) {
    const double fit = std::min(l / p.width(), h / p.height());
    return fit < 1 ? 1.0 : fit * 2;
  }
  switch (type_) {
    case 2: return pourcentage_ / 100.0;
    case 3: return l / p.width();
    case 4: return h / p.height();
    case 5: {
      const double lt = (l - (travers_ - 1) * ecart) / travers_, ht = (h - (bas_ - 1) * ecart) / bas_;
      // With many pages the gaps alone can exceed the view and make the share negative; the floor
      // keeps the scale positive.
      return std::max(0.01, std::min(lt / p.width(), ht / p.height()));
    }
    default: return std::min(l / p.width(), h / p.height());
  }
}

void ApercuGrille::miseAJour() {
  const double s = echelle();
  const QSize t = (pagePixels() * s).toSize();
  if (t != taillecache_) {
    cache_.clear();
    taillecache_ = t;
  }
  const int colonnes = colonnesPages();
  // Rounded up: 7 pages in 3 columns take (7 + 2) / 3 = 3 rows.
  const int rangs = (nombrePagesMontrees() + colonnes - 1) / colonnes;
  const int hauteur = rangs * (t.height() + ecart) + ecart;
  const int largeur = colonnes * (t.width() + ecart) + ecart;
  verticalScrollBar()->setPageStep(t.height() + ecart);
  verticalScrollBar()->setSingleStep(std::max(1, (t.height() + ecart) / 10));
  // Every row of pages can come to the top, so that every page can be the current one.
  verticalScrollBar()->setRange(0, std::max({0, hauteur - viewport()->height(), (rangs - 1) * (t.height() + ecart)}));
  horizontalScrollBar()->setPageStep(viewport()->width());
  horizontalScrollBar()->setRange(0, std::max(0, largeur - viewport()->width()));
  viewport()->update();
  // Changing a range can move the scroll bar and so reach scrollContentsBy first; derniere_ keeps
  // the same page from being announced twice.
  const int p = pageCourante();
  if (p != derniere_) {
    derniere_ = p;
    Q_EMIT pageChangee(p);
  }
}

int ApercuGrille::pageCourante() const {
  if (montrees_.empty()) return 0;
  const int pas = taillecache_.height() + ecart;
  // Rounds to the nearest row: with a step of 1135, a scroll of 500 is still row 0 and 600 is row
  // 1.
  const int rang = pas > 0 ? (verticalScrollBar()->value() + pas / 2) / pas : 0;
  const int k = std::clamp(rang * colonnesPages(), 0, nombrePagesMontrees() - 1);
  return montrees_[size_t(k)] + 1;
}

void ApercuGrille::setPageCourante(int n) {
  const auto it = std::find(montrees_.begin(), montrees_.end(), n - 1);
  // A page that isn't among the printed ones leaves the view where it is.
  if (it == montrees_.end()) return;
  const int k = int(it - montrees_.begin());
  const int rang = k / colonnesPages();
  const int pas = taillecache_.height() + ecart;
  verticalScrollBar()->setValue(rang * pas);
  miseAJour();
}

const QImage& ApercuGrille::image(int rang, const QSize& taille) {
  auto it = cache_.find(rang);
  if (it != cache_.end()) return *it;
  // Bounds the memory held. The returned reference points into the cache, so it must be used
  // before the next call.
  if (cache_.size() > 24) cache_.clear();
  QImage img(taille, QImage::Format_RGB32);
  img.setDotsPerMeterX(3780);
  img.setDotsPerMeterY(3780);
  img.fill(Qt::white);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Taken from the rounded pixel width, so that the drawing fills the image exactly.
    const double s = double(taille.width()) / pagePixels().width();
    p.scale(s, s);
    mise_->peindre(p, montrees_[size_t(rang)], 96);
  }
  return *cache_.insert(rang, img);
}

void ApercuGrille::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  if (!mise_) return;
  const QSize t = taillecache_;
  if (t.isEmpty()) return;
  const int colonnes = colonnesPages();
  const int dy = verticalScrollBar()->value(), dx = horizontalScrollBar()->value();
  const int largeur = colonnes * (t.width() + ecart) + ecart;
  // Centres pages narrower than the view: for 400 pixels in a view of 1000, largeur is 424, x0 288
  // and the page starts at 300.
  const int x0 = std::max(0, (viewport()->width() - largeur) / 2) - dx;
  for (int k = 0; k < nombrePagesMontrees(); ++k) {
    const int rang = k / colonnes, col = k % colonnes;
    const QRect r(x0 + ecart + col * (t.width() + ecart), ecart + rang * (t.height() + ecart) - dy, t.width(),
                  t.height());
    if (r.bottom() < 0) continue;
    // Rows only go down from here, so no later page can be visible.
    if (r.top() > viewport()->height()) break;
    p.fillRect(r.translated(3, 3), QColor(0, 0, 0, 90));
    p.drawImage(r.topLeft(), image(k, t));
    p.setPen(Qt::black);
    // A one-pixel pen draws past the rectangle's right and bottom edges; the adjustment keeps the
    // frame on the page.
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
}

void ApercuGrille::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  miseAJour();
}

void ApercuGrille::scrollContentsBy(int, int) {
  viewport()->update();
  const int p = pageCourante();
  if (p != derniere_) {
    derniere_ = p;
    Q_EMIT pageChangee(p);
  }
}

void ApercuGrille::keyPressEvent(QKeyEvent* e) {
  const auto it = std::find(montrees_.begin(), montrees_.end(), pageCourante() - 1);
  const int k = it == montrees_.end() ? 0 : int(it - montrees_.begin());
  int cible = -1;
  switch (e->key()) {
    case Qt::Key_PageDown: cible = k + colonnesPages(); break;
    case Qt::Key_PageUp: cible = k - colonnesPages(); break;
    case Qt::Key_Home: cible = 0; break;
    case Qt::Key_End: cible = nombrePagesMontrees() - 1; break;
    default: QAbstractScrollArea::keyPressEvent(e); return;
  }
  // Must come before the clamp, whose upper bound would be -1 without pages.
  if (nombrePagesMontrees() == 0) return;
  setPageCourante(montrees_[size_t(std::clamp(cible, 0, nombrePagesMontrees() - 1))] + 1);
}
