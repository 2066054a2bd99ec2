// Mutation fuzzing of the readers of outside files, run by hand (script/fuzz),
// never by ctest. Each case of the table takes a valid file, mutates it, and
// reads it as the program does, then hands what was read to the code that
// uses it (the grids a sheet shows, the tallies, the layouts ...); a crash or
// a sanitizer report stops the run, a read slower than a second is counted
// and reported. Readers that work on a file by name read it from the
// program's own temporary championship folder.
//
// The club windows' cases run the window itself, built once, on each mutated
// file: what it does with the cells it reads is part of the reading.
//
//   fuzz_lecteurs [rounds per reader] [seed] [cases: names, comma-separated]
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>
#include <functional>
#include <random>

#include "club/othermatches/horschampionnat.h"
#include "club/sheet/fichiersclub.h"
#include "club/sheet/leclub.h"
#include "clubadmin/callups/convoca.h"
#include "clubadmin/pitches/gesterrain.h"
#include "clubadmin/fees/comptecotis.h"
#include "clubadmin/fees/fichiercotis.h"
#include "core/absentsrec.h"
#include "core/astuces.h"
#include "core/boutonimage.h"
#include "core/butcoupesrec.h"
#include "core/buteurs.h"
#include "core/butrec.h"
#include "core/classemrec.h"
#include "core/enregistrements.h"
#include "core/comporec.h"
#include "core/equiprec.h"
#include "core/fichdiversrec.h"
#include "core/fichieraleatoire.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/joueursrec.h"
#include "core/journees.h"
#include "core/journrec.h"
#include "core/lectureprivee.h"
#include "core/lectureunique.h"
#include "core/logo.h"
#include "core/lecturesprivees.h"
#include "core/listesoptions.h"
#include "core/ljxrec.h"
#include "core/loupesrec.h"
#include "core/optld.h"
#include "core/parametres.h"
#include "core/lecturesprivees.h"
#include "core/photorec.h"
#include "core/photos.h"
#include "core/reglagesrec.h"
#include "core/reliqrec.h"
#include "core/sources.h"
#include "core/tablhorec.h"
#include "core/textures.h"
#include "matchdays/commentaires.h"
#include "matchsheets/absenceslongues.h"
#include "matchsheets/absencesponctuelles.h"
#include "matchsheets/contenufeuille.h"
#include "matchsheets/conventionsfeuille.h"
#include "matchsheets/editionfeuille.h"
#include "matchsheets/feuilleimprimee.h"
#include "matchsheets/lignesrecherche.h"
#include "platform/graphique/bibliotheque.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/grille/exportgrille.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "platform/grille/lectureclasseur.h"
#include "platform/grille/sousfluxxls.h"
#include "platform/grille/stockcellules.h"
#include "platform/texteriche/rtf.h"
#include "platform/ui/dialogues.h"
#include "players/copieequipe.h"
#include "players/fichejoueurs.h"
#include "players/fichiercarriere.h"
#include "players/fichierliste.h"
#include "players/infosjoueurs.h"
#include "players/pagesimages.h"
#include "players/phot.h"
#include "players/photojoueur.h"
#include "scorers/buts.h"
#include "scorers/classementpasseurs.h"
#include "scorers/compterbuteurs.h"
#include "scorers/statsloupes.h"
#include "squad/compo.h"
#include "squad/planprevi.h"
#include "squad/remplissageeffectif.h"
#include "squad/systemes.h"
#include "squad/tableauhonneur.h"
#include "training/seance.h"
#include "welcome/accesweb.h"
#include "welcome/entree.h"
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

// Record files are mostly numbers and blank-padded texts: besides the
// byte edits, whole 16-bit fields are set to the values that break counts
// and indexes.
QByteArray muterenregistrements(QByteArray b) {
  b = muter(b);
  static const int16_t valeurs[] = {0, -1, 1, 2, 9, 10, 11, 15, 16, 17, 30, 31, 60, 61, 65, 66, 80, 81, 100,
                                    101, 999, 32767, -32768};
  const int n = tirer(4);
  for (int k = 0; k < n && b.size() >= 2; ++k) {
    const int p = tirer(int(b.size()) - 1);
    const int16_t v = valeurs[tirer(int(sizeof valeurs / sizeof valeurs[0]))];
    b[p] = char(v & 0xFF);
    b[p + 1] = char((v >> 8) & 0xFF);
  }
  return b;
}

// One record files are refused whole at another length: half of the rounds
// keep the length, so that the fields' checks and what follows them run too.
QByteArray muterunique(const QByteArray& b) {
  QByteArray m = muterenregistrements(b);
  if (tirer(2)) m = m.leftJustified(b.size(), '\0', true);
  return m;
}

// Values that break the chart reader's counts, indexes, colours and sizes.
QJsonValue valeurjson() {
  static const double nombres[] = {0,    -1,    1,          2,          9,           10,   11,     16,
                                   17,   100,   255,        256,        32767,       32768, 65535, 2147483647.0,
                                   2147483648.0, -2147483649.0, 1e15, 1e300, -1e300, 1e-300, 0.5, -0.5};
  const auto nombre = [] { return nombres[tirer(int(std::size(nombres)))]; };
  switch (tirer(9)) {
    case 0: case 1: case 2: return nombre();
    case 3: return QJsonValue();
    case 4: return bool(tirer(2));
    case 5: return QString(tirer(4) ? 1 + tirer(12) : 300 + tirer(3000), QChar(u"aé\t-9名"[tirer(6)]));
    case 6: return QString::number(nombre());
    case 7: {
      QJsonArray a;
      const int n = tirer(4) ? tirer(6) : 100 + tirer(900);
      for (int i = 0; i < n; ++i) a.append(nombre());
      return a;
    }
    default: return QJsonObject();
  }
}

int noeuds(const QJsonValue& v) {
  int n = 1;
  if (v.isObject())
    for (const QJsonValue& e : v.toObject()) n += noeuds(e);
  if (v.isArray())
    for (const QJsonValue& e : v.toArray()) n += noeuds(e);
  return n;
}

// One edit at node `cible` (numbered depth first): a value replaced, a member
// or an element removed, added or repeated.
QJsonValue retoucher(const QJsonValue& v, int& rang, int cible) {
  const bool ici = rang++ == cible;
  if (v.isObject()) {
    QJsonObject o = v.toObject();
    if (ici) {
      const QStringList cles = o.keys();
      switch (tirer(4)) {
        case 0: if (!cles.isEmpty()) o.remove(cles[tirer(int(cles.size()))]); return o;
        case 1: o.insert(cles.isEmpty() || tirer(2) ? QStringLiteral("x%1").arg(tirer(20)) : cles[tirer(int(cles.size()))] + u'_',
                         valeurjson());
                return o;
        case 2: return valeurjson();
        default: break;
      }
    }
    for (auto it = o.begin(); it != o.end(); ++it) it.value() = retoucher(it.value(), rang, cible);
    return o;
  }
  if (v.isArray()) {
    QJsonArray a = v.toArray();
    if (ici) {
      switch (tirer(4)) {
        case 0: if (!a.isEmpty()) a.removeAt(tirer(int(a.size()))); return a;
        case 1: a.insert(tirer(int(a.size()) + 1), a.isEmpty() ? valeurjson() : a.at(tirer(int(a.size())))); return a;
        case 2: return valeurjson();
        default: a.append(valeurjson()); return a;
      }
    }
    for (qsizetype i = 0; i < a.size(); ++i) a[i] = retoucher(a.at(i), rang, cible);
    return a;
  }
  return ici ? valeurjson() : v;
}

// A JSON document edited inside (values and structure) and written again, so
// that it still parses and reaches the reader behind the parser.
QByteArray muterjson(const QJsonObject& racine) {
  QJsonValue v = racine;
  const int n = 1 + tirer(4);
  for (int k = 0; k < n; ++k) {
    int rang = 0;
    v = retoucher(v, rang, 1 + tirer(noeuds(v) - 1));
  }
  return QJsonDocument(v.toObject()).toJson(tirer(2) ? QJsonDocument::Indented : QJsonDocument::Compact);
}

// A GIF of one pixel, written by hand: Qt writes none.
const QByteArray gifminuscule = QByteArray::fromHex(
    "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");

struct Bilan {
  const char* lecteur;
  qint64 tours = 0, lents = 0, pire = 0;
};

// The process's resident memory in MB, to tell each case's growth (the
// sanitizer's stores only grow): what a longer run would reach is read from it.
long long memoire() {
  long long pages = 0, residentes = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%lld %lld", &pages, &residentes) != 2) residentes = 0;
    std::fclose(f);
  }
  return residentes * 4096 / (1024 * 1024);
}

void tourner(Bilan& b, qint64 tours, const std::function<void()>& lire) {
  const long long avant = memoire();
  QElapsedTimer total;
  total.start();
  for (qint64 i = 0; i < tours; ++i) {
    QElapsedTimer t;
    t.start();
    try {
      lire();
    } catch (const std::exception&) {
      // A refusal by exception is an answer, not a fault.
    }
    // A window kept from round to round posts updates and queued calls: they run
    // here, as the event loop would, or the queue grows until it is a report itself.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const qint64 ms = t.elapsed();
    b.pire = std::max(b.pire, ms);
    if (ms > 1000) ++b.lents;
    ++b.tours;
    // A sanitizer report ends the run at once: the rounds done so far are told as it goes.
    if (b.tours % 10000 == 0) {
      std::printf("%-28s %10lld tours ... %lld Mo\n", b.lecteur, static_cast<long long>(b.tours), memoire());
      std::fflush(stdout);
    }
  }
  std::printf("%-28s %10lld tours, %lld lents (> 1 s), le plus long %lld ms, en tout %lld s, mémoire %lld -> %lld Mo\n",
              b.lecteur, static_cast<long long>(b.tours), static_cast<long long>(b.lents),
              static_cast<long long>(b.pire), static_cast<long long>(total.elapsed() / 1000), avant, memoire());
  std::fflush(stdout);
}

// Every box a reader might raise is answered at once (OK, or cancel for a
// question that takes a text), so that nothing waits for a user.
class RepondeurMuet : public ui::Repondeur {
 public:
  ui::Reponse repondre(const ui::Boite&, QDialog*) override { return {}; }
};

// Qt's and libpng's warnings on damaged input are expected by the thousand.
void silence(QtMsgType, const QMessageLogContext&, const QString&) {}

void ecrirefichier(const QString& chemin, const QByteArray& octets) {
  QFile f(chemin);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(octets);
  f.close();
}

QByteArray lirefichier(const QString& chemin) {
  QFile f(chemin);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

template <class Rec>
QByteArray octetsde(const QVector<Rec>& enregistrements) {
  QByteArray r;
  for (const Rec& e : enregistrements) {
    QByteArray b(Rec::longueur, '\0');
    e.ecrire(b.data());
    r += b;
  }
  return r;
}

template <class Rec>
QVector<Rec> decoder(const QByteArray& octets) {
  QVector<Rec> r;
  for (qsizetype n = 0; n + Rec::longueur <= octets.size(); n += Rec::longueur) {
    r.push_back(Rec());
    r.back().lire(octets.constData() + n);
  }
  return r;
}

int entiers(const QByteArray& octets, int longueur) { return int(octets.size() / longueur); }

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

const QString noms[] = {QStringLiteral("DUPONT"), QStringLiteral("MARTIN"), QStringLiteral("LEGRAND"),
                        QStringLiteral("N'DIAYE"), QStringLiteral("ÉLOI")};

QVector<EquipRec> feuillesexemple() {
  QVector<EquipRec> r;
  for (int d = 0; d < 3; ++d) {
    EquipRec f;
    f.vider();
    for (int i = 0; i < 11; ++i) {
      f.titulaires[size_t(i)] = noms[i % 5] + QStringLiteral(" J.") + (i == 0 ? QStringLiteral(" (CAP.)") : QString());
      f.notestitulaires[size_t(i)] = 5.5f + float(i % 3);
    }
    for (int j = 0; j < 5; ++j) f.remplacants[size_t(j)] = noms[j] + QStringLiteral(" R.");
    for (int k = 0; k < 3; ++k) {
      f.sortants[size_t(k)] = f.titulaires[size_t(k + 5)];
      f.entrants[size_t(k)] = f.remplacants[size_t(k)];
      f.minutessortie[size_t(k)] = int16_t(60 + 10 * k);
      f.codessortie[size_t(k)] = k == 1 ? QStringLiteral("B") : (k == 2 ? QStringLiteral("C") : QString());
      f.motifssortie[size_t(k)] = QStringLiteral("Tactique");
      f.notesentrants[size_t(k)] = 6;
    }
    f.avertis[0] = f.titulaires[3];
    f.minutesavertissement[0] = 33;
    f.motifsavertissement[0] = QStringLiteral("Contestation");
    for (int i = 0; i < 6; ++i) f.infosmatch[size_t(i)] = QStringLiteral("Info %1").arg(i);
    for (int i = 0; i < 7; ++i) f.valeursmatch[size_t(i)] = float(i * 3);
    f.compteursmatch[0] = 90;
    f.compteursmatch[1] = 12;
    f.compteursmatch[3] = 94;
    f.commentaire = QStringLiteral("Bon match d'ensemble.\r\nDeuxième mi-temps difficile, été.");
    r.push_back(f);
  }
  return r;
}

QVector<JoueursRec> joueursexemple() {
  QVector<JoueursRec> r;
  for (int i = 0; i < 8; ++i) {
    JoueursRec j;
    j.nom = noms[i % 5];
    j.prenom = QStringLiteral("Jean%1").arg(i);
    j.datenaissance = QStringLiteral("%1/03/199%2").arg(10 + i).arg(i);
    j.auclubdepuis = QStringLiteral("201%1").arg(i);
    j.datelicence = QStringLiteral("01/09/2020");
    j.numlicence = QStringLiteral("L%1").arg(1000 + i);
    j.categorie = QStringLiteral("Seniors");
    j.poste = QStringLiteral("Milieu");
    j.dossard = int16_t(i + 1);
    j.zones[10] = QStringLiteral("Ligne libre");
    r.push_back(j);
  }
  r.resize(JoueursRec::nbfiches);
  r[70].nom = QStringLiteral("ARBITRE");
  r[70].poste = QStringLiteral("Président");
  return r;
}

QVector<PhotoRec> photosexemple() {
  QVector<PhotoRec> r(PhotoRec::nbfiches);
  for (int i = 0; i < r.size(); i += 7) {
    r[i].photo = QStringLiteral("photos/joueur%1.jpg").arg(i);
    r[i].largeur = 2000;
    r[i].hauteur = 2200;
    r[i].haut = 2500;
    r[i].gauche = 5500;
    r[i].etirer = -1;
  }
  return r;
}

QVector<ButRec> butsexemple() {
  QVector<ButRec> r;
  for (int d = 0; d < 4; ++d) {
    ButRec b;
    b.lieu = d % 2 ? QStringLiteral("E") : QStringLiteral("D");
    for (int i = 0; i < 4; ++i) {
      b.buteurs[size_t(i)] = noms[(i + d) % 5];
      b.minutes[size_t(i)] = int16_t(10 + 20 * i);
      b.natures[size_t(i)] = int16_t(i == 3 ? buts::contresoncamp : i + 1);
      b.origines[size_t(i)] = QStringLiteral("Corner");
      b.passeurs[size_t(i)] = noms[(i + d + 1) % 5];
    }
    r.push_back(b);
  }
  return r;
}

QVector<LoupesRec> loupesexemple() {
  QVector<LoupesRec> r;
  for (int d = 0; d < 3; ++d) {
    LoupesRec l;
    for (int i = 0; i < 9; ++i) {
      l.joueurs[size_t(i)] = noms[(i + d) % 5];
      l.minutes[size_t(i)] = int16_t(5 * i + 1);
      l.actions[size_t(i)] = int16_t(1 + i % 7);
    }
    r.push_back(l);
  }
  return r;
}

QVector<AbsentsRec> absentsexemple() {
  QVector<AbsentsRec> r;
  for (int d = 0; d < 3; ++d) {
    AbsentsRec a;
    a.vider();
    for (int i = 0; i < 6; ++i) {
      a.absents[size_t(i)] = noms[(i + d) % 5] + QStringLiteral(" J.");
      a.motifs[size_t(i)] = QString::fromUtf8(absencesponctuelles::motifs[size_t((i + d) % absencesponctuelles::nbmotifs)]);
    }
    r.push_back(a);
  }
  return r;
}

QVector<ClassemRec> equipesexemple() {
  QVector<ClassemRec> r;
  for (const char* n : {"NICE", "LENS", "METZ", "BREST", "LYON", "LILLE"}) {
    ClassemRec e;
    e.nomequipe = QString::fromLatin1(n);
    r.push_back(e);
  }
  return r;
}

// A document with what the notes and comments use: fonts, sizes, colours,
// bold and the rest, indents, bullets, raised text, Unicode, a picture.
QByteArray rtfexemple() {
  QTextDocument d;
  QTextCursor c(&d);
  QTextCharFormat gras;
  gras.setFontWeight(QFont::Bold);
  gras.setFontFamilies({QStringLiteral("Arial")});
  gras.setFontPointSize(14);
  gras.setForeground(QColor(200, 0, 0));
  c.insertText(QStringLiteral("Titre gras é à ç"), gras);
  QTextBlockFormat b;
  b.setLeftMargin(30);
  b.setRightMargin(10);
  b.setAlignment(Qt::AlignHCenter);
  c.insertBlock(b);
  QTextCharFormat i;
  i.setFontItalic(true);
  i.setFontUnderline(true);
  i.setFontStrikeOut(true);
  i.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
  c.insertText(QStringLiteral("italique Ωmega 名前\tTab"), i);
  c.insertBlock();
  texteriche::poserpuce(c, true, 360);
  c.insertText(QStringLiteral("une puce"));
  c.insertBlock();
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(Qt::blue);
  c.insertImage(image);
  c.insertText(QString(QChar::LineSeparator) + QStringLiteral("fin"));
  return texteriche::ecrire(&d);
}

// Bits of RTF written by other word processors that the reader skips or
// bounds: fields, objects, metafiles, binary runs, Unicode with fallbacks, deep groups.
const QByteArray rtfetranger =
    R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\froman Times New Roman;}})"
    R"({\colortbl;\red255\green0\blue0;}{\*\generator Autre;}\pard\qj\li720\ri360\fi-360 )"
    R"({\field{\*\fldinst HYPERLINK "http://x"}{\fldrslt lien}}\par)"
    R"({\object\objemb{\*\objdata 0105}}{\pict\wmetafile8\picw1000\pich1000 0100090000}\par)"
    R"({\pict\pngblip\picwgoal99999\pichgoal99999 89504e47}\uc1\u8364?\u-4064?\'e9\'80 )"
    R"(\bin4 abcd {{{{{{{{{{deep}}}}}}}}}}\up6 haut\dn4 bas\tab\line\cf1\highlight1 x\par})";

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  qInstallMessageHandler(silence);
  const qint64 tours = argc > 1 ? QByteArray(argv[1]).toLongLong() : 10000;
  hasard.seed(argc > 2 ? QByteArray(argv[2]).toULongLong() : 17);
  const QStringList choisis = argc > 3 ? QString::fromLocal8Bit(argv[3]).split(u',') : QStringList();
  RepondeurMuet muet;
  ui::installerRepondeur(&muet);

  // The common folder with its lists and careers, and one championship in it.
  QTemporaryDir racine;
  const QString commun = racine.filePath(QStringLiteral("commun"));
  const QString champ = commun + QStringLiteral("/Essai.~6K");
  QDir().mkpath(champ);
  QDir().mkpath(commun + QStringLiteral("/Divers"));
  QDir().mkpath(commun + QStringLiteral("/Joueurs"));
  G().dossiercommun = commun;
  G().repertoirecourant = champ;
  QDir dossier(champ);
  auto chemin = [&](const QString& nom) { return dossier.filePath(nom); };
  const QByteArray octetsequipes = octetsde(equipesexemple());
  auto poserequipes = [&](const QByteArray& octets) {
    ecrirefichier(chemin(QStringLiteral("CLASSEM.BRL")), octets);
    fichier(numero::classem).ouvrir(chemin(QStringLiteral("CLASSEM.BRL")), ClassemRec::longueur);
    G().nbequipes = int16_t(fichier(numero::classem).nombreEnregistrements());
  };
  poserequipes(octetsequipes);

  struct Cas {
    const char* cle;
    const char* lecteur;
    int part;  // the rounds are the rounds per reader divided by it: the slow readers
    std::function<void()> tour;
    const qint64* atteints = nullptr;  // rounds that got past the parser to the reader, when counted
  };
  std::vector<Cas> table;

  const QByteArray g = grilleexemple();
  table.push_back({"grille", "fichier de grille", 1, [&] {
                     StockCellules s;
                     fichiergrille::lire(muter(g), s);
                   }});

  const QByteArray document = classeurs::feuille(
      R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Équipe</t></is></c><c r="B1"><v>12.5</v></c></row>)"
      R"(<row r="3"><c r="C3" t="s"><v>0</v></c><c r="D3" t="str"><f>A1</f><v>a_x000D_b</v></c></row>)");
  const QString xlsx = chemin(QStringLiteral("f.xlsx"));
  table.push_back({"excel", "feuille Excel", 1, [&] {
                     classeurs::Entrees e = classeurs::classeurMinimal(muter(document));
                     e.push_back({QStringLiteral("xl/sharedStrings.xml"),
                                  muter(R"(<sst><si><t>Lyon</t></si><si><r><t>a</t></r></si></sst>)")});
                     classeurs::ecrireZip(xlsx, e);
                     lectureclasseur::FeuilleLue f;
                     lectureclasseur::lireFeuille(xlsx, 0, f);
                   }});

  // What the binary workbooks' reader sends back (its library runs in a process of its own).
  lectureclasseur::FeuilleLue feuillexls;
  feuillexls.nblignes = 3;
  feuillexls.nbcolonnes = 2;
  feuillexls.cellules = {{1, 1, false, 0, QStringLiteral("Équipe")}, {2, 2, true, 12.5, {}}, {3, 1, false, 0, QStringLiteral("a")}};
  const QByteArray xls = lectureclasseur::ecrireFeuilleLue(lectureclasseur::Resultat::lue, feuillexls);
  table.push_back({"xls", "classeur Excel binaire", 1, [&] {
                     lectureclasseur::FeuilleLue f;
                     lectureclasseur::lireFeuilleLue(muter(xls), f);
                   }});

  // A workbook of Excel 4.0 (a BIFF 4 stream), read by the binary reader's program itself.
  const QByteArray biff4 = QByteArray::fromHex(
      "0904060000001000000042000200520343040200000004020b0000000000000003004e6f6d"
      "7e020a000100010000001e00000003020e0001000000000000000000000029400a000000");
  table.push_back({"biff4", "classeur Excel 4.0", 1, [&] {
                     lectureclasseur::FeuilleLue f;
                     lectureclasseur::lireFeuilleAncienne(muter(biff4), 0, f);
                   }});

  // A binary workbook whose sheet holds a chart's substream, made fit for the library by the reader's program.
  QByteArray composite = classeurs::fixture(QStringLiteral("joueurs-biff8.xls"));
  const QByteArray pied = QByteArray::fromHex("140005000200002650150005000200002646830002000100");
  composite.replace(composite.indexOf(pied), pied.size(),
                    QByteArray::fromHex("0908100000062000bb0dcc0700000000060000000a000000"));
  table.push_back({"composite", "classeur Excel binaire et son graphique", 1, [&] {
                     QByteArray m = muter(composite);
                     lectureclasseur::masquerSousFlux(m);
                   }});

  creerparametres(0);
  fichier(numero::para).fermer();
  const QByteArray p = lirefichier(chemin(QStringLiteral("PARA.BRL")));
  table.push_back({"para", "PARA.BRL", 1, [&] {
                     const QByteArray m = muter(p);
                     const BilanParametres b = examinerparametres(m);
                     revisionancienne(b.revision);
                     for (int n = 0; n + ParaRec::longueur <= m.size() && n < 7 * ParaRec::longueur;
                          n += ParaRec::longueur) {
                       ParaRec r;
                       r.lire(m.constData() + n);
                       for (int i = 0; i < ParaRec::nombre; ++i) r[i].versentier();
                     }
                   }});

  // A chart with every kind of field filled: sets, points, texts, levels, attributes.
  const QString gsp = chemin(QStringLiteral("Buts.GSP"));
  {
    ModeleGraphique m;
    m.fixerType(graphique::type::barresrelief);
    m.fixerNombreEnsembles(3);
    m.fixerNombrePoints(6);
    for (int e = 1; e <= 3; ++e) {
      m.fixerEnsembleCourant(e);
      m.fixerLegende(e, QStringLiteral("Série %1").arg(e));
      m.fixerCouleur(e, 3 + e);
      m.fixerEpaisseur(e);
      for (int p = 1; p <= 6; ++p) {
        m.fixerPointCourant(p);
        m.fixerValeurCourante(e * 1.5 + p);
      }
    }
    for (int p = 1; p <= 6; ++p) m.fixerEtiquette(p, QStringLiteral("J%1").arg(p));
    m.basculerAttribut(2, 3);
    m.fixerTitre(QStringLiteral("Buts é"));
    m.fixerTitreBas(QStringLiteral("Journées"));
    m.fixerTitreGauche(QStringLiteral("Buts"));
    m.fixerBornesY(0, 20, 4);
    m.fixerNiveauY(1, QStringLiteral("cinq"));
    m.fixerLignesStats(graphique::stats::moyenne | graphique::stats::tendance);
    m.fixerImage(QStringLiteral("fond.png"));
    graphique::enregistrerDefinition(gsp, QStringLiteral("Buts.bmp"), m);
  }
  const QByteArray bib = lirefichier(gsp);
  const QJsonObject bibjson = QJsonDocument::fromJson(bib).object();
  qint64 graphiquesatteints = 0;
  Graphique dessin;
  table.push_back({"bibliotheque", "bibliothèque de graphiques", 4, [&] {
                     // Three rounds in four edit the document and keep it JSON; the others edit its bytes, some after that.
                     const int genre = tirer(8);
                     QByteArray m = genre < 7 ? muterjson(bibjson) : bib;
                     if (genre >= 6) m = muter(m);
                     ecrirefichier(gsp, m);
                     // The library's own gate, to count the rounds that reach the chart reader.
                     const QJsonObject o = QJsonDocument::fromJson(m).object();
                     if (o.value(QStringLiteral("format")) == bibjson.value(QStringLiteral("format")) &&
                         o.value(QStringLiteral("graphiques")).toObject().contains(QStringLiteral("Buts.bmp")))
                       ++graphiquesatteints;
                     ModeleGraphique lu;
                     if (!graphique::chargerDefinition(gsp, QStringLiteral("Buts.bmp"), lu)) return;
                     // Drawn one round in sixteen, a chart of a few thousand values at most: a
                     // drawing costs fifty reads, and one of thousands of bars in relief minutes.
                     if (tirer(16) || qint64(lu.nombrePoints()) * std::max(1, lu.nombreEnsembles()) > 2000) return;
                     dessin.modele() = lu;
                     dessin.dessiner();
                     dessin.rendu(QSize(160, 120));
                   }, &graphiquesatteints});

  QVector<JournRec> matchs;
  for (int k = 0; k < 3; ++k) {
    JournRec m;
    m.equipedom = QStringLiteral("NICE");
    m.equipeext = QStringLiteral("LENS");
    m.butsdom = QStringLiteral("2");
    m.butsext = QStringLiteral("1");
    matchs.push_back(m);
  }
  const QByteArray jour = octetsde(matchs);
  table.push_back({"journees", "journées et réglages", 4, [&] {
                     ecrirefichier(chemin(QStringLiteral("JOURN01.BRL")), muter(jour));
                     poserequipes(muter(octetsequipes));
                     const EquipesLues eq = lireequipes();
                     JourneesLues j(eq, 3);
                     j.journee(1);
                     QByteArray reglages = muter(QByteArray(ReglagesRec::longueur, ' '));
                     reglages.resize(ReglagesRec::longueur);
                     ReglagesRec r;
                     r.lire(reglages.constData());
                   }});

  // Match sheets EQUIPnn: as the sheet window shows them, as the searches,
  // the tallies and the line-up read them, and the printed sheet with the
  // day's goals, absences and players.
  const QByteArray feuilles = octetsde(feuillesexemple());
  const QByteArray joueurs = octetsde(joueursexemple());
  const QByteArray butsjour = octetsde(butsexemple());
  const QByteArray absents = octetsde(absentsexemple());
  Grille imprimee;
  feuilleimprimee::modele(imprimee);
  contenufeuille::Regles regles{[](QString&, int n, int) { return n; }, [](QString& s) { return s.toUpper(); }};
  table.push_back({"feuilles", "feuilles de match (EQUIPnn)", 4, [&] {
                     const QByteArray m = muterenregistrements(feuilles);
                     ecrirefichier(chemin(QStringLiteral("EQUIP01.BRL")), m);
                     const auto lues = lignesrecherche::feuilles(1, 1, entiers(m, EquipRec::longueur) + 1);
                     if (!lues) return;
                     const CompoRec options = compo::initial();
                     for (const EquipRec& f : *lues) {
                       contenufeuille::ContenuGrilles c = contenufeuille::afficher(f, f.compteursmatch[0], regles);
                       EquipRec retour = f;
                       contenufeuille::enregistrer(c, retour, f.compteursmatch[0], [](const std::exception&) {});
                       contenufeuille::verifeq(c);
                       CompteursJoueur cj;
                       compterfeuille(f, QStringLiteral("DUPONT J."), false, cj);
                       for (int k = 1; k <= 30; ++k) conventionsfeuille::changementutilise(f, k);
                       for (int k = 1; k <= 15; ++k) conventionsfeuille::avertissementutilise(f, k);
                       compo::inscrit(f, options);
                       commentaires::depuisfeuille(f.commentaire);
                     }
                     feuilleimprimee::Donnees d;
                     d.nomequipe = QStringLiteral("NICE");
                     d.feuille = lues->isEmpty() ? EquipRec() : lues->front();
                     d.buts = decoder<ButRec>(muterenregistrements(butsjour)).value(0);
                     d.absences = decoder<AbsentsRec>(muterenregistrements(absents)).value(0);
                     d.joueurs = decoder<JoueursRec>(muterenregistrements(joueurs));
                     feuilleimprimee::Options o;
                     o.fill(true);
                     feuilleimprimee::inscr(imprimee, d, o);
                   }});

  // Players Jnn and their photos Photonn: the card's computations, the
  // moves of an insert, a delete and a sort, a paste's source file.
  const QByteArray photos = octetsde(photosexemple());
  table.push_back({"joueurs", "joueurs et photos (J, Photo)", 2, [&] {
                     const QByteArray mj = muterenregistrements(joueurs);
                     const QString cj = chemin(QStringLiteral("J01.BRL"));
                     ecrirefichier(cj, mj);
                     const QVector<JoueursRec> js = lireprive<JoueursRec>(cj, 1, JoueursRec::nbfiches).value_or(
                         QVector<JoueursRec>());
                     QVector<QString> nomsjs;
                     for (const JoueursRec& j : js) {
                       nomcourtjoueur(j);
                       nomjoueur(j);
                       nomsjs.push_back(j.nom);
                       remplissageeffectif::ligne(j, QStringLiteral("Essai"), QStringLiteral("NICE"), commun);
                       infosjoueurs::ligneage(j.nom, j.datenaissance, QStringLiteral("17/12/2026"));
                       infosjoueurs::lignesaisons(j.auclubdepuis, QDate(2026, 12, 17), QString());
                       infosjoueurs::lignelicence(j.datelicence, QStringLiteral("17/12/2026"));
                       fichejoueurs::transdat(j.datenaissance);
                     }
                     infosjoueurs::lignemoyenne(infosjoueurs::compter(js.mid(0, 65), QStringLiteral("17/12/2026")));
                     remplissageeffectif::numenrj(js, QStringLiteral("Dupont J."));
                     feuilleimprimee::licenc(js.mid(0, 65), QStringLiteral("MARTIN J."));
                     const QVector<int> ordre = fichejoueurs::ordretri(nomsjs.mid(0, 65), 1, tirer(2));
                     const QByteArray mp = muterenregistrements(photos);
                     fichejoueurs::Fichiers f{mj, mp, true};
                     fichejoueurs::reordonner(f, 1, ordre);
                     fichejoueurs::inserer(f, 1 + tirer(80), 65);
                     fichejoueurs::supprimer(f, 1 + tirer(80), 80);
                     fichejoueurs::viderjoueur(f, 1 + tirer(80));
                     copieequipe::lire(cj, JoueursRec::longueur, JoueursRec::nbfiches);
                     const QString cp = chemin(QStringLiteral("Photo01.BRL"));
                     ecrirefichier(cp, mp);
                     for (PhotoRec r : lireprive<PhotoRec>(cp, 1, PhotoRec::nbfiches).value_or(QVector<PhotoRec>())) {
                       tableauhonneur::cadre(r);
                       photojoueur::ramener(r);
                       photos::refuschemin(r.photo);
                       photos::cheminwindows(r.photo);
                       tableauhonneur::extensionvalide(r.photo);
                     }
                   }});

  // Scorers BUTnn with the other matches' ButCoupesnn, and missed chances LOUPESnn.
  QVector<ButCoupesRec> coupes(5);
  for (int i = 0; i < coupes.size(); ++i) {
    coupes[i].buteur = noms[i];
    coupes[i].type = QStringLiteral("C");
    coupes[i].numeromatch = int16_t(i + 1);
  }
  const QByteArray butscoupes = octetsde(coupes);
  const QByteArray loupes = octetsde(loupesexemple());
  table.push_back({"buteurs", "buteurs et loupés (BUT, LOUPES)", 2, [&] {
                     const QByteArray mb = muterenregistrements(butsjour);
                     ecrirefichier(chemin(QStringLiteral("BUT01.BRL")), mb);
                     ecrirefichier(chemin(QStringLiteral("ButCoupes01.BRL")), muterenregistrements(butscoupes));
                     const auto bs = lirebutsequipe(1, 1, entiers(mb, ButRec::longueur) + 1);
                     if (bs) {
                       for (bool csc : {false, true}) {
                         QVector<Buteur> b = comptebuteurs(*bs, csc);
                         trierbuteurs(b);
                         for (const Buteur& e : b) e.libelle();
                       }
                       for (int mode : {classementpasseurs::passeurs, classementpasseurs::buteurs}) {
                         const classementpasseurs::Tableau t = classementpasseurs::compter(*bs, mode, true);
                         for (const classementpasseurs::Entree& e : t.entrees) classementpasseurs::ligne(e, mode);
                         classementpasseurs::parttotale(t);
                       }
                       compterbuteurs::Options o;
                       o.dernier = int(bs->size());
                       o.moitie = compterbuteurs::Moitie(tirer(3));
                       o.coupes = tirer(2);
                       o.seulcoupes = tirer(4) == 0;
                       QVector<compterbuteurs::Ligne> lignes;
                       compterbuteurs::ajouterequipe(lignes, QStringLiteral("NICE"), *bs, compterbuteurs::lirecoupes(1), o);
                       for (const ButRec& r : *bs) {
                         buts::lignesbuts(r);
                         butsavantmitemps(r.minutes, 45);
                         buts::rienenregistre(r);
                       }
                     }
                     const QByteArray ml = muterenregistrements(loupes);
                     const QString cl = chemin(QStringLiteral("LOUPES01.BRL"));
                     ecrirefichier(cl, ml);
                     const auto ls = lireprive<LoupesRec>(cl, 1, entiers(ml, LoupesRec::longueur) + 1);
                     if (!ls) return;
                     const statsloupes::Classement c = statsloupes::classer(*ls);
                     for (const statsloupes::Joueur& j : c.joueurs) {
                       statsloupes::parjoueur(*ls, j.nom);
                       statsloupes::parjourn(*ls, j.nom);
                       statsloupes::textepart(statsloupes::manques(j.c), statsloupes::total(c.equipe));
                     }
                     statsloupes::compterequipe(*ls);
                     for (const LoupesRec& r : *ls) {
                       buts::lignesloupes(r);
                       buts::rienenregistre(r);
                     }
                   }});

  // The other matches CoupesNN with their scorers ButCoupesNN: the ranking and
  // the list of every kind, the rows a window shows.
  QVector<CoupesRec> autresmatchs(3);
  for (int i = 0; i < autresmatchs.size(); ++i) {
    autresmatchs[i].date = QStringLiteral("0%1/09/2004").arg(i + 1);
    autresmatchs[i].nature = QStringLiteral("Coupe de France");
    autresmatchs[i].butspour = QStringLiteral("3");
    autresmatchs[i].numeromatch = int16_t(i + 1);
  }
  const QByteArray matchsautres = octetsde(autresmatchs);
  table.push_back({"autresmatchs", "matchs hors championnat et leurs buteurs (Coupes, ButCoupes)", 1, [&] {
                     const QString cm = chemin(QStringLiteral("Coupes01.BRL"));
                     ecrirefichier(cm, muterenregistrements(matchsautres));
                     ecrirefichier(chemin(QStringLiteral("ButCoupes01.BRL")), muterenregistrements(butscoupes));
                     const QVector<CoupesRec> m = horschampionnat::lirematchs(cm);
                     const QVector<ButCoupesRec> b = lecturesprivees::butscoupes(1).value_or(QVector<ButCoupesRec>());
                     for (int k = 0; k < 5; ++k) {
                       horschampionnat::classement(b, horschampionnat::lettre(k));
                       horschampionnat::liste(b, m, horschampionnat::lettre(k));
                     }
                     for (const CoupesRec& r : m) horschampionnat::match(horschampionnat::cellules(r));
                   }});

  // Careers: a player's file in the common folder's Joueurs, shown on the
  // career grid, written back from it, summed up.
  QVector<CarriereRec> carriere(3);
  for (int i = 0; i < carriere.size(); ++i) {
    carriere[i].club = QStringLiteral("Club %1").arg(i);
    carriere[i].premieresaison = int16_t(2010 + i);
    carriere[i].dernieresaison = int16_t(2011 + i);
    carriere[i].saisons = 1;
    carriere[i].matchs = 20;
    carriere[i].buts = 5;
    carriere[i].moyenne = 6.5f;
    carriere[i].palmares[0] = QStringLiteral("Champion régional");
  }
  const QByteArray octetscarriere = octetsde(carriere);
  const QString ccarriere = commun + QStringLiteral("/Joueurs/Dupont Jean");
  table.push_back({"carrieres", "carrières", 1, [&] {
                     ecrirefichier(ccarriere, muterenregistrements(octetscarriere));
                     const QVector<CarriereRec> rs = fichiercarriere::lire(ccarriere);
                     QVector<fichiercarriere::Ligne> lignes;
                     QVector<QStringList> grille;
                     for (const CarriereRec& r : rs) {
                       lignes.push_back(fichiercarriere::versligne(r));
                       grille.push_back(QStringList(lignes.back().begin(), lignes.back().end()));
                     }
                     fichiercarriere::Refus refus;
                     if (!fichiercarriere::contenu(lignes, &refus)) fichiercarriere::messagerefus(refus);
                     fichiercarriere::recapitulation(QStringLiteral("Dupont Jean"), rs);
                     fichiercarriere::palmares(rs);
                     fichiercarriere::totaux(grille, 2, fichiercarriere::dernierecolonnedonnees,
                                             fichiercarriere::colonnemoyenne);
                   }});

  // Combined lists: a list file whose lines lead to championships and their
  // players files, as the squad window follows them.
  QVector<LjxRec> liste(4);
  for (int i = 0; i < liste.size(); ++i) {
    liste[i].joueur = noms[i] + QStringLiteral(" J.");
    liste[i].championnat = QStringLiteral("Essai");
    liste[i].dossier = commun;
    liste[i].equipe = i == 3 ? QStringLiteral("../LENS") : QStringLiteral("NICE");
  }
  const QByteArray octetsliste = octetsde(liste);
  const QString cliste = commun + QStringLiteral("/Divers/Seniors_LJX");
  table.push_back({"listes", "listes combinées (_LJX)", 2, [&] {
                     ecrirefichier(cliste, muterenregistrements(octetsliste));
                     ecrirefichier(chemin(QStringLiteral("J01.BRL")), joueurs);
                     poserequipes(octetsequipes);
                     fichierliste::lire(cliste);
                     remplissageeffectif::inscrlistesauvee(cliste, commun);
                   }});

  // A player's fee file, then his account and the lists as the fees window builds them.
  QDir().mkpath(commun + QStringLiteral("/Divers/cotisations"));
  CotisationsRec fiche = fichiercotis::nouveau(QStringLiteral("Seniors"), QStringLiteral("Nice"), QStringLiteral("85"));
  fiche.objets[0] = fiche.objets[2] = QStringLiteral("Stage");
  fiche.sommesdues[0] = 100;
  fiche.sommesversees[0] = 40;
  fiche.sommesversees[2] = 30;
  fiche.versementslicence[3] = 20;
  fiche.dateslicence[3] = 45292;
  QByteArray octetsfiche(CotisationsRec::longueur, '\0');
  fiche.ecrire(octetsfiche.data());
  const QString cfiche = commun + QStringLiteral("/Divers/cotisations/Dupont Jean");
  table.push_back({"cotisations", "cotisations (fichier d'un joueur)", 1, [&] {
                     ecrirefichier(cfiche, muterunique(octetsfiche));
                     CotisationsRec c;
                     if (fichiercotis::lire(cfiche, c) != lectureunique::Etat::lue) return;
                     comptecotis::Lignes lignes = comptecotis::lignesde(c);
                     comptecotis::suivi(lignes);
                     const QVector<comptecotis::Joueur> j{{QStringLiteral("Dupont Jean"), c}};
                     comptecotis::licences(j);
                     comptecotis::detaillee(j, QStringLiteral("Totalité"));
                     comptecotis::generale(j);
                   }});

  // Notes and comments (RTF): ours and other word processors'; what was read
  // is written back and read again, as a save and a reopening do.
  const QByteArray rtf = rtfexemple();
  table.push_back({"notes", "notes (RTF)", 4, [&] {
                     QTextDocument d;
                     const QByteArray m = muter(tirer(3) ? rtf : rtfetranger);
                     if (texteriche::liredocument(m, &d) != texteriche::Lecture::rtf) return;
                     QTextCursor tout(&d);
                     tout.select(QTextCursor::Document);
                     texteriche::attributs(tout);
                     QTextDocument relu;
                     texteriche::lire(texteriche::ecrire(&d), &relu);
                     QTextCursor fin(&relu);
                     fin.movePosition(QTextCursor::End);
                     texteriche::insererrtf(fin, m);
                   }});

  // A match day's comment file, then its copy into the match sheet.
  table.push_back({"commentaires", "commentaires (ComJ)", 4, [&] {
                     const QString cc = chemin(QStringLiteral("Nice - 1ère journée.ComJ01"));
                     ecrirefichier(cc, muter(tirer(2) ? rtf : rtfetranger));
                     const QByteArray octets = lirefichier(cc);
                     QTextDocument d;
                     if (!texteriche::lire(octets, &d)) d.setPlainText(QString::fromLocal8Bit(octets));
                     commentaires::depuisfeuille(commentaires::champfeuille(d.toPlainText()));
                   }});

  // Line-ups Compo and game systems FichDivers.
  QVector<CompoRec> compos(compo::nbenregistrements(6), compo::initial());
  compos[0].options = {2, 1, 1, 0, 1};
  const QByteArray octetscompo = octetsde(compos);
  QVector<FichDiversRec> systemes(6);
  for (int i = 0; i < systemes.size(); ++i) {
    systemes[i].nomequipe = equipesexemple()[i].nomequipe;
    systemes[i].systemejeu = {4, 4, 2, 0, 0, 0};
  }
  const QByteArray octetssystemes = octetsde(systemes);
  const QVector<EquipRec> feuillesjour = feuillesexemple();
  table.push_back({"compos", "compositions et systèmes de jeu", 2, [&] {
                     const QString cc = chemin(compo::nomfichier(1));
                     // A damaged file is kept aside under a new name: those go, or each round
                     // looks through more names until there is none left.
                     QDir dc = QFileInfo(cc).absoluteDir();
                     for (const QString& f : dc.entryList({QFileInfo(cc).fileName() + QStringLiteral("*.ANC")}, QDir::Files))
                       dc.remove(f);
                     ecrirefichier(cc, muterenregistrements(octetscompo));
                     compo::preparer(cc, 6);
                     const int n = int(QFileInfo(cc).size() / CompoRec::longueur);
                     const auto modele = compo::lirecompo(1, 1);
                     for (int d = 1; d <= n; ++d) {
                       auto r = compo::lirecompo(1, d);
                       if (!r) continue;
                       compo::inscrit(feuillesjour[d % 3], *r);
                       std::array<compo::Etiquette, compo::nb> e;
                       for (int i = 0; i < compo::nb; ++i) e[size_t(i)] = {r->haut(i), r->gauche(i), 1200, i == 7};
                       compo::alignerhauts(e, tirer(compo::nb));
                       compo::justifi(e, tirer(compo::nb), 9000, 300);
                       if (modele) compo::appliquermodele(*modele, *r);
                       compo::casse(QStringLiteral("dupont jean"), compo::modecasse(r->options[0]));
                     }
                     const QString cs = chemin(QStringLiteral("FichDivers.BRL"));
                     const QByteArray ms = muterenregistrements(octetssystemes);
                     ecrirefichier(cs, ms);
                     for (const FichDiversRec& s : lireprive<FichDiversRec>(cs, 1, entiers(ms, FichDiversRec::longueur))
                                                      .value_or(QVector<FichDiversRec>())) {
                       std::array<int, 6> l{};
                       for (int j = 0; j < 6; ++j) l[size_t(j)] = s.systemejeu[size_t(j)];
                       systemes::dessin(l);
                       systemes::total(l);
                     }
                   }});

  // Roll of honour tablho, on its number as the window reads it, with the
  // picture frame of record 81 of the photos file.
  QVector<TablhoRec> tableaux(4);
  for (int i = 0; i < tableaux.size(); ++i) {
    tableauhonneur::initpol(tableaux[i]);
    for (int k = 0; k < 3; ++k) {
      tableaux[i].laureats[size_t(k)] = noms[(i + k) % 5];
      tableaux[i].notes[size_t(k)] = QStringLiteral("1%1").arg(k);
    }
  }
  const QByteArray octetstableaux = octetsde(tableaux);
  table.push_back({"honneur", "tableau d'honneur (tablho)", 1, [&] {
                     const QString ct = chemin(tableauhonneur::nomfichier(1));
                     ecrirefichier(ct, muterenregistrements(octetstableaux));
                     FichierAleatoire& f = fichier(numero::honneur);
                     f.ouvrir(ct, TablhoRec::longueur);
                     const int n = tableauhonneur::nbtableaux(f.taille());
                     QVector<TablhoRec> lus;
                     for (int i = 1; i <= n; ++i) {
                       lus.push_back(TablhoRec());
                       lireenr(numero::honneur, i, lus.back());
                       for (const QString& note : lus.back().notes) tableauhonneur::points(note);
                     }
                     f.fermer();
                     tableauhonneur::classement(lus);
                     const QByteArray mp = muterenregistrements(photos);
                     tableauhonneur::cadre(decoder<PhotoRec>(mp).value(PhotoRec::nbfiches - 1));
                   }});

  // Training sessions: the records read, shown as the session grid, every
  // performance read as a number, and written back.
  seance::Tableau exempleseance(8, 3);
  for (int r = 0; r <= 3; ++r)
    for (int c = 1; c <= 8; ++c) exempleseance.fixer(c, r, QStringLiteral("%1m%2").arg(r).arg(c));
  const QByteArray octetsseance = seance::ecrire(seance::enregistrements(exempleseance));
  table.push_back({"seances", "séances d'entraînement (TST)", 1, [&] {
                     const seance::Tableau t = seance::tableau(seance::lire(muterenregistrements(octetsseance)));
                     for (int r = 1; r <= t.lignes(); ++r)
                       for (int c = 3; c <= t.colonnes(); c += 2) {
                         QString p = t.texte(c, r);
                         seance::transn(p);
                       }
                     seance::ecrire(seance::enregistrements(t));
                   }});

  // Squads: every team of the championship with its players file, as the
  // squad window fills its rows.
  table.push_back({"effectifs", "effectifs (CLASSEM, J)", 2, [&] {
                     poserequipes(muterenregistrements(octetsequipes));
                     ecrirefichier(chemin(QStringLiteral("J01.BRL")), muterenregistrements(joueurs));
                     ecrirefichier(chemin(QStringLiteral("J02.BRL")), muterenregistrements(joueurs));
                     remplissageeffectif::listotal(champ, QStringLiteral("NICE"), true,
                                                   remplissageeffectif::plage(tirer(4) - 1), commun);
                   }});

  // Planned line-ups: a plan's grid file loaded into the grid, then its
  // lines told apart, numbered, sorted and given a line.
  Grille plan;
  planprevi::Questions q;
  q.titre = QStringLiteral("Plan");
  q.nbequipes = QStringLiteral("2");
  q.encadrants = true;
  planprevi::creation(plan, chemin(QStringLiteral("absent.SS6")), q);
  const QByteArray octetsplan = fichiergrille::ecrire(plan.stock());
  table.push_back({"plans", "plans de compositions (SS6)", 4, [&] {
                     const QString cp = chemin(QStringLiteral("Plan.SS6"));
                     ecrirefichier(cp, muter(octetsplan));
                     if (fichiergrille::charger(plan, cp) != fichiergrille::Lecture::lue) return;
                     for (int r = 1; r <= plan.MaxRows(); ++r) {
                       planprevi::genre(plan, r);
                       for (int c = 1; c <= plan.MaxCols(); ++c) planprevi::bulle(plan, c, r);
                     }
                     planprevi::numeroter(plan);
                     planprevi::trier(plan, 2 + tirer(3), planprevi::premiereligne + tirer(4),
                                      planprevi::premiereligne + tirer(4), tirer(2));
                     planprevi::insererligne(plan, 1 + tirer(std::max(1, plan.MaxRows())));
                   }});

  // Absences: the day records Absentsnn (and the older 29-entry form) as the
  // absences window counts them, and the long absences' grid Absnn.EBR.
  QVector<AbsentsAncRec> anciens(3);
  for (int d = 0; d < anciens.size(); ++d)
    for (int i = 0; i < 5; ++i) {
      anciens[d].absents[size_t(i)] = noms[(i + d) % 5];
      anciens[d].motifs[size_t(i)] = QStringLiteral("Malade");
    }
  const QByteArray octetsanciens = octetsde(anciens);
  Grille longues;
  longues.setMaxCols(absenceslongues::nbcolonnes);
  longues.setMaxRows(absenceslongues::nblignes);
  for (int r = 1; r <= 4; ++r) {
    longues.SetText(1, r, noms[r]);
    longues.SetText(4, r, QString::number(r));
    longues.SetText(5, r, QStringLiteral("01/09/2026"));
    longues.SetText(7, r, QStringLiteral("15/10/2026"));
    longues.SetText(8, r, QStringLiteral("%1 semaines").arg(r));
    longues.SetText(9, r, QString::number(r + 3));
  }
  const QByteArray octetslongues = fichiergrille::ecrire(longues.stock());
  table.push_back({"absences", "absences (Absents, Abs.EBR)", 2, [&] {
                     const bool ancien = tirer(4) == 0;
                     const QByteArray ma = muterenregistrements(ancien ? octetsanciens : absents);
                     const QString ca = chemin(QStringLiteral("Absents01.BRL"));
                     ecrirefichier(ca, ma);
                     QVector<AbsentsRec> jours;
                     if (ancien) {
                       for (const AbsentsAncRec& a : lireprive<AbsentsAncRec>(ca, 1, entiers(ma, AbsentsAncRec::longueur))
                                                        .value_or(QVector<AbsentsAncRec>())) {
                         AbsentsRec r;
                         for (int k = 0; k < AbsentsAncRec::nbentrees; ++k) {
                           r.absents[size_t(k)] = a.absents[size_t(k)];
                           r.motifs[size_t(k)] = a.motifs[size_t(k)];
                         }
                         jours.push_back(r);
                       }
                     } else {
                       jours = lireprive<AbsentsRec>(ca, 1, entiers(ma, AbsentsRec::longueur) + 1).value_or(jours);
                     }
                     for (int j = 1; j <= 3; ++j) lecturesprivees::absents(1, j, dossier.path());
                     for (const absencesponctuelles::Ligne& l : absencesponctuelles::compter(jours))
                       absencesponctuelles::joursdujoueur(jours, l.nom);
                     const QString ce = chemin(absenceslongues::fichierabs(1));
                     ecrirefichier(ce, muter(octetslongues));
                     if (fichiergrille::charger(longues, ce) != fichiergrille::Lecture::lue) return;
                     std::vector<editionfeuille::LigneAbsence> lignes;
                     QVector<absenceslongues::LigneDuree> durees;
                     for (int r = 1; r <= longues.MaxRows(); ++r) {
                       lignes.push_back({longues.GetText(1, r), longues.GetText(4, r), longues.GetText(9, r)});
                       durees.push_back({longues.GetText(5, r), longues.GetText(7, r), longues.GetText(8, r), false});
                       absenceslongues::finie(longues.GetText(7, r), QDate(2026, 12, 17));
                       absenceslongues::reprise(longues.GetText(9, r), 3);
                       absenceslongues::journeetapee(longues.GetText(4, r), 30);
                     }
                     absenceslongues::total(durees);
                     editionfeuille::avertissementabsence(lignes, QStringLiteral("DUPONT"), 1 + tirer(5));
                   }});

  // The application folder: the welcome screen's record and the links file.
  G().dossierappli = racine.filePath(QStringLiteral("appli"));
  QDir().mkpath(G().dossierappli);
  const QString divers = commun + QStringLiteral("/Divers");

  // Small pictures of our own where the records' pictures are looked for:
  // without them every round takes the missing-picture path. The textures are
  // the names the default zone table gives, which the welcome screen uses too.
  const QString appliimages = G().dossierappli + QStringLiteral("/images/");
  G().dossierimages = appliimages;
  G().dossiertextures = G().dossierappli + QStringLiteral("/textures/");
  QDir().mkpath(appliimages + QStringLiteral("articles"));
  QDir().mkpath(G().dossiertextures);
  QImage petite(8, 6, QImage::Format_RGB32);
  petite.fill(QColor(30, 120, 200));
  texturesdefaut();
  fichier(numero::textures).fermer();
  for (const QString& z : G().enrtextures->zones)
    if (z.trimmed().endsWith(QLatin1String(".JPG"))) petite.save(G().dossiertextures + z.trimmed(), "JPG");
  for (const char* nom : {"coupe de foot.gif", "foot002.gif", "logo_bralo-II.gif"})
    ecrirefichier(appliimages + QLatin1String(nom), gifminuscule);
  for (const char* nom : {"groupe.png", "articles/ARTL001.jpg", "articles/ARTL002.png"})
    petite.save(appliimages + QLatin1String(nom));

  // LOGO_.BRL: the default design, mutated, read on number 18 and built by the welcome screen.
  Ouvrlog(0);
  fichier(numero::logo).fermer();
  const QString clogo = G().dossierappli + QStringLiteral("/LOGO_.BRL");
  const QByteArray octetslogo = lirefichier(clogo);
  std::unique_ptr<Entree> entree;
  table.push_back({"logo", "écran d'accueil (LOGO_.BRL)", 4, [&] {
                     if (!entree) entree = std::make_unique<Entree>();
                     ecrirefichier(clogo, muterenregistrements(octetslogo));
                     Ouvrlog(1);
                     entree->inscrpo();
                     entree->inscr();
                     intituleclub();
                   }});

  // AccesWEB.BRL: the links record, its ticked row and the addresses the window opens.
  AccesWebRec liens;
  accesweb::defauts(liens);
  liens.noms[2] = QStringLiteral("Résultats é");
  liens.adresses[2] = QStringLiteral("http://exemple.org/r?a=1&b=é");
  QByteArray octetsliens(AccesWebRec::longueur, '\0');
  liens.ecrire(octetsliens.data());
  const QString cliens = G().dossierappli + QStringLiteral("/AccesWEB.BRL");
  table.push_back({"liens", "liens internet (AccesWEB.BRL)", 1, [&] {
                     ecrirefichier(cliens, muterunique(octetsliens));
                     AccesWebRec r;
                     if (lectureunique::lire(cliens, r) != lectureunique::Etat::lue) return;
                     for (const QString& a : r.adresses) {
                       accesweb::adresseweb(a);
                       accesweb::adressestockable(a);
                     }
                   }});

  // The club picture record "<club>.img".
  ImgRec image = fichiersclub::imgdefaut();
  image.image = divers + QStringLiteral("/maillot.png");
  QByteArray octetsimage(ImgRec::longueur, '\0');
  image.ecrire(octetsimage.data());
  const QString cimage = divers + QStringLiteral("/Alpha.img");
  table.push_back({"image", "image du club (.img)", 1, [&] {
                     ecrirefichier(cimage, muterunique(octetsimage));
                     ImgRec r;
                     if (fichiersclub::lireimg(cimage, r) != lectureunique::Etat::lue) return;
                     fichiersclub::verifimage(r.image);
                     fichiersclub::borner(double(r.taille1) * 20);
                   }});

  // The club sheet window on a club whose files are mutated: its grids, their
  // captions and positions, the picture record, and the links of the cells.
  Grille clubgrille;
  clubgrille.setMaxCols(4);
  clubgrille.setMaxRows(22);
  for (int r = 1; r <= 22; ++r)
    for (int c = 1; c <= 4; ++c)
      clubgrille.SetText(c, r, r % 3 ? QStringLiteral("HTTP://club%1.example.org/p").arg(r) : QStringLiteral("Stade é"));
  clubgrille.setColUserData(0, QStringLiteral("Palmarès"));
  clubgrille.setColUserData(1, QStringLiteral("1200"));
  clubgrille.setColUserData(2, QStringLiteral("800"));
  const QByteArray octetsclub = fichiergrille::ecrire(clubgrille.stock());
  std::unique_ptr<leclub> club;
  table.push_back({"leclub", "fiche du club (CLBRL, Staff, Palm, img)", 4, [&] {
                     for (const char* f : {"Alpha.CLBRL", "Alpha.Staff", "Alpha.Palm", "Notes.Alpha"})
                       ecrirefichier(divers + QLatin1Char('/') + QLatin1String(f), muter(octetsclub));
                     ecrirefichier(cimage, muterunique(octetsimage));
                     if (!club) club = std::make_unique<leclub>();
                     club->rempl();
                     club->cb()->setCurrentIndex(club->cb()->findText(QStringLiteral("Alpha")));
                     club->cb_Click();
                     for (int i = 0; i < 4; ++i) {
                       Grille* g = club->g1(i);
                       for (int r = 1; r <= std::min(g->MaxRows(), 60); ++r)
                         for (int c = 1; c <= std::min(g->MaxCols(), 20); ++c) fichiersclub::analyserlien(g->GetText(c, r));
                     }
                   }});

  // The call-up window on a mutated default sheet and letterhead: the flags,
  // the letterhead, the name block, the team of the day and the lists it writes.
  Grille feuille;
  feuille.setMaxCols(7);
  feuille.setMaxRows(41);
  for (int r = 1; r <= 7; ++r) feuille.SetText(1, r, r % 2 ? QStringLiteral("1") : QStringLiteral("0"));
  for (int r = 8; r <= 41; r += 3) feuille.SetText(2, r, QStringLiteral("Ligne %1 é").arg(r));
  feuille.setCol(3);
  feuille.setRow(14);
  feuille.setCellType(typecellule::liste);
  const QByteArray octetsfeuille = fichiergrille::ecrire(feuille.stock());
  Grille entete;
  entete.setMaxCols(2);
  entete.setMaxRows(5);
  for (int r = 1; r <= 5; ++r) {
    entete.SetText(1, r, QStringLiteral("1"));
    entete.SetText(2, r, QStringLiteral("Ligne %1").arg(r));
  }
  const QByteArray octetsentete = fichiergrille::ecrire(entete.stock());
  std::unique_ptr<Convoca> convoca;
  table.push_back({"convocations", "convocations (ss6, ADC)", 4, [&] {
                     ecrirefichier(divers + QStringLiteral("/Convoc.ss6"), muter(octetsfeuille));
                     ecrirefichier(divers + QStringLiteral("/Convoc.ADC"), muter(octetsentete));
                     if (!convoca) convoca = std::make_unique<Convoca>();
                     convoca->ouvr();
                     convoca->sauv();
                   }});

  // The pitch window on a mutated day: opened from the list of days, then searched.
  Grille journeeterrain;
  journeeterrain.setMaxCols(6);
  journeeterrain.setMaxRows(15);
  for (int r = 1; r <= 15; ++r) {
    journeeterrain.SetText(1, r, QStringLiteral("%1h00").arg(7 + r, 2, 10, QLatin1Char('0')));
    for (int c = 2; c <= 6; ++c) journeeterrain.SetText(c, r, r % 2 ? QStringLiteral("NICE U%1").arg(c) : QString());
  }
  for (int c = 2; c <= 6; ++c) journeeterrain.SetText(c, 0, QStringLiteral("Terrain %1").arg(c - 1));
  const QByteArray octetsjour = fichiergrille::ecrire(journeeterrain.stock());
  std::unique_ptr<gesterrain> terrains;
  table.push_back({"terrains", "journées des terrains (TER)", 4, [&] {
                     // A damaged day is put aside under a new name: those go, or the list grows each round.
                     QDir d(divers);
                     for (const QString& f : d.entryList({QStringLiteral("*.TER.*")}, QDir::Files)) d.remove(f);
                     ecrirefichier(divers + QStringLiteral("/01-05-2026.TER"), muter(octetsjour));
                     ecrirefichier(divers + QStringLiteral("/02-05-2026.TER"), muter(octetsjour));
                     if (!terrains) terrains = std::make_unique<gesterrain>();
                     terrains->rempl();
                     terrains->cb()->setCurrentIndex(tirer(terrains->cb()->count()));
                     terrains->cb_Click();
                     terrains->rech(QStringLiteral("NICE"));
                   }});

  // The zone backgrounds' table textures.BRL: the defaults, mutated, opened as
  // the start opens it, and zones' entries (pictures, gradients, colours) put on a widget.
  const QByteArray octetstextures = lirefichier(fichiertextures());
  const TexturesRec texturesdedepart = G().enrtextures;
  QWidget fondzone;
  fondzone.resize(48, 32);
  table.push_back({"textures", "fonds des zones (textures.BRL)", 2, [&] {
                     fichier(numero::textures).fermer();
                     ecrirefichier(fichiertextures(), muterunique(octetstextures));
                     ouvrirtextures();
                     G().enrreglages.memoireseule().textures() = 1;
                     // Up to eight zones the mutation changed and two others: each picture put on costs a decoding.
                     for (int z = 0, n = 0; z < TexturesRec::nombrezones && n < 8; ++z)
                       if (G().enrtextures->zones[size_t(z)] != texturesdedepart.zones[size_t(z)]) {
                         appliquertexture(&fondzone, int16_t(z));
                         ++n;
                       }
                     appliquertexture(&fondzone, int16_t(tirer(TexturesRec::nombrezones)));
                     appliquertexture(&fondzone, int16_t(tirer(300) - 30));
                   }});

  // The tips ASTU_BR.TXT: the program's own file, mutated, loaded by the tips
  // window, which then steps through them.
  const QByteArray octetsastuces = lirefichier(ressourcesdessources() + QStringLiteral("/ASTU_BR.TXT"));
  if (octetsastuces.isEmpty()) std::printf("ASTU_BR.TXT introuvable dans les ressources : astuces sur un fichier vide\n");
  table.push_back({"astuces", "astuces (ASTU_BR.TXT)", 4, [&] {
                     ecrirefichier(fichierastuces(), muter(tirer(8) ? octetsastuces : octetsastuces.left(tirer(300))));
                     astuces a;
                     for (int k = 0; k < 3 + tirer(6); ++k) Q_EMIT a.cmdNextTip[size_t(tirer(2))]->clic();
                   }});

  // The drop-down lists Optlist.BRL, opened on number 20 as a championship
  // opens it: every list as the grids take it, the category of birth dates
  // from records 2, 10 and 11, and every list shown in the lists' editor.
  QVector<OptlistRec> listes(11);
  for (int n = 0; n < 8; ++n)
    for (int k = 0; k < 6 + 2 * n; ++k) {
      listes[n].elements[size_t(k)] = QStringLiteral("Élément %1-%2").arg(n + 1).arg(k);
      listes[n].valeurs[size_t(k)] = float(k) * 12.5f;
    }
  for (int k = 0; k < 5; ++k) {
    listes[listesoptions::categories - 1].elements[size_t(k)] = QStringLiteral("U%1").arg(11 + 2 * k);
    listes[listesoptions::limitesinferieures - 1].elements[size_t(k)] = QStringLiteral("01/01/%1").arg(2010 - 2 * k);
    listes[listesoptions::limitessuperieures - 1].elements[size_t(k)] = QStringLiteral("31/12/%1").arg(2011 - 2 * k);
  }
  const QByteArray octetslistes = octetsde(listes);
  const QString clistes = G().dossierappli + QStringLiteral("/Optlist.BRL");
  std::unique_ptr<optld> editeurlistes;
  table.push_back({"options", "listes déroulantes (Optlist.BRL)", 2, [&] {
                     fichier(numero::optlist).fermer();
                     ecrirefichier(clistes, muterenregistrements(octetslistes));
                     fichier(numero::optlist).ouvrir(clistes, OptlistRec::longueur);
                     for (int n = 1; n <= 11; ++n) listesoptions::listederoulante(n);
                     for (const char* d : {"15/06/2009", "01/01/2004", "29/02/2008", "31/12/1999"})
                       listesoptions::categoriedenaissance(QString::fromLatin1(d));
                     if (!editeurlistes) editeurlistes = std::make_unique<optld>();
                     QListWidget* l = editeurlistes->l();
                     for (int k = 0; k < l->count(); ++k) {
                       l->setCurrentRow(k);
                       editeurlistes->l_ItemClick(l->item(k));
                     }
                   }});

  // A team's picture pages RELIQnn.BRL: the default records with a group
  // photo and an article of our own, mutated, loaded by the photo window.
  poserequipes(octetsequipes);
  fichier(numero::para).ouvrir(chemin(QStringLiteral("PARA.BRL")), ParaRec::longueur);
  G().nomequipe = QStringLiteral("NICE");
  chercherequipe();
  const QString cpages = chemin(pagesimages::nomfichier(G().numequipe));
  pagesimages::ouvrirpages(cpages);
  for (const auto& [n, nom] : {std::pair{4, "groupe.png"}, std::pair{5, "articles/ARTL001.jpg"}}) {
    lireenr(numero::reliq, n, G().enrreliq);
    G().enrreliq.fichierimage() = appliimages + QLatin1String(nom);
    G().enrreliq.textelegende() = QStringLiteral("L'équipe é");
    ecrireenr(numero::reliq, n, G().enrreliq);
  }
  fichier(numero::reliq).fermer();
  const QByteArray octetspages = lirefichier(cpages);
  table.push_back({"pages", "pages d'images (RELIQ)", 4, [&] {
                     fichier(numero::reliq).fermer();
                     ecrirefichier(cpages, muterenregistrements(octetspages));
                     poserequipes(octetsequipes);
                     if (!fichier(numero::para).estOuvert())
                       fichier(numero::para).ouvrir(chemin(QStringLiteral("PARA.BRL")), ParaRec::longueur);
                     G().nomequipe = QStringLiteral("NICE");
                     lireparametres();
                     Phot p;
                     p.inscr();
                     p.puterimg();
                   }});

  for (const Cas& c : table) {
    if (!choisis.isEmpty() && !choisis.contains(QLatin1String(c.cle))) continue;
    Bilan b{c.lecteur};
    tourner(b, std::max<qint64>(1, tours / c.part), c.tour);
    if (c.atteints)
      std::printf("%-28s %10lld tours jusqu'au lecteur (%.1f %%)\n", c.lecteur, static_cast<long long>(*c.atteints),
                  100.0 * double(*c.atteints) / double(std::max<qint64>(1, b.tours)));
  }
  // The windows go while the application and the answering service still stand.
  entree.reset();
  club.reset();
  convoca.reset();
  terrains.reset();
  editeurlistes.reset();
  ui::installerRepondeur(nullptr);
  return 0;
}
