// Delete in the grid windows whose key rule has a Delete command: pressed in a
// cell's editor it deletes a character of the typing, and neither another cell,
// the clipboard nor a file changes; pressed on the cells it still runs the command.
#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <functional>
#include <map>

#include "core/fichdiversrec.h"
#include "core/fichierscrees.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/optlistrec.h"
#include "platform/grille/grille.h"
#include "tests/app/planprevu.h"
#include "tests/app/saisonouverte.h"

namespace {

struct CasSuppr {
  const char* fenetre;
  const char* grille;
  int col, row;
  const char* tape = "abc";  // typed over the cell, then Left, Delete, Enter; empty: Delete on the cell
  std::function<void(QWidget*, Grille&)> preparer = {};
};

// The files the windows write their changes into, open on their numbers.
void optionssuppr(QWidget*, Grille&) {
  G().dossierappli = G().dossiercommun;
  fichier(numero::optlist).ouvrir(G().dossiercommun + QStringLiteral("/Optlist.BRL"), OptlistRec::longueur);
}
void systemessuppr(QWidget*, Grille&) {
  fichier(numero::divers).ouvrir(cheminCourant(QStringLiteral("FichDivers.BRL")), FichDiversRec::longueur);
  initfichdivers(0);
}
void plansuppr(QWidget* w, Grille&) { nouveauplan(*static_cast<previ*>(w)); }

// Every file under the folder, by path, with its bytes.
std::map<QString, QByteArray> fichierssuppr(const QString& racine) {
  std::map<QString, QByteArray> f;
  for (QDirIterator i(racine, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); i.hasNext();) {
    QFile x(i.next());
    f[x.fileName()] = x.open(QIODevice::ReadOnly) ? x.readAll() : QByteArray("?");
  }
  return f;
}

std::vector<CasSuppr> cassuppr() {
  return {
      {"datrenc", "g1", 9, 3},  // « Lieu » of a match
      {"listejo", "g1", 1, 1},
      {"butj", "g1", 1, 1},
      {"butj", "g2", 1, 1},
      {"entrain", "g1", 1, 1},
      // The options' first letters go up.
      {"optld", "g1", 1, 1, "Abc", optionssuppr},
      {"stabut", "g1", 1, 1},
      {"Syntclub", "g1", 2, 3},
      {"journtotal", "g1", 1, 1},
      {"fmatch", "g1", 1, 1},
      {"previ", "g1", 2, 8, "abc", plansuppr},
      {"sysjeu", "g1", 1, 1, "abc", systemessuppr},
      {"eff", "g1", 1, 1},
      {"webb", "g2", 1, 1},
      {"chapmtotal", "g1", 1, 1, ""},
  };
}

}  // namespace

TEST_F(FenetresSurSaison, SupprDansLEditeurNEffaceQueLaSaisie) {
  auto essayer = [&](const CasSuppr& c) {
    saisonouverte();
    QPointer<QWidget> w = montrer(QString::fromLatin1(c.fenetre));
    ASSERT_TRUE(w);
    Grille* g = w->findChild<Grille*>(QString::fromLatin1(c.grille));
    ASSERT_NE(g, nullptr);
    if (c.preparer) c.preparer(w, *g);
    if (g->MaxRows() < c.row + 1) g->setMaxRows(c.row + 1);
    g->SetText(c.col, c.row, "ancien");
    g->SetText(c.col, c.row + 1, "voisin");
    const int lignes = g->MaxRows();
    QGuiApplication::clipboard()->setText("presse");
    const auto avant = fichierssuppr(d.racine());
    g->SetActiveCell(c.col, c.row);
    g->vue()->setFocus();
    const QString tape = QString::fromLatin1(c.tape);
    {
      RepondeurScripte r;
      for (QChar k : tape) QTest::keyClick(QApplication::focusWidget(), k.toLatin1());
      if (!tape.isEmpty()) {
        EXPECT_TRUE(g->EditMode());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
      }
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
      if (!tape.isEmpty()) {
        QWidget* e = QApplication::focusWidget();
        // A several-line cell's editor ends with Ctrl+Enter.
        auto* lignes = qobject_cast<QPlainTextEdit*>(e);
        auto* ligne = qobject_cast<QLineEdit*>(e);
        ASSERT_TRUE(ligne || lignes);
        EXPECT_EQ(ligne ? ligne->text() : lignes->toPlainText(), tape.left(2));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "presse");
        EXPECT_TRUE(fichierssuppr(d.racine()) == avant);
        QTest::keyClick(e, Qt::Key_Return, lignes ? Qt::ControlModifier : Qt::NoModifier);
      }
    }
    EXPECT_EQ(g->GetText(c.col, c.row), tape.left(2));
    EXPECT_EQ(g->GetText(c.col, c.row + 1), "voisin");
    EXPECT_EQ(g->MaxRows(), lignes);
  };
  for (const CasSuppr& c : cassuppr()) {
    SCOPED_TRACE(std::string(c.fenetre) + " " + c.grille);
    essayer(c);
    RepondeurQuiDecline muet;
    dechargertout();
  }
}
