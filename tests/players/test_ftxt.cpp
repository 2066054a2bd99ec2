// The notes window: notes created by dragging a player's name, the free
// editor's files and its remembered file, search with F3, formatting saved and
// read back, the clipboard, deletion, the context given back, and hostile files.
#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <optional>

#include "core/reglages.h"
#include "jox_fixture.h"
#include "platform/glisser/glisser.h"
#include "platform/texteriche/rtf.h"
#include "players/ftxt.h"
#include "core/modifieailleurs.h"
#include "support/boitesreelles.h"
#include "support/enfant.h"
#include "support/fininstallee.h"
#include "support/panne.h"
#include "support/temps.h"

class FenetreFtxt : public FenetreJox {
 protected:
  void ouvrirlambert() {
    fixtures::Championnat c = equipes();
    c.joueur("NICE", 1).nom = "LAMBERT";
    c.joueur("NICE", 1).prenom = "SOPHIE";
    c.joueur("NICE", 2).nom = "NGUYEN";
    c.joueur("NICE", 70).nom = "OFFICIEL";
    ouvrir(c);
  }
  ftxt* fenetre() {
    auto* w = qobject_cast<ftxt*>(fenetres::afficher("ftxt"));
    EXPECT_NE(w, nullptr);
    return w;
  }
  void fermer(ftxt* w) {
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void ecrirenote(const QString& nom, const QByteArray& b) const {
    QFile f(dossier + "/" + nom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
  }
  static QByteArray rtfde(const QString& texte) {
    QTextDocument d;
    d.setPlainText(texte);
    return texteriche::ecrire(&d);
  }
  static QString textelu(const QByteArray& b) {
    QTextDocument d;
    texteriche::lire(b, &d);
    return d.toPlainText();
  }
  static void selection(QTextEdit* tx, int debut, int fin) {
    QTextCursor c = tx->textCursor();
    c.setPosition(debut);
    c.setPosition(fin, QTextCursor::KeepAnchor);
    tx->setTextCursor(c);
  }
};

TEST_F(FenetreFtxt, UneNoteNaitDuNomGlisseDunJoueur) {
  ouvrirlambert();
  ftxt* w = fenetre();
  QStringList joueurs;
  for (int k = 0; k < w->lj()->count(); ++k) joueurs << w->lj()->item(k)->text();
  EXPECT_EQ(joueurs, QStringList({"Lambert S.", "Nguyen"}));
  EXPECT_TRUE(w->cad1()->isVisible());  // no note yet

  // A real drop of our drag data on the list.
  QMimeData* m = glisser::donnees("Lj", "Lambert S.");
  QDragEnterEvent entree(QPoint(10, 10), Qt::CopyAction, m, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w->l1()->viewport(), &entree);
  EXPECT_TRUE(entree.isAccepted());
  QDropEvent depot(QPointF(10, 10), Qt::CopyAction, m, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w->l1()->viewport(), &depot);
  delete m;
  const QByteArray note = octets("Lambert S.~");
  EXPECT_TRUE(note.startsWith("{\\rtf1"));
  EXPECT_EQ(textelu(note), " ");
  ASSERT_EQ(w->l1()->count(), 1);
  EXPECT_EQ(w->l1()->currentItem()->text(), "Lambert S.");
  EXPECT_TRUE(w->tx()->isVisible());
  EXPECT_FALSE(w->cad1()->isVisible());
  EXPECT_EQ(G().joueurtexte, "Lambert S.~");

  w->l1_DragDrop("Lj", "Nguyen");
  EXPECT_TRUE(QFile::exists(dossier + "/Nguyen.~"));
  {
    RepondeurScripte r;
    r.message("Ce fichier existe déja.");
    w->l1_DragDrop("Lj", "LAMBERT S.");
    EXPECT_EQ(r.vues.at(0).titre, "Création du fichier d'un joueur");
  }
  EXPECT_EQ(octets("Lambert S.~"), note);
  const QStringList avant = QDir(d.racine()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  {
    RepondeurScripte r;
    r.message("Le nom de ce joueur contient des caractères interdits dans un nom de fichier.");
    w->l1_DragDrop("Lj", "../Autre");
  }
  w->l1_DragDrop("ljo", "Dupont");  // another tag
  w->l1_DragDrop("Lj", "  ");
  EXPECT_EQ(QDir(d.racine()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), avant);
  EXPECT_EQ(w->l1()->count(), 2);

  // A team without players file.
  G().nomequipe = "METZ";
  chercherequipe();
  w->inscrlistej();
  ASSERT_EQ(w->lj()->count(), 1);
  EXPECT_EQ(w->lj()->item(0)->text(), "Néant");
  fermer(w);
}

// A note written over asks first, on the name the note will have: « Dupont »
// and « dupont » typed over dupont.cvc; « Non » brings the box back in the
// folder typed the first time, and the file stays as it was.
TEST_F(FenetreFtxt, EnregistrerSousDemandeAvantDEcrireSurUneNote) {
  ouvrirlambert();
  const QString textes = d.chemin("Textes");
  QDir().mkpath(textes);
  const QByteArray note = rtfde("La note de Dupont");
  QFile f(textes + "/dupont.cvc");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(note);
  f.close();
  G().ftxtdepuisjx = -1;
  ftxt* w = fenetre();
  w->tx()->setPlainText("Un autre texte");
  QStringList tapes = {textes + "/Dupont", "dupont"}, questions;
  {
    BoitesReelles boites([&](QDialog& b) {
      if (auto* fichier = qobject_cast<QFileDialog*>(&b)) {
        if (tapes.isEmpty()) return fichier->reject();
        fichier->findChild<QLineEdit*>("fileNameEdit")->setText(tapes.takeFirst());
        return b.accept();  // QFileDialog::accept, through the public QDialog one
      }
      questions << BoitesReelles::texteboite(b);
      boutonboite(b, "Non")->click();
    });
    EXPECT_FALSE(w->enregistrersous());
  }
  EXPECT_EQ(questions, QStringList(2, "dupont.cvc existe déjà.\nVoulez-vous le remplacer ?"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), note);
  EXPECT_EQ(QDir(textes).entryList(QDir::Files), QStringList{"dupont.cvc"});
}

// « Enregistrer sous » on the open note's own name, in the real box: no question about
// replacing it, the note written as « Enregistrer » writes it, and the closing asks nothing.
TEST_F(FenetreFtxt, EnregistrerSousSurSonPropreNomEcritSansQuestion) {
  ouvrirlambert();
  const QString textes = d.chemin("Textes");
  QDir().mkpath(textes);
  QFile f(textes + "/dupont.cvc");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(rtfde("La note de Dupont"));
  f.close();
  G().ftxtdepuisjx = -1;
  ftxt* w = fenetre();
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierOuvrir, textes + "/dupont.cvc");
    w->ouvrir();
  }
  w->tx()->setPlainText("La note revue");
  w->tx()->moveCursor(QTextCursor::End);
  QTest::keyClick(w->tx(), Qt::Key_A);
  ASSERT_TRUE(w->modifie());
  for (const QString& tape : {QString("dupont.cvc"), textes + "/Dupont"}) {
    SCOPED_TRACE(tape.toStdString());
    QStringList questions;
    {
      BoitesReelles boites([&](QDialog& b) {
        if (auto* fichier = qobject_cast<QFileDialog*>(&b)) {
          fichier->findChild<QLineEdit*>("fileNameEdit")->setText(tape);
          return b.accept();
        }
        questions << BoitesReelles::texteboite(b);
        boutonboite(b, "Non")->click();
      });
      EXPECT_TRUE(w->enregistrersous());
    }
    EXPECT_EQ(questions, QStringList());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(textelu(f.readAll()), "La note revuea");
    f.close();
    EXPECT_FALSE(w->modifie());
  }
  EXPECT_EQ(QDir(textes).entryList(QDir::Files), QStringList{"dupont.cvc"});
  RepondeurScripte r;  // nothing asked
  fermer(w);
}

// « Enregistrer sous » with the calendar up (kept above the others): the file
// box comes in front of it, and the end closes the calendar first.
TEST_F(FenetreFtxt, LaBoiteDEnregistrementVientDevantLeCalendrier) {
  ouvrirlambert();
  G().ftxtdepuisjx = -1;
  ftxt* w = fenetre();
  QWidget* cale = fenetres::afficher("Cale");
  ASSERT_NE(cale, nullptr);
  EXPECT_TRUE(QTest::qWaitForWindowExposed(cale));
  w->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(w));
  const QStringList fin = fenetres::ordrefin();
  EXPECT_LT(fin.indexOf("Cale"), fin.indexOf("ftxt")) << fin.join(' ').toStdString();
  w->tx()->setPlainText("Rapport");
  bool vue = false;
  {
    BoitesReelles boites([&](QDialog& b) {
      vue = qobject_cast<QFileDialog*>(&b) != nullptr;
      EXPECT_TRUE(b.windowFlags() & Qt::WindowStaysOnTopHint);
      b.reject();
    });
    EXPECT_FALSE(w->enregistrersous());
  }
  EXPECT_TRUE(vue);
  fenetres::decharger("Cale");
}

TEST_F(FenetreFtxt, EditeurLibreEnregistrerSousEtFichierRetenu) {
  ouvrirlambert();
  const QString textes = d.chemin("Textes 2026.27");  // a folder's full stop is no extension
  QDir().mkpath(textes);
  G().ftxtdepuisjx = -1;
  ftxt* w = fenetre();
  EXPECT_TRUE(w->editeurlibre());
  EXPECT_FALSE(w->l1()->isVisible());
  EXPECT_FALSE(w->barre2(11)->isVisible());
  EXPECT_FALSE(w->barre2(12)->isVisible());
  w->tx()->setPlainText("Rapport de la saison");
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierEnregistrer, textes + "/rapport");
    EXPECT_TRUE(w->enregistrersous());
    EXPECT_EQ(r.vues.back().extension, "CVC");
  }
  QFile f(textes + "/rapport.cvc");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(textelu(f.readAll()), "Rapport de la saison");
  EXPECT_EQ(w->stbar(0)->text(), " " + textes + "/rapport.cvc    ");
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierEnregistrer, textes + "/Bilan.TXT");
    w->enregistrersous();
  }
  EXPECT_TRUE(QFile::exists(textes + "/bilan.txt"));
  {
    RepondeurScripte r;  // the current name again: written there, as « Enregistrer » writes it
    r.fichier(ui::Boite::FichierEnregistrer, G().joueurtexte);
    w->tx()->setPlainText("Bilan de la saison");
    EXPECT_TRUE(w->enregistrersous());
    EXPECT_EQ(G().joueurtexte, textes + "/bilan.txt");
    QFile b(textes + "/bilan.txt");
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(textelu(b.readAll()), "Bilan de la saison");
    w->tx()->setPlainText("Rapport de la saison");
  }
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierEnregistrer, textes + "/rapport.cvc");
    w->enregistrersous();
  }
  w->nouveau();
  EXPECT_EQ(w->stbar(0)->text(), "  Sans Nom    ");
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierOuvrir, textes + "/rapport.cvc");
    w->ouvrir();
  }
  w->tx()->insertPlainText("modifié ");
  QTest::keyClick(w->tx(), Qt::Key_A);  // typing marks the text changed
  EXPECT_TRUE(w->modifie());
  {
    RepondeurScripte r;
    r.message("Des modifications ont été effectuées.", ui::reponse::Non);
    fermer(w);
  }
  // Stored scrambled, read back through the scrambler.
  ouvrirreglages();
  EXPECT_EQ(lirereglage(champs::dernierfichiertexte), textes + "/rapport.cvc");
  EXPECT_NE(G().enrreglages.texte(champs::dernierfichiertexte).trimmed(), textes + "/rapport.cvc");
  G().ftxtdepuisjx = -1;
  w = fenetre();
  EXPECT_EQ(w->tx()->toPlainText(), "Rapport de la saison");
  fermer(w);
  QFile::remove(textes + "/rapport.cvc");
  G().ftxtdepuisjx = -1;
  w = fenetre();
  EXPECT_EQ(w->tx()->toPlainText(), "");
  fermer(w);
}

TEST_F(FenetreFtxt, RechercheEtF3) {
  ouvrirlambert();
  ecrirenote("Lambert S.~", rtfde("Tir, tirs, retirer et TIR"));
  G().joueurtexte = "Lambert S.~";
  G().codeappel = 7;
  ftxt* w = fenetre();
  ASSERT_EQ(w->tx()->toPlainText(), "Tir, tirs, retirer et TIR");
  G().codeappel = 0;
  QTest::keyRelease(w, Qt::Key_F3);  // before any search: nothing
  {
    RepondeurScripte r;
    r.saisie("Tapez l'objet de la recherche.", "tir");
    w->rechercher();
  }
  EXPECT_EQ(w->tx()->textCursor().selectionStart(), 0);
  EXPECT_EQ(w->tx()->textCursor().selectedText(), "Tir");
  for (int attendu : {5, 13, 22}) {
    QTest::keyRelease(w, Qt::Key_F3);
    EXPECT_EQ(w->tx()->textCursor().selectionStart(), attendu);
  }
  for (int k = 0; k < 2; ++k) {
    RepondeurScripte r;
    r.message("Fin de la recherche, 4 occurences ont été trouvées");
    QTest::keyRelease(w, Qt::Key_F3);
  }
  {
    RepondeurScripte r;
    r.saisie("Tapez", "xyz");
    r.message("Le mot recherché n' a pas été trouvé dans ce texte.");
    w->rechercher();
  }
  G().codeappel = 3;
  fermer(w);
  EXPECT_EQ(G().codeappel, 7);
}

TEST_F(FenetreFtxt, MiseEnFormeEnregistreeEtRelue) {
  ouvrirlambert();
  ecrirenote("Lambert S.~", rtfde("Mot haut\nPremier\nSecond"));
  G().joueurtexte = "Lambert S.~";
  ftxt* w = fenetre();
  QTextEdit* tx = w->tx();
  selection(tx, 0, 3);
  w->commande2(4);
  w->commande2(4);
  w->commande2(5);
  EXPECT_EQ(texteriche::attributs(tx->textCursor()).decalage, 20);
  w->enregistrer();
  EXPECT_TRUE(octets("Lambert S.~").contains("\\up2 Mot")) << octets("Lambert S.~").constData();
  w->m3(3)->trigger();  // "Mettre le texte en indice"
  EXPECT_EQ(texteriche::attributs(tx->textCursor()).decalage, -50);
  EXPECT_TRUE(w->modifie());
  w->enregistrer();
  EXPECT_TRUE(octets("Lambert S.~").contains("\\dn5 Mot"));
  w->m3(4)->trigger();
  EXPECT_EQ(texteriche::attributs(tx->textCursor()).decalage, 0);

  // Bullets: one of two paragraphs has one, both lose it; none has one, both get it.
  selection(tx, 9, 10);
  w->puce();
  selection(tx, 9, 22);
  w->puce();
  EXPECT_EQ(texteriche::attributs(tx->textCursor()).puce, false);
  w->puce();
  EXPECT_EQ(texteriche::attributs(tx->textCursor()).puce, true);
  // The left marker dragged to 40 pixels: the paragraph's left indent in twips.
  selection(tx, 0, 0);
  w->marge(0, 40);
  EXPECT_EQ(texteriche::attributs(tx->textCursor()).retraitgauche, int(ftxt::xtwi(40)));
  // Bold does nothing on a protected selection.
  selection(tx, 4, 8);
  QTextCursor c = tx->textCursor();
  texteriche::poserprotection(c, true);
  w->graisse(0, true);
  EXPECT_EQ(texteriche::attributs(tx->textCursor()).gras, false);
  // A picture, then the whole round trip through the file.
  QImage im(6, 4, QImage::Format_RGB32);
  im.fill(Qt::green);
  QByteArray png;
  QBuffer b(&png);
  b.open(QIODevice::WriteOnly);
  im.save(&b, "PNG");
  selection(tx, 8, 8);
  c = tx->textCursor();
  ASSERT_TRUE(texteriche::insererimage(c, png));
  w->enregistrer();
  const QByteArray avant = octets("Lambert S.~");
  EXPECT_TRUE(avant.contains(QString("\\li%1").arg(int(ftxt::xtwi(40))).toLatin1()));
  EXPECT_TRUE(avant.contains("\\pnlvlblt"));
  EXPECT_TRUE(avant.contains("\\pngblip"));
  // Read back and saved again, twice: the same document each time.
  w->annuler();
  w->enregistrer();
  const QByteArray relu = octets("Lambert S.~");
  w->annuler();
  w->enregistrer();
  EXPECT_EQ(octets("Lambert S.~"), relu);
  EXPECT_EQ(textelu(relu), textelu(avant));
  for (const char* m : {"\\li600", "\\protect haut", "\\pngblip", "\\pnlvlblt", "\\fi-200\\li200"})
    EXPECT_TRUE(relu.contains(m)) << m;

  // The date of the match day: bold, underlined, red, Times New Roman 12, centred; the caret two lines below.
  selection(tx, 0, 0);
  ouvrirjournee();
  w->insererdate();
  const QTextBlock date = tx->document()->findBlockByNumber(tx->textCursor().blockNumber() - 2);
  EXPECT_EQ(date.blockFormat().alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
  EXPECT_FALSE(date.textList());
  EXPECT_TRUE(date.text().startsWith("  1"));
  QTextCursor k(tx->document());
  k.setPosition(date.position() + 3);
  EXPECT_TRUE(k.charFormat().fontWeight() >= QFont::Bold);
  EXPECT_TRUE(k.charFormat().fontUnderline());
  EXPECT_EQ(k.charFormat().foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(k.charFormat().fontPointSize(), 12);
  EXPECT_EQ(tx->textCursor().positionInBlock(), 0);
  EXPECT_EQ(tx->textCursor().blockFormat().alignment() & Qt::AlignHCenter, 0);
  EXPECT_FALSE(w->modifie());
  fermer(w);
}

TEST_F(FenetreFtxt, PressePapiersSelectionEffacerEchapEtImpression) {
  ouvrirlambert();
  ecrirenote("Lambert S.~", rtfde("Bonjour le club"));
  G().joueurtexte = "Lambert S.~";
  ftxt* w = fenetre();
  QTextEdit* tx = w->tx();
  selection(tx, 0, 7);
  w->graisse(0, true);
  w->copier();
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith("{\\rtf1"));
  selection(tx, 15, 15);
  w->coller();
  EXPECT_EQ(tx->toPlainText(), "Bonjour le clubBonjour");
  selection(tx, 16, 17);
  EXPECT_EQ(texteriche::attributs(tx->textCursor()).gras, true);
  QApplication::clipboard()->setText("simple");
  w->coller();
  EXPECT_TRUE(tx->toPlainText().contains("simple"));

  // Select all: everything, then the caret, and a part stays as it is; modifie cleared each time.
  selection(tx, 3, 3);
  w->toutselectionner();
  EXPECT_EQ(tx->textCursor().selectedText(), tx->toPlainText());
  EXPECT_FALSE(w->modifie());
  w->toutselectionner();
  EXPECT_FALSE(tx->textCursor().hasSelection());
  selection(tx, 2, 5);
  w->toutselectionner();
  EXPECT_EQ(tx->textCursor().selectionStart(), 2);
  EXPECT_EQ(tx->textCursor().selectionEnd(), 5);
  // Del with nothing selected deletes nothing.
  selection(tx, 3, 3);
  const QString texte = tx->toPlainText();
  QTest::keyClick(tx, Qt::Key_Delete);
  EXPECT_EQ(tx->toPlainText(), texte);
  // Escape reloads the file and leaves modifie at -1.
  QTest::keyClick(tx, Qt::Key_Escape);
  EXPECT_EQ(tx->toPlainText(), "Bonjour le club");
  EXPECT_EQ(w->modifiebrut(), -1);

  // Printing: with a selection two questions, without one the orientation only; Cancel prints nothing.
  selection(tx, 0, 3);
  {
    RepondeurScripte r;
    r.message("Imprimer la zone selectionnée ?", ui::reponse::Oui);
    r.message("Imprimer en format portrait ?", ui::reponse::Annuler);
    w->imprimer();
  }
  {
    RepondeurScripte r;
    r.message("Imprimer la zone selectionnée ?", ui::reponse::Annuler);
    w->imprimer();
  }
  selection(tx, 0, 0);
  {
    RepondeurScripte r;
    r.message("Imprimer en format portrait ?", ui::reponse::Annuler);
    w->imprimer();
  }
  RepondeurScripte r;
  r.message("Des modifications", ui::reponse::Non);
  fermer(w);
}

TEST_F(FenetreFtxt, SuppressionEchecEtJamaisLeMauvaisDossier) {
  ouvrirlambert();
  ecrirenote("Lambert S.~", rtfde("Note de Sophie"));
  ecrirenote("Nguyen.~", rtfde("Note de Nguyen"));
  G().journee = 1;
  ftxt* w = fenetre();
  {
    RepondeurScripte r;
    r.message("Sélectionnez un joueur svp");
    w->supprimer();
    EXPECT_EQ(r.vues.at(0).titre, "Supprimer un fichier");
  }
  // Never the wrong folder: the context moved after the loading.
  w->l1()->setCurrentRow(0);
  w->ouvrirentree();
  ASSERT_EQ(w->tx()->toPlainText(), "Note de Sophie");
  const QString autre = d.chemin("Autre.~6K");
  QDir().mkpath(autre);
  G().repertoirecourant = autre;
  G().nomequipe = "LENS";
  G().numequipe = 2;
  w->tx()->setPlainText("Note revue");
  EXPECT_TRUE(w->enregistrer());
  EXPECT_EQ(textelu(octets("Lambert S.~")), "Note revue");
  EXPECT_TRUE(QDir(autre).entryList(QDir::Files | QDir::Hidden).isEmpty());
  // A save that fails says so and keeps the window modified.
  const QByteArray avant = octets("Lambert S.~");
  w->tx()->setPlainText(QString(2000, 'x'));
  QTest::keyClick(w->tx(), Qt::Key_X);
  {
    LimiteTaille limite(100);
    RepondeurScripte r;
    r.message("n'a pas été enregistré");
    EXPECT_FALSE(w->enregistrer());
  }
  EXPECT_TRUE(w->modifie());
  EXPECT_EQ(octets("Lambert S.~"), avant);
  w->annuler();

  {
    RepondeurScripte r;
    r.message("Le fichier Lambert S.~ va être définitivement supprimé.", ui::reponse::Oui);
    w->supprimer();
    EXPECT_EQ(r.vues.at(0).style, ui::style::OuiNon | ui::style::Question | ui::style::DefautBouton2);
  }
  EXPECT_FALSE(QFile::exists(dossier + "/Lambert S.~"));
  EXPECT_EQ(w->tx()->toPlainText(), "Note de Nguyen");
  QPointer<ftxt> garde(w);
  {
    RepondeurScripte r;
    r.message("Le fichier Nguyen.~ va être définitivement supprimé.", ui::reponse::Oui);
    w->l1()->setCurrentRow(0);
    w->supprimer();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(garde.isNull());  // the last note gone, the window closed
  EXPECT_EQ(G().repertoirecourant, dossier);
  EXPECT_EQ(G().nomequipe, "NICE");
  EXPECT_EQ(G().journee, 1);
}

TEST_F(FenetreFtxt, FichiersHostilesOuvertsSansDommage) {
  ouvrirlambert();
  QByteArray aleatoire;
  quint32 x = 99;
  for (int k = 0; k < 4000; ++k) {
    x = x * 1103515245u + 12345u;
    aleatoire.append(char(x >> 24));
  }
  ecrirenote("Hasard.~", aleatoire);
  ecrirenote("Champ.~", "{\\rtf1{\\field{\\*\\fldinst INCLUDETEXT \"/etc/hostname\"}{\\fldrslt vu}}}");
  G().joueurtexte = "Champ.~";
  ftxt* w = fenetre();
  EXPECT_EQ(w->tx()->toPlainText(), "vu");
  {
    RepondeurScripte r;
    r.message("n'est ni un texte ni un document RTF");
    G().joueurtexte = "Hasard.~";
    w->lire();
  }
  EXPECT_EQ(w->tx()->toPlainText(), "");
  fermer(w);

  // The same files through the free editor's "Ouvrir", and a document of 100,000 nested groups.
  ecrirenote("Imbrique.rtf", "{\\rtf1 " + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "fin}");
  G().ftxtdepuisjx = -1;
  w = fenetre();
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierOuvrir, dossier + "/Hasard.~");
    r.message("n'est ni un texte ni un document RTF");
    w->ouvrir();
  }
  const ChronoCpu t;
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierOuvrir, dossier + "/Imbrique.rtf");
    w->ouvrir();
  }
  EXPECT_LT(t.ms(), 1000);
  EXPECT_EQ(w->tx()->toPlainText(), "fin");
  fermer(w);
}

TEST_F(FenetreFtxt, LeBoutonDesNotesDeLaFicheCreeEtOuvreLaNote) {
  ouvrirlambert();
  jox* j = charger();
  j->g3()->SetActiveCell(1, 1);
  j->ouvr();
  {
    RepondeurScripte r;
    r.message("n'existe pas", ui::reponse::Oui);
    r.attendre({ui::Boite::Modale, "ftxt", {}, [](const ui::Boite&, QDialog* f) {
                  auto* w = qobject_cast<ftxt*>(f);
                  ASSERT_NE(w, nullptr);
                  EXPECT_EQ(w->l1()->currentItem()->text(), "LAMBERT S.");
                  EXPECT_TRUE(w->tx()->isVisibleTo(w));
                }});
    j->commande(5);
  }
  EXPECT_EQ(textelu(octets("LAMBERT S.~")), " ");
}

// Another copy's save of the note between the loading and the save: asked before it is overwritten.
TEST_F(FenetreFtxt, UneNoteEnregistreeParUneAutreCopieDemandeAvantDEtreEcrasee) {
  ouvrirlambert();
  ecrirenote("Lambert S.~", rtfde("Avant"));
  G().joueurtexte = "Lambert S.~";
  ftxt* w = fenetre();
  w->tx()->setFocus();
  w->tx()->selectAll();
  QTest::keyClicks(w->tx(), "La mienne");
  enregistreraprescopie(dossier + "/Lambert S.~", rtfde("La sienne"), [&] { w->enregistrer(); }, [&] {
    EXPECT_EQ(w->tx()->toPlainText(), "La mienne");
    EXPECT_TRUE(w->modifie());
  });
  EXPECT_EQ(textelu(octets("Lambert S.~")), "La mienne");
  EXPECT_FALSE(w->modifie());
  fermer(w);
}

// Closing with a note whose save does not happen (Non to the question about
// another copy's save): the window stays with the note, and the next closing asks again.
TEST_F(FenetreFtxt, UneFermetureSansEnregistrementGardeLaNote) {
  ouvrirlambert();
  ecrirenote("Lambert S.~", rtfde("Avant"));
  G().joueurtexte = "Lambert S.~";
  ftxt* w = fenetre();
  w->tx()->setFocus();
  w->tx()->selectAll();
  QTest::keyClicks(w->tx(), "La mienne");
  const QByteArray sienne = rtfde("La sienne");
  ecrituredautrecopie(dossier + "/Lambert S.~", sienne);
  QPointer<ftxt> garde(w);
  {
    RepondeurScripte r;
    r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
    r.message(modifieailleurs::question(dossier + "/Lambert S.~"), ui::reponse::Non);
    fermer(w);
  }
  ASSERT_TRUE(garde);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->tx()->toPlainText(), "La mienne");
  EXPECT_EQ(octets("Lambert S.~"), sienne);
  RepondeurScripte r;
  r.message("Des modifications ont été effectuées.", ui::reponse::Non);
  fermer(w);
  EXPECT_FALSE(garde);
  EXPECT_EQ(octets("Lambert S.~"), sienne);
}

// Shown modally as the championship window's menu shows it, holding typing:
// a signal of the end asks its question from inside its own loop. A save that
// fails keeps it, asked once for that signal; the next one asks again, « Oui »
// stores the note and the loop ends.
TEST_F(FenetreFtxt, UnSignalDeFinDemandeDepuisSaBoucleModale) {
  ouvrirlambert();
  ecrirenote("Lambert S.~", rtfde("Avant"));
  G().joueurtexte = "Lambert S.~";
  const FinInstallee fin;
  std::optional<LimiteTaille> limite;
  RepondeurScripte r;
  r.modalereelle("ftxt", [&](QDialog& f) {
    QTextEdit* tx = static_cast<ftxt&>(f).tx();
    tx->setFocus();
    tx->selectAll();
    QTest::keyClicks(tx, "Nouvelle");
    limite.emplace(8);
    ::raise(SIGTERM);
  });
  r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
  r.attendre({ui::Boite::Message, "La taille permise pour un fichier est dépassée.", {}, [&](const ui::Boite&, QDialog*) {
                QTimer::singleShot(0, [&] {
                  EXPECT_EQ(signauxfin::attente(), nullptr) << "not asked again for this signal";
                  EXPECT_FALSE(signauxfin::demandee());
                  EXPECT_TRUE(fenetres::trouver("ftxt")->isVisible());
                  EXPECT_EQ(textelu(octets("Lambert S.~")), "Avant");
                  limite.reset();
                  ::raise(SIGTERM);
                });
              }});
  r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
  fenetres::affichermodal("ftxt");
  EXPECT_FALSE(r.reste());
  EXPECT_FALSE(fenetres::estchargee("ftxt"));
  EXPECT_EQ(textelu(octets("Lambert S.~")), "Nouvelle");
  EXPECT_TRUE(QTest::qWaitFor([] { return !signauxfin::demandee(); })) << "the walk ran once the loop was back";
}
