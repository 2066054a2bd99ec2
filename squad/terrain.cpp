/*
 * Keeps one team's line-up for one match day in step between a random-access file, the label
 * positions and the drawn pitch. ouvrir fixes the folder, team and file once; afficherjour then
 * does the work for a day: titles, match sheet, texts through inscrit, then positions, fonts and
 * colours through inscrire. compo_ is the working copy of the day's record: lirejour fills it,
 * puter gathers the screen into it and ecrirejour writes it, reads and writes going through
 * rouvrircompo since the file number is shared. Positions are held in twips and turned into pixels
 * by placer.
 */
#include "squad/terrain.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>
#include <QTimer>
#include <cmath>

#include "core/boutonimage.h"
#include "core/boutons.h"
#include "socle/chemins.h"
#include "core/enregistrements.h"
#include "socle/erreur.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/lectureprivee.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/recherches.h"
#include "core/textes.h"
#include "core/textures.h"
#include "core/twips.h"
#include "platform/grille/couleurs.h"
#include "platform/ui/dialogues.h"
#include "squad/pelouse.h"

namespace {

const QString libelleterrain = QStringLiteral("\"terrain\" (composition des équipes sur le terrain)");
constexpr int16_t zonefenetreterrain = 139, zoneoutilsterrain = 140;
constexpr int slotmodeleterrain = 11;
constexpr uint32_t couleurlblterrain = 16777152;

QString messageecritureterrain(const ErreurExecution& e) {
  return QStringLiteral("La composition de l'équipe n'a pas été enregistrée.") + CRLF + CRLF + erreurs::raison(e);
}

}  // namespace

// The widgets must exist before the rest can touch them. codeappel is copied because
// apresfermeture needs to know much later who opened the window. The day is not shown yet: that
// waits for the first showEvent.
terrain::terrain(QWidget* parent) : FenetreWidget(QStringLiteral("terrain"), parent) {
  construire();
  zonetexture(this, zonefenetreterrain, 1);
  Globales& g = G();
  deveniractive();
  retenircontexte(contexte::journee | contexte::fichierjournee);
  depuisfeuille_ = g.codeappel == 8654;
  eti_->setStyleSheet(QStringLiteral("color: %1").arg(couleurs::versQColor(uint32_t(g.enrtextures->couleurs[0])).name()));
  souspiege(libelleterrain, [this] { ouvrir(); });
  appliquertexture(im_, zoneoutilsterrain);
  appliquertexture(cadd_, zoneoutilsterrain);
  const int modele = journeemodele();
  if (modele > 0) {
    lbmod_[1]->setText(compo::libellemodele(modele));
    lbmod_[1]->setToolTip(QStringLiteral("Applique les polices et couleurs de la journée modèle n° %1 ").arg(modele));
  }
}

terrain::~terrain() = default;

// --- the line-up file

void terrain::ouvrir() {
  // Leaving before ouvert_ is set makes the first showEvent close the window and turns later reads
  // and writes of the line-up into no-ops.
  Globales& g = G();
  chercherequipe();
  dossier_ = g.repertoirecourant;
  nomequipe_ = g.nomequipe;
  numequipe_ = g.numequipe;
  jour_ = std::max<int>(1, g.journee);
  if (numequipe_ <= 0) {
    ui::msgbox(QStringLiteral("Aucune équipe n'est sélectionnée : la composition ne peut pas être affichée."),
               ui::style::Information, QStringLiteral("BRALO-II"));
    return;
  }
  const QString nom = compo::nomfichier(numequipe_);
  chemincompo_ = chemins::resoudre(dossier_, nom);
  try {
    const compo::Ouverture o = compo::preparer(chemincompo_, g.nbequipes);
    if (o.etat == compo::Ouverture::endommage)
      ui::msgbox(compo::messageendommage(nom, o.copie), ui::style::Exclamation, QStringLiteral("BRALO-II"));
  } catch (const ErreurExecution& e) {
    ui::msgbox(messageecritureterrain(e), ui::style::Exclamation, QStringLiteral("BRALO-II"));
    // A failed preparation still lets the line-up be shown, provided the file is there.
    if (!QFileInfo(chemincompo_).isFile()) return;
  }
  fichier(numero::compo).ouvrir(chemincompo_, CompoRec::longueur);
  ouvert_ = true;
  lirejour();
}

bool terrain::rouvrircompo() {
  if (!ouvert_) return false;
  FichierAleatoire& f = fichier(numero::compo);
  // Being open is not enough: the number may be on another file, and a write would then land in
  // it.
  if (f.estOuvert() && f.chemin() == chemincompo_) return true;
  f.ouvrir(chemincompo_, CompoRec::longueur);
  return true;
}

void terrain::lirejour() {
  if (!rouvrircompo()) return;
  lireenr(numero::compo, jour_, compo_);
  // casse is static and takes the name case from the global record, so that copy has to follow
  // compo_.
  G().enrcompo = compo_;
}

bool terrain::ecrirejour() {
  if (!rouvrircompo()) return false;
  G().enrcompo = compo_;
  try {
    ecrireenr(numero::compo, jour_, compo_);
  } catch (const ErreurExecution& e) {
    ui::msgbox(messageecritureterrain(e), ui::style::Exclamation, QStringLiteral("BRALO-II"));
    return false;
  }
  return true;
}

// Resets records 1 to n to the defaults, except for the label positions now in memory, which
// become those of the whole file. The final lirejour replaces compo_, so unsaved changes in it are
// lost.
void terrain::initpq() {
  if (!rouvrircompo()) return;
  const int n = compo::nbenregistrements(G().nbequipes);
  for (int r = 1; r <= n; ++r) {
    CompoRec c = compo::initial();
    for (int i = 0; i < compo::nb; ++i) {
      c.haut(i) = int16_t(haut_[size_t(i)]);
      c.gauche(i) = int16_t(gauche_[size_t(i)]);
    }
    ecrireenr(numero::compo, r, c);
  }
  lirejour();
}

// --- texts and layout

QString terrain::casse(const QString& texte) { return compo::casse(texte, compo::modecasse(G().enrcompo.options[0])); }

// Of compo_.options, 0 holds the name case, 1 and 2 the two check boxes, 3 the colour of the
// substitutes' zone and 4 the direction of the pitch.
void terrain::inscrit() {
  lirejour();
  for (int k = 0; k < 2; ++k) {
    const QSignalBlocker b(chk_[size_t(k)]);
    chk_[size_t(k)]->setChecked(compo_.options[size_t(k + 1)] != 0);
  }
  const int modele = journeemodele();
  if (modele > 0) lbmod_[1]->setText(compo::libellemodele(modele));
  poserlegendes();
}

void terrain::poserlegendes() {
  const std::array<QString, compo::nb> t = compo::inscrit(feuille_, compo_);
  // The limits are tested against a label's left and top edges alone, so one that merely overhangs
  // stays. On a pitch 8600 wide, a left of 9000 with a label 600 wide becomes 8600 - 600 - 300 =
  // 7700.
  const double largeur = cach_->largeurtwips(), hauteur = cach_->hauteurtwips();
  for (int i = 0; i < compo::nb; ++i) {
    QLabel* l = lbj_[size_t(i)];
    l->setText(QString(t[size_t(i)]).replace(CRLF, QStringLiteral("\n")));
    l->adjustSize();
    if (t[size_t(i)].isEmpty()) l->resize(0, 0);
    // Kept on the pitch: shown there, written only by the next save.
    if (gauche_[size_t(i)] > largeur) gauche_[size_t(i)] = int(largeur - entwips(l->width()) - 300);
    if (haut_[size_t(i)] > hauteur) haut_[size_t(i)] = int(hauteur - entwips(l->height()) - 200);
    placer(i);
  }
}

void terrain::placer(int i) {
  lbj_[size_t(i)]->move(int(enpixels(gauche_[size_t(i)])), int(enpixels(haut_[size_t(i)])));
}

// Gathers what the labels and zones show; the name case, check boxes and direction stay as compo_
// holds them. Flags are stored as -1 and 0.
void terrain::puter() {
  for (int i = 0; i < compo::nb; ++i) {
    const QFont f = lbj_[size_t(i)]->font();
    compo_.haut(i) = int16_t(haut_[size_t(i)]);
    compo_.gauche(i) = int16_t(gauche_[size_t(i)]);
    compo_.couleurs[size_t(i)] = couleurs_[size_t(i)];
    compo_.polices[size_t(i)] = f.family();
    compo_.gras[size_t(i)] = f.bold() ? -1 : 0;
    compo_.italique[size_t(i)] = f.italic() ? -1 : 0;
    compo_.taillespolice[size_t(i)] = float(f.pointSizeF());
    compo_.souligne[size_t(i)] = f.underline() ? -1 : 0;
  }
  compo_.couleurtitulaires = cach_->ztit.remplissage;
  compo_.options[3] = cach_->zremp.remplissage;
  ecrirejour();
}

// Direction 0 puts the substitutes at the bottom, any other value at the top. With h = 8000,
// direction 0 gives zremp a top of 6825, ztit a height of 6845 and zrond a top of 6477.5, its
// middle on 6845; otherwise zremp is at 0, ztit at 1135 and zbut at 7385. Heights are set first
// because the tops are derived from them.
void terrain::agenc(double direction) {
  Pelouse& p = *cach_;
  const double w = p.largeurtwips(), h = p.hauteurtwips();
  p.ztit.gauche = p.zremp.gauche = 0;
  p.ztit.largeur = p.zremp.largeur = w - 10;
  p.zremp.hauteur = 1155;
  p.zbut.largeur = 2115;
  p.zbut.hauteur = 615;
  p.zrond.largeur = 885;
  p.zrond.hauteur = 735;
  p.zrond.gauche = (p.zremp.largeur - p.zrond.largeur) / 2;
  p.ztit.hauteur = h - p.zremp.hauteur;
  p.zbut.gauche = (p.ztit.largeur - p.zbut.largeur) / 2;
  int hautlbl = 0;
  if (direction == 0) {
    p.zremp.haut = h - p.zremp.hauteur - 20;
    p.ztit.haut = 0;
    p.zbut.haut = 0;
    hautlbl = int(p.zremp.haut + 100);
    p.zrond.haut = p.ztit.hauteur - p.zrond.hauteur / 2;
  } else {
    p.zremp.haut = 0;
    p.ztit.haut = h - p.ztit.hauteur - 20;
    p.zbut.haut = h - p.zbut.hauteur;
    p.zrond.haut = p.zremp.hauteur - p.zrond.hauteur / 2;
    hautlbl = 60;
  }
  lbl_->move(int(enpixels(120)), int(enpixels(hautlbl)));
  cadd_->move((im_->width() - cadd_->width()) / 2, cadd_->y());
  p.update();
}

// Expects titres to have prepared the title and inscrit the texts: it trims those and adds the
// look and the record's positions, which overwrite the ones poserlegendes had adjusted.
void terrain::inscrire() {
  lirejour();
  agenc(compo_.options[4]);
  for (int i = 0; i < compo::nb; ++i) {
    QLabel* l = lbj_[size_t(i)];
    l->setText(l->text().trimmed());
    couleurs_[size_t(i)] = compo_.couleurs[size_t(i)];
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, couleurs::versQColor(uint32_t(compo_.couleurs[size_t(i)])));
    l->setPalette(pal);
    QFont f(compo_.polices[size_t(i)].trimmed());
    // QFont does not accept a size of zero or less; the default size then stays.
    if (compo_.taillespolice[size_t(i)] > 0) f.setPointSizeF(compo_.taillespolice[size_t(i)]);
    f.setBold(compo_.gras[size_t(i)] != 0);
    f.setItalic(compo_.italique[size_t(i)] != 0);
    f.setUnderline(compo_.souligne[size_t(i)] != 0);
    l->setFont(f);
    haut_[size_t(i)] = compo_.haut(i);
    gauche_[size_t(i)] = compo_.gauche(i);
    placer(i);
  }
  cach_->ztit.remplissage = uint32_t(compo_.couleurtitulaires);
  const int k = compo::modecasse(compo_.options[0]);
  effetbouton(lb_[size_t(k)], 1);
  effetbouton(lb_[size_t(k)], -1);
  lb_Click(k);
  cach_->zremp.remplissage = uint32_t(compo_.options[3]);
  cach_->update();
  eti_->setText(titrejour_);
  setWindowTitle(legendefenetre_);
}

// The title and the caption of the day shown, from the team's match of that day.
void terrain::titres() {
  Globales& g = G();
  const QString nom = g.nomequipe;
  // consulterjournee takes no team, so the window's own is lent to the global for these calls; the
  // previous name is put back at the end to leave the selection made elsewhere alone.
  g.nomequipe = nomequipe_;
  consulterjournee();
  titrejour_ = titrejournee() + CRLF + textematch(0);
  titrejour_.replace(CRLF, QStringLiteral("\n"));
  legendefenetre_ = QStringLiteral("Composition de l'équipe sur le terrain  -  ") + formatnompropre(nomequipe_, 0);
  const QString date = textedatematch(3, 1);
  if (!date.isEmpty()) legendefenetre_ += QStringLiteral("   ") + date;
  g.nomequipe = nom;
}

// Order matters: journee is set before titres, which may correct it, and jour_ is read back before
// it serves as a record number. inscrit then sets the texts that inscrire styles, and
// buteursdujour comes last, once the day is settled.
void terrain::afficherjour(int jour) {
  if (!ouvert_) return;
  Globales& g = G();
  jour_ = std::max(1, jour);
  g.journee = int16_t(jour_);
  titres();
  jour_ = g.journee;  // brought within the championship's days
  const QString feuilles = chemins::resoudre(dossier_, nomFichierNumerote("EQUIP", numequipe_));
  const auto lue = lireprive<EquipRec>(feuilles, jour_, jour_);
  // No sheet for the team: empty labels, never another team's players.
  feuille_ = EquipRec();
  if (lue && !lue->isEmpty()) feuille_ = lue->front();
  {
    const QSignalBlocker b(cb_);
    cb_->setCurrentIndex(jour_ <= cb_->count() ? jour_ - 1 : -1);
  }
  inscrit();
  inscrire();
  buteursdujour();
}

// Gives 0 when the slot holds no number; callers take that as no model day.
int terrain::journeemodele() {
  lireparametres();
  bool ok = false;
  const int v = G().enrpara[slotmodeleterrain].versentier(&ok);
  return ok ? v : 0;
}

void terrain::journeeprecedente() {
  const int n = cb_->count();
  if (n == 0) return;
  const int i = cb_->currentIndex();
  // With nothing selected the step starts from jour_: day 40 with 38 items gives min(39, 38) - 1 =
  // 37, which is day 38. On the first item cible equals i and nothing happens.
  const int cible = i >= 0 ? std::max(0, i - 1) : std::min(jour_ - 1, n) - 1;
  if (cible < 0 || cible == i) return;
  cb_->setCurrentIndex(cible);
  souspiege(libelleterrain, [this, cible] { afficherjour(cible + 1); });
}

void terrain::journeesuivante() {
  const int i = cb_->currentIndex();
  if (i < 0 || i + 1 >= cb_->count()) return;
  cb_->setCurrentIndex(i + 1);
  souspiege(libelleterrain, [this, i] { afficherjour(i + 2); });
}

// --- the window's life

void terrain::resizeEvent(QResizeEvent* e) {
  FenetreWidget::resizeEvent(e);
  im_->resize(im_->width(), height());
  // With a window of 12000 twips and a tool box of 3000, the pitch starts at 3200 and is 8600
  // wide, leaving 200 on each side.
  const int64_t gauche = entwips(im_->width()) + 200;
  cach_->setGeometry(int(enpixels(gauche)), int(enpixels(800)),
                     int(enpixels(entwips(width()) - entwips(im_->width()) - 400)),
                     int(enpixels(entwips(height()) - 800 - 100)));
  eti_->setGeometry(cach_->x(), int(enpixels(120)), cach_->width(), int(enpixels(765)));
  agenc(0);
  appliquertexture(this, zonefenetreterrain);
}

void terrain::showEvent(QShowEvent* e) {
  FenetreWidget::showEvent(e);
  if (!premiere_) return;
  premiere_ = false;
  if (!ouvert_) {
    // Closing waits for the event loop, since the window is still being shown at this point.
    QTimer::singleShot(0, this, &QWidget::close);
    return;
  }
  souspiege(libelleterrain, [this] { afficherjour(jour_); });
}

void terrain::apresfermeture() {
  // The sheet is called by name through Qt's meta-object, so its class need not be known here.
  if (depuisfeuille_)
    if (QWidget* feuille = fenetres::trouver(QStringLiteral("equi"))) QMetaObject::invokeMethod(feuille, "activer");
  G().codeappel = 0;
}

void terrain::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    if (mh_->isVisible()) mh_->hide();
    if (QWidget* c = fenetres::trouver(QStringLiteral("clbut"))) c->close();
    e->accept();
    return;
  }
  FenetreWidget::keyPressEvent(e);
}


