// The notes window: controls, menus, toolbars, ruler, layout, loading and closing.
#include "players/ftxt.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/enregistrements.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/reglages.h"
#include "core/textes.h"
#include "core/textures.h"
#include "platform/glisser/glisser.h"
#include "platform/shell/aide.h"
#include "platform/texteriche/rtf.h"
#include "platform/ui/barre.h"
#include "platform/ui/imagesmots.h"
#include "platform/ui/gardeliste.h"

namespace {

// Builds the notes window, lays it out, loads its content and settles what closing must save or
// give back. The constructor fixes the mode in libre_, creates the controls, then runs charger,
// which fills the lists, reads the text and calls disposer. resizeEvent and activation call
// disposer again, because its geometry depends on the window size and on whether the status bar is
// shown. Menu entries and toolbar buttons share one scheme: the number in the table is the
// position in the action array and the value handed to the command. At closing, fermetureacceptee
// runs the save question and fermer then resets the shared globals.
const QString libelleftxt = QStringLiteral("\"Form_Load\" de ftxt");
constexpr int16_t zonefenetreftxt = 62, zonepanneauftxt = 65;

// 15 twips make one pixel, the ratio at 96 dots per inch. The result is truncated, so 2450 twips
// give 163 pixels and 200 give 13.
int pxftxt(double twips) { return int(twips / 15.0); }

// One menu entry. index is its position in the menu's action array, and a jump between two indexes
// becomes separators, so entries must be listed in rising order. An empty touche means no
// shortcut.
struct ElementMenu {
  int index;
  const char* texte;
  QKeyCombination touche;
};

// The numbers are positions in barre1_ and the values commande1 receives. Other code relies on
// them, for instance 12 to 14 for the character attributes and 19 to 21 for alignment, so
// renumbering here means changing those uses too.
const BoutonBarre boutonsbarre1[] = {
    {1, QStyle::SP_FileIcon, "Nouveau document"},
    {2, QStyle::SP_DialogOpenButton, "Ouvrir un fichier"},
    {3, QStyle::SP_DialogSaveButton, "Enregistrer"},
    {4, QStyle::SP_DriveFDIcon, "Enregistrer sous... "},
    {5, QStyle::SP_ArrowBack, "Annuler"},
    {6, QStyle::SP_FileDialogDetailedView, "Imprimer (lance directement l'impression) "},
    {7, QStyle::SP_DialogDiscardButton, "Couper"},
    {8, QStyle::SP_FileLinkIcon, "Copier"},
    {9, QStyle::SP_DialogApplyButton, "Coller"},
    {10, QStyle::SP_FileDialogContentsView, "Recherches"},
    {12, QStyle::SP_CustomBase, "Gras", true},
    {13, QStyle::SP_CustomBase, "Italique", true},
    {14, QStyle::SP_CustomBase, "Souligné", true},
    {16, QStyle::SP_CustomBase, "Couleur du texte"},
    {17, QStyle::SP_CustomBase, "Couleur du fond"},
    {19, QStyle::SP_CustomBase, "Aligné à gauche", true},
    {20, QStyle::SP_CustomBase, "Centré", true},
    {21, QStyle::SP_CustomBase, "Aligné à droite", true},
    {22, QStyle::SP_DialogHelpButton, "Aide"},
};

// Same scheme for barre2_ and commande2. Buttons 11 and 12 work with the active day, and charger
// hides them in the free editor.
const BoutonBarre boutonsbarre2[] = {
    {1, QStyle::SP_CustomBase, "Majuscules"},
    {2, QStyle::SP_CustomBase, "Minuscules"},
    {4, QStyle::SP_CustomBase, "Exposant"},
    {5, QStyle::SP_CustomBase, "Indice"},
    {6, QStyle::SP_CustomBase, "Texte sur la même ligne"},
    {8, QStyle::SP_CustomBase, "Insère ou efface une puce", true},
    {9, QStyle::SP_DirIcon, "Insère une image"},
    {10, QStyle::SP_TrashIcon, "Supprime le fichier ouvert"},
    {11, QStyle::SP_FileDialogNewFolder, "Insére la date de la journée active"},
    {12, QStyle::SP_ArrowForward, "Aller directement à la date de la journée active"},
};

// The word drawn on a button that no standard picture shows.
void motbouton(QAction* a, const char* mot) {
  // The test lets a caller name a position that holds no action. The words are UTF-8 because some
  // of them are symbols outside ASCII.
  if (a) a->setIcon(QIcon(ui::imagemot(QString::fromUtf8(mot), QSize(20, 20))));
}

}  // namespace

// The mode must be known before charger runs, since loading and layout both branch on it.
ftxt::ftxt(QWidget* parent) : FenetreDialogue(QStringLiteral("ftxt"), parent) {
  resize(1000, 680);
  // Read once and kept: fermer sets the global back to 0, so later code has to ask libre_ and not
  // ftxtdepuisjx.
  libre_ = G().ftxtdepuisjx == -1;
  construire();
  zonetexture(this, zonefenetreftxt, 1);
  souspiege(libelleftxt, [this] { charger(); });
}

// Creates the controls without placing them; disposer gives them their geometry. The panel is
// built last on purpose: eventFilter does nothing while quit_ is null, which covers the events
// that arrive before tx_, l1_ and the ruler all exist.
void ftxt::construire() {
  construiremenus();
  construirebarres();
  stbar_ = new QStatusBar(this);
  stbar_->setObjectName(QStringLiteral("stbar"));
  stbar_->setSizeGripEnabled(false);
  const std::array<const char*, 4> textes{"", "Maj", "INSER", "Num"};
  for (int i = 0; i < 4; ++i) {
    auto* l = new QLabel(QString::fromUtf8(textes[size_t(i)]));
    l->setObjectName(QStringLiteral("stbar%1").arg(i));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    panneaux_[size_t(i)] = l;
    // The first panel takes all the free width; the other three stay at the right edge at their
    // natural size.
    if (i == 0) stbar_->addWidget(l, 1);
    else stbar_->addPermanentWidget(l);
  }
  // Hidden until the first activation. While it is hidden, disposer reserves no height for it.
  stbar_->hide();

  l1_ = new QListWidget(this);
  l1_->setObjectName(QStringLiteral("l1"));
  l1_->setSortingEnabled(true);
  l1_->setAcceptDrops(true);
  l1_->viewport()->setAcceptDrops(true);
  // Mouse and drag events reach the viewport while keys reach the list itself, so the filter is
  // needed on both. The editor below is treated the same way.
  l1_->viewport()->installEventFilter(this);
  l1_->installEventFilter(this);

  lbl_ = new QLabel(QStringLiteral("Cliquez sur le nom d'un joueur pour ouvrir son fichier."), this);
  lbl_->setObjectName(QStringLiteral("lbl"));
  lbl_->setAlignment(Qt::AlignCenter);
  lbl_->setWordWrap(true);

  tx_ = new QTextEdit(this);
  tx_->setObjectName(QStringLiteral("tx"));
  tx_->setAcceptRichText(false);  // a paste goes through the window's own command
  tx_->setContextMenuPolicy(Qt::NoContextMenu);  // the right button extends the selection
  tx_->installEventFilter(this);
  tx_->viewport()->installEventFilter(this);
  tx_->viewport()->setAcceptDrops(true);
  // Both signals are needed: a caret can move with no selection involved, and a selection can
  // change by itself.
  connect(tx_, &QTextEdit::cursorPositionChanged, this, [this] { suivreselection(); });
  connect(tx_, &QTextEdit::selectionChanged, this, [this] { suivreselection(); });

  selecti_ = new BoutonImage(QStringLiteral("Tout sélectionner "), this);
  selecti_->setObjectName(QStringLiteral("selecti"));
  selecti_->setFrameShape(QFrame::Panel);
  selecti_->setFrameShadow(QFrame::Raised);
  // The size must be settled here, because disposer uses this width to find where the ruler and
  // the editor start.
  selecti_->adjustSize();
  connect(selecti_, &BoutonImage::clic, this, [this] {
    G().dblclic = 0;
    souspiege(QStringLiteral("\"selecti_MouseUp\" de ftxt"), [this] { toutselectionner(); });
  });

  construireregle();
  construirepanneau();
}

// Fills the five menus through one local helper, remplir, which takes the menu, its action array,
// its entries and the function that runs entry number i. Each array must be longer than its
// highest index, as with the 12 places of m_ for index 11.
void ftxt::construiremenus() {
  menus_ = barremenus(this);
  const std::array<const char*, 5> titres{"Fichier", "&Edition", "Format", "&Divers", "&Aide"};
  for (size_t k = 0; k < titres.size(); ++k) a_[k] = menus_->addMenu(QString::fromUtf8(titres[k]));
  auto remplir = [this](QMenu* menu, auto& actions, std::initializer_list<ElementMenu> elements, auto commande) {
    int suivant = 0;
    for (const ElementMenu& e : elements) {
      // Fills the skipped positions with separators and stores them as well. In the first menu,
      // after index 0 the next entry is 2, so position 1 receives a separator; charger later hides
      // such a separator by its index.
      for (; suivant < e.index; ++suivant) actions[size_t(suivant)] = menu->addSeparator();
      QAction* a = menu->addAction(QString::fromUtf8(e.texte));
      // Gives names such as Fichier_4 or Edition_3: the menu title without its ampersand, then the
      // index.
      a->setObjectName(QStringLiteral("%1_%2").arg(menu->title().remove('&')).arg(e.index));
      // Shown in the menu; the editor's keys are taken by the window before the editor sees them.
      if (e.touche != QKeyCombination()) a->setShortcut(QKeySequence(e.touche));
      a->setShortcutContext(Qt::WindowShortcut);
      // Copied for the lambda, which runs long after the loop variable and the entry list have
      // gone.
      const int index = e.index;
      connect(a, &QAction::triggered, this, [this, commande, index] {
        souspiege(QStringLiteral("\"m_Click\" de ftxt"), [&] { commande(index); });
      });
      actions[size_t(e.index)] = a;
      suivant = e.index + 1;
    }
  };
  remplir(a_[0], m_,
          {{0, "&Nouveau", Qt::CTRL | Qt::Key_N},
           {2, "&Ouvrir", Qt::CTRL | Qt::Key_O},
           {4, "&Enregistrer", Qt::CTRL | Qt::Key_S},
           {5, "En&registrer sous...", {}},
           {7, "&Imprimer", Qt::CTRL | Qt::Key_P},
           {9, "&Supprimer le fichier ouvert", {}},
           {11, "&Quitter", Qt::CTRL | Qt::Key_Q}},
          [this](int i) {
            switch (i) {
              case 0: nouveau(); break;
              case 2: ouvrir(); break;
              case 4: enregistrer(); break;
              case 5: enregistrersous(); break;
              case 7: imprimer(); break;
              case 9: supprimer(); break;
              case 11: close(); break;
              default: break;
            }
          });
  remplir(a_[1], m1_,
          {{0, "&Annuler", Qt::CTRL | Qt::Key_Z},
           {2, "&Couper", Qt::CTRL | Qt::Key_X},
           {3, "Co&pier", Qt::CTRL | Qt::Key_C},
           {4, "C&oller", Qt::CTRL | Qt::Key_V},
           {6, "E&ffacer", QKeyCombination(Qt::Key_Delete)},
           {8, "Sélectio&nner tout", Qt::CTRL | Qt::Key_A},
           {10, "Rec&hercher", Qt::CTRL | Qt::Key_F}},
          [this](int i) {
            switch (i) {
              case 0: annuler(); break;
              case 2: couper(); break;
              case 3: copier(); break;
              case 4: coller(); break;
              case 6: effacer(); break;
              case 8: toutselectionner(); break;
              case 10: rechercher(); break;
              default: break;
            }
          });
  remplir(a_[2], m2_,
          {{0, "Couleur du texte", {}},
           {1, "Couleur du fond", {}},
           {3, "Gras", {}},
           {4, "Italiques", {}},
           {5, "Souligné", {}},
           {7, "Aligné à gauche", {}},
           {8, "Aligné à droite", {}},
           {9, "Centré", {}},
           {11, "Majuscules", {}},
           {12, "Minuscules", {}}},
          [this](int i) {
            switch (i) {
              case 0: couleurtexte(); break;
              case 1: couleurfond(); break;
              // Entries 3, 4 and 5 correspond to buttons 12, 13 and 14 and to attributes 0, 1 and
              // 2. Italics, for example, is entry 4: it looks at button 13 and calls graisse with
              // 1.
              case 3: case 4: case 5:
                // The menu turns the attribute off when its toolbar button is pressed, on otherwise.
                graisse(i - 3, !barre1_[size_t(i + 9)]->isChecked());
                break;
              // The menu runs left, right, centre, which is the numbering of alignement. The
              // toolbar runs left, centre, right, so the two orders must not be mixed up.
              case 7: alignement(0); break;
              case 8: alignement(1); break;
              case 9: alignement(2); break;
              case 11: casse(true); break;
              case 12: casse(false); break;
              default: break;
            }
          });
  // These entries show a state, so they carry a check mark like their toolbar counterparts.
  for (int i : {3, 4, 5, 7, 8, 9}) m2_[size_t(i)]->setCheckable(true);
  remplir(a_[3], m3_,
          {{0, "Insérer une image", {}},
           {2, "Mettre le texte en exposant", {}},
           {3, "Mettre le texte en indice", {}},
           {4, "Texte normal", {}},
           {6, "Insérer une puce", {}}},
          [this](int i) {
            switch (i) {
              case 0: image(); break;
              // Offsets are in twips, 20 to the point: 50 raises the text by 2.5 points, -50
              // lowers it by as much and 0 brings it back to the line. The entry marks the text as
              // modified itself after the call.
              case 2: decalage(50, false); modifie_ = -1; break;
              case 3: decalage(-50, false); modifie_ = -1; break;
              case 4: decalage(0, false); modifie_ = -1; break;
              case 6: puce(); break;
              default: break;
            }
          });
  m3_[6]->setCheckable(true);
  remplir(a_[4], m4_, {{0, "Aide contextuelle", {}}, {2, "Aide (Sommaire)", {}}, {4, "A propos...", {}}},
          [this](int i) {
            switch (i) {
              // libre_ is read at the click, so the help topic follows the mode the window was
              // opened in.
              case 0: afficheraide(libre_ ? 100 : 60); break;
              case 2: shell::afficherSommaire(G().fichieraide); break;
              case 4: fenetres::affichermodal(QStringLiteral("Apropos")); break;
              default: break;
            }
          });
}

// Creates both toolbars from their tables, then replaces the pictures of buttons that are better
// shown by a letter or symbol. Positions passed to motbouton must match the tables above.
void ftxt::construirebarres() {
  barre1t_ = new QToolBar(this);
  barre1t_->setObjectName(QStringLiteral("barre1"));
  remplirbarre(barre1t_, boutonsbarre1, barre1_, [this](int n) { commande1(n); });
  motbouton(barre1_[12], "G");
  motbouton(barre1_[13], "I");
  motbouton(barre1_[14], "S");
  motbouton(barre1_[16], "A");
  motbouton(barre1_[17], "▒");
  motbouton(barre1_[19], "⇤");
  motbouton(barre1_[20], "≡");
  motbouton(barre1_[21], "⇥");
  // An action group is exclusive by default, so pressing one alignment button releases the other
  // two.
  groupealignement_ = new QActionGroup(this);
  for (int n : {19, 20, 21}) groupealignement_->addAction(barre1_[size_t(n)]);
  // Button 11: the place of the font and size lists, 2450 twips wide.
  auto* place = new QWidget;
  place->setObjectName(QStringLiteral("barre1_11"));
  // 163 pixels from the twips plus 60 more, 223 in all, shared three to one between the font and
  // size lists.
  place->setFixedWidth(pxftxt(2450) + 60);
  auto* h = new QHBoxLayout(place);
  h->setContentsMargins(2, 0, 2, 0);
  pol_ = new QComboBox;
  pol_->setObjectName(QStringLiteral("pol"));
  pol_->setToolTip(QStringLiteral("Police"));
  siz_ = new QComboBox;
  siz_->setObjectName(QStringLiteral("siz"));
  siz_->setToolTip(QStringLiteral("Taille"));
  h->addWidget(pol_, 3);
  h->addWidget(siz_, 1);
  QAction* separateur = barre1_[11];
  // The widget goes in before the separator, which is removed afterwards. In the opposite order
  // the separator could no longer mark the place and the lists would land at the end of the bar.
  barre1_[11] = barre1t_->insertWidget(separateur, place);
  barre1t_->removeAction(separateur);
  connect(new GardeListe(pol_), &GardeListe::choix, this, [this] {
    QTextCharFormat f;
    f.setFontFamilies({pol_->currentText()});
    // Merging changes only the family and keeps size, weight and colour. It applies to the
    // selection, or to the text typed next when there is none.
    tx_->mergeCurrentCharFormat(f);
    tx_->setFocus();
  });
  connect(new GardeListe(siz_), &GardeListe::choix, this, [this] {
    const double t = siz_->currentText().toDouble();
    // Text that is not a number converts to 0 and is ignored, so no zero or negative size reaches
    // the text.
    if (t <= 0) return;
    QTextCharFormat f;
    f.setFontPointSize(t);
    tx_->mergeCurrentCharFormat(f);
    tx_->setFocus();
  });

  barre2t_ = new QToolBar(this);
  barre2t_->setObjectName(QStringLiteral("barre2"));
  barre2t_->setOrientation(Qt::Vertical);
  remplirbarre(barre2t_, boutonsbarre2, barre2_, [this](int n) { commande2(n); });
  motbouton(barre2_[1], "AB");
  motbouton(barre2_[2], "ab");
  motbouton(barre2_[4], "x²");
  motbouton(barre2_[5], "x₂");
  motbouton(barre2_[6], "x");
  motbouton(barre2_[8], "•");
}

// Builds the creation panel that covers the editor. Its controls are children of cad1_, so showing
// or hiding the frame is enough to show or hide them all, and their coordinates are relative to
// it.
void ftxt::construirepanneau() {
  cad1_ = new QFrame(this);
  cad1_->setObjectName(QStringLiteral("cad1"));
  cad1_->setFrameShape(QFrame::Box);
  cad1_->setAutoFillBackground(true);
  cad1_->setMouseTracking(true);
  cad1_->installEventFilter(this);
  label2_ = new QLabel(QStringLiteral("Création"), cad1_);
  label2_->setObjectName(QStringLiteral("Label2"));
  QFont titre = label2_->font();
  titre.setBold(true);
  titre.setPointSize(titre.pointSize() + 3);
  label2_->setFont(titre);
  lb_ = new QLabel(cad1_);
  lb_->setObjectName(QStringLiteral("lb"));
  lb_->setFont(titre);
  label1_ = new QLabel(QStringLiteral("Faites glisser le nom d'un joueur de cette liste dans la liste de gauche pour "
                                      "créer le fichier de ce joueur."),
                       cad1_);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setWordWrap(true);
  lj_ = new QListWidget(cad1_);
  lj_->setObjectName(QStringLiteral("Lj"));  // the drag tag
  lj_->viewport()->installEventFilter(this);
  quit_ = new BoutonImage(QStringLiteral("Retour"), cad1_);
  quit_->setObjectName(QStringLiteral("quit"));
  quit_->setFont(QFont(QStringLiteral("Times New Roman"), 12));
  // Tracking delivers mouse moves with no button held, which the bold effect of eventFilter
  // depends on. The frame has it too, so that leaving the button is noticed.
  quit_->setMouseTracking(true);
  quit_->installEventFilter(this);
  // Comes after the font is set, since disposer places the button from the right edge using this
  // width.
  quit_->adjustSize();
  chargericone(2, quit_, QStringLiteral("H_Arrow.cur"));
  connect(quit_, &BoutonImage::clic, this,
          [this] { souspiege(QStringLiteral("\"quit_Click\" de ftxt"), [this] { retour(); }); });
  cad1_->hide();
}

// Builds the ruler and its two margin markers. The markers are children of the ruler, so their
// positions are in ruler pixels, the unit marge expects.
void ftxt::construireregle() {
  fr_ = new QWidget(this);
  fr_->setObjectName(QStringLiteral("fr"));
  // Without it a child widget does not paint its palette background and the colour below would not
  // show.
  fr_->setAutoFillBackground(true);
  QPalette p = fr_->palette();
  p.setColor(QPalette::Window, QColor(255, 255, 238));
  fr_->setPalette(p);
  fr_->setMouseTracking(true);
  fr_->installEventFilter(this);
  // The loop index is the marker's identity: eventFilter keeps it in margeactive_ during a drag
  // and passes it to marge.
  for (int i = 0; i < 2; ++i) {
    auto* m = new QLabel(i == 0 ? QStringLiteral("▶") : QStringLiteral("◀"), fr_);
    m->setObjectName(QStringLiteral("mgf%1").arg(i));
    m->setToolTip(QStringLiteral("Marge, Faites glisser pour modifier (concerne le paragraphe actif) "));
    m->setStyleSheet(QStringLiteral("color: #000080;"));
    m->resize(12, 16);
    m->installEventFilter(this);
    chargericone(2, m, QStringLiteral("h_arrow.cur"));
    mgf_[size_t(i)] = m;
  }
}

// Loads in a fixed order: remember the context, fill the controls, adapt them to the mode, find
// which text to show, read it, then lay everything out.
void ftxt::charger() {
  Globales& g = G();
  // Taken before anything else, so the window keeps this folder even if the global changes
  // afterwards.
  dossierinitial_ = g.repertoirecourant;
  // A blank team name is not remembered, and fermer then leaves the global as it finds it.
  if (!enleverblancs(g.nomequipe).isEmpty()) equipeinitiale_ = g.nomequipe;
  curseurattente();
  deveniractive();
  // A search count never reaches another window.
  retenircontexte(contexte::repertoirecourant | contexte::journee | contexte::codeappel | contexte::fichierjournee);
  // The controls.
  pol_->addItems(QFontDatabase::families());
  for (int t = 7; t <= 72; ++t) siz_->addItem(QString::number(t));
  setWindowTitle(formatnompropre(g.nomequipe));
  const bool libre = libre_;
  // Open, the separator after it and Save as exist only in the free editor. The matching toolbar
  // buttons are disabled instead of hidden, which keeps the bar's layout the same.
  for (int i : {2, 3, 5}) m_[size_t(i)]->setVisible(libre);
  barre1_[2]->setEnabled(libre);
  barre1_[4]->setEnabled(libre);
  l1_->setVisible(!libre);
  barre2_[11]->setVisible(!libre);
  barre2_[12]->setVisible(!libre);
  if (libre) {
    QString dernier;
    // A setting that cannot be read counts as no last file: the editor opens without one and
    // loading goes on.
    try {
      dernier = lirereglage(champs::dernierfichiertexte).trimmed();
    } catch (const std::exception&) {
      dernier.clear();  // a field never written, or a plain value of the call-up sheet
    }
    // In the free editor joueurtexte holds the last file used; in notes mode it keeps what the
    // caller put there.
    g.joueurtexte = dernier;
  }
  liste();
  lire();
  if (!g.joueurtexte.isEmpty() && !libre) {
    // The list shows names without the last character of joueurtexte, so that character is dropped
    // before comparing. Case is ignored and the first match wins.
    const QString cherche = g.joueurtexte.chopped(1);
    for (int k = 0; k < l1_->count(); ++k)
      if (l1_->item(k)->text().compare(cherche, Qt::CaseInsensitive) == 0) {
        // Only highlights the row. The text was already read by lire above.
        l1_->setCurrentRow(k);
        break;
      }
  }
  inscrlistej();
  disposer();
  suivreselection();
  curseurnormal();
}

// Places every control from the window size, top to bottom. The order counts: the editor is placed
// from the ruler, and the list, the prompt and the panel from the editor.
void ftxt::disposer() {
  const int hautbarres = menus_->height();
  barre1t_->setGeometry(0, hautbarres, width(), 32);
  const int haut = hautbarres + 34;
  // isVisible is false until activation shows the bar, so the layout has to be redone at that
  // moment.
  const int etat = stbar_->isVisible() ? 22 : 0;
  stbar_->setGeometry(0, height() - 22, width(), 22);
  const int largeur2 = 34;
  const int largeurl1 = libre_ ? 0 : 160;
  // The vertical toolbar stands at the left in the free editor and at the right in notes mode,
  // where the list of notes takes the left side.
  if (libre_) barre2t_->setGeometry(0, haut, largeur2, height() - haut - etat);
  else barre2t_->setGeometry(width() - largeur2, haut, largeur2, height() - haut - etat);
  l1_->setGeometry(4, haut + 4, largeurl1, 10);
  // In the free editor "Tout sélectionner " keeps its place left of the ruler, beside barre2.
  const int gauche = libre_ ? std::max(largeur2 + pxftxt(200), largeur2 + selecti_->width() + 4)
                            : largeurl1 + pxftxt(200);
  // The editor stops before the right-hand toolbar. In notes mode at 1000 pixels wide it starts at
  // 173 and is 1000 - 34 - 160 - 26 = 780 wide, ending at 953, while the toolbar begins at 966.
  const int largeurtx = libre_ ? width() - gauche - pxftxt(400) : width() - largeur2 - largeurl1 - pxftxt(400);
  const int hautregle = 22;
  fr_->setGeometry(gauche, haut + 6, largeurtx, hautregle);
  const int toptx = fr_->y() + hautregle + 2;
  // 33 pixels are taken off and 20 given back, leaving 13 below the editor. In a very low window
  // the result could go under zero, hence the minimum of 40 on the next line.
  const int hauteurtx = height() - etat - toptx - pxftxt(500) + 20;
  tx_->setGeometry(gauche, toptx, largeurtx, std::max(40, hauteurtx));
  // The prompt occupies exactly the editor's place, so one can stand in for the other.
  lbl_->setGeometry(tx_->geometry());
  selecti_->move(std::max(libre_ ? largeur2 : 0, fr_->x() - (selecti_->width() + 2)), fr_->y() + 2);
  // The list starts under "Tout sélectionner " and reaches the editor's bottom.
  l1_->setGeometry(4, fr_->y() + hautregle + 2, largeurl1, std::max(40, tx_->y() + tx_->height() - fr_->y() - hautregle - 2));
  // The panel starts at the ruler's top, so it covers the ruler as well as the editor.
  cad1_->setGeometry(tx_->x(), fr_->y(), tx_->width(), tx_->height() + pxftxt(200));
  label2_->setGeometry(12, 8, 200, 24);
  lb_->setGeometry(220, 8, cad1_->width() - 230, 24);
  label1_->setGeometry(12, 40, cad1_->width() - 24, 40);
  lj_->setGeometry(12, 86, 260, std::max(40, cad1_->height() - pxftxt(200) - 86));
  quit_->move(cad1_->width() - quit_->width() - 30, std::max(90, cad1_->height() - pxftxt(650)));
  // The markers depend on the ruler's new width, so they are placed after it.
  placermarges();
  appliquertexture(this, zonefenetreftxt);
}

void ftxt::resizeEvent(QResizeEvent* e) {
  FenetreDialogue::resizeEvent(e);
  souspiege(QStringLiteral("\"Form_Resize\" de ftxt"), [this] { disposer(); });
}

// Runs at each activation, not just the first, so the team name, the indent and the markers are
// brought up to date when the user comes back.
void ftxt::activation() {
  lb_->setText(formatnompropre(G().nomequipe));
  souspiege(QStringLiteral("\"Form_Activate\" de ftxt"), [this] {
    // A right indent of 0 or less becomes 20 twips.
    const texteriche::Attributs a = texteriche::attributs(tx_->textCursor());
    if (a.retraitdroit && *a.retraitdroit <= 0) {
      // Concerns the paragraph at the caret. modifie_ is left alone, so this adjustment by itself
      // does not count as an edit.
      QTextCursor c = tx_->textCursor();
      texteriche::poserretraits(c, std::nullopt, 20);
    }
    placermarges();
  });
  // True at the first activation. The bar takes 22 pixels from the editor, so the layout is
  // computed again once it shows.
  if (!stbar_->isVisible()) {
    stbar_->show();
    disposer();
  }
  appliquertexture(cad1_, zonepanneauftxt);
}

void ftxt::fermeture() { souspiege(QStringLiteral("\"Form_Unload\" de ftxt"), [this] { fermer(); }); }

// A note the user asked to save and that was not written keeps the window open with it.
bool ftxt::fermetureacceptee() {
  const QString libelle = QStringLiteral("\"Form_Unload\" de ftxt");
  // The last file's name, in a trap of its own: when it cannot be written (a
  // full disk) the save question still comes and the typed note is not lost.
  if (libre_)
    souspiege(libelle, [] { enregistrerreglage(champs::dernierfichiertexte, G().joueurtexte.trimmed()); });
  return fermeturesouspiege(libelle, [this] {
    // enregistrer runs only when the question calls for it. Closing goes on if nothing had to be
    // saved or if the save succeeded.
    if (!demanderenregistrer(modifie_) || enregistrer()) return true;
    modifie_ = -1;  // asked again at the next question
    return false;
  });
}

// Must come after fermetureacceptee, which still needs joueurtexte to store the last file's name.
void ftxt::fermer() {
  Globales& g = G();
  g.joueurtexte.clear();
  // The next window opens in notes mode unless its caller sets -1 again.
  g.ftxtdepuisjx = 0;
  // The base puts back the folder, the day and the call code, then reopens the day's file.
  if (!equipeinitiale_.isEmpty()) g.nomequipe = equipeinitiale_;
}
