#include "core/demarrage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

#include "core/attente.h"
#include "platform/ui/ecran.h"
#include "socle/chemins.h"
#include "socle/ecrituresure.h"
#include "core/choixdossier.h"
#include "core/codeacces.h"
#include "core/dossierscommuns.h"
#include "core/droits.h"
#include "socle/erreur.h"
#include "core/fenetres.h"
#include "core/ecrans.h"
#include "core/globales.h"
#include "socle/horloge.h"
#include "core/installation.h"
#include "core/logorec.h"
#include "core/messages.h"
#include "core/pointeur.h"
#include "core/reglages.h"
#include "core/tables.h"
#include "core/textures.h"
#include "core/textes.h"
#include "platform/ui/dialogues.h"

namespace {


// Every statement of the start goes on after an error: an unreadable settings
// text (error 5) is passed over; anything else is reported and the start
// folder falls back to the current one (none at first, then the application
// folder).
class Demarrage {
 public:
  template <class F>
  void pas(F&& f) {
    try {
      f();
    } catch (const ErreurExecution& e) {
      if (e.numero() != erreurs::appelInvalide) rapporter(e);
    } catch (const std::exception& e) {
      rapporter(e);
    }
  }
  QString S;

 private:
  void rapporter(const std::exception& e) {
    erreurprocedure(QStringLiteral("\"Main\""), e);
    S = G().repertoirecourant;
  }
};

void supprimermarqueur(const QString& nom) { QFile::remove(chemins::resoudre(G().dossierappli, nom)); }
bool marqueur(const QString& nom) { return chemins::existe(G().dossierappli, nom); }

// The chooser is built when it is first shown, and its loading lists the
// current folder (repertoirecourant) and selects the last championship opened;
// one already loaded is pointed at the folder now.
void montrerlechoix(const QString& dossier) {
  if (!fenetres::estchargee(QStringLiteral("frmForm"))) return;
  if (auto* choix = dynamic_cast<ChoixDossier*>(fenetres::trouver(QStringLiteral("frmForm"))))
    choix->pointerdossier(dossier);
}

void dernierdossierabsent(const QString& S) {
  Globales& g = G();
  curseurnormal();
  ui::bip();
  ui::msgbox(QStringLiteral("Le dernier répertoire utilisé :  ") + S.toUpper() + CRLF +
                 QStringLiteral("n'existe plus ou n'est pas disponible.") + CRLF + CRLF +
                 QStringLiteral("Le répertoire ouvert sera donc le répertoire courant :") + CRLF + g.dossierappli,
             ui::style::OK | ui::style::Information, QStringLiteral("Information"));
  g.repertoirecourant = g.dossierappli;
  montrerlechoix(g.dossierappli);
}

}  // namespace

bool Main() {
  Globales& g = G();
  Demarrage d;
  d.S = g.repertoirecourant;
  curseurattente();
  d.pas([&] {
    g.dossierappli = chemins::sansSeparateurFinal(dossierapplication());
    installerressources(g.dossierappli);
  });
  d.pas([&] { rendreinscriptibles(g.dossierappli); });
  g.fichieraide = g.dossierappli + QStringLiteral("/BRALO.HLP");
  g.dossierimages = g.dossierappli + QStringLiteral("/images/");
  g.dossiertextures = g.dossierappli + QStringLiteral("/textures/");
  d.pas([&] {
    if (QFileInfo(chemins::sansSeparateurFinal(g.dossierimages)).isDir()) return;
    jouerson(1);
    ui::msgbox(QStringLiteral("ATTENTION !!!  Très important : Le dossier.... ") + CRLF + CRLF + g.dossierimages + CRLF +
                   CRLF +
                   QStringLiteral("qui contient des fichiers nécessaires au fonctionnement de BRALO-II n'a pas été "
                                  "trouvé.") +
                   CRLF + CRLF + QStringLiteral("A t'il été supprimé ?, déplacé ?, renommé ?") + CRLF + CRLF +
                   QStringLiteral("Vous aurez des messages d'erreur et certains modules risquent de ne pas "
                                  "fonctionner correctement."),
               ui::style::OK | ui::style::Critique, QStringLiteral("BRALO-II"));
  });
  g.dossiercourant = chemins::sansSeparateurFinal(g.repertoirecourant.trimmed());
  g.datejourus = horloge::aujourdhui().toString(QStringLiteral("dd/MM/yyyy"));
  g.grillemodifiee = QVector<bool>(ecran::nombre(), false);
  // Scratch files of saves killed halfway: never the real files, safe to drop.
  d.pas([&] {
    ecrituresure::enleverbrouillons(g.dossierappli);
    ecrituresure::enleverbrouillons(dossiersysteme());
  });
  d.pas([] { ouvrirtextures(); });
  d.pas([] { ouvrirreglages(); });

  d.pas([&] {
    if (!marqueur(QStringLiteral("BR_Inst.MAJ"))) return;
    fenetres::affichermodal(QStringLiteral("infosys"));
    supprimermarqueur(QStringLiteral("BR_Inst.MAJ"));
  });
  d.pas([&] {
    if (!marqueur(QStringLiteral("BR_Inst.BRL"))) return;
    afficheraide(97);
    fenetres::affichermodal(QStringLiteral("infosys"));
    g.codeactivation = 0;
    supprimermarqueur(QStringLiteral("BR_Inst.BRL"));
    modifierreglages([](ReglagesRec&) {});  // the record written back as memory holds it
  });
  // A refusal stops the start here: no event loop runs yet to quit.
  d.pas([&] {
    if (!codeaccesdefini()) return;
    g.portailacces = true;
    fenetres::affichermodal(QStringLiteral("sesam"));
  });
  g.portailacces = false;
  if (g.accesrefuse) {
    curseurnormal();
    return false;
  }
  d.pas([] {
    if (G().enrreglages.astucesdemarrage() != 1) return;
    curseurnormal();
    fenetres::affichermodal(QStringLiteral("astuces"));
  });
  d.pas([] { fenetres::afficher(QStringLiteral("Entree")); });

  g.dossiercommun = g.dossierappli;
  d.pas([&] {
    const QString c = lirereglage(champs::dossiercommun).trimmed();
    if (!c.isEmpty()) g.dossiercommun = c;
  });
  d.pas([&] {
    if (QFileInfo(g.dossiercommun).isDir() && g.dossiercommun != g.dossierappli) return;
    // This run works in the application folder even when the setting cannot be stored.
    g.dossiercommun = g.dossierappli;
    modifierreglages([](ReglagesRec& r) {
      ecrirereglage(r, champs::dossiercommun, QString());
      r.dossiercommunactif() = 0;
    });
  });
  d.S.clear();
  d.pas([&] { d.S = lirereglage(champs::dernierdossier).trimmed(); });
  if (d.S.isEmpty()) d.S = g.dossierappli;
  if (g.enrreglages.dossiercommunactif() == 1 && g.dossiercommun != g.dossierappli) d.S = g.dossiercommun;
  g.dossiercourant = chemins::sansSeparateurFinal(d.S);
  d.pas([&] {
    for (const QString& sous : {QString(), QStringLiteral("DIVERS"), QStringLiteral("JOUEURS"), QStringLiteral("TESTS")})
      rendreinscriptibles(sous.isEmpty() ? g.dossiercommun : chemins::resoudre(g.dossiercommun, sous));
    rendreinscriptibles(g.dossiercourant);
  });
  d.pas([&] { dossierscommuns::enleverbrouillons(g.dossiercommun); });
  d.pas([&] {
    if (QFileInfo(d.S).isDir()) {
      g.repertoirecourant = chemins::sansSeparateurFinal(d.S);
      montrerlechoix(g.repertoirecourant);
    } else {
      dernierdossierabsent(d.S);
    }
  });
  d.pas([] { remplirtables(); });
  // The welcome screen switched off: closing it at once shows the chooser.
  d.pas([] {
    if (G().enrlogo[slotlogo::afficherentree].versentier() == 0) fenetres::decharger(QStringLiteral("Entree"));
  });
  d.pas([] { verifierecran(); });
  curseurnormal();
  return true;
}

void verifierecran() {
  // Only the 640 x 480 screen takes the small layouts: their small rows and
  // fonts would cut names on any larger one, where a window too large for the
  // screen is made smaller at its show instead.
  if (ui::tailleecran() == QSize(640, 480)) G().petitecran = 1;
}

bool lireregistre(int32_t racine, const QString& cle, const QString& valeur, QString& resultat) {
  if (racine == HKEY_CURRENT_USER && cle.compare(QStringLiteral("Control Panel\\International"), Qt::CaseInsensitive) == 0 &&
      valeur.compare(QStringLiteral("sDecimal"), Qt::CaseInsensitive) == 0) {
    // The user's own setting: the program pins French for its texts, which says nothing of the system.
    resultat = QLocale::system().decimalPoint();
    return true;
  }
  resultat.clear();
  return false;
}
