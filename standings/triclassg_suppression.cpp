#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <optional>

#include "socle/chemins.h"
#include "core/classemrec.h"
#include "core/enregistrements.h"
#include "socle/erreur.h"
#include "core/fenetrechampionnat.h"
#include "core/fenetres.h"
#include "core/fichdiversrec.h"
#include "core/fichieraleatoire.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/messages.h"
#include "core/souchesequipe.h"
#include "core/tempo.h"
#include "core/textes.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "standings/historique.h"
#include "standings/triclassg.h"

namespace {

// The whole content of a data file of the championship folder; nothing for a
// missing file or for anything that is not a regular file.
std::optional<QByteArray> contenusuppression(const QString& nom) {
  const QString chemin = chemins::fichierordinaire(cheminCourant(nom));
  if (chemin.isEmpty() || !QFileInfo(chemin).isFile()) return std::nullopt;
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) throw ErreurExecution(erreurs::accesChemin, chemin);
  return f.readAll();
}

// The file without its record d (records of `longueur`, from 1).
QByteArray sansenregistrement(const QByteArray& octets, int d, int longueur) {
  QByteArray b = octets;
  if (qsizetype(d) * longueur <= b.size()) b.remove(qsizetype(d - 1) * longueur, longueur);
  return b;
}

}  // namespace

QString triclassg::refusnom(const QString& t) const {
  const QString compare = t.trimmed().toUpper();
  for (int i = 1; i <= G().nbequipes; ++i) {
    ClassemRec autre;
    lireenr(numero::classem, i, autre);
    if (autre.nomequipe.trimmed().toUpper() == compare)
      return QStringLiteral("L'équipe ") + articlede(t) + QStringLiteral(" est déjà inscrite dans la liste.");
  }
  return motifnomequipe(t);
}

void triclassg::renommer(int r) {
  Globales& g = G();
  const QString t = g1_->GetText(3, r);
  ClassemRec e;
  lireenr(numero::classem, g1_->GetText(10, r).toInt(), e);
  QString ancien = e.nomequipe;
  // A name refused (refusnom) never came in: the text here may be used.
  const QString question = CRLF + QStringLiteral("Vous allez modifier le nom de cette équipe partout dans le programme.") +
                           CRLF + CRLF + QStringLiteral("Ancien nom : ") + formatnompropre(ancien.trimmed()) + CRLF +
                           CRLF + QStringLiteral("Nouveau nom : ") + t + CRLF + CRLF +
                           QStringLiteral("Veuillez lire l'aide fournie svp.") + CRLF;
  if (ui::msgbox(question,
                 ui::style::OKAnnuler | ui::style::Information | ui::style::BoutonAide | ui::style::DefautBouton3,
                 QStringLiteral("Modifier le nom d'une équipe"), g.fichieraide, 150) != ui::reponse::OK)
    return;
  fenetrechampionnat().modinom(ancien, t);
}

void triclassg::supprimerequipe() {
  Globales& g = G();
  const int d = g1_->ActiveRow();
  if (d < 1 || d > g.nbequipes) return;
  const QString nom = g1_->GetText(3, d);
  ui::bip();
  jouerson(0);
  if (ui::msgbox(QStringLiteral("Voulez-vous vraiment supprimer ") + nom + QStringLiteral(" ?") + CRLF + CRLF +
                     QStringLiteral("Attention !! lisez l'aide fournie svp.") + CRLF + CRLF +
                     QStringLiteral("Vous devrez relancer le championnat pour entériner la modification."),
                 ui::style::OuiNon | ui::style::Question | ui::style::BoutonAide | ui::style::DefautBouton3,
                 QStringLiteral("SUPPRIMER "), g.fichieraide, 156) != ui::reponse::Oui)
    return;
  // No other window may keep a team's file or number that moves. One that
  // stays cannot be used under this modal window: the user is told to close it.
  QString restee;
  if (!fermerfenetres({QStringLiteral("triclassg")}, &restee)) {
    ui::msgbox(QStringLiteral("L'équipe ") + nom + QStringLiteral(" n'a pas été supprimée : la fenêtre « ") + restee +
                   QStringLiteral(" » est restée ouverte.") + CRLF + CRLF +
                   QStringLiteral("Veuillez fermer cette fenêtre, puis recommencer la suppression."),
               ui::style::Exclamation, QStringLiteral("SUPPRIMER "));
    return;
  }
  const int n = g.nbequipes;
  // Every file that moves is closed first: no window keeps one open behind the change.
  for (int k : {numero::classem, numero::divers, numero::buts, numero::compo, numero::joueurs, numero::equip,
                numero::loupes, numero::absents, numero::reliq, numero::coupes, numero::butcoupes, numero::photos})
    fichier(k).fermer();
  ecrituregroupee::Lot lot(g.repertoirecourant);
  const struct {
    const char* nom;
    int longueur;
  } fichiers[] = {{"CLASSEM.BRL", ClassemRec::longueur}, {"FichDivers.BRL", FichDiversRec::longueur}};
  for (const auto& f : fichiers)
    if (const auto octets = contenusuppression(QString::fromLatin1(f.nom)))
      lot.remplacer(QString::fromLatin1(f.nom), sansenregistrement(*octets, d, f.longueur));
  for (const SoucheEquipe& s : souchesequipe()) {
    // The deleted team's own file is set aside under a name no lookup takes.
    if (const auto octets = contenusuppression(s.nom(d))) lot.remplacer(s.nom(d) + QStringLiteral(".supprime"), *octets);
    for (int k = d; k <= n; ++k) {
      const auto suivant = k < n ? contenusuppression(s.nom(k + 1)) : std::nullopt;
      if (suivant)
        lot.remplacer(s.nom(k), *suivant);
      else if (contenusuppression(s.nom(k)))
        lot.supprimer(s.nom(k));
    }
  }
  lot.valider();
  FichierAleatoire& f = fichier(numero::classem);
  f.ouvrir(cheminCourant(QStringLiteral("CLASSEM.BRL")), ClassemRec::longueur);
  g.nbequipes = int16_t(f.taille() / ClassemRec::longueur);
  if (QFileInfo::exists(cheminCourant(QStringLiteral("FichDivers.BRL"))))
    fichier(numero::divers).ouvrir(cheminCourant(QStringLiteral("FichDivers.BRL")), FichDiversRec::longueur);
  affich();
  viderhistorique();
  // The window closes once this key has been handled (its closing saves, on the
  // rewritten teams file); then the championship goes back to the chooser.
  QMetaObject::invokeMethod(
      this,
      [] {
        if (fermerfenetres()) fenetrechampionnat().retourchoix();
      },
      Qt::QueuedConnection);
}
