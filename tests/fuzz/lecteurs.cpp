// Mutation fuzzing of the readers of outside files, run by hand (script/fuzz),
// never by ctest: the grid file format, the Excel sheet reader, the typed
// records of PARA.BRL, the chart library, and the record files read whole by
// the standings (day files) and the settings record. Each round takes a valid
// file, mutates it, and reads it; a crash or a sanitizer report stops the run,
// a read slower than a second is counted and reported.
//
//   fuzz_lecteurs [rounds per reader] [seed]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <random>

#include "core/classemrec.h"
#include "core/globales.h"
#include "core/journrec.h"
#include "core/parametres.h"
#include "core/reglagesrec.h"
#include "platform/graphique/bibliotheque.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/grille/exportgrille.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "platform/grille/lectureclasseur.h"
#include "platform/grille/stockcellules.h"
#include "standings/equipes.h"
#include "standings/journeeslues.h"
// The workbook builder of the tests, compiled into this program (the tests'
// support library brings a test main of its own).
#include "support/classeurs.cpp"

namespace {

std::mt19937_64 hasard;

int tirer(int n) { return n <= 0 ? 0 : int(hasard() % uint64_t(n)); }

// A few random edits: bytes changed, set to edge values, inserted, removed, repeated, or the tail cut.
QByteArray muter(QByteArray b) {
  static const char bords[] = {0, 1, 0x7F, char(0x80), char(0xFF), char(0xFE), 0x3F};
  const int n = 1 + tirer(8);
  for (int k = 0; k < n; ++k) {
    const int p = tirer(int(b.size()) + 1);
    switch (tirer(7)) {
      case 0: if (p < b.size()) b[p] = char(b[p] ^ (1 << tirer(8))); break;
      case 1: if (p < b.size()) b[p] = char(tirer(256)); break;
      case 2: if (p < b.size()) b[p] = bords[tirer(int(sizeof bords))]; break;
      case 3: b.insert(p, QByteArray(1 + tirer(16), char(tirer(256)))); break;
      case 4: b.remove(p, 1 + tirer(32)); break;
      case 5: b.insert(p, b.mid(tirer(int(b.size())), 1 + tirer(64))); break;
      default: if (tirer(4) == 0) b.truncate(p); break;
    }
  }
  return b;
}

struct Bilan {
  const char* lecteur;
  qint64 tours = 0, lents = 0, pire = 0;
};

void tourner(Bilan& b, qint64 tours, const std::function<void()>& lire) {
  for (qint64 i = 0; i < tours; ++i) {
    QElapsedTimer t;
    t.start();
    try {
      lire();
    } catch (const std::exception&) {
      // A refusal by exception is an answer, not a fault.
    }
    const qint64 ms = t.elapsed();
    b.pire = std::max(b.pire, ms);
    if (ms > 1000) ++b.lents;
    ++b.tours;
  }
  std::printf("%-22s %10lld tours, %lld lents (> 1 s), le plus long %lld ms\n", b.lecteur,
              static_cast<long long>(b.tours), static_cast<long long>(b.lents), static_cast<long long>(b.pire));
  std::fflush(stdout);
}

QByteArray grilleexemple() {
  Grille g;
  g.setMaxCols(5);
  g.setMaxRows(8);
  g.setColHeaderRows(2);
  g.setColWidth(2, 2345);
  for (int r = 1; r <= 8; ++r)
    for (int c = 1; c <= 5; ++c) g.SetText(c, r, QStringLiteral("L%1C%2 é").arg(r).arg(c));
  g.setCol(3);
  g.setRow(-1);
  g.setCellType(typecellule::reel);
  return fichiergrille::ecrire(g.stock());
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const qint64 tours = argc > 1 ? QByteArray(argv[1]).toLongLong() : 10000;
  hasard.seed(argc > 2 ? QByteArray(argv[2]).toULongLong() : 17);
  QTemporaryDir dossier;
  G().repertoirecourant = dossier.path();

  Bilan grille{"fichier de grille"};
  const QByteArray g = grilleexemple();
  tourner(grille, tours, [&] {
    StockCellules s;
    fichiergrille::lire(muter(g), s);
  });

  Bilan classeur{"feuille Excel"};
  const QByteArray document = classeurs::feuille(
      R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Équipe</t></is></c><c r="B1"><v>12.5</v></c></row>)"
      R"(<row r="3"><c r="C3" t="s"><v>0</v></c><c r="D3" t="str"><f>A1</f><v>a_x000D_b</v></c></row>)");
  const QString xlsx = dossier.filePath(QStringLiteral("f.xlsx"));
  tourner(classeur, tours, [&] {
    classeurs::Entrees e = classeurs::classeurMinimal(muter(document));
    e.push_back({QStringLiteral("xl/sharedStrings.xml"),
                 muter(R"(<sst><si><t>Lyon</t></si><si><r><t>a</t></r></si></sst>)")});
    classeurs::ecrireZip(xlsx, e);
    lectureclasseur::FeuilleLue f;
    lectureclasseur::lireFeuille(xlsx, 0, f);
  });

  Bilan para{"PARA.BRL"};
  creerparametres(0);
  fichier(numero::para).fermer();
  QFile pf(dossier.filePath(QStringLiteral("PARA.BRL")));
  pf.open(QIODevice::ReadOnly);
  const QByteArray p = pf.readAll();
  pf.close();
  tourner(para, tours, [&] {
    const QByteArray m = muter(p);
    const BilanParametres b = examinerparametres(m);
    revisionancienne(b.revision);
    for (int n = 0; n + ParaRec::longueur <= m.size() && n < 7 * ParaRec::longueur; n += ParaRec::longueur) {
      ParaRec r;
      r.lire(m.constData() + n);
      for (int i = 0; i < ParaRec::nombre; ++i) r[i].versentier();
    }
  });

  Bilan bibliotheque{"bibliothèque de graphiques"};
  const QString gsp = dossier.filePath(QStringLiteral("Buts.GSP"));
  graphique::enregistrerDefinition(gsp, QStringLiteral("Buts.bmp"), ModeleGraphique());
  QFile bf(gsp);
  bf.open(QIODevice::ReadOnly);
  const QByteArray bib = bf.readAll();
  bf.close();
  tourner(bibliotheque, tours / 4, [&] {
    QFile f(gsp);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(muter(bib));
    f.close();
    ModeleGraphique m;
    graphique::chargerDefinition(gsp, QStringLiteral("Buts.bmp"), m);
  });

  Bilan enregistrements{"journées et réglages"};
  QByteArray jour;
  for (int k = 0; k < 3; ++k) {
    JournRec m;
    m.equipedom = QStringLiteral("NICE");
    m.equipeext = QStringLiteral("LENS");
    m.butsdom = QStringLiteral("2");
    m.butsext = QStringLiteral("1");
    QByteArray r(JournRec::longueur, '\0');
    m.ecrire(r.data());
    jour += r;
  }
  QByteArray equipes;
  for (const char* n : {"NICE", "LENS", "METZ", "BREST", "LYON", "LILLE"}) {
    ClassemRec e;
    e.nomequipe = QString::fromLatin1(n);
    QByteArray r(ClassemRec::longueur, '\0');
    e.ecrire(r.data());
    equipes += r;
  }
  tourner(enregistrements, tours / 4, [&] {
    QFile f(dossier.filePath(QStringLiteral("JOURN01.BRL")));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(muter(jour));
    f.close();
    QFile c(dossier.filePath(QStringLiteral("CLASSEM.BRL")));
    c.open(QIODevice::WriteOnly | QIODevice::Truncate);
    c.write(muter(equipes));
    c.close();
    fichier(numero::classem).ouvrir(c.fileName(), ClassemRec::longueur);
    G().nbequipes = int16_t(fichier(numero::classem).nombreEnregistrements());
    const EquipesLues eq = lireequipes();
    JourneesLues j(eq, 3);
    j.journee(1);
    QByteArray reglages = muter(QByteArray(ReglagesRec::longueur, ' '));
    reglages.resize(ReglagesRec::longueur);
    ReglagesRec r;
    r.lire(reglages.constData());
  });
  return 0;
}
