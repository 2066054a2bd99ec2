#pragma once
// The scorers window on a four-team championship whose day 2 is
// STADE 1 - 2 OLYMPIQUE, opened on OLYMPIQUE's day 2 as the championship
// window opens it; players files for STADE, OLYMPIQUE and RAPID.
#include <QApplication>
#include <QDir>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QTableView>
#include <QTest>

#include "core/appli.h"
#include "core/boutonimage.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/parametres.h"
#include "fixtures/championnat.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/grille.h"
#include "scorers/butj.h"
#include "support/repondeur.h"

class FenetreButj : public Appli {
 protected:
  QString dossier;

  static fixtures::Championnat quatreequipes() {
    fixtures::Championnat c({"STADE", "OLYMPIQUE", "RAPID", "UNION"});
    c.journee(1, {{"OLYMPIQUE", "RAPID", "3", "0"}, {"UNION", "STADE", "1", "1"}});
    c.journee(2, {{"STADE", "OLYMPIQUE", "1", "2"}, {"RAPID", "UNION", "", ""}});
    c.date(1, "Samedi 7 Septembre 2002").date(2, "Samedi 14 Septembre 2002");
    joueurs(c, "STADE", {{"GARNIER", "Pierre"}, {"MOREL", "Luc"}});
    joueurs(c, "OLYMPIQUE", {{"ROUX", "Alain"}, {"PETIT", "Jean"}, {"LEBLANC", "Thomas"}});
    joueurs(c, "RAPID", {{"DURAND", ""}});
    return c;
  }
  static void joueurs(fixtures::Championnat& c, const QString& equipe, std::initializer_list<std::pair<const char*, const char*>> j) {
    int k = 0;
    for (const auto& [nom, prenom] : j) {
      JoueursRec& r = c.joueur(equipe, ++k);
      r.nom = QString::fromUtf8(nom);
      r.prenom = QString::fromUtf8(prenom);
    }
  }

  void ouvrir(const fixtures::Championnat& c) {
    dossier = d.chemin("Essai.~6K");
    QDir().mkpath(dossier);
    c.ouvrir(dossier);
    G().nomchamp = "Essai";
    G().dossiercommun = d.chemin("commun");
    QDir().mkpath(G().dossiercommun);
    G().nomequipe = "OLYMPIQUE";
    G().journee = 2;
    ouvrirjournee();
  }

  butj* charger() {
    auto* w = qobject_cast<butj*>(fenetres::charger("butj"));
    EXPECT_NE(w, nullptr);
    if (w) {
      w->show();
      w->activateWindow();
      QApplication::processEvents();
    }
    return w;
  }

  void TearDown() override {
    G().grillemodifiee[20] = false;
    {
      RepondeurScripte muet;
      toutdecharger();
    }
    glisser::fixerlanceur(nullptr);
    Appli::TearDown();
  }

  // Keys as the user types them into a cell, then Enter unless told.
  static void taper(Grille* g, int col, int row, const QString& texte, bool entree = true) {
    g->SetActiveCell(col, row);
    g->vue()->setFocus();
    for (QChar c : texte) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    if (entree) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  // A choice in a list cell, as the user makes it.
  static void choisir(Grille* g, int col, int row, const QString& texte) {
    g->SetActiveCell(col, row);
    g->saisir(col, row, texte);
  }

  QByteArray octets(const QString& nom) const {
    QFile f(dossier + "/" + nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Bytes of a field: text padded with blanks to its width.
  static QByteArray texte(const char* t, int largeur) {
    QByteArray b(t);
    return b + QByteArray(largeur - b.size(), ' ');
  }
  static QByteArray entier(int16_t v) {
    QByteArray b(2, '\0');
    b[0] = char(v & 0xFF);
    b[1] = char((v >> 8) & 0xFF);
    return b;
  }

  // A drag of the drag service over a cell, then dropped there.
  static QPoint centre(Grille* g, int col, int row) {
    QTableView* v = g->vue();
    return v->visualRect(v->model()->index(row - 1, col - 1)).center();
  }
  // As the drag manager does: the enter, then the move that always follows a taken enter.
  static bool survoler(Grille* g, QPoint p, const QMimeData& m) {
    QDragEnterEvent e(p, Qt::CopyAction, &m, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g->vue()->viewport(), &e);
    if (!e.isAccepted()) return false;
    QDragMoveEvent d(p, Qt::CopyAction, &m, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g->vue()->viewport(), &d);
    return d.isAccepted();
  }
  static void deposer(Grille* g, QPoint p, const QMimeData& m) {
    QDropEvent e(p, Qt::CopyAction, &m, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g->vue()->viewport(), &e);
  }
};
