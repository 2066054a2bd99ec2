// The boards file of the team shown (number 10 reopened on it whenever
// another window moved it), the board on screen, its save, the fonts of the
// three stored labels, the list of boards and the overall ranking.
#include <QComboBox>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

#include "core/boutonimage.h"
#include "core/enregistrements.h"
#include "socle/erreur.h"
#include "core/globales.h"
#include "core/parametres.h"
#include "core/textes.h"
#include "core/verifsaisie.h"
#include "core/twips.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "squad/honneur.h"
#include "squad/tableauhonneur.h"

namespace {

const QString titrehonneur = QStringLiteral("Tableau d'honneur");
constexpr double hauteurlignehonneur = 350;

// A label keeps its width and top; its height follows its font.
void hauteurhonneur(QLabel* l) { l->resize(l->width(), l->sizeHint().height()); }

// The text colour lives in the palette, where appliquergroupe and attribut put it, and lireecran
// reads it back from there to save it.
QColor couleurlabelhonneur(const QLabel* l) { return l->palette().color(QPalette::WindowText); }

}  // namespace

// False until ouvr has run once; callers then leave without touching the file. Every read or write
// of a board goes through this first, as the number may stand on another path.
bool honneur::rouvrirtableaux() {
  if (!ouvert_) return false;
  FichierAleatoire& f = fichier(numero::honneur);
  if (!f.estOuvert() || f.chemin() != chemintableaux_) f.ouvrir(chemintableaux_, TablhoRec::longueur);
  return true;
}

void honneur::ouvr() {
  Globales& g = G();
  FichierAleatoire& f = fichier(numero::honneur);
  f.fermer();
  f.ouvrir(chemintableaux_, TablhoRec::longueur);
  ouvert_ = true;
  if (f.taille() == 0) {
    // An empty file gets board 1 with its initial fonts, so that the size read below already
    // counts one board.
    numtableau_ = 1;
    int16_t drapeau = 0;
    initpol(drapeau);
  } else {
    lireparametres();
    numtableau_ = g.enrpara[tableauhonneur::slottableau].versentier();
  }
  nbtableaux_ = tableauhonneur::nbtableaux(f.taille());
  // A stored number beyond the file is brought back: 7 with 4 boards gives 4. The lower bound of 1
  // holds even if the count is 0.
  numtableau_ = std::max(1, std::min(numtableau_, nbtableaux_));
  {
    // Signals are blocked so that setting the range and value does not act as a change of board by
    // the user. The range ends one past the last board, the place for a new one.
    const QSignalBlocker b(lcb_);
    lcb_->setRange(1, nbtableaux_ + 1);
    lcb_->setValue(numtableau_);
  }
  inscr();
  lbt_[1]->setText(formatnompropre(nomequipe_).trimmed());
  inscrg1();
}

// Works on numtableau_, which must be set before the call; the argument is not used.
void honneur::initpol(int16_t&) {
  if (!rouvrirtableaux()) return;
  TablhoRec& r = G().enrhonneur;
  lireenr(numero::honneur, numtableau_, r);
  tableauhonneur::initpol(r);
  ecrireenr(numero::honneur, numtableau_, r);
}

// Group 0 is the first laureate's label, 1 the overall leader's, 2 the legend; lireecran saves
// them in the same order.
void honneur::appliquergroupe(QLabel* l, const TablhoRec& r, int groupe) {
  const size_t k = size_t(groupe);
  QFont f(r.polices[k].trimmed());
  // A size of zero or less is skipped and the font keeps its default; Qt itself gives -1 for a
  // font sized in pixels.
  if (r.taillespolice[k] > 0) f.setPointSizeF(r.taillespolice[k]);
  f.setBold(r.gras[k] != 0);
  f.setItalic(r.italique[k] != 0);
  f.setUnderline(r.souligne[k] != 0);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, couleurs::versQColor(uint32_t(r.couleurs[k])));
  l->setPalette(p);
  // Done last, since the height depends on the font just set.
  hauteurhonneur(l);
}

void honneur::inscr() {
  if (!rouvrirtableaux()) return;
  TablhoRec& r = G().enrhonneur;
  lireenr(numero::honneur, numtableau_, r);
  for (int i = 0; i < 3; ++i) {
    const QString nom = nettoyerchaine(r.laureats[size_t(i)]).trimmed();
    lbs_[size_t(i)]->setText(nom);
    lb_[size_t(i)]->setText(nom);
    // The selection is dropped before the text is set, because clearing it afterwards would empty
    // the edit field.
    cbn_[size_t(i)]->setCurrentIndex(-1);
    notetapee_[size_t(i)] = false;
    cbn_[size_t(i)]->setEditText(nettoyerchaine(r.notes[size_t(i)]).trimmed());
  }
  // Past the end of the file the record reads as zeros: empty texts.
  const QString legende = nettoyerchaine(r.legende).trimmed();
  // The default legend is also copied to txt_, so the next save stores it.
  lgh_->setText(legende.isEmpty() ? QStringLiteral("De la semaine") : legende);
  txt_->setText(lgh_->text());
  lbt_[0]->setText(QStringLiteral("Tableau d'honneur n° %1").arg(numtableau_));
  lab_->setText(QString::number(numtableau_));
  // A new board has no stored fonts yet: the labels keep those of the board shown before, and
  // puter saves them with it.
  if (numtableau_ != nbtableaux_ + 1) {
    appliquergroupe(lbs_[0], r, 0);
    appliquergroupe(lbg_[0], r, 1);
    appliquergroupe(lgh_, r, 2);
    toplbg();
  }
}

// Names come from the edit panel, the legend from its box, and the fonts from the labels on the
// board. Flags are written as -1 for true, and appliquergroupe takes any nonzero value as true.
void honneur::lireecran(TablhoRec& r) const {
  for (int i = 0; i < 3; ++i) {
    r.laureats[size_t(i)] = lb_[size_t(i)]->text();
    r.notes[size_t(i)] = cbn_[size_t(i)]->currentText();
  }
  r.legende = txt_->text();
  const QLabel* labels[] = {lbs_[0], lbg_[0], lgh_};
  for (size_t k = 0; k < 3; ++k) {
    const QFont f = labels[k]->font();
    r.polices[k] = f.family();
    r.taillespolice[k] = float(f.pointSizeF());
    r.gras[k] = f.bold() ? -1 : 0;
    r.italique[k] = f.italic() ? -1 : 0;
    r.souligne[k] = f.underline() ? -1 : 0;
    r.couleurs[k] = int32_t(couleurs::depuisQColor(couleurlabelhonneur(labels[k])));
  }
}

// Only the first place needs a name and a note; the other two may stay empty. False means nothing
// was saved and tabmodifie_ is unchanged.
bool honneur::puter() {
  // A board that cannot be written refuses the text whose leaving writes it.
  if (lbs_[0]->text().trimmed().isEmpty()) {
    ui::refuser(nullptr, -1, tableauhonneur::messagelaureat(numtableau_), ui::style::Critique, titrehonneur);
    return false;
  }
  if (cbn_[0]->currentText().trimmed().isEmpty()) {
    ui::refuser(nullptr, -1, tableauhonneur::messagenote(numtableau_), ui::style::Critique, titrehonneur);
    return false;
  }
  // The honours file keeps one byte a character: what it cannot hold is said, not stored as "?".
  // Refused, the control keeps its text and takes the focus back, the caret after the refused character.
  for (QWidget* controle : std::initializer_list<QWidget*>{cbn_[0], cbn_[1], cbn_[2], txt_})
    if (!veriftexte(controle, titrehonneur)) return false;
  if (!rouvrirtableaux()) return false;
  TablhoRec& r = G().enrhonneur;
  try {
    // Read first, so that whatever lireecran does not set keeps its stored value.
    lireenr(numero::honneur, numtableau_, r);
    lireecran(r);
    ecrireenr(numero::honneur, numtableau_, r);
  } catch (const ErreurExecution& e) {
    ui::msgbox(QStringLiteral("Le tableau d'honneur n° %1 n'a pas été enregistré.").arg(numtableau_) + CRLF + CRLF +
                   erreurs::raison(e),
               ui::style::Exclamation, titrehonneur);
    return false;
  }
  tabmodifie_ = 0;
  // Saving a new board lengthens the file: board 5 after 4 makes the count 5 and the selector's
  // maximum 6.
  nbtableaux_ = tableauhonneur::nbtableaux(fichier(numero::honneur).taille());
  // This reads the boards into the same shared enrhonneur, so r no longer holds the board just
  // saved.
  inscrg1();
  const QSignalBlocker b(lcb_);
  lcb_->setMaximum(nbtableaux_ + 1);
  return true;
}

void honneur::attribut(QLabel* label) {
  ui::Police depart;
  depart.police = label->font();
  depart.souligne = depart.police.underline();
  depart.couleur = couleurlabelhonneur(label);
  std::optional<ui::Police> choix = ui::choisirPolice(depart);
  QFont f;
  if (choix) {
    f = choix->police;
    // The face that stands in for the stored one keeps the stored name.
    if (QFontInfo(f).family() == QFontInfo(depart.police).family()) f.setFamily(depart.police.family());
    // The honours file keeps the font's name one byte a character: refused, it is as if cancelled.
    if (!veriftexte(f.family(), titrehonneur)) choix.reset();
  }
  if (choix) {
    f.setUnderline(choix->souligne);
    // lireecran saves no strike-out, so it is removed here and the label shows what the file can
    // give back.
    f.setStrikeOut(false);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, choix->couleur);
    label->setPalette(p);
    hauteurhonneur(label);
    toplbg();
  }
  // Only a board already in the file is saved at once; on a new one the font stays on the label
  // until puter succeeds.
  if (nbtableaux_ >= numtableau_) puter();
}

// Keeps each label's bottom 240 twips above its shape, so it must run again after a change of
// height.
void honneur::toplbg() {
  lbs_[0]->move(lbs_[0]->x(), shape1_[0]->y() - lbs_[0]->height() - int(enpixels(240)));
  lbg_[0]->move(lbg_[0]->x(), shape1_[5]->y() - lbg_[0]->height() - int(enpixels(240)));
}

void honneur::inscrg1() {
  if (!rouvrirtableaux()) return;
  Grille* g = g1_[0];
  TablhoRec& r = G().enrhonneur;
  g->setReDraw(false);
  g->setMaxRows(0);
  g->setMaxRows(nbtableaux_);
  for (int i = 1; i <= nbtableaux_; ++i) {
    lireenr(numero::honneur, i, r);
    g->SetText(1, i, QString::number(i));
    for (int p = 0; p < 3; ++p) {
      // Each place takes two columns, name then note: 2 and 3 for the first, 6 and 7 for the
      // third.
      g->SetText(2 + 2 * p, i, formatnompropre(nettoyerchaine(r.laureats[size_t(p)])).trimmed());
      g->SetText(3 + 2 * p, i, videsizero(nettoyerchaine(r.notes[size_t(p)]).trimmed()));
    }
    g->setRowHeight(i, hauteurlignehonneur);
  }
  g->setReDraw(true);
  rechth();
}

void honneur::rechth() {
  if (!rouvrirtableaux()) return;
  QVector<TablhoRec> tableaux;
  TablhoRec& r = G().enrhonneur;
  for (int i = 1; i <= nbtableaux_; ++i) {
    lireenr(numero::honneur, i, r);
    // The copy matters: r is the shared record and the next read overwrites it.
    tableaux.push_back(r);
  }
  const QVector<tableauhonneur::Laureat> t = tableauhonneur::classement(tableaux);
  Grille* g = g1_[1];
  g->setReDraw(false);
  g->setMaxRows(0);
  g->setMaxRows(int(t.size()));
  for (int k = 1; k <= t.size(); ++k) {
    const tableauhonneur::Laureat& l = t[k - 1];
    g->SetText(1, k, formatnompropre(l.nom));
    g->SetText(2, k, double(l.points));
    for (int p = 0; p < 3; ++p) {
      const int n = l.places[p];
      g->SetText(3 + p, k, double(n));
      // The colour and bold calls carry no cell of their own, so the column and row are set first.
      g->setCol(3 + p);
      g->setRow(k);
      g->setForeColor(n > 0 ? 0xFF0000 : 0xC0C0C0);
      g->setFontBold(n > 0);
    }
    g->setRowHeight(k, hauteurlignehonneur);
  }
  // The podium takes the first three of the ranking; with only two names, the third label is
  // emptied.
  for (int i = 0; i < 3; ++i)
    lbg_[size_t(i)]->setText(i < t.size() ? formatnompropre(g->GetText(1, i + 1)) : QString());
  toplbg();
  // Must follow the labels, since veriphl looks for the photo of the name shown in lbg_[0].
  inscrph();
  g->setReDraw(true);
}
