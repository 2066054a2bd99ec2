// Formatting of the selection, the date of the match day, the ruler and its
// two markers, and the tracking of the selection by toolbars, lists and menus.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>

#include "core/attente.h"
#include "core/boutons.h"
#include "socle/chemins.h"
#include "core/globales.h"
#include "core/messages.h"
#include "core/piege.h"
#include "core/recherches.h"
#include "platform/texteriche/rtf.h"
#include "platform/ui/dialogues.h"
#include "players/ftxt.h"

namespace {

// The screen's twips per pixel, a whole number.
float twipsparpixelftxt() {
  // With no screen, or a resolution of zero, 96 dpi is assumed, giving 15 twips per pixel; 110 dpi
  // gives 13.09, rounded to 13. The minimum of 1 keeps xpix from dividing by zero.
  const QScreen* e = QGuiApplication::primaryScreen();
  const double dpi = e ? e->logicalDotsPerInchX() : 96.0;
  return float(std::max(1L, std::lround(1440.0 / (dpi > 0 ? dpi : 96.0))));
}

// An absent protection value counts as protected: formatting goes ahead only when the selection is
// known to be free.
bool libreftxt(const QTextCursor& c) {
  const std::optional<bool> p = texteriche::attributs(c).protege;
  return p && !*p;
}

}  // namespace

float ftxt::xtwi(float pixels) { return pixels * twipsparpixelftxt(); }
float ftxt::xpix(float twips) { return twips / twipsparpixelftxt(); }

// The numbers are also the indexes of the buttons in barre1_, which suivreselection uses too, so
// both must change together. Numbers without a case do nothing.
void ftxt::commande1(int n) {
  souspiege(QStringLiteral("\"barre1_ButtonClick\" de ftxt"), [this, n] {
    switch (n) {
      case 1: nouveau(); break;
      case 2: ouvrir(); break;
      case 3: enregistrer(); break;
      case 4: enregistrersous(); break;
      case 5: annuler(); break;
      case 6: imprimer(); break;
      case 7: couper(); break;
      case 8: copier(); break;
      case 9: coller(); break;
      case 10: rechercher(); break;
      // Buttons 12, 13 and 14 become attributes 0, 1 and 2: bold, italic and underline. The button
      // has already toggled, so its state is the one wanted.
      case 12: case 13: case 14: graisse(n - 12, barre1_[size_t(n)]->isChecked()); break;
      case 16: couleurtexte(); break;
      case 17: couleurfond(); break;
      case 19: alignement(0); break;
      // The alignment codes do not follow the button order: 1 is right and 2 is centre, hence
      // button 20 sends 2 and button 21 sends 1.
      case 20: alignement(2); break;
      case 21: alignement(1); break;
      case 22: afficheraide(libre_ ? 100 : 60); break;
      default: break;
    }
  });
}

void ftxt::commande2(int n) {
  souspiege(QStringLiteral("\"barre2_ButtonClick\" de ftxt"), [this, n] {
    switch (n) {
      case 1: casse(true); break;
      case 2: casse(false); break;
      // Offsets are in twips, 20 to a point: the first two commands move the text one point up or
      // down from where it is, the third sets it back to zero.
      case 4: decalage(20, true); break;
      case 5: decalage(-20, true); break;
      case 6: decalage(0, false); break;
      case 8: puce(); break;
      case 9: image(); break;
      case 10: supprimer(); break;
      case 11: insererdate(); break;
      case 12: allerdate(); break;
      default: break;
    }
  });
}

// The format holds just the one attribute, so the merge leaves font, size and colour alone. On
// protected text nothing is merged, and suivreselection puts the button back to the real state.
void ftxt::graisse(int attribut, bool actif) {
  QTextCursor c = tx_->textCursor();
  if (libreftxt(c)) {
    QTextCharFormat f;
    if (attribut == 0) f.setFontWeight(actif ? QFont::Bold : QFont::Normal);
    if (attribut == 1) f.setFontItalic(actif);
    if (attribut == 2) f.setFontUnderline(actif);
    tx_->mergeCurrentCharFormat(f);
  }
  suivreselection();
}

void ftxt::alignement(int a) {
  QTextCursor c = tx_->textCursor();
  if (libreftxt(c)) {
    QTextBlockFormat b;
    b.setAlignment(a == 2 ? Qt::AlignHCenter : a == 1 ? Qt::AlignRight : Qt::AlignLeft);
    // The cursor is a copy, but its edits reach the document directly, so it need not be handed
    // back to the editor. All paragraphs touched by the selection are aligned.
    c.mergeBlockFormat(b);
  }
  suivreselection();
}

void ftxt::couleurtexte() {
  const texteriche::Attributs a = texteriche::attributs(tx_->textCursor());
  // The dialog starts from the colour of the selection, else from the last one used here, else
  // from black.
  const QColor depart = a.couleur ? *a.couleur : (derniercouleur_.isValid() ? derniercouleur_ : QColor(Qt::black));
  const QColor c = ui::choisirCouleur(depart, QStringLiteral("Couleur du texte")).value_or(depart);
  derniercouleur_ = c;
  QTextCharFormat f;
  f.setForeground(c);
  tx_->mergeCurrentCharFormat(f);
  modifie_ = -1;
}

void ftxt::couleurfond() {
  const QColor blanc(255, 255, 255);
  // A cancelled dialog yields white, so it also restores the default background.
  const QColor c = ui::choisirCouleur(blanc, QStringLiteral("Couleur du fond")).value_or(blanc);
  // A display setting of the editor: never written into the file.
  QPalette p = tx_->palette();
  p.setColor(QPalette::Base, c);
  tx_->setPalette(p);
  modifie_ = -1;
}

void ftxt::casse(bool majuscules) {
  QTextCursor c = tx_->textCursor();
  const int debut = c.selectionStart(), fin = c.selectionEnd();
  if (fin <= debut) return;
  // Fragment by fragment, so that each keeps its format.
  c.beginEditBlock();
  // Each replacement puts one character in place of one, so debut and fin stay valid throughout.
  // The edit block makes the whole change a single undo step.
  for (int p = debut; p < fin; ++p) {
    QTextCursor k(tx_->document());
    k.setPosition(p);
    k.setPosition(p + 1, QTextCursor::KeepAnchor);
    const QString t = k.selectedText();
    const QString u = majuscules ? t.toUpper() : t.toLower();
    // A letter whose other case is longer is left alone: "ß" in capitals is "SS", which would
    // shift the positions after it.
    if (u != t && u.size() == 1) k.insertText(u, k.charFormat());
  }
  c.endEditBlock();
  // The replacements disturb the selection, so it is set again and another command can act on the
  // same text.
  c.setPosition(debut);
  c.setPosition(fin, QTextCursor::KeepAnchor);
  tx_->setTextCursor(c);
  modifie_ = -1;
}

// With ajouter, twips is added to the current offset, an absent one counting as 0: 20 then gives
// 40. Without it, twips is the new offset itself.
void ftxt::decalage(int twips, bool ajouter) {
  QTextCursor c = tx_->textCursor();
  const std::optional<int> d = texteriche::attributs(c).decalage;
  texteriche::poserdecalage(c, ajouter ? d.value_or(0) + twips : twips);
  // Without a selection the new offset lies on the local cursor alone; the editor needs it for the
  // characters typed next.
  if (!c.hasSelection()) tx_->setCurrentCharFormat(c.charFormat());
}

void ftxt::puce() {
  QTextCursor c = tx_->textCursor();
  const std::optional<bool> p = texteriche::attributs(c).puce;
  // The list is requested only when the selection is known to have no bullets; an absent value is
  // treated like a bulleted text.
  texteriche::poserpuce(c, p && !*p, 200);
  suivreselection();
  modifie_ = -1;
}

void ftxt::image() {
  Globales& g = G();
  ui::DialogueFichier d;
  d.titre = QStringLiteral("Insérer une image");
  d.filtre = QStringLiteral("Images (*.bmp *.wmf *.jpg *.gif *.png *.BMP *.WMF *.JPG *.GIF *.PNG)");
  d.dossier = dossierinitial_;
  const QString choisi = ui::fichierOuvrir(d);
  if (choisi.isEmpty()) return;  // a cancelled dialog inserts nothing
  QFile f(chemins::fichierordinaire(choisi));
  QTextCursor c = tx_->textCursor();
  // The tests run in order: a .wmf is not even opened, then the file must open, then its content
  // must be accepted as an image. Any failure leads to erreurimage, with the text not marked as
  // modified.
  const bool lu = !choisi.endsWith(QLatin1String(".wmf"), Qt::CaseInsensitive) && f.open(QIODevice::ReadOnly) &&
                  texteriche::insererimage(c, f.read(32 * 1024 * 1024));
  if (!lu) {
    erreurimage(choisi, 481);
    return;
  }
  tx_->setTextCursor(c);
  tx_->setFocus();
  (void)g;
  modifie_ = -1;
}

void ftxt::insererdate() {
  if (libre_) return;
  QString date = titrejournee();
  const QString match = textedatematch(3, 1);
  // A line separator, not a new paragraph, so the title and the match share one centred block.
  if (!match.isEmpty()) date += QChar::LineSeparator + match;
  QTextCursor c = tx_->textCursor();
  c.beginEditBlock();
  // The selection goes first, because the test below needs the cursor's final place in its
  // paragraph.
  c.removeSelectedText();
  // The date gets a paragraph of its own, out of any bullet list: the text
  // before it is not centred with it.
  if (c.positionInBlock() > 0) c.insertBlock(QTextBlockFormat(), QTextCharFormat());
  QTextBlockFormat centre;
  centre.setAlignment(Qt::AlignHCenter);
  c.setBlockFormat(centre);
  c.insertText(QStringLiteral("  "), QTextCharFormat());
  QTextCharFormat f;
  f.setFontWeight(QFont::Bold);
  f.setFontUnderline(true);
  f.setForeground(QColor(255, 0, 0));
  f.setFontFamilies({QStringLiteral("Times New Roman")});
  f.setFontPointSize(12);
  c.insertText(date, f);
  QTextBlockFormat gauche;
  gauche.setAlignment(Qt::AlignLeft);
  // The first new paragraph leaves an empty line under the date, the second receives the cursor;
  // both are aligned left again.
  c.insertBlock(gauche, QTextCharFormat());
  c.insertBlock(gauche, QTextCharFormat());
  c.endEditBlock();
  tx_->setTextCursor(c);
  // Without this reset, the text typed next could keep the bold red of the date.
  tx_->setCurrentCharFormat(QTextCharFormat());
}

void ftxt::allerdate() {
  if (libre_) return;
  QTextCursor c = tx_->textCursor();
  // The cursor goes to the start first, and stays there when the title is not found.
  c.setPosition(0);
  tx_->setTextCursor(c);
  const QTextCursor t = texteriche::trouver(tx_->document(), titrejournee().trimmed(), 0);
  if (!t.isNull()) tx_->setTextCursor(t);
}

void ftxt::placermarges() {
  const texteriche::Attributs a = texteriche::attributs(tx_->textCursor());
  const int largeur = fr_->width();
  // A left indent of 600 twips at 15 per pixel puts the marker at 40; zero or no value puts it at
  // 20. On the right, a ruler 600 wide with an indent of 200 gives 600 - 13 - 20 = 567.
  const int gauche = int(xpix(float(a.retraitgauche.value_or(0))));
  mgf_[0]->move(gauche > 0 ? gauche : 20, 3);
  mgf_[1]->move(largeur - int(xpix(float(a.retraitdroit.value_or(0)))) - 20, 3);
}

void ftxt::marge(int index, double x) {
  QLabel* m = mgf_[size_t(index)];
  const int largeur = fr_->width();
  // The clamp keeps both indents from going negative when the marker is dragged off the ruler.
  x = std::clamp(x, 0.0, double(largeur));
  m->move(int(x) - m->width() / 2, m->y());
  QTextCursor c = tx_->textCursor();
  // The right indent is measured from the right edge: on a ruler 600 wide at 15 twips per pixel, x
  // = 560 gives 40 pixels, or 600 twips. The other side is passed as absent.
  if (index == 0) texteriche::poserretraits(c, int(xtwi(float(x))), std::nullopt);
  else texteriche::poserretraits(c, std::nullopt, int(xtwi(float(largeur - x))));
}

void ftxt::suivreselection() {
  if (enlecture_) return;
  souspiege(QStringLiteral("\"tx_SelChange\" de ftxt"), [this] {
    const texteriche::Attributs a = texteriche::attributs(tx_->textCursor());
    pol_->setCurrentIndex(a.police ? pol_->findText(*a.police) : -1);
    // A font missing from the list gives index -1; its name is written afterwards, since changing
    // the index also changes the edit field.
    pol_->setEditText(a.police.value_or(QString()));
    siz_->setCurrentIndex(a.taille ? siz_->findText(QString::number(int(std::lround(*a.taille)))) : -1);
    // When the selection has no single alignment, the buttons keep their last state. The same
    // holds for bold, italic and underline.
    if (a.alignement) {
      const int n = *a.alignement == 0 ? 19 : *a.alignement == 1 ? 21 : 20;
      barre1_[size_t(n)]->setChecked(true);
    }
    if (a.gras) barre1_[12]->setChecked(*a.gras);
    if (a.italique) barre1_[13]->setChecked(*a.italique);
    if (a.souligne) barre1_[14]->setChecked(*a.souligne);
    placermarges();
    barre2_[8]->setChecked(a.puce.value_or(false));
    if (a.puce) m3_[6]->setChecked(*a.puce);
    // The menus copy the buttons, so they come after them. Their order differs: entry 8 is right
    // and entry 9 is centre.
    m2_[7]->setChecked(barre1_[19]->isChecked());
    m2_[9]->setChecked(barre1_[20]->isChecked());
    m2_[8]->setChecked(barre1_[21]->isChecked());
    for (int k = 0; k < 3; ++k) m2_[size_t(3 + k)]->setChecked(barre1_[size_t(12 + k)]->isChecked());
    QLabel* droite = mgf_[1];
    if (!(droite->x() > 0 && droite->x() < fr_->width() - 20)) droite->move(fr_->width() - 20, droite->y());
  });
}
