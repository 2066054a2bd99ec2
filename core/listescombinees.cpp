/*
 * Lists the combined-list files of a folder and loads the players of one into a list box, combo
 * box or tree. File number listecomb is shared: verifliste closes it, then leaves it open on the
 * list it has accepted, and chargercombinee counts and reads the records from there. The control
 * helpers try the three widget types in turn, so another kind of widget is left alone. An unknown
 * folder yields no names and an empty path, so no list is read.
 */
#include "core/listescombinees.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTreeWidget>
#include <cmath>

#include "core/dossierscommuns.h"
#include "socle/chemins.h"
#include "core/enregistrements.h"
#include "core/globales.h"
#include "core/textes.h"
#include "platform/ui/dialogues.h"

namespace {

const QString suffixeliste = QStringLiteral("_LJX");

// Empty while no common folder is known: nothing is then read, nowhere.
QString dossierlistes() {
  return dossierscommuns::divers(false);
}

// Records of a file of that length, rounded halves to even.
int nbenregistrementsliste(qint64 taille) {
  return int(std::nearbyint(double(taille) / double(LjxRec::longueur)));
}

void viderlistecombinee(QWidget* controle) {
  if (auto* l = qobject_cast<QListWidget*>(controle)) l->clear();
  if (auto* c = qobject_cast<QComboBox*>(controle)) c->clear();
  if (auto* v = qobject_cast<QTreeWidget*>(controle)) v->clear();
}

void ajouterlistecombinee(QWidget* controle, const QString& texte) {
  if (auto* l = qobject_cast<QListWidget*>(controle)) l->addItem(texte);
  if (auto* c = qobject_cast<QComboBox*>(controle)) c->addItem(texte);
  if (auto* v = qobject_cast<QTreeWidget*>(controle)) v->addTopLevelItem(new QTreeWidgetItem(QStringList(texte)));
}

// Gives 0 for a control of another type, which listercombinees then hides when garder is 0.
int nombrelistecombinee(const QWidget* controle) {
  if (auto* l = qobject_cast<const QListWidget*>(controle)) return l->count();
  if (auto* c = qobject_cast<const QComboBox*>(controle)) return c->count();
  if (auto* v = qobject_cast<const QTreeWidget*>(controle)) return v->topLevelItemCount();
  return 0;
}

QString messagelistenonconforme(const QString& fichier) {
  const QChar q = QLatin1Char('"');
  return QStringLiteral("La  liste combinée de joueurs intitulée ") + q + sansextension(fichier) + q +
         QStringLiteral(" n'est  plus conforme.") + CRLF + CRLF +
         QStringLiteral("Vous devrez la recréer au nouveau format dans l'écran principal.") + CRLF + CRLF +
         QStringLiteral("(Menu ") + q + QStringLiteral("Effectif-Equipes") + q + QStringLiteral(" puis sous/menu ") + q +
         QStringLiteral("Liste des joueurs  (création)") + q + QStringLiteral(")    ");
}

}  // namespace

QString cheminliste(const QString& nomfichier) {
  const QString dossier = dossierlistes();
  return dossier.isEmpty() ? QString() : chemins::dansDossier(dossier, nomfichier);
}

// Compares the length with the rounded count of records: 518 bytes pass as 2 records of 259, while
// 600 bytes also round to 2 but are not 518, so the message is shown.
bool verifliste(const QString& nomfichier, int mode) {
  FichierAleatoire& f = fichier(numero::listecomb);
  f.fermer();
  const QString chemin = cheminliste(nomfichier);
  if (chemin.isEmpty()) return false;
  // Tested before the opening, so that a missing list is answered with number 2 closed.
  if (!QFileInfo(chemin).isFile()) return true;
  f.ouvrir(chemin, LjxRec::longueur);
  const qint64 taille = f.taille();
  const int n = nbenregistrementsliste(taille);
  if (n < 1 || taille == qint64(n) * LjxRec::longueur) return true;
  ui::msgbox(messagelistenonconforme(nomfichier),
             ui::style::OK | ui::style::Information | ui::style::BoutonAide | ui::style::DefautBouton2,
             QStringLiteral("Paramètres"), G().fichieraide, 165);
  // From mode 1 up the file keeps its name and number 2 stays open on it.
  if (mode >= 1) return false;
  f.fermer();
  // Moved aside rather than deleted: its names can still be read by hand.
  const QString ancienne = chemin + QStringLiteral(".ANC");
  // QFile::rename does not replace an existing file, so an older .ANC has to go first.
  QFile::remove(ancienne);
  QFile::rename(chemin, ancienne);
  return false;
}

bool listercombinees(QWidget* controle, int garder) {
  viderlistecombinee(controle);
  const QString dossier = dossierlistes();
  const QStringList noms = dossier.isEmpty() ? QStringList() : QDir(dossier).entryList({QLatin1Char('*') + suffixeliste}, QDir::Files,
                                                      QDir::Name | QDir::IgnoreCase);
  // sansextension cuts four characters whatever they are; the test makes sure they are the suffix,
  // so that Cadets_LJX is shown as Cadets.
  for (const QString& n : noms)
    if (n.endsWith(suffixeliste, Qt::CaseInsensitive)) ajouterlistecombinee(controle, sansextension(n));
  const bool une = nombrelistecombinee(controle) > 0;
  if (garder == 0) controle->setVisible(une);
  return une;
}

bool chargercombinee(QWidget* controle, const QString& nomfichier) {
  // Emptied first, so a list that cannot be loaded leaves no names of the previous one.
  viderlistecombinee(controle);
  const QString chemin = cheminliste(nomfichier);
  if (chemin.isEmpty() || !QFileInfo(chemin).isFile()) return false;
  // Mode 1 keeps the file in place; success leaves number 2 open on it, which the count and the
  // reads below rely on.
  if (!verifliste(nomfichier, 1)) return false;
  const int n = nbenregistrementsliste(fichier(numero::listecomb).taille());
  // Records are numbered from 1; an empty file gives n = 0 and a true answer with no name.
  for (int k = 1; k <= n; ++k) {
    LjxRec r;
    lireenr(numero::listecomb, k, r);  // a record of its own: enrlistecomb stays as it was
    ajouterlistecombinee(controle, r.joueur);
  }
  return true;
}

QString sansextension(const QString& nom) { return nom.size() <= 4 ? QString() : nom.left(nom.size() - 4); }
