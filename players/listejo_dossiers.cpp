// The left part of the window: the folder `rep`, its championships `l2`, the
// teams `l3` of the chosen one and the players `l4` of the chosen team. Every
// file of another championship is read privately, by its path.
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>

#include "championships/dossierchampionnat.h"
#include "socle/chemins.h"
#include "core/classemrec.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/lectureprivee.h"
#include "core/ouvrir.h"
#include "core/piege.h"
#include "core/textes.h"
#include "platform/fichiers/listedossiers.h"
#include "platform/ui/gardeliste.h"
#include "players/listejo.h"

namespace {

// The visible text of an `l2` entry is a shortened folder name, so the full path travels with the
// entry under this role; `l2_Click` and `l3_Click` read it back from there.
constexpr int roledossierlistejo = Qt::UserRole;
// Shown in `l4` in place of players. The transfer to the grid and the drop both recognise this
// exact text and refuse it, so the wording must stay equal to `nontrouvelistejo` in the grid's
// source.
const QString fichiernontrouve = QStringLiteral("Fichier non trouvé");

// The teams of a championship folder, in record order; none without a teams file.
QVector<ClassemRec> equipeslistejo(const QString& dossierchamp) {
  const QString chemin = chemins::resoudre(dossierchamp, QStringLiteral("CLASSEM.BRL"));
  // The size gives the number of whole records: the integer division drops a partial last one, and
  // a missing file has size 0, hence no team. At most 999 teams are read.
  const int n = int(std::min<qint64>(QFileInfo(chemin).size() / ClassemRec::longueur, 999));
  // A failed read becomes an empty list, so callers have a single case to handle.
  return lireprive<ClassemRec>(chemin, 1, n).value_or(QVector<ClassemRec>());
}

}  // namespace

void listejo::construiredossiers() {
  rep_ = new fichiers::ListeDossiers(&championnat::sousdossiers, cad_);
  rep_->setObjectName(QStringLiteral("rep"));
  connect(rep_, &fichiers::ListeDossiers::cheminchange, this, [this] { rep_Change(); });
  connect(rep_, &fichiers::ListeDossiers::appuye, this, [this](Qt::MouseButton b, Qt::KeyboardModifiers) {
    if (b == Qt::RightButton) popup();
    else souspiege(QStringLiteral("\"rep_MouseDown\" de listejo."), [this] { rep_Ouvrir(); });
  });
  connect(rep_, &fichiers::ListeDossiers::entree, this, [this] {
    souspiege(QStringLiteral("\"rep_KeyPress\" de listejo."), [this] { rep_Ouvrir(); });
  });

  l2_ = new QListWidget(cad_);
  l2_->setObjectName(QStringLiteral("l2"));
  l2_->viewport()->installEventFilter(this);
  connect(new GardeListe(l2_), &GardeListe::choix, this, [this] {
    souspiege(QStringLiteral("\"l2_ItemClick\" de listejo."), [this] { l2_Click(); });
  });
  l3_ = new QListWidget(cad_);
  l3_->setObjectName(QStringLiteral("l3"));
  l3_->viewport()->installEventFilter(this);
  connect(new GardeListe(l3_), &GardeListe::choix, this, [this] {
    souspiege(QStringLiteral("\"l3_Click\" de listejo."), [this] { l3_Click(); });
  });

  static const char* const cases[3] = {" Eviter les doublons", " Joueurs", " Dirigeants"};
  for (int i = 0; i < 3; ++i) {
    auto* c = new QCheckBox(QString::fromUtf8(cases[i]), cad_);
    c->setObjectName(QStringLiteral("chk%1").arg(i));
    c->setChecked(i < 2);
    chk_[size_t(i)] = c;
    // Box 0 gets no handler, since `inscrj` reads its state at each transfer. The other two decide
    // which records `l4` shows, so a click on them must refill it.
    if (i > 0)
      connect(c, &QCheckBox::clicked, this, [this, i] {
        souspiege(QStringLiteral("\"chk_Click\" de listejo."), [&] { chk_Click(i); });
      });
  }
}

void listejo::rep_Ouvrir() { rep_->entrersurbrillance(); }

void listejo::rep_Change() {
  const QString libelle = QStringLiteral("\"rep\" de listejo.");
  souspiege(libelle, [this] { rep_->rafraichir(); });
  l2_->clear();
  l3_->clear();
  l4_->clear();
  // Each subfolder has its own guard: one that fails is skipped and the following ones are still
  // listed.
  for (int i = 0; i < rep_->nombre(); ++i)
    souspiege(libelle, [&] {
      const QString chemin = chemins::sansSeparateurFinal(rep_->sousdossier(i));
      const QString nom = QFileInfo(chemin).fileName();
      if (!estdossierchampionnat(nom)) return;
      // The last four characters of the folder name are left out of the text: a name of 12
      // characters shows as its first 8.
      auto* it = new QListWidgetItem(nom.left(nom.size() - 4), l2_);
      it->setData(roledossierlistejo, chemin);
    });
  if (l2_->count() > 0) l2_->setCurrentRow(0);
}

void listejo::l2_Click() {
  const QListWidgetItem* it = l2_->currentItem();
  if (!it) return;
  dossierchamp_ = it->data(roledossierlistejo).toString();
  l3_->clear();
  l4_->clear();
  lbl_[1]->clear();
  // The names are formatted for display here, while `ouvrirj` searches the raw names of the
  // records; this is why it compares them in upper case.
  for (const ClassemRec& e : equipeslistejo(dossierchamp_)) l3_->addItem(formatnompropre(nettoyerchaine(e.nomequipe)));
}

void listejo::l3_Click() {
  l4_->clear();
  // With neither box checked there would be no range of records to show, so players are the
  // default. `setChecked` does not emit `clicked`, so `chk_Click` is not entered again.
  if (!chk_[1]->isChecked() && !chk_[2]->isChecked()) chk_[1]->setChecked(true);
  const QListWidgetItem* champ = l2_->currentItem();
  if (!champ || enleverblancs(champ->text()).isEmpty()) return;
  dossierchamp_ = champ->data(roledossierlistejo).toString();
  lbl_[1]->clear();
  const QListWidgetItem* equipe = l3_->currentItem();
  if (equipe && ouvrirj(equipe->text())) {
    // Record numbers start at 1, the vector at 0. The second bound stops the loop when fewer
    // records were read than the range asks for.
    for (int k = enrdebut_; k <= enrfin_ && k <= joueurs_.size(); ++k) {
      // Records without a name are passed over, so the count shown below is that of the entries,
      // not the width of the range.
      const QString nom = nomcourtjoueur(joueurs_[k - 1]);
      if (!nom.isEmpty()) l4_->addItem(nom);
    }
    lbl_[1]->setText(QString::number(l4_->count()) + QStringLiteral(" Joueurs"));
  } else {
    lbl_[1]->setText(QStringLiteral("Aucun joueur"));
    l4_->addItem(fichiernontrouve);
  }
}

bool listejo::ouvrirj(const QString& equipe) {
  // Cleared before anything can fail, so that a false return never leaves the players of the
  // previous team behind.
  joueurs_.clear();
  const QVector<ClassemRec> equipes = equipeslistejo(dossierchamp_);
  const QString cherche = enleverblancs(equipe).toUpper();
  int numero = 0;
  // The first record with the name wins. Its position counted from 1 is the team's number, which
  // names its players file: a match at k = 4 gives team 5.
  for (int k = 0; k < equipes.size() && numero == 0; ++k)
    if (enleverblancs(nettoyerchaine(equipes[k].nomequipe)).toUpper() == cherche) numero = k + 1;
  if (numero == 0) return false;
  const auto joueurs =
      lireprive<JoueursRec>(chemins::resoudre(dossierchamp_, nomFichierNumerote("J", numero)), 1, 80);
  if (!joueurs) return false;
  joueurs_ = *joueurs;
  const bool j = chk_[1]->isChecked(), d = chk_[2]->isChecked();
  // Records 1 to 65 hold the players and 66 to 80 the "Dirigeants"; both boxes together give 1 to
  // 80.
  if (j && !d) enrdebut_ = 1, enrfin_ = 65;
  else if (d && !j) enrdebut_ = 66, enrfin_ = 80;
  else if (j && d) enrdebut_ = 1, enrfin_ = 80;
  return true;
}

void listejo::chk_Click(int) {
  // With both boxes off the list is only emptied: going through `l3_Click` would check box 1
  // again, against the user's click.
  if (chk_[1]->isChecked() || chk_[2]->isChecked()) l3_Click();
  else l4_->clear();
}

void listejo::selectioninitiale() {
  const Globales& g = G();
  rep_->fixerchemin(chemins::sansSeparateurFinal(g.dossiercommun));
  const QString champ = enleverblancs(g.nomchamp);
  for (int i = 0; i < l2_->count(); ++i) {
    if (l2_->item(i)->text().compare(champ, Qt::CaseInsensitive) != 0) continue;
    l2_->setCurrentRow(i);
    // The teams must be in `l3` before the search below, so the fill is called directly here.
    l2_Click();
    const QString equipe = enleverblancs(g.nomequipe).toUpper();
    for (int k = 0; k < l3_->count(); ++k)
      if (l3_->item(k)->text().toUpper() == equipe) {
        l3_->setCurrentRow(k);
        l3_Click();
        break;
      }
    break;
  }
}
