/*
 * Shows the welcome page and lets the user edit it in place. The record G().enrlogo, addressed by
 * slot number, describes the screen: inscrpo and inscr lay it out on the widgets, and etatecran
 * reads the widgets back into a copy. Changes reach the file through ecrire, for one setting or,
 * by way of puter, for the whole screen; surdisque_ keeps the record last loaded or written, so
 * that closing can tell whether a save is needed. Mouse events of the child widgets arrive in
 * eventFilter, where a press selects a zone through choisir, and the panel then acts on
 * zonechoisie or imagechoisie.
 */
#include "welcome/entree.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRubberBand>
#include <algorithm>
#include <cmath>

#include "core/attente.h"
#include "core/boutons.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/fin.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/images.h"
#include "core/logo.h"
#include "core/messages.h"
#include "core/ouvrir.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/textes.h"
#include "core/textures.h"
#include "core/twips.h"
#include "platform/grille/imprimante.h"
#include "platform/grille/couleurs.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/ecran.h"
#include "platform/ui/textesurfond.h"

namespace {

const QString titre = QStringLiteral("BRALO-II");

const LogoRec& R() { return G().enrlogo; }
double nombre(int i) { return R()[i].versreel(); }
int entier(int i) { return R()[i].versentier(); }
bool vrai(int i) { return R()[i].versbooleen(); }
QString texte(int i) { return R()[i].verstexte(); }
Valeur S(int64_t v) { return Valeur::simple(float(v)); }
Valeur I(int v) { return Valeur::entier(int16_t(v)); }
Valeur B(bool v) { return Valeur::booleen(v); }
Valeur T(const QString& v) { return Valeur::texte(v); }

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int64_t arrondi(double v) { return int64_t(std::llround(v)); }

// Twips of a control as last placed (left, top, width, height): the pixels
// would lose up to 14 twips at each save, so each part placed in twips is kept
// while the control still stands on it.
struct Cadre {
  int64_t gauche = 0, haut = 0, largeur = 0, hauteur = 0;
};
// The dynamic property that holds a widget's Cadre as a list of four numbers: left, top, width,
// height. cadre and retenir must agree on that order.
constexpr const char* proprietetwips = "cadretwips";

// For a window, pos() counts the title bar and borders while geometry() leaves them out; the
// record holds the outer position.
QPoint position(const QWidget* w) { return w->isWindow() ? w->pos() : w->geometry().topLeft(); }

// Two records that show the same screen: each slot equal, a number read as a
// number whatever its stored type (the integer size of the default design,
// the float the screen stores) and within a twip (a position kept in whole twips).
bool memeecran(const LogoRec& a, const LogoRec& b) {
  for (int k = 0; k < LogoRec::nombre; ++k) {
    if (a[k] == b[k]) continue;
    const auto nombre = [](const Valeur& v) {
      const Valeur::Type t = v.type();
      return t == Valeur::Entier || t == Valeur::Long || t == Valeur::Simple || t == Valeur::Double;
    };
    // Anything but two numbers has to be strictly equal. For numbers, 100 and 100.4 count as the
    // same, while 100 and 101 are a change of one twip and differ.
    if (!nombre(a[k]) || !nombre(b[k]) || std::abs(a[k].versreel() - b[k].versreel()) >= 1) return false;
  }
  return true;
}

// Reads a widget's frame in twips. Each side is judged alone: the kept value is used while it
// still converts to the pixel on show, otherwise the pixel is converted back. A control moved by
// other means thus loses its exact position but keeps its exact size.
Cadre cadre(const QWidget* w) {
  const QList<QVariant> v = w->property(proprietetwips).toList();
  const QPoint p = position(w);
  const auto garde = [&](int k, int pixels) -> int64_t {
    if (v.size() == 4 && enpixels(v[k].toLongLong()) == pixels) return v[k].toLongLong();
    return entwips(pixels);
  };
  return {garde(0, p.x()), garde(1, p.y()), garde(2, w->width()), garde(3, w->height())};
}

void retenir(QWidget* w, const Cadre& c) {
  w->setProperty(proprietetwips, QList<QVariant>{qlonglong(c.gauche), qlonglong(c.haut), qlonglong(c.largeur),
                                                  qlonglong(c.hauteur)});
}

// Takes the top before the left, the order of the record's slots and the reverse of QWidget::move.
// The size twips are carried over, and the new position is kept as given, whatever the conversion
// to pixels drops.
void placer(QWidget* w, int64_t haut, int64_t gauche) {
  Cadre c = cadre(w);
  c.haut = haut;
  c.gauche = gauche;
  w->move(int(enpixels(gauche)), int(enpixels(haut)));
  retenir(w, c);
}

// Height comes before width, again as in the record. A negative size would not suit resize, so it
// is shown as 0 pixels.
void dimensionner(QWidget* w, int64_t hauteur, int64_t largeur) {
  Cadre c = cadre(w);
  c.hauteur = hauteur;
  c.largeur = largeur;
  w->resize(int(std::max<int64_t>(0, enpixels(largeur))), int(std::max<int64_t>(0, enpixels(hauteur))));
  retenir(w, c);
}

// A label's own size, in twips kept exact for the record's positions.
void ajuster(QLabel* l) {
  const Cadre c = cadre(l);
  l->adjustSize();
  retenir(l, {c.gauche, c.haut, entwips(l->width()), entwips(l->height())});
}

QString affiche(const QString& s) { return QString(s).replace(CRLF, QStringLiteral("\n")); }
QString stocke(const QString& s) {
  QString t = s;
  // Line ends already stored as CRLF are first brought down to a line feed; replacing line feeds
  // directly would double their carriage returns.
  t.replace(CRLF, QStringLiteral("\n"));
  return t.replace(QLatin1Char('\n'), CRLF);
}

void montrer(std::initializer_list<QWidget*> l, bool oui) {
  for (QWidget* w : l) w->setVisible(oui);
}

const QString messagenonselection = QStringLiteral("Sélectionnez une zone en cliquant dessus svp.");
const QString messagetroplong =
    QStringLiteral("Ce texte ne tient pas dans la page d'accueil : l'enregistrement du fichier LOGO_.BRL est limité "
                   "à 1120 octets. Il n'a pas été enregistré.");

void diretroplong() { ui::msgbox(messagetroplong, ui::style::OK | ui::style::Exclamation, titre); }

// F1 is left out, so it goes on to the base class. The range test works because Qt numbers these
// keys in sequence.
bool estfonction(int k) { return k >= Qt::Key_F2 && k <= Qt::Key_F12; }

}  // namespace

// The order matters: widgets first, then the event filter, then the record, then the layout drawn
// from it. The mentions come last because they only read two flags of the loaded record.
Entree::Entree() : FenetreWidget(QStringLiteral("Entree")) {
  // No title text. An empty one would not do: Qt then gives the desktop the
  // program's name instead.
  setWindowTitle(QStringLiteral(" "));
  setMouseTracking(true);
  resize(int(enpixels(9450)), int(enpixels(7080)));
  for (int i = 0; i < 2; ++i) {
    logot[size_t(i)] = new QFrame(this);
    logot[size_t(i)]->setObjectName(QStringLiteral("logot"));
    logot[size_t(i)]->setAutoFillBackground(true);
    mlog[size_t(i)] = new QLabel(logot[size_t(i)]);
    mlog[size_t(i)]->setObjectName(QStringLiteral("mlog"));
    ima[size_t(i)] = new QLabel(this);
    ima[size_t(i)]->setObjectName(QStringLiteral("ima"));
    ima[size_t(i)]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  logo3 = new QLabel(this);
  logo3->setObjectName(QStringLiteral("logo3"));
  fondsimple({logo3});
  AniGIF1 = new QLabel(this);
  AniGIF1->setObjectName(QStringLiteral("AniGIF1"));
  AniGIF1->setScaledContents(true);
  bo = new QLabel(this);
  bo->setObjectName(QStringLiteral("bo"));
  // Only the height is set here; the strip gets its width in resizeEvent, once the place of lbl is
  // known.
  dimensionner(bo, 435, 0);
  lb = new QLabel(this);
  lb->setObjectName(QStringLiteral("lb"));
  lbl = new QLabel(this);
  lbl->setObjectName(QStringLiteral("lbl"));
  for (QLabel* m : {lb, lbl}) {
    QFont f = m->font();
    f.setBold(true);
    f.setPointSize(10);
    m->setFont(f);
    // The labels are measured with a word in them and then emptied. They keep that size, so an
    // unlabelled mention still has an area the pointer can find.
    m->setText(QStringLiteral("Suite"));
    m->adjustSize();
    m->setText(QString());
  }
  construirepanneau();
  // findChildren sees only what exists already, so this has to follow construirepanneau. Tracking
  // gives moves with no button held, which the mentions need to appear under the pointer.
  for (QWidget* w : findChildren<QWidget*>()) {
    w->installEventFilter(this);
    w->setMouseTracking(true);
  }

  // Opening: each step on its own, a failing one skipped without a message.
  const auto pas = [](auto&& f) {
    try {
      f();
    } catch (...) {
    }
  };
  pas([] { curseurattente(); });
  deveniractive();
  G().typezone = 1;
  pas([this] {
    Ouvrlog(1);
    // Copied before inscr, which may fill in slot 46 in memory; from here on the copy stands for
    // what the file holds.
    surdisque_ = R();
  });
  // Fonts go on before inscr, because arrang measures the labels with the font they have.
  pas([this] { inscrpo(); });
  pas([this] { inscr(); });
  zonechoisie = 0;
  for (QWidget* w : {static_cast<QWidget*>(lbv), static_cast<QWidget*>(lb), static_cast<QWidget*>(lbl)})
    chargericone(2, w, QStringLiteral("H_Arrow.cur"));
  for (QWidget* w : {static_cast<QWidget*>(bo), static_cast<QWidget*>(Label1), static_cast<QWidget*>(AniGIF1),
                     static_cast<QWidget*>(logo3), static_cast<QWidget*>(mlog[0]), static_cast<QWidget*>(mlog[1]),
                     static_cast<QWidget*>(ima[0]), static_cast<QWidget*>(ima[1])})
    chargericone(2, w, QStringLiteral("Main.ico"));
  chargericone(2, this, QStringLiteral("fleche.ico"));
  chargericone(0, Imvg, QStringLiteral("textures.png"));
  mlog[0]->raise();
  mlog[1]->raise();
  mentions();
}

Entree::~Entree() = default;

void Entree::construirepanneau() {
  cofi = new QFrame(this);
  cofi->setObjectName(QStringLiteral("cofi"));
  cofi->setAutoFillBackground(true);
  QPalette p = cofi->palette();
  p.setColor(QPalette::Window, QColor(255, 255, 192));
  cofi->setPalette(p);
  cofi->setFrameShape(QFrame::Box);
  cofi->hide();
  placer(cofi, 1110, 2370);
  dimensionner(cofi, 3945, 4155);
  // Pixels here, x before y, unlike placer and dimensionner, which take twips with the vertical
  // value first.
  const auto geo = [](QWidget* w, int x, int y, int l, int h) { w->setGeometry(x, y, l, h); };
  Label1 = new QLabel(QStringLiteral("Cliquez (dans l'écran) sur") + QLatin1Char('\n') +
                          QStringLiteral("la zone à modifier"),
                      cofi);
  Label1->setAlignment(Qt::AlignCenter);
  QFont gras = Label1->font();
  gras.setBold(true);
  Label1->setFont(gras);
  geo(Label1, 4, 2, 240, 32);
  quit = new QPushButton(QStringLiteral("X"), cofi);
  geo(quit, 250, 4, 22, 22);
  auto* Label2 = new QLabel(QStringLiteral("Zone sélectionnée :"), cofi);
  Label2->setObjectName(QStringLiteral("Label2"));
  geo(Label2, 6, 40, Label2->sizeHint().width(), 18);
  lbc = new QLabel(QStringLiteral(" Aucune"), cofi);
  lbc->setFont(gras);
  // The zone's name starts where the text of Label2 ends, whatever the font's width, and takes the
  // rest of the panel.
  geo(lbc, Label2->geometry().right() + 3, 40, cofi->width() - Label2->geometry().right() - 7, 18);
  chk = new QCheckBox(QStringLiteral("Bordure"), cofi);
  geo(chk, 6, 62, 130, 20);
  lbt = new QLabel(QStringLiteral("Texte, modifiez si besoin"), cofi);
  lbt->setWordWrap(true);
  geo(lbt, 6, 84, 134, 32);
  tx = new QPlainTextEdit(cofi);
  tx->setToolTip(QStringLiteral("Modifiez si besoin "));
  // A texts' zone holds no tab: Tab goes on to the next control.
  tx->setTabChangesFocus(true);
  geo(tx, 6, 116, 130, 100);
  // Both groups take the same place in the panel: one holds the text options, the other the
  // picture options, and choisir shows one at a time at most.
  const auto groupe = [&] {
    auto* g = new QFrame(cofi);
    g->setAutoFillBackground(true);
    g->setPalette(p);
    placer(g, 900, 2130);
    dimensionner(g, 2325, 1815);
    return g;
  };
  imt = groupe();
  centr = new QCheckBox(QStringLiteral("Centrer"), imt);
  geo(centr, 4, 4, 110, 20);
  cmd[0] = new QPushButton(QStringLiteral("Polices..."), imt);
  cmd[0]->setToolTip(QStringLiteral("Polices, couleurs, attributs du texte "));
  geo(cmd[0], 4, 30, 110, 26);
  imi = groupe();
  chtrans[0] = new QCheckBox(QStringLiteral("Transparent"), imi);
  geo(chtrans[0], 4, 4, 110, 20);
  chtrans[1] = new QCheckBox(QStringLiteral("Animation"), imi);
  geo(chtrans[1], 4, 26, 110, 20);
  cmd[1] = new QPushButton(QStringLiteral("Changer d'image"), imi);
  geo(cmd[1], 4, 52, 112, 26);
  cmd[2] = new QPushButton(QStringLiteral("Effacer"), imi);
  cmd[2]->setToolTip(QStringLiteral("Efface l'image actuelle "));
  geo(cmd[2], 4, 82, 112, 26);
  chki = new QCheckBox(QStringLiteral("Ajuster l'image"), imi);
  geo(chki, 4, 114, 112, 20);
  imi->hide();
  lbv = new QLabel(QStringLiteral("Textures"), cofi);
  lbv->setFont(gras);
  geo(lbv, 6, 226, 70, 20);
  Imvg = new QLabel(cofi);
  Imvg->setFrameShape(QFrame::Box);
  Imvg->setAutoFillBackground(true);
  geo(Imvg, 80, 222, 26, 26);
  auto* Shape1 = new QFrame(cofi);
  Shape1->setFrameShape(QFrame::HLine);
  geo(Shape1, 4, 34, 268, 4);

  connect(quit, &QPushButton::clicked, cofi, &QWidget::hide);
  // clicked comes from the user and not from setChecked, so choisir can set the boxes to match a
  // zone without causing a write.
  connect(chk, &QCheckBox::clicked, this, [this](bool coche) {
    if (pasbon() || zonechoisie == 4) return;
    // Both tables are indexed by zonechoisie: zone 5 gives ima[0] with slot 57. Entries 0 and 4
    // are empty, since no selection and the window itself have no border to set.
    QWidget* const zones[] = {nullptr, logot[0], logot[1], logo3, nullptr, ima[0], ima[1]};
    const int elements[] = {0, 23, 40, 53, 0, 57, 69};
    if (zonechoisie < 1 || zonechoisie > 6 || !zones[zonechoisie]) return;
    const int e = elements[zonechoisie];
    // Not stored (said): the box and the border show the stored setting.
    if (!ecrire([&](LogoRec& r) { r[e] = I(coche ? 1 : 0); })) chk->setChecked(entier(e) != 0);
    // Drawn from the stored slot rather than from the click, so after a refused write the border
    // goes back along with the box.
    poserbordure(zones[zonechoisie], entier(e) != 0);
  });
  connect(centr, &QCheckBox::clicked, this, [this](bool coche) {
    if (pasbon()) return;
    G().enrlogo.memoireseule()[54] = I(coche ? 2 : 0);  // stored with the screen's state (puter)
    logo3->setAlignment(coche ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
  });
  connect(tx, &QPlainTextEdit::textChanged, this, [this] { textechange(); });
  connect(cmd[0], &QPushButton::clicked, this, [this] {
    if (pasbon()) return;
    // The font size slot of the chosen text; police finds the other font settings around it. Any
    // other zone gives 0 and stops here.
    const int k = zonechoisie == 1 ? 15 : zonechoisie == 2 ? 32 : zonechoisie == 3 ? 48 : 0;
    if (k == 0) return;
    police(k);
    // A new font changes the label's size, so its frame has to be fitted again. The free text has
    // no frame around it.
    if (zonechoisie == 1 || zonechoisie == 2) arrang(zonechoisie - 1);
  });
  connect(cmd[1], &QPushButton::clicked, this, [this] {
    if (pasbon()) return;
    if (imagechoisie == 15) {
      gifani();
    } else {
      imlog();
    }
  });
  connect(cmd[2], &QPushButton::clicked, this, [this] {
    if (pasbon()) return;
    if (imagechoisie == 15) {
      // The file name and the transparency go in one write, so the file never holds one change
      // without the other.
      if (!ecrire([](LogoRec& r) {
            r[20] = T(QString());
            r[37] = B(false);
          }))
        return;
      chargergif(QString());
      transparence(false);
    } else if (imagechoisie == 0 || imagechoisie == 1) {
      if (!ecrire([this](LogoRec& r) { r[imagechoisie == 0 ? 6 : 63] = T(QString()); })) return;
      chargerimage(imagechoisie, QString());
    } else {
      ecrire([](LogoRec&) {});
    }
  });
  connect(chki, &QCheckBox::clicked, this, [this](bool coche) {
    if (imagechoisie != 0 && imagechoisie != 1) return;
    const int i = imagechoisie;
    if (images_[size_t(i)].isNull()) return;
    const int e = i == 0 ? 7 : 64;
    // Not stored (said): the box shows the stored setting and the picture stays as it was.
    if (!ecrire([&](LogoRec& r) { r[i == 0 ? 11 : 68] = B(coche); })) return chki->setChecked(vrai(i == 0 ? 11 : 68));
    // The record gives the frame back after the change of mode: from slot e on come top, left,
    // height and width.
    poserstretch(i, coche);
    placer(ima[size_t(i)], arrondi(nombre(e)), arrondi(nombre(e + 1)));
    dimensionner(ima[size_t(i)], arrondi(nombre(e + 2)), arrondi(nombre(e + 3)));
    afficherimage(i);
  });
  connect(chtrans[0], &QCheckBox::clicked, this, [this](bool coche) {
    if (!ecrire([coche](LogoRec& r) { r[37] = B(coche); })) return chtrans[0]->setChecked(vrai(37));
    transparence(coche);
  });
  connect(chtrans[1], &QCheckBox::clicked, this, [this](bool coche) {
    // The film is switched before the write because the slot takes its real state: with no film
    // loaded, ticking the box stores false. A refused write puts both film and box back to the
    // stored setting.
    animer(coche);
    if (ecrire([this](LogoRec& r) { r[38] = B(animation()); })) return;
    animer(vrai(38));
    chtrans[1]->setChecked(vrai(38));
  });
}

// --- Building

void Entree::inscrpo() {
  QLabel* const labels[] = {mlog[0], mlog[1], logo3};
  const int tailles[] = {15, 32, 48};
  for (int z = 0; z < 3; ++z) {
    const int k = tailles[z];
    QFont f(texte(k - 1).trimmed());
    // Qt wants a size above zero, so an empty or negative slot leaves the default size.
    if (nombre(k) > 0) f.setPointSizeF(nombre(k));
    f.setBold(vrai(k + 2));
    f.setItalic(vrai(k + 3));
    f.setUnderline(vrai(k + 4));
    labels[z]->setFont(f);
    QPalette p = labels[z]->palette();
    p.setColor(QPalette::WindowText, couleurs::versQColor(uint32_t(R()[k + 1].versentier())));
    labels[z]->setPalette(p);
  }
}

// Lays the whole record out on the widgets. Each step catches its own failure and counts it, so
// one bad element does not stop the rest, and a single message at the end covers them all.
void Entree::inscr() {
  int echecs = 0;
  const auto pas = [&echecs](auto&& f) {
    try {
      f();
    } catch (...) {
      ++echecs;
    }
  };
  pas([this] { appliquertexture(this, 48); });
  pas([this] {
    // A maximised window takes no place or size from the record, since setting them would work
    // against the maximised state.
    if (entier(60) == 2) {
      setWindowState(Qt::WindowMaximized);
    } else {
      setWindowState(Qt::WindowNoState);
      placer(this, arrondi(nombre(1)), arrondi(nombre(2)));
      dimensionner(this, arrondi(nombre(3)), arrondi(nombre(4)));
    }
  });
  // A picture that cannot be read leaves its zone where the record has it:
  // the next save keeps the layout.
  const auto image = [&](int i, int fichier, int etire, int e, int bordure) {
    pas([&] {
      poserstretch(i, vrai(etire));
      placer(ima[size_t(i)], arrondi(nombre(e)), arrondi(nombre(e + 1)));
      dimensionner(ima[size_t(i)], arrondi(nombre(e + 2)), arrondi(nombre(e + 3)));
      poserbordure(ima[size_t(i)], entier(bordure) != 0);
    });
    // Loading is a step apart from placing, so a missing file adds to the count without undoing
    // the layout. The false answer is turned into an exception for that count.
    pas([&] {
      if (!chargerimage(i, texte(fichier).trimmed())) throw ErreurExecution(erreurimageincorrecte);
    });
  };
  image(0, 6, 11, 7, 57);
  image(1, 63, 68, 64, 69);
  pas([this] {
    // textes_ keeps the text as stored, with CRLF; the label gets a copy with plain line feeds.
    // Saving reads textes_, never the label.
    textes_[0] = texte(12);
    mlog[0]->setText(affiche(textes_[0]));
    poserbordure(logot[0], entier(23) != 0);
    textes_[1] = texte(29);
    mlog[1]->setText(affiche(textes_[1]));
    poserbordure(logot[1], entier(40) != 0);
  });
  pas([this] {
    placer(logot[0], arrondi(nombre(25)), arrondi(nombre(26)));
    placer(logot[1], arrondi(nombre(42)), arrondi(nombre(43)));
  });
  // Needs the texts and fonts in place, because it sizes each frame from its label. The position
  // set just before is left alone.
  pas([this] {
    arrang(0);
    arrang(1);
  });
  pas([this] {
    // A blank free text would give a label with next to no width to press on. The 20 spaces go
    // into memory only, so opening the page writes nothing.
    if (texte(46).trimmed().isEmpty()) G().enrlogo.memoireseule()[46] = T(QString(20, QLatin1Char(' ')) + CRLF);
    textes_[2] = texte(46);
    logo3->setText(affiche(textes_[2]));
    ajuster(logo3);
    // 50 twips wider than the measured text.
    dimensionner(logo3, cadre(logo3).hauteur, cadre(logo3).largeur + 50);
    poserbordure(logo3, entier(53) != 0);
    logo3->setAlignment(entier(54) == 2 ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
    placer(logo3, arrondi(nombre(55)), cadre(logo3).gauche);
    logo3->lower();
  });
  pas([this] {
    placer(AniGIF1, arrondi(nombre(21)), arrondi(nombre(22)));
    dimensionner(AniGIF1, arrondi(nombre(27)), arrondi(nombre(28)));
    transparence(vrai(37));
    const QString f = texte(20).trimmed();
    // A failure here skips animer, which has nothing to act on without a film. chargergif starts
    // the film, so a stored false in slot 38 then pauses it.
    if (!chargergif(f)) throw ErreurExecution(erreurimageincorrecte);
    animer(vrai(38));
  });
  // The left side has its own step, after the step that set the top, so each is tried even if the
  // other fails.
  pas([this] { placer(logo3, cadre(logo3).haut, arrondi(nombre(56))); });
  if (echecs > 0)
    ui::msgbox(QStringLiteral("Un ou plusieurs éléments de la page n'ont pas pu être chargé."),
               ui::style::OK | ui::style::Information, titre);
  logot[0]->raise();
  mentionsdevant();
}

// Has to follow each raise of a zone, which would otherwise cover the mentions and the panel. The
// panel goes last and so ends on top.
void Entree::mentionsdevant() {
  // The mentions stay clickable whatever zone is brought to the front.
  lb->raise();
  lbl->raise();
  cofi->raise();
}

// Fits frame i around its text with 150 twips on each side: a label of 1000 by 400 gives a frame
// of 1300 by 700. The texture is applied again because the frame's size may have changed.
void Entree::arrang(int i) {
  QLabel* l = mlog[size_t(i)];
  ajuster(l);
  placer(l, 150, 150);
  dimensionner(logot[size_t(i)], cadre(l).hauteur + 300, cadre(l).largeur + 300);
  appliquertexture(logot[size_t(i)], int16_t(49 + i));
}

// An empty name is a valid choice, meaning no picture, and gives true. On a failed read the former
// picture and its name stay, because both are assigned only after the read succeeds.
bool Entree::chargerimage(int i, const QString& fichier) {
  if (fichier.isEmpty()) {
    images_[size_t(i)] = QPixmap();
    fichierimage[size_t(i)].clear();
    afficherimage(i);
    return true;
  }
  try {
    // The leading :: calls the global loader; without it the name would mean this method.
    images_[size_t(i)] = ::chargerimage(fichier);
  } catch (const std::exception&) {
    return false;
  }
  fichierimage[size_t(i)] = fichier;
  afficherimage(i);
  return true;
}

void Entree::afficherimage(int i) {
  QLabel* l = ima[size_t(i)];
  l->setScaledContents(etire_[size_t(i)]);
  l->setPixmap(images_[size_t(i)]);
}

void Entree::poserstretch(int i, bool etire) {
  etire_[size_t(i)] = etire;
  afficherimage(i);
}

// The old film goes first, so a file that cannot be played leaves the zone empty rather than
// showing the former film. fichiergif is filled only on success, and activation relies on it being
// empty otherwise.
bool Entree::chargergif(const QString& fichier) {
  if (film_) {
    // The label lets go of the film before it is deleted.
    AniGIF1->setMovie(nullptr);
    delete film_;
    film_ = nullptr;
  }
  AniGIF1->clear();
  fichiergif.clear();
  if (fichier.isEmpty()) return true;
  // The same checks as any picture first: a regular readable file, never a pipe or a device.
  try {
    lireimage(fichier);
  } catch (const std::exception&) {
    return false;
  }
  auto* m = new QMovie(fichier, QByteArray(), this);
  if (!m->isValid()) {
    delete m;
    return false;
  }
  film_ = m;
  fichiergif = fichier;
  AniGIF1->setMovie(film_);
  film_->start();
  return true;
}

// A paused film counts as not animated, and so does one that has run out its loops.
bool Entree::animation() const { return film_ && film_->state() == QMovie::Running; }

void Entree::animer(bool oui) {
  if (!film_) return;
  if (oui) {
    // A paused film goes on from its frame, while a stopped one has to be started again. Without a
    // film the call does nothing.
    if (film_->state() == QMovie::Paused)
      film_->setPaused(false);
    else if (film_->state() == QMovie::NotRunning)
      film_->start();
  } else if (film_->state() == QMovie::Running) {
    film_->setPaused(true);
  }
}

void Entree::transparence(bool oui) {
  transparent_ = oui;
  AniGIF1->setAutoFillBackground(!oui);
}

void Entree::poserbordure(QWidget* w, bool bordure) {
  // QLabel derives from QFrame, so this serves the picture labels and the text frames alike; any
  // other widget is left as it is.
  if (auto* f = qobject_cast<QFrame*>(w)) f->setFrameShape(bordure ? QFrame::Box : QFrame::NoFrame);
}

// An emptied label stays in place with its size, so it still takes clicks and shows its word under
// the pointer.
void Entree::mentions() {
  lb->setText(vrai(62) ? QStringLiteral("Aide") : QString());
  lbl->setText(entier(39) == 1 ? QStringLiteral("Suite") : QString());
}

// --- Saving

LogoRec Entree::etatecran() const {
  LogoRec r = G().enrlogo;
  const bool max = windowState() & Qt::WindowMaximized;
  r[60] = I(max ? 2 : 0);
  // A smaller screen's fitting is not stored: the window would stay cut on every later screen.
  if (!placeduregistre()) {
    const Cadre f = cadre(this);
    r[1] = S(f.haut), r[2] = S(f.gauche), r[3] = S(f.hauteur), r[4] = S(f.largeur);
  }
  const auto image = [&](int i, int etire, int e, int bordure) {
    const Cadre c = cadre(ima[size_t(i)]);
    r[etire] = B(etire_[size_t(i)]);
    // Top, left, height and width in consecutive slots, the order in which inscr reads them.
    r[e] = S(c.haut), r[e + 1] = S(c.gauche), r[e + 2] = S(c.hauteur), r[e + 3] = S(c.largeur);
    r[bordure] = I(ima[size_t(i)]->frameShape() == QFrame::Box ? 1 : 0);
  };
  image(0, 11, 7, 57);
  image(1, 68, 64, 69);
  r[12] = T(textes_[0]);
  r[25] = S(cadre(logot[0]).haut), r[26] = S(cadre(logot[0]).gauche);
  r[29] = T(textes_[1]);
  r[42] = S(cadre(logot[1]).haut), r[43] = S(cadre(logot[1]).gauche);
  r[46] = T(textes_[2]);
  r[54] = I(logo3->alignment() & Qt::AlignHCenter ? 2 : 0);
  r[55] = S(cadre(logo3).haut), r[56] = S(cadre(logo3).gauche);
  const Cadre a = cadre(AniGIF1);
  r[21] = S(a.haut), r[22] = S(a.gauche), r[27] = S(a.hauteur), r[28] = S(a.largeur);
  r[37] = B(transparent_);
  r[38] = B(animation());
  return r;
}

// Tells whether the window still stands where the record's place lands once fitted to the screen.
// True means that nothing moved it since, so the record's own numbers are kept. A maximised,
// minimised or full-screen window never counts.
bool Entree::placeduregistre() const {
  if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return false;
  // Slot 1 is the top and slot 2 the left, so they swap to make x and y; height and width swap
  // likewise in the next value.
  const QPoint haut(int(enpixels(arrondi(nombre(2)))), int(enpixels(arrondi(nombre(1)))));
  const QSize taille(int(std::max<int64_t>(0, enpixels(arrondi(nombre(4))))),
                     int(std::max<int64_t>(0, enpixels(arrondi(nombre(3))))));
  const QMargins m = cadrefenetre(this);
  return geometry() == interieurcadre(cadredanslecran(haut, taille, m, ui::zoneecran(this)), m, minimumSize());
}

// Stores one change. It works on a copy of the record in memory, so a record that is too long is
// refused before anything is altered. Flags changed in memory only are in that copy and go to the
// file too. Callers take false as "not stored" and put their widgets back.
bool Entree::ecrire(const std::function<void(LogoRec&)>& changer) {
  LogoRec nouveau = R();
  changer(nouveau);
  if (nouveau.tailletypee() > LogoRec::longueur) {
    diretroplong();
    return false;
  }
  return souspiege(QStringLiteral("\"Entree\" de Bralo"), [this, &nouveau] {
    modifierlogo([&nouveau](LogoRec& r) { r = nouveau; });
    // Reached only if modifierlogo did not throw, so after a failed write the copy still stands
    // for the former file.
    surdisque_ = nouveau;
  });
}

bool Entree::puter() {
  const LogoRec r = etatecran();
  return ecrire([&r](LogoRec& n) { n = r; });
}

// Gives the bytes left for the text of slot k: the screen's record is measured with that slot
// emptied. If the rest takes 1000 of 1120 bytes, the text may have 120. A negative answer means
// the rest alone is too long.
int Entree::placetexte(int k) {
  LogoRec r = etatecran();
  r[k] = T(QString());
  return LogoRec::longueur - r.tailletypee();
}

// --- The options panel

bool Entree::pasbon() {
  if (lbc->text() != QLatin1String("Aucune")) return false;
  ui::msgbox(messagenonselection, ui::style::OK | ui::style::Critique, QStringLiteral("Logo"));
  return true;
}

// Runs at each change of the text box and takes the new text over only if it can be stored and
// fits. Accepted text goes to textes_ and the screen, not to the file, which waits for a save of
// the whole screen.
void Entree::textechange() {
  if (remplissage_) return;
  // The text before the refused change, the caret where that change began, so
  // that the next keys go on from there.
  const auto remettre = [this] {
    // The caret now stands after the change, so the growth is taken off: "XY" typed after the "a"
    // of "abc" gives "aXYbc" with the caret at 3, minus 2, hence 1. The clamp covers replaced
    // selections.
    const qsizetype apres = tx->textCursor().position() - (tx->toPlainText().size() - txprecedent_.size());
    // setPlainText sends textChanged again; the flag makes that inner call return at once.
    remplissage_ = true;
    tx->setPlainText(txprecedent_);
    QTextCursor c = tx->textCursor();
    c.setPosition(int(std::clamp<qsizetype>(apres, 0, txprecedent_.size())));
    tx->setTextCursor(c);
    remplissage_ = false;
  };
  const int zone = zonechoisie == 1 ? 0 : zonechoisie == 2 ? 1 : 2;
  const int element = zone == 0 ? 12 : zone == 1 ? 29 : 46;
  const QString nouveau = stocke(tx->toPlainText());
  // LOGO_.BRL keeps one byte a character: what it cannot hold is said, never stored as "?".
  if (!motiftexte(nouveau).isEmpty()) {
    remettre();
    veriftexte(nouveau, titre);
    return;
  }
  // The new text is counted with its CRLF line ends, as it would be stored: each line break takes
  // two bytes of the room left.
  if (nouveau.size() > placetexte(element)) {
    remettre();
    diretroplong();
    return;
  }
  // From now on this is the text that a refused change goes back to.
  txprecedent_ = tx->toPlainText();
  textes_[size_t(zone)] = nouveau;
  if (zone < 2) {
    mlog[size_t(zone)]->setText(affiche(nouveau));
    arrang(zone);
  } else {
    logo3->setText(affiche(nouveau));
    ajuster(logo3);
    dimensionner(logo3, cadre(logo3).hauteur, cadre(logo3).largeur + 50);
    // The free text stays under the other zones, so a longer text does not hide them.
    logo3->lower();
  }
}

void Entree::imlog() {
  const int i = imagechoisie == 1 ? 1 : 0;
  const int element = i == 0 ? 6 : 63;
  // The file dialog may change the current folder; `fin` puts it back, and each way out of the
  // method goes through it.
  const QString dossier = QDir::currentPath();
  ui::DialogueFichier d;
  d.titre = titre;
  d.filtre = QStringLiteral("Images (*.bmp *.ico *.wmf *.jpg *.gif);;Tous fichiers (*)");
  d.nom = texte(element);
  QString choix = ui::fichierOuvrir(d);
  // An empty answer falls back on the present file. The choice can thus be empty only when the
  // zone had no picture, which is the case asked about below.
  if (choix.isEmpty()) choix = d.nom;
  choix = choix.trimmed();
  const auto fin = [&] {
    QDir::setCurrent(dossier);
    G().reponseimage = 0;
  };
  if (choix.isEmpty() &&
      ui::msgbox(QStringLiteral("Aucune image ne sera affichée."), ui::style::OKAnnuler | ui::style::Information,
                 titre) != ui::reponse::OK)
    return fin();
  if (!veriftexte(choix, titre)) return fin();
  // The name is tried in a record of the whole screen, so the length check also counts texts that
  // are typed but not yet saved.
  LogoRec essai = etatecran();
  essai[element] = T(choix);
  if (essai.tailletypee() > LogoRec::longueur) {
    diretroplong();
    return fin();
  }
  // Read before the write, so the name of a file that cannot be shown is never stored.
  QPixmap nouvelle;
  if (!choix.isEmpty()) {
    try {
      nouvelle = ::chargerimage(choix);
    } catch (const std::exception& e) {
      erreurimage(choix, e);
      return fin();
    }
  }
  // Not stored (said): the picture stays as it was.
  if (!ecrire([&](LogoRec& r) { r[element] = T(choix); })) return fin();
  if (!choix.isEmpty()) images_[size_t(i)] = nouvelle;
  chargerimage(i, choix);
  fin();
}

void Entree::gifani() {
  const QString dossier = QDir::currentPath();
  ui::DialogueFichier d;
  d.titre = titre;
  d.filtre = QStringLiteral("Fichiers .GIF (*.gif *.GIF)");
  d.nom = texte(20);
  QString choix = ui::fichierOuvrir(d);
  if (choix.isEmpty()) choix = d.nom;
  choix = choix.trimmed();
  LogoRec essai = etatecran();
  essai[20] = T(choix);
  const bool tient = veriftexte(choix, titre);  // said when refused
  if (tient && essai.tailletypee() > LogoRec::longueur) {
    diretroplong();
  } else if (tient) {
    // The name is stored first and the file tried afterwards, the reverse of imlog. With no file
    // chosen, the empty name is written and nothing is loaded.
    if (ecrire([&choix](LogoRec& r) { r[20] = T(choix); }) && !choix.isEmpty() && !chargergif(choix))
      erreurimage(choix, erreurimageincorrecte);
  }
  QDir::setCurrent(dossier);
  G().reponseimage = 0;
}

// k is the slot of the font size, with the other settings around it as in inscrpo. Everything is
// checked and written at once, and the labels change only after the write succeeded.
void Entree::police(int k) {
  ui::Police p;
  p.police = QFont(texte(k - 1).trimmed());
  if (nombre(k) > 0) p.police.setPointSizeF(nombre(k));
  p.police.setBold(vrai(k + 2));
  p.police.setItalic(vrai(k + 3));
  p.souligne = vrai(k + 4);
  p.couleur = couleurs::versQColor(uint32_t(R()[k + 1].versentier()));
  // Without a choice the present font is taken, and the method goes on to write it again.
  const ui::Police r = ui::choisirPolice(p, titre).value_or(p);
  if (!veriftexte(r.police.family(), titre)) return;
  LogoRec essai = etatecran();
  essai[k - 1] = T(r.police.family());
  if (essai.tailletypee() > LogoRec::longueur) {
    diretroplong();
    return;
  }
  if (!ecrire([&](LogoRec& n) {
        n[k - 1] = T(r.police.family());
        // Sizes are stored in whole points: 10.5 becomes 11.
        n[k] = S(arrondi(r.police.pointSizeF()));
        n[k + 1] = Valeur::entierlong(int32_t(couleurs::depuisQColor(r.couleur)));
        n[k + 2] = B(r.police.bold());
        n[k + 3] = B(r.police.italic());
        n[k + 4] = B(r.souligne);
      }))
    return;
  inscrpo();
}

// Selects a zone and sets the panel up for it: 1 and 2 are the framed texts, 3 the free text, 4
// the window, 5 and 6 the pictures, 15 the animated picture. The panel's boxes are filled from the
// screen or the record so that they start out true.
void Entree::choisir(int zone) {
  const bool texte12 = zone == 1 || zone == 2;
  // The animated picture changes only imagechoisie. zonechoisie keeps its former value, which is
  // why the border box and the text options, which follow zonechoisie, are hidden here.
  if (zone == 15) {
    imagechoisie = 15;
    lbc->setText(QStringLiteral("Gif Animé "));
    chki->setChecked(false);
    montrer({chki, lbv, Imvg, tx, lbt, imt, centr, chk}, false);
    montrer({cmd[1], cmd[2], imi, chtrans[0], chtrans[1]}, true);
    // With no file name there is nothing to show through, so the box is cleared even if the slot
    // says true. That difference is written at once.
    const bool transp = !texte(20).trimmed().isEmpty() && vrai(37);
    if (chtrans[0]->isChecked() != transp) {
      // A refused write leaves the box showing what the file keeps.
      if (ecrire([transp](LogoRec& r) { r[37] = B(transp); })) {
        chtrans[0]->setChecked(transp);
        transparence(transp);
      } else {
        chtrans[0]->setChecked(vrai(37));
      }
    }
    if (chtrans[1]->isChecked() != animation()) chtrans[1]->setChecked(animation());
    return;
  }
  zonechoisie = zone;
  // Filling the text box below sends textChanged; without the flag the text would be handled as
  // typed and could be refused.
  remplissage_ = true;
  if (zone == 4) {
    lbc->setText(QStringLiteral("La fenêtre"));
    montrer({lbv, Imvg}, true);
    montrer({chk, centr, tx, lbt, imt, imi, cmd[1], cmd[2], chki}, false);
  } else if (texte12) {
    const int i = zone - 1;
    lbc->setText(i == 0 ? QStringLiteral("Texte n° 1") : QStringLiteral("Texte n° 2"));
    montrer({lbv, Imvg, cmd[0], tx, lbt, chk, imt}, true);
    montrer({centr, cmd[1], cmd[2], chki, imi}, false);
    tx->setPlainText(affiche(textes_[size_t(i)]));
    chk->setChecked(logot[size_t(i)]->frameShape() == QFrame::Box);
    G().controleactif = logot[size_t(i)];
  } else if (zone == 3) {
    lbc->setText(QStringLiteral("Texte 3 (Libre)"));
    montrer({centr, chk, tx, lbt, imt}, true);
    montrer({cmd[1], cmd[2], lbv, Imvg, chki, imi}, false);
    centr->setChecked(entier(54) != 0);
    tx->setPlainText(affiche(textes_[2]));
    chk->setChecked(logo3->frameShape() == QFrame::Box);
  } else if (zone == 5 || zone == 6) {
    const int i = zone - 5;
    lbc->setText(QStringLiteral("zone d'image ") + QString::number(i + 1));
    montrer({cmd[1], cmd[2], chki, imi, chk}, true);
    montrer({lbv, Imvg, tx, lbt, imt, centr, chtrans[0], chtrans[1]}, false);
    imagechoisie = i;
    chki->setChecked(vrai(i == 0 ? 11 : 68));
    chk->setChecked(ima[size_t(i)]->frameShape() == QFrame::Box);
  }
  // The base for the first refused change in the new zone. It is taken while the flag is still up,
  // so no change slips in between.
  txprecedent_ = tx->toPlainText();
  remplissage_ = false;
}

void Entree::basculerpanneau() {
  if (cofi->isVisible()) {
    cofi->hide();
    return;
  }
  cofi->show();
  // The film may have stopped on its own since the box was last set.
  chtrans[1]->setChecked(animation());
  // The exact word that pasbon looks for.
  if (zonechoisie == 0 && imagechoisie != 15) lbc->setText(QStringLiteral("Aucune"));
  cofi->raise();
  if (tx->isVisible()) tx->setFocus();
}

// Drops a dragged zone. x and y are the pointer's place in the zone at release, and sourisx and
// sourisy its place at the press: pressed at 300 and released at 450, a zone whose left is 1000
// goes to 1150. The zones are enabled again even when nothing moved.
void Entree::tout(QWidget* source, int64_t x, int64_t y, bool moved) {
  for (QWidget* w : {static_cast<QWidget*>(logot[0]), static_cast<QWidget*>(logot[1]),
                     static_cast<QWidget*>(logo3), static_cast<QWidget*>(ima[0]), static_cast<QWidget*>(ima[1])})
    w->setEnabled(true);
  if (!moved || !source) return;
  const Cadre c = cadre(source);
  placer(source, c.haut + (y - G().sourisy), c.gauche + (x - G().sourisx));
  source->raise();
  mentionsdevant();
}

// Brings zones that are too small or out of the window back into reach, then saves the screen.
// Sizes are raised first, because the position test depends on them.
void Entree::remettrezones() {
  // The limits allow 100 twips beyond the window's outer size: with H at 7100, a zone 1000 high
  // may have its top at 6100 at most.
  const int64_t H = entwips(frameGeometry().height()) + 100;
  const int64_t W = entwips(frameGeometry().width()) + 100;
  const auto minimum = [](QWidget* w, int64_t h, int64_t l) {
    const Cadre c = cadre(w);
    dimensionner(w, std::max(c.hauteur, h), std::max(c.largeur, l));
  };
  const auto rentrer = [&](QWidget* w, int64_t haut, int64_t gauche) {
    Cadre c = cadre(w);
    if (c.haut > H - c.hauteur || c.haut < 0) placer(w, haut, gauche);
    // Read again because the first test may have moved the zone to its corner, which puts its left
    // side right as well.
    c = cadre(w);
    if (c.gauche < 0 || c.gauche > W - c.largeur) placer(w, haut, gauche);
  };
  for (int i = 0; i < 2; ++i) {
    minimum(ima[size_t(i)], 1000, 1000);
    minimum(logot[size_t(i)], 500, 1000);
    rentrer(logot[size_t(i)], 20, 20);
    rentrer(ima[size_t(i)], 20, 20);
  }
  minimum(logo3, 1000, 1000);
  rentrer(logo3, 400, 20);
  rentrer(AniGIF1, 500, 20);
  puter();
}

// --- Life cycle

void Entree::activation() {
  if (fichiergif.isEmpty()) transparence(false);
  // A free text with nothing to see gets some width and a border, so it can be found and selected.
  // textes_ is set along with the label, since saving reads it.
  if (logo3->text().trimmed().isEmpty()) {
    textes_[2] = QString(5, QLatin1Char(' '));
    logo3->setText(textes_[2]);
    poserbordure(logo3, true);
  }
  chk->raise();
  // The strip for dragging the window runs along the top and would otherwise cover zones placed
  // there.
  bo->lower();
}

// The screen saved; a write that failed (said) keeps it open once with what
// it shows, so that nothing typed is lost while the disk is freed. Closed
// again, it goes.
bool Entree::fermetureacceptee() {
  // Tested from left to right: an unchanged screen closes without a write, a changed one is saved,
  // and only a failed save looks at the flag.
  if (memeecran(etatecran(), surdisque_) || puter() || ecritureratee_) return true;
  ecritureratee_ = true;
  return false;
}

void Entree::fermeture() {
  curseurnormal();
  // The chooser shows before this window goes, so the program never loses its last window;
  // unloaded without being on show, it hands nothing on.
  if (isVisible() && !fenetres::estchargee(QStringLiteral("jx"))) fenetres::afficher(QStringLiteral("frmForm"));
}

void Entree::resizeEvent(QResizeEvent* e) {
  FenetreWidget::resizeEvent(e);
  // A texture that fails must not let an exception out of a Qt event handler, nor keep the
  // mentions from being placed.
  try {
    appliquertexture(this, 48);
  } catch (...) {
  }
  const int64_t h = entwips(height()), l = entwips(width());
  placer(bo, 0, 0);
  // lb hangs from the bottom right corner and lbl from the top right. lbl has to be placed before
  // the strip is sized, because the strip ends where lbl begins.
  placer(lb, h - entwips(lb->height()) - 200, l - (entwips(lb->width()) + 200));
  placer(lbl, 70, l - (entwips(lbl->width()) + 230));
  dimensionner(bo, cadre(bo).hauteur, cadre(lbl).gauche);
}

// --- Keys

void Entree::keyPressEvent(QKeyEvent* e) {
  // Escape takes one step at a time: the panel first, the window at the next press.
  if (e->key() == Qt::Key_Escape) {
    if (cofi->isVisible())
      cofi->hide();
    else
      close();
    return;
  }
  FenetreWidget::keyPressEvent(e);
}

// Function keys act on release. A held key also sends repeated releases, and without the test it
// would toggle over and over.
void Entree::keyReleaseEvent(QKeyEvent* e) {
  if (estfonction(e->key()) && !e->isAutoRepeat()) {
    toucheF(e->key(), e->modifiers());
    return;
  }
  FenetreWidget::keyReleaseEvent(e);
}

void Entree::toucheF(int touche, Qt::KeyboardModifiers m) {
  const auto pas = [](auto&& f) {
    try {
      f();
    } catch (...) {
    }
  };
  souspiege(QStringLiteral("\"Entree\" de Bralo"), [&] {
    switch (touche) {
      case Qt::Key_F2:
      case Qt::Key_F10: basculerpanneau(); break;
      case Qt::Key_F3:
        setWindowState(windowState() & Qt::WindowMaximized ? Qt::WindowNoState : Qt::WindowMaximized);
        break;
      case Qt::Key_F4:
        G().enrlogo.memoireseule()[62] = B(!vrai(62));  // stored with the screen's state (puter)
        mentions();
        break;
      case Qt::Key_F5:
        G().enrlogo.memoireseule()[39] = I(entier(39) == 1 ? 0 : 1);  // stored with the screen's state (puter)
        mentions();
        break;
      case Qt::Key_F6:
        ui::bip();
        // Cancel is the default button, so Enter alone does not discard the user's page.
        if (ui::msgbox(QStringLiteral("Vous allez revenir à l'écran d'origine."),
                       ui::style::OKAnnuler | ui::style::Information | ui::style::DefautBouton2,
                       titre) == ui::reponse::OK) {
          Ouvrlog(0);
          // The reloaded record becomes the base of comparison before the program ends.
          surdisque_ = R();
          finprogramme();
        }
        break;
      case Qt::Key_F7:
        // A print that fails is dropped by `pas` without a message and does not reach the outer
        // guard.
        if (ui::msgbox(QStringLiteral("Vous allez imprimer l'écran."), ui::style::OKAnnuler | ui::style::Information,
                       titre) == ui::reponse::OK)
          pas([this] { impression::imprimerfenetre(this); });
        break;
      case Qt::Key_F8: remettrezones(); break;
      case Qt::Key_F11:
        // The window is asked to close first, so that its own closing has its turn before the
        // program ends.
        close();
        finprogramme();
        break;
      case Qt::Key_F12:
        // All three modifiers are compared, so Alt held as well does not count.
        if ((m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
            (Qt::ShiftModifier | Qt::ControlModifier))
          reinitparametres();
        break;
      default: break;
    }
  });
}

// --- Mouse

void Entree::mousePressEvent(QMouseEvent* e) {
  const Qt::KeyboardModifiers m = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  // The panel is toggled before the selection, because showing it may write "Aucune", which
  // choisir then replaces with the window.
  if (m == (Qt::ShiftModifier | Qt::ControlModifier)) basculerpanneau();
  choisir(4);
  FenetreWidget::mousePressEvent(e);
}

void Entree::mouseMoveEvent(QMouseEvent* e) {
  // With its setting off, a mention shown under the pointer goes away once the pointer is back on
  // the window.
  if (!vrai(62)) lb->setText(QString());
  if (entier(39) == 0) lbl->setText(QString());
  FenetreWidget::mouseMoveEvent(e);
}

void Entree::mouseDoubleClickEvent(QMouseEvent* e) {
  basculerpanneau();
  e->accept();
}

// Both buttons close the page; the right one also ends the program.
void Entree::suiterelache(Qt::MouseButton b) {
  close();
  if (b == Qt::RightButton) finprogramme();
}

// Sees the events of the child widgets before they do; true means the event stops here. Keys come
// first, then the mouse, one block for each kind of zone.
bool Entree::eventFilter(QObject* objet, QEvent* e) {
  const QEvent::Type t = e->type();
  if (t == QEvent::KeyRelease) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Repeated releases are swallowed too. Returning true matters: passed on, the same key could
    // reach keyReleaseEvent and act twice.
    if (estfonction(k->key())) {
      if (!k->isAutoRepeat()) toucheF(k->key(), k->modifiers());
      return true;
    }
  }
  if (t == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Escape) {
      keyPressEvent(k);
      return true;
    }
    if (objet == tx) {
      // Only keys that produce text are held back when nothing is selected; arrows and the like
      // still work.
      if (!k->text().isEmpty() && pasbon()) return true;
      // Only the free text takes line breaks.
      if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && zonechoisie != 3) return true;
    }
  }
  if (objet == tx) entreeDansBoite(objet, e);
  if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease && t != QEvent::MouseMove &&
      t != QEvent::MouseButtonDblClick)
    return FenetreWidget::eventFilter(objet, e);
  auto* w = qobject_cast<QWidget*>(objet);
  auto* me = static_cast<QMouseEvent*>(e);
  const QPoint pos = me->position().toPoint();
  const bool appui = t == QEvent::MouseButtonPress, relache = t == QEvent::MouseButtonRelease;
  const bool double_ = t == QEvent::MouseButtonDblClick;

  // Picture zones and the free text: selected by a press, dragged, pictures resized by the right button.
  const int image = w == ima[0] ? 0 : w == ima[1] ? 1 : -1;
  if (image >= 0 || w == logo3) {
    if (double_) {
      basculerpanneau();
      return true;
    }
    if (appui) {
      if (image >= 0 && me->button() == Qt::RightButton) {
        redim_ = image;
        const Cadre c = cadre(w);
        // The right and bottom edges of the picture, in twips of its parent.
        int64_t x = c.gauche + c.largeur, y = c.haut + c.hauteur;
        placercurseur(w, x, y);
        return true;
      }
      choisir(image >= 0 ? 5 + image : 3);
      if (me->button() != Qt::RightButton) {
        glisse_ = w;
        // The point where the zone was gripped, in twips from its corner. tout and the outline
        // both count from it.
        G().sourisx = int16_t(entwips(pos.x()));
        G().sourisy = int16_t(entwips(pos.y()));
        chargericone(2, w, QStringLiteral("Move.ico"));
      }
      return true;
    }
    if (t == QEvent::MouseMove) {
      // For the free text `image` is -1, the same as redim_ at rest, so without the test on
      // `image` a right-button drag there would resize it.
      if (redim_ == image && image >= 0 && me->buttons() == Qt::RightButton) {
        const int64_t x = entwips(pos.x()), y = entwips(pos.y());
        // The pointer's place in the picture becomes its size: at 2000 across and 1500 down it is
        // 2000 wide and 1500 high. Places left of or above the corner are ignored, so the size
        // never drops to nothing.
        if (x > 0 && y > 0) dimensionner(w, y, x);
      } else if (glisse_ == w) {
        // The outline follows the pointer; the zone lands at the drop.
        if (!contour_) contour_ = new QRubberBand(QRubberBand::Rectangle, this);
        // The pointer in window coordinates minus the grip gives the corner the zone would have: a
        // pointer at 120, 80 with a grip of 20, 10 puts the outline at 100, 70.
        contour_->setGeometry(QRect(w->mapTo(this, pos) - QPoint(int(enpixels(G().sourisx)), int(enpixels(G().sourisy))),
                                    w->size()));
        contour_->show();
        contour_->raise();
      }
      return true;
    }
    if (relache) {
      chargericone(2, w, QStringLiteral("Main.ico"));
      // The release ends either mode, whichever button it was, before the drop is worked out.
      redim_ = -1;
      if (glisse_ == w) {
        glisse_ = nullptr;
        if (contour_) contour_->hide();
        tout(w, entwips(pos.x()), entwips(pos.y()), true);
      }
      return true;
    }
  }
  const int texte12 = w == mlog[0] ? 0 : w == mlog[1] ? 1 : -1;
  if (texte12 >= 0) {
    if (double_) {
      basculerpanneau();
      return true;
    }
    if (appui) {
      choisir(texte12 + 1);
      // The label takes the mouse, but the frame around it is what moves.
      deplacerfenetre(logot[size_t(texte12)], w);
      // The frame's twips follow its new place.
      retenir(logot[size_t(texte12)], cadre(logot[size_t(texte12)]));
      mentionsdevant();
      return true;
    }
    if (relache) chargericone(2, w, QStringLiteral("Main.ico"));
    return relache;
  }
  if (w == AniGIF1) {
    if (double_) {
      basculerpanneau();
      return true;
    }
    if (appui) {
      choisir(15);
      // Lets the panel's changes from choisir be drawn before the move begins.
      QCoreApplication::processEvents();
      deplacerfenetre(AniGIF1, AniGIF1);
      return true;
    }
    return false;
  }
  if (w == bo) {
    if (appui) {
      choisir(4);
      // A maximised window has no place of its own to drag it to, so the user is told how to
      // reduce it first.
      if (windowState() & Qt::WindowMaximized) {
        ui::msgbox(QStringLiteral("Cette fenêtre est agrandie au maximum, Il est impossible de déplacer une fenêtre "
                                  "agrandie.") +
                       CRLF + CRLF + QStringLiteral("Appuyez d'abord sur F3 pour réduire la fenêtre."),
                   ui::style::OK | ui::style::Critique, titre);
      } else {
        deplacerfenetre(this, bo);
      }
      return true;
    }
    if (t == QEvent::MouseMove && entier(39) == 0) lbl->setText(QString());
    if (double_) {
      basculerpanneau();
      return true;
    }
    return false;
  }
  if (w == lb || w == lbl || w == lbv) {
    if (double_) {
      G().dblclic = -1;
      return true;
    }
    if (t == QEvent::MouseMove && w != lbv) {
      // The word shows under the pointer even when its setting is off; moving on to the window
      // takes it away again.
      static_cast<QLabel*>(w)->setText(w == lb ? QStringLiteral("Aide") : QStringLiteral("Suite"));
      w->setToolTip(QStringLiteral(" F%1 = Affiche ou masque cette mention (Voir Aide F1) ").arg(w == lb ? 4 : 5));
      return true;
    }
    if (appui) {
      effetbouton(w, 1);
      if (w == lbv) effetbouton(Imvg, 1);
      return true;
    }
    if (relache) {
      // Pairs with the call made at the press, with the opposite sign; the texture sample Imvg
      // goes along with its label both times.
      effetbouton(w, -1);
      if (w == lbv) effetbouton(Imvg, -1);
      G().dblclic = 0;
      if (w == lb) {
        afficheraide(96);
      } else if (w == lbl) {
        suiterelache(me->button());
      } else {
        if (pasbon() || !texturesactives()) return true;
        // The same texture numbers as in inscr and arrang: 48 for the window, 49 and 50 for the
        // two frames. Other zones have no texture.
        if (zonechoisie == 4)
          changertexture(48, 1, this);
        else if (zonechoisie == 1 || zonechoisie == 2)
          changertexture(int16_t(48 + zonechoisie), 2, logot[size_t(zonechoisie - 1)]);
      }
      return true;
    }
    return false;
  }
  if (w == Label1 && appui) {
    cofi->raise();
    deplacerfenetre(cofi, Label1);
    retenir(cofi, cadre(cofi));
    return true;
  }
  // A text box gets its mouse events through an inner viewport, hence the ancestor test. The event
  // is not stopped, so the caret still goes where the user pressed.
  if (appui && w && (w == cofi || w == imt || w->objectName() == QLatin1String("Label2") || w == lbc || w == tx ||
                     tx->isAncestorOf(w)))
    cofi->raise();
  // A press or double-click that no control of the panel takes stops at the panel: going on to the
  // window would select the window as the zone, or hide the panel.
  if ((appui || double_) && w == cofi) return true;
  return FenetreWidget::eventFilter(objet, e);
}
