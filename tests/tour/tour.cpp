// The program toured as a user would, for the sanitizer build (script/tour):
// the program's own start, a championship made by the creation wizard's own
// code, then the commands of the championship window.
//   tour menus DOSSIER     offscreen: every menu item and icon button of the
//                          championship window, each window it opens closed
//                          again, back to the chooser and in again, the same
//                          once more answering Yes, the icon bar hidden and
//                          shown twice, then Fichier > Quitter
//   tour glisser DOSSIER   on a real display, the pointer moved by xdotool:
//                          player names dragged from the player picker and from
//                          listdiv, dropped and abandoned, a team of the
//                          championship window held while Ctrl+Q is pressed
//                          (the drag takes the key); then Ctrl+Q
// "menus" runs on a real display too.
// Before the last command it prints "quitter" and its PID on stdout: from
// then on the program must end by itself. A step that does not see what it
// waits for ends the tour with status 3. Every box is answered at once and
// logged on stderr (RepondeurTour).
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <deque>
#include <functional>
#include <utility>

#include "app/catalogue.h"
#include "core/application.h"
#include "championships/creation.h"
#include "championships/frmform.h"
#include "core/boutonimage.h"
#include "core/demarrage.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/joueursrec.h"
#include "core/journees.h"
#include "core/journrec.h"
#include "core/traductions.h"
#include "matchdays/jx.h"
#include "matchsheets/absent.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "teamstats/listdiv.h"

namespace {

const QString nomtour = QStringLiteral("Tour");
QString dossiertour;  // where the championship is made

void journal(const QString& t) {
  std::fprintf(stderr, "tour : %s\n", qPrintable(t));
  std::fflush(stderr);
}

[[noreturn]] void echec(const QString& t) {
  std::fprintf(stderr, "tour : ÉCHEC : %s\n", qPrintable(t));
  std::fflush(stderr);
  std::_Exit(3);
}

// Every box answered at once, as a hurried user would: OK, No, Cancel; Yes
// to the offers to create a missing file, so that the windows behind them
// open. Once `oui` is set, Yes and OK to every question but the one that
// would end the program before its time.
class RepondeurTour : public ui::Repondeur {
 public:
  bool oui = false;
  ui::Reponse repondre(const ui::Boite& b, QDialog* fenetre) override {
    ui::Reponse r;
    r.bouton = ui::reponse::Annuler;
    switch (b.genre) {
      case ui::Boite::Message: {
        const int boutons = b.style & 7;
        const bool creer = b.texte.contains(QStringLiteral("créer"));
        // The default grid unloads the championship window, which ends the program.
        const bool finit = b.texte.contains(QStringLiteral("supprimer la configuration du tableau"));
        if (boutons == ui::style::OK || (oui && !finit && boutons == ui::style::OKAnnuler)) r.bouton = ui::reponse::OK;
        else if (boutons == ui::style::OuiNon || boutons == ui::style::OuiNonAnnuler)
          r.bouton = creer || (oui && !finit) ? ui::reponse::Oui : ui::reponse::Non;
        else if (boutons == ui::style::AbandonReessayerIgnorer) r.bouton = ui::reponse::Abandon;
        journal(QStringLiteral("boîte « %1 » : %2").arg(b.titre, b.texte.simplified().left(100)));
        break;
      }
      case ui::Boite::Modale:
        // Shown and painted, then closed as by its close box.
        journal(QStringLiteral("fenêtre modale %1").arg(b.texte));
        if (fenetre) {
          fenetre->show();
          QCoreApplication::processEvents();
          fenetre->close();
          QCoreApplication::processEvents();
        }
        break;
      default:
        journal(QStringLiteral("dialogue %1 « %2 » annulé").arg(int(b.genre)).arg(b.titre));
        break;
    }
    return r;
  }
};

// One team's players file: twelve named players, the other records blank.
void ecrirejoueurs(const QString& dossier, int equipe) {
  QByteArray b(JoueursRec::nbfiches * JoueursRec::longueur, '\0');
  for (int k = 0; k < JoueursRec::nbfiches; ++k) {
    JoueursRec j;
    if (k < 12) {
      j.nom = QStringLiteral("JOUEUR%1").arg(QChar(u'A' + k));
      j.prenom = QStringLiteral("Prenom%1").arg(equipe);
    }
    j.ecrire(b.data() + k * JoueursRec::longueur);
  }
  QFile f(dossier + QLatin1Char('/') + nomFichierNumerote("J", equipe));
  if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size()) echec(QStringLiteral("fichier des joueurs"));
}

// Scores typed into the first two days, so that the statistics have data.
void jouerdeuxjournees(const QString& dossier) {
  for (int d = 1; d <= 2; ++d) {
    QFile f(dossier + QLatin1Char('/') + nomFichierNumerote("JOURN", d));
    if (!f.open(QIODevice::ReadWrite)) echec(QStringLiteral("journée %1").arg(d));
    QByteArray b = f.readAll();
    for (qsizetype k = 0; k + JournRec::longueur <= b.size(); k += JournRec::longueur) {
      JournRec m;
      m.lire(b.constData() + k);
      m.butsdom = QString::number((d + k) % 4);
      m.butsext = QString::number(k % 3);
      m.ecrire(b.data() + k);
    }
    f.seek(0);
    f.write(b);
  }
}

// The championship as the creation wizard makes it, six teams with their
// fixtures, then what a season's first weeks add to it.
void creer(const QString& destination) {
  Creation c;
  c.destination = destination + QLatin1Char('/');
  c.nom = nomtour;
  c.nombre = QStringLiteral("6");
  for (const char* n : {"NICE", "LENS", "METZ", "BREST", "LYON", "NANTES"}) c.equipes.append({QString::fromLatin1(n), 0, 0});
  c.equipes[0].suivie = 1;
  c.equipes[0].club = 1;
  c.duree = QStringLiteral("90");
  G().dossiercourant = destination;
  if (!creerchampionnat(c, true)) echec(QStringLiteral("création du championnat"));
  const QString d = destination + QLatin1Char('/') + nomtour + QStringLiteral(".~6K");
  ecrirejoueurs(d, 1);
  ecrirejoueurs(d, 2);
  jouerdeuxjournees(d);
}

// Said before the last command: the caller times the end of this process from it.
void annoncerfin() {
  std::printf("quitter %lld\n", static_cast<long long>(QCoreApplication::applicationPid()));
  std::fflush(stdout);
}

RepondeurTour repondeur;

jx* fenetrejx() { return qobject_cast<jx*>(fenetres::trouver(QStringLiteral("jx"))); }

// The steps of the tour, each run from the main event loop, as a user's
// command would be; a step may wait for what it started to be seen.
struct Etape {
  QString nom;
  std::function<void()> faire;
  std::function<bool()> attendu;  // empty: nothing to wait for
};
std::deque<Etape> etapes;

void ajouter(const QString& nom, std::function<void()> faire, std::function<bool()> attendu = {}) {
  etapes.push_back({nom, std::move(faire), std::move(attendu)});
}

void suivante() {
  if (etapes.empty()) return;  // the last command given: the program ends by itself
  Etape e = std::move(etapes.front());
  etapes.pop_front();
  journal(e.nom);
  e.faire();
  if (!e.attendu) {
    QTimer::singleShot(0, suivante);
    return;
  }
  auto* t = new QTimer;
  auto* chrono = new QElapsedTimer;
  chrono->start();
  QObject::connect(t, &QTimer::timeout, [t, chrono, e] {
    if (e.attendu()) {
      t->stop();
      t->deleteLater();
      delete chrono;
      QTimer::singleShot(0, suivante);
    } else if (chrono->elapsed() > 30000) {
      echec(QStringLiteral("rien vu après : ") + e.nom);
    }
  });
  t->start(20);
}

// The chooser on the championships' folder, the tour's chosen, then "Ouvrir".
void ouvrirchampionnat() {
  auto* f = qobject_cast<frmForm*>(fenetres::afficher(QStringLiteral("frmForm")));
  if (!f) echec(QStringLiteral("pas de sélecteur"));
  f->pointerdossier(dossiertour);
  const auto trouves = f->fichier()->findItems(nomtour, Qt::MatchFixedString);
  if (trouves.isEmpty()) echec(QStringLiteral("le championnat n'est pas listé"));
  f->fichier()->setCurrentItem(trouves.first());
  f->bt_MouseUp(0);
}

bool jxactif() {
  jx* w = fenetrejx();
  return w && w->isVisible();
}

// The first team of the day's grid clicked.
void choisirequipe() {
  jx* w = fenetrejx();
  w->g1()->SetActiveCell(1, 1);
  QTableView* v = w->g1()->vue();
  QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, v->visualRect(v->currentIndex()).center());
}

// Every window but the championship window, the chooser and the textures closed, as by their close boxes.
void fermerlesautres() {
  QStringList ouvertes = fenetres::chargees();
  ouvertes.removeIf([](const QString& n) { return n == QLatin1String("jx") || n == QLatin1String("frmForm"); });
  if (!ouvertes.isEmpty()) journal(QStringLiteral("fenêtres fermées : ") + ouvertes.join(QStringLiteral(", ")));
  if (!fermerfenetres()) journal(QStringLiteral("une fenêtre est restée ouverte"));
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w != fenetrejx() && !qobject_cast<QMenu*>(w) && w->objectName() != QLatin1String("frmForm"))
      w->close();
  if (jx* w = fenetrejx(); w && w->isMinimized()) w->showNormal();
}

void toutesleslignes(QMenu* menu, QList<QAction*>& actions) {
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) continue;
    if (a->menu()) toutesleslignes(a->menu(), actions);
    else actions << a;
  }
}

// Every item of every menu, every icon button, the window's keys and its
// right-click menu; but the two items that end
// the window, which come later, and "Calculatrice", which starts another program.
// Listed once the window is open, and run before the steps that follow.
void listerlesmenus() {
  const std::deque<Etape> suite = std::exchange(etapes, {});
  jx* w = fenetrejx();
  for (int i = 0; i < 10; ++i) {
    QMenu* menu = w->a(i);
    QList<QAction*> actions;
    toutesleslignes(menu, actions);
    for (QAction* a : actions) {
      if (a == w->m(0) || a == w->m(9) || a == w->m(11)) continue;
      const QString nom = menu->title() + QStringLiteral(" > ") + a->text();
      ajouter(nom, [i, a = QPointer<QAction>(a)] {
        jx* f = fenetrejx();
        // Opened as the user opens it: the captions and states are refreshed then.
        f->a(i)->popup(f->mapToGlobal(QPoint(10, 10)));
        QCoreApplication::processEvents();
        f->a(i)->hide();
        if (!a) echec(QStringLiteral("l'élément a disparu"));
        if (a->isEnabled()) a->trigger();
      });
      ajouter(QStringLiteral("fermer les fenêtres"), fermerlesautres);
    }
  }
  for (const QString& b : {QStringLiteral("bt0"), QStringLiteral("bt1"), QStringLiteral("bt2"), QStringLiteral("bt3"),
                           QStringLiteral("bt4"), QStringLiteral("bt5"), QStringLiteral("bt6"), QStringLiteral("bt7"),
                           QStringLiteral("bt11"), QStringLiteral("bt12"), QStringLiteral("bt13"), QStringLiteral("bt14"),
                           QStringLiteral("bt15"), QStringLiteral("bt16"), QStringLiteral("bt17"), QStringLiteral("bt18"),
                           QStringLiteral("bt19")}) {
    ajouter(QStringLiteral("bouton ") + b, [b] {
      auto* bouton = fenetrejx()->findChild<BoutonImage*>(b);
      if (!bouton) echec(QStringLiteral("pas de bouton ") + b);
      QTest::mouseClick(bouton, Qt::LeftButton);
    });
    ajouter(QStringLiteral("fermer les fenêtres"), fermerlesautres);
  }
  // The window's own keys, on its grid as the user types them, and the day moved both ways.
  const std::pair<int, Qt::KeyboardModifiers> touches[] = {
      {Qt::Key_F1, Qt::NoModifier}, {Qt::Key_F9, Qt::NoModifier}, {Qt::Key_F12, Qt::NoModifier},
      {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier}, {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier},
      {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier}};
  for (const auto& [touche, etat] : touches) {
    ajouter(QStringLiteral("touche %1").arg(QKeySequence(touche | etat).toString()), [touche, etat] {
      QTest::keyClick(fenetrejx()->g1()->vue(), Qt::Key(touche), etat);
    });
    ajouter(QStringLiteral("fermer les fenêtres"), fermerlesautres);
  }
  ajouter(QStringLiteral("menu du clic droit"), [] {
    jx* f = fenetrejx();
    QTest::mouseClick(f, Qt::RightButton, Qt::NoModifier, QPoint(f->width() / 2, f->height() - 40));
    for (QWidget* m : QApplication::topLevelWidgets())
      if (qobject_cast<QMenu*>(m) && m->isVisible()) m->hide();
  });
  etapes.insert(etapes.end(), suite.begin(), suite.end());
}

void tourdesmenus() { ajouter(QStringLiteral("les menus et les boutons listés"), listerlesmenus); }

void preparer() {
  ajouter(QStringLiteral("championnat ouvert depuis le sélecteur"), ouvrirchampionnat, jxactif);
  ajouter(QStringLiteral("première équipe choisie"), choisirequipe);
}

void tourmenus() {
  preparer();
  tourdesmenus();
  ajouter(QStringLiteral("Fichier > Gestion des championnats"), [] { fenetrejx()->m(0)->trigger(); },
          [] { return !fenetrejx(); });
  preparer();
  ajouter(QStringLiteral("oui à toutes les questions"), [] { repondeur.oui = true; });
  tourdesmenus();
  ajouter(QStringLiteral("non aux questions"), [] { repondeur.oui = false; });
  // The bar switched by its key too, with working windows open over the championship window.
  ajouter(QStringLiteral("F7 quatre fois, des fenêtres ouvertes"), [] {
    for (const char* n : {"FCLASS", "classbut", "absent", "listj"}) fenetres::afficher(QString::fromLatin1(n));
    fenetrejx()->activateWindow();
    for (int k = 0; k < 4; ++k) {
      QTest::keyClick(fenetrejx()->g1()->vue(), Qt::Key_F7);
      QCoreApplication::processEvents();
      journal(fenetrejx()->cadbt()->isVisible() ? QStringLiteral("barre montrée") : QStringLiteral("barre cachée"));
    }
  });
  ajouter(QStringLiteral("fermer les fenêtres"), fermerlesautres);
  for (int k = 0; k < 4; ++k)
    ajouter(QStringLiteral("Options > Barre des icônes"), [] {
      jx* w = fenetrejx();
      w->a(8)->popup(w->mapToGlobal(QPoint(10, 10)));
      QCoreApplication::processEvents();
      w->a(8)->hide();
      w->m6(4)->trigger();
    });
  ajouter(QStringLiteral("Fichier > Quitter"), [] {
    annoncerfin();
    fenetrejx()->m(11)->trigger();
  });
}

// --- the drags, on a real display

QPointer<QProcess> xdotool;

// The pointer moved by xdotool as a hand would: press on `de`, a few steps,
// release over `vers`. Before the release, `touche` is pressed: Esc cancels
// the drag, Ctrl+Q is the user quitting with a name still held.
void glisserdela(QPoint de, QPoint vers, const QString& touche = QString()) {
  QStringList a{QStringLiteral("mousemove"), QString::number(de.x()), QString::number(de.y()),
                QStringLiteral("sleep"), QStringLiteral("0.2"), QStringLiteral("mousedown"), QStringLiteral("1")};
  for (int k = 1; k <= 4; ++k) {
    const QPoint p = de + (vers - de) * k / 4;
    a << QStringLiteral("mousemove") << QString::number(p.x()) << QString::number(p.y()) << QStringLiteral("sleep")
      << QStringLiteral("0.15");
  }
  if (!touche.isEmpty()) a << QStringLiteral("key") << touche << QStringLiteral("sleep") << QStringLiteral("0.5");
  a << QStringLiteral("mouseup") << QStringLiteral("1");
  xdotool = new QProcess;
  QObject::connect(xdotool, &QProcess::finished, xdotool, &QObject::deleteLater);
  QObject::connect(xdotool, &QProcess::errorOccurred, [](QProcess::ProcessError) { echec(QStringLiteral("xdotool")); });
  xdotool->start(QStringLiteral("xdotool"), a);
}

bool xdotoolfini() { return !xdotool; }

QPoint centreitem(QListWidget* l, int ligne) {
  return l->viewport()->mapToGlobal(l->visualItemRect(l->item(ligne)).center());
}

QPoint centrecellule(Grille* g, int col, int row) {
  g->SetActiveCell(col, row);
  QTableView* v = g->vue();
  return v->viewport()->mapToGlobal(v->visualRect(v->currentIndex()).center());
}

absent* fenetreabsent() { return qobject_cast<absent*>(fenetres::trouver(QStringLiteral("absent"))); }
listdiv* fenetrelistdiv() { return qobject_cast<listdiv*>(fenetres::trouver(QStringLiteral("listdiv"))); }
QListWidget* listepicker() {
  QWidget* p = fenetres::trouver(QStringLiteral("listj"));
  return p ? p->findChild<QListWidget*>(QStringLiteral("l")) : nullptr;
}

void tourglisser() {
  preparer();
  ajouter(QStringLiteral("absences de longue durée et le sélecteur de joueurs"), [] {
    fenetrejx()->m4(10)->trigger();
    absent* a = fenetreabsent();
    if (!a) echec(QStringLiteral("pas de fenêtre des absences"));
    a->move(20, 60);
    QWidget* p = fenetres::afficher(QStringLiteral("listj"));
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    p->move(ecran.width() - p->width() - 20, 60);
  }, [] {
    QListWidget* l = listepicker();
    return l && l->isVisible() && l->count() > 2 && fenetreabsent()->isVisible();
  });
  ajouter(QStringLiteral("un joueur glissé du sélecteur sur les absences"), [] {
    glisserdela(centreitem(listepicker(), 0), centrecellule(fenetreabsent()->g1(), 1, 1));
  }, [] { return xdotoolfini() && !fenetreabsent()->g1()->GetText(1, 1).trimmed().isEmpty(); });
  ajouter(QStringLiteral("un glisser du sélecteur abandonné (relâché hors de toute cible)"), [] {
    QWidget* a = fenetreabsent();
    glisserdela(centreitem(listepicker(), 1), a->mapToGlobal(QPoint(a->width() / 2, 8)));
  }, xdotoolfini);
  ajouter(QStringLiteral("un glisser du sélecteur annulé par Échap"), [] {
    glisserdela(centreitem(listepicker(), 2), centrecellule(fenetreabsent()->g1(), 1, 3), QStringLiteral("Escape"));
  }, xdotoolfini);
  ajouter(QStringLiteral("les absences fermées"), fermerlesautres);
  ajouter(QStringLiteral("listdiv"), [] {
    QWidget* w = fenetres::afficher(QStringLiteral("listdiv"));
    if (!w) echec(QStringLiteral("pas de listdiv"));
    w->move(40, 40);
  }, [] { return fenetrelistdiv() && fenetrelistdiv()->isVisible() && fenetrelistdiv()->l1()->count() > 2; });
  ajouter(QStringLiteral("un joueur de listdiv glissé sur la zone du nom"), [] {
    listdiv* l = fenetrelistdiv();
    glisserdela(centreitem(l->l1(), 0), l->tx()->mapToGlobal(l->tx()->rect().center()));
  }, [] { return xdotoolfini() && fenetrelistdiv()->panneau() == 2 && fenetrelistdiv()->l3()->count() > 0; });
  ajouter(QStringLiteral("une équipe de listdiv glissée dans la liste 3"), [] {
    listdiv* l = fenetrelistdiv();
    glisserdela(centreitem(l->l3(), 0), centrecellule(l->g2(), 1, 1));
  }, [] { return xdotoolfini() && !fenetrelistdiv()->g2()->GetText(1, 1).trimmed().isEmpty(); });
  ajouter(QStringLiteral("un glisser de listdiv abandonné (relâché hors de toute cible)"), [] {
    listdiv* l = fenetrelistdiv();
    l->bti_Click(0);
    glisserdela(centreitem(l->l1(), 1), l->mapToGlobal(QPoint(l->width() - 10, l->height() - 10)));
  }, xdotoolfini);
  {
    // A team held from the championship window's own team list while Ctrl+Q is pressed.
    ajouter(QStringLiteral("le panneau des équipes"), [] {
      fermerlesautres();
      fenetrejx()->activateWindow();
      QTest::mouseClick(fenetrejx()->findChild<BoutonImage*>(QStringLiteral("bt13")), Qt::LeftButton);
    }, [] { return fenetrejx()->cad1()->isVisible() && QApplication::activeWindow() == fenetrejx(); });
    // The drag takes every key while it runs: the window stays, and Ctrl+Q after the release ends the program.
    ajouter(QStringLiteral("Ctrl+Q une équipe encore tenue"), [] {
      jx* w = fenetrejx();
      glisserdela(centreitem(w->lc(), 0), w->mapToGlobal(QPoint(w->width() / 2, w->height() - 60)),
                  QStringLiteral("ctrl+q"));
    }, [] { return xdotoolfini() && fenetrejx() && fenetrejx()->isVisible(); });
  }
  ajouter(QStringLiteral("Ctrl+Q sur la fenêtre du championnat"), [] {
    jx* w = fenetrejx();
    w->raise();
    w->activateWindow();
  }, [] { return QApplication::activeWindow() == fenetrejx(); });
  ajouter(QStringLiteral("Ctrl+Q"), [] {
    annoncerfin();
    QProcess::startDetached(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+q")});
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "tour menus|glisser DOSSIER\n");
    return 2;
  }
  const QByteArray mode = argv[1];
  Application app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  chargertraductions();
  QApplication::setApplicationName(QStringLiteral("bralo"));
  inscrirecatalogue();
  ui::installerRepondeur(&repondeur);
  dossiertour = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
  G().repertoirecourant = dossiertour;
  if (!Main()) return 1;
  creer(dossiertour);
  if (mode == "menus") tourmenus();
  else if (mode == "glisser") tourglisser();
  else return 2;
  QTimer::singleShot(0, suivante);
  const int r = app.exec();
  journal(QStringLiteral("fin de la boucle d'événements"));
  return r;
}
