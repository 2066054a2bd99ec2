// The date picker: its month grid from 1900 to 2050, its stored check box,
// and its hand-over to the championship window's date label (choice, drop,
// "Annuler", plain mode).
#include <QCheckBox>
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "championships/cale.h"
#include "core/boutonimage.h"
#include "socle/horloge.h"
#include "core/tables.h"
#include "matchdays/jx_fixture.h"
#include "matchdays/jx_journee.h"
#include "platform/glisser/glisser.h"

namespace {

// Drives the date picker by itself, then together with the championship window whose date label it
// fills. Opened by a right click on that label it is in date mode, where a day can be dragged or
// entered; opened from the menu it is in simple mode, where Enter is the one way through. A chosen
// date first changes the label and marks the day as modified, and valider() then writes it into
// the day's records. Today's date and the drag launcher are replaced for the whole process, so
// TearDown has to put them back.
class FenetreCale : public FenetreJx {
 protected:
  void SetUp() override {
    FenetreJx::SetUp();
    remplirtables();
    // Today decides the month shown at opening, the active cell and whether the button back to
    // today is hidden, so it is fixed for the results to be repeatable.
    horloge::fixerAujourdhui(QDate(2002, 7, 10));
  }
  // The picker closes after a hand-over.
  void ouvrirferme() {
    // Entry 38 of parameter record 3 holds the picker's check box; 0 makes it close once the date
    // is handed over, whereas a new championship keeps it open.
    ouvrir(sixequipes(), [&] { param(3, 38, Valeur::entier(0)); });
  }
  void TearDown() override {
    glisser::fixerlanceur(nullptr);
    FenetreJx::TearDown();
    horloge::fixerAujourdhui(std::nullopt);
  }
  static Cale* cale() { return qobject_cast<Cale*>(fenetres::trouver("Cale")); }
  static void montrer(Cale* c, int annee, int mois) {
    c->lda()->setCurrentIndex(annee - 1900);
    // Qt emits activated() for a user's choice and not for setCurrentIndex(), so the signal is
    // sent by hand. Index 0 is the year 1900: 2002 gives 102, and July gives 6.
    Q_EMIT c->lda()->activated(annee - 1900);
    c->ldm()->setCurrentIndex(mois - 1);
    Q_EMIT c->ldm()->activated(mois - 1);
  }
  // The cell holding that day number; (0, 0) when none.
  static QPoint cellule(Cale* c, int jour) {
    // The search starts at row 1 because row 0 carries the names of the weekdays. Cells count from
    // 1, so (0, 0) can't be mistaken for a day.
    for (int r = 1; r <= 6; ++r)
      for (int k = 1; k <= 7; ++k)
        if (c->g1()->GetText(k, r) == QString::number(jour)) return {k, r};
    return {};
  }
  // Opened from the date label as the user does, on day `jour`.
  Cale* depuislelibelle(jx* w, int jour) {
    w->lcb()->setValue(jour);
    w->lbd_MouseUp(Qt::RightButton, Qt::NoModifier);
    Cale* c = cale();
    EXPECT_NE(c, nullptr);
    return c;
  }
  void deposer(jx* w, const QString& etiquette, const QString& texte) {
    // The pointer keeps ownership of the data, which both events only refer to, until the drop has
    // been handled.
    std::unique_ptr<QMimeData> m(glisser::donnees(etiquette, texte));
    QDragEnterEvent entre(QPoint(2, 2), Qt::CopyAction, m.get(), Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(w->lbd(), &entre);
    QDropEvent e(QPointF(2, 2), Qt::CopyAction, m.get(), Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(w->lbd(), &e);
  }
  static QByteArray datesdujour(const QByteArray& fichier, int n) {
    QByteArray r;
    // The date fills the first 26 bytes of each match record, so a day's date is repeated in as
    // many records as are asked for here.
    for (int k = 0; k < n; ++k) r += fichier.mid(k * JournRec::longueur, 26);
    return r;
  }
};

}  // namespace

TEST_F(FenetreCale, ChaqueMoisDe1900A2050) {
  ouvrir(sixequipes());
  auto* c = qobject_cast<Cale*>(fenetres::charger("Cale"));
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->modedate());
  EXPECT_EQ(c->g1()->GetText(1, 0), "Dim");
  EXPECT_EQ(c->g1()->GetText(7, 0), "Sam");
  // Opened on today's month, today's number active, no way back to show.
  EXPECT_EQ(c->anneeaffichee(), 2002);
  EXPECT_EQ(c->moisaffiche(), 7);
  EXPECT_EQ(c->g1()->GetText(c->g1()->ActiveCol(), c->g1()->ActiveRow()), "10");
  EXPECT_TRUE(c->bt(2)->isHidden());
  for (int a = 1900; a <= 2050; ++a)
    for (int m = 1; m <= 12; ++m) {
      SCOPED_TRACE(QStringLiteral("%1/%2").arg(m).arg(a).toStdString());
      montrer(c, a, m);
      const QDate premier(a, m, 1);
      const QPoint un = cellule(c, 1);
      // Qt counts Monday as 1 and Sunday as 7, while the grid starts on Sunday: 7 % 7 + 1 gives
      // column 1, and Saturday's 6 gives column 7.
      ASSERT_EQ(un.x(), premier.dayOfWeek() % 7 + 1);
      ASSERT_EQ(un.y(), 1);
      const QPoint dernier = cellule(c, premier.daysInMonth());
      // A 28-day February starting on a Sunday ends on row 4; a 31-day month starting on a Friday
      // or Saturday runs into row 6.
      ASSERT_GE(dernier.y(), 4);
      ASSERT_LE(dernier.y(), 6);
      // Looks for a number left over from a longer month: February comes right after January here,
      // whose 29 to 31 must have been cleared.
      ASSERT_EQ(cellule(c, premier.daysInMonth() + 1), QPoint());
      ASSERT_EQ(c->bt(2)->isHidden(), a == 2002 && m == 7);
    }
  montrer(c, 2000, 2);
  // 1 February 2000 is a Tuesday, column 3, so the 29th falls four weeks lower, on row 5. 1900 is
  // no leap year, being divisible by 100 but not by 400.
  EXPECT_EQ(cellule(c, 29), QPoint(3, 5));
  montrer(c, 1900, 2);
  EXPECT_EQ(cellule(c, 29), QPoint());
  montrer(c, 2009, 2);
  EXPECT_EQ(cellule(c, 1), QPoint(1, 1));
  EXPECT_EQ(cellule(c, 28), QPoint(7, 4));
  // "Aujourd'hui" back to July 2002.
  QTest::mouseClick(c->bt(2), Qt::LeftButton);
  EXPECT_EQ(c->moisaffiche(), 7);
  EXPECT_EQ(c->anneeaffichee(), 2002);
  EXPECT_TRUE(c->bt(2)->isHidden());
}

TEST_F(FenetreCale, LaCaseResteEnregistreeDesLeClic) {
  ouvrir(sixequipes());
  auto* c = qobject_cast<Cale*>(fenetres::charger("Cale"));
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->chk()->isChecked());  // a new championship keeps the picker open
  c->show();
  QTest::mouseClick(c->chk(), Qt::LeftButton);
  // The record is read while the picker is still open: the click itself must have stored the
  // value, not the closing.
  ParaRec r3 = enregistrementparametres(3);
  EXPECT_EQ(r3[38].versentier(), 0);
  fenetres::decharger("Cale");
  c = qobject_cast<Cale*>(fenetres::charger("Cale"));
  EXPECT_FALSE(c->chk()->isChecked());
  c->show();
  QTest::mouseClick(c->chk(), Qt::LeftButton);
  r3 = enregistrementparametres(3);
  EXPECT_EQ(r3[38].versentier(), 1);
}

TEST_F(FenetreCale, EntreeInscritLaDateEtLaJourneeLEnregistre) {
  ouvrirferme();
  RepondeurScripte r;  // no box expected
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  Cale* c = depuislelibelle(w, 3);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->modedate());
  EXPECT_EQ(c->windowTitle(), "Date de la journée n° 3");
  montrer(c, 2002, 7);
  const QPoint p = cellule(c, 14);
  c->g1()->SetActiveCell(p.x(), p.y());
  QTest::keyClick(c->g1()->vue(), Qt::Key_Return);
  EXPECT_EQ(w->lbd()->text(), "Dimanche 14 Juillet 2002");
  EXPECT_EQ(w->journeemodifiee(), -1);
  // A widget closed with a deferred deletion lives until the event loop handles it. No loop runs
  // here, so those events are sent by hand before looking for the picker.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(cale(), nullptr);
  w->valider();
  // The text has 24 characters and is padded to 26. All three matches of day 3 get it, and day 2
  // must not.
  const QByteArray attendu = QByteArray("Dimanche 14 Juillet 2002  ").repeated(3);
  EXPECT_EQ(datesdujour(octets("JOURN03.BRL"), 3), attendu);
  EXPECT_NE(datesdujour(octets("JOURN02.BRL"), 3), attendu);
}

TEST_F(FenetreCale, LeDepotDuJourEtLaCaseCochee) {
  ouvrirferme();
  RepondeurScripte r;  // no box expected
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  Cale* c = depuislelibelle(w, 3);
  ASSERT_NE(c, nullptr);
  // A right click on a day hands our drag type to the system, tagged "g1".
  QString etiquette, texte;
  // Takes the place of the real drag, which would wait for the mouse, and keeps the tag and text
  // that the drop below sends back.
  glisser::fixerlanceur([&](QDrag* d) {
    const glisser::Contenu m = glisser::lire(d->mimeData());
    etiquette = m.etiquette;
    texte = m.texte;
  });
  montrer(c, 2002, 7);
  const QPoint p = cellule(c, 14);
  Q_EMIT c->g1()->RightClick(1, p.x(), p.y(), 0, 0);
  EXPECT_EQ(etiquette, "g1");
  EXPECT_EQ(texte, "Dimanche 14 Juillet 2002");
  // The list of teams is not a date; our day is.
  deposer(w, "lc", "NICE");
  EXPECT_EQ(w->lbd()->text(), jxjournee::invitationdate);
  // 0 means the day is unchanged and -1 that it has been modified, so a refused drop must leave 0.
  EXPECT_EQ(w->journeemodifiee(), 0);
  deposer(w, "g1", texte);
  EXPECT_EQ(glisser::iconecourante(), "dragcale.Ico");
  EXPECT_EQ(w->lbd()->text(), "Dimanche 14 Juillet 2002");
  EXPECT_EQ(w->journeemodifiee(), -1);
  EXPECT_FALSE(fenetres::estchargee("Cale"));
  w->valider();
  EXPECT_EQ(datesdujour(octets("JOURN03.BRL"), 3), QByteArray("Dimanche 14 Juillet 2002  ").repeated(3));

  // Ticked, the picker stays after a drop and after Enter.
  c = depuislelibelle(w, 3);
  c->show();
  QTest::mouseClick(c->chk(), Qt::LeftButton);
  deposer(w, "g1", "Lundi 15 Juillet 2002");
  EXPECT_TRUE(fenetres::estchargee("Cale"));
  QTest::keyClick(c->g1()->vue(), Qt::Key_Return);
  EXPECT_TRUE(fenetres::estchargee("Cale"));
  // "Annuler" puts back the stored date of the day shown, the window stays.
  w->lbd()->setText("Lundi 1 Janvier 2001");
  QTest::mouseClick(c->bt(0), Qt::LeftButton);
  // The stored date is the 14th, written by valider() above. The 15th dropped since then only
  // reached the label, so cancelling does not bring it back.
  EXPECT_EQ(w->lbd()->text(), "Dimanche 14 Juillet 2002");
  EXPECT_TRUE(fenetres::estchargee("Cale"));
}

TEST_F(FenetreCale, EnModeSimpleSeuleLaToucheEntreeInscrit) {
  ouvrirferme();
  RepondeurScripte r;  // no box expected
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  w->lcb()->setValue(3);
  QAction* calendrier = nullptr;
  for (QAction* a : w->menufichier()->actions())
    if (a->text() == "Calendrier") calendrier = a;
  ASSERT_NE(calendrier, nullptr);
  calendrier->trigger();
  Cale* c = cale();
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->modedate());
  EXPECT_TRUE(c->chk()->isHidden());
  bool glisse = false;
  // The launcher only raises a flag, which shows that the right click in this mode starts no drag.
  glisser::fixerlanceur([&](QDrag*) { glisse = true; });
  montrer(c, 2002, 3);
  const QPoint p = cellule(c, 5);
  c->g1()->SetActiveCell(p.x(), p.y());
  Q_EMIT c->g1()->DblClick(p.x(), p.y());
  Q_EMIT c->g1()->RightClick(1, p.x(), p.y(), 0, 0);
  QTest::mouseClick(c->lbleg(), Qt::LeftButton);
  EXPECT_FALSE(glisse);
  EXPECT_EQ(w->lbd()->text(), jxjournee::invitationdate);
  EXPECT_EQ(w->journeemodifiee(), 0);
  QTest::keyClick(c->g1()->vue(), Qt::Key_Return);
  EXPECT_EQ(w->lbd()->text(), "Mardi 5 Mars 2002");
  EXPECT_FALSE(fenetres::estchargee("Cale"));
}

// The window manager draws the caption beside the window's icon and three buttons:
// the picker is wide enough for all of it, whatever the day's number.
TEST_F(FenetreCale, LeTitreTientDansSaBarre) {
  fixtures::Championnat c = sixequipes();
  // Adds days 11 to 31, so that the title can be tried with a one-digit and a two-digit number.
  for (int j = 11; j <= 31; ++j) c.journee(j, {{"NICE", "LENS", "", ""}, {"METZ", "BREST", "", ""}, {"LYON", "SAINT ETIENNE", "", ""}});
  ouvrir(c, [&] { param(3, 38, Valeur::entier(0)); });
  RepondeurScripte r;  // no box expected
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  for (int jour : {3, 31}) {
    Cale* p = depuislelibelle(w, jour);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->windowTitle(), "Date de la journée n° " + QString::number(jour));
    QCoreApplication::processEvents();
    QFont gras = QApplication::font();
    gras.setBold(true);
    // Allows one title bar height, as a square, for the icon and for each of the three buttons;
    // the caption is measured in bold, which takes more room than the plain font.
    const int boutons = 4 * p->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, p);
    EXPECT_GE(p->width(), QFontMetrics(gras).horizontalAdvance(p->windowTitle()) + boutons)
        << p->windowTitle().toStdString();
  }
}
