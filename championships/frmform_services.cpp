/*
 * Gives the chooser its working services: opening a championship's files, cursors and pictures,
 * colour conversion, and the finding or closing of windows. They share the state behind G(), which
 * holds the folders, the numbered files and the team count. Opening depends on the current
 * championship folder being set beforehand, since its file paths are built from it. Windows are
 * found by object name among the top-level widgets, so a window without a name is left out.
 */
#include "championships/frmform_services.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QPalette>
#include <QPixmap>
#include <QWidget>
#include <cmath>
#include <cstdlib>

#include "core/chemins.h"
#include "core/fichierscrees.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "platform/shell/aide.h"

namespace frmformservices {

// Opens the files in a fixed order under the trap. An error skips the steps after it, so
// copierparametres runs only when all the files before it have opened.
void ouvrirchampionnat() {
  souspiege(QStringLiteral("\"Ouvrir\" de Bralo."), [] {
    Globales& g = G();
    // The parameters file is created when missing, before the opening that expects it.
    if (!QFileInfo(cheminCourant(QStringLiteral("PARA.BRL"))).isFile()) creerparametres(0);
    fichier(numero::para).ouvrir(cheminCourant(QStringLiteral("PARA.BRL")), ParaRec::longueur);
    for (int n : {numero::divers, numero::optlist, numero::classem}) fichier(n).fermer();
    FichierAleatoire& equipes = fichier(numero::classem);
    equipes.ouvrir(cheminCourant(QStringLiteral("CLASSEM.BRL")), ClassemRec::longueur);
    // The team count comes from the file's size: five records give 5, an empty file gives 0, and a
    // partial record is rounded, so 5.4 gives 5.
    g.nbequipes = int16_t(std::lround(double(equipes.taille()) / ClassemRec::longueur));
    FichierAleatoire& divers = fichier(numero::divers);
    divers.ouvrir(cheminCourant(QStringLiteral("FichDivers.BRL")), FichDiversRec::longueur);
    // The integer division gives 0 for a file without one whole record, which is then filled with
    // its initial content.
    if (divers.taille() / FichDiversRec::longueur == 0) initfichdivers(0);
    if (!g.dossierappli.isEmpty())
      fichier(numero::optlist).ouvrir(chemins::resoudre(g.dossierappli, QStringLiteral("Optlist.BRL")), 775);
    copierparametres();
  });
}

void ouvrirlogo() {}

void texturesdefaut() {}

// Moves the control by (2, 1) for a sens of 1 and by (-2, -1) for -1, so the two calls must be
// paired to bring it back. While dblclic is -1 nothing moves.
void effetbouton(QWidget* controle, int sens) {
  if (G().dblclic == -1 || !controle) return;
  // 28 and 22 twips, near enough.
  controle->move(controle->pos() + QPoint(2 * sens, sens));
}

// Acts only for mode 2. A picture that cannot be loaded leaves the control's cursor unchanged.
void chargericone(int mode, QWidget* controle, const QString& nom) {
  if (mode != 2 || !controle || nom.contains(QLatin1Char('~'))) return;
  const QString f = chemins::resoudre(chemins::sansSeparateurFinal(G().dossierimages), nom.trimmed());
  const QPixmap p(f);
  if (!p.isNull()) controle->setCursor(QCursor(p, 0, 0));
}

void curseurattente() { QApplication::setOverrideCursor(Qt::WaitCursor); }

// Override cursors are stacked, so the loop removes them all, however many times curseurattente
// was called. With none set it does nothing.
void curseurnormal() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void afficheraide(int rubrique) { shell::afficherRubrique(G().fichieraide, rubrique); }

void appliquertexture(QWidget*, int) {}

void changertexture(int, int, QWidget*) {}

void mosaiqueimage(QWidget* cible, const QString& nom) {
  const QString d = chemins::sansSeparateurFinal(G().dossiertextures);
  if (d.isEmpty() || !cible) return;
  const QPixmap p(chemins::resoudre(d, nom));
  if (p.isNull()) return;
  QPalette pal = cible->palette();
  pal.setBrush(QPalette::Window, QBrush(p));
  cible->setPalette(pal);
  // The Window brush is painted only by a widget that fills its background, hence this flag.
  cible->setAutoFillBackground(true);
}

// With the high bit set, the low byte is an index into the palette: 0x80000005 gives Base, and an
// unlisted index gives Window. Otherwise red is in the low byte, so 0x0080FF gives red 255, green
// 128, blue 0.
QColor couleurqt(int64_t valeur) {
  const auto v = uint32_t(valeur);
  if (v & 0x80000000u) {
    const QPalette p = QApplication::palette();
    switch (v & 0xFF) {
      case 5: return p.color(QPalette::Base);
      case 8: return p.color(QPalette::Text);
      case 14: return p.color(QPalette::HighlightedText);
      case 15: return p.color(QPalette::Button);
      case 18: return p.color(QPalette::ButtonText);
      default: return p.color(QPalette::Window);
    }
  }
  return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// The reverse for plain colours: red 255, green 128, blue 0 gives 255 + 32768 = 33023.
// Transparency is dropped.
int32_t couleurwindows(const QColor& c) { return int32_t(c.red() | (c.green() << 8) | (c.blue() << 16)); }

namespace {
// Hidden windows are found too, so jxcharge tells whether the window exists, not whether it is on
// screen.
QWidget* fenetre(const QString& nom) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == nom) return w;
  return nullptr;
}
}  // namespace

bool jxcharge() { return fenetre(QStringLiteral("jx")) != nullptr; }

void afficherjx() {
  if (QWidget* jx = fenetre(QStringLiteral("jx"))) {
    jx->show();
    jx->raise();
    jx->activateWindow();
  }
}

void affichermodal(const QString&) {}

void quitter() {
  G().repertoirecourant = G().dossierappli;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (!w->objectName().isEmpty()) w->close();
  QCoreApplication::quit();
}

// std::exit does not destroy the local objects of the calling functions, so the files are closed
// here first. It does not return to the caller.
void finprogramme() {
  for (auto& f : G().fichiers) f.fermer();
  std::exit(0);
}

}  // namespace frmformservices
