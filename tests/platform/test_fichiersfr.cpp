// The file dialogs read French whatever the session's language: a folder's type,
// the sizes and the modification dates, as the dialog's own list shows them, the
// dates whole. A name typed without an extension gets the one its type gives,
// and replacing a file is asked in the program's own box, its title whole.
#include <QAbstractItemModel>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "platform/ui/dialogues.h"
#include "platform/ui/ecran.h"
#include "platform/ui/fichiersfr.h"
#include "support/dossiertemp.h"
#include "support/repondeur.h"

// Three of these tests work on real dialogs and one on scripted answers. The first two build a
// QFileDialog, pass it to ui::franciser and compare the texts and column widths of its tree view
// with what the view itself says it needs. The third feeds names through RepondeurScripte, so no
// box opens and only the completion of the name is checked. The last removes the responder and
// lets a timer answer the boxes while the save call blocks. Default locale, translator and
// responder are shared by the whole process, so the test that changes one puts it back at its end.
TEST(DialogueFichierFr, LeTypeDesDossiersEtLesDatesSontEnFrancais) {
  const QLocale avant;
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  DossierTemp d;
  QDir().mkpath(d.chemin("Saison"));
  d.ecrire("Notes.txt", "x");
  // A fixed modification time makes the expected date text exact. setFileTime works on an open
  // file, hence the scope that opens and then closes it before the dialog reads the folder.
  const QDateTime date(QDate(2025, 9, 1), QTime(14, 5));
  {
    QFile f(d.chemin("Notes.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(date, QFileDevice::FileModificationTime));
  }

  QFileDialog f(nullptr, "Ouvrir", d.racine());
  ui::franciser(f);
  f.setDirectory(d.racine());
  // The view is found by the object name Qt gives it in its own widget dialog. Its columns are 0
  // name, 1 size, 2 type and 3 date.
  auto* vue = f.findChild<QTreeView*>("treeView");
  ASSERT_NE(vue, nullptr);
  QAbstractItemModel* m = vue->model();
  // The root index and the row count are read afresh at each call, so the same lambda follows a
  // later setDirectory. A name not listed yet gives an empty string, which lets the waits poll it.
  const auto cellule = [&](const QString& nom, int colonne) {
    const QModelIndex racine = vue->rootIndex();
    for (int r = 0; r < m->rowCount(racine); ++r)
      if (m->index(r, 0, racine).data().toString() == nom) return m->index(r, colonne, racine).data().toString();
    return QString();
  };
  // The folder's type comes from a thread of the dialog: wait for it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !cellule("Saison", 2).isEmpty() && !cellule("Notes.txt", 3).isEmpty(); }));
  EXPECT_EQ(cellule("Saison", 2), "Dossier");
  EXPECT_EQ(cellule("Notes.txt", 3), "01/09/2025 14:05");
  EXPECT_EQ(cellule("Notes.txt", 1), "1 octets");
  EXPECT_EQ(cellule("Saison", 1), "");
  // The date column shows the whole date and its heading.
  EXPECT_GE(vue->header()->sectionSize(3), vue->header()->sectionSizeHint(3));
  const QModelIndex racine = vue->rootIndex();
  for (int r = 0; r < m->rowCount(racine); ++r) {
    const QModelIndex i = m->index(r, 3, racine);
    QStyleOptionViewItem o;
    // The delegate is asked for its width with the view's own font, row by row, so the longest
    // date decides whether the column is wide enough.
    o.initFrom(vue);
    o.font = vue->font();
    o.features |= QStyleOptionViewItem::HasDisplay;
    EXPECT_GE(vue->header()->sectionSize(3), vue->itemDelegateForIndex(i)->sizeHint(o, i).width())
        << i.data().toString().toStdString();
  }
  // Shown, the sizes and the types read whole too, in a folder read after the first.
  QDir().mkpath(d.chemin("Comptes rendus"));
  d.ecrire("Comptes rendus/Assemblée générale du club.rtf", QByteArray(134, 'x'));
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  f.setDirectory(d.chemin("Comptes rendus"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return cellule("Assemblée générale du club.rtf", 1) == "134 octets"; }));
  const QHeaderView* h = vue->header();
  // QTreeView makes sizeHintForColumn protected while QAbstractItemView has it public, so the call
  // has to go through the base class pointer.
  const QAbstractItemView* liste = vue;
  for (int c : {1, 2})
    EXPECT_TRUE(QTest::qWaitFor([&] { return h->sectionSize(c) >= liste->sizeHintForColumn(c); }))
        << c << ": " << h->sectionSize(c) << " < " << liste->sizeHintForColumn(c);
  // The right edge of the date column stays within the viewport: widening the sizes and types must
  // not push the dates out of sight.
  EXPECT_LE(h->sectionPosition(3) + h->sectionSize(3), vue->viewport()->width());
  QLocale::setDefault(avant);
}

// At the dialog's opening width the date column's heading reads whole.
TEST(DialogueFichierFr, LEnteteDesDatesSeLitEntierALOuverture) {
  QTranslator t;
  if (!t.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    GTEST_SKIP() << "Qt's French translation is not installed";
  // The heading comes from Qt's own catalogue, so the translator is in place before the dialog is
  // built and removed before it goes out of scope.
  QCoreApplication::installTranslator(&t);
  DossierTemp d;
  d.ecrire("Notes.txt", "x");
  QFileDialog f(nullptr, "Ouvrir", d.racine());
  ui::franciser(f);
  f.show();
  auto* vue = f.findChild<QTreeView*>("treeView");
  ASSERT_NE(vue, nullptr);
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
  QHeaderView* entetes = vue->header();
  EXPECT_EQ(vue->model()->headerData(3, Qt::Horizontal).toString(), "Dernière modification");
  EXPECT_GE(entetes->sectionSize(3), entetes->sectionSizeHint(3));
  EXPECT_LE(entetes->sectionPosition(3) + entetes->sectionSize(3), vue->viewport()->width())
      << "the heading inside the list, not past its right edge";
  QCoreApplication::removeTranslator(&t);
}

TEST(DialogueFichierFr, UnNomSansExtensionPrendCelleDuType) {
  // The first pattern of a type gives the extension, in its own case: type 1, "texte", starts with
  // *.TXT, so "/d/notes" becomes "/d/notes.TXT". The pattern (*) gives none. The dot in the folder
  // "Saison 2026.27" does not count as an extension of the name.
  const QString notes = QStringLiteral("BRALO-II (*.CVC *.cvc);;texte (*.TXT *.RTF *.txt *.rtf);;Tous (*)");
  const struct {
    const char* quoi;
    bool ouvrir;
    QString filtre, extension;
    int choisi;
    QString reponse, attendu;
  } cas[] = {
      {"le premier type", false, notes, "", 0, "/Saison 2026.27/notes", "/Saison 2026.27/notes.CVC"},
      {"le type choisi", false, notes, "", 1, "/d/notes", "/d/notes.TXT"},
      {"tous les fichiers", false, notes, "", 2, "/d/notes", "/d/notes"},
      {"l'extension de l'appelant", false, "PDF (*.pdf)", "pdf", 0, "/d/a", "/d/a.pdf"},
      {"un nom qui a la sienne", false, notes, "", 0, "/d/notes.rtf", "/d/notes.rtf"},
      {"une ouverture", true, notes, "", 0, "/d/notes", "/d/notes"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    RepondeurScripte r;
    // The scripted answer is the name as typed; what the call returns shows what was added to it.
    // An opening returns it unchanged.
    r.fichier(c.ouvrir ? ui::Boite::FichierOuvrir : ui::Boite::FichierEnregistrer, c.reponse);
    ui::DialogueFichier d;
    d.titre = "Enregistrer sous";
    d.filtre = c.filtre;
    d.extension = c.extension;
    d.filtrechoisi = c.choisi;
    EXPECT_EQ(c.ouvrir ? ui::fichierOuvrir(d) : ui::fichierEnregistrer(d), c.attendu);
  }
  // The box without settings: its first type.
  RepondeurScripte r;
  r.fichier(ui::Boite::FichierEnregistrer, "/d/graphique");
  EXPECT_EQ(ui::fichierEnregistrer("Enregistrer un graphique",
                                   "BMP - Windows Bitmap (*.bmp);;SVG - Image vectorielle (*.svg)"),
            "/d/graphique.bmp");
}

TEST(DialogueFichierFr, RemplacerUnFichierSeDemandeDansUneBoiteAuTitreEntier) {
  DossierTemp d;
  d.ecrire("Impression.pdf", "x");
  // The real boxes, driven as they come up.
  ui::Repondeur* const avant = ui::repondeur();
  ui::installerRepondeur(nullptr);
  QStringList vues;
  QTimer t;
  // fichierEnregistrer blocks in the event loops of its boxes, so the answers must come from a
  // timer running inside them.
  QObject::connect(&t, &QTimer::timeout, [&] {
    auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!w || !w->isVisible()) return;
    const bool fichier = qobject_cast<QFileDialog*>(w) != nullptr;
    // The parity of the notes tells which box is due: a file dialog at 0 and 2, a question at 1
    // and 3. The other kind means waiting for the next tick.
    if (fichier != (vues.size() % 2 == 0)) return;  // the box closed is still going
    if (fichier) {
      vues << QStringLiteral("dialogue");
      w->accept();
      return;
    }
    QString texte;
    for (const QLabel* l : w->findChildren<QLabel*>()) texte += l->text();
    vues << w->windowTitle() + QStringLiteral(" : ") + texte;
    EXPECT_GE(w->width(), ui::largeurtitre(w));
    // The question has just been noted, so the count is 2 at the first one, answered « Non », and
    // 4 at the second, answered « Oui ».
    QPushButton* b = boutonboite(*w, vues.size() < 4 ? QStringLiteral("Non") : QStringLiteral("Oui"));
    ASSERT_NE(b, nullptr);
    b->click();
  });
  // A zero interval fires whenever the event loop has nothing else to do, so each box is met
  // without a fixed delay.
  t.start(0);
  ui::DialogueFichier f;
  f.titre = QStringLiteral("Imprimer dans un fichier PDF");
  f.filtre = QStringLiteral("PDF (*.pdf)");
  f.nom = d.chemin("Impression.pdf");
  f.extension = QStringLiteral("pdf");
  const QString choisi = ui::fichierEnregistrer(f);
  t.stop();
  ui::installerRepondeur(avant);
  EXPECT_EQ(choisi, d.chemin("Impression.pdf"));
  const QString question =
      QStringLiteral("Imprimer dans un fichier PDF : Impression.pdf existe déjà.\nVoulez-vous le remplacer ?");
  // « Non » brings the file box back.
  EXPECT_EQ(vues, QStringList({"dialogue", question, "dialogue", question}));
}
