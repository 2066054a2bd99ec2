/*
 * Draws a chart model with Qt Charts inside a widget and sends the same drawing to an image, an
 * SVG, the clipboard or a printer. Each drawing builds a new QChart from the model: series, then
 * axes, statistics lines, legend and texts, after which it replaces the old chart. A drawing asked
 * for while the widget is hidden in a window is noted in enAttente and made when it is shown,
 * painted or output. Texts that the chart does not place itself are scene items, moved again
 * whenever the plot area changes.
 */
#include "platform/graphique/graphique.h"
#include <QPagedPaintDevice>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QGraphicsSimpleTextItem>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QFileInfo>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QFontMetrics>
#include <algorithm>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPercentBarSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QSplineSeries>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>
#include <cmath>

#include "socle/ecrituresure.h"
#include "socle/erreur.h"
#include "platform/graphique/editeurgraphique.h"
#include "platform/graphique/palette.h"
#include "platform/ui/dialogues.h"

using namespace graphique;

namespace {

// An area series leaves its lines to whoever made them: made its children,
// they go with it when the chart is drawn again.
QAreaSeries* aire(QLineSeries* haut, QLineSeries* bas) {
  auto* a = new QAreaSeries(haut, bas);
  // Its constructor makes it the upper line's child: parents the other way round, never a loop.
  a->setParent(nullptr);
  haut->setParent(a);
  if (bas) bas->setParent(a);
  return a;
}

// The chart view, which reports the mouse releases to its control.
class Vue : public QChartView {
 public:
  std::function<void(QMouseEvent*)> relache;
  std::function<void()> avantpeinture;
  using QChartView::QChartView;

 protected:
  void paintEvent(QPaintEvent* e) override {
    // A drawing still waiting is made here, so the base class paints the finished chart.
    if (avantpeinture) avantpeinture();
    QChartView::paintEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    QChartView::mouseReleaseEvent(e);
    if (relache) relache(e);
  }
};

QColor ombre(const QColor& c, double part) {
  // Towards black, but never quite black, so that a black element keeps a visible relief.
  const QColor fond(40, 40, 40);
  // part is the share of the dark grey: 0 leaves c as it is, 1 gives (40, 40, 40). A channel of
  // 200 at 0.45 becomes 200 * 0.55 + 40 * 0.45 = 128.
  return QColor::fromRgbF(c.redF() * (1 - part) + fond.redF() * part, c.greenF() * (1 - part) + fond.greenF() * part,
                          c.blueF() * (1 - part) + fond.blueF() * part);
}

QString nombre(double v) { return graphique::textevaleur(v); }

// Category texts must differ from one another: equal or empty texts get
// zero-width spaces, which show nothing.
QStringList textesDistincts(const QStringList& t) {
  QStringList r;
  // Three labels "A" come out as "A", "A" with one zero-width space and "A" with two. The number
  // and order of the texts do not change, so index p - 1 still belongs to point p.
  QSet<QString> vus;
  for (QString s : t) {
    while (vus.contains(s)) s += QChar(0x200B);
    vus.insert(s);
    r << s;
  }
  return r;
}

struct Statistiques {
  double moyenne = 0, min = 0, max = 0, ecart = 0, a = 0, b = 0;  // trend y = a + b x
};

// Works on the points it is given, so gaps must be left out beforehand. For (1,2), (2,4), (3,6):
// the sums are 6, 12, 14 and 28, d = 3 * 14 - 36 = 6, b = (84 - 72) / 6 = 2 and a = 0; the mean is
// 4. An empty list returns zeros.
Statistiques statistiques(const QVector<QPointF>& pts) {
  Statistiques s;
  if (pts.isEmpty()) return s;
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  // Starting from the first value rather than 0 keeps a minimum of 5 from being reported as 0.
  s.min = s.max = pts.first().y();
  for (const QPointF& p : pts) {
    sx += p.x();
    sy += p.y();
    sxx += p.x() * p.x();
    sxy += p.x() * p.y();
    s.min = qMin(s.min, p.y());
    s.max = qMax(s.max, p.y());
  }
  const double n = pts.size();
  s.moyenne = sy / n;
  double v = 0;
  for (const QPointF& p : pts) v += (p.y() - s.moyenne) * (p.y() - s.moyenne);
  // Divided by n, not n - 1: the deviation of the points themselves, not an estimate from a
  // sample.
  s.ecart = std::sqrt(v / n);
  const double d = n * sxx - sx * sx;
  // d is 0 when the points share one x, as a single point does; the trend is then flat at the
  // mean.
  s.b = d != 0 ? (n * sxy - sx * sy) / d : 0;
  s.a = (sy - s.b * sx) / n;
  return s;
}

}  // namespace

// The state of the drawing behind the control. The pointers to the chart and to its texts do not
// own them: the chart belongs to the view's scene and the texts to the chart, so they must be
// renewed together at each construire.
struct Graphique::Prive {
  Graphique* q;
  Vue* vue = nullptr;
  QChart* chart = nullptr;
  QGraphicsSimpleTextItem* texteBas = nullptr;
  QGraphicsSimpleTextItem* texteGauche = nullptr;
  struct Annotation {
    QGraphicsSimpleTextItem* texte;
    // Kept in axis coordinates of serie, so the place on screen can be worked out again after each
    // resize.
    QPointF valeur;
    QAbstractSeries* serie;
  };
  QVector<Annotation> annotations;
  // Gathered by marquerLegende while the series are built, then read once to show or hide the
  // legend.
  bool avecLegende = false;
  QImage image;  // the background picture, as loaded
  QString imageChargee;
  bool enAttente = false;  // a drawing asked while hidden inside a window, made when shown

  explicit Prive(Graphique* g) : q(g) {}

  const ModeleGraphique& m() const { return q->modele_; }
  // A value as bars and pies draw it: a gap counts as 0.
  double valeur0(int s, int p) const {
    // The model marks a gap with NaN, which would spoil the sums and heights built on it.
    const double v = m().valeur(s, p);
    return std::isnan(v) ? 0.0 : v;
  }

  QColor couleurFond() const { return couleurpalette(m().fond()); }
  // That font at the size and weight the model gives the text.
  QFont police(Texte t, QFont f) const {
    // The model's size is a percentage of taillenormale: 150 gives one and a half times that size.
    f.setPointSizeF(taillenormale * m().taille(t) / 100.0);
    f.setBold(m().gras(t));
    return f;
  }
  void policeCategories();
  bool imageVisible() const { return m().afficherImage() && !image.isNull(); }
  // Texts and lines nobody coloured: readable on the background.
  QColor texteDefaut() const {
    // Over a picture, the background colour no longer says what lies behind the text.
    if (imageVisible()) return Qt::black;
    return couleurFond().lightness() < 110 ? QColor(Qt::white) : QColor(Qt::black);
  }
  QColor couleurTexte(int element) const {
    const int c = m().couleurTexte(element);
    // A negative code means that no colour was chosen.
    return c >= 0 ? couleurpalette(c) : texteDefaut();
  }

  void chargerImage() {
    // The path is recorded before loading, so a picture that failed is not tried again at each
    // drawing. A file that changes under the same path is not read again either.
    if (m().image() == imageChargee) return;
    imageChargee = m().image();
    image = imageChargee.isEmpty() ? QImage() : QImage(imageChargee);
  }

  void construire();
  // To be called before using the chart for output, since it may still be waiting or not exist
  // yet.
  void assurer() {
    if (enAttente) construire();
  }
  void construireCamembert(QChart* c);
  void construireBarres(QChart* c, QAbstractAxis*& ax, QValueAxis*& ay, double& ymin, double& ymax);
  void construireXY(QChart* c, double& ymin, double& ymax);
  QAbstractAxis* axeY(double ymin, double ymax);
  void lignesStats(QChart* c, QAbstractAxis* ax, QAbstractAxis* ay, bool categories);
  void marquerLegende(QChart* c, QAbstractSeries* s, const QStringList& legendes);
  void cacherLegende(QChart* c, QAbstractSeries* s);
  void annoter(QAbstractSeries* s, QPointF valeur, const QString& texte, const QColor& couleur);
  void placerTextes();
  void appliquerFond();
};

Graphique::Graphique(QWidget* parent) : QWidget(parent), d_(std::make_unique<Prive>(this)) {
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  // The layout gives the view its parent, and with it an owner.
  d_->vue = new Vue;
  d_->vue->setRenderHint(QPainter::Antialiasing);
  d_->vue->setFrameShape(QFrame::NoFrame);
  d_->vue->relache = [this](QMouseEvent* e) { Q_EMIT sourisRelachee(e->button(), e->modifiers()); };
  d_->vue->avantpeinture = [this] { d_->assurer(); };
  l->addWidget(d_->vue);
  // Focus given to the control goes to the view inside it.
  setFocusProxy(d_->vue);
  // Inside a parent this only sets enAttente, so chart stays null until the first real drawing;
  // the helpers called on resize test for that.
  dessiner();
}

// Defined here because unique_ptr needs the complete type Prive to delete it.
Graphique::~Graphique() = default;

// A control not shown yet inside its window draws once shown, at its size then,
// before its first paint: each drawing lays out every label of its axes, which
// costs more than the rest of the window's opening, and a window just shown may
// still be resized to fit the screen.
void Graphique::dessiner() {
  if (!isVisible() && parentWidget()) {
    // Several requests while hidden end in a single drawing, made from the model as it is by then.
    d_->enAttente = true;
    return;
  }
  d_->construire();
}

void Graphique::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Queued, so it runs once the showing and its layout are done. If a paint comes first, that one
  // draws, and assurer then finds nothing waiting.
  if (d_->enAttente) QMetaObject::invokeMethod(this, [this] { d_->assurer(); }, Qt::QueuedConnection);
}

void Graphique::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The background picture is scaled to the chart's size, so it must be scaled again.
  d_->appliquerFond();
  d_->policeCategories();
}

// Bar labels that do not fit their category are cut by the chart: a smaller
// font (down to 6 points) first, so that long point labels stay whole.
void Graphique::Prive::policeCategories() {
  if (!chart) return;
  for (QAbstractAxis* a : chart->axes(Qt::Horizontal)) {
    auto* cat = qobject_cast<QBarCategoryAxis*>(a);
    if (!cat || cat->count() == 0) continue;
    // The plot takes about three quarters of the width; the legend and the axis the rest.
    const double place = q->width() * 0.75 / cat->count() - 16;
    // With a width of 800 and 12 categories, place is 800 * 0.75 / 12 - 16 = 34 pixels. Sizes 9, 8
    // and 7 are measured in turn against the widest label; 6 is taken without measuring when none
    // of them fits.
    QFont f = cat->labelsFont();
    int taille = 9;
    for (; taille > 6; --taille) {
      f.setPointSize(taille);
      const QFontMetrics fm(f);
      int large = 0;
      for (const QString& t : cat->categories()) large = std::max(large, fm.horizontalAdvance(t));
      if (large <= place) break;
    }
    f.setPointSize(taille);
    // Setting a font makes the axis lay out its labels again, so an unchanged one is left alone.
    if (f != cat->labelsFont()) cat->setLabelsFont(f);
  }
}

// Builds the new chart completely before the view sees it. The order matters: series must be in
// the chart before their legend markers or axes can be reached, and the texts are placed last,
// once the view has given the chart its size.
void Graphique::Prive::construire() {
  enAttente = false;
  chargerImage();
  auto* c = new QChart;
  c->setAnimationOptions(QChart::NoAnimation);
  c->setBackgroundRoundness(0);
  c->legend()->setAlignment(Qt::AlignRight);
  c->legend()->setLabelColor(m().couleurLegende() >= 0 ? couleurpalette(m().couleurLegende()) : texteDefaut());
  c->legend()->setFont(police(Texte::legende, c->legend()->font()));
  // The text items belong to the old chart and go with it; here only the list is emptied.
  annotations.clear();
  avecLegende = false;

  c->setTitleFont(police(Texte::titre, c->titleFont()));
  c->setTitle(m().titre());
  c->setTitleBrush(couleurTexte(element::titrehaut));

  const QFont fbas = police(Texte::titrebas, q->font());
  const QFont fgauche = police(Texte::titregauche, q->font());
  QMargins marges(6, 6, 6, 6);
  // The height of the text plus 6 pixels on each side, the gap that placerTextes uses to place it.
  if (!m().titreBas().isEmpty()) marges.setBottom(QFontMetrics(fbas).height() + 12);
  // With orientation 0 the left title lies flat above the plot and needs room at the top; with
  // another one it becomes the title of the vertical axis further down.
  if (!m().titreGauche().isEmpty() && m().orientationTitreGauche() == 0)
    marges.setTop(QFontMetrics(fgauche).height() + 12);
  c->setMargins(marges);

  if (m().cage() >= 0) {
    c->setPlotAreaBackgroundVisible(true);
    c->setPlotAreaBackgroundBrush(couleurpalette(m().cage()));
  }
  if (m().pourtour() >= 0) {
    c->setPlotAreaBackgroundVisible(true);
    // The outline shows only if the plot background is visible, so an empty brush keeps it from
    // filling an area for which no colour was chosen.
    if (m().cage() < 0) c->setPlotAreaBackgroundBrush(Qt::NoBrush);
    c->setPlotAreaBackgroundPen(QPen(couleurpalette(m().pourtour()), 3));
  }

  const Famille f = famille(m().type());
  if (f == Famille::camembert) {
    construireCamembert(c);
  } else {
    QAbstractAxis* ax = nullptr;
    QValueAxis* ay = nullptr;
    double ymin = 0, ymax = 0;
    if (f == Famille::barres) {
      construireBarres(c, ax, ay, ymin, ymax);
    } else {
      construireXY(c, ymin, ymax);
      const int n = qMax(1, m().nombrePoints());
      double xmin = m().bornesXFixees() ? m().minX() : 1, xmax = m().bornesXFixees() ? m().maxX() : n;
      // A single point gives the range 1 to 1, which has no width; it becomes 0 to 2, with the
      // point in the middle.
      if (xmax <= xmin) {
        xmin -= 1;
        xmax += 1;
      }
      bool avecTextes = false;
      // One labelled point is enough to choose the axis with texts; with none, the axis shows
      // numbers.
      for (int p = 1; p <= m().nombrePoints(); ++p) avecTextes = avecTextes || !m().etiquette(p).isEmpty();
      if (avecTextes) {
        auto* cx = new QCategoryAxis;
        cx->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        QStringList t;
        for (int p = 1; p <= m().nombrePoints(); ++p) t << m().etiquette(p);
        // Made distinct over all the points before the range is applied, so t[p - 1] stays the
        // text of point p.
        t = textesDistincts(t);
        for (int p = 1; p <= m().nombrePoints(); ++p)
          if (p >= xmin && p <= xmax) cx->append(t[p - 1], p);
        // Labels sit on the value itself: point p is at x = p.
        cx->setStartValue(xmin);
        cx->setRange(xmin, xmax);
        ax = cx;
      } else {
        auto* vx = new QValueAxis;
        vx->setRange(xmin, xmax);
        vx->setLabelFormat("%g");
        ax = vx;
      }
    }
    QAbstractAxis* axy = axeY(ymin, ymax);
    c->addAxis(ax, Qt::AlignBottom);
    c->addAxis(axy, Qt::AlignLeft);
    // Both ends must already be in the chart for attachAxis to work, which is why this follows
    // addAxis. Each series uses the same two axes, so fronts, relief and marks line up.
    for (QAbstractSeries* s : c->series()) {
      s->attachAxis(ax);
      s->attachAxis(axy);
    }
    // Comes after the loop because these lines attach themselves to the axes as they are made.
    lignesStats(c, ax, axy, f == Famille::barres);
    const int mode = m().modeEtiquettes();
    for (QAbstractAxis* a : {ax, axy}) {
      const bool horizontal = a == ax;
      // Mode 1 labels both axes, 2 the vertical one, 3 the horizontal one; another value labels
      // neither.
      a->setLabelsVisible(mode == 1 || (mode == 2 && !horizontal) || (mode == 3 && horizontal));
      a->setGridLineVisible(m().grille());
      a->setMinorGridLineVisible(false);
      // A label without room overlaps its neighbour rather than turning into "...".
      a->setTruncateLabels(false);
      const int cg = m().couleurTexte(element::grille);
      if (cg >= 0) a->setGridLinePen(QPen(couleurpalette(cg), 1));
      const QColor axes = couleurTexte(element::axes);
      a->setLinePenColor(axes);
      a->setLabelsColor(axes);
      QFont fa = a->labelsFont();
      fa.setPointSize(9);
      a->setLabelsFont(fa);
    }
    if (!m().titreGauche().isEmpty() && m().orientationTitreGauche() != 0) {
      axy->setTitleText(m().titreGauche());
      axy->setTitleFont(fgauche);
      axy->setTitleBrush(couleurTexte(element::titregauche));
    }
  }

  // Legend: shown when some entry has a text.
  c->legend()->setVisible(avecLegende);

  // These still point into the old chart, which is about to be deleted.
  texteBas = nullptr;
  texteGauche = nullptr;
  if (!m().titreBas().isEmpty()) {
    texteBas = new QGraphicsSimpleTextItem(m().titreBas(), c);
    texteBas->setFont(fbas);
    texteBas->setBrush(couleurTexte(element::titrebas));
  }
  if (!m().titreGauche().isEmpty() && m().orientationTitreGauche() == 0 && f != Famille::camembert) {
    texteGauche = new QGraphicsSimpleTextItem(m().titreGauche(), c);
    texteGauche->setFont(fgauche);
    texteGauche->setBrush(couleurTexte(element::titregauche));
  }

  // setChart leaves the previous chart to its caller, so it is kept here and deleted once the view
  // no longer uses it.
  QChart* ancien = vue->chart();
  vue->setChart(c);
  chart = c;
  policeCategories();
  delete ancien;
  // The plot area moves when the legend, the labels or the size change, and the free texts must
  // follow it. The connection ends with the chart that sends it.
  QObject::connect(c, &QChart::plotAreaChanged, q, [this] { placerTextes(); });
  appliquerFond();
  placerTextes();
}

// A pie shows set 1 only, a slice per point. In relief, six darker discs are laid under the face.
void Graphique::Prive::construireCamembert(QChart* c) {
  const int n = m().nombrePoints();
  const bool relief = enrelief(m().type());
  const int style = m().style();
  double total = 0;
  // A negative value or a gap counts as 0, here as in the slices, so the percentages add up to the
  // whole.
  for (int p = 1; p <= n; ++p) total += qMax(0.0, valeur0(1, p));
  const double taille = relief ? 0.62 : 0.7;
  const double haut = relief ? 0.47 : 0.5;
  // Fills one disc. With face it takes the points' own colours and may carry labels; without it,
  // the disc is a shaded layer. decalage lowers the disc as a share of the chart's height.
  auto remplir = [&](QPieSeries* s, bool face, double decalage) {
    s->setPieSize(taille);
    s->setVerticalPosition(haut + decalage);
    s->setHorizontalPosition(0.45);
    if (style == 3) s->setHoleSize(0.3);
    for (int p = 1; p <= n; ++p) {
      const double v = qMax(0.0, valeur0(1, p));
      QString texte = m().etiquette(p);
      // Style 2 replaces the label by the share: 3 out of a total of 8 gives 37.5 %. With a total
      // of 0 the label stays, which avoids the division.
      if (style == 2 && total > 0) texte = QLocale().toString(100.0 * v / total, 'f', 1) + " %";
      // "Nord" with a value of 12 reads "Nord (12)"; without a label, the number stands alone.
      if (m().valeursSurPoints()) texte = texte.isEmpty() ? nombre(v) : texte + " (" + nombre(v) + ")";
      auto* t = s->append(texte.isEmpty() ? QStringLiteral(" ") : texte, v);
      const QColor col = couleurpalette(m().couleur(p));
      t->setColor(face ? col : ombre(col, 0.45));
      t->setBorderColor(face ? col.darker(130) : ombre(col, 0.5));
      t->setExploded(m().attribut(1, p));
      // Layers carry no labels, otherwise each text would appear seven times.
      if (face && style != 4 && !texte.isEmpty()) {
        t->setLabelVisible(true);
        t->setLabelColor(texteDefaut());
        t->setLabelPosition(style == 1 ? QPieSlice::LabelInsideHorizontal : QPieSlice::LabelOutside);
      }
    }
  };
  if (relief) {
    // Layers shifted downwards and darker: the side of the disc.
    const double profondeur = 0.012 * m().deformation(1) / 100.0 * (1.0 - m().elevation() / 120.0);
    // Later series cover earlier ones, so the lowest layer goes first and the face last. With
    // deformation 100 and elevation 30, profondeur is 0.012 * 0.75 = 0.009, and the lowest disc
    // sits 0.054 further down.
    for (int k = 6; k >= 1; --k) {
      auto* s = new QPieSeries;
      remplir(s, false, k * profondeur);
      c->addSeries(s);
      cacherLegende(c, s);
    }
  }
  auto* s = new QPieSeries;
  remplir(s, true, 0);
  c->addSeries(s);
  QStringList leg;
  for (int p = 1; p <= n; ++p) leg << m().legende(p);
  marquerLegende(c, s, leg);
  // Slices are appended in point order, so the index plus 1 is the point's number. The layers
  // under the face report no clicks.
  QObject::connect(s, &QPieSeries::clicked, q, [this, s](QPieSlice* t) {
    Q_EMIT q->elementClique(1, int(s->slices().indexOf(t)) + 1);
  });
}

// Builds the bars and returns in ymin and ymax the range they cover, relief included. Qt Charts
// puts category p at x = p - 1, and the rectangles worked out here follow that scale so that the
// relief faces and the values land on the real bars.
void Graphique::Prive::construireBarres(QChart* c, QAbstractAxis*& ax, QValueAxis*& ay, double& ymin,
                                        double& ymax) {
  Q_UNUSED(ay);
  const int n = m().nombrePoints();
  const int ns = qMax(1, m().nombreEnsembles());
  const bool relief = enrelief(m().type());
  const QPointF dec = m().decalageRelief();
  QAbstractBarSeries* serie = nullptr;
  const bool unSeul = ns == 1;
  // One set: a bar per point in its own colour (one stacked set per point).
  if (unSeul || m().style() == 1) serie = new QStackedBarSeries;
  else if (m().style() == 2) serie = new QPercentBarSeries;
  else serie = new QBarSeries;
  const double largeur = 0.6;
  serie->setBarWidth(largeur);
  QStringList leg;
  struct Barre {
    double gauche, droite, bas, haut;
    QColor couleur;
  };
  QVector<Barre> barres;
  // Indexed by point number; entry 0 is not used.
  QVector<double> cumulPos(n + 1, 0), cumulNeg(n + 1, 0), totaux(n + 1, 0);
  for (int s = 1; s <= ns; ++s)
    for (int p = 1; p <= n; ++p) totaux[p] += std::abs(valeur0(s, p));
  // Starting both at 0 keeps the foot of the bars inside the range.
  ymin = 0;
  ymax = 0;
  if (unSeul) {
    for (int p = 1; p <= n; ++p) {
      auto* b = new QBarSet(m().legende(p));
      // Each point has its own set, zero everywhere but at its own place: for point 2 of 3 the
      // values are 0, v, 0. Stacked, the zeros take no room and each bar keeps its colour and its
      // legend.
      for (int i = 1; i <= n; ++i) b->append(i == p ? valeur0(1, p) : 0.0);
      const QColor col = couleurpalette(m().couleur(p));
      b->setColor(col);
      b->setBorderColor(col.darker(140));
      serie->append(b);
      leg << m().legende(p);
      const double v = valeur0(1, p);
      // Point 3 covers 1.7 to 2.3. A negative value hangs from 0 downwards, so bas is not above
      // haut whatever the sign.
      barres.push_back({p - 1 - largeur / 2, p - 1 + largeur / 2, qMin(0.0, v), qMax(0.0, v), col});
    }
  } else {
    for (int s = 1; s <= ns; ++s) {
      auto* b = new QBarSet(m().legende(s));
      const QColor col = couleurpalette(m().couleur(s));
      b->setColor(col);
      b->setBorderColor(col.darker(140));
      for (int p = 1; p <= n; ++p) {
        double v = valeur0(s, p);
        b->append(v);
        double bas = 0, haut = 0, g = 0, dr = 0;
        if (m().style() == 0) {
          // Side by side, the sets share the width: with 3 sets, the second bar of point 1 goes
          // from -0.3 + 0.2 = -0.1 to 0.1.
          g = p - 1 - largeur / 2 + (s - 1) * largeur / ns;
          dr = g + largeur / ns;
          bas = qMin(0.0, v);
          haut = qMax(0.0, v);
        } else {
          // Shares are taken of the sum of absolute values: 30 and 10 give 75 and 25. A point
          // whose values are all 0 gives 0.
          if (m().style() == 2) v = totaux[p] > 0 ? 100.0 * v / totaux[p] : 0;
          g = p - 1 - largeur / 2;
          dr = p - 1 + largeur / 2;
          // Positive and negative values pile up separately: 5, -2 and 3 cover 0 to 5, -2 to 0 and
          // 5 to 8. The reference lets the last line of the block move the right pile.
          double& cumul = v >= 0 ? cumulPos[p] : cumulNeg[p];
          bas = qMin(cumul, cumul + v);
          haut = qMax(cumul, cumul + v);
          cumul += v;
        }
        // Pushed set by set and, within a set, point by point; the values drawn further down find
        // their set and point from that order.
        barres.push_back({g, dr, bas, haut, col});
      }
      serie->append(b);
      leg << m().legende(s);
    }
  }
  for (const Barre& b : barres) {
    ymin = qMin(ymin, b.bas);
    ymax = qMax(ymax, b.haut);
  }
  // Measured on the range the axis will show, so the relief looks equally deep for small and large
  // values. The floor keeps it above zero when all the bars are flat.
  const double etendue = qMax(1e-9, (m().bornesYFixees() ? m().maxY() - m().minY() : ymax - ymin));
  // Bars side by side are ns times narrower, and so is their depth: with dec.x() at 1 and 3 sets,
  // 0.25 * 0.6 / 3 = 0.05.
  const double dx = relief ? 0.25 * dec.x() * largeur / (unSeul || m().style() != 0 ? 1 : ns) : 0;
  const double dy = relief ? 0.05 * dec.y() * etendue : 0;
  if (relief) {
    // Top and side faces behind the bars: drawn first, covered by the fronts.
    for (const Barre& b : barres) {
      // A bar without height has no faces to show.
      if (b.haut == b.bas) continue;
      // A face is the area between two lines: haut is its upper edge, bas its lower one.
      auto face = [&](QVector<QPointF> haut, QVector<QPointF> bas, const QColor& col) {
        auto* h = new QLineSeries;
        auto* l = new QLineSeries;
        h->append(haut);
        l->append(bas);
        auto* a = aire(h, l);
        a->setColor(col);
        a->setBorderColor(col.darker(120));
        c->addSeries(a);
        cacherLegende(c, a);
      };
      // The top: the back edge, shifted by dx and dy, over the front edge.
      face({{b.gauche + dx, b.haut + dy}, {b.droite + dx, b.haut + dy}}, {{b.gauche, b.haut}, {b.droite, b.haut}},
           ombre(b.couleur, 0.2));
      // The right side: both lines run from front to back, one along the top and one along the
      // foot, with a darker shade than the top.
      face({{b.droite, b.haut}, {b.droite + dx, b.haut + dy}}, {{b.droite, b.bas}, {b.droite + dx, b.bas + dy}},
           ombre(b.couleur, 0.45));
    }
    // Leaves room for the top face of the highest bar.
    ymax += dy;
  }
  c->addSeries(serie);
  marquerLegende(c, serie, leg);
  QObject::connect(serie, &QAbstractBarSeries::clicked, q, [this, serie, unSeul](int index, QBarSet* b) {
    // With one set, each QBarSet stands for a point, so its rank is the point. With several, the
    // rank is the set and index gives the point, counted from 0.
    const int k = int(serie->barSets().indexOf(b)) + 1;
    if (unSeul) Q_EMIT q->elementClique(1, k);
    else Q_EMIT q->elementClique(k, index + 1);
  });
  if (m().valeursSurPoints())
    for (int i = 0; i < barres.size(); ++i) {
      // With 4 points, rectangle 6 gives set 6 / 4 + 1 = 2 and point 6 % 4 + 1 = 3. The qMax
      // guards the division.
      const int s = unSeul ? 1 : i / qMax(1, n) + 1;
      const int p = unSeul ? i + 1 : i % qMax(1, n) + 1;
      const Barre& b = barres[i];
      // Centred on the bar and its relief, above it for a value of 0 or more, at its foot for a
      // negative one. The text is the model's value, even when the bar's height is a percentage.
      annoter(serie, {(b.gauche + b.droite) / 2 + dx / 2, valeur0(s, p) >= 0 ? b.haut + dy : b.bas},
              nombre(valeur0(s, p)),
              texteDefaut());
    }
  QStringList t;
  for (int p = 1; p <= n; ++p) t << m().etiquette(p);
  auto* cx = new QBarCategoryAxis;
  cx->append(textesDistincts(t));
  ax = cx;
}

// Builds lines, areas or scattered points, set by set, with point p at x = p, and returns the
// range of the values. Within a set the relief goes in first, then the drawing itself; the marked
// points of all sets wait in dessus to be added last.
void Graphique::Prive::construireXY(QChart* c, double& ymin, double& ymax) {
  const int n = m().nombrePoints();
  const int ns = qMax(1, m().nombreEnsembles());
  const Famille f = famille(m().type());
  const bool relief = enrelief(m().type());
  const bool marques = m().type() == type::lignespoints;
  // Points of each set; a value that is not a number leaves a gap in lines and
  // points and counts as 0 in areas.
  QVector<QVector<QPointF>> points(ns + 1);
  bool premier = true;
  for (int s = 1; s <= ns; ++s)
    for (int p = 1; p <= n; ++p) {
      double v = m().valeur(s, p);
      if (std::isnan(v) && f == Famille::aires) v = 0;
      // Stacked areas stand on the set below, whose values already include those under it: 3 then
      // 4 is drawn at 7. Gaps became 0 just before, so the sum remains a number.
      if (f == Famille::aires && m().style() == 1 && s > 1) v += points[s - 1][p - 1].y();
      // A gap is stored too, so that index p - 1 remains point p; the range below leaves it out.
      points[s].append({double(p), v});
      if (std::isnan(v)) continue;
      // The first real number sets both bounds, so values from 40 to 50 do not stretch the range
      // down to 0 here. Without one, the caller's zeros stand.
      if (premier) ymin = ymax = v;
      premier = false;
      ymin = qMin(ymin, v);
      ymax = qMax(ymax, v);
    }
  // Areas are filled down to 0, which must therefore be in the range.
  if (f == Famille::aires) ymin = qMin(ymin, 0.0);
  const double etendue = qMax(1e-9, m().bornesYFixees() ? m().maxY() - m().minY() : ymax - ymin);
  const double largeurX = qMax(1, n - 1);
  // The shift is a share of each axis's extent, so it looks alike for 5 points or 50.
  const QPointF dec(0.025 * m().decalageRelief().x() * largeurX, 0.06 * m().decalageRelief().y() * etendue);
  // Cuts a set at its gaps: 1, 2, gap, 4 gives {1, 2} and {4}. Gaps at the start, at the end or in
  // a row add no empty piece. A set made of gaps alone still gives one empty piece, so the lines
  // always have a first series for the legend.
  auto troncons = [](const QVector<QPointF>& pts) {
    QVector<QVector<QPointF>> t(1);
    for (const QPointF& p : pts) {
      if (std::isnan(p.y())) {
        if (!t.last().isEmpty()) t.append(QVector<QPointF>());
        continue;
      }
      t.last().append(p);
    }
    if (t.last().isEmpty() && t.size() > 1) t.removeLast();
    return t;
  };
  QList<QAbstractSeries*> dessus;
  for (int s = 1; s <= ns; ++s) {
    const QColor col = couleurpalette(m().couleur(s));
    const int w = m().epaisseurEnsemble(s) > 0 ? m().epaisseurEnsemble(s) : 2;
    // The lower edge of the area: the set below when stacked, the zero line otherwise.
    const QVector<QPointF> bas0 = [&] {
      QVector<QPointF> b;
      for (int p = 0; p < n; ++p) b.append({double(p + 1), m().style() == 1 && s > 1 ? points[s - 1][p].y() : 0.0});
      return b;
    }();
    if (relief) {
      if (f == Famille::aires) {
        auto* h = new QLineSeries;
        auto* b = new QLineSeries;
        for (int p = 0; p < n; ++p) {
          h->append(points[s][p] + dec);
          b->append(bas0[p] + dec);
        }
        auto* a = aire(h, b);
        a->setColor(ombre(col, 0.45));
        a->setBorderColor(ombre(col, 0.5));
        c->addSeries(a);
        cacherLegende(c, a);
      } else if (f == Famille::lignes) {
        // A ribbon going into depth, one band per segment, under the line itself.
        for (const QVector<QPointF>& t : troncons(points[s]))
          for (int i = 0; i + 1 < t.size(); ++i) {
            auto* h = new QLineSeries;
            auto* b = new QLineSeries;
            // The band lies between the segment and its copy shifted by dec.
            h->append({t[i] + dec, t[i + 1] + dec});
            b->append({t[i], t[i + 1]});
            auto* a = aire(h, b);
            a->setColor(ombre(col, 0.4));
            a->setBorderColor(ombre(col, 0.55));
            c->addSeries(a);
            cacherLegende(c, a);
          }
      }
    }
    QList<QXYSeries*> traces;
    QAbstractSeries* principale = nullptr;
    if (f == Famille::nuage) {
      auto* sc = new QScatterSeries;
      sc->setMarkerShape(m().style() == 1 ? QScatterSeries::MarkerShapeRectangle : QScatterSeries::MarkerShapeCircle);
      sc->setMarkerSize(qMax(8, w * 4));
      sc->setColor(col);
      sc->setBorderColor(col.darker(140));
      // Points are not joined, so one series takes all the pieces and the gaps simply disappear.
      for (const QVector<QPointF>& t : troncons(points[s])) sc->append(t);
      principale = sc;
      traces << sc;
    } else if (f == Famille::aires) {
      auto* haut = new QLineSeries;
      haut->append(points[s]);
      QLineSeries* bas = nullptr;
      if (m().style() == 1 && s > 1) {
        bas = new QLineSeries;
        bas->append(bas0);
      }
      auto* a = aire(haut, bas);
      QColor remplissage = col;
      // Areas that are not stacked overlap, and some transparency keeps the ones behind visible.
      if (ns > 1 && m().style() != 1) remplissage.setAlpha(170);
      a->setColor(remplissage);
      a->setBorderColor(col.darker(130));
      // The upper line belongs to the area and is not in the chart by itself, so the area shows
      // the values.
      if (m().valeursSurPoints()) {
        a->setPointLabelsVisible(true);
        a->setPointLabelsFormat("@yPoint");
        a->setPointLabelsColor(texteDefaut());
      }
      principale = a;
      traces << haut;
    } else {
      // One series per piece, because a single line would bridge the gaps.
      for (const QVector<QPointF>& t : troncons(points[s])) {
        QXYSeries* l = m().style() == 1 ? static_cast<QXYSeries*>(new QSplineSeries) : new QLineSeries;
        l->append(t);
        l->setPen(QPen(col, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (marques || t.size() == 1) {  // a lone day between gaps still shows
          l->setPointsVisible(true);
          l->setMarkerSize(qMax(7.0, w * 3.0));
        }
        traces << l;
      }
      // The first piece speaks for the whole set in the legend; the others join the chart below
      // with their markers hidden.
      principale = traces.first();
    }
    for (QXYSeries* xy : traces) {
      if (m().valeursSurPoints() && f != Famille::aires) {
        xy->setPointLabelsVisible(true);
        xy->setPointLabelsFormat("@yPoint");
        xy->setPointLabelsColor(texteDefaut());
        xy->setPointLabelsClipping(false);
      }
      QObject::connect(xy, &QXYSeries::clicked, q, [this, s, n](const QPointF& pt) {
        // A click between points goes to the nearest one, 3.4 to point 3, and is then held within
        // 1 to n.
        Q_EMIT q->elementClique(s, qBound(1, int(std::lround(pt.x())), qMax(1, n)));
      });
    }
    // The legend markers exist once the series is in the chart, so marquerLegende comes after.
    c->addSeries(principale);
    marquerLegende(c, principale, {m().legende(s)});
    for (QXYSeries* xy : traces)
      if (xy != principale && f == Famille::lignes) {
        c->addSeries(xy);
        cacherLegende(c, xy);
      }
    // Marked points: a larger dot over the line.
    QVector<QPointF> marquees;
    for (int p = 1; p <= n; ++p)
      if (m().attribut(s, p) && !std::isnan(points[s][p - 1].y())) marquees.append(points[s][p - 1]);
    if (!marquees.isEmpty()) {
      auto* sc = new QScatterSeries;
      sc->append(marquees);
      sc->setColor(col);
      sc->setMarkerSize(14);
      dessus << sc;
    }
  }
  for (QAbstractSeries* s : dessus) {
    c->addSeries(s);
    cacherLegende(c, s);
  }
  if (relief) {
    // The relief may go up or down depending on the sign of dec.y(), so one bound grows and the
    // other stays.
    ymax = qMax(ymax, ymax + dec.y());
    ymin = qMin(ymin, ymin + dec.y());
  }
}

// Builds the vertical axis: fixed bounds with texts per level, fixed bounds with numbers, or a
// range fitted to the values received. The caller adds it to the chart.
QAbstractAxis* Graphique::Prive::axeY(double ymin, double ymax) {
  if (m().bornesYFixees()) {
    double lo = m().minY(), hi = m().maxY();
    // Bounds that are equal or reversed are replaced by a range of 1 above the lower one.
    if (hi <= lo) hi = lo + 1;
    const int intervalles = qMax(1, m().intervallesY());
    if (!m().niveauxY().isEmpty()) {
      auto* a = new QCategoryAxis;
      a->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
      a->setStartValue(lo);
      QStringList t;
      // Four intervals have five levels, both ends included. A level without a text shows its
      // value.
      for (int k = 1; k <= intervalles + 1; ++k)
        t << (m().niveauY(k).isEmpty() ? nombre(m().valeurNiveau(k)) : m().niveauY(k));
      // Category labels must differ from one another, and two levels may have the same text.
      t = textesDistincts(t);
      for (int k = 1; k <= intervalles + 1; ++k) a->append(t[k - 1], m().valeurNiveau(k));
      a->setRange(lo, hi);
      return a;
    }
    auto* a = new QValueAxis;
    a->setRange(lo, hi);
    // Ticks count both ends too, so at least 2 are needed.
    a->setTickCount(qMax(2, intervalles + 1));
    a->setLabelFormat("%g");
    return a;
  }
  auto* a = new QValueAxis;
  // When all the values are 5, this gives 5 to 6, and the next line extends it to 0 to 6.
  if (ymax <= ymin) ymax = ymin + 1;
  a->setRange(qMin(0.0, ymin), ymax);
  // Widens the range to round limits, so the axis may go beyond ymax.
  a->applyNiceNumbers();
  a->setLabelFormat("%g");
  return a;
}

// Adds the lines asked for by the bits of code, which combine freely, for each set. It needs the
// axes in the chart already, since each line is attached as it is made.
void Graphique::Prive::lignesStats(QChart* c, QAbstractAxis* ax, QAbstractAxis* ay, bool categories) {
  const int code = m().lignesStats();
  if (code == 0 || m().nombrePoints() < 1) return;
  const int ce = m().couleurTexte(element::lignesstats);
  const QColor col = couleurpalette(ce >= 0 ? ce : 9);
  const int n = m().nombrePoints();
  // Bars are centred on 0 to n - 1 with half a category on each side, so 4 points run from -0.5 to
  // 3.5. The other charts run from 1 to 4.
  const double x0 = categories ? -0.5 : 1, x1 = categories ? n - 0.5 : n;
  auto trait = [&](double ya, double yb, Qt::PenStyle st) {
    auto* l = new QLineSeries;
    l->append(x0, ya);
    l->append(x1, yb);
    l->setPen(QPen(col, 1.5, st));
    c->addSeries(l);
    l->attachAxis(ax);
    l->attachAxis(ay);
    // These lines stay out of the legend.
    cacherLegende(c, l);
  };
  for (int s = 1; s <= qMax(1, m().nombreEnsembles()); ++s) {
    QVector<QPointF> pts;
    for (int p = 1; p <= n; ++p)
      if (!std::isnan(m().valeur(s, p))) pts.append({categories ? p - 1.0 : double(p), m().valeur(s, p)});
    const Statistiques st = statistiques(pts);
    if (code & stats::moyenne) trait(st.moyenne, st.moyenne, Qt::SolidLine);
    if (code & stats::minmax) {
      trait(st.min, st.min, Qt::DashLine);
      trait(st.max, st.max, Qt::DashLine);
    }
    if (code & stats::ecarttype) {
      trait(st.moyenne - st.ecart, st.moyenne - st.ecart, Qt::DotLine);
      trait(st.moyenne + st.ecart, st.moyenne + st.ecart, Qt::DotLine);
    }
    // The trend is worked out at both ends; being straight, two points are enough.
    if (code & stats::tendance) trait(st.a + st.b * x0, st.a + st.b * x1, Qt::DashDotLine);
  }
}

// Gives each marker of the series its text and hides those without one. The series must already be
// in the chart, because its markers exist from then on.
void Graphique::Prive::marquerLegende(QChart* c, QAbstractSeries* s, const QStringList& legendes) {
  const QList<QLegendMarker*> mk = c->legend()->markers(s);
  for (int i = 0; i < mk.size(); ++i) {
    const QString t = i < legendes.size() ? legendes[i] : QString();
    mk[i]->setLabel(t);
    mk[i]->setVisible(!t.isEmpty());
    avecLegende = avecLegende || !t.isEmpty();
  }
}

void Graphique::Prive::cacherLegende(QChart* c, QAbstractSeries* s) {
  for (QLegendMarker* mk : c->legend()->markers(s)) mk->setVisible(false);
}

// Only records the text and its place: the chart has neither its axes nor its size yet. The item
// has no parent until placerTextes gives it one.
void Graphique::Prive::annoter(QAbstractSeries* s, QPointF valeur, const QString& texte, const QColor& couleur) {
  auto* t = new QGraphicsSimpleTextItem(texte);
  QFont f = t->font();
  f.setPointSize(8);
  t->setFont(f);
  t->setBrush(couleur);
  annotations.push_back({t, valeur, s});
}

// Puts each free text where the present layout wants it. It can run again at will, and must do so
// after each change of size.
void Graphique::Prive::placerTextes() {
  if (!chart) return;
  const QRectF r = chart->rect();
  const QRectF zone = chart->plotArea();
  if (texteBas) {
    const QRectF b = texteBas->boundingRect();
    // Centred, 6 pixels above the lower edge, in the margin reserved by construire.
    texteBas->setPos(r.center().x() - b.width() / 2, r.bottom() - b.height() - 6);
  }
  if (texteGauche) {
    const QRectF b = texteGauche->boundingRect();
    // Centred on the left edge of the plot, but kept at least 4 pixels inside the chart, so that a
    // long title is not cut.
    texteGauche->setPos(qMax(4.0, zone.left() - b.width() / 2), zone.top() - b.height() - 6);
  }
  for (Annotation& a : annotations) {
    if (!a.texte->parentItem()) {
      // On the first pass the chart becomes the owner, and the high Z value keeps the text above
      // the series.
      a.texte->setParentItem(chart);
      a.texte->setZValue(100);
    }
    // The series must be attached to its axes for this conversion.
    const QPointF p = chart->mapToPosition(a.valeur, a.serie);
    const QRectF b = a.texte->boundingRect();
    // Above the point for a value of 0 or more, below it for a negative one, so the text does not
    // cover the bar.
    a.texte->setPos(p.x() - b.width() / 2, a.valeur.y() >= 0 ? p.y() - b.height() - 1 : p.y() + 1);
  }
}

void Graphique::Prive::appliquerFond() {
  if (!chart) return;
  if (imageVisible()) {
    const QSize t = chart->size().toSize().expandedTo(QSize(1, 1));
    // Stretched from the picture as loaded, not from the last scaled copy, so repeated resizing
    // does not blur it. The proportions are not kept.
    chart->setBackgroundBrush(QBrush(QPixmap::fromImage(image.scaled(t, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))));
  } else {
    chart->setBackgroundBrush(couleurFond());
  }
  chart->setBackgroundPen(Qt::NoPen);
  vue->setBackgroundBrush(couleurFond());
}

// --- output

QImage Graphique::rendu(QSize taille, qreal finesse) {
  // An output may be asked for before the control was ever shown, with its chart not built yet.
  d_->assurer();
  // Without a size given, the picture matches the screen; a control that is hidden or still too
  // narrow gets 800 by 600.
  if (taille.isEmpty()) taille = isVisible() && width() > 50 ? d_->vue->size() : QSize(800, 600);
  QImage img(taille * finesse, QImage::Format_ARGB32_Premultiplied);
  // For 800 by 600 and a finesse of 3, the image has 2400 by 1800 pixels, but the painter still
  // counts in 800 by 600, so texts and lines keep their proportions.
  img.setDevicePixelRatio(finesse);
  img.fill(couleurpalette(modele_.fond()));
  const QSizeF avant = d_->chart->size();
  const bool autreTaille = QSizeF(taille) != avant;
  // The chart on screen is borrowed at the wanted size and put back after the drawing. The
  // background picture and the texts depend on the size, so both are redone each time.
  if (autreTaille) {
    d_->chart->resize(taille);
    d_->appliquerFond();
    d_->placerTextes();
  }
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The same rectangle on both sides: the scene is drawn without scaling.
  d_->vue->scene()->render(&p, QRectF(QPointF(0, 0), QSizeF(taille)), QRectF(QPointF(0, 0), QSizeF(taille)));
  p.end();
  if (autreTaille) {
    d_->chart->resize(avant);
    d_->appliquerFond();
    d_->placerTextes();
  }
  return img;
}

bool Graphique::enregistrerImage(const QString& fichier, bool vectoriel, QString* raison) {
  // Encoded in memory first: QImage::save onto the target leaves a cut file on a full disk.
  QBuffer tampon;
  tampon.open(QIODevice::WriteOnly);
  if (!vectoriel) {
    // The file's suffix chooses the format: "courbe.png" gives "PNG". A suffix that Qt cannot
    // write makes save fail, and the target is not touched.
    if (!rendu().save(&tampon, QFileInfo(fichier).suffix().toUpper().toLatin1().constData())) {
      if (raison) *raison = erreurs::raison(erreurs::accesChemin);
      return false;
    }
  } else {
    // The other branch gets this from rendu.
    d_->assurer();
    const QSize taille = isVisible() && width() > 50 ? d_->vue->size() : QSize(800, 600);
    QSvgGenerator g;
    g.setOutputDevice(&tampon);
    g.setSize(taille);
    g.setViewBox(QRect(QPoint(0, 0), taille));
    g.setTitle(modele_.titre());
    const QSizeF avant = d_->chart->size();
    // Resized for the drawing and put back afterwards, as in rendu.
    d_->chart->resize(taille);
    d_->placerTextes();
    QPainter p(&g);
    d_->vue->scene()->render(&p, QRectF(QPointF(0, 0), QSizeF(taille)), QRectF(QPointF(0, 0), QSizeF(taille)));
    // Ending the painter completes the SVG in the buffer, so it must come before the data is read.
    p.end();
    d_->chart->resize(avant);
    d_->placerTextes();
  }
  try {
    // Both formats meet here: the complete bytes replace the file, and a failure comes back as a
    // reason.
    ecrituresure::remplacer(fichier, tampon.data());
    return true;
  } catch (const ErreurExecution& e) {
    if (raison) *raison = erreurs::raison(e);
    return false;
  }
}

void Graphique::copier() {
  const QImage img = rendu();
  auto* md = new QMimeData;
  // Offered as an image and as PNG and BMP bytes, so a program that reads only one of them can
  // still paste.
  md->setImageData(img);
  QByteArray png, bmp;
  QBuffer bp(&png), bb(&bmp);
  bp.open(QIODevice::WriteOnly);
  bb.open(QIODevice::WriteOnly);
  img.save(&bp, "PNG");
  img.save(&bb, "BMP");
  md->setData(QStringLiteral("image/png"), png);
  md->setData(QStringLiteral("image/bmp"), bmp);
  // The clipboard takes ownership of md.
  QApplication::clipboard()->setMimeData(md);
}

bool Graphique::imageLisible() const {
  // Loads the picture if the path has changed, so the answer holds even before a drawing.
  d_->chargerImage();
  // Having no picture counts as readable; false means a path is set but could not be loaded.
  return modele_.image().isEmpty() || !d_->image.isNull();
}

impression::Issue Graphique::imprimer(QPrinter* sur, int stylimpression, int orientation, bool ajuster,
                                      const std::function<void()>& preparer) {
  // The style joins two choices: 0 grey, 1 colour, 2 grey with a frame, 3 colour with a frame.
  const bool couleurs = stylimpression == 1 || stylimpression == 3;
  const bool cadre = stylimpression >= 2;
  impression::Travail t;
  t.orientation = orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
  t.pret = preparer;
  t.fenetre = this;
  return impression::imprimer(
      [&](QPainter& p, QPagedPaintDevice& page, int dpi) {
        // Grey in the picture itself: the same on any printer.
        QImage img = rendu(QSize(), 3.0);
        if (!couleurs) img = img.convertToFormat(QImage::Format_Grayscale8);
        const QRectF zone = page.pageLayout().paintRectPixels(dpi);
        // The 3.0 undoes the finesse asked of rendu, then screen pixels at 96 per inch become
        // printer dots: 800 pixels at 600 dpi give 800 * 6.25 = 5000.
        const QSizeF naturelle = QSizeF(img.size()) / 3.0 * (dpi / 96.0);
        QSizeF taille = naturelle;
        // A chart too large for the page is reduced in any case; ajuster also enlarges a small
        // one. The proportions are kept.
        if (ajuster || taille.width() > zone.width() || taille.height() > zone.height())
          taille = naturelle.scaled(zone.size(), Qt::KeepAspectRatio);
        // Centred across the page and placed at the top.
        const QRectF cible(QPointF((zone.width() - taille.width()) / 2, 0), taille);
        p.drawImage(cible, img);
        if (cadre) {
          // One point wide (1/72 inch) at any resolution.
          p.setPen(QPen(Qt::black, dpi / 72.0));
          p.drawRect(cible);
        }
        return true;
      },
      t, sur);
}

void Graphique::ouvrirEditeur() {
  EditeurGraphique e(modele_, this);
  if (ui::executerModal(&e) == QDialog::Accepted) {
    // The dialog holds its own copy of the values, so cancelling leaves the model as it was.
    e.appliquer(modele_);
    dessiner();
  }
}
