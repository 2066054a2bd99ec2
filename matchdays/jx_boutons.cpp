// The score buttons beside the grid (digits, "T", "F", "P", help), the save
// button, and the penalty-kick panel.
#include <QFrame>
#include <QLabel>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/enregistrements.h"
#include "core/globales.h"
#include "core/messages.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/textes.h"
#include "matchdays/jx.h"
#include "matchdays/jx_journee.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/imagesmots.h"
#include "platform/ui/textesurfond.h"

namespace {

const QString libelleboutons = QStringLiteral("\"scor_MouseUp\" de JX");
const QString titretirs = QStringLiteral("Tirs au but");

// Indices 0 to 9 are the digit keys and share the default case. 10 to 13 are the special keys, and
// motscor and scor_MouseUp rely on the same numbering, so a key moved here must move there too.
QString bullescor(int i) {
  switch (i) {
    case 10: return QStringLiteral("Match conclu aux tirs au but ");
    case 11: return QStringLiteral("Match perdu par forfait ");
    case 12: return QStringLiteral("Match perdu sur tapis vert ");
    case 13: return QStringLiteral("Aide sur l'inscription des scores ");
    default: return QStringLiteral("Inscrit ") + QString::number(i) + QStringLiteral(" dans la zone de score ");
  }
}

// Takes 0 to 13 and nothing else: the table holds four words and is read at i - 10, so 12 gives
// mots[2], "P".
QString motscor(int i) {
  static const char* mots[4] = {"T", "F", "P", "?"};
  return i < 10 ? QString::number(i) : QString::fromLatin1(mots[i - 10]);
}

}  // namespace

// The style sheet only carries the converted colour name, so the number itself is kept in a
// property. lbt_MouseUp reads it back to open the colour dialog on the present colour.
void jx::fondtirs(QLabel* l, uint32_t couleur) {
  l->setProperty("couleur", qlonglong(couleur));
  l->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #404040;").arg(couleurs::versQColor(couleur).name()));
}

void jx::construireboutons() {
  cads_ = new QFrame(this);
  cads_->setObjectName(QStringLiteral("cads"));
  cads_->setFrameShape(QFrame::StyledPanel);
  const QSize taille(34, 28);
  for (int i = 0; i < 14; ++i) {
    auto* b = new BoutonImage(cads_);
    b->setObjectName(QStringLiteral("scor%1").arg(i));
    b->setPixmap(ui::imagemot(motscor(i), taille));
    b->setToolTip(bullescor(i));
    // Two columns: the digits on the left, the special results on the right.
    const int col = i < 10 ? (i % 2) : 2, lig = i < 10 ? i / 2 : i - 10;
    // Each step is 38 wide and 32 high, gap included. Digit 7 has col 1 and lig 3 and lands at
    // (42, 100); button 12 has col 2 and lig 2 and lands at (80, 68).
    b->setGeometry(4 + col * (taille.width() + 4), 4 + lig * (taille.height() + 4), taille.width(), taille.height());
    connect(b, &BoutonImage::relache, this,
            [this, i](Qt::MouseButton bouton, Qt::KeyboardModifiers) { scor_MouseUp(i, bouton); });
    scor_[size_t(i)] = b;
  }
  // Room for three columns and for the five rows the digits need, 118 by 164. The save button
  // below takes its width from this frame, so the size must be fixed first.
  cads_->setFixedSize(4 + 3 * (taille.width() + 4), 4 + 5 * (taille.height() + 4));
  valid_ = new BoutonImage(this);
  valid_->setObjectName(QStringLiteral("valid"));
  valid_->setPixmap(ui::imagemot(QStringLiteral("Enregistrer"), QSize(cads_->width(), 30)));
  valid_->setToolTip(QStringLiteral("Enregistrer les scores de la journée"));
  valid_->setFixedSize(cads_->width(), 30);
  connect(valid_, &BoutonImage::relache, this, [this](Qt::MouseButton, Qt::KeyboardModifiers) {
    souspiege(QStringLiteral("\"valid_MouseUp\" de JX"), [this] {
      g1_->setBlockMode(false);
      valider();
    });
  });
}

// Builds the panel once, hidden. tirsaubut fills labels 0 and 5 at each opening, 1 and 2 are the
// OK and help buttons, and 3 and 4 are the colour swatches.
void jx::construirepaneautirs() {
  cadt_ = new QFrame(this);
  cadt_->setObjectName(QStringLiteral("cadt"));
  cadt_->setFrameShape(QFrame::Box);
  cadt_->setAutoFillBackground(true);
  cadt_->setFixedSize(460, 250);
  for (int i = 0; i < 6; ++i) {
    lbt_[size_t(i)] = new BoutonImage(cadt_);
    lbt_[size_t(i)]->setObjectName(QStringLiteral("lbt%1").arg(i));
  }
  lbt_[0]->setWordWrap(true);
  lbt_[0]->setGeometry(12, 30, 436, 60);
  QFont f = lbt_[0]->font();
  f.setBold(true);
  f.setPointSize(10);
  lbt_[0]->setFont(f);
  lbt_[1]->setPixmap(ui::imagemot(QStringLiteral("OK"), QSize(70, 28)));
  lbt_[1]->setGeometry(12, 206, 70, 28);
  lbt_[2]->setPixmap(ui::imagemot(QStringLiteral("Aide"), QSize(70, 28)));
  lbt_[2]->setGeometry(92, 206, 70, 28);
  lbt_[3]->setToolTip(QStringLiteral("Couleur du fond pour les matchs conclus sur tirs au but "));
  lbt_[3]->setGeometry(380, 206, 28, 28);
  lbt_[4]->setToolTip(QStringLiteral("Couleur du texte  pour les matchs conclus sur tirs au but "));
  lbt_[4]->setGeometry(416, 206, 28, 28);
  fondtirs(lbt_[3], 192);
  fondtirs(lbt_[4], 65535);
  lbt_[5]->setWordWrap(true);
  lbt_[5]->setGeometry(12, 96, 436, 104);
  fondsimple({lbt_[0], lbt_[5]});
  cdm1_ = new BoutonImage(cadt_);
  cdm1_->setObjectName(QStringLiteral("cdm1"));
  cdm1_->setPixmap(ui::imagemot(QStringLiteral("Fermer "), QSize(70, 22)));
  cdm1_->setGeometry(cadt_->width() - 76, 4, 70, 22);
  cdm1_->setToolTip(QStringLiteral("Fermer "));
  for (int i = 1; i <= 5; ++i)
    connect(lbt_[size_t(i)], &BoutonImage::relache, this, [this, i](Qt::MouseButton, Qt::KeyboardModifiers) {
      souspiege(QStringLiteral("\"lbt_MouseUp\" de JX"), [this, i] { lbt_MouseUp(i); });
    });
  connect(cdm1_, &BoutonImage::relache, this, [this](Qt::MouseButton, Qt::KeyboardModifiers) {
    souspiege(QStringLiteral("\"cdm_MouseUp\" de JX"), [this] { cdm_MouseUp(); });
  });
  cadt_->hide();
}

// The order of the tests matters. The open edit is ended before anything else, and the penalty and
// help buttons are served before the half-time test, so that view does not block them. A return
// leaves only the lambda run by souspiege.
void jx::scor_MouseUp(int index, Qt::MouseButton bouton) {
  souspiege(libelleboutons, [&] {
    Globales& g = G();
    g.dblclic = 0;
    // The buttons write into the active cell: an edit still open there ends first.
    if (!g1_->validerEdition()) return;
    if (index == 10) {
      tirsaubut();
      return;
    }
    g1_->setFocus();
    if (index == 13) {
      afficheraide(21);
      return;
    }
    // The half-time view is not the day's scores: the keypad writes nothing into it.
    if (vuemitemps_) return;
    journeemodifiee_ = -1;
    int c = g1_->ActiveCol();
    const int r = g1_->ActiveRow();
    // With a team name active, the score goes into the goals cell beside it: home team column 1
    // leads to 2, away team column 4 to 3.
    if (c == 1) c = 2;
    if (c == 4) c = 3;
    if (r < 1 || r > g1_->MaxRows() || (c != 2 && c != 3)) return;
    g1_->SetActiveCell(c, r);
    // The right button builds a two-digit score. A right click on 1 shows "1" and keeps the cell
    // active; a second one on 2 makes "12", which goes on to the normal entry below and moves the
    // cursor.
    if (bouton == Qt::RightButton) {
      chiffresdroits_ += QString::number(index);
      if (chiffresdroits_.size() < 2) {
        g1_->SetText(c, r, chiffresdroits_);
        return;
      }
    }
    if (index == 11) {
      // Both goals cells of the row are filled at once, so the cursor skips to the home goals of
      // the next row. On the last row the minimum keeps it there instead of running past the grid.
      forfait(c, r);
      chiffresdroits_.clear();
      g1_->SetActiveCell(2, std::min(r + 1, g1_->MaxRows()));
      totalbuts(0);
      return;
    }
    if (index == 12) {
      tapisvert(c, r);
      return;
    }
    g1_->SetText(c, r, enleverblancs(chiffresdroits_).isEmpty() ? QString::number(index) : chiffresdroits_);
    chiffresdroits_.clear();
    totalbuts(0);
    // Only a warning: the equal score stays in the grid. The test runs before the cursor moves and
    // after each digit entry, so changing either side of a filled row can raise it.
    if (!g.nulsadmis && enleverblancs(g1_->GetText(2, r)) == enleverblancs(g1_->GetText(3, r)))
      ui::msgbox(QStringLiteral("Vous avez indiqué, dans le fichier des paramètres, que les matchs nuls n'étaient pas "
                                "autorisés.\r\n\r\nVeuillez vérifier svp"),
                 ui::style::OK, QStringLiteral("BRALO-II"));
    // Entry runs home goals, away goals, then the next row; after the away goals of the last row
    // it starts again at row 1.
    if (c == 3 && r == g1_->MaxRows()) g1_->SetActiveCell(2, 1);
    else if (c == 2) g1_->SetActiveCell(3, r);
    else g1_->SetActiveCell(2, r + 1);
  });
}

// c is the goals column of the side that forfeits and must be 2 or 3, which scor_MouseUp has made
// sure of. With c = 2, column 2 gets "F" and column 3 gets baremepoints[9].
void jx::forfait(int c, int r) {
  const Globales& g = G();
  g1_->SetText(c, r, QStringLiteral("F"));
  // The other side won by forfeit: the goals the scale gives a winner there.
  if (c == 3) g1_->SetText(2, r, QString::number(g.baremepoints[8]));
  else g1_->SetText(3, r, QString::number(g.baremepoints[9]));
}

// Needs a current team, because the question names it as the loser.
void jx::tapisvert(int c, int r) {
  Globales& g = G();
  if (g.nomequipe.isEmpty()) {
    ui::bip();
    ui::msgbox(msgchoixequipe_, ui::style::Information, QStringLiteral("BRALO-II"));
    return;
  }
  // The opponent's name is on the other side of the row: goals column 2 looks in column 4, goals
  // column 3 in column 1.
  const QString adversaire = g1_->GetText(c == 2 ? 4 : 1, r);
  const QString reponse = ui::inputbox(
      formatnompropre(g.nomequipe) + QStringLiteral(" a perdu ce match sur \"tapis vert\" contre ") +
          formatnompropre(adversaire) +
          QStringLiteral("\r\n\r\nVeuillez indiquer le nombre de points octoyés pour cette défaite.\r\n\r\n"
                         "(Pour les buts octroyés, veuillez consulter l'aide SVP.)\r\n\r\n"),
      QStringLiteral("Match Perdu"), QStringLiteral("0"), g.fichieraide, 44);
  // An empty answer leaves the cell as it was. Otherwise the points follow the letter, so the
  // proposed "0" is entered as "P0".
  if (!reponse.isEmpty()) {
    g1_->SetText(c, r, QStringLiteral("P") + enleverblancs(reponse));
    journeemodifiee_ = -1;
  }
  chiffresdroits_.clear();
}

// Works as a switch: pressed while the panel is shown, the button closes it again. Opening needs
// draws forbidden in the parameters and a stored score that is not a draw.
void jx::tirsaubut() {
  Globales& g = G();
  if (cadt_->isVisible()) {
    fermerpaneautirs();
    return;
  }
  if (g.nulsadmis) {
    jouerson(1);
    ui::msgbox(QStringLiteral("Ce bouton n'est actif que si vous interdisez les matchs nuls dans\r\n\r\nle fichier des "
                              "paramètres.  (Onglet \"Barème des points octroyés\")"),
               ui::style::Critique, titretirs);
    return;
  }
  // The stored scores, not what the grid holds unsaved.
  lignetirs_ = g1_->ActiveRow();
  // Grid row and record number are the same, so the active row is also the match to read. It stays
  // in lignetirs_ because OK writes that record later, through lbt_MouseUp.
  ouvrirjourneeaffichee(false);
  JournRec m;
  lireenr(numero::journee, lignetirs_, m);
  const jxjournee::AnnonceTirs a = jxjournee::annoncetirs(m);
  if (a.egal) {
    jouerson(1);
    ui::msgbox(QStringLiteral("Vous indiquez que ") + a.phrase +
                   QStringLiteral("\r\n\r\nIl ne peut donc pas s'agir d'un score nul, veuillez inscrire le score des "
                                  "tirs aux buts svp."),
               ui::style::Critique, titretirs);
    return;
  }
  lbt_[0]->setText(a.phrase);
  QFont f = lbt_[5]->font();
  // A match already marked gets the cancelling text, since OK reverses the mark; the points are
  // explained only when OK would set it.
  if (m.tirsaubut != 0) {
    f.setPointSize(12);
    lbt_[5]->setText(QStringLiteral("\r\nPour annuler ce choix, cliquez sur \"OK\"."));
  } else {
    const ParaRec r7 = enregistrementparametres(7);
    // Field 38 chooses between two groups of four fields. With base 34, a home win reads 34 and
    // 37, an away win 36 and 35; with base 54, the same offsets give 54 and 57, or 56 and 55.
    const int base = r7[38].versentier() == 0 ? 34 : 54;
    const int pd = r7[a.domgagne ? base : base + 2].versentier();
    const int pe = r7[a.domgagne ? base + 3 : base + 1].versentier();
    f.setPointSize(8);
    lbt_[5]->setText(QStringLiteral("Les points seront attribués selon les indications trouvées dans le fichier des "
                                   "paramètres c'est à dire ") +
                    jxjournee::textepointstirs(m, pd, pe));
  }
  lbt_[5]->setFont(f);
  cadt_->move(g1_->x() + (g1_->width() - cadt_->width()) / 2, g1_->y() + 20);
  cadt_->show();
  cadt_->raise();
  // The grid stays disabled while the panel is up, so every way of closing it must enable the grid
  // again.
  g1_->setEnabled(false);
}

// Common way out for the panel's close button and for a second press of the "T" button; the
// penalty mark is not touched.
void jx::fermerpaneautirs() {
  cadt_->hide();
  g1_->setEnabled(true);
  demandersauver();
  inscr();
}

void jx::cdm_MouseUp() { fermerpaneautirs(); }

void jx::lbt_MouseUp(int index) {
  switch (index) {
    case 1: {
      // The typed scores are offered for saving before the grid is refilled from the file.
      if (!demandersauver()) return;
      ouvrirjourneeaffichee(true);
      JournRec m;
      lireenr(numero::journee, lignetirs_, m);
      // One button both sets and cancels: 1 becomes 0, any other value becomes 1. The whole record
      // is read just before and written back, so the other fields, including scores saved a moment
      // ago, keep their values.
      m.tirsaubut = m.tirsaubut == 1 ? 0 : 1;
      ecrireenr(numero::journee, lignetirs_, m);
      cadt_->hide();
      g1_->setEnabled(true);
      inscr();
      break;
    }
    case 2:
      afficheraide(196);
      break;
    case 3:
    case 4: {
      const std::optional<QColor> c = ui::choisirCouleur(couleurs::versQColor(uint32_t(lbt_[size_t(index)]->property("couleur").toLongLong())));
      if (!c) return;
      const uint32_t v = couleurs::depuisQColor(*c);
      // Swatch 3 is stored in field 66 and swatch 4 in field 67 of record 7. The swatch is
      // repainted only once that succeeds, so it does not show a colour that was not kept.
      if (!modifierparametres(7, [&](ParaRec& r7) { r7[63 + index] = Valeur::entierlong(int32_t(v)); })) return;
      fondtirs(lbt_[size_t(index)], v);
      break;
    }
    default:
      break;
  }
}
