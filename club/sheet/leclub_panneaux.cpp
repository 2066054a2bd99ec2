// The creation panel, the delete panel and the free-text commands.
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "club/sheet/fichiersclub.h"
#include "club/sheet/leclub.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fenetrage.h"
#include "core/messages.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/verifsaisie.h"
#include "gridservices/grilles.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "socle/chemins.h"

namespace fc = fichiersclub;

namespace {

// Shared by the three image buttons, whose release handlers each hand it to souspiege() together
// with the work to run.
const QString libellepanneauxleclub = QStringLiteral("\"bt_MouseUp\" de LECLUB.");

// Asked by creer() and enregistrersous() before an existing file is written over, so both paths
// use the same words.
QString questionremplacer() {
  return CRLF + QStringLiteral("ATTENTION, ce fichier existe déjà.") + CRLF + CRLF +
         QStringLiteral("Voulez-vous le remplacer ?") + CRLF + CRLF;
}

}  // namespace

// Builds the creation panel and the delete panel once, both hidden, as children of the window.
// montrercreation() and voirsuppr() later size, fill and show them, so the positions given here
// are partly provisional. Only the layout and the signal wiring belong here, as no club is known
// yet.
void leclub::construirepanneaux() {
  cach_ = new QFrame(this);
  cach_->setObjectName(QStringLiteral("cach"));
  cach_->setAutoFillBackground(true);
  cach_->setFrameShape(QFrame::Panel);
  cach_->hide();
  lbl2_ = new QLabel(QStringLiteral("Création"), cach_);
  lbl2_->setObjectName(QStringLiteral("lbl2"));
  lbl2_->setFont(QFont(QStringLiteral("Times New Roman"), 28, QFont::Bold));
  lbl2_->adjustSize();
  lbl2_->move(0, 60);
  lbl0_ = new QLabel(QStringLiteral("Tapez le nom du club svp"), cach_);
  lbl0_->setObjectName(QStringLiteral("lbl0"));
  lbl0_->adjustSize();
  lbl0_->move(0, 150);
  tx_ = new QLineEdit(cach_);
  tx_->setObjectName(QStringLiteral("tx"));
  tx_->setGeometry(0, 170, 300, 26);
  tx_->installEventFilter(this);
  aver_ = new QLabel(cach_);
  aver_->setObjectName(QStringLiteral("aver"));
  aver_->setAlignment(Qt::AlignCenter);
  aver_->setStyleSheet(QStringLiteral("color: rgb(128,0,0);"));
  aver_->move(0, 260);
  aver_->hide();
  minu_ = new QTimer(this);
  minu_->setObjectName(QStringLiteral("minu"));
  minu_->setInterval(500);
  // The blink swaps bold on and off every 500 ms. Bold text is wider, so the label is resized and
  // centred again at each tick; without that it would be cut or drift off centre.
  connect(minu_, &QTimer::timeout, this, [this] {
    QFont f = aver_->font();
    f.setBold(!f.bold());
    aver_->setFont(f);
    aver_->adjustSize();
    aver_->move((width() - aver_->width()) / 2, aver_->y());
  });
  const std::array<const char*, 3> textes{"Valider", "Annuler", "Supprimer"};
  for (int i = 0; i < 3; ++i) {
    // The first two buttons belong to the creation panel. The third is for the delete panel, which
    // does not exist yet, so it starts without a parent and gets one further down.
    auto* b = new BoutonImage(QString::fromUtf8(textes[size_t(i)]), i < 2 ? static_cast<QWidget*>(cach_) : nullptr);
    b->setObjectName(QStringLiteral("bt%1").arg(i));
    b->setFrameShape(QFrame::Panel);
    b->setFrameShadow(QFrame::Raised);
    b->setAlignment(Qt::AlignCenter);
    b->resize(110, 28);
    chargericone(2, b, QStringLiteral("H_Arrow.cur"));
    // Tab reaches the buttons, but a mouse click does not take the focus away from the field being
    // typed in.
    b->setFocusPolicy(Qt::TabFocus);
    bt_[size_t(i)] = b;
  }
  connect(bt_[0], &BoutonImage::relache, this, [this] { souspiege(libellepanneauxleclub, [this] { creer(); }); });
  connect(bt_[1], &BoutonImage::relache, this,
          [this] { souspiege(libellepanneauxleclub, [this] { annulercreation(); }); });

  cads_ = new QFrame(this);
  cads_->setObjectName(QStringLiteral("cads"));
  cads_->setFrameShape(QFrame::Box);
  cads_->setAutoFillBackground(true);
  cads_->setGeometry(200, 120, 380, 170);
  cads_->hide();
  boug_ = new QLabel(QStringLiteral("  Suppression"), cads_);
  boug_->setObjectName(QStringLiteral("boug"));
  boug_->setStyleSheet(QStringLiteral("background: rgb(0,0,128); color: white; font-weight: bold;"));
  boug_->setGeometry(0, 0, 380, 22);
  boug_->installEventFilter(this);
  chargericone(2, boug_, QStringLiteral("Main.ico"));
  quit_ = new QPushButton(QStringLiteral("X"), cads_);
  quit_->setObjectName(QStringLiteral("quit"));
  quit_->setToolTip(QStringLiteral("Fermer cette boite de dialogue"));
  quit_->resize(20, 20);
  // Closing hides the panel and deletes nothing; the option ticked stays ticked for the next
  // opening.
  connect(quit_, &QPushButton::clicked, cads_, &QWidget::hide);
  for (int i = 0; i < 2; ++i) {
    auto* o = new QRadioButton(cads_);
    o->setObjectName(QStringLiteral("ops%1").arg(i));
    o->setGeometry(12, 30 + 50 * i, 300, 44);
    ops_[size_t(i)] = o;
  }
  // The two radio buttons exclude each other because they share the parent cads_. The whole club
  // is the choice at first, and supprimage() reads it back from ops_[1].
  ops_[0]->setChecked(true);
  // The delete panel now exists and takes ownership of the third button. Its x is provisional,
  // since voirsuppr() aligns it to the right edge; its y of 134 is kept.
  bt_[2]->setParent(cads_);
  bt_[2]->move(0, 134);
  connect(bt_[2], &BoutonImage::relache, this, [this] { souspiege(libellepanneauxleclub, [this] { supprimage(); }); });
}

// Returns the reason why a typed name is refused, or an empty string if it is accepted. declub
// chooses between the rules for a club and those for a free text of the club shown.
QString leclub::motifnomclub(const QString& tape, bool declub) const {
  // The name is kept as the files keep it: blanks around it would make a
  // second club or text that the lists cannot tell from the first.
  const QString n = nomstocke(tape);
  // The pattern of the file name, with %1 standing for the typed name. For a club shown as Alpha,
  // a text gets the pattern "%1.Alpha", while a club gets "%1" and the club extension.
  const QString entree = declub ? QStringLiteral("%1") + fc::extclub : QStringLiteral("%1.") + clubaffiche();
  // The general checks come first. An empty name leaves here too, with whatever motifnom() said,
  // so an empty result does not prove that there is a name: callers test for that themselves.
  if (const QString m = motifnom(n, longueurnommax, entree); !m.isEmpty() || n.isEmpty()) return m;
  const QString fin = CRLF + CRLF + QStringLiteral("Veuillez modifier svp.");
  if (!declub && !fc::textedeclub(dossierclub_, n, clubaffiche()))
    return QStringLiteral("Le nom « ") + n + QStringLiteral(" » ne peut pas être donné à un texte de ce club.") + fin;
  if (declub && fc::souchereservee(n))
    return QStringLiteral("Le nom « ") + n + QStringLiteral(" » est réservé aux fichiers du club.") + fin;
  if (declub && fc::nomprisailleurs(dossierclub_, n))
    return QStringLiteral("Le nom « ") + n + QStringLiteral(" » est déjà celui d'autres fichiers du dossier.") + fin;
  return QString();
}

// Wraps motifnomclub() as the check that the input boxes run on what is typed. It captures this,
// so it must not outlive the window.
ui::Verification leclub::verifclub(bool declub) const {
  return verification([this, declub](const QString& tape) { return motifnomclub(tape, declub); });
}

// Puts nom in its stored form and decides whether a club may be created under it. False means
// stop: silently for an empty name, otherwise after the reason was shown on tx_.
bool leclub::nomnouveauclub(QString& nom) {
  nom = nomstocke(nom);
  QString m = motifnomclub(nom, true);
  if (m.isEmpty() && nom.isEmpty()) return false;
  // An older club that differs by blanks or case alone is that club: its own
  // files, never a twin beside them.
  const QString existant = m.isEmpty() ? nomjumeau(fc::clubs(dossierclub_), nom) : QString();
  // A twin that differs by case alone passes: creer() then finds its file and asks whether to
  // replace it. One that differs by blanks is refused. With "Alpha" in the folder, "ALPHA"
  // compares equal and goes on, while a twin stored as "Alpha " stops here.
  if (!existant.isEmpty() && existant.compare(nom, Qt::CaseInsensitive) != 0)
    m = QStringLiteral("Le club « ") + existant + QStringLiteral(" » porte déjà ce nom.") + CRLF + CRLF +
        QStringLiteral("Veuillez choisir un autre nom svp.");
  if (m.isEmpty()) return true;
  jouerson(1);
  ui::refuser(tx_, apresintenable(tx_->text()), m, ui::style::Critique, QStringLiteral("BRALO-II"));
  return false;
}

// Shows the creation panel, with the blinking warning if avertir is true. The timer follows the
// warning, so it does not run for a label that is hidden.
void leclub::montrercreation(bool avertir) {
  aver_->setVisible(avertir);
  if (avertir) {
    aver_->adjustSize();
    aver_->move((width() - aver_->width()) / 2, aver_->y());
    minu_->start();
  } else {
    minu_->stop();
  }
  // Takes the window's present size at each showing and is raised above its siblings, so it covers
  // the grids and the lists.
  cach_->setGeometry(0, 0, width(), height());
  cach_->show();
  cach_->raise();
  tx_->setFocus();
}

// verif() can refuse, and the club on screen then stays as it is. The warning is for an empty
// list, where the user has no club to go back to.
void leclub::voircreation() {
  if (!verif()) return;
  montrercreation(cb_->count() == 0);
}

// Creates a club from the typed name. Everything that can refuse (the name, the replace question,
// verif()) comes before the first change of state, so a refusal leaves the open club untouched.
void leclub::creer() {
  QString nom = tx_->text();
  if (nom.trimmed().isEmpty()) {
    // A blank name acts as a cancel if there is a club to return to. With an empty list the panel
    // stays, as nothing lies behind it to work on.
    if (cb_->count() > 0) cach_->hide();
    return;
  }
  if (!nomnouveauclub(nom)) return;
  QString fichier = nom + fc::extclub;
  if (chemins::existe(dossierclub_, fichier)) {
    // The second button, No, is the default, so pressing Enter by reflex keeps the existing file.
    const int r = ui::msgbox(questionremplacer(), ui::style::OuiNon | ui::style::DefautBouton2 | ui::style::Exclamation,
                             QStringLiteral("Sauvegarder"));
    if (r != ui::reponse::Oui) {
      if (cb_->count() > 0) cach_->hide();
      return;
    }
    // The club as the folder spells it.
    fichier = QFileInfo(chemin(fichier)).fileName();
  }
  // Must run while fichierclub_ still names the old club, because the pending changes belong to
  // that one.
  if (!verif()) return;
  // The order counts: the new file name is in place before ecriregrilles() writes, the grids are
  // reset before they are written, and rempl() runs after the file exists so that the list can
  // contain the new club.
  fichierclub_ = fichier;
  fichierlibre_.clear();
  defaut(4);
  for (Grille* g : g1_) trigrille(*g, 0);
  ecriregrilles();
  rempl();
  // The club just written, by its file name: a club named alike with blanks
  // around is another one.
  const int position = cb_->findText(fichier.left(fichier.size() - fc::extclub.size()), Qt::MatchExactly);
  if (position >= 0) {
    cb_->setCurrentIndex(position);
    // The club is loaded by this explicit call; setting the index just selects its entry in the
    // list.
    cb_Click();
  }
  tx_->clear();
  permis();
  lblibre_->setText(QStringLiteral("Mention libre"));
  lblibre_->adjustSize();
  minu_->stop();
  aver_->hide();
  cach_->hide();
  g1_[0]->setFocus();
}

// With no club in the list the window has nothing to show, so cancelling closes it instead of
// revealing empty grids.
void leclub::annulercreation() {
  tx_->clear();
  if (cb_->count() == 0) {
    close();
    return;
  }
  cach_->hide();
  minu_->stop();
  g1_[0]->setFocus();
}

// Prepares the delete panel for the grid k and shows it. k chooses the captions here, but
// supprimage() later acts on grilleclub_, so k should be the index of the active grid.
void leclub::voirsuppr(int k) {
  const QString c = cb_->currentText();
  const QString a = QStringLiteral("Supprimer le Club  (") + c + QStringLiteral(")");
  const QFontMetrics fm(font());
  // The option widens for a long club name and does not shrink again. A caption of 320 pixels
  // needs 360, more than the 300 it starts with, so the option becomes 380 wide and largeur 12 +
  // 380 + 33 = 425.
  if (fm.horizontalAdvance(a) + 40 > ops_[0]->width()) ops_[0]->setFixedWidth(fm.horizontalAdvance(a) + 40 + 20);
  const int largeur = ops_[0]->x() + ops_[0]->width() + 33;
  ops_[0]->setText(a + QChar('\n') + QStringLiteral("Tout ce qui concerne le club sera supprimé"));
  QString b;
  switch (k) {
    case 0: b = QStringLiteral("(Données générales)"); break;
    case 1: b = QStringLiteral("(Equipe dirigeantes)"); break;
    case 2: b = QStringLiteral("(Palmarès du club)"); break;
    case 3: b = QStringLiteral("(") + fc::nomtexte(fichierlibre_, club()) + QStringLiteral(")"); break;
    default: break;
  }
  // The picture zone holds no grid: only the whole club is offered there.
  ops_[1]->setEnabled(k < 4);
  // A disabled radio button can still be ticked from an earlier opening, so the tick is moved to
  // the whole club.
  if (k >= 4) ops_[0]->setChecked(true);
  if (fm.horizontalAdvance(b) + 40 > ops_[1]->width()) ops_[1]->setFixedWidth(fm.horizontalAdvance(b) + 40 + 20);
  ops_[1]->setText(QStringLiteral("Supprimer la grille active : ") + QChar('\n') + b);
  // The parts follow the new width. For a panel of 425, the close button goes to x 402 (425 - 20 -
  // 3) and the delete button to 305 (425 - 110 - 10).
  cads_->resize(std::max(cads_->width(), largeur), cads_->height());
  boug_->resize(cads_->width() + 3, boug_->height());
  quit_->move(cads_->width() - quit_->width() - 3, 1);
  bt_[2]->move(cads_->width() - bt_[2]->width() - 10, bt_[2]->y());
  cads_->show();
  cads_->raise();
}

// Carries out the choice made in the delete panel after a confirmation whose default is No. Files
// that could not be removed are gathered in echecs and reported once at the end.
void leclub::supprimage() {
  // A disabled grid option counts as the whole club, whatever its tick says.
  const bool tout = !ops_[1]->isChecked() || !ops_[1]->isEnabled();
  jouerson(0);
  // The option's own text ends the question. mid(1) drops its capital and the question supplies a
  // small s, so "Supprimer le Club" reads on as "vraiment supprimer le Club". Both captions must
  // therefore keep starting with S.
  const QString option = tout ? ops_[0]->text() : ops_[1]->text();
  const QString q = (tout ? QStringLiteral("ATTENTION, TOUTES LES DONNEES DU CLUB VONT ETRE EFFACEES !!")
                          : QStringLiteral("Attention, les données de la grille active vont être effacées.")) +
                    CRLF + CRLF + QStringLiteral(" Voulez-vous vraiment s") + option.mid(1) + QStringLiteral(" ?");
  if (ui::msgbox(q, ui::style::OuiNon | ui::style::DefautBouton2 | ui::style::Question, QStringLiteral("Supprimer")) !=
      ui::reponse::Oui)
    return;
  // Read before the selection and fichierclub_ are cleared, since the file names below are built
  // from it.
  const QString c = club();
  QStringList echecs;
  if (tout) {
    echecs = fc::supprimerclub(dossierclub_, c);
    cb_->setCurrentIndex(-1);
    fichierclub_.clear();
    fichierlibre_.clear();
    defaut(4);
    rempl();
    permis();
    Flibre();
    marquergrille(false);
  } else {
    // A file that is absent is not a failure, as a club need not have each of its files. Only one
    // that exists and resists removal is listed.
    auto effacer = [&](const QString& nom) {
      const QString p = chemin(nom);
      if (QFileInfo(p).isFile() && !QFile::remove(p)) echecs << nom;
    };
    switch (grilleclub_) {
      // The club's main file is reset and saved again, not removed: creer() takes that file as the
      // sign that the club exists. The reset must come before the save.
      case 0:
        defaut(0);
        sauver(g1_[0], c + fc::extclub);
        break;
      case 1: effacer(c + fc::extstaff); break;
      case 2: effacer(c + fc::extpalm); break;
      case 3:
        // Without an open text there is no file to remove, yet the grid is still reset after the
        // switch.
        if (!fichierlibre_.isEmpty()) {
          effacer(fichierlibre_);
          fichierlibre_.clear();
          cbl_->setCurrentIndex(-1);
          Flibre();
        }
        break;
      default: break;
    }
    // Grid 0 was already reset before its save.
    if (grilleclub_ != 0) defaut(grilleclub_);
  }
  if (!echecs.isEmpty())
    ui::msgbox(QStringLiteral("Ces fichiers n'ont pas pu être supprimés :") + CRLF + CRLF + echecs.join(CRLF),
               ui::style::Exclamation, QStringLiteral("Supprimer"));
  // After the last club is gone the user can only create one, so the creation panel comes up with
  // its warning.
  if (cb_->count() == 0) montrercreation(true);
  cads_->hide();
  // Leaves the focus in the name field when the creation panel has just been shown.
  if (!cach_->isVisible()) g1_[0]->setFocus();
}

void leclub::nouveautexte() {
  // The text shown is replaced: its changes are offered for saving first, as choosing another does.
  if (!verif()) return;
  // An empty fichierlibre_ means that the text on screen has no file yet; enregistrersous() gives
  // it one.
  fichierlibre_.clear();
  cbl_->setCurrentIndex(-1);
  defaut(3);
  g1_[3]->setFocus();
}

// Renames the file of the open text. The name box starts with the present name, and an empty
// answer changes nothing.
void leclub::renommertexte() {
  if (fichierlibre_.isEmpty()) return;
  const QString c = cb_->currentText();
  const QString actuel = fc::nomtexte(fichierlibre_, c);
  QString reponse =
      nomstocke(ui::inputbox(QStringLiteral("Tapez le nouveau nom du fichier svp."), QStringLiteral("Renommer"), actuel,
                             verifclub(false), ui::Attendu::nom));
  if (reponse.isEmpty()) return;
  const QString nouveau = fc::fichiertexte(reponse, c);
  const QString autre = nomjumeau(fc::textes(dossierclub_, c), reponse);
  // A twin that is the text itself does not block, so its case can be changed: "essai" to "Essai"
  // finds "essai", which equals actuel, and goes on to the rename.
  const bool pris = !autre.isEmpty() && autre != actuel;
  // If the name is taken, renommer() is not called at all. It can also report existe itself, and
  // the message then quotes the typed name because there is no twin to quote.
  switch (pris ? fc::Renommage::existe : fc::renommer(dossierclub_, fichierlibre_, nouveau)) {
    case fc::Renommage::fait: break;
    case fc::Renommage::existe:
      ui::msgbox(QStringLiteral("Un texte libre nommé « ") + (pris ? autre : reponse) +
                     QStringLiteral(" » existe déjà pour ce club.") + CRLF + CRLF +
                     QStringLiteral("Veuillez choisir un autre nom svp."),
                 ui::style::Exclamation, QStringLiteral("Renommer"));
      return;
    case fc::Renommage::absent:
    case fc::Renommage::echec:
      ui::msgbox(QStringLiteral("Le texte libre « ") + actuel + QStringLiteral(" » n'a pas pu être renommé."),
                 ui::style::Exclamation, QStringLiteral("Renommer"));
      return;
  }
  Flibre();
  fichierlibre_ = nouveau;
  cbl_->setCurrentIndex(cbl_->findText(reponse, Qt::MatchExactly));
}

// Saves the text grid under a name asked for, which becomes the open text only once the write has
// succeeded.
void leclub::enregistrersous() {
  QString reponse = nomstocke(
      ui::inputbox(QStringLiteral("Tapez le nom du fchier svp."), QStringLiteral("Enregistrer sous..."), QString(), verifclub(false),
                   ui::Attendu::nom));
  if (reponse.isEmpty()) return;
  const QString c = clubaffiche();
  // A text named alike but for blanks or case is that text: the question below replaces it.
  const QString autre = nomjumeau(fc::textes(dossierclub_, c), reponse);
  // Taking over the existing spelling makes the file name and the final search in cbl_ agree. If
  // "Essai" is listed and "essai" is typed, both use "Essai".
  if (!autre.isEmpty()) reponse = autre;
  const QString fichier = fc::fichiertexte(reponse, c);
  // The lookup ignores case: a text of that name in any case is found.
  if (chemins::existe(dossierclub_, fichier)) {
    const int r = ui::msgbox(questionremplacer(), ui::style::OuiNon | ui::style::DefautBouton2 | ui::style::Exclamation,
                             QStringLiteral("Sauvegarder"));
    if (r != ui::reponse::Oui) return;
  }
  // The edit in progress can be refused, and then nothing is written.
  if (!g1_[3]->validerEdition()) return;
  g1_[3]->setUserColAction(0);
  // A text that could not be written keeps the name it was opened under.
  if (!sauver(g1_[3], fichier)) return;
  fichierlibre_ = fichier;
  Flibre();
  cbl_->setCurrentIndex(cbl_->findText(reponse, Qt::MatchExactly));
  // Reached only after a successful write, so a failed save leaves the grid marked as it was.
  marquergrille(false);
  grilletriee_ = false;
}

// Renames the club's files, then selects the club again. The name is checked against the other
// clubs before verif() and before any file is touched.
void leclub::renommerclub() {
  const QString c = club();
  if (c.isEmpty()) return;
  const QString nom = nomstocke(
      ui::inputbox(QStringLiteral("Tapez le nouveau nom du club svp."), QStringLiteral("Renommer"), nomstocke(c), verifclub(true),
                   ui::Attendu::nom));
  if (nom.isEmpty()) return;
  QStringList autres = fc::clubs(dossierclub_);
  // The club does not count as its own twin, so it may change its case or lose stray blanks.
  autres.removeAll(c);
  const QString existant = nomjumeau(autres, nom);
  if (!existant.isEmpty()) {
    jouerson(1);
    ui::msgbox(QStringLiteral("Le club « ") + existant + QStringLiteral(" » porte déjà ce nom.") + CRLF + CRLF +
                   QStringLiteral("Veuillez choisir un autre nom svp."),
               ui::style::Critique, QStringLiteral("Renommer"));
    return;
  }
  // Pending changes are dealt with while the files still carry the old name.
  if (!verif()) return;
  // Keeps the text's name without its club part, so that its file name can be rebuilt below for
  // whichever club name ends up selected.
  const QString texte = fc::nomtexte(fichierlibre_, c);
  const QStringList echecs = fc::renommerclub(dossierclub_, c, nom);
  if (!echecs.isEmpty())
    ui::msgbox(QStringLiteral("Ces fichiers n'ont pas pu être renommés :") + CRLF + CRLF + echecs.join(CRLF),
               ui::style::Exclamation, QStringLiteral("Renommer"));
  rempl();
  // If any file resisted, the old name is looked up instead of the new one. A position of -1
  // leaves nothing selected and loads nothing.
  const int position = cb_->findText(echecs.isEmpty() ? nom : c, Qt::MatchExactly);
  fichierlibre_ = texte.isEmpty() ? QString() : fc::fichiertexte(texte, cb_->itemText(position));
  fichierclub_.clear();
  cb_->setCurrentIndex(position);
  if (position >= 0) cb_Click();
}
