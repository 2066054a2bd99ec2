#pragma once
// The working context that every window shares: program-wide variables, the
// record buffer of each fixed file number and the files on those numbers.
// One struct, so that a test resets it all with reinitialiserGlobales().
#include <QDate>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "core/absentsrec.h"
#include "core/butrec.h"
#include "core/classemrec.h"
#include "core/comporec.h"
#include "core/equiprec.h"
#include "core/fichdiversrec.h"
#include "core/enregistrementtenu.h"
#include "core/fichieraleatoire.h"
#include "core/joueursrec.h"
#include "core/journrec.h"
#include "core/ljxrec.h"
#include "core/logorec.h"
#include "core/loupesrec.h"
#include "core/marquesecran.h"
#include "core/optlistrec.h"
#include "core/pararec.h"
#include "core/photorec.h"
#include "core/reglagesrec.h"
#include "core/reliqrec.h"
#include "core/tablhorec.h"
#include "core/tableau2d.h"
#include "core/texturesrec.h"

class Graphique;
class Grille;

// A step of a long standings computation, for the window that shows its
// progress: mode -10 the progress bar of the active window, any other mode the
// wait window counting down the days left.
struct EtapeCalcul {
  enum Phase { debut, jour, fin };
  Phase phase = debut;
  int16_t mode = 0;
  int16_t premier = 0;
  int16_t dernier = 0;
  int16_t journee = 0;  // the day being computed (phase jour)
};

// The fixed file numbers.
namespace numero {
constexpr int classem = 1, listecomb = 2, journee = 3, buts = 4, joueurs = 5, equip = 6, para = 7,
              reglages = 8, club = 9, honneur = 10, tempo = 11, coupes = 12, butcoupes = 13, compo = 14,
              loupes = 15, carriere = 16, photos = 17, logo = 18, absents = 19, optlist = 20,
              divers = 21, reliq = 22, textures = 23, seance = 24, cotis = 25, accesweb = 26;
constexpr int dernier = 26;
}  // namespace numero

// What the last standings computation counted: the range and every option
// that changes the counters. A window compares it with what it is about to
// show; generation follows every emptying of the standings history.
struct TamponClassement {
  int16_t premier = 0;
  int16_t dernier = -1;
  int16_t modedomext = 0;
  int16_t classmitemps = 0;
  int16_t nulsadmis = 0;
  int16_t dureemitemps = 0;
  bool cartons = false;
  std::array<int16_t, 18> bareme{};
  uint32_t generation = 0;
  bool operator==(const TamponClassement&) const = default;
};

struct Globales {
  // --- folders and paths
  QString dossierappli;     // application folder, no trailing separator
  QString fichieraide;      // the help file (stands for the help pages folder)
  QString dossierimages;    // with a trailing separator
  QString dossiertextures;  // with a trailing separator
  QString dossiercourant;   // the folder whose championships the chooser lists
  QString dossiercommun;    // parent of DIVERS, JOUEURS, TESTS
  // Stands for the process's current folder (the championship folder while one
  // is open): relative file names resolve against it; the process never changes folder.
  QString repertoirecourant;
  QString datejourus;       // today as JJ/MM/AAAA

  // --- current championship and team
  QString nomequipe;
  int16_t numequipe = 0;
  int16_t nbequipes = 0;
  int16_t nbjournees = 0;
  int16_t journee = 0;
  int16_t derjournee = 0;
  QString adversaire;
  int16_t alexterieur = 0;  // -1 away
  bool nompropre = false;
  int16_t confrontdirecte = 0;
  int16_t dureemitemps = 45;
  int16_t nulsadmis = 0;
  std::array<int16_t, 18> baremepoints{};
  // standings engine and team lookups
  int16_t modedomext = 0;    // 0 all matches, 1 home only, 2 away only
  int16_t classmitemps = 0;  // -1 = half-time table
  int16_t bpequipe = 0;      // current team's goals of the last computed range, as typed
  int16_t bcequipe = 0;
  Tableau2D<int16_t> clescriteres;     // (column 0..10, position 0..nbequipes); column 0 = team number
  QVector<int16_t> pointsconfront;     // head-to-head totals by team number
  Tableau2D<QString> histoclassement;  // (rank, day); the single cell (0, 0) once emptied
  uint32_t generationclassement = 0;   // bumped whenever the history is emptied
  TamponClassement tamponclassement;   // the last computation (dernier -1: none yet)
  QString resdate, resscore, resissue, resadversaire, reslieu;
  QVector<int16_t> joursnonjoues;      // by day: d unplayed, d + 1000 no match, 0 played
  int16_t nbjoursnonjoues = 0;
  // One player's counters over a range of days (statsjoueur).
  int16_t nbtitulaire = 0, nbcomplet = 0, nbsorti = 0, nbentre = 0, nbnonentre = 0;
  int32_t nbsortieblessure = 0, nbsortiecarton = 0, minutesjouees = 0, minutespossibles = 0;
  // The chooser's selection: the championship's folder name without ".~6K".
  QString nomchamp;

  // --- windows and hand-overs
  // Guarded: a window closed and deleted is never reached through them.
  QPointer<QWidget> feuilleactive;
  int16_t numecran = 0;
  QVector<bool> grillemodifiee = QVector<bool>(ecran::nombremarques(), false);  // through ecran::modifiee/marquer
  int16_t codeappel = 0;
  // The list kind that the per-team statistics window opens on.
  int16_t typeliste = 0;
  int16_t ftxtdepuisjx = 0;  // -1 when the text editor is opened from the championship window
  int16_t codeactivation = 0;
  int16_t dblclic = 0;
  int16_t petitecran = 0;
  int16_t panneauequipes = 0;  // -1 while the championship window's team panel is shown
  int16_t reponseimage = 0;
  // The access code's gate: wrong codes typed in this run (at start and from the
  // chooser alike), Main's gate open, and the verdict that ends the program.
  int16_t codesfaux = 0;
  bool portailacces = false;
  bool accesrefuse = false;
  // The twins on disk offered a rename in this run: folder, line feed, name.
  QStringList renommagesproposes;
  // The grab point inside a dragged picture, twips.
  int16_t sourisx = 0;
  int16_t sourisy = 0;
  // The copy of a team (1) or a player (2) between championships, 0 nothing
  // copied; it lives through closing the players window and changing
  // championship. What was copied is kept beside it, so that a paste checks
  // the clipboard's text against it and never trusts that text alone.
  int16_t etatcopie = 0;
  QString copiedossier;  // the championship folder of the source, no trailing separator
  int16_t copieequipe = 0;
  int16_t copiefiche = 0;  // the source record of a player copy
  QString copietexte;    // the text the copy put on the clipboard
  // The grid handed to the print set-up, the preview and the grid configuration window.
  QPointer<Grille> grilleactive;
  // Direction of the last block sort of trigrille, for every grid: 0 none yet, 1 up, 2 down.
  int16_t senstrigrille = 0;
  // Charts: the one handed to the chart settings window, and the tables a
  // window fills before it reaches the generic chart window (empty: never
  // dimensioned). valeursgraph[p][c]: point p, column c.
  QPointer<Graphique> graphactif;
  QVector<QVector<double>> valeursgraph;
  QVector<int16_t> paramgraph;
  QStringList textesgraph;
  QStringList textesgraph2;
  // Result curves: the highest points drawn and the statistics-lines code, kept for the whole run.
  int16_t maxpointscourbes = 0;
  int16_t lignesstatscourbes = 0;
  // Print hand-over: the title line (set by the result curves).
  QString titreimpr;
  // The free-text file of a player, handed to the free-text window.
  QString joueurtexte;
  // Print hand-over: the second header line and the footer text.
  QString champimpr;
  QString soustitreimpr;
  // Zone backgrounds: the zone handed to the textures window, and the gradient tables.
  int16_t numzone = 0;
  int16_t typezone = 0;  // 1 the window feuilleactive, 2 the control controleactif
  QPointer<QWidget> controleactif;
  std::array<uint8_t, 256> degraderouge{}, degradevert{}, degradebleu{};

  // --- tables filled at start-up
  QStringList nommois = QStringList(13);
  QStringList libellestats = QStringList(15);
  std::array<std::array<QString, 2>, 18> typesbuts{};
  QVector<int16_t> valeurstri = QVector<int16_t>(61, 0);
  QVector<int16_t> valeurstri2 = QVector<int16_t>(61, 0);
  QVector<int16_t> ordretri = QVector<int16_t>(61, 0);
  QStringList listenoms = QStringList(61);

  // --- record buffers, one per fixed number
  ClassemRec enrclassem;
  LjxRec enrlistecomb;
  JournRec enrjourn;
  ButRec enrbut;
  JoueursRec enrjoueurs;
  EquipRec enrequip;
  // Kept records (enregistrementtenu.h): read here, changed through modifier
  // (written, then stored) or memoireseule.
  EnregistrementTenu<ParaRec> enrpara;
  ReglagesTenus enrreglages;
  LoupesRec enrloupes;
  PhotoRec enrphoto;
  AbsentsRec enrabsents;
  FichDiversRec enrdivers;
  ReliqRec enrreliq;
  // Older absences records, read while a file of that format is converted.
  AbsentsAncRec enrabsentsanc;
  // The welcome-screen record (number 18).
  EnregistrementTenu<LogoRec> enrlogo;
  // Zone backgrounds (number 23).
  EnregistrementTenu<TexturesRec> enrtextures;
  // The drop-down lists (number 20).
  OptlistRec enroptlist;
  // The line-up of the day on screen (number 14).
  CompoRec enrcompo;
  // The roll-of-honour board (number 10).
  TablhoRec enrhonneur;

  // --- the files on their fixed numbers (index = number; 0 unused)
  std::array<FichierAleatoire, numero::dernier + 1> fichiers;

  // --- links to windows not known to the core (set by the windows)
  // The championship window's match-day scroll bar maximum (compterjournees).
  std::function<void(int)> fixerMaximumJournees;
  // The progress display of long standings computations.
  std::function<void(const EtapeCalcul&)> progressionclassement;
};

Globales& G();
// A fresh context (tests; the full reset of the program).
void reinitialiserGlobales();
// The file on a fixed number.
inline FichierAleatoire& fichier(int n) { return G().fichiers.at(size_t(n)); }

// While it lives, the file on `numero` is written in place: for the files of a
// folder that is itself a scratch, renamed whole once complete, where a record
// rewrite per write would only cost time.
class EnPlacePendant {
 public:
  explicit EnPlacePendant(int numero) : numero_(numero), avant_(fichier(numero).enplace()) {
    fichier(numero_).ecrireenplace(true);
  }
  ~EnPlacePendant() { fichier(numero_).ecrireenplace(avant_); }
  EnPlacePendant(const EnPlacePendant&) = delete;
  EnPlacePendant& operator=(const EnPlacePendant&) = delete;

 private:
  int numero_;
  bool avant_;
};
