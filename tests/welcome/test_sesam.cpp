// The access-code window: choosing a code in two entries, the wrong codes of a run,
// removing and changing the code, and the closing check that ends the program.
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>
#include <algorithm>
#include <gtest/gtest.h>

#include "core/appli.h"
#include "core/codeacces.h"
#include "core/reglages.h"
#include "socle/ansi.h"
#include "welcome/sesam.h"
#include "support/ecrituresbrutes.h"

namespace {

class Sesam : public Appli {
 protected:
  // Typed into the box, then Enter.
  static void taper(sesam& s, const QString& code) {
    s.tx()->setText(code);
    QTest::keyClick(s.tx(), Qt::Key_Return);
  }
  QByteArray champ() const { return d.lire("config/bralo/MSsystjb.Drv").mid(300, 51); }
};

// The code in any unscrambling of the field, read either way.
bool contientlecode(const QByteArray& champ, const QString& code) {
  const QByteArray c = ansi::encoder(code);
  for (int decalage = -255; decalage <= 255; ++decalage) {
    QByteArray t = champ;
    for (char& x : t) x = char(static_cast<unsigned char>(x) + decalage);
    QByteArray r = t;
    std::reverse(r.begin(), r.end());
    if (t.contains(c) || r.contains(c)) return true;
  }
  return false;
}

TEST_F(Sesam, UnCodeChoisiEnDeuxSaisiesEstStockeSaleEtHache) {
  {
    sesam s;
    EXPECT_EQ(s.lb()->text(), "Veuillez taper le code choisi svp");
    EXPECT_FALSE(s.chkm()->isEnabled());
    EXPECT_FALSE(s.chls()->isEnabled());
    taper(s, "Zé 9!");
    EXPECT_EQ(s.lb()->text(), "Veuillez retaper le mot de passe pour confirmation svp.");
    EXPECT_TRUE(s.tx()->text().isEmpty());
    taper(s, "Zé 9?");
    EXPECT_EQ(s.lb()->text(), "Divergence de code, veuillez recommencer toute l'opération.\r\ntapez le nouveau mot de passe svp");
    EXPECT_FALSE(codeaccesdefini());
    // Both entries again.
    taper(s, "Zé 9!");
    taper(s, " Zé 9! ");
    EXPECT_TRUE(s.fermee());
  }
  const QByteArray premier = champ();
  const auto autres = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
  EXPECT_FALSE(QFileInfo(cheminReglages()).permissions() & autres) << "the settings file is the user's alone";
  EXPECT_TRUE(codeaccesdefini());
  EXPECT_NE(premier, QByteArray(51, ' '));
  EXPECT_FALSE(contientlecode(premier, "Zé 9!"));
  EXPECT_TRUE(verifiercodeacces("Zé 9!"));
  EXPECT_FALSE(verifiercodeacces("zé 9!"));

  // The same code set again: another salt, other bytes.
  supprimercodeacces();
  sesam s;
  taper(s, "Zé 9!");
  taper(s, "Zé 9!");
  EXPECT_NE(champ(), premier);

  // An empty box with no code stored closes and stores nothing.
  supprimercodeacces();
  sesam vide;
  taper(vide, "  ");
  EXPECT_TRUE(vide.fermee());
  EXPECT_FALSE(codeaccesdefini());
  EXPECT_FALSE(G().accesrefuse);
}

// The third wrong code tells the way out before it ends the program, whatever
// form the stored code has (a code of the older form is the field's text itself).
TEST_F(Sesam, TroisCodesFauxDansLaMemeExecutionArretentLeProgramme) {
  for (bool enclair : {false, true}) {
    SCOPED_TRACE(enclair ? "ancienne forme" : "empreinte");
    ouvrirreglages();
    G().accesrefuse = false;
    if (enclair) {
      ASSERT_TRUE(ecrirereglage(G().enrreglages.memoireseule(), champs::codeacces, QString(50, 'Q')));
      ecrirereglages();
      ASSERT_TRUE(codeaccesenclair());
    } else {
      ASSERT_TRUE(definircodeacces("Zé 9!"));
    }
    G().codesfaux = 1;  // one wrong code at the start's gate already
    sesam s;
    EXPECT_EQ(s.lb()->text(), "Veuillez taper le code actuel svp");
    EXPECT_TRUE(s.chkm()->isEnabled());
    taper(s, "   ");
    EXPECT_EQ(G().codesfaux, 1) << "an empty box counts nothing";
    EXPECT_FALSE(s.fermee());
    taper(s, "zé 9!");
    EXPECT_EQ(s.lb()->text(), "Code non valable.\r\n3 ème Essai");
    EXPECT_FALSE(G().accesrefuse);
    {
      RepondeurScripte r;
      r.attendre({ui::Boite::Message, "Code oublié : pour débloquer BRALO-II, supprimez le fichier ", {},
                  [this, &s](const ui::Boite& b, QDialog*) {
                    EXPECT_TRUE(b.texte.contains(QDir::toNativeSeparators(cheminReglages()))) << b.texte.toStdString();
                    EXPECT_FALSE(G().accesrefuse) << "told while the program still runs";
                    EXPECT_EQ(s.lb()->text(), "Code non valable.") << "no fourth try announced behind the box";
                  }});
      taper(s, "Zé 9");
    }
    EXPECT_TRUE(G().accesrefuse);
    EXPECT_TRUE(s.fermee());
    EXPECT_FALSE(fichier(numero::reglages).estOuvert()) << "the files closed before the end";
  }
}

TEST_F(Sesam, LaFermetureSansLeCodeArreteLeProgramme) {
  struct Cas {
    const char* tape;
    bool refuse;
  };
  for (const Cas& c : {Cas{"", true}, Cas{"faux", true}, Cas{" Zé 9! ", false}}) {
    ouvrirreglages();
    ASSERT_TRUE(definircodeacces("Zé 9!"));
    G().accesrefuse = false;
    sesam s;
    s.show();
    s.tx()->setText(QString::fromUtf8(c.tape));
    s.close();  // the close box
    EXPECT_EQ(G().accesrefuse, c.refuse) << c.tape;
    EXPECT_EQ(G().codesfaux, 0) << "closing counts no wrong code";
  }
  // No code stored: closing ends nothing.
  ouvrirreglages();
  supprimercodeacces();
  G().accesrefuse = false;
  sesam libre;
  libre.show();
  QTest::keyClick(&libre, Qt::Key_Escape);
  EXPECT_TRUE(libre.fermee());
  EXPECT_FALSE(G().accesrefuse);
}

TEST_F(Sesam, SupprimerOuModifierApresLeBonCode) {
  ASSERT_TRUE(definircodeacces("Ancien"));
  {
    sesam s;
    s.chks()->click();
    EXPECT_EQ(s.lb()->text(), "Tapez le code actuel puis appuyez sur Valider pour supprimer ce mot de passe");
    s.chkm()->click();
    EXPECT_TRUE(s.chkm()->isChecked());
    EXPECT_FALSE(s.chks()->isChecked());
    EXPECT_EQ(s.lb()->text(), "Tapez d'abord le code actuel puis appuyez sur Valider.");
    // A click on the label inverts its box.
    QTest::mouseClick(s.chlm(), Qt::LeftButton);
    EXPECT_FALSE(s.chkm()->isChecked());
    EXPECT_EQ(s.lb()->text(), "Veuillez taper le code actuel svp");
    s.chkm()->click();
    taper(s, "Ancien");
    EXPECT_EQ(s.lb()->text(), "Tapez le nouveau mot de passe svp");
    // Allowed to change: closing now ends nothing and keeps the old code.
    s.show();
    s.close();
    EXPECT_FALSE(G().accesrefuse);
    EXPECT_TRUE(verifiercodeacces("Ancien"));
  }
  {
    sesam s;
    s.chkm()->click();
    taper(s, "Ancien");
    taper(s, "Nouveau");
    taper(s, "Nouveau");
    EXPECT_TRUE(s.fermee());
    EXPECT_TRUE(verifiercodeacces("Nouveau"));
    EXPECT_FALSE(verifiercodeacces("Ancien"));
  }
  sesam s;
  s.chks()->click();
  taper(s, "Nouveau");
  EXPECT_TRUE(s.fermee());
  EXPECT_FALSE(codeaccesdefini());
  EXPECT_EQ(champ(), QByteArray(51, ' '));
  EXPECT_FALSE(G().accesrefuse);
}

// An older field holds the code itself: accepted once, then a digest.
TEST_F(Sesam, LAncienneFormeEstAccepteeUneFoisPuisHachee) {
  ecrirereglage(G().enrreglages.memoireseule(), champs::codeacces, QStringLiteral("Clair1"));
  ecrirereglages();
  ASSERT_TRUE(codeaccesenclair());
  sesam s;
  taper(s, "Clair1");
  EXPECT_TRUE(s.fermee());
  EXPECT_FALSE(G().accesrefuse);
  EXPECT_FALSE(codeaccesenclair());
  EXPECT_FALSE(contientlecode(champ(), "Clair1"));
  EXPECT_TRUE(verifiercodeacces("Clair1"));
}

TEST_F(Sesam, UnChampIlliblePrevientEtAucunCodeNePasse) {
  G().enrreglages.memoireseule().texte(champs::codeacces) = QString(51, QChar(0));
  sesam s;
  EXPECT_TRUE(s.lb()->text().contains("supprimez le fichier")) << s.lb()->text().toStdString();
  EXPECT_TRUE(s.lb()->text().contains("MSsystjb.Drv"));
  taper(s, QString(51, QChar(0)));
  EXPECT_EQ(G().codesfaux, 1);
  s.show();
  s.close();
  EXPECT_TRUE(G().accesrefuse);
}

}  // namespace
