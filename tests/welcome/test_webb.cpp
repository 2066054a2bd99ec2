// The internet links: the links file's bytes, the one ticked link, what may be opened,
// and the result grids of the common folder.
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QtTest/qtestspontaneevent.h>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QListWidget>
#include <QUrl>
#include <gtest/gtest.h>

#include "core/appli.h"
#include "core/globales.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "support/repondeur.h"
#include "welcome/webb.h"

// Stands in for the desktop: the links handed over, never opened.
class EnregistreurLiens : public QObject {
  Q_OBJECT
 public:
  EnregistreurLiens() {
    // Handlers are also set for "file" and "javascript", which the window must refuse: if one got
    // through, it would be recorded here rather than reach the desktop. Qt finds the slot by its
    // name in the string, so renaming ouvrir means changing it here too.
    for (const char* s : {"http", "https", "mailto", "file", "javascript"}) QDesktopServices::setUrlHandler(s, this, "ouvrir");
  }
  ~EnregistreurLiens() override {
    // The handlers are registered for the whole process and point at this object, so they must not
    // outlive it.
    for (const char* s : {"http", "https", "mailto", "file", "javascript"}) QDesktopServices::unsetUrlHandler(s);
  }
  QStringList ouverts;
 public Q_SLOTS:
  void ouvrir(const QUrl& u) { ouverts << u.toString(); }
};

namespace {

class Webb : public Appli {
 protected:
  void SetUp() override {
    Appli::SetUp();
    QDir().mkpath(G().dossierappli);
    G().dossiercommun = d.chemin("commun");
    QDir().mkpath(G().dossiercommun);
  }
  QByteArray liens() const { return d.lire("bralo/AccesWEB.BRL"); }
};

TEST_F(Webb, LeFichierDesLiensEstCreeEtLaCocheStockee) {
  {
    webb w;
    const QByteArray b = liens();
    // The offsets used below fit together: eight names of 80 bytes run from 16 to 656, then eight
    // addresses of 200 bytes run from 656 to 2256. The third name therefore starts at 16 + 2 * 80
    // = 176.
    ASSERT_EQ(b.size(), 2384);
    EXPECT_EQ(b.mid(0, 16), QByteArray::fromHex("02000000000000000000000000000000"));
    EXPECT_TRUE(b.mid(16, 80).startsWith("L'Equipe"));
    EXPECT_TRUE(b.mid(656, 200).startsWith("https://"));
    EXPECT_EQ(b.mid(16 + 160, 80), QByteArray(80, ' ')) << "no third link";
    EXPECT_EQ(b.mid(2256, 16), QByteArray(16, '\0')) << "eight empty typed slots";
    // Cells are read as column, then row. A link takes two rows, its name above its address, so
    // link index 0 is on rows 2 and 3 and index 2 on rows 6 and 7. The file keeps the row of the
    // tick, not the index of the link.
    EXPECT_EQ(w.g1()->GetText(3, 2), "1");
    EXPECT_EQ(w.g1()->GetText(2, 3), w.enraccesweb().adresses[0].trimmed());
    EXPECT_TRUE(QFileInfo(d.chemin("commun/Divers/Resul")).isDir());

    // Row 8 ticked: the other tick goes, and the record keeps 8.
    w.g1()->SetText(3, 8, "1");
    // Writing the cell is not a click, so the handler that keeps a single tick is called by hand.
    w.g1_ButtonClicked(3, 8);
    EXPECT_EQ(w.g1()->GetText(3, 2), "");
    w.g1()->SetText(2, 6, "Mon club");
    // The last character is U+263A, whose UTF-8 bytes E2 98 BA become %E2%98%BA, while the two
    // characters that the code page holds stay as typed.
    w.g1()->SetText(2, 7, "https://exemple.fr/équipe€ ☺");
    w.puter();
    EXPECT_EQ(liens().mid(0, 2), QByteArray::fromHex("0800"));
    EXPECT_TRUE(liens().mid(16 + 160, 80).startsWith("Mon club"));
    // Windows-1252 holds "é" and "€", not "☺": that one is percent-encoded.
    EXPECT_TRUE(w.enraccesweb().adresses[2].startsWith(QStringLiteral("https://exemple.fr/équipe€ %E2%98%BA")));
    // Nothing ticked: 2.
    w.g1()->SetText(3, 8, "");
    w.puter();
    EXPECT_EQ(liens().mid(0, 2), QByteArray::fromHex("0200"));
  }
  webb w;
  EXPECT_EQ(w.g1()->GetText(3, 2), "1");
  EXPECT_EQ(w.g1()->GetText(2, 6), "Mon club");
}

TEST_F(Webb, SeulesLesAdressesWebSontOuvertes) {
  webb w;
  EnregistreurLiens e;
  // Each entry is refused for its own reason: a local file, a script, a bare path, blanks, no
  // host, and a blank inside the host.
  for (const char* a : {"file:///etc/passwd", "javascript:x", "/usr/bin/xterm", "   ", "http://", "https://a b/"}) {
    w.g1()->SetText(2, 3, QString::fromUtf8(a));
    w.g1()->SetText(3, 2, "1");
    RepondeurScripte r;
    r.message("l'URL n'a pas été définie ou n'est pas correcte.");
    w.imcmd_Click(0);
  }
  EXPECT_TRUE(e.ouverts.isEmpty());
  w.g1()->SetText(2, 3, "https://example.org");
  w.imcmd_Click(0);
  w.g1()->SetText(3, 2, "");
  // The tick on row 2 was cleared by hand just above, because SetText does not enforce the single
  // tick.
  w.g1()->SetText(3, 8, "1");
  w.imcmd_Click(0);
  ASSERT_EQ(e.ouverts.size(), 2);
  EXPECT_EQ(e.ouverts[0], "https://example.org");
  EXPECT_TRUE(e.ouverts[1].startsWith("mailto:"));
  w.g1()->SetText(3, 8, "");
  RepondeurScripte r;
  r.message("Cochez une case à droite SVP");
  w.imcmd_Click(0);
}

TEST_F(Webb, GrillesDeResultatsEnregistreesRenommeesCollees) {
  webb w;
  // Tabs separate columns and line ends separate rows. The third row starts with a tab, so its
  // first column is empty and the paste stops there: "F" and "G" are never reached.
  QApplication::clipboard()->setText("A\tB\nC\tD\n\tE\nF\tG\n");
  w.bar_Click(8);
  EXPECT_FALSE(w.cad()->isHidden());
  EXPECT_EQ(w.g2()->MaxRows(), 3) << "cut at the first row without a first column";
  EXPECT_EQ(w.g2()->GetText(2, 2), "D");
  {
    RepondeurScripte r;
    // Saving puts the typed name in capitals, whereas the rename below keeps its letters. Both
    // append the extension without looking for one, which turns "abc.ss6" into "abc.ss6.SS6".
    r.saisie("Veuillez inscrire le nom du fichier svp", "resul");
    w.bar2_Click(1);
  }
  EXPECT_TRUE(QFileInfo::exists(d.chemin("commun/Divers/Resul/RESUL.SS6")));
  ASSERT_NE(w.Lf()->currentItem(), nullptr);
  EXPECT_EQ(w.Lf()->currentItem()->text(), "RESUL.SS6");
  {
    RepondeurScripte r;
    r.saisie("Veuillez inscrire le nom du fichier svp", "abc.ss6");
    w.m_Click(6);
  }
  EXPECT_TRUE(QFileInfo::exists(d.chemin("commun/Divers/Resul/abc.ss6.SS6")));
  EXPECT_FALSE(QFileInfo::exists(d.chemin("commun/Divers/Resul/RESUL.SS6")));
  // A second grid, then a rename onto the first's name in other letters: refused.
  {
    RepondeurScripte r;
    r.saisie("Veuillez inscrire le nom du fichier svp", "autre");
    // With no current row, the save asks for a name, which makes a second file beside the first.
    w.Lf()->setCurrentItem(nullptr);
    w.bar2_Click(1);
  }
  ASSERT_EQ(w.Lf()->count(), 2);
  for (int i = 0; i < 2; ++i)
    if (w.Lf()->item(i)->text() == "AUTRE.SS6") w.Lf()->setCurrentRow(i);
  {
    RepondeurScripte r;
    // With the extension added this is "ABC.ss6.SS6", equal to "abc.ss6.SS6" but for case. It must
    // be refused even where the disk would accept both names.
    r.saisie("Veuillez inscrire le nom du fichier svp", "ABC.ss6");
    r.message("Un fichier de ce nom existe déjà");
    w.m_Click(6);
  }
  EXPECT_TRUE(QFileInfo::exists(d.chemin("commun/Divers/Resul/AUTRE.SS6")));
  // Saved data reads back.
  w.g2()->SetText(1, 1, "changé");
  for (int i = 0; i < 2; ++i)
    if (w.Lf()->item(i)->text() == "abc.ss6.SS6") w.Lf()->setCurrentRow(i);
  // Loading the row again must bring back the "A" on disk in place of the unsaved cell.
  w.Lf_Click();
  EXPECT_EQ(w.g2()->GetText(1, 1), "A");
}

TEST_F(Webb, FermerAvecLePanneauOuvertRevientAuxLiens) {
  webb w;
  w.show();
  w.bar_Click(8);
  ASSERT_TRUE(w.cad()->isVisible());
  // The close box of the window system, twice.
  const auto parlacase = [&w] {
    QCloseEvent e;
    // Marks the event as coming from the window system, which a close requested by code is not.
    // The cast on the next line is needed because event() is public in QObject but protected in
    // QWidget.
    QSpontaneKeyEvent::setSpontaneous(&e);
    static_cast<QObject*>(&w)->event(&e);
    return e.isAccepted();
  };
  EXPECT_FALSE(parlacase());
  EXPECT_FALSE(w.cad()->isVisible());
  EXPECT_TRUE(parlacase());
}

}  // namespace

TEST_F(Webb, UnFichierDeLiensEndommageEstDitEtGardeJusquAuPremierEnregistrement) {
  // 2,384 bytes whose ticked row is 40: no links record.
  QByteArray b(2384, ' ');
  // The size is right, so only the stored row, 40 with its low byte first, tells that this is no
  // valid record.
  b[0] = 40;
  b[1] = 0;
  d.ecrire("bralo/AccesWEB.BRL", b);
  {
    RepondeurScripte r;
    r.message("Le fichier « AccesWEB.BRL » n'a pas été lu : il est endommagé.\r\n\r\nIl n'a pas été modifié.\r\n\r\n"
              "Les liens par défaut sont affichés.");
    webb w;
    // Opening shows the default links in the grid only. The damaged bytes stay on disk until puter
    // is called.
    EXPECT_EQ(liens(), b);
    EXPECT_EQ(w.g1()->GetText(3, 2), "1");
    EXPECT_TRUE(w.g1()->GetText(2, 2).startsWith("L'Equipe"));
    // Saved, it becomes one record again.
    w.puter();
  }
  EXPECT_EQ(liens().size(), 2384);
  EXPECT_EQ(liens().mid(0, 2), QByteArray::fromHex("0200"));
  // Longer than one record: the save leaves no tail that would make it unreadable again.
  d.ecrire("bralo/AccesWEB.BRL", liens() + QByteArray(500, 'x'));
  {
    RepondeurScripte r;
    r.message("il est endommagé");
    webb w;
    w.puter();
  }
  EXPECT_EQ(liens().size(), 2384);
  {
    webb w;  // no box
  }
  // A link out of the application folder is neither read nor written through.
  d.ecrire("ailleurs", b);
  QFile::remove(d.chemin("bralo/AccesWEB.BRL"));
  // The link points to bytes outside the application folder. One box is expected when the window
  // opens and another when it saves, and the target must keep its contents.
  ASSERT_TRUE(QFile::link(d.chemin("ailleurs"), d.chemin("bralo/AccesWEB.BRL")));
  {
    RepondeurScripte r;
    r.message("ce n'est pas un fichier ordinaire de son dossier");
    r.message("Les liens n'ont pas été enregistrés");
    webb w;
    w.puter();
  }
  EXPECT_EQ(d.lire("ailleurs"), b);
}

#include "test_webb.moc"

TEST_F(Webb, LesNomsDesGrillesSuiventLaRegleDesNoms) {
  webb w;
  QApplication::clipboard()->setText("A\tB\n");
  w.bar_Click(8);
  const QString resul = d.chemin("commun/Divers/Resul");
  struct Cas {
    const char* quoi;
    QString nom;
    const char* message;
  };
  const Cas cas[] = {
      {"hors code page", QString::fromUtf8("漢字"), "« 漢 »"},
      {"101 caractères", QString(101, 'a'), "Ce nom compte 101 caractères ; il ne peut pas en compter plus de 100."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    RepondeurScripte r;
    r.saisie("Veuillez inscrire le nom du fichier svp", c.nom).message(QString::fromUtf8(c.message));
    // A refused name comes back in the box for correction. The empty answer then abandons the
    // save, which must leave no file, not even a hidden one.
    r.saisie("Veuillez inscrire le nom du fichier svp", "", c.nom);  // the box back, holding the name
    w.bar2_Click(1);
    EXPECT_TRUE(QDir(resul).entryList(QDir::Files | QDir::Hidden).isEmpty());
  }
  // A hundred characters are a hundred: the extension is the file's, not the name's.
  {
    RepondeurScripte r;
    r.saisie("Veuillez inscrire le nom du fichier svp", QString(100, 'b'));
    w.bar2_Click(1);
  }
  EXPECT_TRUE(QFileInfo::exists(resul + "/" + QString(100, 'B') + ".SS6"));
  // The rename drops the blanks around the answer and refuses what the rule refuses.
  {
    RepondeurScripte r;
    r.saisie("Veuillez inscrire le nom du fichier svp", QString::fromUtf8("Ωmega")).message("« Ω »");
    r.saisie("Veuillez inscrire le nom du fichier svp", "", QString::fromUtf8("Ωmega"));
    w.m_Click(6);
    // The blanks dropped are ordinary spaces in front and a no-break space, U+00A0, at the end.
    r.saisie("Veuillez inscrire le nom du fichier svp", QString("  Saison") + QChar(0x00A0));
    w.m_Click(6);
  }
  // A single entry shows that the grid was renamed, not copied, and the next line that nothing
  // landed in the parent folder.
  EXPECT_EQ(QDir(resul).entryList(QDir::Files | QDir::Hidden), QStringList{"Saison.SS6"});
  EXPECT_EQ(QDir(d.chemin("commun/Divers")).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(Webb, DesJumeauxSurLeDisqueOuvrentChacunLeurGrille) {
  const QString resul = d.chemin("commun/Divers/Resul");
  QDir().mkpath(resul);
  for (const QString& nom : {QString(" X.SS6"), QString("X.SS6")}) {
    Grille g;
    g.setMaxCols(1);
    g.setMaxRows(1);
    // The cell holds the file's exact name, blank included, so the grid shown tells which of the
    // two files was opened.
    g.SetText(1, 1, "dans" + nom);
    ASSERT_TRUE(fichiergrille::enregistrer(g, resul + "/" + nom));
  }
  webb w;
  w.bar_Click(8);
  ASSERT_EQ(w.Lf()->count(), 2);
  RepondeurScripte r;
  // The one with the blanks is offered a rename, once in the run; the clean name is no twin.
  r.message("Le nom «  X.SS6 » et un autre nom", ui::reponse::Non);
  // Each row is visited twice: the second visit to the name with the blank must open its grid
  // without asking again.
  for (int i : {0, 1, 0, 1}) {
    const QString nom = w.Lf()->item(i)->text();
    SCOPED_TRACE(nom.toStdString());
    w.Lf()->setCurrentRow(i);
    w.Lf_Click();
    EXPECT_EQ(w.g2()->GetText(1, 1), "dans" + nom);
  }
  EXPECT_FALSE(r.reste());
  G().renommagesproposes.clear();  // as in the next run
  r.message("ne diffèrent que par des blancs", ui::reponse::Oui);
  // Dropping the blank would give the name of the other file, so the rename is refused and both
  // files must remain.
  r.saisie("Veuillez inscrire le nom du fichier svp", "X").message("Un fichier de ce nom existe déjà : X.SS6");
  w.Lf()->setCurrentRow(w.Lf()->row(w.Lf()->findItems(" X.SS6", Qt::MatchExactly).first()));
  w.Lf_Click();
  EXPECT_FALSE(r.reste());
  EXPECT_EQ(QDir(resul).entryList(QDir::Files | QDir::Hidden), QStringList({" X.SS6", "X.SS6"}));
}
