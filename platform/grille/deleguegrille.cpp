#include "platform/grille/deleguegrille.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTimeEdit>
#include <QWheelEvent>
#include <cstdlib>
#include <utility>

#include "socle/horloge.h"
#include "platform/grille/editeurscellule.h"
#include "platform/grille/grille.h"
#include "platform/grille/peintrecellules.h"
#include "platform/grille/presentation.h"
#include "platform/grille/stockcellules.h"
#include "platform/ui/dialogues.h"

namespace {

// A date is typed as text, in any form the cell reads ("01/09/2025", "1/9/25",
// "01092025"), and kept as typed until it is written; the button at its end
// opens the calendar, whose choice is written in the cell's form.
class EditeurDate : public EditeurLigne {
 public:
  EditeurDate(QWidget* parent, ArriveeTexte arrivee, const FormatCellule& f)
      : EditeurLigne(parent, std::move(arrivee)), f_(f) {
    QAction* a = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    a->setObjectName(QStringLiteral("calendrier"));
    connect(a, &QAction::triggered, this, [this] { ouvrirCalendrier(); });
  }
  // Wide enough for a whole date beside the button, in a narrow column too.
  int largeurUtile() const {
    return fontMetrics().horizontalAdvance(texteDate(QDate(2000, 12, 28), f_)) + sizeHint().height() + 12;
  }

 private:
  void ouvrirCalendrier() {
    // A child of the editor: the focus it takes stays inside the edit.
    auto* c = new QCalendarWidget(this);
    c->setWindowFlags(Qt::Popup);
    c->setAttribute(Qt::WA_DeleteOnClose);
    QDate d;
    c->setSelectedDate(lireDate(text(), f_, d) ? d : horloge::aujourdhui());
    auto choisir = [this, c](QDate choix) {
      setText(texteDate(choix, f_));
      c->close();
      setFocus();
    };
    connect(c, &QCalendarWidget::clicked, this, choisir);
    connect(c, &QCalendarWidget::activated, this, choisir);
    c->move(mapToGlobal(QPoint(0, height())));
    c->show();
    c->setFocus(Qt::PopupFocusReason);
  }

  FormatCellule f_;
};

// A time is typed by sections and read whole: what comes without keys (a paste, a middle click,
// a drop, an input method's commit) takes the road of every cell's (`inserer`), for the time
// editor to read as typed.
class EditeurHeure : public QTimeEdit {
 public:
  EditeurHeure(QWidget* parent, ArriveeTexte arrivee) : QTimeEdit(parent) {
    setLineEdit(new EditeurLigne(this, std::move(arrivee)));
  }
};

// The first line of `texte`, up to its first line break (editeurscellule::genreDe); `suite`
// gets what follows that break, empty when none or when the break ends the text.
QString premiereligne(const QString& texte, QString& suite) {
  for (qsizetype k = 0; k < texte.size();) {
    const auto [x, unites] = editeurscellule::pointDe(texte, k);
    if (editeurscellule::genreDe(x) == editeurscellule::Genre::saut) {
      const qsizetype apres = k + unites + (x == U'\r' && k + 1 < texte.size() && texte[k + 1] == u'\n' ? 1 : 0);
      suite = texte.mid(apres);
      return texte.left(k);
    }
    k += unites;
  }
  suite.clear();
  return texte;
}

}  // namespace

DelegueGrille::DelegueGrille(Grille& grille, const StockCellules& stock, const PeintreCellules& peintre, QObject* parent)
    : QStyledItemDelegate(parent), grille_(grille), s_(stock), peintre_(peintre) {}

void DelegueGrille::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const int i = index.row() + s_.nbEntetesLignes(), j = index.column() + s_.nbEntetesColonnes();
  EtatCellule e;
  const auto* vue = qobject_cast<const QTableView*>(option.widget);
  const bool courante = vue && vue->currentIndex() == index;
  e.active = courante && grille_.afficheActive();
  e.selectionnee = (option.state & QStyle::State_Selected) && !courante &&
                   (s_.feuille().selectionpermanente || grille_.afficheActive());
  e.boutonliste = s_.feuille().modeboutonliste == 0 || courante;
  const Cellule& c = s_.cellule(i, j);
  const FormatCellule& f = s_.formatCellule(i, j);
  // Equal neighbouring data of a merged column show as one cell: the text once, no line between.
  if (vue && s_.colonne(j).fusion == 1 && !c.texte.isEmpty()) {
    const int h = s_.nbEntetesLignes();
    auto voisine = [&](int pas) {
      for (int x = i + pas; x >= h && x < s_.nbLignes(); x += pas)
        if (!vue->isRowHidden(x - h)) return x;
      return -1;
    };
    const int avant = voisine(-1), apres = voisine(1);
    e.textemasque = avant >= 0 && s_.cellule(avant, j).texte == c.texte;
    e.ligneenbas = !(apres >= 0 && s_.cellule(apres, j).texte == c.texte);
  }
  // Text running over empty neighbours on the right.
  if (s_.feuille().debordement && vue && PeintreCellules::debordable(f)) {
    if (!c.texte.isEmpty()) {
      const int besoin = peintre_.largeurTexte(i, j);
      if (besoin > option.rect.width() && f.alignh == alignement::gauche) {
        int droite = option.rect.right();
        for (int x = j + 1; x < s_.nbColonnes() && droite - option.rect.left() < besoin; ++x) {
          if (!s_.cellule(i, x).texte.isEmpty()) break;
          if (vue->isColumnHidden(x - s_.nbEntetesColonnes())) continue;
          droite += vue->columnWidth(x - s_.nbEntetesColonnes());
        }
        if (droite > option.rect.right()) {
          e.zonetexte = QRect(option.rect.left(), option.rect.top(), droite - option.rect.left() + 1, option.rect.height());
          e.ligneadroite = false;
        }
      }
    } else {
      // Covered by a neighbour's text: draw that text here too.
      int gauche = option.rect.left();
      for (int x = j - 1; x >= s_.nbEntetesColonnes(); --x) {
        if (vue->isColumnHidden(x - s_.nbEntetesColonnes())) continue;
        gauche -= vue->columnWidth(x - s_.nbEntetesColonnes());
        if (s_.cellule(i, x).texte.isEmpty()) continue;
        const FormatCellule& fs = s_.formatCellule(i, x);
        const int besoin = peintre_.largeurTexte(i, x);
        if (!PeintreCellules::debordable(fs) || fs.alignh != alignement::gauche || gauche + besoin <= option.rect.left()) break;
        peintre_.peindreCellule(*p, option.rect, i, j, e);
        EtatCellule source;
        source.zonetexte = QRect(gauche, option.rect.top(), besoin, option.rect.height());
        p->save();
        p->setClipRect(option.rect.adjusted(0, 0, -1, -1));
        p->setFont(peintre_.police(s_.formatDe(i, x)));
        p->setPen(peintre_.couleurTexte(i, x));
        p->drawText(source.zonetexte.adjusted(PeintreCellules::marge, 1, -PeintreCellules::marge, -1),
                    drapeauxAlignement(fs), s_.cellule(i, x).texte);
        p->restore();
        return;
      }
    }
  }
  peintre_.peindreCellule(*p, option.rect, i, j, e);
}

QWidget* DelegueGrille::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  const int i = index.row() + s_.nbEntetesLignes(), j = index.column() + s_.nbEntetesColonnes();
  const uint32_t fid = s_.formatDe(i, j);
  const FormatCellule& f = s_.format(fid);
  QWidget* w = nullptr;
  ArriveeTexte arrivee = [moi = const_cast<DelegueGrille*>(this)](QWidget* e, const QString& t) { moi->inserer(e, t); };
  switch (f.type) {
    case typecellule::date: w = new EditeurDate(parent, arrivee, f); break;
    case typecellule::heure: {
      auto* t = new EditeurHeure(parent, arrivee);
      const QString sep(f.separateurheure);
      t->setDisplayFormat(f.secondes ? "HH" + sep + "mm" + sep + "ss" : "HH" + sep + "mm");
      w = t;
      break;
    }
    case typecellule::liste: {
      auto* c = new QComboBox(parent);
      c->addItems(elementsListe(f));
      if (f.listeeditable) {
        c->setLineEdit(new EditeurLigne(c, arrivee));
        // The list's completion would write an item's rest into the line past the window's rule.
        c->setCompleter(nullptr);
      }
      if (c->lineEdit() && f.longueurmax > 0) c->lineEdit()->setMaxLength(f.longueurmax);
      if (f.largeurliste) c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
      w = c;
      break;
    }
    default:
      if (typecellule::numerique(f.type)) {
        auto* l = new EditeurLigne(parent, arrivee);
        // Code points in braces: unbraced, x00A0 reads as x00 followed by the letter A and 0.
        static const QRegularExpression chiffres(QStringLiteral("[-+]?[0-9 \\x{00A0}\\x{202F}\\x{2009}]*([.,][0-9]*)?\\s*[€$%]?"));
        l->setValidator(new QRegularExpressionValidator(chiffres, l));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        w = l;
      } else if (f.multiligne) {
        // No length set: the limit a line editor has of its own.
        w = new EditeurLignes(parent, arrivee, f.longueurmax > 0 ? f.longueurmax : 32767);
      } else {
        auto* l = new EditeurLigne(parent, arrivee);
        l->imposerCasse(f.casse);
        if (f.longueurmax > 0) l->setMaxLength(f.longueurmax);
        if (f.alignh == alignement::droite) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        else if (f.alignh == alignement::centre) l->setAlignment(Qt::AlignCenter);
        w = l;
      }
      break;
  }
  w->setFont(peintre_.police(fid));
  // A press on the editor is the editor's, whether it takes it or not: the cell under a
  // several-lines editor gets no right click through it.
  w->setAttribute(Qt::WA_NoMousePropagation);
  w->installEventFilter(const_cast<DelegueGrille*>(this));
  editeur_ = w;
  compose_ = pourComposition_ ? w : nullptr;
  celluleComposee_ = index;
  return w;
}

void DelegueGrille::setEditorData(QWidget* editor, const QModelIndex& index) const {
  // The window that gets the keyboard back refills its cells (its activation): the typing stays.
  if (editor != interrompu_) remplirEditeur(editor, index);
}

void DelegueGrille::remplirEditeur(QWidget* editor, const QModelIndex& index) const {
  const int i = index.row() + s_.nbEntetesLignes(), j = index.column() + s_.nbEntetesColonnes();
  const Cellule& c = s_.cellule(i, j);
  const FormatCellule& f = s_.formatCellule(i, j);
  // A composition shows over the cell's text, which its first letter, once heard, types over.
  const bool parTouche = grille_.saisieParTouche() && editor != compose_;
  if (auto* t = qobject_cast<QTimeEdit*>(editor)) {
    t->setTime(c.texte.isEmpty() ? QTime(0, 0) : QTime(0, 0).addSecs(int(c.valeur)));
  } else if (auto* b = qobject_cast<QComboBox*>(editor)) {
    const int k = b->findText(c.texte);
    if (k >= 0) b->setCurrentIndex(k);
    else if (b->isEditable()) b->setEditText(c.texte);
    // Typed over, its line is replaced as every cell's text is; a double-click goes on from its end.
    if (b->lineEdit() && parTouche) b->lineEdit()->selectAll();
  } else if (auto* l = qobject_cast<QLineEdit*>(editor)) {
    // Numbers are edited without their thousands separator and symbol.
    QString t = c.texte;
    if (typecellule::numerique(f.type) && !t.isEmpty()) {
      FormatCellule brut = f;
      brut.separateur = false;
      brut.affichersymbole = false;
      t = texteNombre(c.valeur, brut);
      if (f.type == typecellule::pourcentage) t.chop(2);
    }
    // Typing over a cell replaces its text; a double-click edits it. A number
    // cell starts empty, so that letters it does not take leave it empty too.
    if (parTouche && typecellule::numerique(f.type)) t.clear();
    l->setText(t);
    if (parTouche) l->selectAll();
  } else if (auto* p = qobject_cast<QPlainTextEdit*>(editor)) {
    p->setPlainText(c.texte);
    if (parTouche) p->selectAll();
    else p->moveCursor(QTextCursor::End);
  }
}

void DelegueGrille::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  auto* moi = const_cast<DelegueGrille*>(this);
  // A handler that ends the edit while this one is judged (from KeyPress or a box) leaves it to this one.
  if (validation_) return;
  const int i = index.row() + s_.nbEntetesLignes(), j = index.column() + s_.nbEntetesColonnes();
  const FormatCellule& f = s_.formatCellule(i, j);
  const int col = index.column() + 1, row = index.row() + 1;
  QString t;
  if (auto* h = qobject_cast<QTimeEdit*>(editor)) {
    // The time as its editor shows it: a section still being typed (« 1:00 ») is read first.
    h->interpretText();
    FormatCellule sec = f;
    sec.secondes = true;
    sec.heure24 = true;
    t = texteHeure(QTime(0, 0).secsTo(h->time()), sec);
  } else if (auto* b = qobject_cast<QComboBox*>(editor)) t = b->currentText();
  else if (auto* l = qobject_cast<QLineEdit*>(editor)) t = l->text();
  else if (auto* p = qobject_cast<QPlainTextEdit*>(editor)) t = p->toPlainText();
  // Told once: the focus and the click that follow a refusal try the same text again.
  if (garde_ == editor && t == texteGarde_ && !parTouche_) {
    moi->refuse_ = true;
    editor->setFocus();
    return;
  }
  const bool valide = std::exchange(moi->validation_, true);
  moi->retenirEditeur(true);
  // A date or a number the cell cannot take is refused; the cell keeps its value.
  QString refus = refusSaisie(t, f);
  // What the window's rule refuses stays in the editor, to be mended or given up.
  const bool garder = refus.isEmpty() && !(refus = grille_.refusControle(col, row, t, true)).isEmpty();
  if (!refus.isEmpty()) {
    Grille::BoiteControle b = garder ? grille_.boiteControle(refus) : Grille::BoiteControle();
    if (b.titre.isEmpty()) b = {QStringLiteral("BRALO-II"), garder ? ui::style::Critique : ui::style::Exclamation};
    ui::msgbox(refus, b.style, b.titre);
  }
  moi->retenirEditeur(false);
  moi->validation_ = valide;
  if (!refus.isEmpty()) {
    moi->refuse_ = true;
    // Kept only while open: a handler may have ended the edit meanwhile.
    if (!garder || editor->isHidden()) return;
    garde_ = editor;
    texteGarde_ = t;
    editor->setFocus();
    // Nothing selected: the next key goes on from the end.
    if (auto* l = editeurscellule::ligne(editor)) l->end(false);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(editor)) p->moveCursor(QTextCursor::End);
    return;
  }
  garde_ = nullptr;
  model->setData(index, t, Qt::EditRole);
}

void DelegueGrille::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const {
  QRect r = option.rect;
  if (qobject_cast<QPlainTextEdit*>(editor)) r.setHeight(std::max(r.height(), 60));
  if (qobject_cast<QComboBox*>(editor) || qobject_cast<QTimeEdit*>(editor))
    r.setHeight(std::max(r.height(), editor->sizeHint().height()));
  if (const auto* d = dynamic_cast<const EditeurDate*>(editor)) r.setWidth(std::max(r.width(), d->largeurUtile()));
  editor->setGeometry(r);
}

bool DelegueGrille::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                const QModelIndex& index) {
  const int i = index.row() + s_.nbEntetesLignes(), j = index.column() + s_.nbEntetesColonnes();
  const FormatCellule& f = s_.formatCellule(i, j);
  if (f.type != typecellule::caseacocher && f.type != typecellule::bouton) return false;
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* m = static_cast<QMouseEvent*>(event);
    if (m->button() == Qt::LeftButton && option.rect.contains(m->position().toPoint())) {
      grille_.actionnerCellule(index.column() + 1, index.row() + 1);
      return true;
    }
  } else if (event->type() == QEvent::KeyPress) {
    if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
      grille_.actionnerCellule(index.column() + 1, index.row() + 1);
      return true;
    }
  } else if (event->type() == QEvent::MouseButtonDblClick) {
    return true;
  }
  return false;
}

bool DelegueGrille::terminerSurPlace(QWidget* editeur) {
  // A command asks anew each time: a refused text is said again, not taken as told.
  if (garde_ == editeur) garde_ = nullptr;
  return terminer(editeur, false);
}

bool DelegueGrille::terminer(QWidget* editeur, bool deplacer) {
  refuse_ = false;
  Q_EMIT commitData(editeur);
  // The cell's own check refused it: closed as Enter closes it, the cell's value kept.
  // The window's rule refused it: the view keeps the editor open with the text.
  // A refused entry leaves the active cell where it was.
  const bool accepte = !refuse_;
  entree_ = deplacer && accepte;
  Q_EMIT closeEditor(editeur, QAbstractItemDelegate::NoHint);
  return accepte;
}

void DelegueGrille::renvoyer(QObject* editeur, QEvent* e) {
  const QEvent* r = std::exchange(renvoi_, e);
  QCoreApplication::sendEvent(editeur, e);
  renvoi_ = r;
}

bool DelegueGrille::garderPendant(QWidget* editeur, const std::function<bool()>& action) {
  // A box or a menu takes the keyboard: the editor stays open with its text and caret, and
  // has the keyboard again once it is gone. What the window writes into the cell meanwhile
  // (its activation refills its cells) does not replace the typing either.
  QPointer<QWidget> w = editeur;
  interrompu_ = w;
  retenirEditeur(true);
  const bool perdu = std::exchange(focusPerdu_, false);
  const bool reponse = action();
  retenirEditeur(false);
  if (!w || !focusPerdu_ || !rendreClavier(w)) interrompu_ = nullptr;
  focusPerdu_ = perdu;
  return reponse;
}

bool DelegueGrille::ecouter(QWidget* editeur, const std::function<bool()>& ecoute) {
  return garderPendant(editeur, [&] {
    const bool touche = std::exchange(touche_, true);
    const bool absorbee = ecoute();
    touche_ = touche;
    return absorbee;
  });
}

bool DelegueGrille::parTouche(const std::function<bool()>& fin) {
  const bool avant = std::exchange(parTouche_, true);
  const bool reponse = fin();
  parTouche_ = avant;
  return reponse;
}

bool DelegueGrille::ouvertAuClavier(const QWidget* editeur) const {
  if (!editeur || editeurActif() != editeur) return false;
  const QWidget* f = editeur->window()->focusWidget();
  return f && (f == editeur || editeur->isAncestorOf(f));
}

void DelegueGrille::inserer(QWidget* cible, const QString& arrive) {
  using editeurscellule::Genre;
  // An editable list's line belongs to the list, a time's to the time, which is the editor the view opened.
  QWidget* parent = cible->parentWidget();
  QPointer<QWidget> editeur = qobject_cast<QComboBox*>(parent) || qobject_cast<QTimeEdit*>(parent) ? parent : cible;
  if (editeurActif() != editeur) return;
  const bool lignes = qobject_cast<QPlainTextEdit*>(cible);
  // In one line the first line joins the typing; the lines after it go on the rows below.
  QString suite;
  const QString recu = lignes ? arrive : premiereligne(arrive, suite);
  // A composition's first letter is the closed cell's first key: it types over the cell's
  // text, and refused, leaves the cell as it was, closed.
  bool premiere = compose_ && compose_ == editeur;
  if (premiere) {
    compose_ = nullptr;
    if (celluleComposee_.isValid()) remplirEditeur(editeur, celluleComposee_);
  }
  const editeurscellule::UneEtape etape(cible);
  int reste = editeurscellule::place(cible);
  // Only what the room left is worth is composed and heard.
  const QString texte = editeurscellule::compose(editeurscellule::borne(recu, std::max(reste, 1)));
  // A time reads its text whole, as its own paste puts it: each character heard, what passes
  // goes in at once, before any step its handler asked for.
  const bool enBloc = qobject_cast<QTimeEdit*>(editeur);
  QString passe;
  const auto poser = [&] {
    if (!passe.isEmpty() && ouvertAuClavier(editeur)) editeurscellule::mettre(cible, std::exchange(passe, {}));
  };
  const auto fin = qScopeGuard(poser);
  for (qsizetype k = 0; k < texte.size();) {
    const auto [x, unites] = editeurscellule::pointDe(texte, k);
    k += unites;
    const Genre genre = editeurscellule::genreDe(x);
    if (genre == Genre::saut && x == U'\r' && k < texte.size() && texte[k] == u'\n') ++k;
    if (genre == Genre::invisible || (genre == Genre::tabulation && lignes)) continue;
    if (genre != Genre::imprimable && !lignes) break;
    if (unites > reste) break;
    // Heard as a typed key is: the whole code point, a line break as Enter.
    int c = genre == Genre::saut ? 13 : int(x);
    std::function<void()> apres;
    ecouter(editeur, [&] {
      grille_.entendre(c, apres);
      return c == 0;
    });
    // Its handler ended the edit or took the keyboard: the rest stays out.
    const bool ouvert = ouvertAuClavier(editeur);
    if (ouvert && c == 0 && premiere) {
      Q_EMIT closeEditor(editeur, QAbstractItemDelegate::RevertModelCache);
      return;
    }
    premiere = false;
    if (ouvert && c == 0) {
      // Refused or absorbed: what came before is in, the caret after it.
      poser();
      editeurscellule::deselectionner(cible);
    } else if (ouvert) {
      // A character the handler changed into one that is not printable stays out.
      const char32_t u = char32_t(c);
      const QString mis = genre == Genre::saut && c == 13                     ? QStringLiteral("\n")
                          : editeurscellule::genreDe(u) == Genre::imprimable ? QString::fromUcs4(&u, 1)
                                                                             : QString();
      if (enBloc) passe += mis;
      else editeurscellule::mettre(cible, mis);
      reste -= int(mis.size());
    }
    // What its handler asked to run after the character (a move on) ends the insertion there.
    if (apres) {
      poser();
      apres();
    }
    if (!ouvert || c == 0 || apres) return;
  }
  if (suite.isEmpty()) return;
  poser();
  collerSuite(editeur, suite);
}

void DelegueGrille::collerSuite(QWidget* editeur, const QString& suite) {
  if (!ouvertAuClavier(editeur)) return;
  const int col = grille_.ActiveCol(), row = grille_.ActiveRow();
  if (row >= grille_.MaxRows()) {
    int n = 0;
    for (QString reste = suite; !reste.isEmpty(); ++n) premiereligne(QString(reste), reste);
    const QString pour = n > 1 ? QStringLiteral("les ") + QString::number(n) + QStringLiteral(" suivantes.")
                               : QStringLiteral("la suivante.");
    garderPendant(editeur, [&] {
      ui::msgbox(QStringLiteral("Seule la première ligne du texte collé a été prise : la grille n'a pas de ligne "
                                "en dessous pour ") + pour,
                 ui::style::Exclamation, QStringLiteral("BRALO-II"));
      return true;
    });
    return;
  }
  // The edit ends in place, as before any paste; refused, its message is the paste's.
  if (!grille_.validerEdition()) return;
  grille_.collerTexte(suite, col, row + 1);
}

bool DelegueGrille::rendreClavier(QWidget* editeur) {
  // Only where the box left it: a handler that gave another control of the window the focus keeps it.
  if (editeur_ != editeur || !editeur->isVisible()) return false;
  const QWidget* f = QApplication::focusWidget();
  if (f && f->window() == editeur->window() && f != editeur) return false;
  if (editeur->window()->focusWidget() != editeur) editeur->setFocus(Qt::ActiveWindowFocusReason);
  return true;
}

bool DelegueGrille::eventFilter(QObject* editor, QEvent* event) {
  // The wheel over an editor with nothing to scroll that way scrolls the grid under it, which
  // the editor's hold on its presses (WA_NoMousePropagation) would stop too. A list and a time
  // keep the wheel: it changes their item, their section.
  if (event->type() == QEvent::Wheel && editor->isWidgetType()) {
    auto* w = static_cast<QWidget*>(editor);
    auto* r = static_cast<QWheelEvent*>(event);
    bool propre = !qobject_cast<QLineEdit*>(w);
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
      const QPoint d = r->angleDelta();
      const bool vertical = std::abs(d.y()) >= std::abs(d.x());
      const QScrollBar* b = vertical ? p->verticalScrollBar() : p->horizontalScrollBar();
      const int pas = vertical ? d.y() : d.x();
      propre = pas > 0 ? b->value() > b->minimum() : pas < 0 && b->value() < b->maximum();
    }
    if (!propre && w->parentWidget()) {
      QWheelEvent grille(w->mapToParent(r->position()), r->globalPosition(), r->pixelDelta(), r->angleDelta(),
                         r->buttons(), r->modifiers(), r->phase(), r->inverted(), r->source());
      QCoreApplication::sendEvent(w->parentWidget(), &grille);
      return true;
    }
  }
  if (retenir_ > 0 && (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide)) {
    focusPerdu_ = focusPerdu_ || event->type() == QEvent::FocusOut;
    return false;
  }
  // Another program took the keyboard: the edit stays open as it is, text and caret, and the
  // window gives the editor the keyboard back once it is active again. What the window writes
  // into the cell meanwhile (its activation) does not replace the typing.
  if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason &&
      !QApplication::activeWindow()) {
    interrompu_ = static_cast<QWidget*>(editor);
    return false;
  }
  // The editor's own menu (its « Coller ») takes the focus while shown: the editor stays open.
  if (event->type() == QEvent::ContextMenu && event != renvoi_) {
    return garderPendant(static_cast<QWidget*>(editor), [&] {
      renvoyer(editor, event);
      return true;
    });
  }
  // Esc belongs to an editor holding a refused text, before any shortcut of the window's.
  if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
      retient(static_cast<QWidget*>(editor))) {
    event->accept();
    return true;
  }
  if (event->type() == QEvent::InputMethod && editor == compose_) {
    // A composition begun on the closed cell and given up leaves it closed, as it was.
    const auto* m = static_cast<QInputMethodEvent*>(event);
    if (m->commitString().isEmpty() && m->preeditString().isEmpty()) {
      compose_ = nullptr;
      Q_EMIT closeEditor(static_cast<QWidget*>(editor), QAbstractItemDelegate::RevertModelCache);
      return true;
    }
  }
  if (event->type() == QEvent::KeyPress && event != renvoi_) {
    auto* k = static_cast<QKeyEvent*>(event);
    // A key past the composition edits the text the editor shows.
    if (editor == compose_) compose_ = nullptr;
    // A refused text given up: the cell's value back, and no key for the window.
    if (k->key() == Qt::Key_Escape && retient(static_cast<QWidget*>(editor))) {
      garde_ = nullptr;
      Q_EMIT closeEditor(static_cast<QWidget*>(editor), QAbstractItemDelegate::RevertModelCache);
      return true;
    }
    int caractere = 0;
    std::function<void()> apres;
    const bool absorbee = ecouter(static_cast<QWidget*>(editor), [&] { return grille_.toucheEditeur(k, caractere, apres); });
    // What KeyPress asked to run once its character is dealt with.
    const auto suite = qScopeGuard([&apres] {
      if (apres) apres();
    });
    if (absorbee) return true;
    // A key that types several characters (a dead key and a letter it does not combine with)
    // or one that is not printable goes in as a paste does, each character heard; the key not.
    const QString tape = editeurscellule::texteTape(k);
    QWidget* cible = qobject_cast<QComboBox*>(editor) ? editeurscellule::ligne(static_cast<QWidget*>(editor))
                     : qobject_cast<QTimeEdit*>(editor) ? nullptr
                                                        : static_cast<QWidget*>(editor);
    // Heard, but not typed past the length limit, as a line's own maximum refuses it; in several
    // lines Enter's line break is one character.
    const bool saut = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                      qobject_cast<QPlainTextEdit*>(editor) && !(k->modifiers() & Qt::ControlModifier);
    if (cible && (saut || editeurscellule::caractereSeul(tape) >= 0) &&
        editeurscellule::place(cible) < (saut ? 1 : int(tape.size())))
      return true;
    if (cible && !tape.isEmpty() && editeurscellule::caractereSeul(tape) < 0) {
      inserer(cible, tape);
      return true;
    }
    if (caractere) {
      // The window changed the typed character: the editor gets that one instead.
      const char32_t u = char32_t(caractere);
      QKeyEvent autre(QEvent::KeyPress, k->key(), k->modifiers(), QString::fromUcs4(&u, 1));
      renvoyer(editor, &autre);
      return true;
    }
    const bool entree = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // Enter ends the typing and the grid moves as its Enter action says; in a
    // several-line text Enter starts a new line and Ctrl+Enter ends it.
    if (entree && (!qobject_cast<QPlainTextEdit*>(editor) || (k->modifiers() & Qt::ControlModifier))) {
      return parTouche([&] {
        terminer(static_cast<QWidget*>(editor), true);
        return true;
      });
    }
    // The editor takes the key; a paste key's text comes back by the road of what comes without keys.
    renvoyer(editor, k);
    return true;
  }
  // Tab, back from the window's handlers, never types. With the grid's TAB setting it ends the
  // edit and moves on, a key's end, by Qt's own filter for a line and as that filter does for
  // several lines, which it would let type the tab; without the setting, or with no cell to
  // go to (Tab on the last cell, Shift+Tab on the first), it does nothing.
  const int cle = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
  if (cle == Qt::Key_Tab || cle == Qt::Key_Backtab) {
    if (!grille_.ProcessTab() || grille_.tabulationSansSuite(cle == Qt::Key_Tab)) return true;
    auto* w = static_cast<QWidget*>(editor);
    if (!qobject_cast<QPlainTextEdit*>(w)) return parTouche([&] { return QStyledItemDelegate::eventFilter(editor, event); });
    return parTouche([&] {
      Q_EMIT commitData(w);
      Q_EMIT closeEditor(w, cle == Qt::Key_Tab ? QAbstractItemDelegate::EditNextItem : QAbstractItemDelegate::EditPreviousItem);
      return true;
    });
  }
  return QStyledItemDelegate::eventFilter(editor, event);
}
