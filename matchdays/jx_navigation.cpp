// Moving between match days (scroll bar lcb and day bar kjo), the day label,
// the date of the day, and the stored positions of the movable labels.
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>

#include "core/dates.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/twips.h"
#include "matchdays/jx.h"
#include "matchdays/jx_journee.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"

namespace {

constexpr uint32_t cyan = couleurs::rgb(0, 255, 255);
constexpr uint32_t jaunepale = couleurs::rgb(255, 255, 192);
const QString libellenavigation = QStringLiteral("\"lcb_Change\" de JX");

void couleurjour(Grille* kjo, int col, uint32_t fond) {
  if (col < 1 || col > kjo->MaxCols()) return;
  kjo->setCol(col);
  kjo->setRow(1);
  kjo->setBackColor(fond);
}

}  // namespace

void jx::construirenavigation() {
  fr = new QFrame(this);
  fr->setObjectName(QStringLiteral("fr"));
  fr->setFrameShape(QFrame::StyledPanel);
  fr->setAutoFillBackground(true);
  fr->setMouseTracking(true);
  fr->installEventFilter(this);
  kjo = new Grille(fr);
  kjo->setObjectName(QStringLiteral("kjo"));
  kjo->setMaxRows(1);
  kjo->setMaxCols(1);
  kjo->setColHeadersShow(false);
  kjo->setRowHeadersShow(false);
  kjo->setScrollBars(0);
  kjo->setColWidth(-1, 420);
  kjo->setRowHeight(1, 300);
  kjo->setCol(-1);
  kjo->setRow(-1);
  kjo->setLock(true);
  kjo->setTypeHAlign(alignement::centre);
  kjo->setProtect(true);
  kjo->setMouseTracking(true);
  connect(kjo, &Grille::Click, this, [this](int c, int) { souspiege(libellenavigation, [&] { kjo_Click(c); }); });
  connect(kjo, &Grille::LeaveCell, this, [this](int c, int, int nc, int, bool&) {
    souspiege(libellenavigation, [&] { kjo_LeaveCell(c, nc); });
  });
  connect(kjo, &Grille::MouseMove, this, [this](int, int, double x, double y) {
    int c = 0, r = 0;
    kjo->GetCellFromScreenCoord(c, r, x, y);
    if (c > 0) kjo->setToolTip(QStringLiteral("Cliquez pour afficher la ") + texteordinal(c, 0, QStringLiteral("journée ")));
  });
  lcb = new QScrollBar(Qt::Horizontal, fr);
  lcb->setObjectName(QStringLiteral("lcb"));
  lcb->setRange(1, 1);
  lcb->setTracking(false);
  connect(lcb, &QScrollBar::valueChanged, this, [this](int v) { souspiege(libellenavigation, [&] { lcb_Change(v); }); });
  connect(lcb, &QScrollBar::sliderMoved, this, [this](int v) { souspiege(libellenavigation, [&] { lcb_Scroll(v); }); });
  for (int i = 0; i < 2; ++i) {
    mul[size_t(i)] = new QLabel(fr);
    mul[size_t(i)]->setObjectName(QStringLiteral("mul%1").arg(i));
  }
  QFont f = mul[0]->font();
  f.setBold(true);
  f.setPointSize(11);
  mul[0]->setFont(f);
  mul[0]->setStyleSheet(QStringLiteral("color: #000080;"));
  const char* legendes[2] = {"Buts domicile", "Buts extérieur"};
  const char* bulles[2] = {"Buts marqués à domicile ", "Buts marqués à l'extérieur "};
  for (int i = 0; i < 3; ++i) {
    nbu[size_t(i)] = new QLabel(fr);
    nbu[size_t(i)]->setObjectName(QStringLiteral("nbu%1").arg(i));
    nbu[size_t(i)]->setAlignment(Qt::AlignCenter);
    nbu[size_t(i)]->setFrameShape(QFrame::Panel);
    nbu[size_t(i)]->setFrameShadow(QFrame::Sunken);
    nbu[size_t(i)]->setMinimumWidth(36);
    nbu[size_t(i)]->setFont(f);
    nbu[size_t(i)]->setMouseTracking(true);
    nbu[size_t(i)]->installEventFilter(this);
    if (i < 2) {
      nbu[size_t(i)]->setToolTip(QString::fromUtf8(bulles[i]));
      eti[size_t(i)] = new QLabel(QString::fromUtf8(legendes[i]), fr);
    }
  }
}

void jx::barjourn(int16_t journee) {
  const Globales& g = G();
  const bool dessin = kjo->ReDraw();
  kjo->setReDraw(false);
  const int n = std::max<int>(1, g.nbjournees);
  kjo->setMaxCols(n);
  kjo->setVisibleCols(n);
  for (int i = 1; i <= n; ++i) {
    kjo->SetText(i, 1, QString::number(i));
    couleurjour(kjo, i, i == journee ? cyan : jaunepale);
  }
  kjo->SetActiveCell(journee, 1);
  kjo->setLeftCol(1);
  kjo->setReDraw(dessin);
  disposer();
}

void jx::kjo_LeaveCell(int c, int nc) {
  if (nc == -1) return;
  lcb->setMaximum(kjo->MaxCols());
  couleurjour(kjo, c, jaunepale);
  couleurjour(kjo, nc, cyan);
  lcb->setValue(nc);
}

void jx::kjo_Click(int col) {
  if (G().dblclic) return;
  if (col >= 1) lcb->setValue(col);
}

void jx::libellejour(int jour) {
  mul[0]->setText(jxjournee::libellejournee(jour));
  mul[0]->adjustSize();
}

void jx::lcb_Change(int valeur) {
  Globales& g = G();
  if (!ouvert_) return;
  // Asked while the grid still shows the day being left: Yes saves that day.
  // A value refused in the cell's editor keeps that day on screen.
  if (!demandersauver()) {
    const QSignalBlocker bloque(lcb);
    lcb->setValue(journeeaffichee_);
    libellejour(journeeaffichee_);
    return;
  }
  const int ancien = journeeaffichee_;
  g.journee = int16_t(valeur);
  couleurjour(kjo, ancien, jaunepale);
  couleurjour(kjo, g.journee, cyan);
  libellejour(g.journee);
  // The half-time view when it is on (inscr hands over to mitp).
  inscr();
  kjo->SetActiveCell(g.journee, 1);
}

void jx::lcb_Scroll(int valeur) {
  libellejour(valeur);
  couleurjour(kjo, kjo->ActiveCol(), jaunepale);
  couleurjour(kjo, valeur, cyan);
  kjo->SetActiveCell(valeur, 1);
}

void jx::lbd_MouseUp(Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
  Globales& g = G();
  if (bouton != Qt::RightButton) return;
  if (touches == Qt::ControlModifier) {
    QString date = ui::inputbox(QStringLiteral("Tapez la date de la journée sous la forme JJMMAAAA \r\n"
                                               " ATTENTION !!  il faut Toujours 8 Chiffres sans espace.\r\n\r\n"
                                               "Exemple 26041997 = Samedi 26 Avril 1997"),
                                QStringLiteral("Date de la journée"), QStringLiteral(" "));
    if (enleverblancs(date).isEmpty()) return;
    const QString normale = normaliserdate(date, 0);
    const QString chiffres = normale.mid(0, 2) + normale.mid(3, 2) + normale.mid(6, 4);
    if (!QDate::fromString(chiffres, QStringLiteral("ddMMyyyy")).isValid()) {
      ui::msgbox(QStringLiteral("Cette date n'est pas valable.\r\n\r\nTapez 8 chiffres sans espace, par exemple "
                                "26041997 pour le Samedi 26 Avril 1997."),
                 ui::style::Critique, QStringLiteral("Date de la journée"));
      return;
    }
    lbd->setText(datelongue(chiffres, 0));
    lbd->adjustSize();
    journeemodifiee = -1;
    return;
  }
  g.controleactif = lbd;
  if (QWidget* cale = fenetres::afficher(QStringLiteral("Cale"))) {
    cale->setWindowTitle(QStringLiteral("Date de la journée n° ") + QString::number(journeeaffichee_));
    cale->move(mapToGlobal(QPoint(lbd->x() + lbd->width() / 2, lbd->y() + int(enpixels(1200)))));
  }
}

void jx::puterlb() {
  Globales& g = G();
  auto tw = [](int pixels) { return Valeur::simple(float(entwips(pixels))); };
  const int h = hautmenus();
  lireparametres(3);
  g.enrpara[36] = tw(lbd->x());
  g.enrpara[37] = tw(lbd->y() - h);
  g.enrpara[41] = tw(exemp->x());
  g.enrpara[42] = tw(exemp->y() - h);
  ecrireparametres(3);
  lireparametres(1);
  g.enrpara[0] = tw(mlog->x());
  g.enrpara[1] = tw(mlog->y() - h);
  ecrireparametres(1);
}
