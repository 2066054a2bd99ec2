/*
 * Builds the about window in code and runs it from two sources of events, a timer and one event
 * filter. The constructor creates the widgets, puts the filter on them all, then loads texts,
 * pictures and version details; the optional ones may fail without keeping the window from
 * opening. The filter turns mouse moves into link colours and button releases into actions, most
 * of them through page(). The author and thanks pages share the space of the home texts, so page()
 * shows one set and hides the other.
 */
#include "welcome/apropos.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <cstdlib>

#include "core/attente.h"
#include "core/boutons.h"
#include "core/globales.h"
#include "core/images.h"
#include "core/parametres.h"
#include "core/textes.h"
#include "platform/shell/aide.h"
#include "platform/texteriche/rtf.h"
#include "platform/ui/dialogues.h"
#include "socle/chemins.h"
#include "welcome/accesweb.h"

namespace {

const QColor rougelien(192, 0, 0);

void couleur(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  w->setPalette(p);
}

QLabel* etiquette(QWidget* parent, const QString& texte, int x, int y, int l, int h) {
  auto* e = new QLabel(texte, parent);
  e->setGeometry(x, y, l, h);
  return e;
}

QString fichierappli(const QString& nom) { return chemins::resoudre(G().dossierappli, nom); }

}  // namespace

Apropos::Apropos() : FenetreDialogue(QStringLiteral("Apropos")) {
  setWindowTitle(QStringLiteral("A Propos..."));
  setFixedSize(520, 400);
  mh3 = new QFrame(this);
  static_cast<QFrame*>(mh3)->setFrameShape(QFrame::Panel);
  mh3->setAutoFillBackground(true);
  mh3->setGeometry(10, 10, 500, 122);
  lbb = etiquette(mh3, QStringLiteral("BRALO-II"), 10, 6, 300, 44);
  QFont f = lbb->font();
  f.setPointSize(26);
  f.setBold(true);
  lbb->setFont(f);
  Label2 = etiquette(mh3, QStringLiteral("Version 7.01"), 12, 52, 200, 20);
  lbv = etiquette(mh3, QString(), 12, 74, 250, 20);
  lbl = etiquette(mh3, QStringLiteral("Programme de gestion des championnats de Football"), 12, 98, 480, 18);
  QFont g = lbl->font();
  g.setBold(true);
  lbl->setFont(g);
  AniGIF1 = etiquette(mh3, QString(), 420, 12, 64, 64);
  AniGIF1->setScaledContents(true);
  Label1 = etiquette(this, QStringLiteral("Conçu et développé par l'équipe BRALO-II"), 20, 138, 480, 20);
  lb[0] = etiquette(this, QStringLiteral("Ce programme est gratuit."), 20, 162, 480, 20);
  lb[1] = etiquette(this, QString(), 20, 184, 480, 40);
  const char* const liens[] = {"L'Auteur", "Remerciements", "Conditions", "Retour"};
  for (int i = 0; i < 4; ++i) {
    // The modulo puts the links at heights 232, 260, 288 and again 232: the fourth, the way back,
    // shares the first one's place until page() moves it, and is never shown together with the
    // other three.
    lbo[size_t(i)] = etiquette(this, QString::fromUtf8(liens[i]), 52, 232 + 28 * (i % 3), 150, 22);
    lbo[size_t(i)]->setFont(g);
    couleur(lbo[size_t(i)], rougelien);
    if (i < 3) {
      ime[size_t(i)] = etiquette(this, QString(), 22, 232 + 28 * i, 22, 22);
      ime[size_t(i)]->setScaledContents(true);
      chargericone(0, ime[size_t(i)], QStringLiteral("Plus.ico"));
    }
  }
  lbo[3]->hide();
  auteur = new QTextEdit(this);
  thank = new QTextEdit(this);
  for (QTextEdit* t : {auteur, thank}) {
    t->setReadOnly(true);
    t->setGeometry(210, 162, 300, 190);
    t->hide();
  }
  ima = etiquette(this, QString(), 20, 162, 150, 64);
  ima->setScaledContents(true);
  ima->hide();
  nouv = etiquette(this, QStringLiteral("Nouveautés"), 22, 340, 150, 22);
  nouv->setFont(g);
  couleur(nouv, Qt::blue);
  Label3 = etiquette(this, accesweb::siteinternet, 22, 368, 400, 22);
  Label3->setToolTip(QStringLiteral("Cliquez pour accéder au site internet"));
  couleur(Label3, Qt::blue);
  // Comes after the last widget is created, because findChildren sees only those that exist; a
  // widget added below would get no filter. The search is recursive and so reaches the labels
  // inside mh3. Tracking is needed to receive moves while no button is held.
  for (QWidget* w : findChildren<QWidget*>()) {
    w->installEventFilter(this);
    w->setMouseTracking(true);
  }
  setMouseTracking(true);
  zonetexture(this, 8, 1);
  zonetexture(mh3, 9);

  // Opening.
  deveniractive();
  for (QLabel* l : lbo) chargericone(2, l, QStringLiteral("h_arrow.cur"));
  chargericone(2, Label3, QStringLiteral("H_Arrow.cur"));
  chargericone(2, nouv, QStringLiteral("H_Arrow.cur"));
  QFile rens(fichierappli(QStringLiteral("rens.cvc")));
  if (rens.open(QIODevice::ReadOnly)) {
    // Reads at most 4 MiB (4 << 20 bytes), whatever the size of the file.
    texteriche::lire(rens.read(4 << 20), auteur->document());
  } else {
    auteur->setPlainText(CRLF + CRLF + CRLF + QStringLiteral("Fichier sur l'Auteur non trouvé."));
    // Alignment applies to the selected paragraphs, hence the selection of the whole text first;
    // moving the cursor afterwards drops the selection.
    auteur->selectAll();
    auteur->setAlignment(Qt::AlignCenter);
    auteur->moveCursor(QTextCursor::Start);
  }
  QFile merci(fichierappli(QStringLiteral("merci.cvc")));
  if (merci.open(QIODevice::ReadOnly)) texteriche::lire(merci.read(4 << 20), thank->document());
  const QString balle = chemins::resoudre(chemins::sansSeparateurFinal(G().dossierimages), QStringLiteral("balle.gif"));
  try {
    // The result is not used: the call is there to throw on a picture that cannot be read, before
    // the movie is created. The label then stays empty.
    lireimage(balle);
    balle_ = new QMovie(balle, QByteArray(), this);
    AniGIF1->setMovie(balle_);
    balle_->start();
  } catch (const std::exception&) {
  }
  // On a failure the label keeps its empty text and the opening goes on.
  try {
    lbv->setText(enregistrementparametres(4)[70].verstexte().trimmed());
  } catch (const std::exception&) {
  }
  lb[1]->setText(QStringLiteral("Vous pouvez le copier et le donner librement,") + QLatin1Char('\n') +
                 QStringLiteral("à condition de ne jamais le vendre."));

  Timer1 = new QTimer(this);
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, &Apropos::tic);
  Timer1->start();
}

// rouge_ climbs by 10 from 0 to 510, and its distance from 256 is the red shown: 10 gives 246, 250
// gives 6, 260 gives 4, 510 gives 254, so red fades and returns. The next step, 520, resets it and
// moves green on through 0, 100 and 200. A pass takes 52 ticks, about 5.2 seconds.
void Apropos::tic() {
  rouge_ += 10;
  if (rouge_ > 511) {
    rouge_ = 0;
    vert_ += 100;
    if (vert_ > 255) vert_ = 0;
  }
  // At 0 the distance is 256, one more than a colour component may hold, hence the cap.
  couleur(lbl, QColor(std::min(255, std::abs(rouge_ - 256)), vert_, 0));
}

// Page 2 opens the help and returns before any widget changes. Pages 0 and 1 hide the three links,
// so a click can only lead on through page 3, which undoes what either of them did.
void Apropos::page(int i) {
  if (i == 2) {
    afficheraide(30);
    return;
  }
  if (i == 3) {
    AniGIF1->show();
    for (QWidget* w : {static_cast<QWidget*>(auteur), static_cast<QWidget*>(thank), static_cast<QWidget*>(ima)})
      w->hide();
    lb[0]->show(), lb[1]->show();
    lbo[3]->hide();
    for (int k = 0; k < 3; ++k) lbo[size_t(k)]->show(), ime[size_t(k)]->show();
    return;
  }
  if (i == 0) {
    thank->hide();
    auteur->show();
    ima->show();
    chargericone(0, ima, QStringLiteral("Auteur.gif"));
    AniGIF1->hide();
  } else {
    thank->show();
    auteur->hide();
  }
  // The way back takes the height of the link just clicked, beside that link's icon, the only one
  // left visible below.
  lbo[3]->move(lbo[3]->x(), lbo[size_t(i)]->y());
  lbo[3]->show();
  for (int k = 0; k < 3; ++k) {
    ime[size_t(k)]->setVisible(k == i);
    lbo[size_t(k)]->hide();
  }
  lb[0]->hide(), lb[1]->hide();
}

// An index that matches no link, such as -1, puts all four back to red.
void Apropos::couleurliens(int survole) {
  for (int k = 0; k < 4; ++k) couleur(lbo[size_t(k)], k == survole ? QColor(0, 0, 255) : rougelien);
}

bool Apropos::eventFilter(QObject* objet, QEvent* e) {
  auto* w = qobject_cast<QWidget*>(objet);
  const QEvent::Type t = e->type();
  // Gives 4 when the object is not one of the links, so "lien < 4" means a link and "lien < 3" one
  // that has an icon in ime.
  const int lien = int(std::find(lbo.begin(), lbo.end(), w) - lbo.begin());
  const bool bouton = lien < 4 || w == Label3 || w == nouv;
  if (t == QEvent::MouseMove) {
    if (lien < 4)
      couleurliens(lien);
    else if (w == auteur || w == thank || w == ima || w == lb[0] || w == lb[1] || w == this)
      couleurliens(-1);
  } else if (t == QEvent::MouseButtonDblClick && bouton) {
    G().dblclic = -1;
  } else if (t == QEvent::MouseButtonPress && bouton) {
    // The pressed effect given here is undone by the -1 on release; the icon follows its link both
    // times.
    effetbouton(w, 1);
    if (lien < 3) effetbouton(ime[size_t(lien)], 1);
  } else if (t == QEvent::MouseButtonRelease) {
    auto* me = static_cast<QMouseEvent*>(e);
    if (bouton) {
      effetbouton(w, -1);
      if (lien < 3) effetbouton(ime[size_t(lien)], -1);
      G().dblclic = 0;
      // Actions run on release, after the pressed look is undone, since page() may hide the very
      // link that was clicked.
      if (lien < 4) {
        page(lien);
      } else if (w == nouv) {
        afficheraide(207);
      } else {
        // Only a web address leaves the program, and only through the desktop's browser.
        const QUrl u = accesweb::adresseweb(Label3->text());
        if (!u.isEmpty()) shell::ouvrirLien(u.toString(QUrl::FullyEncoded));
      }
    } else if (w == ima && me->button() == Qt::RightButton && (me->modifiers() & Qt::ShiftModifier)) {
      ui::msgbox(CRLF + QString(14, QLatin1Char(' ')) + QStringLiteral("Juste pour le plaisir....") +
                 QString(11, QLatin1Char(' ')) + CRLF + CRLF);
    }
  }
  // Nothing is swallowed here: the base class sees each event and decides whether it goes further.
  return FenetreDialogue::eventFilter(objet, e);
}
