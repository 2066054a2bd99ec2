/*
 * Lets the user choose a common working folder, store it in the settings, switch it on or off,
 * forget it, and copy selected items into it. construire() makes the controls, then ouverture()
 * fills them from the settings. The window is in one of three states held in mode_: 0 the current
 * folder, 1 the choice of a folder, 2 the transfer; bt_Click() leads into 1 and 2, and cmd_Click()
 * applies or cancels according to mode_. The folder in use is G().dossiercommun, equal to
 * dossierappli when none is usable, while communstocke() gives the one kept in the settings.
 */
#include "welcome/paraclub.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <vector>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fenetrage.h"
#include "core/globales.h"
#include "core/messages.h"
#include "core/piege.h"
#include "core/reglages.h"
#include "core/textes.h"
#include "platform/fichiers/listedossiers.h"
#include "platform/fichiers/listelecteurs.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/textesurfond.h"
#include "socle/chemins.h"
#include "socle/erreur.h"

namespace {

QString libelleparaclub(const char* procedure) {
  return QLatin1Char('"') + QLatin1String(procedure) + QStringLiteral("\" de paraclub");
}

void refus(const QString& texte, const QString& titre) {
  ui::msgbox(texte, ui::style::OK | ui::style::Critique, titre);
}

QLabel* etiquetteparaclub(QWidget* parent, const QString& texte, const QRect& place) {
  auto* e = new QLabel(texte, parent);
  e->setGeometry(place);
  e->setWordWrap(true);
  return e;
}

// The open record files written through to the disk, so that what they hold is copied.
void synchroniserouverts() {
  for (auto& f : G().fichiers)
    if (f.estOuvert() && f.surFichier()) f.synchroniser();
}

}  // namespace

paraclub::paraclub() : FenetreDialogue(QStringLiteral("paraclub")) {
  setWindowTitle(QStringLiteral("Paramètres"));
  setFixedSize(944, 400);
  // Comes before the textures: cad_, cach2_ and cach_ do not exist until construire() has run.
  construire();
  zonetexture(this, 106, 1);
  zonetexture(cad_, 107);
  zonetexture(cach2_, 108);
  zonetexture(cach_, 109);
  deveniractive();
  souspiege(libelleparaclub("Form_Load"), [this] { ouverture(); });
}

void paraclub::construire() {
  etiquetteparaclub(this, QStringLiteral("Répertoire (Dossier) de travail"), QRect(12, 8, 340, 20))->setFont([this] {
    QFont f = font();
    f.setBold(true);
    return f;
  }());
  etiquetteparaclub(this, QStringLiteral("Sélecteur de dossiers"), QRect(12, 34, 240, 18));
  repo_ = new fichiers::ListeDossiers(&dossiertravail::sousdossiers, this);
  repo_->setObjectName(QStringLiteral("repo"));
  repo_->setGeometry(12, 54, 240, 250);
  lecto_ = new fichiers::ListeLecteurs(this);
  lecto_->setObjectName(QStringLiteral("lecto"));
  lecto_->setGeometry(12, 308, 240, 24);

  cach_ = new QFrame(this);
  cach_->setObjectName(QStringLiteral("cach"));
  cach_->setFrameShape(QFrame::Panel);
  cach_->setAutoFillBackground(true);
  cach_->setGeometry(262, 34, 446, 300);
  etiquetteparaclub(cach_, QStringLiteral("Dossiers, championnats et fichiers à transférer"), QRect(8, 4, 430, 18));
  l_ = new QListWidget(cach_);
  l_->setObjectName(QStringLiteral("l"));
  l_->setSelectionMode(QAbstractItemView::MultiSelection);
  l_->setGeometry(8, 24, 430, 220);
  l_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The custom policy makes Qt emit this signal for a right click; it opens no menu here but
  // selects the whole list.
  connect(l_, &QListWidget::customContextMenuRequested, this, [this] { l_->selectAll(); });
  pgbar_ = new QProgressBar(cach_);
  pgbar_->setObjectName(QStringLiteral("pgbar"));
  pgbar_->setGeometry(8, 250, 430, 18);
  pgbar_->hide();
  lbbar_ = etiquetteparaclub(cach_, QString(), QRect(8, 272, 430, 20));
  lbbar_->setObjectName(QStringLiteral("lbbar"));
  cach_->hide();

  cach2_ = new QFrame(this);
  cach2_->setObjectName(QStringLiteral("cach2"));
  cach2_->setFrameShape(QFrame::Panel);
  cach2_->setAutoFillBackground(true);
  // Same rectangle as cach_: the two frames share one place, so bt_Click() and ouvrirtransfert()
  // show one and hide the other.
  cach2_->setGeometry(262, 34, 446, 300);
  Image1_ = etiquetteparaclub(cach2_, QString(), QRect(8, 8, 120, 120));
  Image1_->setObjectName(QStringLiteral("Image1"));
  chargericone(0, Image1_, QStringLiteral("bralo.ico"));
  Image1_->setScaledContents(true);
  lbtx_ = etiquetteparaclub(cach2_, QString(), QRect(8, 140, 430, 60));
  lbtx_->setObjectName(QStringLiteral("lbtx"));
  chkdef_ = new QCheckBox(cach2_);
  chkdef_->setObjectName(QStringLiteral("chkdef"));
  // The box carries no text of its own. Its caption is the label lbchk_, whose clicks reach the
  // box through eventFilter().
  chkdef_->setGeometry(8, 214, 20, 20);
  lbchk_ = etiquetteparaclub(cach2_, QStringLiteral(" Utiliser ce répertoire comme répertoire par défaut "), QRect(30, 214, 400, 20));
  lbchk_->setObjectName(QStringLiteral("lbchk"));
  lbchk_->installEventFilter(this);
  // Greyed while no common folder is defined: on its own face it reads on any texture.
  fondsimple({lbchk_});
  // setChecked() does not emit clicked, so the code can load the box or set it back without
  // running chkdef_Click() and storing the setting again.
  connect(chkdef_, &QCheckBox::clicked, this, [this] { souspiege(libelleparaclub("chkdef_MouseUp"), [this] { chkdef_Click(); }); });

  // The folder panel: where the common folder goes.
  repc_ = new fichiers::ListeDossiers(&dossiertravail::sousdossiers, this);
  repc_->setObjectName(QStringLiteral("repc"));
  repc_->setGeometry(262, 34, 220, 250);
  lectc_ = new fichiers::ListeLecteurs(this);
  lectc_->setObjectName(QStringLiteral("lectc"));
  lectc_->setGeometry(262, 288, 220, 24);
  tx_ = new QLineEdit(this);
  tx_->setObjectName(QStringLiteral("tx"));
  tx_->setGeometry(262, 316, 446, 24);
  for (QWidget* w : {static_cast<QWidget*>(repc_), static_cast<QWidget*>(lectc_), static_cast<QWidget*>(tx_)}) w->hide();

  const char* const boutons[4] = {"Dossier commun", "Transférer", "Supprimer la définition", "Aide"};
  for (int i = 0; i < 4; ++i) {
    auto* b = new BoutonImage(QString::fromUtf8(boutons[i]), this);
    b->setObjectName(QStringLiteral("bt%1").arg(i));
    b->setFrameShape(QFrame::Panel);
    b->setFrameShadow(QFrame::Raised);
    b->setAlignment(Qt::AlignCenter);
    // Steps of 176 for a width of 168 put the buttons at 12, 188, 364 and 540, with gaps of 8.
    b->setGeometry(12 + 176 * i, 346, 168, 30);
    // The raised edge dark enough to show on any texture behind it.
    QPalette p = b->palette();
    p.setColor(QPalette::Dark, QColor(64, 64, 64));
    b->setPalette(p);
    // The index is captured by value, since the loop variable is gone by the time the button is
    // clicked.
    connect(b, &BoutonImage::clic, this, [this, i] { souspiege(libelleparaclub("bt_MouseUp"), [this, i] { bt_Click(i); }); });
    bt_[size_t(i)] = b;
  }

  cad_ = new QFrame(this);
  cad_->setObjectName(QStringLiteral("cad"));
  cad_->setFrameShape(QFrame::Panel);
  cad_->setFrameShadow(QFrame::Raised);
  cad_->setAutoFillBackground(true);
  cad_->setGeometry(716, 34, 218, 280);
  boug_ = etiquetteparaclub(cad_, QStringLiteral("  Dossier commun de travail"), QRect(2, 2, 214, 20));
  boug_->setObjectName(QStringLiteral("boug"));
  boug_->setAutoFillBackground(true);
  // This label serves as the title bar of cad_: eventFilter() starts moving the panel when the
  // left button goes down on it.
  boug_->installEventFilter(this);
  lbleg_ = etiquetteparaclub(cad_, QString(), QRect(6, 26, 206, 200));
  lbleg_->setObjectName(QStringLiteral("lbleg"));
  lbleg_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  const char* const commandes[3] = {"&Appliquer", "Annuler", "Aide"};
  for (int i = 0; i < 3; ++i) {
    cmd_[size_t(i)] = new QPushButton(QString::fromUtf8(commandes[i]), cad_);
    cmd_[size_t(i)]->setObjectName(QStringLiteral("cmd%1").arg(i));
    cmd_[size_t(i)]->setAutoDefault(false);
    cmd_[size_t(i)]->setGeometry(6 + 70 * i, 240, 66, 30);
    connect(cmd_[size_t(i)], &QPushButton::clicked, this,
            [this, i] { souspiege(libelleparaclub("cmd_Click"), [this, i] { cmd_Click(i); }); });
  }
  cad_->hide();

  // Moving to another folder on the left refills the list, and with it the elements a transfer
  // would copy.
  connect(repo_, &fichiers::ListeDossiers::cheminchange, this, [this] { souspiege(libelleparaclub("repo_Change"), [this] { inscrl(); }); });
  connect(repo_, &fichiers::ListeDossiers::relache, this, [this](Qt::MouseButton b) {
    if (b == Qt::LeftButton) repo_->entrersurbrillance();
  });
  connect(repo_, &fichiers::ListeDossiers::entree, this, [this] { repo_->entrersurbrillance(); });
  connect(repc_, &fichiers::ListeDossiers::relache, this, [this](Qt::MouseButton b) {
    if (b == Qt::LeftButton) repc_->entrersurbrillance();
  });
  connect(repc_, &fichiers::ListeDossiers::entree, this, [this] { repc_->entrersurbrillance(); });
  // Browsing writes the folder into tx_, and creation() reads nothing but tx_, so a folder picked
  // in the list and a path typed by hand follow the same route.
  connect(repc_, &fichiers::ListeDossiers::cheminchange, this, [this](const QString& c) {
    tx_->setText(QDir::toNativeSeparators(chemins::sansSeparateurFinal(c)));
    afficherlbtx();
  });
  connect(lectc_, &fichiers::ListeLecteurs::lecteurchange, this, [this](const QString& racine) { repc_->fixerchemin(racine); });
}

namespace {
// A folder field never written (a new settings record) reads as blank.
QString reglagelu(const ChampTexte& champ) {
  try {
    return lirereglage(champ).trimmed();
  } catch (const ErreurExecution& e) {
    // Just this one error number stands for a blank field; any other error goes on to the caller.
    if (e.numero() != erreurs::appelInvalide) throw;
    return QString();
  }
}
}  // namespace

// Gives the stored path whatever the state of chkdef_, and whether or not the folder still exists.
// ouverture() and ouvrirtransfert() therefore test it with isDir() before relying on it.
QString paraclub::communstocke() const { return reglagelu(champs::dossiercommun); }

void paraclub::ouverture() {
  Globales& g = G();
  for (BoutonImage* b : bt_) chargericone(2, b, QStringLiteral("H_Arrow.cur"));
  chargericone(2, lbchk_, QStringLiteral("H_Arrow.cur"));
  chargericone(2, boug_, QStringLiteral("Main.ico"));
  chkdef_->setChecked(g.enrreglages.dossiercommunactif() == 1);
  QString depart = reglagelu(champs::dernierdossier);
  // The remembered folder may have been deleted or moved since, in which case both selectors start
  // from dossierappli.
  if (depart.isEmpty() || !QFileInfo(depart).isDir()) depart = g.dossierappli;
  repo_->fixerchemin(depart);
  lecto_->fixerlecteur(depart);
  inscrl();
  const QString commun = communstocke();
  // Only the value in memory falls back; the setting is not touched. With /srv/club stored but
  // absent from the disk, dossiercommun becomes dossierappli, while communstocke() still returns
  // /srv/club and activation() still enables the box.
  g.dossiercommun = commun.isEmpty() || !QFileInfo(commun).isDir() ? g.dossierappli : commun;
  afficherlbtx();
  repc_->fixerchemin(depart);
  lectc_->fixerlecteur(depart);
  tx_->setText(QDir::toNativeSeparators(chemins::sansSeparateurFinal(depart)));
  activation();
}

// The box and its caption can be used only while a folder is stored. creation() calls this after
// storing one, so that they come alive without the window having to be activated again;
// supprimerdefinition() disables them itself.
void paraclub::activation() {
  souspiege(libelleparaclub("Form_Activate"), [this] {
    const bool defini = !communstocke().isEmpty();
    chkdef_->setEnabled(defini);
    lbchk_->setEnabled(defini);
  });
}

// Equality with dossierappli is the sign that no common folder is in use. A different, non-empty
// path is shown alone; otherwise the notice appears, followed by the default folder. Must be
// called after each change of dossiercommun, as nothing else refreshes this label.
void paraclub::afficherlbtx() {
  const Globales& g = G();
  lbtx_->setText(g.dossiercommun != g.dossierappli && !g.dossiercommun.isEmpty()
                     ? QDir::toNativeSeparators(g.dossiercommun)
                     : QStringLiteral("Aucun dossier de travail n'a été défini.") + CRLF + QStringLiteral("Par défaut : ") +
                           QDir::toNativeSeparators(g.dossiercommun));
}

// Row i of the list stands for elements_[i]: both are filled here in the same order, and
// transferer() relies on it to get from a selected row to its element. Sorting or filtering one of
// them alone would copy the wrong folders.
void paraclub::inscrl() {
  l_->clear();
  elements_ = dossiertravail::elements(repo_->chemin());
  for (const dossiertravail::Element& e : elements_) l_->addItem(e.ligne);
}

// Goes back to state 0 without storing or copying anything. mode_ tells which controls have to be
// hidden, so it is reset at the end.
void paraclub::fermerpanneau() {
  if (mode_ == 2) cach_->hide();
  if (mode_ == 1) {
    for (QWidget* w : {static_cast<QWidget*>(tx_), static_cast<QWidget*>(repc_), static_cast<QWidget*>(lectc_)}) w->hide();
    lbtx_->show();
  }
  Image1_->show();
  cach2_->show();
  cad_->hide();
  mode_ = 0;
}

void paraclub::bt_Click(int index) {
  try {
    switch (index) {
      case 0:
        mode_ = 1;
        cach2_->show();
        for (QWidget* w : {static_cast<QWidget*>(tx_), static_cast<QWidget*>(repc_), static_cast<QWidget*>(lectc_)}) {
          w->show();
          // These controls lie over cach2_, which stays visible behind them, so they are put on
          // top.
          w->raise();
        }
        lbtx_->hide();
        Image1_->hide();
        cach_->hide();
        // With repc_ at 262 and 220 wide, cad_ lands at 490, beside the folder list;
        // ouvrirtransfert() puts it at 716, beside the wider cach_. Setting the place at each
        // opening also undoes any move made by dragging its title.
        cad_->move(repc_->x() + repc_->width() + 8, repc_->y());
        cad_->show();
        cad_->raise();
        lbleg_->setText(CRLF + QStringLiteral("Utilisez le sélecteur de dossiers pour créer ou modifier le répertoire de travail.") +
                        CRLF + CRLF +
                        QStringLiteral(" Vous pouvez taper manuellement le chemin de votre répertoire de travail ci-dessous.") +
                        CRLF + CRLF + QStringLiteral("S'il n'existe pas, il sera créé."));
        break;
      case 1: ouvrirtransfert(); break;
      case 2: supprimerdefinition(); break;
      case 3: afficheraide(189); break;
      default: break;
    }
  } catch (const ErreurExecution& e) {
    // Three known error numbers get a sentence of their own and the rest show their number.
    // Exceptions of other types are not caught here and go on to the trap set in construire().
    const QString texte = e.numero() == erreurs::fichierDejaOuvert
                              ? QStringLiteral("Ce championnat est actuellement ouvert, il est impossible de le supprimer")
                          : e.numero() == erreurs::permissionRefusee
                              ? QStringLiteral("Le fichier actuellement ouvert, il est impossible de le supprimer.")
                          : e.numero() == erreurs::accesChemin
                              ? QStringLiteral("Supprimez d'abord les sous/répertoires svp.")
                              : QStringLiteral("L'erreur n° ") + QString::number(e.numero()) +
                                    QStringLiteral(" est survenue, Impossible de continuer");
    ui::msgbox(texte, ui::style::OK, QStringLiteral("BRALO-II"));
  }
}

void paraclub::cmd_Click(int index) {
  switch (index) {
    case 0:
      // The same button serves both panels, so mode_ decides what is applied; in state 0 there is
      // nothing to apply and the panel is merely closed.
      if (mode_ == 1)
        appliquerdossier();
      else if (mode_ == 2)
        appliquertransfert();
      else
        fermerpanneau();
      break;
    case 1: fermerpanneau(); break;
    case 2: afficheraide(189); break;
    default: break;
  }
}

// Closes the panel whatever the outcome of creation(). After an empty field, a refusal or an
// answer other than Yes, dossiercommun has not changed, so afficherlbtx() shows the same folder as
// before.
void paraclub::appliquerdossier() {
  cad_->hide();
  creation();
  repc_->rafraichir();
  for (QWidget* w : {static_cast<QWidget*>(tx_), static_cast<QWidget*>(repc_), static_cast<QWidget*>(lectc_)}) w->hide();
  lbtx_->show();
  Image1_->show();
  cach2_->show();
  mode_ = 0;
  afficherlbtx();
}

// Goes from the typed path to the stored setting in steps, each of which returns on failure: path,
// question, folder on disk, settings. dossiercommun and the controls are changed only after the
// settings have been accepted, so memory does not get ahead of the file.
void paraclub::creation() {
  const QString tape = tx_->text().trimmed();
  if (tape.isEmpty()) return;
  const QString chemin = dossiertravail::cheminvoulu(tape);
  if (chemin.isEmpty()) {
    refus(QStringLiteral("Le chemin « ") + tape + QStringLiteral(" » ne désigne aucun dossier : tapez un chemin complet, commençant par « / »."),
          QStringLiteral("Création"));
    return;
  }
  const QStringList manquants = dossiertravail::niveauxmanquants(chemin);
  // Any answer but Yes ends here, before a folder has been made.
  if (dossiertravail::questionnecessaire(manquants) &&
      ui::msgbox(QStringLiteral("Le répertoire (Dossier) de destination n'existe pas.") + CRLF + QStringLiteral("Voulez vous le créer ?"),
                 ui::style::OuiNon | ui::style::Critique, QStringLiteral("Création")) != ui::reponse::Oui)
    return;
  // creer() answers with the reason for its failure, and with an empty string when the folder is
  // ready.
  const QString raison = dossiertravail::creer(chemin);
  if (!raison.isEmpty()) {
    refus(raison + CRLF + CRLF + QStringLiteral("Le dossier commun n'a pas été défini."), QStringLiteral("Création"));
    return;
  }
  Globales& g = G();
  bool admis = false;
  try {
    // Path and flag go in together: when the path is not accepted, the function returns false
    // before touching the flag. That refusal comes back through admis, whereas a failed write
    // arrives as an exception, hence the two different messages.
    admis = modifierreglages([&chemin](ReglagesRec& r) {
      if (!ecrirereglage(r, champs::dossiercommun, chemin)) return false;
      r.dossiercommunactif() = 1;
      return true;
    });
  } catch (const ErreurExecution& e) {
    refus(QStringLiteral("Les réglages du programme n'ont pas été enregistrés.") + CRLF + CRLF + erreurs::raison(e),
          QStringLiteral("Création"));
    return;
  }
  if (!admis) {
    refus(QStringLiteral("Ce chemin ne peut pas être enregistré dans les réglages du programme (trop long ou caractères "
                         "non admis).") + CRLF + CRLF + QStringLiteral("Le dossier commun n'a pas été défini."),
          QStringLiteral("Création"));
    return;
  }
  repc_->fixerchemin(chemin);
  repc_->rafraichir();
  chkdef_->setChecked(true);
  g.dossiercommun = chemin;
  activation();
  repc_->hide();
  ui::msgbox(QStringLiteral("Le dossier commun a été défini.") + CRLF + CRLF +
                 QStringLiteral("Pour prendre en compte les changements effectués, vous devez quitter BRALO-II puis l'ouvrir à nouveau."),
             ui::style::OK | ui::style::Information, QStringLiteral("Dossier Commun"));
  ui::msgbox(QStringLiteral("Avant de fermer BRALO-II pour entériner les changements, vous pouvez transférer, le cas échéant, tous "
                            "vos dossiers utiles (Tests, Divers, Joueurs, championnats, etc...) dans le dossier commun. (Bouton ") +
                 QStringLiteral("\"Transférer\"") + QStringLiteral(")"),
             ui::style::OK | ui::style::Information, QStringLiteral("Dossier Commun"));
}

// Runs once the box has already changed, so isChecked() is the state the user asks for. Switching
// on is refused while dossiercommun equals dossierappli, since there is no folder to use;
// switching off goes through in both cases.
void paraclub::chkdef_Click() {
  Globales& g = G();
  if (g.dossiercommun == g.dossierappli && chkdef_->isChecked()) {
    ui::msgbox(QStringLiteral("Le répertoire de travail par défaut n'est pas défini, veuillez le créer svp."),
               ui::style::OK | ui::style::Critique, QStringLiteral("Transfert"));
    chkdef_->setChecked(false);
    return;
  }
  const int16_t actif = chkdef_->isChecked() ? 1 : 0;
  // Not stored (said by the trap): the box shows the stored setting again.
  if (!souspiege(libelleparaclub("chkdef_MouseUp"),
                 [actif] { modifierreglages([actif](ReglagesRec& r) { r.dossiercommunactif() = actif; }); }))
    chkdef_->setChecked(g.enrreglages.dossiercommunactif() == 1);
}

void paraclub::supprimerdefinition() {
  Globales& g = G();
  if (communstocke().isEmpty() || g.dossiercommun == g.dossierappli) {
    ui::msgbox(QStringLiteral("Le répertoire de travaill par défaut n'est pas défini, donc impossible de le supprimer."),
               ui::style::OK | ui::style::Critique, QStringLiteral("Transfert"));
    return;
  }
  // Cancel is the default button, so pressing Enter without reading keeps the definition.
  if (ui::msgbox(QStringLiteral("Cette commande supprime la référence du dossier par défaut.") + CRLF + CRLF +
                     QStringLiteral(" Elle n'a aucun effet sur vos championnats et vos données qui restent dans leurs dossiers respectifs."),
                 ui::style::OKAnnuler | ui::style::Information | ui::style::DefautBouton2, QStringLiteral("Supprimer")) !=
      ui::reponse::OK)
    return;
  // Both fields are cleared in one change. If it throws, the lines below do not run, and
  // dossiercommun and the box stay as they were.
  modifierreglages([](ReglagesRec& r) {
    ecrirereglage(r, champs::dossiercommun, QString());
    r.dossiercommunactif() = 0;
  });
  chkdef_->setChecked(false);
  g.dossiercommun = g.dossierappli;
  repc_->fixerchemin(g.dossierappli);
  repc_->rafraichir();
  tx_->hide();
  lbtx_->show();
  afficherlbtx();
  chkdef_->setEnabled(false);
  lbchk_->setEnabled(false);
}

void paraclub::ouvrirtransfert() {
  Globales& g = G();
  // The buffer must hold a whole record, because lire() is given a bare pointer and no size.
  std::vector<char> tampon(size_t(ReglagesRec::longueur));
  fichier(numero::reglages).lire(1, tampon.data());
  g.enrreglages.memoireseule().lire(tampon.data());  // the record as the file holds it
  const QString commun = communstocke();
  // The folder is tested again, as it may have disappeared since ouverture() looked at it.
  if (commun.isEmpty() || !QFileInfo(commun).isDir() || g.dossiercommun == g.dossierappli) {
    ui::msgbox(QStringLiteral("Le répertoire de travaill par défaut n'est pas défini, veuillez le créer svp."),
               ui::style::OK | ui::style::Critique, QStringLiteral("Transfert"));
    return;
  }
  cach_->show();
  cach_->raise();
  cad_->move(cach_->x() + cach_->width() + 8, cach_->y());
  cad_->show();
  cad_->raise();
  cach2_->hide();
  lbleg_->setText(CRLF +
                  QStringLiteral("Vous allez transférer le ou les fichiers et dossiers SELECTIONNES (liste située ci-dessus à droite) dans :") +
                  CRLF + CRLF + QDir::toNativeSeparators(commun) + CRLF + CRLF +
                  QStringLiteral("Vous pouvez utiliser le sélecteur de dossiers à gauche pour rechercher des fichiers dans d'autres répertoires."));
  mode_ = 2;
}

void paraclub::appliquertransfert() {
  if (l_->selectedItems().isEmpty()) {
    ui::msgbox(QStringLiteral("Sélectionnez au moins un élément dans la liste ci-dessus à droite svp."),
               ui::style::OK | ui::style::Critique, QStringLiteral("Transférer"));
    return;
  }
  // Paths are compared cleaned and in capitals, so /Data/club/ and /data/Club count as the same
  // folder, and copying a folder onto itself is refused.
  if (QDir::cleanPath(repo_->chemin()).toUpper() == QDir::cleanPath(communstocke()).toUpper()) {
    ui::msgbox(QStringLiteral("Le répertoire de destination est identique au répertoire d'origine, veuillez modifier svp."));
    return;
  }
  cad_->hide();
  transferer();
  cach_->hide();
  Image1_->show();
  cach2_->show();
  mode_ = 0;
}

// Copies the selected elements one after the other into the common folder. The element of kind
// tests is treated apart: the loop only makes sure its folder exists, and copierentrainements()
// copies it once the others are done. An exception ends the copying and is reported, and the
// progress bar is hidden all the same.
void paraclub::transferer() {
  const QString commun = communstocke();
  pgbar_->show();
  int transferes = 0;
  try {
    // These pointers lead into elements_, so inscrl() must not refill it while the copy is
    // running.
    std::vector<const dossiertravail::Element*> choisis;
    for (int i = 0; i < l_->count() && i < int(elements_.size()); ++i)
      if (l_->item(i)->isSelected()) choisis.push_back(&elements_[size_t(i)]);
    const dossiertravail::Element* entrainements = nullptr;
    for (const auto* e : choisis)
      if (e->genre == dossiertravail::Genre::tests) entrainements = e;
    bool arbre = entrainements != nullptr;
    for (const auto* e : choisis) {
      const QString cible = chemins::resoudre(commun, e->cible);
      if (QFileInfo(cible).isDir()) {
        if (ui::msgbox(QStringLiteral("Attention, le dossier ") + e->cible + QStringLiteral(" existe déjà.") + CRLF + CRLF +
                           QStringLiteral("Les fichiers de méme nom (si il y en a)  seront remplacés et les autres fichiers seront ajoutés.") +
                           CRLF + CRLF + QStringLiteral("Voulez vous continuer ?"),
                       ui::style::OuiNon | ui::style::Exclamation | ui::style::DefautBouton2,
                       QStringLiteral("Transférer")) != ui::reponse::Oui) {
          // A refusal must also cancel the copy made after the loop; continue alone would skip
          // this turn and no more.
          if (e->genre == dossiertravail::Genre::tests) arbre = false;
          continue;
        }
      } else if (!QDir().mkdir(cible)) {
        // mkdir() creates a single level, so the common folder itself must exist. A plain file
        // already bearing the target's name ends up here too, since it is not a folder and mkdir()
        // fails on it.
        throw ErreurExecution(erreurs::accesChemin, cible);
      }
      // Open files are written through, never closed: what is open stays open.
      synchroniserouverts();
      // Its folder is there by now, which the test after the loop depends on.
      if (e->genre == dossiertravail::Genre::tests) continue;
      const int nombre = int(dossiertravail::fichiers(e->source).size());
      // In Qt a bar running from 0 to 0 turns into a busy indicator, so an empty folder leaves the
      // maximum alone.
      if (nombre > 1) pgbar_->setMaximum(nombre);
      pgbar_->setValue(0);
      lbbar_->setText(QStringLiteral("Traitement de ") + e->cible);
      dossiertravail::copierfichiers(e->source, cible, [this] { pgbar_->setValue(pgbar_->value() + 1); });
      ++transferes;
      // This kind has two subfolders copied by separate calls. One that is missing at the source
      // is passed over, and neither moves the bar nor adds to transferes.
      if (e->genre == dossiertravail::Genre::divers)
        for (const QString& sous : {QStringLiteral("cotisations"), QStringLiteral("Resul")}) {
          const QString source = chemins::resoudre(e->source, sous);
          if (!QFileInfo(source).isDir()) continue;
          QString sousdossier = chemins::resoudre(cible, sous);
          if (!QFileInfo(sousdossier).isDir() && !QDir().mkdir(sousdossier)) throw ErreurExecution(erreurs::accesChemin, sousdossier);
          dossiertravail::copierfichiers(source, sousdossier);
        }
    }
    const QString tests = chemins::resoudre(commun, QStringLiteral("tests"));
    // entrainements cannot be null here: arbre starts out true only when it was found, and can
    // only turn false afterwards.
    if (arbre && QFileInfo(tests).isDir()) transferes += dossiertravail::copierentrainements(entrainements->source, tests);
  } catch (const std::exception& e) {
    erreurprocedure(QStringLiteral("\"transférer\" de paraclub"), e);
  }
  pgbar_->hide();
  lbbar_->clear();
  repc_->rafraichir();
  if (transferes > 0) ui::msgbox(QStringLiteral("Le transfert a été effectué."));
}

// Makes two labels behave as controls. A click on lbchk_ flips the box and then has to call
// chkdef_Click() itself, because setChecked() does not emit clicked. A left press on boug_ moves
// cad_. Both cases return true, which stops the event there; the rest goes to the base class.
bool paraclub::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease && objet == lbchk_ && lbchk_->isEnabled() &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    chkdef_->setChecked(!chkdef_->isChecked());
    souspiege(libelleparaclub("lbchk_MouseUp"), [this] { chkdef_Click(); });
    return true;
  }
  if (e->type() == QEvent::MouseButtonPress && objet == boug_ && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    deplacerfenetre(cad_, boug_);
    return true;
  }
  return FenetreDialogue::eventFilter(objet, e);
}
