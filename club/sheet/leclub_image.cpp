// The picture zone and the captions: the picture settings record applied and
// stored, moves and resizes with the mouse, retyped captions and their fonts,
// the picture menu and the printing of the picture zone.
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <cmath>

#include "club/sheet/fichiersclub.h"
#include "club/sheet/imageclub.h"
#include "club/sheet/leclub.h"
#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fenetrage.h"
#include "core/globales.h"
#include "core/images.h"
#include "core/messages.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/verifsaisie.h"
#include "gridservices/grilles.h"
#include "platform/grille/imprimante.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "socle/erreur.h"

namespace fc = fichiersclub;

namespace {

const QString libelleimageleclub = QStringLiteral("\"m_Click\" de LECLUB.");

// Positions are stored in twips at 15 to the pixel and shown in pixels. enpx() rounds to the
// nearest: 2325 twips give 155 pixels, 700 give 47. A whole number of pixels survives the way
// there and back: 47 becomes 705, then 47 again.
double entw(int pixels) { return pixels * 15.0; }
int enpx(double twips) { return int(std::lround(twips / 15.0)); }

// The flags count as set when not zero, so -1 works as well as 1. A size outside 0 to 400 is
// ignored and the font keeps its default one. adjustSize() comes last, since the label's size
// depends on the font just set.
void appliquerpolice(QLabel* l, const QString& nom, float taille, int32_t couleur, int16_t gras, int16_t italique,
                     int16_t souligne) {
  QFont f(nom.trimmed());
  if (taille > 0 && taille < 400) f.setPointSizeF(taille);
  f.setBold(gras != 0);
  f.setItalic(italique != 0);
  f.setUnderline(souligne != 0);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, couleurs::versQColor(uint32_t(couleur)));
  l->setPalette(p);
  l->adjustSize();
}

}  // namespace

void leclub::construireimage() {
  cmd_ = new BoutonImage(QStringLiteral("Cliquez ici pour configurer l'image"), cad_[3]);
  cmd_->setObjectName(QStringLiteral("cmd"));
  cmd_->setFrameShape(QFrame::Panel);
  cmd_->setFrameShadow(QFrame::Raised);
  cmd_->setAlignment(Qt::AlignCenter);
  cmd_->setGeometry(20, 400, 260, 26);
  imcmd_ = new BoutonImage(cad_[3]);
  imcmd_->setObjectName(QStringLiteral("imcmd"));
  imcmd_->image(QStringLiteral("configimage.png"));
  // Right of the label by 6 pixels and lower by 300 / 15 = 20.
  imcmd_->setGeometry(cmd_->x() + cmd_->width() + 6, cmd_->y() + 300 / 15, 26, 26);
  imcmd_->setToolTip(cmd_->text());
  chargericone(2, imcmd_, QStringLiteral("H_Arrow.cur"));
  // The label and its picture sink together, and either opens the menu.
  cmd_->compagnon(imcmd_);
  imcmd_->compagnon(cmd_);
  connect(imcmd_, &BoutonImage::relache, this, [this] { souspiege(libelleimageleclub, [this] { ouvrirmenu(); }); });
  chargericone(2, cmd_, QStringLiteral("H_Arrow.cur"));
  // Tab reaches the label, but a click does not move the focus to it.
  cmd_->setFocusPolicy(Qt::TabFocus);
  connect(cmd_, &BoutonImage::relache, this, [this] { souspiege(libelleimageleclub, [this] { ouvrirmenu(); }); });
  loga_ = new QLabel(QStringLiteral("Zone Libre"), cad_[3]);
  loga_->setObjectName(QStringLiteral("loga"));
  loga_->setProperty("Tag", QStringLiteral("loga"));
  loga_->setToolTip(QStringLiteral("Zone libre (Voir Aide) "));
  loga_->move(enpx(3000), enpx(200));
  maillot_ = new QLabel(cad_[3]);
  maillot_->setObjectName(QStringLiteral("maillot"));
  maillot_->setProperty("Tag", QStringLiteral("maillot"));
  maillot_->setToolTip(QStringLiteral("Image, logo, maillot du club, etc... "));
  maillot_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  maillot_->setFrameShape(QFrame::Box);
  maillot_->setGeometry(enpx(7200), enpx(660), enpx(2325), enpx(2655));
  // The mouse events of both reach eventFilter(), and through it sourisimage(), which does the
  // moving and resizing.
  for (QWidget* w : {static_cast<QWidget*>(loga_), static_cast<QWidget*>(maillot_)}) w->installEventFilter(this);
  chargericone(2, loga_, QStringLiteral("Main.ico"));
  a_ = new QMenu(this);
  a_->setObjectName(QStringLiteral("a"));
  const std::array<const char*, 9> textes{"Charger une image", "-", "Imprimer l'image", "-", "Effacer l'image",
                                          "-", "Bordure", "-", "Ajuster l'image"};
  for (int i = 0; i < 9; ++i) {
    // Odd positions are separators, so the commands have the numbers 0, 2, 4, 6 and 8. m_Click()
    // switches on these same numbers: an entry inserted here shifts its cases, and the m_[2],
    // m_[6] and m_[8] used elsewhere.
    if (i % 2 == 1) {
      m_[size_t(i)] = a_->addSeparator();
      continue;
    }
    QAction* m = a_->addAction(QString::fromUtf8(textes[size_t(i)]));
    m->setObjectName(QStringLiteral("m%1").arg(i));
    m->setCheckable(i == 6 || i == 8);
    connect(m, &QAction::triggered, this, [this, i] { souspiege(libelleimageleclub, [=, this] { m_Click(i); }); });
    m_[size_t(i)] = m;
  }
  // There is nothing to print yet; inscrimg() enables the command once the record names a picture.
  m_[2]->setEnabled(false);
}

// A checkable action flips its own mark when clicked, whereas m_Click() decides from the picture
// label. Both marks are therefore set from the label before each opening.
void leclub::ouvrirmenu() {
  m_[6]->setChecked(maillot_->frameShape() != QFrame::NoFrame);
  m_[8]->setChecked(maillot_->hasScaledContents());
  a_->popup(QCursor::pos());
}

// Turns a write error into a message and false, so callers need no handler of their own for
// ErreurExecution. Other exceptions pass through. A null lu means that the file is written without
// comparison.
bool leclub::ecrireimage(const QString& c, const Releve* lu) {
  try {
    fc::ecrireimg(c, enrclub_, lu);
    return true;
  } catch (const ErreurExecution& e) {
    ui::msgbox(QStringLiteral("Les réglages de l'image du club n'ont pas été enregistrés.") + CRLF + CRLF +
                   erreurs::raison(e),
               ui::style::Exclamation, QStringLiteral("Le Club"));
    return false;
  }
}

// Saves the record as it stands in memory and does not look at the screen: a caller that changed
// positions must run releverimg() or releverloc() first. Without a club it returns false and
// writes nothing.
bool leclub::ecrireenrclub() {
  if (fichierclub_.isEmpty()) return false;
  const QString c = chemin(club() + fc::extimg);
  modifieailleurs::Lu& l = lu(c);
  bool ok = false;
  // ok is set inside the call, and && evaluates its left side first, so it is read after the write
  // has been tried.
  return modifieailleurs::enregistrer({&l}, [&](bool verifier) { ok = ecrireimage(c, verifier ? &l.releve : nullptr); }) &&
         ok;
}

void leclub::ouvrimg() {
  if (fichierclub_.isEmpty()) return;
  // The defaults go in before the read, so that no setting of the previous club remains if the
  // file gives nothing.
  enrclub_ = fc::imgdefaut();
  const QString nom = club() + fc::extimg;
  // Taken before the read, as in lirefichier(), and before ecrireenrclub(), which compares the
  // file with this snapshot when it creates a missing one.
  lus_[chemin(nom)] = modifieailleurs::lire(chemin(nom));
  const lectureunique::Etat e = fc::lireimg(chemin(nom), enrclub_);
  // A missing file is made with the defaults; one that cannot be read is left as it is, the defaults shown.
  if (e == lectureunique::Etat::absent) ecrireenrclub();
  direillisible(nom, e);
}

// Puts the record on screen: picture, border, places, fonts and menu marks. It writes no file, but
// keeps the picture's path trimmed in the record. ouvrimg() or a change to the record must come
// before it.
void leclub::inscrimg() {
  if (fichierclub_.isEmpty()) return;
  const QString image = enrclub_.image.trimmed();
  enrclub_.image = image;
  if (image.isEmpty()) {
    maillot_->clear();
    imagevide_ = true;
  } else {
    QPixmap p;
    try {
      p = chargerimage(image);
    } catch (const std::exception& e) {
      // A picture that cannot be shown ends here: the rest stays as it was.
      erreurimage(image, e);
      return;
    }
    maillot_->setPixmap(p);
    imagevide_ = false;
  }
  // The border is tested against 1 and the scaling against zero, matching what releverimg()
  // stores: 1 or 0 for the one, -1 or 0 for the other.
  maillot_->setFrameShape(enrclub_.bordure == 1 ? QFrame::Box : QFrame::NoFrame);
  maillot_->setGeometry(enpx(enrclub_.gaucheimage), enpx(enrclub_.hautimage), enpx(enrclub_.largeurimage),
                        enpx(enrclub_.hauteurimage));
  maillot_->setScaledContents(enrclub_.ajuster != 0);
  m_[2]->setEnabled(!image.isEmpty());
  m_[6]->setChecked(enrclub_.bordure == 1);
  m_[8]->setChecked(enrclub_.ajuster != 0);
  appliquerpolice(lblibre_, enrclub_.police1, enrclub_.taille1, enrclub_.couleur1, enrclub_.gras1, enrclub_.italique1,
                  enrclub_.souligne1);
  // A place below 1 in either direction counts as not set: the caption is then centred across the
  // window, 47 pixels down. Its font had to be applied first, as the centring uses its width: 100
  // pixels wide in a window of 800, it starts at 350.
  if (enrclub_.haut1 < 1 || enrclub_.gauche1 < 1)
    lblibre_->move((width() - lblibre_->width()) / 2, enpx(700));
  else
    lblibre_->move(enpx(enrclub_.gauche1), enpx(enrclub_.haut1));
  loga_->setText(enrclub_.texte2.trimmed());
  appliquerpolice(loga_, enrclub_.police2, enrclub_.taille2, enrclub_.couleur2, enrclub_.gras2, enrclub_.italique2,
                  enrclub_.souligne2);
  if (enrclub_.haut1 > 0 && enrclub_.gauche1 > 0) loga_->move(enpx(enrclub_.gauche2), enpx(enrclub_.haut2));
  lb_->move(enpx(enrclub_.gauchepalmares), enpx(enrclub_.hautpalmares));
}

// Captures the captions' places and writes the record at once. deposer() uses it for a dropped
// caption.
void leclub::puterloc() {
  if (cb_->currentText().isEmpty() || fichierclub_.isEmpty()) return;
  releverloc();
  ecrireenrclub();
}

// Copies the three captions' places from the screen into the record, in twips. It writes nothing
// itself: puterloc(), deposer() and ecrirefichiers() do so afterwards.
void leclub::releverloc() {
  enrclub_.haut1 = fc::borner(entw(lblibre_->y()));
  enrclub_.gauche1 = fc::borner(entw(lblibre_->x()));
  positiongrille(*g1_[2], *this, 0);
  positiongrille(*g1_[3], *this, 0);
  enrclub_.hautpalmares = fc::borner(entw(lb_->y()));
  enrclub_.gauchepalmares = fc::borner(entw(lb_->x()));
  enrclub_.haut2 = fc::borner(entw(loga_->y()));
  enrclub_.gauche2 = fc::borner(entw(loga_->x()));
}

// Stores the picture's frame and size at once, as when a resize ends; the captions' places are not
// captured here.
void leclub::puterimg() {
  if (fichierclub_.isEmpty() || cb_->currentText().isEmpty()) return;
  releverimg();
  ecrireenrclub();
}

// Takes the border, the geometry and the scaling from the label. The picture's path is not
// touched, as a label does not know where its pixmap came from.
void leclub::releverimg() {
  enrclub_.bordure = maillot_->frameShape() == QFrame::NoFrame ? 0 : 1;
  enrclub_.gaucheimage = fc::borner(entw(maillot_->x()));
  enrclub_.hautimage = fc::borner(entw(maillot_->y()));
  enrclub_.hauteurimage = fc::borner(entw(maillot_->height()));
  enrclub_.largeurimage = fc::borner(entw(maillot_->width()));
  enrclub_.ajuster = maillot_->hasScaledContents() ? -1 : 0;
}

// index is the menu position given in construireimage(). Loading and printing return early because
// they handle their own saving and display; the others change the record and share the write and
// the refresh at the end.
void leclub::m_Click(int index) {
  switch (index) {
    case 0: Imag(); return;
    case 2: imprimer(); return;
    case 4:
      if (ui::msgbox(QStringLiteral("Effacer l'image ?"), ui::style::OuiNon | ui::style::Information,
                     QStringLiteral("BRALO-II")) != ui::reponse::Oui)
        return;
      enrclub_.image.clear();
      maillot_->clear();
      break;
    // Reads the label's present state and stores its opposite in the record; the label itself
    // changes in inscrimg() below. The scaling command works the same way.
    case 6: enrclub_.bordure = maillot_->frameShape() == QFrame::NoFrame ? 1 : 0; break;
    case 8: enrclub_.ajuster = maillot_->hasScaledContents() ? 0 : -1; break;
    default: return;
  }
  // The result is not tested: a failed write has already been told, and the screen then follows
  // the record in memory.
  ecrireenrclub();
  inscrimg();
}

void leclub::Imag() {
  ui::DialogueFichier d;
  d.titre = QStringLiteral("BRALO-II");
  // The dialog starts from the current picture if there is one, and from the pictures folder if
  // not.
  d.nom = enrclub_.image.trimmed();
  if (d.nom.isEmpty()) d.dossier = G().dossierimages;
  d.filtre = QStringLiteral("Images (*.bmp *.ico *.jpg *.jpeg *.gif *.png);;Tous fichiers (*)");
  QString nom = ui::fichierOuvrir(d).trimmed();
  // Cancelling the dialog keeps the current picture, which then goes through the same checks and
  // is loaded again. nom stays empty if there was none, and the question below is asked.
  if (nom.isEmpty()) nom = enrclub_.image.trimmed();
  if (nom.isEmpty()) {
    if (ui::msgbox(QStringLiteral("Aucune image ne sera affichée."), ui::style::OKAnnuler | ui::style::Information,
                   QStringLiteral("BRALO-II")) != ui::reponse::OK)
      return;
  }
  // The path is judged before the picture is loaded: one that the record cannot hold is refused
  // with the label and the record unchanged.
  switch (fc::verifimage(nom)) {
    case fc::CheminImage::accepte: break;
    case fc::CheminImage::troplong:
      ui::msgbox(QStringLiteral("Le chemin de cette image compte plus de 150 caractères : il ne peut pas être "
                                "enregistré.") + CRLF + CRLF +
                     QStringLiteral("Veuillez placer l'image dans un dossier au chemin plus court svp."),
                 ui::style::Exclamation, QStringLiteral("BRALO-II"));
      return;
    case fc::CheminImage::nonrepresentable:
      ui::msgbox(QStringLiteral("Le chemin de cette image contient un caractère qui ne peut pas être enregistré.") +
                     CRLF + CRLF + QStringLiteral("Veuillez renommer l'image ou son dossier svp."),
                 ui::style::Exclamation, QStringLiteral("BRALO-II"));
      return;
  }
  if (nom.isEmpty()) {
    maillot_->clear();
  } else {
    // Loading comes before the record is changed, so a file that cannot be shown leaves the former
    // picture in the record and on screen.
    QPixmap p;
    try {
      p = chargerimage(nom);
    } catch (const std::exception& e) {
      erreurimage(nom, e);
      return;
    }
    maillot_->setPixmap(p);
  }
  enrclub_.image = nom;
  ecrireenrclub();
  inscrimg();
}

void leclub::imprimer() {
  const QString image = enrclub_.image.trimmed();
  // Loaded before the print job begins, so an unreadable picture ends the command before any page
  // is started. Without a picture the image stays null and the caption can still be printed.
  QImage dessin;
  if (!image.isEmpty()) {
    try {
      dessin = lireimage(image);
    } catch (const std::exception& e) {
      erreurimage(image, e);
      return;
    }
  }
  impression::imprimer([&](QPainter& peintre, QPagedPaintDevice& page, int dpi) {
    const QRect zone = page.pageLayout().paintRectPixels(dpi);
    // There are 1440 twips to the inch: at 600 dpi, 720 twips give 300 device points.
    const auto enpoints = [dpi](double twips) { return twips * dpi / 1440.0; };
    // The reverse conversion: 4800 device points at 600 dpi make 11520 twips. The page layout is
    // worked out in twips throughout and converted when drawing.
    const double largeurpage = zone.width() * 1440.0 / dpi;
    const imageclub::Page p = imageclub::placer(largeurpage, !loga_->text().trimmed().isEmpty(), entw(loga_->width()),
                                                entw(loga_->height()), entw(maillot_->width()), entw(maillot_->height()));
    if (p.legende) {
      peintre.setFont(loga_->font());
      peintre.setPen(loga_->palette().color(QPalette::WindowText));
      // drawText() at a point places the baseline there, so the ascent is added to bring the top
      // of the text to ylegende.
      peintre.drawText(QPointF(enpoints(p.xlegende), enpoints(p.ylegende) + peintre.fontMetrics().ascent()),
                       loga_->text());
    }
    if (!dessin.isNull())
      peintre.drawImage(QRectF(enpoints(p.ximage), enpoints(p.yimage), enpoints(p.largeur), enpoints(p.hauteur)),
                        dessin);
    return true;
  }, {.fenetre = this});
}

// One editor for three captions with two destinations: those of the honours and of the free text
// go into their grid and wait for a save, while the picture's goes into the record and is written
// at once.
void leclub::retaper(QLabel* legende) {
  // The picture's caption goes into the club's picture file, one byte a character (the grids' two keep their own).
  const QString t = ui::inputbox(QStringLiteral("Tapez le texte voulu svp."), QStringLiteral("Légende"), legende->text(),
                                 legende != lb_ && legende != lblibre_ ? verificationtexte(QStringLiteral("Légende"))
                                                                       : ui::Verification());
  // Cancelling and confirming an empty box look alike here, and both keep the present caption.
  if (t.isEmpty()) return;
  // The picture's caption is cut on screen to the length the record keeps, so the label shows what
  // will be read back.
  legende->setText(legende == loga_ ? t.left(ImgRec::largeurtexte) : t);
  legende->adjustSize();
  if (legende == lb_) {
    // Column 0's user data is where ouvr() looks for the caption. The grid's file is not written
    // here, hence the modified mark.
    g1_[2]->setColUserData(0, t);
    marquergrille(true);
  } else if (legende == lblibre_) {
    g1_[3]->setColUserData(0, t);
    marquergrille(true);
  } else {
    enrclub_.texte2 = t.left(ImgRec::largeurtexte);
    ecrireenrclub();
  }
}

// Sets the font of the free text's caption or of the picture's, on screen and in the record. It
// does not save: relachelegende() writes the record after it returns.
void leclub::choisirpolice(QLabel* legende) {
  ui::Police initiale;
  initiale.police = legende->font();
  initiale.couleur = legende->palette().color(QPalette::WindowText);
  initiale.souligne = legende->font().underline();
  // Apply shows the font on the caption at once; Cancel puts the starting one back.
  const auto montrer = [legende](const ui::Police& q) {
    appliquerpolice(legende, q.police.family(), float(q.police.pointSizeF()), int32_t(couleurs::depuisQColor(q.couleur)),
                    q.police.bold() ? -1 : 0, q.police.italic() ? -1 : 0, q.souligne ? -1 : 0);
  };
  // On Cancel the starting font is used as the answer, so the code below stores what the caption
  // already had.
  const ui::Police p =
      ui::choisirPolice(initiale, QStringLiteral("Police"),
                        ui::optionspolice::ecran | ui::optionspolice::effets | ui::optionspolice::appliquer, montrer)
          .value_or(initiale);
  if (!veriftexte(p.police.family(), QStringLiteral("Police"))) {
    montrer(initiale);  // what Apply showed goes, as with Cancel
    return;
  }
  QFont f = p.police;
  f.setUnderline(p.souligne);
  // The references select the record's first set of fields for the free text's caption and the
  // second for the other one, so the assignments are written once. The honours' caption has no
  // set: relachelegende() returns before coming here with it.
  const bool libre = legende == lblibre_;
  QString& nom = libre ? enrclub_.police1 : enrclub_.police2;
  float& taille = libre ? enrclub_.taille1 : enrclub_.taille2;
  int32_t& couleur = libre ? enrclub_.couleur1 : enrclub_.couleur2;
  int16_t& gras = libre ? enrclub_.gras1 : enrclub_.gras2;
  int16_t& italique = libre ? enrclub_.italique1 : enrclub_.italique2;
  int16_t& souligne = libre ? enrclub_.souligne1 : enrclub_.souligne2;
  nom = f.family();
  taille = float(f.pointSizeF());
  couleur = int32_t(couleurs::depuisQColor(p.couleur));
  gras = f.bold() ? -1 : 0;
  italique = f.italic() ? -1 : 0;
  souligne = p.souligne ? -1 : 0;
  appliquerpolice(legende, nom, taille, couleur, gras, italique, souligne);
}

// Handles a click on a caption, as against a move: Ctrl retypes it and the right button chooses
// its font.
void leclub::relachelegende(QLabel* legende, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
  // Ctrl must be held without Shift or Alt; Ctrl+Shift does not count.
  const bool ctrl = (touches & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) == Qt::ControlModifier;
  chargericone(2, legende, QStringLiteral("Main.ico"));
  if (ctrl) {
    // retaper() marks the grid or writes the record itself, so nothing more is done after it.
    retaper(legende);
    return;
  }
  if (legende == lb_) return;
  if (bouton == Qt::RightButton) choisirpolice(legende);
  marquergrille(true);
  ecrireenrclub();
}

// The control released after a move: over itself, or over its zone.
void leclub::deposer(QWidget* controle, bool surlui) {
  chargericone(2, controle, QStringLiteral("Main.ico"));
  controle->raise();
  if (controle == maillot_) {
    if (fichierclub_.isEmpty() || cb_->currentText().isEmpty()) return;
    // The picture and, dropped over its zone, the captions' places: one write of the record.
    releverimg();
    if (!surlui) releverloc();
    ecrireenrclub();
  } else if (controle == lblibre_ && surlui) {
    // A short move of the free text's caption writes nothing yet. Its place is read from the
    // screen by the next save, through releverloc().
    marquergrille(true);
  } else {
    puterloc();
  }
}

// Returns true when the event has been used up. The event must be a mouse press, move or release,
// as eventFilter() ensures: the cast to QMouseEvent is made before the type is looked at.
bool leclub::sourisimage(QObject* o, QEvent* e) {
  auto* w = qobject_cast<QWidget*>(o);
  const bool legende = o == lb_ || o == lblibre_ || o == loga_;
  if (!w || (!legende && o != maillot_)) return false;
  auto* s = static_cast<QMouseEvent*>(e);
  const Qt::KeyboardModifiers mods = s->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  Globales& g = G();
  switch (e->type()) {
    case QEvent::MouseButtonPress: {
      if (o == maillot_ && s->button() == Qt::RightButton) {
        // The pointer goes onto the bottom-right corner, where the resize starts.
        int64_t x = int64_t(entw(maillot_->x() + maillot_->width() + cad_[3]->x()));
        int64_t y = int64_t(entw(maillot_->y() + maillot_->height() + cad_[3]->y()));
        placercurseur(maillot_, x, y);
        redimension_ = true;
        deplace_ = maillot_;
        return true;
      }
      // These presses start no move, so deplace_ stays unset and the release goes straight to
      // relachelegende() for the font or the retyping.
      if (legende && (s->button() == Qt::RightButton || mods == Qt::ControlModifier)) return false;
      if (s->button() != Qt::LeftButton) return false;
      chargericone(2, w, QStringLiteral("move.ico"));
      // The point where the control was grabbed, in twips from its corner: 10 pixels in gives 150.
      // Each move subtracts it, or the control would jump to put its corner under the pointer.
      g.sourisx = int16_t(std::lround(entw(int(s->position().x()))));
      g.sourisy = int16_t(std::lround(entw(int(s->position().y()))));
      deplace_ = w;
      // Kept for the release, which tests the drop point against this rectangle.
      depart_ = w->geometry();
      bouge_ = false;
      return true;
    }
    case QEvent::MouseMove: {
      // Moves count once a press has claimed this same control; mere passing over it is left to
      // Qt.
      if (deplace_ != w) return false;
      // Worked out from the screen position in the parent's coordinates, because the control moves
      // under the pointer and its own coordinates move with it.
      const QPoint p = w->parentWidget()->mapFromGlobal(s->globalPosition().toPoint());
      if (redimension_) {
        // The size stays positive, as the pointer must be beyond the top-left corner: with the
        // picture at x = 480 and the pointer at 700, the width becomes 220.
        if ((s->buttons() & Qt::RightButton) && p.x() > w->x() && p.y() > w->y())
          w->resize(p.x() - w->x(), p.y() - w->y());
        return true;
      }
      // With the pointer at 300 and a grab 10 pixels in, the control goes to 290.
      w->move(p.x() - enpx(g.sourisx), p.y() - enpx(g.sourisy));
      bouge_ = true;
      return true;
    }
    case QEvent::MouseButtonRelease: {
      if (deplace_ == w) {
        // The move ends before the save that follows, which may open a message.
        deplace_ = nullptr;
        if (redimension_) {
          redimension_ = false;
          chargericone(2, w, QStringLiteral("Main.ico"));
          puterimg();
          return true;
        }
        const QPoint p = w->parentWidget()->mapFromGlobal(s->globalPosition().toPoint());
        w->move(p.x() - enpx(g.sourisx), p.y() - enpx(g.sourisy));
        // p and depart_ are both in the parent's coordinates, so they can be compared directly.
        deposer(w, depart_.contains(p));
        // A real move ends here. A press and release without motion goes on as a click, which
        // relachelegende() handles for the captions.
        if (bouge_) return true;
      }
      if (legende) relachelegende(static_cast<QLabel*>(w), s->button(), s->modifiers());
      return true;
    }
    default: return false;
  }
}

bool leclub::eventFilter(QObject* o, QEvent* e) {
  bool traite = false;
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
      // traite keeps its false if the handler is cut short, and the event then goes on to the
      // tests below.
      souspiege(QStringLiteral("\"MouseUp\" de LECLUB."), [&, this] { traite = sourisimage(o, e); });
      if (traite) return true;
      // boug_ is the handle by which the cads_ panel is dragged.
      if (e->type() == QEvent::MouseButtonPress && o == boug_) {
        souspiege(libelleimageleclub, [this] { deplacerfenetre(cads_, boug_); });
        return true;
      }
      // A right click on the background of any of the four zones opens the picture menu; one on
      // the picture or a caption was used up above.
      if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton)
        for (QFrame* z : cad_)
          if (o == z) {
            souspiege(libelleimageleclub, [this] { ouvrirmenu(); });
            return true;
          }
      break;
    case QEvent::FocusOut:
      // Leaving the name box confirms the name, as Enter does, once the move is done; not at the
      // closing. A name refused is said as the box is left, the box taking the keys back.
      if (o == tx_ && cach_->isVisible() && !tx_->text().isEmpty())
        sortieDeBoite(o, e, [this] {
          bool pris = false;
          souspiege(QStringLiteral("\"tx_LostFocus\" de LECLUB."), [this, &pris] {
            QString nom = tx_->text();
            // A name made of blanks alone lets the focus go without a check. Any other must pass
            // nomnouveauclub(), which tells the user why it refuses one.
            pris = nom.trimmed().isEmpty() || nomnouveauclub(nom);
          });
          if (!pris) return;
          // Queued so that creer() runs after the focus change is complete. By then the window may
          // have closed or the panel been hidden, as by a cancel, so both are tested again.
          QMetaObject::invokeMethod(
              this,
              [this] {
                if (!fermee() && cach_->isVisible())
                  souspiege(QStringLiteral("\"tx_LostFocus\" de LECLUB."), [this] { creer(); });
              },
              Qt::QueuedConnection);
        });
      break;
    case QEvent::KeyPress:
      if (o == tx_) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Both Enter keys are used up here even when the box is empty, so they do not reach the
        // window's own key handling.
        if ((k == Qt::Key_Return || k == Qt::Key_Enter)) {
          if (!tx_->text().isEmpty()) souspiege(QStringLiteral("\"tx_KeyPress\" de LECLUB."), [this] { creer(); });
          return true;
        }
      }
      break;
    default: break;
  }
  // Events not used up above still go to the base class, which has its own filtering to do.
  return FenetreGrille<FenetreWidget>::eventFilter(o, e);
}
