/*
 * Keeps a single generic chart window and lets the user restyle, save and reopen the chart in it.
 * The constructor loads the waiting tables into the model of graph1_ and notes the chart type in
 * typecourant_, which decides whether the statistics-line controls show. From then on the handlers
 * change that model and call dessiner to make the change visible. A saved chart is two things in
 * one folder, a picture and an entry in a library file, and reopening relies on the entry.
 */
#include "gridservices/graphi2.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStyle>
#include <QVBoxLayout>

#include "core/attente.h"
#include "core/boutons.h"
#include "socle/chemins.h"
#include "core/globales.h"
#include "core/logo.h"
#include "core/messages.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/boutonimage.h"
#include "gridservices/boutonsimages.h"
#include "gridservices/fondsgraphiques.h"
#include "gridservices/remisegraphique.h"
#include "platform/graphique/bibliotheque.h"
#include "platform/graphique/graphique.h"
#include "platform/ui/dialogues.h"

namespace {

// The window has no parent to own it. QPointer turns null by itself when the window is destroyed,
// so the next call to fenetre builds a new one instead of returning a dead pointer.
QPointer<graphi2> g_fenetre;

const QString filtreImages = QStringLiteral("BMP - Windows Bitmap (*.bmp);;SVG - Image vectorielle (*.svg)");
const QString nomBibliotheque = QStringLiteral("Liste.GSP");

// The kind of picture a chosen name gives: "BMP" or "SVG", or empty (nothing to do).
QString genreImage(const QString& nom) {
  // Case does not matter: "courbe.svg" gives "SVG". A cancelled dialog's empty name and
  // "photo.png" both give an empty result, on which the callers stop without a message.
  const QString e = nom.right(3).toUpper();
  return e == QLatin1String("BMP") || e == QLatin1String("SVG") ? e : QString();
}

}  // namespace

graphi2* graphi2::fenetre() {
  if (!g_fenetre) g_fenetre = new graphi2;
  return g_fenetre;
}

graphi2* graphi2::existante() { return g_fenetre; }

graphi2::graphi2() : FenetreGraphique(QStringLiteral("graphi2"), nullptr, 71) {
  setWindowTitle(QStringLiteral("Graphiques divers"));
  resize(820, 580);
  deveniractive();

  QHBoxLayout* h = bande_;
  // A button's place in this list is the number that commande switches on, and montrerlignesstats
  // counts on 6 and 7 being the line arrows. A new entry in the middle would shift them all.
  const QList<BoutonImage*> boutons =
      boutonsimages({{"grenreg.png", "Enr", " Enregistrer un graphique "},
                     {"grouvrir.png", "Ouv", " Ouvrir un graphique enregisstré  "},
                     {"grprec.png", "◀", " Type du graphique précédent  "},
                     {"grsuiv.png", "▶", " Type du graphique suivant  "},
                     {"grstyle.png", "Sty", "  Style du grphique, cliquez pour modifier le style  "},
                     {"grconfig.png", "Cfg", " Panneau de configuration du graphique  "},
                     {"grligneprec.png", "◀", "  Ligne précédente    "},
                     {"grlignesuiv.png", "▶", "  Ligne suivante  "},
                     {"aide.png", "?", "  Aide  "},
                     {"Portefer.ico", "X", " Retour à l'écran précédent  "}},
                    QStringLiteral("bt"));
  for (int i = 0; i < 10; ++i) {
    BoutonImage* b = boutons[i];
    connect(b, &BoutonImage::clic, this, [this, i] { commande(i); });
    chargericone(2, b, QStringLiteral("H_Arrow.cur"));
    bt_[size_t(i)] = b;
  }
  // The door opens while pressed and closes again on release.
  connect(bt_[9], &BoutonImage::appuye, this, [this] { bt_[9]->image(QStringLiteral("Portouv.ico"), QStringLiteral("X")); });
  connect(bt_[9], &BoutonImage::relache, this, [this] { bt_[9]->image(QStringLiteral("Portefer.ico"), QStringLiteral("X")); });
  lb_[0] = new QLabel(QStringLiteral("Type de graphique"));
  lb_[1] = new QLabel(QStringLiteral("Lignes de Stats"));
  chklg_ = new QCheckBox;
  chklg_->setObjectName(QStringLiteral("chklg"));
  chklg_->setChecked(true);
  chklg_->setToolTip(QStringLiteral("Affiche ou non les légendes "));
  connect(chklg_, &QCheckBox::clicked, this, [this] { legendes(); });
  h->addWidget(bt_[0]);
  h->addWidget(bt_[1]);
  h->addSpacing(16);
  h->addWidget(lb_[0]);
  h->addWidget(bt_[2]);
  h->addWidget(bt_[3]);
  h->addWidget(bt_[4]);
  h->addSpacing(16);
  h->addWidget(bt_[5]);
  h->addSpacing(16);
  h->addWidget(lb_[1]);
  h->addWidget(bt_[6]);
  h->addWidget(bt_[7]);
  h->addStretch();
  h->addWidget(chklg_);
  h->addSpacing(10);
  h->addWidget(bt_[8]);
  h->addSpacing(12);
  h->addWidget(bt_[9]);

  connect(graph1_, &Graphique::elementClique, this, &graphi2::elementclique);
  connect(graph1_, &Graphique::sourisRelachee, this, [this](Qt::MouseButton b, Qt::KeyboardModifiers mods) {
    // A background that cannot be stored (a full disk) is said and not drawn.
    souspiege(QStringLiteral("\"Graph1_MouseUp\" de graphi2."), [=, this] { sourisgraphique(b, mods); });
  });

  ModeleGraphique& m = graph1_->modele();
  m.fixerModeElement(1);  // a click on an element steps its colour
  // The type returned here must be in typecourant_ before montrerlignesstats reads it. The
  // background comes after the tables, just before the first drawing.
  typecourant_ = chargertablesgraph(m, 2);
  montrerlignesstats();
  if (fondsgraphiquesactifs()) appliquerfondgraphique(m, fondgraphique(m.tag()));
  graph1_->dessiner();
}

void graphi2::montrerlignesstats() {
  // Types 6 and 7 show the two arrows and their label, any other type hides them. The test is on
  // typecourant_, not on the model, so a caller assigns it first.
  const bool lignes = typecourant_ == 6 || typecourant_ == 7;
  bt_[6]->setVisible(lignes);
  bt_[7]->setVisible(lignes);
  lb_[1]->setVisible(lignes);
}

void graphi2::commande(int i) {
  G().dblclic = 0;
  switch (i) {
    case 0: enregistrer(); break;
    case 1: ouvrir(); break;
    case 2: changertype(-1); break;
    case 3: changertype(1); break;
    case 4: changerstyle(); break;
    case 5: configurer(); break;
    case 6: lignesstats(-1); break;
    case 7: lignesstats(1); break;
    case 8: afficheraide(143); break;
    case 9: close(); break;
    default: break;
  }
}

void graphi2::enregistrer() {
  const QString nom = ui::fichierEnregistrer(QStringLiteral("Enregistrer un graphique"), filtreImages,
                                             G().repertoirecourant);
  const QString genre = genreImage(nom);
  if (genre.isEmpty()) return;
  const QFileInfo f(nom);
  QString raison;
  // The picture is written before the library entry. If it fails, the method ends here and the
  // library is not touched; if only the entry fails, the picture stays on disk and the user is
  // told that it cannot be reopened.
  if (!graph1_->enregistrerImage(nom, genre == QLatin1String("SVG"), &raison)) {
    // The library would describe a picture that is not there: it is left as it was.
    ui::msgbox(QStringLiteral("Le graphique n'a pas été enregistré.") + CRLF + CRLF + raison,
               ui::style::Exclamation, QStringLiteral("BRALO-II"));
    return;
  }
  // One library per folder, beside the pictures, holds every chart saved there.
  const QString bibliotheque = chemins::resoudre(f.absolutePath(), nomBibliotheque);
  if (!graphique::enregistrerDefinition(bibliotheque, f.fileName(), graph1_->modele(), &raison))
    ui::msgbox(QStringLiteral("L'image est enregistrée, mais le graphique n'a pas été ajouté à la bibliothèque %1 : "
                              "il ne pourra pas être rouvert.")
                       .arg(QFileInfo(bibliotheque).fileName()) +
                   CRLF + CRLF + raison,
               ui::style::Exclamation, QStringLiteral("BRALO-II"));
}

void graphi2::ouvrir() {
  const QString nom =
      ui::fichierOuvrir(QStringLiteral("Ouvrir un graphique"), filtreImages, G().repertoirecourant);
  if (genreImage(nom).isEmpty()) return;
  const QFileInfo f(nom);
  ModeleGraphique& m = graph1_->modele();
  // The chosen picture only gives a folder and a name: the chart itself is rebuilt from the entry
  // of that name in the folder's library. A picture copied elsewhere without its library therefore
  // does not open, and the chart on screen is not redrawn.
  if (graphique::chargerDefinition(chemins::resoudre(f.absolutePath(), nomBibliotheque), f.fileName(), m)) {
    graph1_->dessiner();
    graph1_->setVisible(true);
  }
}

void graphi2::changertype(int pas) {
  ModeleGraphique& m = graph1_->modele();
  // Steps from the model's own type rather than from typecourant_, which is brought up to date at
  // the end, before montrerlignesstats needs it.
  const int t = pas > 0 ? typegraphesuivant(m.type()) : typegrapheprecedent(m.type());
  m.reinitialiser(graphique::Donnees::etiquettes);
  m.fixerType(t);
  // Types below 3 ask for style 4, the others for style 0. Type 2 thus asks for 4, and type 6 for
  // 0, the style that gets its point labels back below.
  m.fixerStyle(t < 3 ? 4 : 0);
  // The style is read back from the model because fixerStyle can refuse one. Points count from 1,
  // so entry 0 of the texts is not used; with 8 points and 5 texts, points 1 to 4 get a label and
  // the loop stops.
  if (m.style() == 0)
    for (int p = 1; p <= m.nombrePoints() && p < G().textesgraph2.size(); ++p)
      m.fixerEtiquette(p, G().textesgraph2[p]);
  graph1_->dessiner();
  typecourant_ = t;
  montrerlignesstats();
}

void graphi2::changerstyle() {
  ModeleGraphique& m = graph1_->modele();
  int s = m.style() + 1;
  if (s > 11) s = 0;
  // Styles run from 0 to 11 and then start again. A style that the model refuses also leads back
  // to 0, so the button never sticks on a chart type that accepts fewer of them.
  if (!m.fixerStyle(s)) m.fixerStyle(0);
  graph1_->dessiner();
}

void graphi2::lignesstats(int pas) {
  ModeleGraphique& m = graph1_->modele();
  const int n = lignesstatsvoisines(m.lignesStats(), pas);
  // The selector says which part of the chart the next colour applies to, so it has to come before
  // fixerCouleurSelection.
  m.fixerSelecteur(graphique::element::lignesstats);
  m.fixerCouleurSelection(9);
  m.fixerLignesStats(n);
  graph1_->dessiner();
}

void graphi2::legendes() {
  ModeleGraphique& m = graph1_->modele();
  if (!chklg_->isChecked()) {
    // Unticking erases the legends from the model instead of hiding them, which is why ticking
    // again copies them from G().textesgraph, from point 1 and within the size of that list.
    m.reinitialiser(graphique::Donnees::legendes);
  } else {
    for (int p = 1; p <= m.nombrePoints() && p < G().textesgraph.size(); ++p) m.fixerLegende(p, G().textesgraph[p]);
  }
  graph1_->dessiner();
}

void graphi2::elementclique(int ensemble, int point) {
  ModeleGraphique& m = graph1_->modele();
  m.fixerEnsembleCourant(ensemble);
  m.fixerPointCourant(point);
  if (m.modeElement() == 1) {
    // Colours are kept under one number per element, worked out from the set and the point
    // together. The step goes round 16 colours, 15 giving 0. In the other modes a click switches
    // an attribute of the point instead.
    const int k = m.indiceElement(ensemble, point);
    m.fixerCouleur(k, (m.couleur(k) + 1) % 16);
  } else {
    m.basculerAttribut(ensemble, point);
  }
  graph1_->dessiner();
}

void graphi2::sourisgraphique(Qt::MouseButton, Qt::KeyboardModifiers mods) {
  // Both keys must be down, with any mouse button. Masking first lets other modifiers through:
  // Ctrl+Shift+Alt passes, Ctrl alone does not.
  if ((mods & (Qt::ControlModifier | Qt::ShiftModifier)) != (Qt::ControlModifier | Qt::ShiftModifier)) return;
  if (!fondsgraphiquesactifs()) {
    avertirtexturesinactives();
    return;
  }
  ModeleGraphique& m = graph1_->modele();
  const QString nom = choisirimagefond(fondgraphique(m.tag()));
  if (nom.isEmpty()) return;  // cancelled: nothing changes
  // Stored before it is applied, so an error here leaves through souspiege while the model still
  // has its old background.
  stockerfondgraphique(m.tag(), Valeur::texte(nom));
  appliquerfondgraphique(m, nom);
  m.fixerAfficherImage(true);
  graph1_->dessiner();
  // Asked after dessiner, once the chart has been given the new picture. The name is already
  // stored by then, whatever the answer.
  signalerimagefond(graph1_->imageLisible(), nom);
}

void graphi2::fermeture() {
  // The tables are shared, not owned by the window: left full, they could be loaded by the next
  // window's constructor.
  vidertablesgraph();
  G().codeactivation = 0;
}
