// Moving between match days (scroll bar lcb and day bar kjo), the day label,
// the date of the day, and the stored positions of the movable labels.
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>

#include "core/dates.h"
#include "core/fenetrage.h"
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

// cyan marks the current day in the bar and jaunepale the others; the methods below keep to one
// cyan cell by clearing the old day before or while colouring the new one.
constexpr uint32_t cyan = couleurs::rgb(0, 255, 255);
constexpr uint32_t jaunepale = couleurs::rgb(255, 255, 192);
// Shared by the day bar and the scroll bar handlers, so an error in any of them is reported under
// this one label.
const QString libellenavigation = QStringLiteral("\"lcb_Change\" de JX");

// Ignores a column outside the bar, so callers may pass 0 or a day with no cell. As a side effect
// the grid's Col and Row stay on the coloured cell.
void couleurjour(Grille* kjo, int col, uint32_t fond) {
  if (col < 1 || col > kjo->MaxCols()) return;
  kjo->setCol(col);
  kjo->setRow(1);
  kjo->setBackColor(fond);
}

// A typed date as its eight digits DDMMYYYY, and whether that is a day of the calendar.
QString chiffresdate(QString tapee) {
  // The normalised date has separators at positions 2 and 5, which the three cuts skip:
  // "26/04/1997" becomes 26, 04 and 1997, joined as 26041997.
  const QString normale = normaliserdate(tapee, 0);
  return normale.mid(0, 2) + normale.mid(3, 2) + normale.mid(6, 4);
}
// QDate refuses impossible days: 31022024 has eight digits but gives false. An empty string is
// false too.
bool dateValable(const QString& chiffres) { return QDate::fromString(chiffres, QStringLiteral("ddMMyyyy")).isValid(); }

}  // namespace

void jx::construirenavigation() {
  fr_ = new QFrame(this);
  fr_->setObjectName(QStringLiteral("fr"));
  fr_->setFrameShape(QFrame::StyledPanel);
  fr_->setAutoFillBackground(true);
  fr_->setMouseTracking(true);
  fr_->installEventFilter(this);
  kjo_ = new Grille(fr_);
  kjo_->setObjectName(QStringLiteral("kjo"));
  kjo_->setMaxRows(1);
  kjo_->setMaxCols(1);
  kjo_->setColHeadersShow(false);
  kjo_->setRowHeadersShow(false);
  kjo_->setScrollBars(0);
  kjo_->setColWidth(-1, 420);
  kjo_->setRowHeight(1, 300);
  // With -1 for both, the lock and the centring apply to the whole grid and not to a single cell.
  kjo_->setCol(-1);
  kjo_->setRow(-1);
  kjo_->setLock(true);
  kjo_->setTypeHAlign(alignement::centre);
  kjo_->setProtect(true);
  kjo_->setMouseTracking(true);
  connect(kjo_, &Grille::Click, this, [this](int c, int) { souspiege(libellenavigation, [&] { kjo_Click(c); }); });
  connect(kjo_, &Grille::LeaveCell, this, [this](int c, int, int nc, int, bool&) {
    souspiege(libellenavigation, [&] { kjo_LeaveCell(c, nc); });
  });
  connect(kjo_, &Grille::MouseMove, this, [this](int, int, double x, double y) {
    int c = 0, r = 0;
    // c starts at 0 so that the tip is left unchanged unless a column is found under the pointer.
    kjo_->GetCellFromScreenCoord(c, r, x, y);
    if (c > 0) kjo_->setToolTip(QStringLiteral("Cliquez pour afficher la ") + texteordinal(c, 0, QStringLiteral("journée ")));
  });
  lcb_ = new BarreNavigation(Qt::Horizontal, fr_);
  lcb_->setObjectName(QStringLiteral("lcb"));
  lcb_->setRange(1, 1);
  // Without tracking, dragging does not change the value until the slider is released. Meanwhile
  // sliderMoved drives lcb_Scroll, which previews the day without loading it.
  lcb_->setTracking(false);
  connect(lcb_, &BarreNavigation::changement, this, [this](int v) { souspiege(libellenavigation, [&] { lcb_Change(v); }); });
  connect(lcb_, &QScrollBar::sliderMoved, this, [this](int v) { souspiege(libellenavigation, [&] { lcb_Scroll(v); }); });
  for (int i = 0; i < 2; ++i) {
    mul_[size_t(i)] = new QLabel(fr_);
    mul_[size_t(i)]->setObjectName(QStringLiteral("mul%1").arg(i));
  }
  QFont f = mul_[0]->font();
  f.setBold(true);
  f.setPointSize(11);
  mul_[0]->setFont(f);
  mul_[0]->setStyleSheet(QStringLiteral("color: #000080;"));
  const char* legendes[2] = {"Buts domicile", "Buts extérieur"};
  const char* bulles[2] = {"Buts marqués à domicile ", "Buts marqués à l'extérieur "};
  for (int i = 0; i < 3; ++i) {
    nbu_[size_t(i)] = new QLabel(fr_);
    nbu_[size_t(i)]->setObjectName(QStringLiteral("nbu%1").arg(i));
    nbu_[size_t(i)]->setAlignment(Qt::AlignCenter);
    nbu_[size_t(i)]->setFrameShape(QFrame::Panel);
    nbu_[size_t(i)]->setFrameShadow(QFrame::Sunken);
    nbu_[size_t(i)]->setMinimumWidth(36);
    nbu_[size_t(i)]->setFont(f);
    nbu_[size_t(i)]->setMouseTracking(true);
    nbu_[size_t(i)]->installEventFilter(this);
    // The third counter has neither tip nor caption, and the two text arrays stop at index 1.
    if (i < 2) {
      nbu_[size_t(i)]->setToolTip(QString::fromUtf8(bulles[i]));
      eti_[size_t(i)] = new QLabel(QString::fromUtf8(legendes[i]), fr_);
    }
  }
}

void jx::barjourn(int16_t journee) {
  const Globales& g = G();
  // The previous state is restored at the end, not forced to true, so a caller that has already
  // suspended drawing keeps it suspended.
  const bool dessin = kjo_->ReDraw();
  kjo_->setReDraw(false);
  // A championship with no day yet still gets one column.
  const int n = std::max<int>(1, g.nbjournees);
  kjo_->setMaxCols(n);
  kjo_->setVisibleCols(n);
  for (int i = 1; i <= n; ++i) {
    kjo_->SetText(i, 1, QString::number(i));
    couleurjour(kjo_, i, i == journee ? cyan : jaunepale);
  }
  kjo_->SetActiveCell(journee, 1);
  kjo_->setLeftCol(1);
  kjo_->setReDraw(dessin);
  // The number of columns may have changed, so the layout is redone.
  disposer();
}

void jx::kjo_LeaveCell(int c, int nc) {
  // -1 means there is no destination cell, so the highlight stays where it is.
  if (nc == -1) return;
  // The range must be widened first: a scroll bar clamps its value, and with a maximum of 1 a move
  // to day 5 would end on day 1.
  lcb_->setMaximum(kjo_->MaxCols());
  couleurjour(kjo_, c, jaunepale);
  couleurjour(kjo_, nc, cyan);
  lcb_->setValue(nc);
}

void jx::kjo_Click(int col) {
  if (G().dblclic) return;
  if (col >= 1) lcb_->setValue(col);
}

void jx::libellejour(int jour) {
  mul_[0]->setText(jxjournee::libellejournee(jour));
  mul_[0]->adjustSize();
}

// Puts the day bar, the scroll bar and the label on one day without loading it. The blocker keeps
// setValue from starting another day change through lcb_Change.
void jx::montrerjourbarre(int jour) {
  for (int c = 1; c <= kjo_->MaxCols(); ++c) couleurjour(kjo_, c, c == jour ? cyan : jaunepale);
  kjo_->SetActiveCell(jour, 1);
  const QSignalBlocker bloque(lcb_);
  lcb_->setValue(jour);
  libellejour(jour);
}

void jx::lcb_Change(int valeur) {
  Globales& g = G();
  // Value changes made before the window is open must not load a day or ask about saving.
  if (!ouvert_) return;
  // Asked while the grid, the day bar and the scroll bar still show the day
  // being left: Yes saves that day. A value refused in the cell's editor keeps
  // that day on screen.
  if (journeeaffichee_ > 0) montrerjourbarre(journeeaffichee_);
  // If either step refuses, nothing has to be undone: g.journee has not moved and montrerjourbarre
  // has already put the bars back on the old day.
  if (!editionsfinies() || !demandersauver()) return;
  {
    // The scroll bar was just set back to the old day, so the requested value is put in again,
    // blocked so as not to re-enter this method. Going from 3 to 5, it shows 5, then 3 during the
    // question, then 5.
    const QSignalBlocker bloque(lcb_);
    lcb_->setValue(valeur);
  }
  const int ancien = journeeaffichee_;
  // Must come before inscr, which takes no argument and so has to find the new day in the globals.
  g.journee = int16_t(valeur);
  couleurjour(kjo_, ancien, jaunepale);
  couleurjour(kjo_, g.journee, cyan);
  libellejour(g.journee);
  // The half-time view when it is on (inscr hands over to mitp).
  inscr();
  kjo_->SetActiveCell(g.journee, 1);
}

void jx::lcb_Scroll(int valeur) {
  libellejour(valeur);
  // The active column remembers the day previewed last. It is cleared here and moved at the end,
  // so the next step of the drag knows which cell to reset.
  couleurjour(kjo_, kjo_->ActiveCol(), jaunepale);
  couleurjour(kjo_, valeur, cyan);
  kjo_->SetActiveCell(valeur, 1);
}

void jx::lbd_MouseUp(Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
  Globales& g = G();
  if (bouton != Qt::RightButton) return;
  if (touches == Qt::ControlModifier) {
    QString date = ui::inputbox(QStringLiteral("Tapez la date de la journée sous la forme JJMMAAAA \r\n"
                                               " ATTENTION !!  il faut Toujours 8 Chiffres sans espace.\r\n\r\n"
                                               "Exemple 26041997 = Samedi 26 Avril 1997"),
                                QStringLiteral("Date de la journée"), QStringLiteral(" "),
                                [](const QString& t) -> std::optional<ui::Refus> {
                                  // Blank input is accepted so the user can leave the box without
                                  // a date; the preset single space counts as blank.
                                  if (enleverblancs(t).isEmpty() || dateValable(chiffresdate(t))) return std::nullopt;
                                  ui::Refus r;
                                  r.message = QStringLiteral(
                                      "Cette date n'est pas valable.\r\n\r\nTapez 8 chiffres sans espace, par exemple "
                                      "26041997 pour le Samedi 26 Avril 1997.");
                                  return r;
                                });
    // Blank leaves the label and the modified flag as they were.
    if (enleverblancs(date).isEmpty()) return;
    const QString chiffres = chiffresdate(date);
    lbd_->setText(datelongue(chiffres, 0));
    lbd_->adjustSize();
    // Marks the day as changed, since the new date is so far only in the label.
    journeemodifiee_ = -1;
    return;
  }
  // Set before the calendar opens, to record the date label as the control concerned.
  g.controleactif = lbd_;
  if (QWidget* cale = fenetres::afficher(QStringLiteral("Cale"))) {
    cale->setWindowTitle(QStringLiteral("Date de la journée n° ") + QString::number(journeeaffichee_));
    placerfenetre(cale, mapToGlobal(QPoint(lbd_->x() + lbd_->width() / 2, lbd_->y() + int(enpixels(1200)))));
  }
}

bool jx::puterlb() {
  auto tw = [](int pixels) { return Valeur::simple(float(entwips(pixels))); };
  // Heights are stored without the menu bar: a label at y = 120 under a 20 pixel bar is saved as
  // 100 pixels, in twips. Code that reads them back has to add the bar's height again.
  const int h = hautmenus();
  // Two records are written in turn: if the third cannot be changed the first is not attempted,
  // and false is returned.
  if (!modifierparametres(3, [&](ParaRec& r3) {
        r3[36] = tw(lbd_->x());
        r3[37] = tw(lbd_->y() - h);
        r3[41] = tw(exemp_->x());
        r3[42] = tw(exemp_->y() - h);
      }))
    return false;
  return modifierparametres(1, [&](ParaRec& r1) {
    r1[0] = tw(mlog_->x());
    r1[1] = tw(mlog_->y() - h);
  });
}
