// The photo window of a team, driven through its controls: the picture-page
// file checked by the offsets of its table (572 bytes a record: border 0,
// left 2, top 4, height 6, width 8, fit 10, caption left 12 and top 14,
// caption colour Single 42, font name 62 (40), picture path 262 (100),
// caption 362 (100), size 562, bold 564, italic 566, underline 568, caption
// border 570), the board from the photo file (path 90 at 0, 100 a record).
#include <QApplication>
#include <cmath>
#include <cstring>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "core/appli.h"
#include "core/boutonimage.h"
#include "core/enregistrements.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/octets.h"
#include "core/parametres.h"
#include "core/sources.h"
#include "fixtures/championnat.h"
#include "platform/grille/grille.h"
#include "platform/shell/aide.h"
#include "players/pagesimages.h"
#include "players/phot.h"
#include "support/ecrituresbrutes.h"
#include "support/imprimantepdf.h"
#include "support/panne.h"
#include "support/repondeur.h"
#include "support/temps.h"

namespace {

// Record n, counted from 1, starts at (n - 1) x 572; the helpers below all rely on it.
constexpr int longueurpage = 572;

class FenetrePhot : public Appli {
 protected:
  QString dossier;

  // A window may ask a question as it closes, so a responder is in place while they are unloaded.
  // The inner braces end it before the base fixture shuts down.
  void TearDown() override {
    {
      RepondeurScripte muet;
      toutdecharger();
    }
    Appli::TearDown();
  }

  static fixtures::Championnat equipes() {
    fixtures::Championnat c({"RAPID", "ETOILE"});
    c.journee(1, {{"RAPID", "ETOILE", "", ""}});
    return c;
  }
  // The globals are filled in this order because chercherequipe takes no argument: the team's name
  // has to be set before it runs.
  void ouvrir(const fixtures::Championnat& c) {
    dossier = d.chemin("Essai.~6K");
    c.ouvrir(dossier);
    G().nomchamp = "COUPE DU VAL";
    G().nomequipe = "RAPID";
    chercherequipe();
    lireparametres();
  }
  // The options are read first, so that writing them back changes this slot and leaves the others
  // as they are on disk.
  void valeur(int slot, const Valeur& v) {
    lireparametres();
    G().enrpara.memoireseule()[slot] = v;
    ecrireparametres();
  }
  // Waits until the window is really on screen, as the tests check visibility, geometry and mouse
  // moves. A failed cast is recorded and gives null.
  Phot* afficher() {
    auto* w = qobject_cast<Phot*>(fenetres::charger("Phot"));
    EXPECT_NE(w, nullptr);
    if (w) {
      w->show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    }
    return w;
  }
  // Closes the window, carries out its deferred deletion and opens a new one. A pointer to the
  // former window is dead after this call, so tests take the returned one. Team and options are
  // read again, since a test or the closing may have changed them.
  Phot* rouvrir() {
    {
      RepondeurScripte muet;
      fenetres::decharger("Phot");
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    G().nomequipe = "RAPID";
    chercherequipe();
    lireparametres();
    return afficher();
  }

  // Read straight from disk, without the program's own record code, so that the checks do not
  // depend on what they test. A file that cannot be opened gives an empty array.
  QByteArray octets(const QString& nom) const {
    QFile f(dossier + "/" + nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QByteArray page(int n, const QString& nom = "RELIQ01.BRL") const {
    return octets(nom).mid(qsizetype(n - 1) * longueurpage, longueurpage);
  }
  int16_t entier(int n, int offset) const { return octets::lireInt16(page(n).constData() + offset); }
  QByteArray texte(int n, int offset, int largeur) const { return page(n).mid(offset, largeur); }
  // Replaces as many bytes as b holds and rewrites the whole file. Text has to be padded to its
  // full width beforehand, or the end of the old value stays. A window already open may have to be
  // reopened to show the change.
  void ecrirechamp(int n, int offset, const QByteArray& b) {
    QByteArray f = octets("RELIQ01.BRL");
    f.replace(qsizetype(n - 1) * longueurpage + offset, b.size(), b);
    QFile s(dossier + "/RELIQ01.BRL");
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write(f);
  }
  // Pads with blanks up to the field's width and, with the last argument true, cuts a longer text.
  static QByteArray blancs(const QByteArray& t, int largeur) { return t.leftJustified(largeur, ' ', true); }
  // Low byte first, in two's complement: 400 gives 90 01, and -1, used for a ticked option, gives
  // FF FF.
  static QByteArray le16(int v) { return QByteArray() + char(v & 0xFF) + char((v >> 8) & 0xFF); }
};

// Builds events the way Qt does: a move names no button as its cause, and a release holds none any
// more. p is local to the widget, and sendEvent returns once the event has been handled, so
// results can be checked on the next line.
void souris(QWidget* w, QEvent::Type t, QPointF p, Qt::MouseButton b, Qt::KeyboardModifiers m = Qt::NoModifier) {
  const Qt::MouseButtons tenus = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b);
  QMouseEvent e(t, p, w->mapToGlobal(p), t == QEvent::MouseMove ? Qt::NoButton : b, tenus, m);
  QApplication::sendEvent(w, &e);
}
void clic(QWidget* b) {
  QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
}

}  // namespace

TEST_F(FenetrePhot, UnePageNeuveEtUnePageCourte) {
  ouvrir(equipes());
  Phot* w = afficher();
  const QByteArray f = octets("RELIQ01.BRL");
  // Opening the window is enough to create all seven records, 4004 bytes.
  ASSERT_EQ(f.size(), 7 * longueurpage);
  // Record 4: border 1, 400, 400, 4700 high, 7500 wide, fitted, caption at 600, 5700.
  const QByteArray cadre4 = le16(1) + le16(400) + le16(400) + le16(4700) + le16(7500) + le16(-1) + le16(600) +
                            le16(5700);
  EXPECT_EQ(texte(4, 0, 16), cadre4);
  EXPECT_EQ(texte(4, 42, 4), QByteArray(4, '\0'));
  EXPECT_EQ(texte(4, 62, 40), blancs("Ms Sans Serif", 40));
  EXPECT_EQ(texte(4, 262, 100), blancs("", 100));
  // Text is stored with one byte a character, in Latin-1, so the accented e is the single byte E9.
  EXPECT_EQ(texte(4, 362, 100),
            blancs("Inscrivez ou modifiez ici la l\xE9gende de cette photo (voir aide).", 100));
  EXPECT_EQ(texte(4, 562, 10), le16(8) + le16(0) + le16(0) + le16(0) + le16(1));
  EXPECT_EQ(texte(5, 0, 12), le16(1) + le16(400) + le16(400) + le16(5500) + le16(6800) + le16(-1));
  EXPECT_EQ(texte(5, 262, 100), blancs("", 100));
  // The empty frame and the default caption with its border.
  EXPECT_TRUE(w->im(0)->pixmap().isNull());
  // Twips are divided by 15 and rounded: 400 gives 27, 7500 gives 500 and 4700 gives 313. The
  // caption at 600, 5700 stands at 40, 380.
  EXPECT_EQ(w->im(0)->geometry(), QRect(27, 27, 500, 313));
  EXPECT_NE(w->im(0)->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(w->lbtx()->text(), " Inscrivez ou modifiez ici la légende de cette photo (voir aide).     >>> Aucune photo "
                               "n'est actuellement affichée.  ");
  EXPECT_EQ(w->lbtx()->pos(), QPoint(40, 380));
  EXPECT_NE(w->lbtx()->frameShape(), QFrame::NoFrame);

  // A file of three records keeps them byte for byte and gets 4 to 7.
  {
    RepondeurScripte muet;
    fenetres::decharger("Phot");
  }
  QByteArray trois(3 * longueurpage, '\0');
  // Neighbouring bytes differ, so a record moved by even one byte would be noticed.
  for (int i = 0; i < trois.size(); ++i) trois[i] = char(i * 7);
  QFile s(dossier + "/RELIQ01.BRL");
  ASSERT_TRUE(s.open(QIODevice::WriteOnly));
  s.write(trois);
  s.close();
  rouvrir();
  EXPECT_EQ(octets("RELIQ01.BRL").left(trois.size()), trois);
  // Only the missing records are added. Record 4 must then have the same defaults as in a file
  // that was created whole.
  EXPECT_EQ(octets("RELIQ01.BRL").size(), 7 * longueurpage);
  EXPECT_EQ(texte(4, 0, 16), cadre4);
}

TEST_F(FenetrePhot, LaPhotoDeGroupe) {
  ouvrir(equipes());
  const QString photo = fixtures::imagedessai(d.chemin("Photos Club/Equipe 2003.png"), "PNG", 300, 200);
  Phot* w = afficher();
  // The picture panel must be open first: its two buttons are clicked below, and a successful
  // choice closes it again.
  clic(w->valid(0));
  ASSERT_TRUE(w->inimag()->isVisible());
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierOuvrir, photo);
    clic(w->lbo(0));
    EXPECT_EQ(r.vues.at(0).titre, "BRALO-II");
    EXPECT_TRUE(r.vues.at(0).filtre.contains("*.JPG"));
  }
  EXPECT_EQ(texte(4, 262, 100), blancs(photo.toLatin1(), 100));
  EXPECT_FALSE(w->im(0)->pixmap().isNull());
  EXPECT_FALSE(w->inimag()->isVisible());
  EXPECT_TRUE(w->btim(1)->isEnabled());

  // Dragged: the new left and top at the drop.
  QLabel* im = w->im(0);
  souris(im, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
  // The drop is thought of in the coordinates of the parent, then made local by taking off the
  // label's place, which is read again for each event in case the label follows the mouse.
  souris(im, QEvent::MouseMove, QPointF(100, 80) - QPointF(im->pos()), Qt::LeftButton);
  souris(im, QEvent::MouseButtonRelease, QPointF(100, 80) - QPointF(im->pos()), Qt::LeftButton);
  // The drop at 100, 80 is 1500, 1200 twips. The picture was seized 10 pixels, or 150 twips,
  // inside its corner, so 1350 and 1050 are stored.
  EXPECT_EQ(entier(4, 2), 1500 - 150);
  EXPECT_EQ(entier(4, 4), 1200 - 150);
  // Resized with the right button to 6000 x 4000 twips.
  souris(im, QEvent::MouseButtonPress, {20, 20}, Qt::RightButton);
  souris(im, QEvent::MouseMove, {400, 4000.0 / 15}, Qt::RightButton);
  souris(im, QEvent::MouseButtonRelease, {400, 4000.0 / 15}, Qt::RightButton);
  // Height comes before width in the record: A0 0F is 4000 and 70 17 is 6000. The mouse was let go
  // at 400 pixels, 400 x 15 = 6000 twips.
  EXPECT_EQ(texte(4, 6, 4), QByteArray("\xA0\x0F\x70\x17", 4));

  // The boxes write at once.
  clic(w->valid(0));
  w->chkim(0)->click();
  EXPECT_EQ(entier(4, 0), 0);
  EXPECT_EQ(w->im(0)->frameShape(), QFrame::NoFrame);
  // The click lands on the label and not on its box: both must change the option, and the fit goes
  // from -1 to 0.
  clic(w->lbchk(1));
  EXPECT_EQ(entier(4, 10), 0);

  // Refused: a path of 101 characters, one the record cannot keep, a metafile; nothing written.
  const QByteArray avant = octets("RELIQ01.BRL");
  {
    RepondeurScripte r;
    // A slash and 100 letters make 101 characters, one more than the field holds.
    r.fichier(ui::Boite::FichierOuvrir, "/" + QString(100, 'a'));
    r.message("Le chemin de l'image dépasse 100 caractères.");
    clic(w->lbo(0));
  }
  {
    // A character the record cannot keep would be stored as "?": refused too.
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierOuvrir, QStringLiteral("/photos/\u0141odz.png"));
    r.message("Le chemin de l'image contient des caractères qui ne peuvent pas être enregistrés.");
    clic(w->lbo(0));
  }
  QFile wmf(d.chemin("dessin.wmf"));
  ASSERT_TRUE(wmf.open(QIODevice::WriteOnly));
  wmf.write("\xD7\xCD\xC6\x9A pas une image");
  wmf.close();
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierOuvrir, d.chemin("dessin.wmf"));
    r.message("n'a pas été trouvée ou n'est pas conforme");
    clic(w->lbo(0));
  }
  EXPECT_EQ(octets("RELIQ01.BRL"), avant);

  // Clearing: No keeps everything, Yes blanks the path and keeps the frame.
  {
    RepondeurScripte r;
    r.message("Effacer l'image ?", ui::reponse::Non);
    clic(w->lbo(1));
  }
  EXPECT_EQ(octets("RELIQ01.BRL"), avant);
  {
    RepondeurScripte r;
    r.message("Effacer l'image ?", ui::reponse::Oui);
    clic(w->lbo(1));
  }
  EXPECT_EQ(texte(4, 262, 100), blancs("", 100));
  // Bytes 2 to 9 are left, top, height and width, which must outlive the path when the picture is
  // cleared.
  EXPECT_EQ(texte(4, 2, 8), avant.mid(3 * longueurpage + 2, 8));
  EXPECT_FALSE(w->btim(1)->isEnabled());
  EXPECT_TRUE(w->im(0)->pixmap().isNull());
  // A dialog that gives nothing back: the question, and Cancel changes nothing.
  const QByteArray vide = octets("RELIQ01.BRL");
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierOuvrir, "");
    r.message("Aucune image ne sera affichée.", ui::reponse::Annuler);
    clic(w->lbo(0));
  }
  EXPECT_EQ(octets("RELIQ01.BRL"), vide);

  // A frame stored as 800 x 600 shows 1000 x 1000; reopening shows the same page.
  ecrirechamp(4, 6, le16(600) + le16(800));
  ecrirechamp(4, 262, blancs(photo.toLatin1(), 100));
  w = rouvrir();
  EXPECT_EQ(w->im(0)->size(), QSize(67, 67));
  EXPECT_EQ(w->im(0)->pos(), QPoint(90, 70));
  EXPECT_FALSE(w->im(0)->pixmap().isNull());
  EXPECT_EQ(w->im(0)->frameShape(), QFrame::NoFrame);
}

TEST_F(FenetrePhot, LesArticles) {
  ouvrir(equipes());
  const QString presse = d.chemin("Presse");
  // The eighth character is the first letter of the extension, so each picture is made in the
  // format that its name announces.
  for (const char* n : {"ARTL01.JPG", "ARTL07.PNG"}) fixtures::imagedessai(presse + "/" + n, n[7] == 'J' ? "JPEG" : "PNG");
  fixtures::imagedessai(presse + "/artl09.gif", "GIF");
  // A real picture under a text file's name. It must be missing from the list, which goes by the
  // name and not by the content.
  fixtures::imagedessai(presse + "/notes.txt", "BMP");
  // A first opening creates the page file, so that there is a record 5 to write into.
  afficher();
  {
    RepondeurScripte muet;
    fenetres::decharger("Phot");
  }
  ecrirechamp(5, 262, blancs((presse + "/ARTL07.PNG").toLatin1(), 100));
  // Slot 17 keeps the view to open on: 0 for the group photo, 1 for the articles, 2 for the
  // players' board.
  valeur(17, Valeur::entier(1));
  Phot* w = rouvrir();
  EXPECT_TRUE(w->Op(1)->isChecked());
  QStringList noms;
  for (int i = 0; i < w->l()->count(); ++i) noms << w->l()->item(i)->text();
  EXPECT_EQ(noms, QStringList({"ARTL01.JPG", "ARTL07.PNG", "artl09.gif"}));
  // The row is found from the path stored in record 5, not simply set to the first entry.
  EXPECT_EQ(w->l()->currentRow(), 1);
  EXPECT_FALSE(w->im(1)->pixmap().isNull());
  EXPECT_EQ(w->chrep()->text(), presse + "/ARTL07.PNG");
  EXPECT_TRUE(w->l()->isVisible());

  w->l()->setCurrentRow(0);
  // Called directly, because moving the current row is not a click.
  w->l_ItemClick();
  EXPECT_EQ(texte(5, 262, 100), blancs((presse + "/ARTL01.JPG").toLatin1(), 100));
  EXPECT_EQ(w->im(1)->pixmap().width(), 60);

  // Any other picture: the advice, then the picture alone.
  const QString une = fixtures::imagedessai(d.chemin("une.png"), "PNG", 30, 30);
  clic(w->valid(0));
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierOuvrir, une);
    r.message("conseillé de ne charger que des fichiers de type \"ARTLxxx.yyy\"");
    clic(w->lbo(0));
    const ui::Boite& b = r.vues.at(1);
    EXPECT_EQ(b.style, ui::style::OK | ui::style::Exclamation | ui::style::BoutonAide | ui::style::DefautBouton2);
    EXPECT_EQ(b.contexte, 123);
  }
  // This picture is not one of the articles, so their list is hidden while the full path is still
  // shown.
  EXPECT_FALSE(w->l()->isVisible());
  EXPECT_EQ(w->im(1)->pixmap().width(), 30);
  EXPECT_EQ(w->chrep()->text(), une);
}

TEST_F(FenetrePhot, LaLegende) {
  ouvrir(equipes());
  Phot* w = afficher();
  QLabel* l = w->lbtx();
  {
    RepondeurScripte r;
    r.attendre({ui::Boite::Saisie, "Tapez la légende voulue svp.", {ui::reponse::OK, "Saison 2003 - 2004"},
                [&](const ui::Boite& b, QDialog*) {
                  EXPECT_EQ(b.titre, "Image de l'équipe");
                  // The box must propose the caption as it stands on screen, checked while the box
                  // is open.
                  EXPECT_EQ(b.defaut, l->text());
                }});
    souris(l, QEvent::MouseButtonPress, {5, 5}, Qt::RightButton);
  }
  EXPECT_EQ(l->text(), "Saison 2003 - 2004");
  EXPECT_EQ(texte(4, 362, 100), blancs("Saison 2003 - 2004", 100));
  const QByteArray avant = octets("RELIQ01.BRL");
  {
    RepondeurScripte r;
    // An empty answer counts as Cancel and keeps the old caption; three blanks, further down, are
    // a real caption.
    r.saisie("Tapez la légende voulue svp.", "");
    souris(l, QEvent::MouseButtonPress, {5, 5}, Qt::RightButton);
  }
  EXPECT_EQ(octets("RELIQ01.BRL"), avant);

  // Ctrl: the font dialog, preset from the record.
  ui::Police arial;
  arial.police = QFont("Arial", 12);
  arial.police.setBold(true);
  arial.couleur = QColor(0, 0, 255);
  {
    RepondeurScripte r;
    ui::Reponse rep;
    rep.police = arial;
    r.attendre({ui::Boite::ChoixPolice, "", rep, {}});
    souris(l, QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::ControlModifier);
  }
  EXPECT_EQ(texte(4, 62, 40), blancs("Arial", 40));
  // Blue is 255 x 65536 = 16711680, since blue is the high byte of the colour. As a Single, low
  // byte first, this is 00 00 7F 4B.
  EXPECT_EQ(texte(4, 42, 4), QByteArray("\x00\x00\x7F\x4B", 4));
  // Size 12, then bold as -1.
  EXPECT_EQ(texte(4, 562, 4), QByteArray("\x0C\x00\xFF\xFF", 4));
  EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(0, 0, 255));

  // Alt twice: the border back as stored, a drag each time; the drop stores the place.
  for (int16_t attendu : {0, 1}) {
    souris(l, QEvent::MouseButtonPress, {4, 4}, Qt::RightButton, Qt::AltModifier);
    EXPECT_EQ(entier(4, 570), attendu);
    souris(l, QEvent::MouseMove, QPointF(60, 200) - QPointF(l->pos()), Qt::RightButton);
    souris(l, QEvent::MouseButtonRelease, QPointF(60, 200) - QPointF(l->pos()), Qt::RightButton);
    // 60 pixels are 900 twips, less the 4 pixels (60 twips) at which the caption was seized, so
    // 840. For the top, 200 pixels give 3000 - 60 = 2940.
    EXPECT_EQ(entier(4, 12), 900 - 60);
    EXPECT_EQ(entier(4, 14), 3000 - 60);
  }
  // A blank caption without border is framed on screen, never in the file.
  {
    RepondeurScripte r;
    r.saisie("Tapez la légende voulue svp.", "   ");
    souris(l, QEvent::MouseButtonPress, {5, 5}, Qt::RightButton);
  }
  // The third Alt press takes the border from 1 to 0 again, so the blank caption has none in the
  // file when the window is reopened.
  souris(l, QEvent::MouseButtonPress, {4, 4}, Qt::RightButton, Qt::AltModifier);
  souris(l, QEvent::MouseButtonRelease, {4, 4}, Qt::RightButton);
  // Without a picture the caption on screen gets a notice added to it; a picture in the record
  // leaves only the blanks to be checked.
  ecrirechamp(4, 262, blancs(fixtures::imagedessai(d.chemin("g.png"), "PNG").toLatin1(), 100));
  w = rouvrir();
  EXPECT_EQ(entier(4, 570), 0);
  EXPECT_EQ(w->lbtx()->text(), "     ");
  EXPECT_NE(w->lbtx()->frameShape(), QFrame::NoFrame);
}

TEST_F(FenetrePhot, ImprimerUneImageSeule) {
  ouvrir(equipes());
  const QString photo = fixtures::imagedessai(d.chemin("groupe.png"), "PNG", 300, 200);
  afficher();
  {
    RepondeurScripte muet;
    fenetres::decharger("Phot");
  }
  ecrirechamp(4, 262, blancs(photo.toLatin1(), 100));
  ecrirechamp(4, 362, blancs("LEGENDE", 100));
  // The picture is red and the caption blue, so each can be found on the printed page by its
  // colour alone.
  ecrirechamp(4, 42, QByteArray("\x00\x00\x7F\x4B", 4));  // blue
  ecrirechamp(4, 562, le16(20));
  Phot* w = rouvrir();
  int n = 0;
  // Each print to a PDF, read back at 96 dots an inch: 15 twips a pixel.
  const SansImprimante sans;
  // Each call prints to a file of its own, so a page left by an earlier call cannot be taken for a
  // new one. A null image means that no PDF was made; with imprime false no save box is scripted,
  // as none should open.
  const auto imprimer = [&](Phot* f, bool imprime = true) {
    const QString pdf = dossier + QStringLiteral("/page%1.pdf").arg(++n);
    RepondeurScripte r;
    if (imprime) r.fichier(ui::Boite::FichierEnregistrer, pdf);
    f->imprimer();
    if (!QFileInfo::exists(pdf)) return QImage();
    const QString base = dossier + QStringLiteral("/page%1").arg(n);
    // At 96 dots an inch, 1440 twips become 96 pixels, so the page can be measured with the same
    // 15 twips a pixel as the screen.
    QProcess::execute("pdftoppm", {"-png", "-r", "96", "-singlefile", pdf, base});
    if (!qEnvironmentVariable("BRALO_APERCUS").isEmpty())
      QFile::copy(base + ".png", qEnvironmentVariable("BRALO_APERCUS") + QStringLiteral("/phot_page%1.png").arg(n));
    return QImage(base + ".png").convertToFormat(QImage::Format_RGB32);
  };
  // The box of the picture's red and of the caption's blue.
  const auto boite = [](const QImage& p, bool rouge) {
    QRect r;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) {
        const QColor c = p.pixelColor(x, y);
        const bool ok = rouge ? (c.red() > 150 && c.green() < 100 && c.blue() < 100)
                              : (c.blue() > 150 && c.red() < 100 && c.green() < 100);
        if (ok) r |= QRect(x, y, 1, 1);
      }
    return r;
  };
  // The page image includes the paper's margins, while places are counted from the printable area.
  // The margins are therefore asked of a printer set up for PDF and not written down as numbers.
  QPrinter mesure(QPrinter::HighResolution);
  mesure.setOutputFormat(QPrinter::PdfFormat);
  const QRectF zone = mesure.pageLayout().paintRect(QPageLayout::Inch);
  const int margegauche = int(zone.left() * 96 + 0.5), margehaut = int(zone.top() * 96 + 0.5);
  const int largeurzone = int(zone.width() * 96);

  QImage p = imprimer(w);
  ASSERT_FALSE(p.isNull());
  EXPECT_LT(p.width(), p.height());  // portrait
  QRect im = boite(p, true), lg = boite(p, false);
  EXPECT_NEAR(im.width(), 500, 2);
  EXPECT_NEAR(im.height(), 313, 2);
  // Centred by default: half of what the 500 pixels leave in the printable width, give or take 2.
  EXPECT_NEAR(im.left() - margegauche, (largeurzone - 500) / 2, 2);
  // 800 twips, about 53 pixels, separate the picture from the top of the printable area, and the
  // caption from the picture.
  EXPECT_NEAR(im.top() - margehaut, 800 / 15, 2);
  EXPECT_GT(lg.top(), im.bottom() + 800 / 15 - 2);
  // The caption's text starts with a blank.
  EXPECT_NEAR(lg.center().x(), im.center().x(), 20);

  w->chki(2)->click();
  p = imprimer(w);
  im = boite(p, true);
  // This size choice prints 2000 x 2500 twips, so 133 x 166 pixels, whatever frame the record
  // holds.
  EXPECT_NEAR(im.width(), 2000 / 15, 2);
  EXPECT_NEAR(im.height(), 2500 / 15, 2);
  w->chki(0)->click();
  EXPECT_TRUE(w->mgimg()->isEnabled());
  p = imprimer(w);
  im = boite(p, true);
  lg = boite(p, false);
  // Set to the left, the picture starts 1000 twips, 66 pixels, from the margin. The caption starts
  // there too, with up to 20 pixels allowed for its leading blank.
  EXPECT_NEAR(im.left() - margegauche, 1000 / 15, 2);
  EXPECT_GE(lg.left() - margegauche, 1000 / 15);
  EXPECT_LT(lg.left() - margegauche, 1000 / 15 + 20);

  // The articles view prints its picture alone; a view without picture nothing.
  ecrirechamp(5, 262, blancs(photo.toLatin1(), 100));
  w = rouvrir();
  w->op_MouseUp(1);
  p = imprimer(w);
  EXPECT_FALSE(boite(p, true).isEmpty());
  EXPECT_TRUE(boite(p, false).isEmpty());
  // The path is blanked on disk with the window still open, and printing must give nothing at
  // once: it has to go by the record and not by the picture loaded before.
  ecrirechamp(5, 262, blancs("", 100));
  EXPECT_TRUE(imprimer(w, false).isNull());
}

TEST_F(FenetrePhot, LePanneauDesPhotosDesJoueurs) {
  fixtures::Championnat c = equipes();
  const QString dossierphotos = d.chemin("photos");
  // Picture 4 is a BMP inside a file named .jpg, so a picture's format cannot be judged by its
  // extension.
  for (int n : {1, 4, 9}) c.photo("RAPID", n, fixtures::imagedessai(dossierphotos + QStringLiteral("/j%1.jpg").arg(n), n == 4 ? "BMP" : "JPEG"));
  // A path to a file that does not exist: building the board has to report it and leave that place
  // empty.
  c.photo("RAPID", 2, dossierphotos + "/perdue.png");
  c.joueur("RAPID", 9).nom = "LE GALL";
  c.joueur("RAPID", 9).prenom = "ANNE-SOPHIE";
  ouvrir(c);
  valeur(24, Valeur::texte("3"));
  valeur(31, Valeur::entier(0));
  valeur(17, Valeur::entier(2));
  Phot* w;
  {
    RepondeurScripte r;
    r.message("PERDUE.PNG");
    w = afficher();
  }
  Grille* g = w->g1();
  // Four players have a path, the lost one included. At three a line that makes two lines, each a
  // row of pictures over a row of names. Player 9 is the fourth, so his picture is in row 3,
  // column 1, and his name in row 4.
  EXPECT_EQ(g->MaxRows(), 4);
  EXPECT_EQ(g->MaxCols(), 3);
  g->setCol(1);
  g->setRow(3);
  EXPECT_FALSE(g->TypePictPicture().isNull());
  g->setCol(2);
  g->setRow(1);
  EXPECT_TRUE(g->TypePictPicture().isNull());  // record 2's picture is gone
  EXPECT_EQ(g->GetText(1, 4), "Le Gall Anne-sophie");
  EXPECT_EQ(g->ColWidth(1), 1650);
  EXPECT_EQ(g->RowHeight(1), 1700);
  EXPECT_EQ(g->RowHeight(2), 255);
  // The players view: "Options" blinks, "Aide" is off.
  EXPECT_EQ(w->valid(0)->text(), "Options");
  EXPECT_FALSE(w->valid(2)->isEnabled());
  EXPECT_TRUE(w->Timer1()->isActive());
  EXPECT_EQ(w->Timer1()->interval(), 500);
  const uint32_t avant = w->couleurvalid0();
  // Waits for a change of colour and then accepts either of the two, since nobody can tell at
  // which beat of the blinking the test looks.
  ASSERT_TRUE(attendre([&] { return w->couleurvalid0() != avant; }));
  EXPECT_TRUE(w->couleurvalid0() == 0x8080 || w->couleurvalid0() == 255);

  struct Cas {
    const char* quoi;
    bool prenoms, joueurs, dirigeants;
    int lignes, colonnes;
    const char* nom;
  };
  const Cas cas[] = {
      {"initiale", false, true, false, 4, 3, "Le Gall A."},
      {"aucune section", true, false, false, 0, 0, ""},
      {"dirigeants seuls", true, false, true, 2, 3, ""},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    w->Chkch(4)->setChecked(k.prenoms);
    w->Chkch(0)->setChecked(k.joueurs);
    w->Chkch(1)->setChecked(k.dirigeants);
    RepondeurScripte r;
    // The lost picture belongs to a player, so it is reported only when the players' section is
    // built.
    if (k.joueurs) r.message("PERDUE.PNG");
    w->phjoueurs();
    EXPECT_EQ(g->MaxRows(), k.lignes);
    EXPECT_EQ(g->MaxCols(), k.colonnes);
    if (*k.nom) { EXPECT_EQ(g->GetText(1, 4), k.nom); }
  }
  w->Chkch(0)->setChecked(true);
  w->Chkch(1)->setChecked(false);
  // Width 0 counts as 1750; Enter rebuilds.
  w->tx(1)->setText("0");
  {
    RepondeurScripte r;
    r.message("PERDUE.PNG");
    w->tx(1)->setFocus();
    QTest::keyClick(w->tx(1), Qt::Key_Return);
  }
  EXPECT_EQ(g->ColWidth(1), 1750);
  // The field keeps the 0 as typed; 1750 is used only for the columns.
  EXPECT_EQ(w->tx(1)->text(), "0");
  // A window narrower than one column shows one.
  w->chkj(0)->setChecked(true);
  w->resize(60, w->height());
  {
    RepondeurScripte r;
    r.message("PERDUE.PNG");
    w->phjoueurs();
  }
  EXPECT_EQ(g->MaxCols(), 1);
  w->chkj(0)->setChecked(false);

  // "Imprimer" hands the board to the print set-up.
  {
    RepondeurScripte r;
    // The globals are checked while the print set-up is open; Cancel then ends it without
    // printing.
    r.attendre({ui::Boite::Modale, "imprit", {ui::reponse::Annuler}, [g](const ui::Boite&, QDialog*) {
                  EXPECT_EQ(G().titreimpr, "Photos et images des joueurs de Rapid");
                  EXPECT_EQ(G().grilleactive.data(), g);
                }});
    clic(w->valid(1));
  }
  // Closed and reopened: every option as it was, the text being typed included.
  w->tx(0)->setText("1800");
  w->Chkch(4)->setChecked(false);
  w->tx(2)->setText("2");
  {
    RepondeurScripte r;
    r.message("PERDUE.PNG");
    // The closing inside rouvrir has its own responder, gone before the new window opens, so the
    // lost picture's message goes to this one.
    w = rouvrir();
  }
  EXPECT_EQ(w->tx(0)->text(), "1800");
  EXPECT_EQ(w->tx(1)->text(), "0");
  EXPECT_EQ(w->tx(2)->text(), "2");
  EXPECT_FALSE(w->Chkch(4)->isChecked());
  EXPECT_FALSE(w->chkj(0)->isChecked());
  EXPECT_EQ(w->g1()->MaxCols(), 2);

  // Back on the group photo: "Images" in &H8080, help at 121.
  w->op_MouseUp(0);
  // Read back from disk: changing the view stores it at once, without waiting for the window to
  // close.
  lireparametres();
  EXPECT_EQ(G().enrpara[17].versentier(), 0);
  EXPECT_EQ(w->valid(0)->text(), "Images");
  EXPECT_EQ(w->couleurvalid0(), 0x8080u);
  EXPECT_FALSE(w->Timer1()->isActive());
  G().fichieraide = ressourcesdessources() + "/BRALO.hlp";
  clic(w->valid(2));
  ASSERT_NE(shell::fenetreAide(), nullptr);
  EXPECT_TRUE(shell::fenetreAide()->source().toString().endsWith("121.html"));
  shell::fenetreAide()->close();
}

TEST_F(FenetrePhot, SansFichierDesPhotos) {
  ouvrir(equipes());
  valeur(17, Valeur::entier(2));
  RepondeurScripte r;
  r.message("Le fichier \"Photos\" de RAPID n'a pas été trouvé.");
  afficher();
  // Showing the board of a team without photos must not create the file as a side effect.
  EXPECT_FALSE(QFileInfo::exists(dossier + "/Photo01.BRL"));
}

TEST_F(FenetrePhot, RedimensionnerEtJamaisLeMauvaisFichier) {
  ouvrir(equipes());
  Phot* w = afficher();
  w->resize(900, 700);
  // Lower: the caption comes up into its view; the list keeps 200 twips to the right.
  w->resize(900, 300);
  // Lets the effects of the resizing take place before anything is measured.
  QCoreApplication::processEvents();
  EXPECT_LE(w->lbtx()->y() + w->lbtx()->height(), w->mh(0)->height() - 40);
  // 200 twips are 13 pixels, rounded down from 13.3.
  EXPECT_EQ(w->mh(1)->width() - w->l()->x() - w->l()->width(), 13);
  // The caption was only moved on screen to stay in view; its stored place is still the first one.
  EXPECT_EQ(entier(4, 14), 5700);

  // Another team behind the window's back.
  pagesimages::ouvrirpages(cheminCourant("RELIQ02.BRL"));
  G().nomequipe = "ETOILE";
  G().numequipe = 2;
  const QByteArray etoile = octets("RELIQ02.BRL");
  QLabel* im = w->im(0);
  souris(im, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
  souris(im, QEvent::MouseMove, QPointF(50, 50) - QPointF(im->pos()), Qt::LeftButton);
  souris(im, QEvent::MouseButtonRelease, QPointF(50, 50) - QPointF(im->pos()), Qt::LeftButton);
  // 50 pixels are 750 twips, less the 150 at which the picture was seized, so 600.
  EXPECT_EQ(entier(4, 2), 750 - 150);
  EXPECT_EQ(octets("RELIQ02.BRL"), etoile);
}

TEST_F(FenetrePhot, UneCouleurDeLegendeAbimee) {
  // A Single no Long holds (a damaged file) gives a black caption; a colour is kept.
  ouvrir(equipes());
  // Makes a page file with its defaults without opening a window. The shared file is then closed,
  // so that the test can rewrite it on its own.
  pagesimages::ouvrirpages(dossier + "/RELIQ01.BRL");
  fichier(numero::reliq).fermer();
  const auto single = [](float v) {
    QByteArray b(4, '\0');
    // Copies the bits of the float unchanged, which also lets a NaN reach the file.
    std::memcpy(b.data(), &v, 4);
    return b;
  };
  // A Long ends at 2147483647, so 5e9 and 6.2e22 are out of range, and NaN is no number at all.
  // 255 fills only the low byte, which is red.
  for (const auto& [stockee, attendue] : {std::pair{6.2e22f, QColor(Qt::black)}, std::pair{5e9f, QColor(Qt::black)},
                                          std::pair{std::nanf(""), QColor(Qt::black)}, std::pair{255.0f, QColor(Qt::red)}}) {
    ecrirechamp(4, 42, single(stockee));
    Phot* w = rouvrir();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lbtx()->palette().color(QPalette::WindowText), attendue) << stockee;
  }
}

TEST(PagesImages, CheminsFiltreEtColonnes) {
  // Each pattern is repeated in capitals, since matching may depend on case. "*jpg" keeps its
  // missing dot, and "*.*" becomes "*", so that names without an extension are found too.
  EXPECT_EQ(pagesimages::filtreqt("Images (*.bmp;*jpg)|*.bmp;*jpg|Tous fichiers (*.*)|*.*|"),
            "Images (*.bmp *.BMP *jpg *JPG);;Tous fichiers (*)");
  EXPECT_EQ(pagesimages::dossierde("C:\\PRESSE\\ARTL1.JPG", "x"), "C:\\PRESSE\\");
  EXPECT_EQ(pagesimages::dossierde("ARTL1.JPG", "/a/"), "/a/");
  // Only the file name is compared, whatever its case and folder; a name not in the list gives -1.
  EXPECT_EQ(pagesimages::articlede({"ARTL1.JPG", "artl2.png"}, "/x/Presse/ARTL2.PNG"), 1);
  EXPECT_EQ(pagesimages::articlede({"ARTL1.JPG"}, "/x/ARTL3.PNG"), -1);
  EXPECT_EQ(pagesimages::colonnes(true, 9, 10000, 1650), 5);
  // A column width of 0 gives the same result as 1650 here: it is replaced by a usable width
  // before the division.
  EXPECT_EQ(pagesimages::colonnes(true, 9, 10000, 0), 5);
  EXPECT_EQ(pagesimages::colonnes(false, 0, 10000, 1650), 1);
  // Reads the digits at the start and stops at the first letter; a text without any gives 0.
  EXPECT_EQ(pagesimages::valeurtexte("12abc"), 12);
  EXPECT_EQ(pagesimages::valeurtexte("abc"), 0);
  const std::vector<QString> chemins = {"", "", "a", "", "b", "c"};
  // Records without a path take no place. The three paths are records 3, 5 and 6; at two a line
  // the third starts the second line, which is row 3, because each line takes a row for pictures
  // and one for names.
  const auto k = pagesimages::cases(chemins, 1, 2);
  ASSERT_EQ(k.size(), 3u);
  EXPECT_EQ(k[2].enr, 6);
  EXPECT_EQ(k[2].ligne, 3);
  EXPECT_EQ(k[2].colonne, 1);
  // A path brought in capitals is found again.
  DossierTemp t;
  fixtures::imagedessai(t.chemin("Photos Club/Equipe.png"), "PNG");
  // The whole path is put in capitals and the temporary folder's own part is then restored, so
  // only the last two names have the wrong case.
  EXPECT_EQ(pagesimages::cheminexistant(t.chemin("PHOTOS CLUB/EQUIPE.PNG").toUpper().replace(t.chemin("").toUpper(), t.chemin(""))),
            t.chemin("Photos Club/Equipe.png"));
}

// A closing whose write of the options fails keeps the window once, with what
// was typed; closed again once the disk is freed, the options are stored.
TEST_F(FenetrePhot, UneFermetureQuiNePeutEcrireGardeLaFenetreUneFois) {
  ouvrir(equipes());
  valeur(17, Valeur::entier(2));
  Phot* w;
  {
    RepondeurScripte r;
    r.message("Le fichier \"Photos\" de RAPID n'a pas été trouvé.");
    w = afficher();
  }
  w->tx(0)->setText("1800");
  {
    RepondeurScripte r;
    r.message("\"Form_QueryUnload\" de Phot");
    // A file cannot grow past 4096 bytes while this lives, which makes the writing of the options
    // fail. It ends with the braces, so the second closing can write.
    LimiteTaille limite(4096);
    w->close();
  }
  ASSERT_TRUE(fenetres::estchargee("Phot"));
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->tx(0)->text(), "1800");
  // Memory could already hold the new value, so the options are read from disk to prove that 1800
  // was not stored.
  lireparametres();
  EXPECT_NE(G().enrpara[18].verstexte().trimmed(), "1800");
  w->close();
  // close() may only have scheduled the window's deletion; it is carried out here, before the
  // window is checked to be gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(fenetres::estchargee("Phot"));
  lireparametres();
  EXPECT_EQ(G().enrpara[18].verstexte().trimmed(), "1800");
}
