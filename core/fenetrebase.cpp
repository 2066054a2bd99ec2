#include "core/fenetrebase.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "core/defilement.h"
#include "core/ecrans.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/fichiersdonnees.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/textures.h"
#include "socle/chemins.h"
#include "platform/graphique/graphique.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"

namespace contexte {

Instantane prendre(uint32_t elements) {
  const Globales& g = G();
  Instantane i;
  i.elements = elements;
  i.nomequipe = g.nomequipe;
  i.numequipe = g.numequipe;
  i.journee = g.journee;
  i.repertoirecourant = g.repertoirecourant;
  i.dossiercourant = g.dossiercourant;
  i.codeappel = g.codeappel;
  return i;
}

void remettre(const Instantane& i) {
  Globales& g = G();
  const uint32_t e = i.elements;
  if (e & nomequipe) g.nomequipe = i.nomequipe;
  if (e & numequipe) g.numequipe = i.numequipe;
  if (e & journee) g.journee = i.journee;
  if (e & repertoirecourant) g.repertoirecourant = i.repertoirecourant;
  if (e & dossiercourant) g.dossiercourant = i.dossiercourant;
  if (e & codeappel) g.codeappel = i.codeappel;
  // No championship open: no file to reopen.
  if (chemins::sansdossier(g.repertoirecourant)) return;
  // Each file on its own: one that fails leaves the others to open.
  const QString libelle = QStringLiteral("\"Unload\"");
  if (e & fichierjournee) souspiege(libelle, [] { ouvrirjournee(); });
  if (e & equipe) souspiege(libelle, [] { chercherequipe(); });
  if (e & fichierjoueurs) souspiege(libelle, [&g] { ouvrirjoueurs(g.numequipe); });
  if (e & journeeconsultee) souspiege(libelle, [] { consulterjournee(); });
}

}  // namespace contexte

namespace cyclefenetre {

void prendre(QWidget* fenetre, int16_t ecran) {
  Globales& g = G();
  if (ecran >= 0) g.numecran = ecran;
  g.feuilleactive = fenetre;
}

void activer(QWidget* fenetre, int16_t ecran, const std::vector<Zone>& zones, bool outil) {
  if (!outil) {
    prendre(fenetre, ecran);
    curseurnormal();
  }
  for (const Zone& z : zones) appliquertexture(z.controle, z.numero);
}

const Zone* zonetouchee(QObject* objet, QEvent* e, const std::vector<Zone>& zones) {
  if (e->type() != QEvent::MouseButtonRelease) return nullptr;
  const Qt::KeyboardModifiers t =
      static_cast<QMouseEvent*>(e)->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  if (t != (Qt::ControlModifier | Qt::ShiftModifier)) return nullptr;
  for (const Zone& z : zones) {
    auto* defilante = qobject_cast<QAbstractScrollArea*>(z.controle);
    if (objet == z.controle || (defilante && objet == defilante->viewport()) || (z.poignee && objet == z.poignee))
      return &z;
  }
  return nullptr;
}

void changer(const Zone& z) { changertexture(z.numero, z.genre, z.controle); }

void effacerpointeurs(QWidget* fenetre) {
  Globales& g = G();
  const auto dedans = [fenetre](QWidget* w) { return w && (w == fenetre || fenetre->isAncestorOf(w)); };
  if (dedans(g.feuilleactive.data())) g.feuilleactive = nullptr;
  if (dedans(g.grilleactive.data())) g.grilleactive = nullptr;
  if (dedans(g.graphactif.data())) g.graphactif = nullptr;
}

QWidget* boitede(QWidget* w) {
  if (!w) return nullptr;
  // The line of a spin box or of an editable list answers for its control, which the filters watch.
  if (qobject_cast<QLineEdit*>(w) && w->parentWidget() &&
      (qobject_cast<QAbstractSpinBox*>(w->parentWidget()) || qobject_cast<QComboBox*>(w->parentWidget())))
    w = w->parentWidget();
  auto* liste = qobject_cast<QComboBox*>(w);
  const bool texte = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                     qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) || (liste && liste->isEditable());
  if (!texte) return nullptr;
  // A cell's editor is the grid's.
  for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (qobject_cast<Grille*>(p)) return nullptr;
  return w;
}

QWidget* boitesaisie(QWidget* fenetre) { return boitede(fenetre->focusWidget()); }

QString texteboite(const QWidget* boite) {
  if (auto* l = qobject_cast<const QLineEdit*>(boite)) return l->text();
  if (auto* s = qobject_cast<const QAbstractSpinBox*>(boite)) return s->text();
  if (auto* c = qobject_cast<const QComboBox*>(boite)) return c->currentText();
  if (auto* p = qobject_cast<const QPlainTextEdit*>(boite)) return p->toPlainText();
  if (auto* t = qobject_cast<const QTextEdit*>(boite)) return t->toPlainText();
  return QString();
}

namespace {

// The line that takes the typing of a line, a spin box or an editable list.
QLineEdit* lignede(const QWidget* boite) {
  if (auto* s = qobject_cast<const QAbstractSpinBox*>(boite)) return s->findChild<QLineEdit*>();
  if (auto* c = qobject_cast<const QComboBox*>(boite)) return c->lineEdit();
  return qobject_cast<QLineEdit*>(const_cast<QWidget*>(boite));
}

QTextDocument* documentde(const QWidget* boite) {
  if (auto* p = qobject_cast<const QPlainTextEdit*>(boite)) return p->document();
  if (auto* t = qobject_cast<const QTextEdit*>(boite)) return t->document();
  return nullptr;
}

// The user's typing since the text was last set (setText, setValue, setPlainText clear the mark).
bool modifiee(const QWidget* boite) {
  if (QLineEdit* l = lignede(boite)) return l->isModified();
  if (QTextDocument* d = documentde(boite)) return d->isModified();
  return true;
}

// The text a box's typing is told from, kept on the box. A text the program
// sets (the typing mark cleared) becomes it: seen as it changes, or, set with
// the box's signals blocked, at the user's next edit.
class Reference : public QObject {
 public:
  explicit Reference(QWidget* boite) : QObject(boite), texte(texteboite(boite)), boite_(boite) {
    const auto suivre = [this] { reprendre(); };
    if (QLineEdit* l = lignede(boite)) {
      connect(l, &QLineEdit::textChanged, this, suivre);
      l->installEventFilter(this);
    } else if (QTextDocument* d = documentde(boite)) {
      connect(d, &QTextDocument::contentsChanged, this, suivre);
      boite->installEventFilter(this);
      if (auto* a = qobject_cast<QAbstractScrollArea*>(boite)) a->viewport()->installEventFilter(this);
    }
  }
  static Reference* de(const QWidget* boite) {
    for (QObject* o : boite->children())
      if (auto* r = dynamic_cast<Reference*>(o)) return r;
    return nullptr;
  }
  QString texte;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::InputMethod:
      case QEvent::ContextMenu:
      case QEvent::Drop:
      case QEvent::MouseButtonRelease:  // the middle button's paste
        reprendre();
        break;
      default: break;
    }
    return false;
  }

 private:
  void reprendre() {
    if (!modifiee(boite_)) texte = texteboite(boite_);
  }
  QWidget* boite_;
};

}  // namespace

bool entree(const QWidget* boite) { return Reference::de(boite) != nullptr; }

void toutselectionner(QWidget* boite) {
  // Once the entry is done: a click places the caret after the focus-in.
  if (auto* p = qobject_cast<QPlainTextEdit*>(boite)) QMetaObject::invokeMethod(p, &QPlainTextEdit::selectAll, Qt::QueuedConnection);
  else if (auto* t = qobject_cast<QTextEdit*>(boite)) QMetaObject::invokeMethod(t, &QTextEdit::selectAll, Qt::QueuedConnection);
  else if (QLineEdit* l = lignede(boite)) QMetaObject::invokeMethod(l, &QLineEdit::selectAll, Qt::QueuedConnection);
}

void noterentree(QWidget* boite) {
  if (!Reference::de(boite)) new Reference(boite);
}

bool tapee(const QWidget* boite) {
  if (!modifiee(boite)) return false;
  const Reference* r = Reference::de(boite);
  return !r || r->texte != texteboite(boite);
}

void frappeprise(QWidget* boite) {
  if (QLineEdit* l = lignede(boite)) l->setModified(false);
  else if (QTextDocument* d = documentde(boite)) d->setModified(false);
  if (Reference* r = Reference::de(boite)) r->texte = texteboite(boite);
}

namespace {
// By value: the text may be the reference's own, which the change itself moves.
void poser(QWidget* boite, const QString texte) {
  if (auto* c = qobject_cast<QComboBox*>(boite)) c->setEditText(texte);
  else if (QLineEdit* l = lignede(boite)) l->setText(texte);
  else if (auto* p = qobject_cast<QPlainTextEdit*>(boite)) p->setPlainText(texte);
  else if (auto* t = qobject_cast<QTextEdit*>(boite)) t->setPlainText(texte);
}
}  // namespace

void abandonnerfrappe(QWidget* boite) {
  const Reference* r = Reference::de(boite);
  if (!r) return;
  poser(boite, r->texte);
  frappeprise(boite);
}

void rendrefrappe(QWidget* boite, const QString& texte) {
  Reference* r = Reference::de(boite);
  const QString entree = r ? r->texte : QString();
  poser(boite, texte);
  if (QLineEdit* l = lignede(boite)) l->setModified(true);
  else if (QTextDocument* d = documentde(boite)) d->setModified(true);
  if (r) r->texte = entree;
}

namespace {

// The program's last active window, and whether the program lost the keys since.
struct Active {
  QPointer<QWidget> derniere;
  bool partie = false;
  bool suivie = false;
};

Active& active() {
  static Active a;
  if (!a.suivie && qApp) {
    a.suivie = true;
    // Every window of the program, a box included; none active: another program has the keys.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [] {
      Active& a = active();
      QWidget* w = QApplication::activeWindow();
      if (!w) {
        a.partie = true;
      } else if (w != a.derniere) {
        a.derniere = w;
        a.partie = false;
      }
    });
  }
  return a;
}

struct Abandon {
  QPointer<QWidget> boite;
  QString texte;
};
std::vector<Abandon>& abandons() {
  static std::vector<Abandon> a;
  return a;
}

}  // namespace

bool nouvelleactivation(QWidget* fenetre) {
  // The program's active window, already the new one: a tool window that is activated with its
  // owner is told as its owner is. The watch above notes the change once every window has been told.
  const Active& a = active();
  QWidget* w = QApplication::activeWindow();
  return !(a.partie && a.derniere && (w ? w : fenetre) == a.derniere);
}

void oublieractive(QWidget* fenetre) {
  Active& a = active();
  if (a.derniere == fenetre) a.derniere = nullptr;
}

void abandonneralafin(QWidget* boite) { abandons().push_back({boite, texteboite(boite)}); }

void abandonsfin() {
  for (const Abandon& a : std::exchange(abandons(), {}))
    if (a.boite && texteboite(a.boite) == a.texte) abandonnerfrappe(a.boite);
}

void oublierabandons() { abandons().clear(); }

}  // namespace cyclefenetre

template <class Forme>
FenetreBase<Forme>::FenetreBase(const QString& nom, QWidget* parent)
    : Forme(parent), ecran_(-1), echap_(std::is_base_of_v<QDialog, Forme>) {
  if (const ecran::Ecran* e = ecran::trouver(nom)) ecran_ = e->numero;
  this->setObjectName(nom);
  this->setAttribute(Qt::WA_DeleteOnClose);
  // Each box of the window is entered once: what is typed is told from its text then.
  QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* nouveau) {
    if (QWidget* b = cyclefenetre::boitede(nouveau); b && b->window() == this) cyclefenetre::noterentree(b);
  });
}

template <class Forme>
void FenetreBase<Forme>::zonetexture(QWidget* controle, int16_t numero, int16_t genre) {
  const ecran::Ecran* e = ecran::trouver(this->objectName());
  if (!e || !e->zones.contient(numero))
    throw std::logic_error("zone de texture absente de la table des écrans : " + this->objectName().toStdString() +
                           " " + std::to_string(numero));
  zones_.push_back({controle, numero, genre});
  if (controle == this) return;
  controle->installEventFilter(this);
  if (auto* defilante = qobject_cast<QAbstractScrollArea*>(controle)) defilante->viewport()->installEventFilter(this);
}

template <class Forme>
void FenetreBase<Forme>::poigneetexture(QWidget* poignee, int16_t numero) {
  for (cyclefenetre::Zone& z : zones_)
    if (z.numero == numero) {
      z.poignee = poignee;
      poignee->installEventFilter(this);
      return;
    }
  throw std::logic_error("zone de texture non déclarée : " + this->objectName().toStdString() + " " +
                         std::to_string(numero));
}

template <class Forme>
void FenetreBase<Forme>::retenircontexte(uint32_t elements) {
  contexte_ = contexte::prendre(elements);
}

template <class Forme>
void FenetreBase<Forme>::setVisible(bool visible) {
  if (visible) {
    cadredesladepart(this);  // a window not made yet: its place is its frame's
    // A modal window, or one of another window's, in front of the windows kept above the others.
    if (this->isWindow() && (this->isModal() || this->parentWidget())) ui::devantdetout(this);
    if (this->isWindow()) defileraretrecissement(this);  // made smaller than its controls, it scrolls them
  }
  Forme::setVisible(visible);
}

template <class Forme>
bool FenetreBase<Forme>::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::Show: {
      fermee_ = false;
      // After the form's own show: a dialog centres itself there. A window that placed
      // itself keeps that place, which waits for the frame.
      const bool r = Forme::event(e);
      if (this->isWindow() && !placementenattente(this)) tenirdanslecran(this);
      return r;
    }
    case QEvent::Hide:
      if (!e->spontaneous()) cyclefenetre::oublieractive(this);
      break;
    case QEvent::WindowActivate:
      if (!fermee_ && cyclefenetre::nouvelleactivation(this)) {
        // Each window traps its own activation; this catches what a later one forgets.
        souspiege(QStringLiteral("\"Form_Activate\" de ") + this->objectName(), [this] {
          cyclefenetre::activer(this, ecran_, zones_, outil_);
          activation();
        });
      }
      break;
    case QEvent::MouseButtonRelease:
      if (const cyclefenetre::Zone* z = cyclefenetre::zonetouchee(this, e, zones_)) {
        cyclefenetre::changer(*z);
        return true;
      }
      break;
    default: break;
  }
  return Forme::event(e);
}

template <class Forme>
bool FenetreBase<Forme>::eventFilter(QObject* objet, QEvent* e) {
  if (objet != this)
    if (const cyclefenetre::Zone* z = cyclefenetre::zonetouchee(objet, e, zones_)) {
      cyclefenetre::changer(*z);
      return true;
    }
  return Forme::eventFilter(objet, e);
}

template <class Forme>
template <class F>
bool FenetreBase<Forme>::commefenetre(F&& f) {
  // Whichever window asked: the questions read this screen's marks, and their
  // boxes come in front with this window.
  Globales& g = G();
  const int16_t avant = g.numecran;
  if (ecran_ >= 0) g.numecran = ecran_;
  bool r = true;
  {
    const ui::ProprietaireBoites proprietaire(this, [](QWidget* w) { fenetres::mettredevant(w); });
    r = std::forward<F>(f)();
  }
  // Given back, unless it was this window's or a window activated meanwhile took it.
  if (ecran_ >= 0 && avant != ecran_ && g.numecran == ecran_) g.numecran = avant;
  return r;
}

template <class Forme>
bool FenetreBase<Forme>::fermerfenetre() {
  if (fermee_) return true;
  // A question asked by the closing may bring another close (a second Esc, the registry).
  if (enfermeture_) return false;
  enfermeture_ = true;
  const bool acceptee = commefenetre([this] {
    if (!fermeturesouspiege(QStringLiteral("\"QueryUnload\" de ") + this->objectName(),
                            [this] { return editionsfinies(true) && fermetureacceptee(); }))
      return false;
    fermee_ = true;
    // Whatever fails in a step is told, and the closing goes on.
    const QString libelle = QStringLiteral("\"Unload\" de ") + this->objectName();
    souspiege(libelle, [this] { fermeture(); });
    souspiege(libelle, [this] { fermeturegrilles(); });
    contexte::remettre(contexte_);
    cyclefenetre::effacerpointeurs(this);
    souspiege(libelle, [this] { apresfermeture(); });
    return true;
  });
  enfermeture_ = false;
  return acceptee;
}

template <class Forme>
bool FenetreBase<Forme>::demandersansfermer() {
  if (fermee_) return true;
  if (enfermeture_) return false;
  enfermeture_ = true;
  sansfermer_ = true;
  const bool garde = commefenetre([this] {
    return fermeturesouspiege(QStringLiteral("\"QueryUnload\" de ") + this->objectName(),
                              [this] { return editionsfinies(true) && questionsansfermer(); });
  });
  sansfermer_ = false;
  enfermeture_ = false;
  // The logout may yet be cancelled: the typing dropped stays in its box until it goes on.
  // Unless the question put another text there.
  if (QPointer<QWidget> boite = std::exchange(rendue_, nullptr); boite && cyclefenetre::texteboite(boite) == texteabandonne_) {
    cyclefenetre::rendrefrappe(boite, texterendu_);
    cyclefenetre::abandonneralafin(boite);
  }
  return garde;
}

template <class Forme>
bool FenetreBase<Forme>::editionsfinies(bool abandon) {
  // As a command ends them: the text checked and stored in place. One refused
  // keeps the window, its typing in the editor, and is said at each close.
  for (Grille* grille : this->template findChildren<Grille*>())
    if (!grille->validerEdition()) return false;
  // The scroll bars and image buttons take no focus: the box would be left only
  // after the command, or never when the window closes.
  // A save of the box that ends the edits again leaves the box once.
  QPointer<QWidget> boite = quittant_ ? nullptr : cyclefenetre::boitesaisie(this);
  // Nothing typed there (a box only clicked into, a letter typed and erased): nothing to keep,
  // and a text the user never gave does not stop the command or the session's end.
  if (!boite || !cyclefenetre::tapee(boite)) return true;
  std::optional<ui::AbandonPossible> question;
  if (abandon) question.emplace();
  const int messages = ui::nombremessages(), refus = ui::nombrerefus();
  QFocusEvent sortie(QEvent::FocusOut, Qt::OtherFocusReason);
  quittant_ = true;
  // The window's filter alone: the box itself keeps its focus, caret and selection.
  try {
    this->eventFilter(boite, &sortie);
  } catch (...) {
    quittant_ = false;
    throw;
  }
  quittant_ = false;
  if (!boite) return false;
  if (ui::nombremessages() == messages) {
    cyclefenetre::frappeprise(boite);
    return true;
  }
  // A write that failed, an error told: said, the typing left untaken; no refusal to hold the command.
  if (ui::nombrerefus() == refus) return true;
  if (!question || !question->abandonne()) return false;
  if (sansfermer_) {
    rendue_ = boite;
    texterendu_ = cyclefenetre::texteboite(boite);
  }
  cyclefenetre::abandonnerfrappe(boite);
  if (sansfermer_) texteabandonne_ = cyclefenetre::texteboite(boite);
  return true;
}

template <class Forme>
bool FenetreBase<Forme>::sortieDeBoite(QObject* objet, QEvent* e, const std::function<void()>& sauver) {
  if (e->type() != QEvent::FocusOut) return false;
  // Another window or program took the keys, or a menu or popup opened over the box: not left.
  const Qt::FocusReason raison = static_cast<QFocusEvent*>(e)->reason();
  if (raison == Qt::ActiveWindowFocusReason || raison == Qt::PopupFocusReason) return false;
  // A control that holds no text (a list to choose from) is left at every move.
  QPointer<QWidget> boite = cyclefenetre::boitede(qobject_cast<QWidget*>(objet));
  if (boite && !cyclefenetre::tapee(boite)) return false;
  // The refusal gives the box the focus back from inside its leaving: the same move loses it again.
  if (boite && !quittant_ && refusee_ == boite && texterefuse_ == cyclefenetre::texteboite(boite)) return false;
  // Nor does a refusal's message or focus, taken while the box's save runs, leave it again.
  if (sauvant_ && sauvant_.data() == objet) return false;
  const int messages = ui::nombremessages();
  {
    const QPointer<QObject> avant = std::exchange(sauvant_, objet);
    // What the save refuses with no control of its own is the box's text: the box takes the focus back.
    const ui::BoiteQuittee quittee(boite);
    try {
      sauver();
    } catch (...) {
      sauvant_ = avant;
      throw;
    }
    sauvant_ = avant;
  }
  if (!boite || quittant_) return true;  // editionsfinies() tells what was said
  if (ui::nombremessages() == messages) {
    cyclefenetre::frappeprise(boite);
    return true;
  }
  refusee_ = boite;
  texterefuse_ = cyclefenetre::texteboite(boite);
  QTimer::singleShot(0, this, [this] { refusee_ = nullptr; });
  return true;
}

template <class Forme>
bool FenetreBase<Forme>::entreeDansBoite(QObject* objet, QEvent* e) {
  if (e->type() != QEvent::FocusIn) return false;
  QWidget* boite = cyclefenetre::boitede(qobject_cast<QWidget*>(objet));
  if (!boite) return false;
  // The window's return and a popup's close give the focus back to a box entered before.
  const Qt::FocusReason raison = static_cast<QFocusEvent*>(e)->reason();
  if ((raison == Qt::ActiveWindowFocusReason || raison == Qt::PopupFocusReason) && cyclefenetre::entree(boite))
    return false;
  cyclefenetre::toutselectionner(boite);
  return true;
}

template <class Forme>
bool FenetreBase<Forme>::fermetureduprogramme() const {
  return fenetres::endechargement(this);
}

template <class Forme>
void FenetreBase<Forme>::closeEvent(QCloseEvent* e) {
  spontanee_ = e->spontaneous();
  const bool fermee = fermerfenetre();
  spontanee_ = false;
  if (!fermee) {
    e->ignore();
    return;
  }
  Forme::closeEvent(e);
}

template <class Forme>
void FenetreBase<Forme>::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    e->accept();
    if (echap_) this->close();
    return;
  }
  Forme::keyPressEvent(e);
}

template class FenetreBase<QDialog>;
template class FenetreBase<QWidget>;

void FenetreDialogue::done(int r) {
  if (!fermerfenetre()) return;
  QDialog::done(r);
}
