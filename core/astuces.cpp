/*
 * Builds a small fixed-size dialog that shows one line of a text file as a tip and steps round the
 * list with two arrow buttons. The constructor makes the widgets, ticks the box from the stored
 * settings, then runs LoadTips, draws a starting number and calls DisplayCurrentTip, in that
 * order, since the draw needs the number of tips. From then on the arrows go through avancer, and
 * a click on the box or its caption goes through changeroption, which writes the setting.
 * CurrentTip counts from 1 while tips_ counts from 0.
 */
#include "core/astuces.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QStyle>

#include "socle/ansi.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/enregistrements.h"
#include "socle/chemins.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "socle/horloge.h"
#include "core/piege.h"
#include "core/reglages.h"
#include "core/textures.h"

namespace {
const QString nomastuces = QStringLiteral("ASTU_BR.TXT");

// The heading and policesastuces share this font, so what is loaded ahead is what the window
// draws.
QFont policetitre() {
  QFont f(QStringLiteral("Times New Roman"), 16);
  f.setBold(true);
  f.setItalic(true);
  return f;
}

// The style's icon decodes every size it holds, the largest too; without an
// icon theme its 32-pixel picture alone, scaled as the icon scales it (the
// pixmap, premultiplied), draws the same.
QPixmap fleche(const QStyle* style, QStyle::StandardPixmap p, int cote) {
  const QString fichier = QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-32.png")
                              .arg(p == QStyle::SP_ArrowRight ? QStringLiteral("right") : QStringLiteral("left"));
  if (QIcon::themeName().isEmpty()) {
    // Its format named, Qt asks no other reader's plugin.
    QImageReader lecteur(fichier, "png");
    lecteur.setAutoDetectImageFormat(false);
    // A failed read gives a null image, whose size is not 32 by 32, so the style's icon below
    // takes over.
    const QImage image = lecteur.read();
    if (image.size() == QSize(32, 32))
      return QPixmap::fromImage(image).scaled(cote, cote, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  return style->standardIcon(p).pixmap(cote, cote);
}
}  // namespace

QString fichierastuces() { return chemins::resoudre(G().dossierappli, nomastuces); }

QList<QFont> policesastuces() { return {policetitre(), QFont()}; }

astuces::astuces() : FenetreDialogue(QStringLiteral("astuces")) {
  setWindowTitle(QStringLiteral("Astuce du jour"));
  setFixedSize(460, 250);
  zonetexture(this, 13, 1);
  deveniractive();

  im = new QLabel(this);
  im->setGeometry(14, 14, 96, 96);
  im->setAlignment(Qt::AlignCenter);
  // The tip stands on a white card, readable on any background of the window.
  auto* carte = new QFrame(this);
  carte->setGeometry(124, 12, 320, 160);
  carte->setFrameShape(QFrame::StyledPanel);
  // Without it the white of the palette is not painted and the window's texture shows through the
  // card.
  carte->setAutoFillBackground(true);
  QPalette blanc = carte->palette();
  blanc.setColor(QPalette::Window, Qt::white);
  blanc.setColor(QPalette::WindowText, Qt::black);
  carte->setPalette(blanc);
  titre = new QLabel(QStringLiteral("Le saviez-vous..."), carte);
  titre->setFont(policetitre());
  titre->setGeometry(10, 6, 300, 30);
  lblTipText = new QLabel(carte);
  lblTipText->setGeometry(10, 38, 300, 116);
  lblTipText->setWordWrap(true);
  lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont ft = lblTipText->font();
  ft.setPointSize(ft.pointSize() + 1);
  lblTipText->setFont(ft);

  // The three arrays go together by k: 0 is the next tip, right arrow at x 404, step 1; 1 is the
  // previous tip, left arrow at x 360, step -1.
  const QStyle::StandardPixmap fleches[] = {QStyle::SP_ArrowRight, QStyle::SP_ArrowLeft};
  const QString bulles[] = {QStringLiteral("Astuce suivante "), QStringLiteral("Astuce précédente ")};
  const int gauches[] = {404, 360};
  for (int k = 0; k < 2; ++k) {
    auto* b = new BoutonImage(this);
    b->setGeometry(gauches[k], 186, 36, 36);
    b->setAlignment(Qt::AlignCenter);
    b->setFrameShape(QFrame::Panel);
    b->setFrameShadow(QFrame::Raised);
    b->setPixmap(fleche(style(), fleches[k], 24));
    b->setToolTip(bulles[k]);
    // relache comes for whichever mouse button is released and wherever the pointer then is, so a
    // press dragged off the arrow still steps.
    connect(b, &BoutonImage::relache, this, [this, k] { avancer(k == 0 ? 1 : -1); });
    cmdNextTip[size_t(k)] = b;
  }
  chk = new QCheckBox(this);
  chk->setGeometry(124, 194, 20, 20);
  Label2 = new BoutonImage(QStringLiteral(" Afficher les astuces au démarrage"), this);
  Label2->setGeometry(142, 192, 210, 24);
  connect(Label2, &BoutonImage::appuye, this, [this] { effetbouton(chk, 1); });
  connect(Label2, &BoutonImage::relache, this, [this] {
    effetbouton(chk, -1);
    G().dblclic = 0;
    chk->click();
  });
  // click() from the caption emits clicked as the user's own click does, while setChecked does
  // not: setting the box from the stored option never writes it back.
  connect(chk, &QCheckBox::clicked, this, [this] { changeroption(); });

  // Loading.
  appliquertexture(this, 13);
  for (QWidget* w : {static_cast<QWidget*>(cmdNextTip[0]), static_cast<QWidget*>(cmdNextTip[1]),
                     static_cast<QWidget*>(Label2)})
    chargericone(2, w, QStringLiteral("H_arrow.cur"));
  chk->setChecked(G().enrreglages.astucesdemarrage() == 1);
  QString fichier = fichierastuces();
  bool charge = false;
  LoadTips(fichier, charge);
  // With no tip loaded, DisplayCurrentTip returns at once and this message stays on the card.
  if (!charge)
    lblTipText->setText(QStringLiteral("ATTENTION !!") + QStringLiteral("\r\n\r\n") + QStringLiteral("Le fichier ") +
                        nomastuces + QStringLiteral(" qui contient les astuces de BRALO-II n'a pas été trouvé dans ") +
                        QDir::toNativeSeparators(G().dossierappli));
  CurrentTip = int32_t(hasard::tirer(int(tips_.size())) + 1);
  DisplayCurrentTip();
}

// Appends to tips_ without emptying it, so a second call would add its lines after the first.
// charge stays false until the end is reached without error; an empty file counts as read and adds
// nothing.
void astuces::LoadTips(QString& fichier, bool& charge) {
  charge = false;
  if (fichier.isEmpty()) return;
  QFile f(fichier);
  if (!QFileInfo(fichier).isFile() || !f.open(QIODevice::ReadOnly)) return;
  while (!f.atEnd()) {
    QByteArray ligne = f.readLine();
    // A blank line still holds its line end and becomes an empty tip. Nothing at all, with an
    // error set, is a failed read, which could otherwise keep the loop turning short of the end.
    if (ligne.isEmpty() && f.error() != QFileDevice::NoError) return;
    // The line feed must go first: in the other order a carriage return before it would not be
    // last and would stay in the tip.
    if (ligne.endsWith('\n')) ligne.chop(1);
    if (ligne.endsWith('\r')) ligne.chop(1);
    tips_ << ansi::decoder(ligne);
  }
  charge = f.error() == QFileDevice::NoError;
}

void astuces::DisplayCurrentTip() {
  if (tips_.isEmpty()) return;
  if (CurrentTip >= 1 && CurrentTip <= tips_.size()) lblTipText->setText(tips_[CurrentTip - 1]);
}

// Goes round at both ends: with 5 tips, a step of 1 from 5 gives 6 and so 1, and a step of -1 from
// 1 gives 0 and so 5.
void astuces::avancer(int pas) {
  CurrentTip += pas;
  if (CurrentTip > tips_.size()) CurrentTip = 1;
  if (CurrentTip < 1) CurrentTip = int32_t(tips_.size());
  DisplayCurrentTip();
}

void astuces::changeroption() {
  Globales& g = G();
  const bool ecrit = souspiege(QStringLiteral("\"chk_Click\" de astuces."), [this] {
    modifierreglages([this](ReglagesRec& r) { r.astucesdemarrage() = chk->isChecked() ? 1 : 0; });
  });
  // Not written (a full disk): the box shows the stored option again.
  if (!ecrit) chk->setChecked(g.enrreglages.astucesdemarrage() == 1);
}

void astuces::showEvent(QShowEvent* e) {
  FenetreDialogue::showEvent(e);
  deveniractive();
  chargericone(0, im, QStringLiteral("eureka2.gif"));
}
