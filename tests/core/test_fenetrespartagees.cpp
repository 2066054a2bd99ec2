// The shared small windows: the wait window and help, the textures window, the tip of the day.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "appli.h"
#include "core/astuces.h"
#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/enregistrements.h"
#include "core/fonds.h"
#include "socle/horloge.h"
#include "core/texture.h"
#include "platform/shell/aide.h"
#include "support/repondeur.h"
#include "core/sources.h"

namespace {

// Drives the small shared windows as a user would: a test prepares settings, records or files,
// loads a window by name, clicks in it, then checks its widgets and what was stored. Settings go
// through G(), which the windows share with the tests, so they have to be in place before the
// load. The texture tests go through texturesur, which sets the target zone, runs the checks while
// the window is shown, then closes it. zone reads back the stored entry, and astucesfichier
// supplies the tips before their window is loaded.
class Partagees : public Appli {
 protected:
  // The textures window on zone z of w, driven by `agir` while it is shown.
  void texturesur(QWidget* w, int zone, int genre, const std::function<void(texture&)>& agir) {
    // The target is set before loading. With genre 2 it is the control w; with genre 1 it is w as
    // the active sheet, and controleactif is null so that no control left from an earlier call is
    // taken.
    G().numzone = int16_t(zone);
    G().typezone = int16_t(genre);
    G().controleactif = genre == 2 ? w : nullptr;
    if (genre == 1) G().feuilleactive = w;
    auto* t = static_cast<texture*>(fenetres::charger("texture"));
    t->show();
    agir(*t);
    t->close();
    // A deletion put off with deleteLater waits for an event loop, which a test body does not
    // return to. Delivering it here ends the old window while w, a local of the caller, still
    // exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QString zone(int z) {
    // Record 1 is read again first, so the checks see what was stored and not what memory held.
    // Trimming makes a blank entry compare equal to "".
    lireenr(numero::textures, 1, G().enrtextures.memoireseule());
    return G().enrtextures->zones[size_t(z)].trimmed();
  }
  void astucesfichier(const QByteArray& contenu) {
    QDir().mkpath(G().dossierappli);
    d.ecrire("bralo/ASTU_BR.TXT", contenu);
  }
};

}  // namespace

TEST_F(Partagees, FenetreDAttente) {
  auto* a = afficherattente();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->lab->text(), " Veuillez patienter svp.   traitement en cours...");
  EXPECT_EQ(a->lb->text(), "Bralo-II");
  EXPECT_NE(a->Image1->isVisible(), a->Image2->isVisible()) << "one picture of the two";
  EXPECT_EQ(a->lab->x(), (a->width() - a->lab->width()) / 2);
  EXPECT_EQ(a->Image2->x(), (a->width() - a->Image2->width()) / 2 + 13);
  // An empty mask means that no shape was set: the window is a plain rectangle.
  EXPECT_TRUE(a->mask().isEmpty());
  const QImage g = a->grab().toImage();
  EXPECT_EQ(g.pixelColor(a->width() / 2, 0), QColor(255, 254, 0)) << "zone 16: yellow at the top";
  a->ecrire("Journée 3", 14);
  EXPECT_EQ(a->lb->font().pointSize(), 14);
  fermerattente();
  EXPECT_FALSE(fenetres::estchargee("attente"));

}

// Drawn as an ellipse, the controls keep their designed places, and what they show is whole
// inside it with the fonts this machine substitutes, whichever picture is drawn.
TEST_F(Partagees, LAttenteEnEllipseMontreSesTextesEntiers) {
  // Set before the load, since the mask is checked as soon as charger returns.
  G().enrpara.memoireseule()[45] = Valeur::entier(1);
  bool vues[2] = {false, false};
  // The picture depends on the seed, so seeds 1 to 39 are tried until both pictures have been
  // checked. The loop can also end with one never drawn, which the check after it reports.
  for (quint32 graine = 1; graine < 40 && !(vues[0] && vues[1]); ++graine) {
    hasard::graine(graine);
    auto* e = static_cast<attente*>(fenetres::charger("attente"));
    const QRegion ellipse = e->mask();
    ASSERT_FALSE(ellipse.isEmpty());
    // QRegion::contains(QRect) is already true for a partial overlap. Taking the ellipse away from
    // the rectangle and finding nothing left proves that it is wholly inside.
    const auto dedans = [&](const QRect& r) { return QRegion(r).subtracted(ellipse).isEmpty(); };
    for (QLabel* l : {e->lab, e->lb}) {
      SCOPED_TRACE(l->text().toStdString());
      // The text is measured with the label's own alignment and word wrap. The result is in label
      // coordinates and may exceed the label when the font is too large, hence the two checks:
      // against the label, then, moved by its position, against the ellipse.
      const QRect texte = l->fontMetrics().boundingRect(l->contentsRect(), int(l->alignment()) | Qt::TextWordWrap,
                                                        l->text());
      EXPECT_TRUE(l->contentsRect().contains(texte)) << "the label does not cut its own text";
      EXPECT_TRUE(dedans(texte.translated(l->pos())));
    }
    // The window is loaded but not shown, so isVisible would be false for both pictures; isHidden
    // tells which one was put away.
    QLabel* image = e->Image1->isHidden() ? e->Image2 : e->Image1;
    vues[image == e->Image2 ? 1 : 0] = true;
    EXPECT_TRUE(dedans(image->geometry()));
    fermerattente();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_TRUE(vues[0] && vues[1]);
  // Not drawn as an ellipse, they stand where the centring puts them: the same places.
  G().enrpara.memoireseule()[45] = Valeur::entier(0);
  auto* a = static_cast<attente*>(fenetres::charger("attente"));
  EXPECT_EQ(a->lab->geometry(), QRect(55, 34, 160, 30));
  EXPECT_EQ(a->lb->x(), 20);
  EXPECT_EQ(a->Image1->x(), 103);
  // 13 pixels right of Image1: 103 + 13 = 116, the same shift as in FenetreDAttente.
  EXPECT_EQ(a->Image2->x(), 116);
  fermerattente();
}

TEST_F(Partagees, LAttenteTireUneImageAuHasard) {
  bool vues[2] = {false, false};
  for (quint32 graine = 1; graine < 40 && !(vues[0] && vues[1]); ++graine) {
    hasard::graine(graine);
    auto* a = static_cast<attente*>(fenetres::charger("attente"));
    vues[a->Image1->isHidden() ? 1 : 0] = true;
    EXPECT_NE(a->Image1->isHidden(), a->Image2->isHidden());
    fermerattente();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_TRUE(vues[0] && vues[1]);
}

TEST_F(Partagees, LAideNeMontrePasLAttente) {
  afficheraide(97);
  ASSERT_TRUE(fenetres::estchargee("attente"));
  EXPECT_FALSE(fenetres::trouver("attente")->isVisible());
  ASSERT_NE(shell::fenetreAide(), nullptr);
  EXPECT_TRUE(shell::fenetreAide()->isVisible());
  shell::fenetreAide()->close();
}

TEST_F(Partagees, TexturesModeDegradeEtBarres) {
  QWidget w;
  // With 256 rows, rows 0 and 255 are the two ends of the gradient sampled below.
  w.resize(100, 256);
  texturesur(&w, 20, 1, [&](texture& t) {
    EXPECT_EQ(t.windowTitle(), "Textures et couleurs");
    EXPECT_EQ(t.l()->count(), 74);
    EXPECT_EQ(t.l()->item(0)->text(), "Fond-01");
    EXPECT_EQ(t.l()->item(73)->text(), "Fond-74");
    QTest::mouseClick(t.lblCol(4), Qt::LeftButton);
    EXPECT_EQ(zone(20), "4~00000000");
    EXPECT_TRUE(t.sch(1)->isHidden());
    QTest::mouseClick(t.lblCol(2), Qt::LeftButton);
    EXPECT_FALSE(t.sch(1)->isHidden());
    t.sch(0)->setValue(255);
    // The bar's 255 fills the first three digits after the tilde. The box clicked further down
    // turns the seventh from 0 to 1. Both are stored at once, with the window still open.
    EXPECT_EQ(zone(20), "2~25500000");
    const QImage g = w.grab().toImage();
    EXPECT_EQ(g.pixelColor(50, 0), QColor(0, 255, 0)) << "green at the top";
    EXPECT_EQ(g.pixelColor(50, 255), QColor(255, 255, 0)) << "yellow at the bottom";
    t.chkh()->click();
    EXPECT_EQ(zone(20), "2~25500010");
  });
  EXPECT_EQ(G().controleactif, nullptr);
}

TEST_F(Partagees, TexturesOuvreSurLImageDeLaZone) {
  tuile("33.JPG");
  inscrireentreetexture(66, "33.JPG");
  QFrame panneau;
  panneau.resize(120, 120);
  texturesur(&panneau, 66, 2, [&](texture& t) {
    ASSERT_NE(t.l()->currentItem(), nullptr);
    // Pictures are numbered from 0 and list labels from 1, so 33.JPG is row 33, labelled Fond-34.
    EXPECT_EQ(t.l()->currentItem()->text(), "Fond-34");
    EXPECT_FALSE(fond::image(&panneau).isNull()) << "the picture applied again";
    EXPECT_TRUE(t.cad()->isVisible());
  });
  EXPECT_EQ(zone(66), "33.JPG");
}

TEST_F(Partagees, TexturesSurUneListe) {
  QListWidget liste;
  texturesur(&liste, 61, 2, [&](texture& t) {
    // The genre is 2 as for the panel above, where cad is visible: the control being a list is
    // what hides these.
    EXPECT_FALSE(t.cad()->isVisible());
    EXPECT_FALSE(t.cf(1)->isVisible());
    EXPECT_FALSE(t.im()->isVisible());
    EXPECT_TRUE(t.l()->isVisible());
    EXPECT_TRUE(t.cf(0)->isVisible());
  });
}

TEST_F(Partagees, TexturesCouleurUnieEtCouleurSysteme) {
  QFrame panneau;
  inscrireentreetexture(30, "16.JPG");
  texturesur(&panneau, 30, 2, [&](texture& t) {
    RepondeurScripte r;
    ui::Reponse rouge;
    rouge.couleur = QColor(255, 0, 0);
    // The answer is queued before the click, because the colour box opens and is answered inside
    // it.
    r.attendre({ui::Boite::Couleur, "", rouge, {}});
    QTest::mouseClick(t.cf(0), Qt::LeftButton);
    // Red is the low byte of the stored decimal number: 255 + 0 x 256 + 0 x 65536 = 255.
    EXPECT_EQ(zone(30), "255");
    EXPECT_EQ(fond::couleur(&panneau), QColor(255, 0, 0));
    // Cancelled: the zone keeps its entry.
    r.attendre({ui::Boite::Couleur, "", {}, {}});
    QTest::mouseClick(t.cf(0), Qt::LeftButton);
    EXPECT_EQ(zone(30), "255");
    QTest::mouseClick(t.im(), Qt::LeftButton);
    EXPECT_EQ(zone(30), "");
    EXPECT_EQ(fond::couleur(&panneau), t.im()->palette().color(QPalette::Window));
    r.saisie("dont le numéro de texture est le numéro 30.", "");
    QTest::mouseClick(t.Label1(), Qt::LeftButton);
    EXPECT_EQ(r.vues.back().titre, "BRALO-II");
  });
  // Later applications leave the zone as designed.
  QFrame autre;
  appliquertexture(&autre, 30);
  EXPECT_FALSE(autre.autoFillBackground());
}

TEST_F(Partagees, AstucesSuivantesEtPrecedentes) {
  astucesfichier("Premi\xE8re astuce\r\n\r\nTroisi\xE8me astuce\r\n");
  auto* a = static_cast<astuces*>(fenetres::charger("astuces"));
  // Three lines give three tips: the blank one counts, and the final line break does not add a
  // fourth.
  ASSERT_EQ(a->tips().size(), 3);
  EXPECT_EQ(a->tips()[0], "Première astuce");
  EXPECT_EQ(a->tips()[1], "") << "an empty line is a tip";
  const int depart = a->CurrentTip;
  const QString texte = a->lblTipText->text();
  // Three steps forward over three tips come back to the start, whichever tip was shown first.
  for (int i = 0; i < 3; ++i) QTest::mouseClick(a->cmdNextTip[0], Qt::LeftButton);
  EXPECT_EQ(a->CurrentTip, depart);
  EXPECT_EQ(a->lblTipText->text(), texte);
  // CurrentTip counts from 1 and tips() from 0: going back from 1 wraps to 3, whose text is
  // tips()[2].
  a->CurrentTip = 1;
  QTest::mouseClick(a->cmdNextTip[1], Qt::LeftButton);
  EXPECT_EQ(a->CurrentTip, 3);
  EXPECT_EQ(a->lblTipText->text(), "Troisième astuce");
  EXPECT_EQ(a->windowTitle(), "Astuce du jour");
}

TEST_F(Partagees, AstucesFichierAbsent) {
  auto* a = static_cast<astuces*>(fenetres::charger("astuces"));
  EXPECT_TRUE(a->tips().isEmpty());
  EXPECT_EQ(a->lblTipText->text(), "ATTENTION !!\r\n\r\nLe fichier ASTU_BR.TXT qui contient les astuces de BRALO-II "
                                   "n'a pas été trouvé dans " + G().dossierappli);
  // With no tips there is nothing to step to, so the arrow must leave the warning in place.
  QTest::mouseClick(a->cmdNextTip[0], Qt::LeftButton);
  EXPECT_TRUE(a->lblTipText->text().startsWith("ATTENTION !!"));
  // The arrows, read from one of the style's pictures, are the style's own.
  for (auto [k, fleche] : {std::pair{0, QStyle::SP_ArrowRight}, std::pair{1, QStyle::SP_ArrowLeft}})
    EXPECT_EQ(a->cmdNextTip[size_t(k)]->pixmap().toImage(), a->style()->standardIcon(fleche).pixmap(24, 24).toImage())
        << k;
}

TEST_F(Partagees, DecocherLesAstucesEcritLeReglageAussitot) {
  astucesfichier("Une seule\r\n");
  auto* a = static_cast<astuces*>(fenetres::charger("astuces"));
  EXPECT_TRUE(a->chk->isChecked());
  // The file is opened afresh at each call, so the bytes are those on disk. If it cannot be opened
  // the result is empty and the comparison fails.
  const auto octets22 = [this] {
    QFile f(cheminReglages());
    return f.open(QIODevice::ReadOnly) ? f.readAll().mid(22, 2) : QByteArray();
  };
  EXPECT_EQ(octets22(), hex("01 00"));
  a->chk->click();
  EXPECT_EQ(octets22(), hex("00 00"));
  // The label toggles the box as a click on it does.
  QTest::mouseClick(a->Label2, Qt::LeftButton);
  EXPECT_TRUE(a->chk->isChecked());
  EXPECT_EQ(octets22(), hex("01 00"));
}

TEST_F(Partagees, ChaqueAstuceDuProgrammeTientDansSaFenetre) {
  QDir().mkpath(G().dossierappli);
  QFile::copy(ressourcesdessources() + "/ASTU_BR.TXT", G().dossierappli + "/ASTU_BR.TXT");
  auto* a = static_cast<astuces*>(fenetres::charger("astuces"));
  // Stops here if the copy failed or the file is short; otherwise the loop could pass without
  // checking a single tip.
  ASSERT_GE(a->tips().size(), 20);
  for (const QString& tip : a->tips()) {
    EXPECT_FALSE(tip.trimmed().isEmpty());
    a->lblTipText->setText(tip);
    // The text is set directly to try each tip without the arrows. The height it needs once
    // wrapped at the label's width must not exceed the label's fixed place.
    EXPECT_LE(a->lblTipText->heightForWidth(a->lblTipText->width()), a->lblTipText->height()) << tip.toStdString();
  }
}
