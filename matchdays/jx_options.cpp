// The "&Options" menu of the championship window: fonts and colours of the
// title and the date, the two bars, the right-button swap, automatic
// centring, the grid model of the application folder, the right-click menu
// number and the general parameters.
#include <QFile>
#include <QVariant>
#include <QWidget>
#include <QLabel>
#include <QLocale>
#include <cmath>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/parametres.h"
#include "core/reglages.h"
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "matchdays/jx.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"

namespace {

QString cheminmodele() { return G().dossierappli + QStringLiteral("/Journees.DEF"); }

// The right-click menu number typed by the user (1 to 10), as its index 0..9; 0 for anything else.
int indexmenu(const QString& reponse) {
  bool ok = false;
  const double v = QLocale::c().toDouble(enleverblancs(reponse).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
  const double i = std::nearbyint((ok ? v : 0) - 1);
  return i >= 0 && i <= 9 ? int(i) : 0;
}

}  // namespace

void jx::m6_Click(int index) {
  switch (index) {
    case 0:
    case 1:
      policeoption(index);
      break;
    case 2:
      afficheraide(198);
      break;
    case 4:
    case 5:
    case 7: {
      QAction* a = m6_[size_t(index)];
      const int slot = index == 4 ? 21 : index == 5 ? 22 : 58;
      if (!modifierparametres(1, [a, slot](ParaRec& r1) { r1[slot] = Valeur::booleen(a->isChecked()); })) {
        a->setChecked(!a->isChecked());
        return;
      }
      if (index != 7) lesbarre();
      break;
    }
    case 8:
      if (!modifierparametres(3, [this](ParaRec& r3) { r3[44] = Valeur::booleen(m6_[8]->isChecked()); })) {
        m6_[8]->setChecked(!m6_[8]->isChecked());
        return;
      }
      if (m6_[8]->isChecked()) {
        presser(bt_[6]);
        bt_MouseUp(6);
      }
      break;
    case 10:
      sauvermodele();
      break;
    case 11:
      chargermodele();
      break;
    case 13:
      numeromenu();
      break;
    case 15:
      // The options page is reached even when its number cannot be stored (said already).
      if (!modifierparametres(1, [](ParaRec& r1) { r1[43] = Valeur::entier(3); }))
        if (QWidget* w = fenetres::charger(QStringLiteral("triclassg"))) w->setProperty("pageouverture", 3);
      fenetres::affichermodal(QStringLiteral("triclassg"));
      break;
    default:
      break;
  }
}

void jx::policeoption(int index) {
  // Record and slots: name, size, bold, italic, underline, colour.
  const int record = index == 1 ? 3 : 1;
  const std::array<int, 6> s = index == 1 ? std::array<int, 6>{30, 31, 32, 33, 34, 35} : std::array<int, 6>{6, 7, 8, 9, 12, 5};
  QLabel* l = index == 1 ? lbd_ : mlog_;
  const ParaRec stocke = enregistrementparametres(record);
  ui::Police p;
  p.police = l->font();
  const QString nom = enleverblancs(stocke[s[0]].verstexte());
  if (!nom.isEmpty()) p.police.setFamily(nom);
  if (stocke[s[1]].versreel() > 0) p.police.setPointSizeF(stocke[s[1]].versreel());
  p.police.setBold(stocke[s[2]].versbooleen());
  p.police.setItalic(stocke[s[3]].versbooleen());
  p.souligne = stocke[s[4]].versbooleen();
  p.couleur = couleurs::versQColor(uint32_t(stocke[s[5]].versentier()));
  // A cancelled dialog gives the preset values back, which change nothing.
  const ui::Police r = ui::choisirPolice(p).value_or(p);
  if (!veriftexte(r.police.family())) return;
  if (!modifierparametres(record, [&](ParaRec& e) {
        e[s[0]] = Valeur::texte(enleverblancs(r.police.family()));
        e[s[1]] = Valeur::texte(QLocale().toString(r.police.pointSizeF()));
        e[s[2]] = Valeur::booleen(r.police.bold());
        e[s[3]] = Valeur::booleen(r.police.italic());
        e[s[4]] = Valeur::booleen(r.souligne);
        e[s[5]] = Valeur::entierlong(int32_t(couleurs::depuisQColor(r.couleur)));
      }))
    return;
  QFont f = r.police;
  f.setUnderline(r.souligne);
  l->setFont(f);
  l->setStyleSheet(QStringLiteral("color: %1;").arg(r.couleur.name()));
  l->adjustSize();
}

void jx::sauvermodele() {
  // Asked while the grid still shows the day: the model carries no data.
  if (!vuemitemps_) demandersauver();
  journeemodifiee_ = 0;
  g1_->ClearRange(1, 1, 4, g1_->MaxRows(), true);
  couldom(0);
  QString raison;
  if (!fichiergrille::enregistrer(*g1_, cheminmodele(), &raison))
    ui::msgbox(QStringLiteral("Le modèle de tableau n'a pas été enregistré.") + CRLF + CRLF + raison,
               ui::style::Exclamation, QStringLiteral("BRALO-II"));
  inscr();
}

void jx::chargermodele() {
  Globales& g = G();
  if (!QFile::exists(cheminmodele())) return;
  if (!vuemitemps_) demandersauver();
  journeemodifiee_ = 0;
  chargergrille(*g1_, cheminmodele());
  g1_->setMaxRows(g.nbequipes / 2);
  presser(bt_[6]);
  bt_MouseUp(6);
  inscr();
}

void jx::numeromenu() {
  Globales& g = G();
  const QString r = ui::inputbox(QStringLiteral("Veuillez taper le numéro du menu à afficher avec un clic Droit sur l'écran."),
                                 QStringLiteral("Menu contextuel"),
                                 QString::number(g.enrreglages.menucontextuel() + 1));
  if (enleverblancs(r).isEmpty()) return;
  modifierreglages([&r](ReglagesRec& rec) { rec.menucontextuel() = int16_t(indexmenu(r)); });
}
