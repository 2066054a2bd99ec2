/*
 * Produces what the line-up window gives out: the panel of the day's scorers, the scorers' pop-up
 * and the printed page. vbut() builds the panel's text from the team's goals record, and
 * buteursdujour() refreshes whichever of the panel and the pop-up is open. popupbuteurs() lends
 * the window's team and day to the globals for the length of one call. imprim() changes the look
 * of the live window for paper and then puts it back from compo_ and the textures record.
 */
#include <QFrame>
#include <QLabel>
#include <QPrinter>
#include <functional>

#include "core/butrec.h"
#include "core/buteurs.h"
#include "socle/chemins.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/lectureprivee.h"
#include "core/textes.h"
#include "core/twips.h"
#include "platform/grille/imprimante.h"
#include "platform/grille/couleurs.h"
#include "platform/ui/dialogues.h"
#include "squad/pelouse.h"
#include "squad/terrain.h"

namespace {

// The last two values are also declared in squad/terrain_edition.cpp, for the same widgets.
constexpr int16_t zonefenetresorties = 139, zoneoutilssorties = 140, zonepanneausorties = 141;
constexpr int16_t aideimpressionterrain = 139;

// A step of the print's preparation or restoring: one that fails is skipped.
void etapeterrain(const std::function<void()>& f) {
  try {
    f();
  } catch (...) {
  }
}

void couleurtexteterrain(QLabel* l, const QColor& c) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, c);
  l->setPalette(p);
}

}  // namespace

// Fills and shows the goals panel for jour_. The file name carries the team number on two digits,
// so team 7 reads BUT07.BRL, and only the record of that day is asked for.
void terrain::vbut() {
  const QString chemin = chemins::resoudre(dossier_, QStringLiteral("BUT%1.BRL").arg(numequipe_, 2, 10, QLatin1Char('0')));
  const auto lus = lireprive<ButRec>(chemin, jour_, jour_);
  if (!lus || lus->isEmpty()) return;  // no goals file: the panel stays as it is
  const ButRec& r = lus->front();
  const Globales& g = G();
  QString texte;
  for (int k = 0; k < ButRec::nblignes; ++k) {
    const QString buteur = formatnompropre(nettoyerchaine(r.buteurs[size_t(k)]), 0);
    // Lines without a scorer are skipped, wherever they stand in the record.
    if (buteur.isEmpty()) continue;
    // A kind outside the table shows as none.
    const int nature = r.natures[size_t(k)];
    const auto& genre = g.typesbuts[size_t(nature >= 0 && nature < int(g.typesbuts.size()) ? nature : 0)];
    const QString sorte = QStringLiteral("  ") + genre[1] + genre[0].toLower();
    const int16_t minute = r.minutes[size_t(k)];
    // A minute below 1 counts as not given: 12 adds " à la 12ème", 0 adds nothing.
    const QString quand = minute >= 1 ? QStringLiteral(" à la %1ème").arg(minute) : QString();
    texte += buteur + sorte + quand + CRLF;
  }
  if (texte.isEmpty())
    texte = QStringLiteral("Aucun buteur inscrit pour cette journée");
  else
    texte.chop(CRLF.size());
  resul_->setText(QString(texte).replace(CRLF, QStringLiteral("\n")));
  // The text must be set and the label fitted before the panel is sized around it with its margin
  // of 300 twips.
  resul_->adjustSize();
  const int marge = int(enpixels(300));
  mh_->resize(resul_->width() + marge, resul_->height() + marge);
  mh_->show();
  mh_->raise();
  mh_->update();
  appliquertexture(mh_, zonepanneausorties);
}

// Reruns only what is already on screen; a closed panel or pop-up stays closed.
void terrain::buteursdujour() {
  if (mh_->isVisible()) vbut();
  const QWidget* c = fenetres::trouver(QStringLiteral("clbut"));
  if (c && c->isVisible()) popupbuteurs();
}

void terrain::popupbuteurs() {
  // The pop-up counts for the team and the day shown, whatever the context says by now.
  Globales& g = G();
  const QString nom = g.nomequipe;
  const int16_t numero = g.numequipe, jour = g.journee;
  g.nomequipe = nomequipe_;
  g.numequipe = numequipe_;
  g.journee = int16_t(jour_);
  try {
    buteursequipe();
  } catch (...) {
    g.nomequipe = nom;
    g.numequipe = numero;
    g.journee = jour;
    // The globals are put back on both paths, and the error goes on to the caller.
    throw;
  }
  g.nomequipe = nom;
  g.numequipe = numero;
  g.journee = jour;
}

// Cancelling either question ends here with the window untouched. In the second one No is the
// default and means black on white, while only Yes keeps the colours.
void terrain::imprim() {
  Globales& g = G();
  if (ui::msgbox(QStringLiteral("Imprimer cet écran ?"), ui::style::OKAnnuler | ui::style::Question,
                 QStringLiteral("Imprimer")) != ui::reponse::OK)
    return;
  const int r = ui::msgbox(QStringLiteral("Voulez -vous imprimer avec les couleurs ? (non recommandé, voir aide)"),
                           ui::style::OuiNonAnnuler | ui::style::Question | ui::style::DefautBouton2 | ui::style::BoutonAide,
                           QStringLiteral("Imprimer"), g.fichieraide, aideimpressionterrain);
  if (r == ui::reponse::Annuler) return;
  const bool encouleurs = r == ui::reponse::Oui;
  Pelouse& p = *cach_;
  Pelouse::Zone* zones[] = {&p.ztit, &p.zrond, &p.zbut, &p.zremp};
  // Shared by both lambdas. It has a value from the start, so the restoring has a place to go back
  // to even if the step that reads it again fails.
  int gauche = cach_->x();

  // The window changes its look only once the print goes ahead (the PDF file chosen).
  impression::imprimerfenetre(
      this,
      [&] {
        // Each change is a step of its own, so a failure in one does not stop the others, above
        // all those that restore the window.
        etapeterrain([&] { im_->hide(); });
        etapeterrain([&] {
          fond::image(this, QPixmap());
          fond::couleur(this, Qt::white);
          p.fixerfondblanc(true);
        });
        etapeterrain([&] { eti_->setStyleSheet(QStringLiteral("color: black")); });
        // Has to be read before the centring step below moves the pitch.
        etapeterrain([&] { gauche = cach_->x(); });
        etapeterrain([&] {
          // White borders would vanish on the white ground.
          for (Pelouse::Zone* z : zones) z->bord = couleurs::noir;
        });
        if (!encouleurs)
          etapeterrain([&] {
            p.ztit.remplissage = p.zremp.remplissage = couleurs::blanc;
            couleurtexteterrain(lbl_, Qt::black);
            for (QLabel* l : lbj_) couleurtexteterrain(l, Qt::black);
          });
        etapeterrain([&] {
          // Centres the pitch in the window: 1000 pixels wide with a pitch of 600 puts it at x =
          // 200, and the title takes the same x.
          cach_->move((width() - cach_->width()) / 2, cach_->y());
          eti_->move(cach_->x(), eti_->y());
          p.update();
        });
      },
      [&] {
        etapeterrain([&] {
          cach_->move(gauche, cach_->y());
          eti_->move(gauche, eti_->y());
        });
        etapeterrain([&] { im_->show(); });
        etapeterrain([&] {
          p.fixerfondblanc(false);
          appliquertexture(this, zonefenetresorties);
          appliquertexture(im_, zoneoutilssorties);
        });
        etapeterrain([&] {
          eti_->setStyleSheet(
              QStringLiteral("color: %1").arg(couleurs::versQColor(uint32_t(g.enrtextures->couleurs[0])).name()));
        });
        etapeterrain([&] {
          // The borders are not saved beforehand but reset to fixed white, so a new border colour
          // on screen has to be repeated here.
          for (Pelouse::Zone* z : zones) z->bord = couleurs::blanc;
        });
        if (!encouleurs)
          etapeterrain([&] {
            // The fills come back from the record, which works because appuipelouse() writes each
            // chosen colour there as well as to the zone.
            p.ztit.remplissage = uint32_t(compo_.couleurtitulaires);
            p.zremp.remplissage = uint32_t(compo_.options[3]);
            couleurtexteterrain(lbl_, Qt::white);
            for (int i = 0; i < compo::nb; ++i)
              couleurtexteterrain(lbj_[size_t(i)], couleurs::versQColor(uint32_t(compo_.couleurs[size_t(i)])));
          });
      });
  p.update();
}
