#pragma once
// The players window on a championship of its own (NICE, LENS, METZ; NICE
// and LENS with a players file of 80 records), the lists file open on
// number 20, and helpers that type into the controls and read the files back
// by the offsets of the players file's table.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <map>
#include <QKeyEvent>
#include <QTableView>
#include <QTest>

#include "core/appli.h"
#include "core/enregistrements.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/octets.h"
#include "core/parametres.h"
#include "fixtures/championnat.h"
#include "platform/grille/grille.h"
#include "players/jox.h"
#include "support/repondeur.h"

class FenetreJox : public Appli {
 protected:
  QString dossier;

  void TearDown() override {
    {
      RepondeurScripte muet;
      toutdecharger();
    }
    Appli::TearDown();
  }

  static fixtures::Championnat equipes() {
    fixtures::Championnat c({"NICE", "LENS", "METZ"});
    c.journee(1, {{"NICE", "LENS", "", ""}});
    for (const char* e : {"NICE", "LENS"}) c.joueur(e, 80);  // 80 records, the others as never written
    return c;
  }

  // NICE's first two players, by surname and first name.
  static fixtures::Championnat deuxjoueurs(std::pair<const char*, const char*> un,
                                           std::pair<const char*, const char*> deux) {
    fixtures::Championnat c = equipes();
    c.joueur("NICE", 1).nom = un.first;
    c.joueur("NICE", 1).prenom = un.second;
    c.joueur("NICE", 2).nom = deux.first;
    c.joueur("NICE", 2).prenom = deux.second;
    return c;
  }

  // Writes and opens the championship and an empty lists file; NICE is the current team.
  void ouvrir(const fixtures::Championnat& c) {
    dossier = d.chemin("Essai.~6K");
    QDir().mkpath(dossier);
    c.ouvrir(dossier);
    fichier(numero::optlist).ouvrir(d.chemin("Optlist.BRL"), OptlistRec::longueur);
    for (int n = 1; n <= 11; ++n) ecrireenr(numero::optlist, n, OptlistRec());
    G().nomequipe = "NICE";
    chercherequipe();
    lireparametres();
  }
  void liste(int n, const QStringList& elements, const std::vector<float>& montants = {}) {
    OptlistRec l;
    for (int k = 0; k < elements.size(); ++k) l.elements[size_t(k)] = elements[k];
    for (size_t k = 0; k < montants.size(); ++k) l.valeurs[k] = montants[k];
    ecrireenr(numero::optlist, n, l);
  }

  // Loaded and shown; activation, unreliable offscreen, is what ouvr does.
  jox* charger() {
    auto* w = qobject_cast<jox*>(fenetres::afficher("jox"));
    EXPECT_NE(w, nullptr);
    if (w) {
      w->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(w));
      w->ouvr();
    }
    return w;
  }

  // The championship opened, the window loaded, and the card of the list's line `ligne` shown.
  jox* carte(const fixtures::Championnat& c, int ligne) {
    ouvrir(c);
    jox* w = charger();
    if (w) {
      w->g3()->SetActiveCell(1, ligne);
      w->ouvr();
    }
    return w;
  }

  // A character as the keyboard sends it, with its text (accented ones included).
  static void frappe(QChar c) {
    QWidget* cible = QApplication::focusWidget();
    ASSERT_NE(cible, nullptr);
    const int touche = c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode());
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, QString(c));
    QApplication::sendEvent(cible, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, QString(c));
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : cible, &relache);
  }
  // Typed into a cell, then Enter.
  static void taper(Grille* g, int col, int row, const QString& texte) {
    g->SetActiveCell(col, row);
    g->vue()->setFocus();
    for (QChar c : texte) frappe(c);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  static void touche(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), k, m);
  }

  QByteArray octets(const QString& nom) const {
    QFile f(dossier + "/" + nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Bytes of record n of a file, by its record length.
  QByteArray fiche(const QString& nom, int n, int longueur = 1156) const {
    return octets(nom).mid(qsizetype(n - 1) * longueur, longueur);
  }
  // A field of record n of a players file, by its offset and width in the table.
  QByteArray champ(int n, int offset, int largeur, const QString& nom = "J01.BRL") const {
    return fiche(nom, n).mid(offset, largeur);
  }
  static QByteArray texte(const char* t, int largeur) {
    QByteArray b(t);
    return b.leftJustified(largeur, ' ', true);
  }
  static int16_t entier(const QByteArray& b) { return octets::lireInt16(b.constData()); }
  // A photo record written from the table of the photo file: the picture's
  // path on 90 characters, then width, height, fit flag, top and left.
  static QByteArray fichephoto(const QString& chemin, int16_t largeur, int16_t hauteur, int16_t etirer,
                               int16_t haut, int16_t gauche) {
    QByteArray b = chemin.toLatin1().leftJustified(90, ' ', true);
    for (int16_t v : {largeur, hauteur, etirer, haut, gauche}) {
      b.append(char(v & 0xFF));
      b.append(char((v >> 8) & 0xFF));
    }
    return b;
  }
  // A photo file of 81 records: the empty frame, and `fiches` put in place (record number from 1).
  void fichierphotos(const QString& nom, const std::map<int, QByteArray>& fiches,
                     const QString& championnat = QString()) const {
    QByteArray b;
    for (int n = 1; n <= 81; ++n) b += fiches.count(n) ? fiches.at(n) : fichephoto("", 2000, 2200, -1, 2500, 5500);
    QFile f((championnat.isEmpty() ? dossier : championnat) + "/" + nom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
  }
  // A picture file of that size in pixels, in the test's folder.
  QString image(const QString& nom, int largeur = 60, int hauteur = 80) const {
    QImage im(largeur, hauteur, QImage::Format_RGB32);
    im.fill(QColor(40, 120, 200));
    const QString chemin = d.chemin(nom);
    im.save(chemin);
    return chemin;
  }
  // Field of photo record n by its offset: a 16-bit number.
  int16_t photo(int n, int offset, const QString& nom = "Photo01.BRL") const {
    return entier(fiche(nom, n, 100).mid(offset, 2));
  }

  // A blank player record as the table defines it: texts blank, numbers 0.
  static QByteArray fichevierge() {
    QByteArray b(1156, ' ');
    for (auto [o, l] : {std::pair{1099, 10}, {1119, 2}, {1146, 10}}) b.replace(o, l, QByteArray(l, '\0'));
    return b;
  }
};
