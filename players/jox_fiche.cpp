// The list and the card: filling them from the players file, writing them
// back, and the events of the list and of the card grids.
#include <QApplication>
#include <QTableView>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>
#include <utility>

#include "socle/chemins.h"
#include "core/enregistrements.h"
#include "core/entreetexture.h"
#include "core/fenetres.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/messages.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/reglages.h"
#include "core/textes.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/clavier.h"
#include "players/infosjoueurs.h"
#include "players/jox.h"

namespace {

const QString libelleenregistrerjox = QStringLiteral("Enregistrer de jox");

// A step of lirefiche: one that fails is skipped without a word.
template <class F>
void etapefiche(F&& f) {
  try {
    f();
  } catch (...) {
  }
}

// A step of Enregistrer: one that fails is reported and the next one runs.
template <class F>
bool etapeenregistrer(F&& f) {
  return souspiege(libelleenregistrerjox, std::forward<F>(f));
}

// The number a line of the card shows, in the record; none for the other lines.
const int16_t* nombrejox(const JoueursRec& j, int grille, int ligne) {
  if (grille == 0) return ligne == 6 ? &j.dossard : nullptr;
  switch (ligne) {
    case 10: return &j.poids;
    case 11: return &j.taille;
    case 12: return &j.pointure;
    default: return nullptr;
  }
}

bool ouvertsurjox(const FichierAleatoire& f, const QString& chemin) {
  return f.estOuvert() && QFileInfo(f.chemin()).absoluteFilePath() == QFileInfo(chemin).absoluteFilePath();
}

}  // namespace

bool jox::fichierjoueurs() {
  // Another window may have moved number 5: this window writes to its own team's file.
  const QString attendu = cheminCourant(nomFichierNumerote("J", equipeaffichee_));
  const FichierAleatoire& f = fichier(numero::joueurs);
  if (ouvertsurjox(f, attendu)) return true;
  return equipeaffichee_ > 0 && ouvrirjoueurs(equipeaffichee_);
}

bool jox::fichierphotosouvert() {
  // The same for number 17: only the displayed team's photo file, when it exists.
  Globales& g = G();
  FichierAleatoire& f = fichier(numero::photos);
  if (fichierphotos_.isEmpty() || !chemins::existe(g.repertoirecourant, fichierphotos_)) return false;
  const QString attendu = cheminCourant(fichierphotos_);
  if (ouvertsurjox(f, attendu)) return true;
  f.ouvrir(attendu, PhotoRec::longueur);
  return true;
}

void jox::remplirliste(int& compte) {
  Globales& g = G();
  compte = 0;
  for (int r = premierenr_; r <= dernierenr_; ++r) {
    lireenr(numero::joueurs, r, g.enrjoueurs);
    // A record never written holds zero bytes: it is as blank as a blank one.
    const QString nom = nettoyerchaine(g.enrjoueurs.nom).trimmed();
    g3_->SetText(1, r - premierenr_ + 1, nom);
    if (!nom.isEmpty()) ++compte;
  }
}

void jox::entete(int) {
  // The count follows the names listed, a name typed and not yet written included.
  int compte = 0;
  for (int r = 1; r <= g3_->MaxRows(); ++r)
    if (!g3_->GetText(1, r).trimmed().isEmpty()) ++compte;
  g3_->SetText(1, 0, (section_ == 1 ? QStringLiteral("Dirigeants") : QStringLiteral("Joueurs")) +
                         QStringLiteral("  (") + QString::number(compte) + QLatin1Char(')'));
}

void jox::ouvr() {
  Globales& g = G();
  enlecture_ = true;
  const int ligne = g3_->ActiveRow();
  // A surname typed and not yet written stays on its line: reading the list
  // again must not lose it before the pending save takes it.
  const QString enattente = modifie_ && ligne > 0 ? g3_->GetText(1, ligne) : QString();
  fichierphotos_ = nomFichierNumerote("Photo", g.numequipe);
  FichierAleatoire& photos = fichier(numero::photos);
  photos.fermer();
  if (chemins::existe(g.repertoirecourant, fichierphotos_))
    photos.ouvrir(cheminCourant(fichierphotos_), PhotoRec::longueur);
  int compte = 0;
  equipeaffichee_ = g.numequipe;
  if (ouvrirjoueurs(g.numequipe)) {
    // Told once for a file as it stands, not at every change of section.
    const QString chemin = fichier(numero::joueurs).chemin();
    const QString m = defautlongueur(chemin, JoueursRec::longueur, QStringLiteral("des joueurs"),
                                     QStringLiteral("enregistrement"));
    const QString cle = chemin + QLatin1Char('|') + QString::number(QFileInfo(chemin).size());
    if (!m.isEmpty() && cle != longueurdite_) {
      longueurdite_ = cle;
      ui::msgbox(m, ui::style::Exclamation, QStringLiteral("BRALO-II"));
    }
    remplirliste(compte);
    ClassemRec e;
    lireenr(numero::classem, g.numequipe, e);
    g.nomequipe = e.nomequipe.trimmed().toUpper();
  }
  if (modifie_ && ligne > 0) g3_->SetText(1, ligne, enattente);
  entete(compte);
  enlecture_ = false;
  if (std::exchange(autrelist_, false)) montrerjoueurs();
  lirefiche(numenr());
}

// Where every line in use shows with the list at its top, the list stays
// there, whatever line is active: a line remembered from a team of many
// players does not scroll a smaller team's players out of view. Otherwise the
// active line is brought into view.
void jox::montrerjoueurs() {
  int derniere = 0;
  for (int r = 1; r <= g3_->MaxRows(); ++r)
    if (!g3_->GetText(1, r).trimmed().isEmpty()) derniere = r;
  QTableView* v = g3_->vue();
  g3_->setTopRow(1);
  const int bas = v->rowAt(v->viewport()->height() - 1);  // -1: past the last row
  if (bas < 0 || derniere - 1 < bas) return;
  if (g3_->ActiveRow() > 0) v->scrollTo(v->model()->index(g3_->ActiveRow() - 1, 0));
}

void jox::ecri() {
  Globales& g = G();
  enlecture_ = true;
  g3_->ClearRange(1, 1, 1, g3_->MaxRows(), true);
  int compte = 0;
  if (fichierjoueurs()) remplirliste(compte);
  enlecture_ = false;
  lirefiche(numenr());
  g3_->vue()->setFocus();
  entete(compte);
  if (g.enrpara[3].versentier() == 2) affichphoto();
}

void jox::lirefiche(int n) {
  if (n <= 0) return;
  Globales& g = G();
  if (!fichierjoueurs()) return;
  etapefiche([&] { lireenr(numero::joueurs, n, g.enrjoueurs); });
  montrerfiche();
}

void jox::montrerfiche() {
  Globales& g = G();
  const JoueursRec& j = g.enrjoueurs;
  // Texts as stored; a record never written holds zero bytes, shown blank.
  const auto lu = [](const QString& t) { return nettoyerchaine(t).trimmed(); };
  Grille* a = g2_[0];
  etapefiche([&] {
    a->setReDraw(false);
    a->ClearRange(2, 1, 2, 14, true);
    const QString textes[] = {j.prenom, j.datenaissance, j.lieunaissance, QString(), j.poste, QString(),
                              j.adresse, j.complementadresse, j.codepostal, j.ville, j.telephone,
                              j.portable, j.email};
    for (int r = 1; r <= 13; ++r)
      if (r != 2 && r != 4 && r != 6) a->SetText(2, r, lu(textes[r - 1]));
    // A birth date that is no date keeps its leading blanks, to be written back as it came.
    a->SetText(2, 2, enleverblancsdroite(nettoyerchaine(j.datenaissance)));
    if (infosjoueurs::anneearrivee(j.auclubdepuis) > 0) a->SetText(2, 4, lu(j.auclubdepuis));
    a->SetText(2, 6, videsizero(j.dossard));
    a->SetText(2, 14, lu(j.zones[10]));
    a->SetText(1, 14, g.enrpara[61].verstexte().trimmed());
  });
  a->setReDraw(true);
  Grille* b = g2_[1];
  etapefiche([&] {
    b->setReDraw(false);
    b->ClearRange(2, 1, 2, 14, true);
    b->SetText(2, 1, lu(j.categorie));
    b->SetText(2, 2, lu(j.nationalite));
    b->SetText(2, 4, lu(j.numlicence));
    b->SetText(2, 5, lu(j.typelicence));
    b->SetText(2, 6, lu(j.datelicence));
    b->SetText(2, 10, videsizero(j.poids));
    b->SetText(2, 11, videsizero(j.taille));
    b->SetText(2, 12, videsizero(j.pointure));
    b->SetText(2, 14, lu(j.commentaire));
  });
  etapefiche([&] { b->SetText(2, 7, cot()); });
  b->setReDraw(true);
  etapefiche([&] {
    if (g.enrpara[3].versentier() == 2) affichphoto();
  });
  leno_->setText(nettoyerchaine(j.nom));
  // While it shows, the information panel follows the selected row.
  etapefiche([&] {
    if (cadr_->isVisible()) remplirinfos();
  });
}

void jox::Enregistrer(int n, bool replacer) {
  Globales& g = G();
  if (n <= 0 || !fichierjoueurs()) return;
  JoueursRec& j = g.enrjoueurs;
  const int ligne = g3_->ActiveRow();
  const QString nom = g3_->GetText(1, ligne);
  etapeenregistrer([&] { lireenr(numero::joueurs, n, j); });
  j.nom = nom.left(25);
  Grille* a = g2_[0];
  Grille* b = g2_[1];
  const auto texte = [](Grille* c, int r) { return c->GetText(2, r); };
  etapeenregistrer([&] {
    QString* champs[] = {&j.prenom, &j.datenaissance, &j.lieunaissance, &j.auclubdepuis, &j.poste, nullptr,
                         &j.adresse, &j.complementadresse, &j.codepostal, &j.ville, &j.telephone,
                         &j.portable, &j.email, &j.zones[10]};
    for (int r = 1; r <= 14; ++r)
      if (champs[r - 1]) *champs[r - 1] = texte(a, r);
  });
  etapeenregistrer([&] { j.dossard = fichejoueurs::nombresaisi(texte(a, 6)); });
  // The caption not stored (said) shows the stored one again.
  if (!etapeenregistrer([&] { modifierenrpara([&](ParaRec& r1) { r1[61] = Valeur::texte(a->GetText(1, 14)); }); }))
    a->SetText(1, 14, g.enrpara[61].verstexte().trimmed());
  etapeenregistrer([&] {
    j.categorie = texte(b, 1);
    j.nationalite = texte(b, 2);
    j.numlicence = texte(b, 4);
    j.typelicence = texte(b, 5);
    j.datelicence = texte(b, 6);
    j.commentaire = texte(b, 14);
  });
  etapeenregistrer([&] { j.poids = fichejoueurs::nombresaisi(texte(b, 10)); });
  etapeenregistrer([&] { j.taille = fichejoueurs::nombresaisi(texte(b, 11)); });
  etapeenregistrer([&] { j.pointure = fichejoueurs::nombresaisi(texte(b, 12)); });
  etapeenregistrer([&] { ecrireenr(numero::joueurs, n, j); });
  curseurnormal();
  modifie_ = false;
  if (replacer && ligne > 0) g3_->SetActiveCell(1, ligne);
}

void jox::verifenr() {
  if (modifie_) Enregistrer(numenr());
}

void jox::enregistrernom(int ligne) {
  if (!fichierjoueurs()) return;
  const int n = ligne + premierenr_ - 1;
  JoueursRec j;
  // A record that cannot be read is not written over.
  if (!etapeenregistrer([&] { lireenr(numero::joueurs, n, j); })) return;
  j.nom = g3_->GetText(1, ligne).left(25);
  etapeenregistrer([&] { ecrireenr(numero::joueurs, n, j); });
}

void jox::g3_Change(int col, int row) {
  if (enlecture_) return;
  const QString t = g3_->GetText(col, row);
  if (!t.isEmpty() && t[0] != t[0].toUpper()) g3_->SetText(col, row, t[0].toUpper() + t.mid(1));
  // A paste or a drop over several lines: the selected line's name waits for the line to be
  // left, the others, never selected, go to the file now rather than be lost at the next reading.
  if (row != g3_->ActiveRow()) enregistrernom(row);
  modifie_ = true;
  if (col == 1) entete(0);
  // The card names the line being typed, a new player's included.
  if (col == 1 && row == g3_->ActiveRow()) leno_->setText(enleverblancsdroite(g3_->GetText(col, row)));
}

// The file holds one byte per character: a "?" in its place would change the name silently.
QString jox::lieuhorspage() { return QStringLiteral("le fichier des joueurs"); }

bool jox::refuserhorspage(int& caractere) {
  const QString m = motiftouche(caractere, lieuhorspage());
  if (m.isEmpty()) return false;
  caractere = 0;
  ui::msgbox(m, ui::style::Critique, QStringLiteral("Saisie des joueurs"));
  return true;
}

void jox::g3_KeyPress(int& caractere) {
  if (caractere == 13 || caractere == 9) {
    // The edit goes in first; then the card's first line takes the keyboard.
    if (!g3_->EditMode()) caractere = 0;
    QTimer::singleShot(0, this, [this] {
      const int p = G().enrpara[3].versentier();
      if (p != 0 && p != 1) return;
      g2_[size_t(p)]->SetActiveCell(2, 1);
      g2_[size_t(p)]->vue()->setFocus();
    });
    return;
  }
  if (caractere <= 0xFFFF && fichejoueurs::caractererefuse(QChar(char16_t(caractere)))) {
    const QChar c = QChar(char16_t(caractere));
    caractere = 0;
    ui::msgbox(fichejoueurs::messageaccent(c), ui::style::Critique, QStringLiteral("Saisie des joueurs"));
    return;
  }
  refuserhorspage(caractere);
}

void jox::g3_LeaveCell(int, int row, int, int newrow, bool&) {
  if (newrow <= 0 || newrow == row) return;
  // The pending save goes to the line left; what follows reads the new line.
  if (modifie_) Enregistrer(numenr(), false);
  g3_->SetActiveCell(1, newrow);
  lirefiche(numenr());
}

void jox::g2_KeyPress(int& caractere) { refuserhorspage(caractere); }

void jox::g2_KeyDown(int i, int& touche, int etat) {
  // Enter and Tab go from value to value, past the captions (Shift+Tab back), the typing kept:
  // the edit ends where it is, then the card makes its own move.
  if (touche == 13 || touche == 9) {
    const int pas = touche == 9 && (etat & clavier::maj) ? -1 : 1;
    Grille& g = *g2_[size_t(i)];
    // Tab with no value to go to keeps the edit open as it is, text and caret.
    const bool reste = touche == 9 && g.EditMode() && !valeursuivante(g, pas, false);
    touche = 0;
    if (!reste && g.validerEdition()) valeursuivante(g, pas);
    return;
  }
  if (touche != 46 || etat != 0) return;  // Delete
  // The selected cells are cut; what the card shows is what the record holds.
  touche = 0;
  g2_[size_t(i)]->ClipboardCut();
  Enregistrer(numenr());
}

bool jox::valeursuivante(Grille& g, int pas, bool aller) {
  const int colonnes = g.MaxCols(), n = g.MaxRows() * colonnes;
  for (int k = (g.ActiveRow() - 1) * colonnes + g.ActiveCol() - 1 + pas; k >= 0 && k < n; k += pas) {
    const int col = k % colonnes + 1, row = k / colonnes + 1;
    g.setCol(col);
    g.setRow(row);
    if (g.Lock() || g.RowHidden() || g.CellType() == typecellule::bouton) continue;
    if (aller) g.SetActiveCell(col, row);
    return true;
  }
  return false;
}

void jox::g2_Change(int i, int col, int row) {
  // The dates are date cells, which take a date only and write it in its ten characters.
  if (i == 1 && col == 2 && row == 1) montantcategorie();
  Enregistrer(numenr());
  // A number shows as the record keeps it: "12b" as 12, "abc" blank.
  if (const int16_t* n = col == 2 ? nombrejox(G().enrjoueurs, i, row) : nullptr)
    g2_[size_t(i)]->SetText(2, row, videsizero(*n));
}

void jox::g2_ButtonClicked(int col, int row) {
  if (col != 2 || row != 8) return;
  const JoueursRec& j = G().enrjoueurs;
  const QString nom = fichejoueurs::nomcotisation(j.nom, j.prenom);
  const bool existe = !fichejoueurs::fichiercotisation(G().dossiercommun, nom).isEmpty();
  enregistrerreglage(champs::personnecotisations, existe ? nom : QString());
  fenetres::affichermodal(QStringLiteral("cotis"));
}
