// The wizard's screens one after the other: the step buttons and their
// checks, the team grid and the followed team's colours.
#include <algorithm>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>

#include "championships/creation.h"
#include "championships/dossierchampionnat.h"
#include "championships/frmform.h"
#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/classemrec.h"
#include "socle/erreur.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/piege.h"
#include "core/textes.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"

namespace {


// Where each screen's help text stands (twips), its alignment and its key hint.
struct Ecran {
  int gauche, haut, largeur, hauteur;
  Qt::Alignment alignement;  // empty: as it was
  // Handed to confi() as fl: 0 where Enter moves on, 1 for the ALT + T hint.
  int touche;
  const char* aide;
};
// One row per screen, read by ecran() at the screen number less one. The last three leave the
// alignment alone and so keep the left one set by screen 3, through which they are reached. The
// closing sentence about the next step is added by confi() and does not belong in these texts.
const Ecran ecrans[6] = {
    {380, 900, 4200, 1050, Qt::AlignLeft, 0,
     "Tapez ci-contre à droite le nom du championnat à créer. (ou à suivre s'il existe déjà)"},
    {600, 800, 8000, 850, Qt::AlignHCenter, 0,
     "Tapez maintenant le nombre d'équipes qui vont participer à ce nouveau championnat.\n"
     "Vous pouvez taper un chiffre impair. "},
    {380, 650, 4600, 1700, Qt::AlignLeft, 1,
     "Inscrivez à présent le nom des équipes qui vont participer à ce championnat dans la liste ci-contre à "
     "droite.\n\nSi vous ne connaissez pas tous les noms, vous pouvez taper A, B, ... , Y, Z, car vous pourrez "
     "modifier ces noms ultérieurement."},
    {5400, 680, 3600, 3500, {}, 1,
     "Vous pouvez indiquer (Facultatif) le nombre d'équipes qui montent et qui descendent à l'issue de la "
     "saison.\n\nDe même, indiquez ici la date de début du championnat. (nécessaire pour calculer le nombre de "
     "saisons au club des joueurs)\n\nA noter que si vous ne la connaissez pas encore, vous pourrez inscrire cette "
     "date ultérieurement dans le programme.\n\nInscrivez la durée des matchs qui peut varier selon la catégorie "
     "des joueurs."},
    {5400, 680, 3600, 2700, {}, 1,
     "FACULTATIF. Veuillez cocher l'équipe suivie (une seule équipe).\n\nCette équipe apparaîtra d'une couleur "
     "différente (que vous déterminerez vous même) dans les différents écrans du programme.\n\nBien entendu, vous "
     "pourrez modifier vos choix ultérieurement dans le fichier des paramètres du programme."},
    {5400, 680, 3600, 3100, {}, 1,
     "FACULTATIF : Cochez l' équipe ou les équipes du club. (Plusieurs équipes possibles).\n\nSi vous gérez ou si "
     "vous suivez un club, et en cas de plusieurs championnats, cette option permet au programme d'afficher tous "
     "les résultats de toutes les équipes du club pour une journée de championnat.\n\nBien entendu, vous pourrez "
     "modifier vos choix ultérieurement dans le fichier des paramètres du programme."},
};

const QString titre = QStringLiteral("Création");
// The three components are equal, so the value reads the same in RGB and BGR order.
constexpr uint32_t gris = 0x00EBEBEB;  // RGB(235, 235, 235)

// Team names are told apart without their surrounding blanks and letter case.
QString cle(const QString& nom) { return enleverblancs(nom).toUpper(); }

// Ends a refused step. suivant() raises the counter before it checks anything, so the counter is
// taken by reference and lowered again here; otherwise the next press would skip the screen that
// was refused.
void refuser(const QString& message, QWidget* focus, int16_t& etapecourante) {
  ui::bip();
  ui::msgbox(message, ui::style::Critique, titre);
  focus->setFocus();
  --etapecourante;
}

}  // namespace

// fla has to be from 1 to 6: the table is read before confi() bounds the number.
void frmForm::ecran(int fla) {
  const Ecran& e = ecrans[fla - 1];
  if (e.alignement) lbl_->setAlignment(e.alignement | Qt::AlignTop);
  confi(QString::fromUtf8(e.aide), e.gauche, e.haut, e.largeur, e.hauteur, e.touche, fla);
  // From screen 2 on the title carries the chosen name on a second line, in a smaller font so that
  // both lines fit.
  if (fla == 2) {
    QFont f = lbch_->font();
    f.setPixelSize(22);
    lbch_->setFont(f);
    lbch_->setText(QStringLiteral("Création du championnat :\n") + tx_->text());
  }
}

// Lets the keyboard do what the mouse does: the button is drawn pressed, then released, and the
// same handler runs.
void frmForm::appuyerok(int index) {
  effetbouton(ok_[size_t(index)], 1);
  effetbouton(ok_[size_t(index)], -1);
  ok_MouseUp(index);
}

// The way in for the four buttons. It does nothing while the wizard is closed or its end screen is
// up. The work runs under souspiege(), which is where an error thrown by destinationprete() goes.
void frmForm::ok_MouseUp(int index) {
  if (!assistantvisible() || !img_->isHidden()) return;
  souspiege(QStringLiteral("\"OK_MouseUp\" de Frmform."), [&] {
    G().dblclic = 0;
    // The images take no focus: what the open editor or box holds goes in before a step reads it.
    if (index != 1 && !editionsfinies()) return;
    if (!destinationprete()) return;
    switch (index) {
      case 0:
        // 5 tells fin() that the creation was given up, so it selects the last championship and
        // does not look for a new one.
        fin(5);
        cach_->hide();
        break;
      case 1: afficheraide(37); break;
      case 2: suivant(); break;
      case 3: precedent(); break;
      default: break;
    }
  });
}

// True when the destination exists, or has just been created with the user's consent. A refusal
// puts the current folder back in the box and returns false, which stops the button's action.
bool frmForm::destinationprete() {
  const QString d = dossierdestination(repertoir_->text());
  // isDir() is also false for a plain file of that name. The question is then asked, but mkdir()
  // fails and the error below is thrown.
  if (!d.isEmpty() && QFileInfo(d).isDir()) return true;
  if (ui::msgbox(QStringLiteral("Le répertoire de destination n'existe pas.\r\nVoulez vous le créer ?"),
                 ui::style::Critique | ui::style::OuiNon, titre) != ui::reponse::Oui) {
    repertoir_->setText(G().dossiercourant);
    repertoir_->setFocus();
    return false;
  }
  // mkdir() creates the last level only: for a/b/c with a/b absent it fails, and the error is
  // thrown to the trap in ok_MouseUp().
  if (d.isEmpty() || !QDir().mkdir(d)) throw ErreurExecution(erreurs::cheminIntrouvable, d);
  return true;
}

// Fits the grid to a screen. colonne is the tick column to show beside the names, and 1 hides
// both. Call lbvisi() first: the height depends on whether the colour labels are hidden at that
// moment.
void frmForm::vuegrille(int colonne, int lignes, int gauche) {
  g1_->setReDraw(false);
  for (int c : {2, 3}) {
    g1_->setCol(c);
    g1_->setColHidden(c != colonne);
  }
  g1_->setVisibleRows(lignes);
  g1_->setLeft(gauche);
  g1_->setReDraw(true);
  // Sized for every row that fits above what lies under the grid (the colour
  // labels of screen 5, else the step buttons), with a scroll bar when there are more.
  QTableView* v = g1_->vue();
  const int ligne = pxfrm(int(g1_->RowHeight(1)));
  const int entete = v->horizontalHeader()->sizeHint().height() + 2 * v->frameWidth();
  const int bas = lbco_[2]->isHidden() ? ok_[0]->y() : std::min(ok_[0]->y(), lbco_[2]->y());
  // Whole rows that fit, keeping 8 pixels free below. With bas at 330, the grid at 43, a header of
  // 24 and rows of 20, 255 / 20 gives 12. qMax() avoids a division by zero for a row of no height.
  const int place = (bas - 8 - g1_->y() - entete) / qMax(1, ligne);
  // With room for 12, 10 teams give 10 rows and no scroll bar, while 20 teams give 12 rows and the
  // bar's width is added below. One row is kept even when there is no room.
  const int n = std::max(1, std::min(g1_->MaxRows(), place));
  const int barre = g1_->MaxRows() > n ? v->verticalScrollBar()->sizeHint().width() : 0;
  int largeur = v->verticalHeader()->sizeHint().width() + pxfrm(int(g1_->ColWidth(1))) + barre + 2 * v->frameWidth();
  if (colonne > 1) largeur += pxfrm(int(g1_->ColWidth(colonne)));
  const int hauteur = entete + n * ligne;
  // The sizes above are in pixels and the grid takes fifteenths of a pixel: 300 pixels become
  // 4500.
  g1_->setWidth(largeur * 15);
  g1_->setHeight(hauteur * 15);
  // The grid may have been scrolled on an earlier screen, so it is brought back to its first row.
  g1_->setTopRow(1);
}

// Raises the counter first, so case n checks screen n and then shows screen n + 1. A path that
// refuses must lower the counter again before it returns. At 6 the counter stops, and the default
// case shows the end screen.
void frmForm::suivant() {
  etapecourante_ = int16_t(qMin(6, etapecourante_ + 1));
  switch (etapecourante_) {
    case 1: {
      QString nom = tx_->text();
      if (!verifnomfichier(nom)) {
        tx_->setFocus();
        --etapecourante_;
        return;
      }
      QString message;
      if (nom.isEmpty()) message = QStringLiteral("Vous n'avez pas inscrit le nom du championnat.");
      // Tested after the empty name, so when both apply this message replaces the other.
      if (championnat::dossierpris(dossierdestination(repertoir_->text()), nom + championnat::extension))
        message = QStringLiteral("Il existe déjà un championnat de ce nom.");
      if (!message.isEmpty()) return refuser(message, tx_, etapecourante_);
      if (chk_->isChecked()) tx_->setText(formatnompropre(tx_->text(), 0));
      ok_[3]->show();
      // Hidden before ecran(2), because confi() may close the folder panel there, and
      // cmdrep_Click() gives the focus to tx_ if it is still visible.
      tx_->hide();
      txnb_->show();
      txnb_->setFocus();
      ecran(2);
      return;
    }
    case 2: {
      const int n = nombretape(txnb_->text());
      // Zero and negative counts are refused along with a count that was not entered, under the
      // same message.
      if (n < 1) return refuser(QStringLiteral("Vous n'avez pas inscrit le nombre d'équipes de ce championnat."), txnb_,
                                etapecourante_);
      if (n > maxequipes)
        return refuser(QStringLiteral("Un championnat ne peut pas comporter plus de %1 équipes.").arg(maxequipes), txnb_,
                       etapecourante_);
      // An odd count is allowed, as one team simply rests each round: with 15 teams, 7 matches and
      // one exempt. Cancelling empties the box and stays on this screen.
      if (!estpair(n)) {
        ui::bip();
        if (ui::msgbox(QStringLiteral("Nombre impair, il y aura donc un exempt pour chaque journée de championnat."),
                       ui::style::Information | ui::style::OKAnnuler,
                       QStringLiteral("Création d'un championnat")) != ui::reponse::OK) {
          txnb_->clear();
          txnb_->setFocus();
          --etapecourante_;
          return;
        }
      }
      // One row per team, which is why later loops can take MaxRows() as the team count.
      g1_->setMaxRows(n);
      txnb_->hide();
      vuegrille(1, 15, 5880);
      g1_->show();
      g1_->setFocus();
      ecran(3);
      return;
    }
    case 3: {
      // Three passes, from the simplest fault to the finest: empty rows, names that
      // verifnomequipe() rejects, then twins. Each one stops at its first fault with the cursor on
      // that row.
      for (int r = 1; r <= g1_->MaxRows(); ++r) {
        if (!enleverblancsdroite(g1_->GetText(1, r)).isEmpty()) continue;
        ui::msgbox(QStringLiteral("Vous n'avez pas inscrit la totalité des équipes de ce championnat."),
                   ui::style::Critique, QStringLiteral("création"));
        g1_->SetActiveCell(1, r);
        g1_->setFocus();
        --etapecourante_;
        return;
      }
      for (int r = 1; r <= g1_->MaxRows(); ++r) {
        if (verifnomequipe(g1_->GetText(1, r))) continue;
        g1_->SetActiveCell(1, r);
        g1_->setFocus();
        --etapecourante_;
        return;
      }
      int p = 0;
      // Zero means no twins. Otherwise r is the lower row of the pair and p the upper one.
      if (const int r = doublon(&p)) {
        const QString a = enleverblancs(g1_->GetText(1, p)), b = enleverblancs(g1_->GetText(1, r));
        // Two messages, because the names may look different on screen. If largeurnom were 5,
        // "Dijon A" and "Dijon B" would both be kept as "Dijon", which has to be explained; the
        // same name typed twice does not.
        if (cle(a) == cle(b))
          ui::msgbox(formatnompropre(b, 0) + QStringLiteral(" est déjà inscrit !! "), ui::style::Question, titre);
        else
          ui::msgbox(QStringLiteral("Les équipes « ") + a + QStringLiteral(" » et « ") + b +
                         QStringLiteral(" » seraient enregistrées sous le même nom « ") +
                         a.left(ClassemRec::largeurnom).trimmed() +
                         QStringLiteral(" » : un nom d'équipe n'est gardé que sur ses %1 premiers caractères.")
                             .arg(ClassemRec::largeurnom) +
                         CRLF + CRLF + QStringLiteral("Veuillez modifier l'un des deux noms svp."),
                     ui::style::Critique, titre);
        g1_->SetActiveCell(1, r);
        g1_->setFocus();
        --etapecourante_;
        return;
      }
      g1_->hide();
      cach_->show();
      ecran(4);
      txmd_[0]->setFocus();
      return;
    }
    // Nothing is checked from here on, as what these screens ask for is optional.
    case 4:
      cach_->hide();
      ecran(5);
      g1_->show();
      // Shown before vuegrille(), which then ends the grid above the colour labels and not at the
      // step buttons.
      lbvisi(-1);
      vuegrille(2, 4, 400);
      return;
    case 5:
      // Hidden before vuegrille(), so that the grid may use the room down to the step buttons.
      lbvisi(0);
      vuegrille(3, 4, 400);
      cach_->hide();
      ecran(6);
      return;
    default: finok(); return;
  }
}

// Lowers the counter first, so case n shows screen n + 1: from screen 2 the counter goes from 1 to
// 0 and screen 1 comes back.
void frmForm::precedent() {
  etapecourante_ = int16_t(qMax(0, etapecourante_ - 1));
  switch (etapecourante_) {
    case 0:
      ok_[3]->hide();
      tx_->show();
      txnb_->hide();
      tx_->setFocus();
      ecran(1);
      return;
    case 1:
      g1_->hide();
      txnb_->show();
      txnb_->setFocus();
      ecran(2);
      return;
    case 3:
    case 4:
      // Forward again from the screen before: its set-up and checks run once more.
      --etapecourante_;
      // From screen 5 the counter has gone from 4 to 3 and then to 2, so suivant() checks the team
      // names and shows screen 4. From screen 6 it goes from 5 to 3, and suivant() shows screen 5.
      suivant();
      cach_->setVisible(etapecourante_ == 3);
      // suivant() does not touch the colour labels on its way to screen 4, so those of screen 5
      // are removed here.
      if (etapecourante_ == 3) lbvisi(0);
      // A team name emptied meanwhile keeps the teams screen on show.
      if (etapecourante_ != 2) {
        g1_->setVisible(etapecourante_ == 4);
        return;
      }
      // The counter is at 2 only if suivant() refused the names, and the code below then shows the
      // teams screen. It is also the normal way back from screen 4.
      [[fallthrough]];
    case 2:
      cach_->hide();
      lbvisi(0);
      vuegrille(1, 15, 5880);
      g1_->show();
      g1_->setFocus();
      ecran(3);
      return;
    default: return;
  }
}

// Returns the first row, from the top, whose stored name already stands higher up, or 0 if there
// is none. The higher row goes into premier, which may be null and is left alone when nothing is
// found. Rows that would be stored empty do not count as twins.
int frmForm::doublon(int* premier) const {
  // Compared as the files will keep them: two names that differ only past the
  // field's width would be one team there.
  for (int r = 2; r <= g1_->MaxRows(); ++r)
    for (int p = 1; p < r; ++p)
      if (nomequipestocke(g1_->GetText(1, p)) == nomequipestocke(g1_->GetText(1, r)) &&
          !nomequipestocke(g1_->GetText(1, r)).isEmpty()) {
        if (premier) *premier = p;
        return r;
      }
  return 0;
}

void frmForm::g1_Change(int col, int row) {
  if (col != 1) return;
  souspiege(QStringLiteral("\"g1_Change\" de Frmform."), [&] {
    // The name and its twins were refused before it came in (the grid's control).
    const QString texte = g1_->GetText(1, row);
    // The capitals box of screen 1 thus governs the team names as well as the championship's. A
    // blank cell is left as it is.
    if (!enleverblancs(texte).isEmpty() && chk_->isChecked()) g1_->SetText(1, row, formatnompropre(texte, 0));
  });
}

// Sets the check a name goes through before the grid accepts it. The function returns the reason
// for refusing, and an empty string lets the text in.
void frmForm::brancherregles() {
  g1_->setControleSaisie([this](int c, int row, const QString& t) {
    if (c != 1) return QString();
    const QString m = motifnomequipe(t);
    if (!m.isEmpty()) {
      jouerson(1);
      return m;
    }
    // A blank is let through so that a cell can be emptied; suivant() refuses it when the screen
    // is left.
    if (enleverblancs(t).isEmpty()) return QString();
    // A row above that names it already; a twin below is found when the screen is left.
    for (int r = 1; r < row; ++r)
      if (cle(g1_->GetText(1, r)) == cle(t)) return formatnompropre(t, 0) + QStringLiteral(" est déjà inscrit !! ");
    return QString();
  });
  // The kind of refusal is recognised by the end of its text, so this ending must stay identical
  // to the one built above, spaces included. Other refusals get the grid's default box.
  g1_->setPresentationControle([](const QString& refus) {
    return refus.endsWith(QStringLiteral(" est déjà inscrit !! ")) ? Grille::BoiteControle{titre, ui::style::Question}
                                                                  : Grille::BoiteControle();
  });
}

// Keeps the followed team unique: ticking one row unticks the others. Column 3 is left out on
// purpose of this rule, since a club may have several teams.
void frmForm::g1_ButtonClicked(int col, int row) {
  if (etapecourante_ != 4 || col != 2) return;
  const bool coche = g1_->GetText(2, row) == QLatin1String("1");
  if (coche)
    for (int r = 1; r <= g1_->MaxRows(); ++r)
      if (r != row && g1_->GetText(2, r) == QLatin1String("1")) g1_->SetText(2, r, QStringLiteral("0"));
  // Row 0 matches no team, so unticking the followed one returns all the names to grey.
  colorerequipes(coche ? row : 0);
}

// Repaints all the names and not just one, so the team followed before loses its colours without
// having to be remembered.
void frmForm::colorerequipes(int suivie) {
  g1_->setReDraw(false);
  for (int r = 1; r <= g1_->MaxRows(); ++r) {
    g1_->setCol(1);
    g1_->setRow(r);
    g1_->setBackColor(r == suivie ? couleurssuivie_[0] : gris);
    g1_->setForeColor(r == suivie ? couleurssuivie_[1] : couleurs::noir);
  }
  g1_->setReDraw(true);
}

// Returns the ticked row, or 0 when there is none; were several ticked, the lowest on screen would
// win.
int frmForm::equipesuivie() const {
  int suivie = 0;
  for (int r = 1; r <= g1_->MaxRows(); ++r)
    if (nombretape(g1_->GetText(2, r)) == 1) suivie = r;
  return suivie;
}

void frmForm::lbco_MouseUp(int index) {
  souspiege(QStringLiteral("\"lbco_MouseUp\" de Frmform."), [&] {
    const int suivie = equipesuivie();
    // The colours are tried out on the followed team's row, so one has to be ticked first.
    if (suivie == 0) {
      ui::msgbox(QStringLiteral("Déterminez d'abord l'équipe à suivre svp."), ui::style::Critique, titre);
      return;
    }
    const ReglagesRec& r = G().enrreglages;
    const int32_t initiale = index == 0 ? r.couleurs[11] : r.couleurs[12];
    const std::optional<QColor> c = ui::choisirCouleur(couleurs::versQColor(uint32_t(initiale)));
    // No colour comes back when the dialog is cancelled, and the pair then stays as it was.
    if (!c) return;
    // Only the wizard's own pair changes here. The labels and the grid do not watch it, so both
    // are repainted just after.
    couleurssuivie_[size_t(index)] = couleurs::depuisQColor(*c);
    peindrecouleurs();
    colorerequipes(suivie);
    G().codeactivation = 144;
  });
}
