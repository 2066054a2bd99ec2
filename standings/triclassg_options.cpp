/*
 * Builds and runs the general settings panel: g4_ shows the state of the championship with its
 * resets, links and seven option boxes, and g5_ lets the user rename and reorder eight column
 * headers. Clicks in g4_ go to g4_Click, which opens a dialog, resets something or unlocks an
 * option box; the box's own signal then leads to optioncochee, which stores the value at once.
 * Header changes in g5_ stay in the grid until enregistrerg5 copies them into a parameter record.
 * Both grids must be built before the methods that fill or read them.
 */
#include <QFrame>
#include <QPushButton>

#include "core/attente.h"
#include "core/fenetrechampionnat.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/enregistrements.h"
#include "core/globales.h"
#include "core/ouvrir.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/textures.h"
#include "gridservices/grilles.h"
#include "platform/grille/couleurs.h"
#include "platform/ui/dialogues.h"
#include "core/journees.h"
#include "core/logo.h"
#include "core/logorec.h"
#include "core/reglages.h"
#include "core/textes.h"
#include "platform/grille/grille.h"
#include "standings/triclassg.h"

namespace {

const std::array<const char*, 8> tetesoptions{"Pts", "J", "G", "N", "P", "BP", "BC", "Diff"};
constexpr uint32_t fondtetesoptions = 0xD7FFFF, cyanoptions = 0xFFFF00;

// Entry i is the box in row i + 5 of g4_; optioncochee and valeursoptions rely on the same order.
const std::array<const char*, 7> casesoptions{"Afficher le textures de fond",
                                              "Afficher l'écran de démarrage",
                                              "Afficher les astuces au démarrage",
                                              "Message d'attente ovale",
                                              " Légendes de colonnes des tableaux",
                                              " Défilement continue des légendes",
                                              "Utiliser le dossier de travail défini"};

}  // namespace

void triclassg::construireg4() {
  g4_ = new Grille(mh3_[3]);
  g4_->setObjectName(QStringLiteral("g4"));
  g4_->setMaxCols(7);
  g4_->setMaxRows(14);
  g4_->setColHeadersShow(false);
  g4_->setRowHeadersShow(false);
  g4_->setGeometry(10, 10, 784, 380);
  const std::array<double, 7> largeurs{2000, 2600, 1000, 600, 400, 400, 4000};
  for (int c = 1; c <= 7; ++c) g4_->setColWidth(c, largeurs[size_t(c - 1)]);
  g4_->setCol(-1);
  g4_->setRow(-1);
  g4_->setLock(true);
  activerdeplacement(*g4_);
  const std::tuple<int, int, const char*> textes[] = {
      {1, 1, "Réinitialiser les paramètres avec leurs valeurs par défaut"},
      {1, 2, "Réinitialiser les textures avec leurs valeurs par défaut"},
      {1, 3, "Tout réinitialiser"},
      {3, 3, "Configuration du système"},
      {7, 3, "Listes déroulantes prédéfinies"},
      {1, 5, "Journées jouées :"},
      {5, 5, "W"},
      {1, 6, "Equipe active"},
      {1, 7, "Journée active"},
      {3, 7, "N° d'ordre"},
      {1, 8, "Equipe suivie"},
      {5, 8, "T"},
      {6, 8, "F"},
      {1, 9, "Equipes du Club"},
      {1, 13, "Affichage du classement général"}};
  for (const auto& [c, r, t] : textes) g4_->SetText(c, r, QString::fromUtf8(t));
  g4_->AddCellSpan(1, 1, 7, 1);
  g4_->AddCellSpan(1, 2, 7, 1);
  g4_->AddCellSpan(1, 13, 7, 1);
  g4_->setRowHeight(14, 600);
  // These spans divide row 3 into columns 1 to 2, 3 to 6, and 7 alone; g4_Click tests the same
  // limits to choose its action.
  g4_->AddCellSpan(1, 3, 2, 1);
  g4_->AddCellSpan(3, 3, 4, 1);
  // Cell (2, 9) covers rows 9 to 12 to give room to the club's team names, which are joined with
  // line breaks.
  g4_->AddCellSpan(2, 9, 1, 4);
  g4_->AddCellSpan(1, 14, 7, 1);
  g4_->setCol(2);
  g4_->setRow(9);
  g4_->setTypeEditMultiLine(true);
  g4_->setCol(1);
  g4_->setRow(14);
  g4_->setTypeEditMultiLine(true);
  g4_->SetText(1, 14,
               QStringLiteral("Pour modifier l'ordre d'affichage, utilisez le \"glisser-déposer\".\nVous pouvez "
                              "également modifier l'intitulé des en-têtes.  (Veuillez consulter l'aide fournie Svp)"));
  for (int r = 5; r <= 11; ++r) {
    g4_->setCol(7);
    g4_->setRow(r);
    g4_->setCellType(typecellule::caseacocher);
    g4_->setTypeCheckText(QString::fromUtf8(casesoptions[size_t(r - 5)]));
  }
  // Locked from the start: a click unlocks a check box (g4_Click), its handling locks it again.
  g4_->setProtect(true);
  g4_->setTextTip(1);
  connect(g4_, &Grille::TextTipFetch, this, [](int c, int r, QString& texte, bool& montrer) {
    montrer = c >= 3 && c <= 6;
    texte.clear();
    if (r == 8 && c == 5) texte = QStringLiteral("Couleur du texte de l'équipe suivie");
    if (r == 8 && c == 6) texte = QStringLiteral("Couleur du fond de l'équipe suivie");
    if ((r == 5 || r == 6) && (c == 5 || c == 6)) texte = QStringLiteral("Cliquez pour activer les liens vers Internet");
    if (r == 7 && (c == 3 || c == 4)) texte = QStringLiteral("Cliquez pour avoir des informations sur le numéro d'ordre");
  });
  connect(g4_, &Grille::Click, this, [this](int c, int r) { souspiege(libelletriclassg, [=, this] { g4_Click(c, r); }); });
  df_ = new QPushButton(QStringLiteral("Dossier de travail"), mh3_[3]);
  df_->setObjectName(QStringLiteral("df"));
  df_->setToolTip(QStringLiteral("Définir le dossier de travail "));
  df_->setGeometry(10, 470, 160, 28);
  connect(df_, &QPushButton::clicked, this, [] { fenetres::affichermodal(QStringLiteral("paraclub")); });
  connect(g4_, &Grille::ButtonClicked, this, [this](int c, int r, int v) {
    if (c != 7 || r < 5 || r > 11) return;
    // A value that could not be stored is not shown: the box shows what the file holds.
    bool stockee = false;
    // A false answer from souspiege and a refusal from optioncochee both bring the box back; for
    // row 5 the refusal means that the window "equi" did not close.
    if (!souspiege(libelletriclassg, [&, this] { stockee = optioncochee(r, v); }) || !stockee)
      g4_->SetText(7, r, QString::number(valeursoptions()[size_t(r - 5)]));
    g4_->setCol(c);
    g4_->setRow(r);
    g4_->setLock(true);
    mh3_[3]->setFocus();
  });
}

// Stores the option of row r and answers whether it was stored. Only row 5 can answer false; the
// other rows answer true once their write returns, and an exception on the way never reaches that
// answer.
bool triclassg::optioncochee(int r, int v) {
  switch (r) {
    case 5: return texturesaffichees(v);
    case 6:
      Ouvrlog(1);
      modifierlogo([v](LogoRec& l) { l[slotlogo::afficherentree] = Valeur::entier(int16_t(v)); });
      break;
    case 7: modifierreglages([v](ReglagesRec& s) { s.astucesdemarrage() = int16_t(v); }); break;
    case 11: modifierreglages([v](ReglagesRec& s) { s.dossiercommunactif() = int16_t(v); }); break;
    default: {
      // Rows 8, 9 and 10 go to slots 45, 4 and 51. Row 8 is kept as an integer and the other two
      // as booleans, the types valeursoptions reads back.
      const int slot = r == 8 ? 45 : r == 9 ? 4 : 51;
      modifierenrpara([&](ParaRec& r1) { r1[slot] = r == 8 ? Valeur::entier(int16_t(v)) : Valeur::booleen(v != 0); });
      break;
    }
  }
  return true;
}

// Element r - 5 belongs to row r, for rows 5 to 11. The order must match the cases of
// optioncochee, or a box would show another option's value.
std::array<int, 7> triclassg::valeursoptions() const {
  const Globales& g = G();
  return {g.enrreglages.textures(),
          g.enrlogo[slotlogo::afficherentree].versentier(),
          g.enrreglages.astucesdemarrage(),
          g.enrpara[45].versentier(),
          g.enrpara[4].versbooleen() ? 1 : 0,
          g.enrpara[51].versbooleen() ? 1 : 0,
          g.enrreglages.dossiercommunactif()};
}

void triclassg::afficha() {
  Globales& g = G();
  chercherequipe();
  const std::array<int, 7> valeurs = valeursoptions();
  // Any non-zero number counts as ticked: a stored -1, for instance, is shown as "1".
  for (int r = 5; r <= 11; ++r) g4_->SetText(7, r, QString::number(valeurs[size_t(r - 5)] != 0 ? 1 : 0));
  g4_->SetText(2, 5, QStringLiteral("%1    (sur %2)").arg(g.derjournee).arg(g.nbjournees));
  g4_->SetText(2, 6, formatnompropre(g.nomequipe));
  g4_->SetText(2, 7, QString::number(g.journee));
  g4_->SetText(4, 7, QString::number(g.numequipe));
  g4_->setCol(5);
  g4_->setRow(8);
  g4_->setBackColor(uint32_t(g.enrreglages.couleurtextesuivie()));
  g4_->setCol(6);
  g4_->setBackColor(uint32_t(g.enrreglages.couleurfondsuivie()));
}

void triclassg::construireg5() {
  g5_ = new Grille(mh3_[3]);
  g5_->setObjectName(QStringLiteral("g5"));
  controleansi(*g5_);  // its texts go into the parameters file
  g5_->setMaxCols(9);
  g5_->setMaxRows(1);
  g5_->setColHeadersShow(false);
  g5_->setRowHeadersShow(false);
  g5_->setGeometry(150, 420, 500, 30);
  for (int c = 1; c <= 9; ++c) g5_->setColWidth(c, 800);
  g5_->setRow(1);
  for (int c = 1; c <= 8; ++c) {
    g5_->setCol(c);
    g5_->setBackColor(fondtetesoptions);
    g5_->setTypeHAlign(alignement::centre);
  }
  // Column 9 is the reset button. It stays hidden until deposerentete has swapped two headers, and
  // entetesdefaut hides it again.
  g5_->setCol(9);
  g5_->setCellType(typecellule::bouton);
  g5_->setTypeButtonText(QStringLiteral("Annuler"));
  g5_->setColHidden(true);
  connect(g5_, &Grille::ButtonClicked, this, [this](int c, int, int) {
    if (c == 9) entetesdefaut();
  });
  // A press only records the starting column and colours it; the move waits for the release.
  // Column 9 is left out, so the button starts no drag.
  connect(g5_, &Grille::MouseDown, this, [this](int, int, double x, double y) {
    int c = 0, r = 0;
    g5_->GetCellFromScreenCoord(c, r, x, y);
    if (c < 1 || c > 8) return;
    colonnetiree_ = c;
    g5_->setCol(c);
    g5_->setRow(1);
    g5_->setBackColor(cyanoptions);
    g5_->setDropHighlight({1, 1, 8, 1});
  });
  connect(g5_, &Grille::MouseUp, this, [this](int, int, double x, double y) {
    if (colonnetiree_ == 0) return;
    g5_->setDropHighlight({});
    int c = 0, r = 0;
    g5_->GetCellFromScreenCoord(c, r, x, y);
    // The start is copied and the field cleared before the drop is handled, so a later release
    // without a press on a header finds 0 and does nothing.
    const int depart = colonnetiree_;
    colonnetiree_ = 0;
    deposerentete(depart, c);
  });
}

// Slots 0 to 7 hold each column's number and slots 8 to 15 its title. The number goes into the
// cell tag because the title can be edited and so cannot identify the column.
void triclassg::chargerg5(const ParaRec& r4) {
  for (int i = 0; i < 8; ++i) {
    g5_->SetText(i + 1, 1, r4[i + 8].verstexte());
    g5_->setCol(i + 1);
    g5_->setRow(1);
    g5_->setCellTag(QString::number(r4[i].versentier()));
  }
}

// Reads the headers from left to right, so the order on screen becomes the order in the record: a
// tag of 7 in the first column puts 7 in slot 0 and that column's title in slot 8.
void triclassg::enregistrerg5(ParaRec& r4) const {
  for (int i = 0; i < 8; ++i) {
    g5_->setCol(i + 1);
    g5_->setRow(1);
    r4[i] = Valeur::entier(int16_t(g5_->CellTag().toInt()));
    r4[i + 8] = Valeur::texte(g5_->GetText(i + 1, 1));
  }
}

void triclassg::deposerentete(int c, int c2) {
  g5_->setCol(c);
  g5_->setRow(1);
  // The drag colour is removed before the test below, so a drop outside the headers or on the
  // starting column clears it too.
  g5_->setBackColor(fondtetesoptions);
  if (c2 < 1 || c2 > 8 || c == c2) return;
  // The two headers trade places and those between them stay: dropping column 2 on column 5 leaves
  // 3 and 4 as they were.
  g5_->SwapRange(c, 1, c, 1, c2, 1);
  g5_->setCol(9);
  g5_->setRow(-1);
  g5_->setColHidden(false);
}

void triclassg::entetesdefaut() {
  for (int i = 0; i < 8; ++i) {
    g5_->SetText(i + 1, 1, QString::fromLatin1(tetesoptions[size_t(i)]));
    g5_->setCol(i + 1);
    g5_->setRow(1);
    // Tag i in column i + 1 is the default order: 0 goes with "Pts" and 7 with "Diff".
    g5_->setCellTag(QString::number(i));
  }
  g5_->setCol(9);
  g5_->setRow(-1);
  g5_->setColHidden(true);
}

// Answers true once the window "equi" is unloaded. If it refuses and is still there, the user is
// told; callers give up on false before they change any texture.
bool triclassg::fermerfeuille() {
  const QString nom = QStringLiteral("equi");
  if (fenetres::decharger(nom)) return true;
  if (const QWidget* w = fenetres::trouver(nom))
    ui::msgbox(fenetres::messagerestee(w), ui::style::Exclamation, QStringLiteral("Textures"));
  return false;
}

bool triclassg::texturesaffichees(int v) {
  // Comes before the write, so a refusal leaves the stored option as it was.
  if (!fermerfeuille()) return false;
  modifierreglages([v](ReglagesRec& s) { s.textures() = int16_t(v); });
  if (v == 0) {
    // Every loaded window and its panels lose their pictures at once.
    QList<QWidget*> fenetresouvertes{this};
    for (const QString& nom : fenetres::chargees())
      if (QWidget* f = fenetres::trouver(nom)) fenetresouvertes << f;
    for (QWidget* f : fenetresouvertes) {
      fond::image(f, QPixmap());
      // findChildren also returns classes derived from QFrame, such as QLabel; the meta-object
      // comparison keeps only plain frames.
      for (QFrame* p : f->findChildren<QFrame*>())
        if (p->metaObject() == &QFrame::staticMetaObject) fond::image(p, QPixmap());  // the picture boxes
    }
    return true;
  }
  appliquertexture(this, 142);
  for (int i = 0; i < 4; ++i) appliquertexture(mh3_[size_t(i)], int16_t(143 + i));
  if (QWidget* j = fenetres::trouver(QStringLiteral("jx"))) appliquertexture(j, 84);
  return true;
}

// n is the index in the colour table: g4_Click passes 12 for the text colour, shown in column 5,
// and 11 for the background, shown in column 6.
void triclassg::couleursuivie(int n) {
  Globales& g = G();
  // A cancelled dialog keeps the colour; the record is written all the same.
  const auto choisie = ui::choisirCouleur(couleurs::versQColor(uint32_t(g.enrreglages->couleurs[size_t(n)])));
  modifierreglages([&](ReglagesRec& s) {
    if (choisie) s.couleurs[size_t(n)] = int32_t(couleurs::depuisQColor(*choisie));
  });
  // Taken from the settings rather than from the dialog, so a cancelled choice follows the same
  // path and repaints the colour already kept.
  const int32_t couleur = g.enrreglages->couleurs[size_t(n)];
  g4_->setCol(n == 12 ? 5 : 6);
  g4_->setRow(8);
  g4_->setBackColor(uint32_t(couleur));
  g4_->setCol(2);
  g4_->setBackColor(uint32_t(g.enrreglages.couleurfondsuivie()));
  g4_->setForeColor(uint32_t(g.enrreglages.couleurtextesuivie()));
  fenetrechampionnat().reinscrire();
}

void triclassg::g4_Click(int c, int r) {
  Globales& g = G();
  if (r == 1) {
    if (ui::msgbox(QStringLiteral("Tous les paramètres actuels vont être réinitialisés avec leurs valeurs par défaut."),
                   ui::style::OKAnnuler | ui::style::DefautBouton3 | ui::style::Information | ui::style::BoutonAide,
                   QStringLiteral("Paramètres"), g.fichieraide, 49) == ui::reponse::OK) {
      creerparametres(0);
      affich();
    }
  } else if (r == 2) {
    if (ui::msgbox(QStringLiteral("Vous allez réinitialiser toutes les textures avec leurs valeurs d'origine."),
                   ui::style::OKAnnuler | ui::style::DefautBouton2 | ui::style::Exclamation,
                   QStringLiteral("Textures")) == ui::reponse::OK) {
      // The default table written over the record: the file is never deleted first.
      if (!fermerfeuille()) return;
      texturesdefaut();
      // Passes the present state of box (7, 5), so the option keeps its value while the pictures
      // are applied again or removed to match.
      texturesaffichees(g4_->GetText(7, 5) == QLatin1String("1") ? 1 : 0);
      update();
    }
  } else if (r == 3) {
    if (c <= 2)
      reinitparametres();
    else if (c <= 6)
      fenetres::affichermodal(QStringLiteral("infosys"));
    else
      fenetres::affichermodal(QStringLiteral("optld"));
  } else if ((r == 5 || r == 6) && (c == 5 || c == 6)) {
    fenetres::affichermodal(QStringLiteral("webb"));
  } else if (r == 7 && (c == 3 || c == 4)) {
    afficheraide(99);
  } else if (r == 8 && (c == 5 || c == 6)) {
    couleursuivie(c == 5 ? 12 : 11);
  } else if (c == 7 && r >= 5 && r <= 11) {
    g4_->setCol(c);
    g4_->setRow(r);
    g4_->setLock(false);
  }
}
