#pragma once
// The combined lists and the picker on a championship of their own: the
// common folder is the test folder, the open championship "Essai" lies in it
// with RACING (12 players, 2 officials) and STADE; lists are files of its
// "divers" folder written from the table's offsets.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QTest>

#include "core/appli.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/parametres.h"
#include "fixtures/championnat.h"
#include "support/repondeur.h"

class ListesJoueurs : public Appli {
 protected:
  QString dossier;  // the open championship

  void TearDown() override {
    {
      RepondeurScripte muet;
      toutdecharger();
    }
    Appli::TearDown();
  }

  static QStringList douzejoueurs() {
    return {"ARNAUD/thomas", "BERNARD/Luc", "COHEN/Max", "DIALLO/Sekou", "EVRARD/Paul", "FABRE/Jean",
            "GARNIER/Rémi", "HAMEL/Yves", "IBRAHIM", "JOLY/Marc", "KLEIN/Eric", "LEROY/Alain"};
  }
  static fixtures::Championnat essai() {
    fixtures::Championnat c({"RACING", "STADE"});
    c.journee(1, {{"RACING", "STADE", "", ""}});
    c.effectif("RACING", douzejoueurs());
    c.effectif("RACING", {"MARTIN/Henri", "PETIT/Louis"}, 66);
    c.effectif("STADE", {"ZOLA/Gianni"});
    return c;
  }
  // Writes and opens the championship "Essai" of the common folder; RACING is the current team.
  void ouvrir(const fixtures::Championnat& c) {
    dossier = d.chemin("Essai.~6K");
    c.ouvrir(dossier);
    Globales& g = G();
    g.dossiercommun = d.racine();
    g.dossiercourant = d.racine();
    g.nomchamp = "Essai";
    g.nomequipe = "RACING";
    chercherequipe();
    lireparametres();
  }
  QString liste(const QString& nom, const QByteArray& octets) const {
    return fixtures::ecrireliste(d.racine(), nom + "_LJX", octets);
  }
  QByteArray lirefichier(const QString& chemin) const {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QByteArray classem() const { return lirefichier(dossier + "/CLASSEM.BRL"); }
  // The stored choice of a team's record (1 RACING, 2 STADE): bytes 63-64.
  QByteArray choix(int equipe) const { return classem().mid((equipe - 1) * 85 + 63, 2); }
  // A character as the keyboard sends it, to the focused control.
  static void frappe(QChar c) {
    QWidget* cible = QApplication::focusWidget();
    ASSERT_NE(cible, nullptr);
    const int touche = c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode());
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, QString(c));
    QApplication::sendEvent(cible, &appui);
  }
  // The window's picture, written into BRALO_CAPTURES when that names a folder.
  static void capture(QWidget* w, const char* nom) {
    const QImage image = w->grab().toImage();
    ASSERT_FALSE(image.isNull());
    const QByteArray captures = qgetenv("BRALO_CAPTURES");
    if (!captures.isEmpty()) image.save(QString::fromLocal8Bit(captures) + "/" + nom + ".png");
  }
  void poserchoix(fixtures::Championnat& c, int16_t v) const { c.equipe("RACING").choixliste = v; }
};
