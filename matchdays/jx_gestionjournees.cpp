// Match-day management of the championship window: a new day at the end, a
// day inserted before the displayed one, one day or a range deleted, the
// return legs, and the standings update.
#include <QFile>
#include <QLabel>
#include <QScrollBar>

#include "championships/calendriers.h"
#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/dates.h"
#include "core/enregistrements.h"
#include "core/fenetres.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/messages.h"
#include "core/pointeur.h"
#include "core/recherches.h"
#include "core/textes.h"
#include "matchdays/gestionjournees.h"
#include "matchdays/jx.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "socle/erreur.h"
#include "standings/calculclassement.h"
#include "standings/historique.h"

namespace {

// "La journée n'a pas été supprimée." and why, for a change of the days that could not be written.
void echecjournees(const QString& quoi, const ErreurExecution& e) {
  ui::msgbox(quoi + CRLF + CRLF + erreurs::raison(e) + CRLF + CRLF + QStringLiteral("Aucun fichier du championnat n'a changé."),
             ui::style::Exclamation, QStringLiteral("BRALO-II"));
}

// The number at the start of an answer, rounded; 0 when there is none.
int nombredebut(const QString& texte) {
  // Reads the longest numeric start: "12,6 abc" stops after 4 characters, becomes "12.6" and gives
  // 13. A sign counts only in first place. A run that is no number, such as "1.2.3" or "+", gives
  // 0, which supprimerjournees rejects along with negative values.
  const QString t = enleverblancs(texte);
  int fin = 0;
  while (fin < t.size() && (t[fin].isDigit() || (fin == 0 && (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+'))) ||
                            t[fin] == QLatin1Char('.') || t[fin] == QLatin1Char(',')))
    ++fin;
  bool ok = false;
  const double v = QString(t.left(fin)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  return ok ? int(std::nearbyint(v)) : 0;
}

}  // namespace

// Runs the computation up to g.derjournee with a progress callback of its own. That callback holds
// w, a local, by reference, so the previous one must be put back on the way out, after an
// exception as well. The waiting window is closed only if the computation had it opened.
void jx::calculer(int16_t mode) {
  Globales& g = G();
  auto precedente = g.progressionclassement;
  attente* w = nullptr;
  g.progressionclassement = [&](const EtapeCalcul& e) {
    // The engine reports progress only beyond 12 days.
    if (e.phase == EtapeCalcul::debut) w = afficherattente();
    // Counts down the days left, the current one included: day 15 of 20 shows 6.
    if (e.phase == EtapeCalcul::jour && w) w->ecrire(QLatin1Char(' ') + QString::number(e.dernier - e.journee + 1));
  };
  int16_t premier = 1;
  try {
    calculclassement(premier, g.derjournee, mode);
  } catch (...) {
    g.progressionclassement = precedente;
    if (w) fermerattente();
    throw;
  }
  g.progressionclassement = precedente;
  if (w) fermerattente();
}

// Makes d the current day and shows it everywhere: bar, label, grid and day list. Unsaved typing
// is dropped, so callers settle the save question first.
void jx::montrerjournee(int16_t d) {
  Globales& g = G();
  // Out-of-range days are brought back: 0 gives 1, and 31 gives 30 when there are 30 days. The
  // inner max keeps the upper bound at 1 with no day at all, as std::clamp needs bounds in order.
  g.journee = int16_t(std::clamp<int>(d, 1, std::max<int>(1, g.nbjournees)));
  journeemodifiee_ = 0;
  barjourn(g.journee);
  libellejour(g.journee);
  inscr();
  kjo_->SetActiveCell(g.journee, 1);
}

void jx::nouvellejournee() {
  Globales& g = G();
  const int e = gestionjournees::journeesattendues(g.nbequipes);
  const QString ordinal = texteordinal(g.nbjournees + 1, 0, QStringLiteral("journée."));
  if (g.nbjournees >= e) {
    jouerson(1);
    if (ui::msgbox(QStringLiteral("Vous ne devriez pas créer cette ") + ordinal + CRLF + CRLF +
                       gestionjournees::resume(g.nbequipes) + CRLF + CRLF + QStringLiteral("Continuer quand même ?"),
                   ui::style::OuiNon | ui::style::DefautBouton2 | ui::style::Critique,
                   QStringLiteral("Nouvelle Journée")) != ui::reponse::Oui)
      return;
  }
  if (ui::msgbox(QStringLiteral("Vous allez créer la ") + ordinal, ui::style::OKAnnuler | ui::style::Information,
                 QStringLiteral("Nouvelle Journée")) != ui::reponse::OK)
    return;
  // Asked before the counter and the grid change, while the grid still holds the old day. The
  // half-time view has nothing to save.
  if (!vuemitemps_) demandersauver();
  journeemodifiee_ = 0;
  const int16_t d = int16_t(g.nbjournees + 1);
  g.nbjournees = d;
  lcb_->setMaximum(d);
  g1_->ClearRange(1, 1, 4, g1_->MaxRows(), true);
  g.journee = d;
  ouvrirjournee();
  // One blank record per match, so that the new file has all its rows before it is displayed: 20
  // teams give 10, 15 give 7.
  for (int k = 1; k <= g.nbequipes / 2; ++k) ecrireenr(numero::journee, k, JournRec());
  montrerjournee(d);
  enregjournee();
  for (int t = 1; t <= g.nbequipes; ++t) {
    // One file number serves every team's goals file in turn, so the previous one is closed before
    // the next is opened; the last is closed after the loop.
    fichier(numero::buts).fermer();
    const QString but = cheminCourant(nomFichierNumerote("BUT", t));
    if (QFile::exists(but)) {
      fichier(numero::buts).ouvrir(but, ButRec::longueur);
      // The goal origins of the record stay, as viderbuts leaves them.
      ButRec ancien;
      lireenr(numero::buts, d, ancien);
      ButRec vierge;
      vierge.origines = ancien.origines;
      ecrireenr(numero::buts, d, vierge);
    }
    // The team's sheets are emptied for the new day alone, and only when its file could be opened.
    if (ouvrirequip(t, 0)) viderfeuilles(d, d);
  }
  fichier(numero::buts).fermer();
  // Acts as a right click on the date label, now that the new day is the one displayed.
  lbd_MouseUp(Qt::RightButton, Qt::NoModifier);
  g1_->SetActiveCell(1, 1);
  presser(bt1_[3]);
  bt1_MouseUp(3);
}

void jx::insererjournee() {
  Globales& g = G();
  const int16_t m = journeeaffichee_ > 0 ? journeeaffichee_ : std::max<int16_t>(1, g.journee);
  if (ui::msgbox(QStringLiteral("Une journée va être inscrite avant la journée n° ") + QString::number(m) +
                     QStringLiteral(". "),
                 ui::style::OKAnnuler | ui::style::Question | ui::style::BoutonAide, QStringLiteral("INSERER"),
                 g.fichieraide, 15) != ui::reponse::OK)
    return;
  // No open window may keep a day or a record number that moves: one that
  // stays stops the insertion before the day's question, its typing kept.
  if (!fermerautresfenetres()) return;
  if (!vuemitemps_) demandersauver();
  journeemodifiee_ = 0;
  curseurattente();
  // Looks for a file such as Abs03.EBR for team 3. The first one found is enough for the beep and
  // the help page, which are given once however many teams have one.
  for (int t = 1; t <= g.nbequipes; ++t) {
    if (!QFile::exists(cheminCourant(QStringLiteral("Abs%1.EBR").arg(t, 2, 10, QLatin1Char('0'))))) continue;
    ui::bip();
    afficheraide(58);
    break;
  }
  try {
    gestionjournees::insererjournee(m);
  } catch (const ErreurExecution& e) {
    curseurnormal();
    echecjournees(QStringLiteral("La journée n'a pas été insérée."), e);
    // The day on screen is read again, since the typing was settled before the attempt.
    montrerjournee(m);
    return;
  }
  viderhistorique();
  g1_->ClearRange(1, 1, 4, g1_->MaxRows(), true);
  g.journee = m;
  ouvrirjournee();
  dernierejournee();
  // The inserted day takes number m, so the same number now shows the blank day. It is passed
  // again because dernierejournee may change g.journee, which enregjournee also guards against.
  montrerjournee(m);
  curseurnormal();
}

void jx::supprimerjournees(bool plusieurs) {
  Globales& g = G();
  // A single deletion is a range of one day, the displayed one; the two questions below replace
  // both ends.
  int premier = journeeaffichee_ > 0 ? journeeaffichee_ : g.journee, dernier = premier;
  if (!plusieurs) {
    if (ui::msgbox(QStringLiteral("Voulez-vous vraiment détruire la journée N° ") + QString::number(premier) +
                       QStringLiteral(" ? "),
                   ui::style::OuiNon | ui::style::DefautBouton2 | ui::style::Question | ui::style::BoutonAide,
                   QStringLiteral("Supprimer"), g.fichieraide, 12) != ui::reponse::Oui)
      return;
  } else {
    const QString un = ui::inputbox(QStringLiteral("Tapez le n° de la 1ère journée à supprimer"),
                                    QStringLiteral("Supprimer"), QStringLiteral(" "), g.fichieraide, 13);
    premier = nombredebut(un);
    // No day is numbered 0 or below.
    if (enleverblancs(un).isEmpty() || premier < 1) return;
    const QString deux = ui::inputbox(QStringLiteral("Tapez le n° de la dernière journée à supprimer"),
                                      QStringLiteral("Supprimer"), QStringLiteral(" "), g.fichieraide, 13);
    dernier = nombredebut(deux);
    if (enleverblancs(deux).isEmpty() || dernier < 1) return;
  }
  // No open window may keep a day that goes or moves: one that stays stops the deletion.
  if (!fermerautresfenetres()) return;
  // The typing of a day that stays is offered for saving; a deleted day's is not.
  const int affichee = journeeaffichee_;
  // With day 5 displayed, deleting 3 to 7 asks nothing, while deleting 6 to 7 offers day 5 for
  // saving.
  if ((affichee < premier || affichee > dernier) && !vuemitemps_) demandersauver();
  journeemodifiee_ = 0;
  curseurattente();
  attente* w = plusieurs ? afficherattente() : nullptr;
  try {
    gestionjournees::supprimerjournees(premier, dernier, [w](int reste) {
      if (w) w->ecrire(QLatin1Char(' ') + QString::number(reste));
    });
  } catch (const ErreurExecution& e) {
    if (w) fermerattente();
    curseurnormal();
    echecjournees(QStringLiteral("Aucune journée n'a été supprimée."), e);
    montrerjournee(int16_t(affichee));
    return;
  }
  viderhistorique();
  dernierejournee();
  // The first deleted number now belongs to the day that followed the range; when the range ended
  // the season, montrerjournee falls back to the last day left.
  montrerjournee(int16_t(premier));
  if (w) fermerattente();
  curseurnormal();
}

void jx::matchsretours() {
  Globales& g = G();
  // d is the first half of the season. With e = 38, d is 19: fewer than 19 days stops here,
  // exactly 19 goes straight on, and more asks first, because days 20 to 38 may be overwritten.
  const int e = gestionjournees::journeesattendues(g.nbequipes), d = e / 2;
  compterjournees();
  if (d > g.nbjournees) {
    jouerson(1);
    ui::msgbox(QStringLiteral("Vous n'avez pas inscrit la totalité (") + QString::number(d) +
                   QStringLiteral(") des matchs \"Allers\" ."),
               ui::style::Critique, QStringLiteral("Matchs retours"));
    return;
  }
  if (d < g.nbjournees) {
    jouerson(0);
    if (ui::msgbox(CRLF + QStringLiteral("Le programme va inscrire les matchs retours de la journée n° ") +
                       QString::number(d + 1) + QStringLiteral(" à la journée n° ") + QString::number(e) + CRLF +
                       CRLF +
                       QStringLiteral("et, éventuellement, ECRASER les rencontres déjà inscrites pour ces journées.") +
                       CRLF + CRLF,
                   ui::style::OKAnnuler | ui::style::DefautBouton2, QStringLiteral("Matchs retours")) !=
        ui::reponse::OK)
      return;
  }
  if (!vuemitemps_) demandersauver();
  journeemodifiee_ = 0;
  const int16_t affichee = journeeaffichee_;
  creerretours(QString());
  compterjournees();
  viderhistorique();
  dernierejournee();
  // dernierejournee may leave no current day, and the one displayed before then serves.
  montrerjournee(g.journee > 0 ? g.journee : affichee);
  if (fenetres::estchargee(QStringLiteral("attente"))) fermerattente();
}

void jx::majclassements() {
  Globales& g = G();
  viderhistorique();
  g.histoclassement.redimensionner(g.nbequipes, g.nbjournees);
  // The journee the computation leaves is not the displayed day's.
  const int16_t affichee = journeeaffichee_;
  calculer(20);
  g.journee = affichee;
  // With no last day known, the view goes to the last day of the championship.
  const int16_t d = g.derjournee < 1 ? g.nbjournees : g.derjournee;
  // A Qt slider signals only a value that changes. When it already stands on d nothing would
  // react, so the current day is set directly.
  if (lcb_->value() != d) lcb_->setValue(d);
  else g.journee = d;
}
