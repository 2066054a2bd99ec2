// The program's one way to print, on a machine without a printer: the PDF file
// asked for at each print, written whole or not at all, and a print that
// cannot be written said in one message.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QLabel>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "platform/grille/imprimante.h"
#include "platform/ui/ecran.h"
#include "support/dossiertemp.h"
#include "support/imprimantepdf.h"
#include "support/panne.h"
#include "support/repondeur.h"

namespace {

using impression::Issue;

// A page with one line of text, and a rule long enough that the file outgrows a small size limit.
bool pageessai(QPainter& p, QPagedPaintDevice&, int dpi) {
  p.drawText(QPointF(dpi, dpi), QStringLiteral("Page d'essai"));
  for (int k = 0; k < 400; ++k) p.drawLine(QPointF(k, dpi * 2), QPointF(k + 30, dpi * 3 + k));
  return true;
}

}  // namespace

// Each failure is said once, naming the file and why; no file is left, not even
// a scratch one, and the print answers that it failed.
TEST(ImprimanteProgramme, UneImpressionQuiNePeutSEcrireLeDit) {
  DossierTemp d;
  QFile(d.chemin("fichier.txt")).open(QIODevice::WriteOnly);
  struct Cas {
    const char* quoi;
    QString reglee;   // the file the printer's set-up named, proposed by the question
    QString reponse;  // the file the user gives
    QString raison;   // part of the reason said
    const char* entete;  // the message's first line: never begun, or made and not written
    bool pleine = false;
  };
  const char* commencer = "L'impression n'a pas pu commencer.";
  const char* enregistrer = "L'impression n'a pas été enregistrée.";
  const Cas cas[] = {
      {"a folder that is gone", {}, d.chemin("parti/page.pdf"), "n'existe pas", commencer},
      {"a folder that cannot be written, even by root (/proc)", {}, "/proc/bralo-essai.pdf", "fichier", enregistrer},
      {"a path under a file", {}, d.chemin("fichier.txt/page.pdf"), "n'existe pas", commencer},
      {"the file-size limit", {}, d.chemin("plein.pdf"), "La taille permise pour un fichier est dépassée.", enregistrer,
       true},
      {"the set-up's file, in a folder that is gone", d.chemin("parti/reglee.pdf"), d.chemin("parti/reglee.pdf"),
       "n'existe pas", commencer},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    const SansImprimante sans;
    impression::imprimante().setOutputFileName(c.reglee);
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierEnregistrer, c.reponse);
    r.message(QString::fromUtf8(c.entete) + "\r\n\r\n" + QDir::toNativeSeparators(c.reponse));
    Issue issue;
    {
      std::optional<LimiteTaille> limite;
      if (c.pleine) limite.emplace(2048);
      issue = impression::imprimer(pageessai);
    }
    EXPECT_EQ(issue, Issue::echouee);
    ASSERT_EQ(r.vues.size(), 2u);
    EXPECT_EQ(r.vues[0].defaut, c.reglee.isEmpty() ? QStringLiteral("Impression.pdf") : c.reglee);
    EXPECT_TRUE(r.vues[1].texte.contains(c.reponse)) << r.vues[1].texte.toStdString();
    EXPECT_TRUE(r.vues[1].texte.contains(c.raison)) << r.vues[1].texte.toStdString();
    EXPECT_FALSE(QFile::exists(c.reponse));
  }
  EXPECT_EQ(QDir(d.racine()).entryList(QDir::Files | QDir::Hidden), QStringList{"fichier.txt"});
}

// The question comes at every print, proposing the last file and asking before
// it is replaced; cancelled, nothing is drawn or said. This print's orientation
// is its own: the printer keeps the set-up's.
TEST(ImprimanteProgramme, ChaqueImpressionDemandeSonFichier) {
  DossierTemp d;
  const SansImprimante sans;
  const QString pdf = d.chemin("page.pdf");
  RepondeurScripte r;
  r.fichier(ui::Boite::FichierEnregistrer, QString());
  bool dessine = false;
  EXPECT_EQ(impression::imprimer([&](QPainter&, QPagedPaintDevice&, int) { return dessine = true; }),
            Issue::annulee);
  EXPECT_FALSE(dessine);
  impression::Travail paysage;
  paysage.orientation = QPageLayout::Landscape;
  for (int k = 0; k < 2; ++k) {
    r.fichier(ui::Boite::FichierEnregistrer, pdf);
    EXPECT_EQ(impression::imprimer(pageessai, paysage), Issue::imprimee);
  }
  ASSERT_EQ(r.vues.size(), 3u);
  EXPECT_EQ(r.vues[0].defaut, "Impression.pdf");
  EXPECT_EQ(r.vues[0].dossier, QDir::currentPath()) << "the folder the program was started from";
  EXPECT_EQ(r.vues[1].titre, "Imprimer dans un fichier PDF");
  EXPECT_EQ(r.vues[2].defaut, pdf);
  EXPECT_TRUE(r.vues[2].demanderRemplacement);
  const QImage page = pagepdf(pdf);
  EXPECT_GT(page.width(), page.height());
  EXPECT_EQ(impression::imprimante().pageLayout().orientation(), QPageLayout::Portrait);
  EXPECT_TRUE(textepdf(pdf).contains("Page d'essai"));
}

// A document is laid out for the printer and goes on as many pages as it takes.
TEST(ImprimanteProgramme, UnDocumentSurPlusieursPages) {
  DossierTemp d;
  const SansImprimante sans;
  QTextDocument doc;
  QString texte;
  for (int k = 1; k <= 120; ++k) texte += QStringLiteral("Ligne numéro %1\n").arg(k);
  doc.setPlainText(texte);
  RepondeurScripte r;
  r.fichier(ui::Boite::FichierEnregistrer, d.chemin("texte.pdf"));
  ASSERT_EQ(impression::imprimerdocument(doc), Issue::imprimee);
  const QStringList pages = textepdf(d.chemin("texte.pdf")).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_GE(pages.size(), 2);
  EXPECT_TRUE(pages.first().contains("Ligne numéro 1\n") || pages.first().contains("Ligne numéro 1 "));
  EXPECT_TRUE(pages.last().contains("Ligne numéro 120"));
  EXPECT_FALSE(pages.first().contains("Ligne numéro 120"));
}

// The printer's set-up is our own box, in French, answered by the keyboard as
// by the mouse: the choices reach the printer at OK only; Annuler, Esc and the
// close box leave it as it was. A scripted OK takes the box as it stands.
TEST(ImprimanteProgramme, LaConfigurationDeLImprimanteEnFrancais) {
  const auto combo = [](QDialog& b, const char* nom) { return b.findChild<QComboBox*>(QString::fromLatin1(nom)); };
  const auto radio = [](QDialog& b, const char* nom) { return b.findChild<QRadioButton*>(QString::fromLatin1(nom)); };
  struct Cas {
    const char* quoi;
    std::function<void(QDialog&)> pendant;  // empty: the scripted OK
    bool acceptee;
    QPageSize::PageSizeId papier;
    QPageLayout::Orientation orientation;
  };
  const Cas cas[] = {
      {"the keyboard: Tab, an arrow, a mnemonic, Enter",
       [&](QDialog& b) {
         ASSERT_EQ(b.focusWidget(), combo(b, "imprimante"));
         QTest::keyClick(b.focusWidget(), Qt::Key_Tab);
         ASSERT_EQ(b.focusWidget(), combo(b, "papier"));
         QTest::keyClick(b.focusWidget(), Qt::Key_Down);
         QApplication::setActiveWindow(&b);  // as the window manager makes it: its mnemonics answer
         QTest::keyClick(b.focusWidget(), Qt::Key_Y, Qt::AltModifier);
         // A mnemonic presses its button and lets it go a moment later.
         EXPECT_TRUE(QTest::qWaitFor([&] { return radio(b, "paysage")->isChecked(); }, 5000));
         QTest::keyClick(b.focusWidget(), Qt::Key_Return);
       },
       true, QPageSize::A5, QPageLayout::Landscape},
      {"the mouse, then OK",
       [&](QDialog& b) {
         QTest::mouseClick(radio(b, "paysage"), Qt::LeftButton);
         QTest::mouseClick(boutonboite(b, "OK"), Qt::LeftButton);
       },
       true, QPageSize::A4, QPageLayout::Landscape},
      {"Annuler",
       [&](QDialog& b) {
         QTest::mouseClick(radio(b, "paysage"), Qt::LeftButton);
         QTest::mouseClick(boutonboite(b, "Annuler"), Qt::LeftButton);
       },
       false, QPageSize::A4, QPageLayout::Portrait},
      {"Esc",
       [&](QDialog& b) {
         combo(b, "papier")->setCurrentIndex(0);
         echapboite(b);
       },
       false, QPageSize::A4, QPageLayout::Portrait},
      {"the close box",
       [&](QDialog& b) {
         radio(b, "paysage")->setChecked(true);
         b.close();
       },
       false, QPageSize::A4, QPageLayout::Portrait},
      {"scripted OK", {}, true, QPageSize::A4, QPageLayout::Portrait},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    QPrinter p(QPrinter::ScreenResolution);
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setFullPage(true);
    RepondeurScripte r;
    if (!c.pendant) {
      r.imprimante("Configuration");
    } else {
      r.imprimantereelle("Configuration", [&](QDialog& b) {
        EXPECT_EQ(b.windowTitle(), "Configuration de l'imprimante");
        EXPECT_GE(b.minimumWidth(), ui::largeurtitre(&b)) << "the title bar shows the whole title";
        QStringList textes;
        for (const QLabel* l : b.findChildren<QLabel*>()) textes << l->text();
        EXPECT_EQ(textes, QStringList({"&Imprimante :", "&Papier :", "Nombre de &copies :"}));
        EXPECT_EQ(combo(b, "imprimante")->currentText(), "Fichier PDF");
        EXPECT_EQ(combo(b, "papier")->currentText(), "A4");
        EXPECT_FALSE(b.findChild<QSpinBox*>("copies")->isEnabled()) << "a file is written once";
        c.pendant(b);
      });
    }
    EXPECT_EQ(ui::configurerImprimante(p, QStringLiteral("Configuration de l'imprimante")), c.acceptee);
    EXPECT_EQ(p.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(p.pageLayout().pageSize().id(), c.papier);
    EXPECT_EQ(p.pageLayout().orientation(), c.orientation);
    EXPECT_TRUE(p.fullPage());
  }
}
