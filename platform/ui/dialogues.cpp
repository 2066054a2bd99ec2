#include "platform/ui/dialogues.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/grille/editeurscellule.h"
#include "platform/shell/aide.h"
#include "platform/ui/ecran.h"
#include "platform/ui/fichiersfr.h"

namespace ui {
namespace {

Repondeur* g_repondeur = nullptr;
int g_messages = 0;
int g_refus = 0;

Reponse demander(const Boite& b, QDialog* fenetre = nullptr) { return g_repondeur->repondre(b, fenetre); }

// The text of a message box: a line longer than half the screen wraps (a path
// may wrap after its separators), and a text taller than the screen leaves
// scrolls, so that the box and its buttons stay on the screen.
QWidget* corpsmessage(const QString& texte, const QRect& zone) {
  QString t = QString(texte).replace(QLatin1String("\r\n"), QLatin1String("\n"));
  auto* l = new QLabel(t);
  l->setTextFormat(Qt::PlainText);
  const int plafond = std::max(360, zone.width() / 2);
  int hauteur = l->sizeHint().height();
  if (l->sizeHint().width() > plafond) {
    static const QChar coupure(0x200B);
    t.replace(QLatin1Char('/'), QStringLiteral("/") + coupure).replace(QLatin1Char('\\'), QStringLiteral("\\") + coupure);
    l->setText(t);
    l->setWordWrap(true);
    l->setFixedWidth(plafond);
    hauteur = l->heightForWidth(plafond);
    l->setMinimumHeight(hauteur);
  }
  const int hauteurmax = std::max(120, zone.height() - 200);
  if (hauteur <= hauteurmax) return l;
  auto* defile = new QScrollArea;
  defile->setWidgetResizable(true);
  defile->setWidget(l);
  defile->setFrameShape(QFrame::NoFrame);
  defile->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  defile->setFixedSize(l->sizeHint().width() + defile->verticalScrollBar()->sizeHint().width() + 4, hauteurmax);
  return defile;
}

// A box's least width: that of its contents, and at least what its title bar
// needs to show its whole title (a short text would cut it), but no more than
// the screen's width, where a longer title is cut.
void assezLargePourSonTitre(QDialog* boite, const QLayout* contenu) {
  boite->setMinimumWidth(std::max(contenu->minimumSize().width(),
                                  std::min(largeurtitre(boite), zoneecran(boite->parentWidget()).width())));
}

// The row of a box's buttons, right-aligned: OK (the default, Enter) accepts, Annuler rejects.
QHBoxLayout* rangeeokannuler(QDialog* boite) {
  auto* h = new QHBoxLayout;
  h->addStretch();
  auto* ok = new QPushButton(QStringLiteral("OK"));
  auto* annuler = new QPushButton(QStringLiteral("Annuler"));
  ok->setDefault(true);
  h->addWidget(ok);
  h->addWidget(annuler);
  QObject::connect(ok, &QPushButton::clicked, boite, &QDialog::accept);
  QObject::connect(annuler, &QPushButton::clicked, boite, &QDialog::reject);
  return h;
}

}  // namespace

void devantdetout(QWidget* fenetre) {
  if (!fenetre || !fenetre->isWindow()) return;
  static const char* const posee = "bralo_devantdetout";
  const QWidgetList fenetres = QApplication::topLevelWidgets();
  const bool dessus = std::any_of(fenetres.cbegin(), fenetres.cend(), [fenetre](const QWidget* w) {
    return w != fenetre && w->isVisible() && !w->isMinimized() && (w->windowFlags() & Qt::WindowStaysOnTopHint);
  });
  const bool deja = fenetre->windowFlags() & Qt::WindowStaysOnTopHint;
  // A window the program keeps above the others itself stays so.
  if (dessus == deja || (!dessus && !fenetre->property(posee).toBool())) return;
  fenetre->setProperty(posee, dessus);
  Qt::WindowFlags f = fenetre->windowFlags();
  f.setFlag(Qt::WindowStaysOnTopHint, dessus);
  if (QWindow* w = fenetre->windowHandle()) {
    // Made already (shown again, or in the middle of its show): Qt would hide it to apply a
    // new flag; the window system's window takes it as it stands.
    fenetre->overrideWindowFlags(f);
    w->setFlags(f);
  } else {
    fenetre->setWindowFlags(f);
  }
}

namespace {

// The colour box, over `parent`; an invalid colour when cancelled.
QColor couleurchoisie(const QColor& initiale, QWidget* parent, const QString& titre) {
  QColorDialog d(initiale, parent);
  if (!titre.isEmpty()) d.setWindowTitle(titre);
  devantdetout(&d);
  return d.exec() == QDialog::Accepted ? d.selectedColor() : QColor();
}

// Our own box: Qt's closes on Help, this one keeps the box open while the topic shows.
class BoiteMessage : public QDialog {
 public:
  BoiteMessage(const QString& texte, int st, const QString& titre, const QString& fichierAide, int contexte)
      : QDialog(ProprietaireBoites::parentboite()) {
    setWindowTitle(titre.isEmpty() ? QStringLiteral("BRALO-II") : titre);
    auto* vbox = new QVBoxLayout(this);
    auto* haut = new QHBoxLayout;
    QStyle::StandardPixmap icone = QStyle::SP_CustomBase;
    switch (st & 0x70) {
      case style::Critique: icone = QStyle::SP_MessageBoxCritical; break;
      case style::Question: icone = QStyle::SP_MessageBoxQuestion; break;
      case style::Exclamation: icone = QStyle::SP_MessageBoxWarning; break;
      case style::Information: icone = QStyle::SP_MessageBoxInformation; break;
      default: break;
    }
    if (icone != QStyle::SP_CustomBase) {
      auto* l = new QLabel;
      l->setPixmap(style()->standardIcon(icone).pixmap(32, 32));
      l->setAlignment(Qt::AlignTop);
      haut->addWidget(l);
    }
    haut->addWidget(corpsmessage(texte, zoneecran(parentWidget())), 1);
    vbox->addLayout(haut);
    auto* ligne = new QHBoxLayout;
    ligne->addStretch();
    struct B { QString nom; int code; };
    QList<B> boutons;
    switch (st & 0x7) {
      case style::OKAnnuler: boutons = {{"OK", reponse::OK}, {"Annuler", reponse::Annuler}}; break;
      case style::AbandonReessayerIgnorer:
        boutons = {{"&Abandonner", reponse::Abandon}, {"&Réessayer", reponse::Reessayer}, {"&Ignorer", reponse::Ignorer}};
        break;
      case style::OuiNonAnnuler:
        boutons = {{"&Oui", reponse::Oui}, {"&Non", reponse::Non}, {"Annuler", reponse::Annuler}};
        break;
      case style::OuiNon: boutons = {{"&Oui", reponse::Oui}, {"&Non", reponse::Non}}; break;
      case style::ReessayerAnnuler: boutons = {{"&Réessayer", reponse::Reessayer}, {"Annuler", reponse::Annuler}}; break;
      default: boutons = {{"OK", reponse::OK}}; break;
    }
    const bool aide = (st & style::BoutonAide) != 0;
    int defaut = (st & style::DefautBouton3) ? 2 : (st & style::DefautBouton2) ? 1 : 0;
    QList<QPushButton*> pb;
    for (const B& b : boutons) {
      auto* p = new QPushButton(b.nom);
      const int code = b.code;
      connect(p, &QPushButton::clicked, this, [this, code] { done(code); });
      ligne->addWidget(p);
      pb << p;
    }
    if (aide) {
      auto* p = new QPushButton(QStringLiteral("Aide"));
      connect(p, &QPushButton::clicked, this, [fichierAide, contexte] { shell::afficherRubrique(fichierAide, contexte); });
      ligne->addWidget(p);
      pb << p;
    }
    if (defaut >= pb.size()) defaut = 0;
    pb[defaut]->setDefault(true);
    pb[defaut]->setFocus();
    vbox->addLayout(ligne);
    assezLargePourSonTitre(this, vbox);
    // Esc and the close box answer Annuler where the box offers it, OK on a box
    // of OK alone; a question without either (Oui/Non ...) waits for its answer.
    for (const B& b : boutons)
      if (b.code == reponse::Annuler || boutons.size() == 1) fermeture_ = b.code;
    devantdetout(this);
  }
  void reject() override {
    if (fermeture_ != 0) done(fermeture_);
  }

 private:
  int fermeture_ = 0;  // 0: neither Esc nor the close box answers
};

// A box gives the focus back to the control that had it, and a control that
// selects its whole text at each focus-in would then let the next key replace
// what was typed (a box is no entry into the control). So on that return the
// selection of everything is undone: the caret goes back where it stood. The
// control's own focus-in handling is left as it is. A refusal that hands the
// focus to the control it names watches that focus-in the same way.
class RetourSansSelection : public QObject {
 public:
  // `w` when it holds a text (an editable combo box: its line); null otherwise.
  static QWidget* texte(QWidget* w) {
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)) return w;
    return nullptr;
  }
  // Watches `w` (a control texte() gave) while a box is up and once it is gone;
  // `donne`: the focus is given to it now, whatever the reason of that focus-in.
  static void garder(QWidget* w, bool donne) {
    if (!w) return;
    delete de(w);
    new RetourSansSelection(w, donne);
  }
  // The box is gone: from now on a focus-out or the user's own entry ends the watch.
  static void boitefermee(QWidget* w) {
    if (!w) return;
    if (RetourSansSelection* r = de(w)) {
      r->boite_ = false;
      if (!w->hasFocus() && QApplication::focusWidget() && QApplication::focusWidget()->window() == w->window())
        r->deleteLater();  // the focus went elsewhere in the window: no return to watch
    }
  }

 private:
  // The watch kept on `w` (the class has no meta-object of its own: no qobject_cast).
  static RetourSansSelection* de(QWidget* w) {
    for (QObject* o : w->children())
      if (auto* r = dynamic_cast<RetourSansSelection*>(o)) return r;
    return nullptr;
  }
  RetourSansSelection(QWidget* w, bool donne)
      : QObject(w),
        ligne_(qobject_cast<QLineEdit*>(w)),
        plain_(qobject_cast<QPlainTextEdit*>(w)),
        riche_(qobject_cast<QTextEdit*>(w)),
        touteraison_(donne) {
    if (ligne_) {
      position_ = ligne_->cursorPosition();
      ancre_ = !ligne_->hasSelectedText()                  ? position_
               : ligne_->selectionStart() == position_ ? ligne_->selectionEnd()
                                                       : ligne_->selectionStart();
      connect(ligne_, &QLineEdit::selectionChanged, this, [this] { selectionchangee(); });
    } else {
      const QTextCursor c = plain_ ? plain_->textCursor() : riche_->textCursor();
      position_ = c.position();
      ancre_ = c.anchor();
      if (plain_) connect(plain_, &QPlainTextEdit::selectionChanged, this, [this] { selectionchangee(); });
      else connect(riche_, &QTextEdit::selectionChanged, this, [this] { selectionchangee(); });
    }
    w->installEventFilter(this);
  }
  QString contenu() const {
    return ligne_ ? ligne_->text() : plain_ ? plain_->toPlainText() : riche_->toPlainText();
  }
  bool toutselectionne() const {
    const int n = int(contenu().size());
    if (n == 0) return false;
    if (ligne_) return ligne_->selectionStart() == 0 && ligne_->selectedText().size() == n;
    const QTextCursor c = plain_ ? plain_->textCursor() : riche_->textCursor();
    return c.selectionStart() == 0 && c.selectionEnd() == n;
  }
  void selectionchangee() {
    // While the box is up nothing of the user's selects; after, only the return's handlers.
    if (!(boite_ || revenu_) || !toutselectionne()) return;
    const int n = int(contenu().size());
    const int position = std::clamp(position_, 0, n), ancre = std::clamp(ancre_, 0, n);
    if (ligne_) {
      if (ancre == position) ligne_->setCursorPosition(position);
      else ligne_->setSelection(ancre, position - ancre);
    } else {
      QTextCursor c = plain_ ? plain_->textCursor() : riche_->textCursor();
      c.setPosition(ancre);
      c.setPosition(position, QTextCursor::KeepAnchor);
      if (plain_) plain_->setTextCursor(c);
      else riche_->setTextCursor(c);
    }
    // Once the box is gone, its return is the last focus-in watched.
    if (!boite_ && revenu_) deleteLater();
  }
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::FocusIn:
        // The return from the box's window, or the focus the refusal gives; a
        // click or Tab after the box is the user's own entry.
        if (touteraison_ || static_cast<QFocusEvent*>(e)->reason() == Qt::ActiveWindowFocusReason) revenu_ = true;
        else if (!boite_) deleteLater();
        touteraison_ = false;
        break;
      case QEvent::FocusOut:
        // The window losing the keyboard (to the box, whose window may come up
        // late) is no end; the focus moved within the window is.
        if (!boite_ && static_cast<QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason) deleteLater();
        break;
      case QEvent::KeyPress:
      case QEvent::MouseButtonPress:
      case QEvent::InputMethod:
        deleteLater();
        break;
      default: break;
    }
    return false;
  }

  QLineEdit* ligne_;
  QPlainTextEdit* plain_;
  QTextEdit* riche_;
  int position_ = 0, ancre_ = 0;
  bool touteraison_;     // the next focus-in is the one the refusal gives
  bool boite_ = true;    // the box is up: its focus-out is no end
  bool revenu_ = false;  // the focus is back, its handlers may select everything
};

class DialoguePolice : public QDialog {
 public:
  DialoguePolice(const Police& p, const QString& titre, const std::function<void(const Police&)>& appliquer)
      : QDialog(ProprietaireBoites::parentboite()), resultat(p) {
    setWindowTitle(titre.isEmpty() ? QStringLiteral("Police") : titre);
    auto* v = new QVBoxLayout(this);
    fd_ = new QFontDialog(p.police, this);
    // A dialog is a window of its own even with a parent: embedded, it is a plain widget.
    fd_->setWindowFlags(Qt::Widget);
    fd_->setOptions(QFontDialog::NoButtons);
    v->addWidget(fd_);
    auto* h = new QHBoxLayout;
    auto* bc = new QPushButton(QStringLiteral("Couleur..."));
    connect(bc, &QPushButton::clicked, this, [this] {
      const QColor c = couleurchoisie(resultat.couleur, this, QString());
      if (c.isValid()) resultat.couleur = c;
    });
    h->addWidget(bc);
    auto* bb = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    bb->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    if (appliquer) {
      QPushButton* ba = bb->addButton(QDialogButtonBox::Apply);
      ba->setText(QStringLiteral("Appliquer"));
      connect(ba, &QPushButton::clicked, this, [this, appliquer] { appliquer(valeur()); });
    }
    connect(bb, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(bb, &QDialogButtonBox::rejected, this, &QDialog::reject);
    h->addWidget(bb);
    v->addLayout(h);
    devantdetout(this);
  }
  Police valeur() {
    resultat.police = fd_->currentFont();
    resultat.souligne = resultat.police.underline();
    resultat.barre = resultat.police.strikeOut();
    return resultat;
  }
  Police resultat;

 private:
  QFontDialog* fd_;
};

}  // namespace

namespace {
ProprietaireBoites* g_proprietaire = nullptr;
}  // namespace

ProprietaireBoites::ProprietaireBoites(QWidget* fenetre, std::function<void(QWidget*)> devant)
    : precedent_(g_proprietaire),
      fenetre_(fenetre ? fenetre->window() : nullptr),
      devant_(std::move(devant)),
      garde_(std::make_unique<QObject>()) {
  // A window deleted while its owner lives gives no parent.
  if (fenetre_) QObject::connect(fenetre_, &QObject::destroyed, garde_.get(), [this] { fenetre_ = nullptr; });
  g_proprietaire = this;
}

ProprietaireBoites::~ProprietaireBoites() { g_proprietaire = precedent_; }

QWidget* ProprietaireBoites::parentboite() {
  ProprietaireBoites* p = g_proprietaire;
  if (!p || !p->fenetre_ || !p->fenetre_->isVisible()) return QApplication::activeWindow();
  QWidget* w = p->fenetre_;
  if (p->devant_) std::exchange(p->devant_, {})(w);
  return w;
}

void installerRepondeur(Repondeur* r) { g_repondeur = r; }
Repondeur* repondeur() { return g_repondeur; }

int nombremessages() { return g_messages; }
int nombrerefus() { return g_refus; }

namespace {
BoiteQuittee* g_quittee = nullptr;
}  // namespace

BoiteQuittee::BoiteQuittee(QWidget* boite) : precedente_(g_quittee), boite_(boite) { g_quittee = this; }
BoiteQuittee::~BoiteQuittee() { g_quittee = precedente_; }
QWidget* BoiteQuittee::boite() { return g_quittee ? g_quittee->boite_.data() : nullptr; }

namespace {
AbandonPossible* g_abandon = nullptr;
}  // namespace

AbandonPossible::AbandonPossible() : precedent_(g_abandon) { g_abandon = this; }
AbandonPossible::~AbandonPossible() { g_abandon = precedent_; }
AbandonPossible* AbandonPossible::enattente() { return g_abandon && !g_abandon->pose_ ? g_abandon : nullptr; }
void AbandonPossible::repondre(int bouton) {
  pose_ = true;
  abandonne_ = bouton == reponse::Oui;
}

namespace {
int afficher(const QString& texte, int st, const QString& titre, const QString& fichierAide, int contexte) {
  if (g_repondeur) {
    return demander({.genre = Boite::Message, .texte = texte, .titre = titre, .style = st, .contexte = contexte,
                     .defaut = fichierAide})
        .bouton;
  }
  BoiteMessage m(texte, st, titre, fichierAide, contexte);
  return m.exec();
}

int montrermessage(QString texte, int st, const QString& titre, const QString& fichierAide, int contexte,
                   bool refus = false) {
  ++g_messages;
  if (refus) ++g_refus;
  // A refusal where the typing may be dropped: its text, then the question.
  AbandonPossible* abandon = refus && (st & 15) == style::OK ? AbandonPossible::enattente() : nullptr;
  if (abandon) {
    texte += QStringLiteral("\r\n\r\nAbandonner ce qui a été tapé ?");
    st = (st & ~(15 | style::DefautBouton2 | style::DefautBouton3)) | style::OuiNon | style::DefautBouton2;
  }
  const int r = afficher(texte, st, titre, fichierAide, contexte);
  if (!abandon) return r;
  abandon->repondre(r);
  return reponse::OK;
}

}  // namespace

int msgbox(const QString& texte, int st, const QString& titre, const QString& fichierAide, int contexte) {
  const QPointer<QWidget> rendu = RetourSansSelection::texte(QApplication::focusWidget());
  RetourSansSelection::garder(rendu, false);
  const int reponse = montrermessage(texte, st, titre, fichierAide, contexte);
  RetourSansSelection::boitefermee(rendu);
  return reponse;
}

void refuser(QWidget* controle, int curseur, const QString& texte, int st, const QString& titre,
             const QString& fichierAide, int contexte) {
  if (!controle) controle = BoiteQuittee::boite();
  const QPointer<QWidget> rendu = RetourSansSelection::texte(controle);
  if (auto* l = qobject_cast<QLineEdit*>(rendu.data())) {
    l->deselect();
    l->setCursorPosition(curseur < 0 ? int(l->text().size()) : curseur);
  } else if (auto* p = qobject_cast<QPlainTextEdit*>(rendu.data())) {
    QTextCursor c = p->textCursor();
    c.setPosition(curseur < 0 ? int(p->toPlainText().size()) : std::min(curseur, int(p->toPlainText().size())));
    p->setTextCursor(c);
  }
  if (rendu) {
    RetourSansSelection::garder(rendu, !rendu->hasFocus());
    controle->setFocus(Qt::OtherFocusReason);
  }
  montrermessage(texte, st, titre, fichierAide, contexte, true);
  RetourSansSelection::boitefermee(rendu);
}

std::unique_ptr<QDialog> boitemessage(const QString& texte, int st, const QString& titre) {
  return std::make_unique<BoiteMessage>(texte, st, titre, QString(), 0);
}

QString inputbox(const QString& invite, const QString& titre, const QString& defaut, const Verification& verification,
                 Attendu attendu) {
  return inputbox(invite, titre, defaut, QString(), 0, verification, attendu);
}

namespace {

// The input box: its prompt, its line, OK, Annuler and, with a help topic, Aide.
// Its check runs at OK (Enter included); an answer refused keeps the box open.
// What it shows is one Boite, which the scripted responder is handed as it stands.
class BoiteSaisie : public QDialog {
 public:
  BoiteSaisie(const Boite& b, const QString& fichierAide, Verification verification, Attendu attendu)
      : QDialog(ProprietaireBoites::parentboite()), boite_(b), fichierAide_(fichierAide),
        verification_(std::move(verification)), attendu_(attendu) {
    setWindowTitle(b.titre.isEmpty() ? QStringLiteral("BRALO-II") : b.titre);
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QString(b.texte).replace(QLatin1String("\r\n"), QLatin1String("\n"))));
    saisie_ = new QLineEdit(b.defaut);
    saisie_->setObjectName(QStringLiteral("saisie"));
    v->addWidget(saisie_);
    QHBoxLayout* h = rangeeokannuler(this);
    if (b.contexte != 0) {
      auto* aide = new QPushButton(QStringLiteral("Aide"));
      h->addWidget(aide);
      connect(aide, &QPushButton::clicked, this,
              [fichierAide, contexte = b.contexte] { shell::afficherRubrique(fichierAide, contexte); });
    }
    v->addLayout(h);
    assezLargePourSonTitre(this, v);
    saisie_->setFocus();
    saisie_->selectAll();
  }
  QString texte() const { return retenu(saisie_->text()); }
  // The box as it stands: its line's text and caret as the defaults of the next asking.
  const Boite& decrite() {
    boite_.defaut = saisie_->text();
    if (verifiee_) boite_.curseur = saisie_->cursorPosition();
    return boite_;
  }
  // Whether a responder ran the box itself, which then answered by its buttons.
  bool repondue() const { return repondue_; }
  // The one check of the box's answer, at OK as for a scripted answer: true
  // when taken; refused, the refusal is said on the line, which keeps the
  // answer, the caret at the refusal's place and nothing selected.
  bool verifier(const QString& tape) {
    const QString reponse = retenu(tape);
    if (saisie_->text() != reponse) saisie_->setText(reponse);
    if (!verification_) return true;
    const std::optional<Refus> r = verification_(reponse);
    if (!r) return true;
    verifiee_ = true;
    const int fin = int(reponse.size());
    ui::refuser(saisie_, r->curseur < 0 ? fin : std::min(r->curseur, fin), r->message, r->style,
                r->titre.isEmpty() ? windowTitle() : r->titre, fichierAide_, r->contexte);
    return false;
  }
  void accept() override {
    if (verifier(saisie_->text())) QDialog::accept();
  }
  void done(int r) override {
    repondue_ = true;
    QDialog::done(r);
  }

 private:
  Boite boite_;
  QString fichierAide_;
  // What the answer keeps of a text typed or pasted.
  QString retenu(const QString& tape) const {
    const QString t = editeurscellule::imprimable(editeurscellule::compose(tape));
    return attendu_ == Attendu::nom ? editeurscellule::blancsDuNom(t) : t;
  }

  Verification verification_;
  Attendu attendu_;
  QLineEdit* saisie_;
  bool verifiee_ = false;  // refused once: the caret's place is the refusal's
  bool repondue_ = false;
};

}  // namespace

QString inputbox(const QString& invite, const QString& titre, const QString& defaut, const QString& fichierAide,
                 int contexte, const Verification& verification, Attendu attendu) {
  BoiteSaisie d({.genre = Boite::Saisie, .texte = invite, .titre = titre, .contexte = contexte, .defaut = defaut},
                fichierAide, verification, attendu);
  devantdetout(&d);
  if (!g_repondeur) return d.exec() == QDialog::Accepted ? d.texte() : QString();
  // Scripted: an answer is OK pressed on it (an empty one too), Annuler gives up;
  // each answer refused is said, and the box asked again holding it.
  QStringList refusees;
  for (;;) {
    const Reponse r = demander(d.decrite(), &d);
    if (d.repondue()) return d.result() == QDialog::Accepted ? d.texte() : QString();
    if (r.bouton == reponse::Annuler) return QString();
    if (d.verifier(r.texte)) return d.texte();
    // The same answer refused again would be asked for ever: the script is wrong.
    if (refusees.contains(r.texte)) {
      g_repondeur->fauteduscript(QStringLiteral("Réponse refusée deux fois : ") + r.texte);
      return QString();
    }
    refusees << r.texte;
  }
}

namespace {
// The extension of a filter's first pattern: « BRALO-II (*.CVC *.cvc) » gives CVC;
// none for « Tous (*) », « *.* » or a pattern of several extensions.
QString extensionDuFiltre(const QString& filtre) {
  const qsizetype debut = filtre.indexOf(QLatin1Char('(')), fin = filtre.indexOf(QLatin1Char(')'), debut + 1);
  const QString motifs = debut >= 0 && fin > debut ? filtre.mid(debut + 1, fin - debut - 1) : filtre;
  const QString premier = motifs.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
  if (!premier.startsWith(QLatin1String("*."))) return QString();
  const QString e = premier.mid(2);
  static const QRegularExpression simple(QStringLiteral("^[^*?\\[\\].]+$"));
  return simple.match(e).hasMatch() ? e : QString();
}

// What a save box adds to a name typed without an extension: the caller's, or
// else that of the type chosen in the box (filter `choisi` of `filtre`, Qt's form).
QString extensionAjoutee(Boite::Genre g, const QString& extension, const QString& filtre, int choisi) {
  if (!extension.isEmpty() || g != Boite::FichierEnregistrer) return extension;
  const QStringList filtres = filtre.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
  return extensionDuFiltre(filtres.value(choisi >= 0 && choisi < filtres.size() ? choisi : 0));
}

QString avecExtension(const QString& nom, const QString& extension) {
  if (nom.isEmpty() || extension.isEmpty() || !QFileInfo(nom).suffix().isEmpty()) return nom;
  return nom + QLatin1Char('.') + extension;
}

// Runs the box. A save box whose caller left the extension to the type takes
// the type's as the user changes it. Qt's own question before replacing a file
// would be a QMessageBox, its title cut to the text's width: the program asks
// it through its own box instead, and on « Non » the box comes back. The name
// asked about and answered is the one the caller will write (`nomecrit`).
QString executer(QFileDialog& f, bool demanderRemplacement, bool extensionDuType,
                 const std::function<QString(const QString&)>& nomecrit = {}, const QString& ouvert = {}) {
  f.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (extensionDuType) {
    f.setDefaultSuffix(extensionDuFiltre(f.selectedNameFilter()));
    QObject::connect(&f, &QFileDialog::filterSelected, &f,
                     [&f](const QString& filtre) { f.setDefaultSuffix(extensionDuFiltre(filtre)); });
  }
  for (;;) {
    if (f.exec() != QDialog::Accepted || f.selectedFiles().isEmpty()) return QString();
    const QString choisi = f.selectedFiles().constFirst();
    const QString ecrit = nomecrit ? nomecrit(choisi) : choisi;
    if (!demanderRemplacement || f.acceptMode() != QFileDialog::AcceptSave || !QFileInfo::exists(ecrit))
      return ecrit;
    // The caller's own file: its save writes it, no replacing to ask about.
    if (!ouvert.isEmpty() && (QFileInfo(choisi) == QFileInfo(ouvert) || QFileInfo(ecrit) == QFileInfo(ouvert)))
      return ecrit;
    const QString question = QFileInfo(ecrit).fileName() + QStringLiteral(" existe déjà.\r\nVoulez-vous le remplacer ?");
    if (msgbox(question, style::OuiNon | style::Exclamation | style::DefautBouton2, f.windowTitle()) == reponse::Oui)
      return ecrit;
    // Back in the folder of the name chosen, which a path typed in full may have left.
    f.setDirectory(QFileInfo(choisi).absolutePath());
    f.selectFile(QFileInfo(choisi).fileName());
  }
}

QString dialogueFichier(Boite::Genre g, const QString& titre, const QString& filtre, const QString& depart) {
  const QString extension = extensionAjoutee(g, QString(), filtre, 0);
  if (g_repondeur) {
    Boite b;
    b.genre = g;
    b.titre = titre;
    b.filtre = filtre;
    b.defaut = depart;
    b.extension = extension;
    const QString choisi = demander(b).texte;
    return g == Boite::Dossier ? choisi : avecExtension(choisi, extension);
  }
  QFileDialog f(ProprietaireBoites::parentboite(), titre, depart, filtre);
  devantdetout(&f);
  franciser(f);
  switch (g) {
    case Boite::FichierOuvrir: f.setFileMode(QFileDialog::ExistingFile); break;
    case Boite::FichierEnregistrer:
      f.setAcceptMode(QFileDialog::AcceptSave);
      f.setFileMode(QFileDialog::AnyFile);
      break;
    default:
      f.setFileMode(QFileDialog::Directory);
      f.setOption(QFileDialog::ShowDirsOnly);
  }
  return executer(f, true, g == Boite::FichierEnregistrer);
}
}  // namespace

QString fichierOuvrir(const QString& titre, const QString& filtre, const QString& depart) {
  return dialogueFichier(Boite::FichierOuvrir, titre, filtre, depart);
}
QString fichierEnregistrer(const QString& titre, const QString& filtre, const QString& depart) {
  return dialogueFichier(Boite::FichierEnregistrer, titre, filtre, depart);
}
namespace {
QString dialogueFichier(Boite::Genre g, const DialogueFichier& d) {
  const QString extension = extensionAjoutee(g, d.extension, d.filtre, d.filtrechoisi);
  if (g_repondeur) {
    Boite b;
    b.genre = g;
    b.titre = d.titre;
    b.filtre = d.filtre;
    b.defaut = d.nom;
    b.dossier = d.dossier;
    b.extension = extension;
    b.demanderRemplacement = d.demanderRemplacement;
    const QString choisi = avecExtension(demander(b).texte, extension);
    return d.nomecrit && !choisi.isEmpty() ? d.nomecrit(choisi) : choisi;
  }
  QFileDialog f(ProprietaireBoites::parentboite(), d.titre);
  devantdetout(&f);
  franciser(f);
  f.setAcceptMode(g == Boite::FichierOuvrir ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  f.setFileMode(g == Boite::FichierOuvrir ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  f.setNameFilter(d.filtre);
  const QStringList filtres = f.nameFilters();
  if (d.filtrechoisi > 0 && d.filtrechoisi < filtres.size()) f.selectNameFilter(filtres.at(d.filtrechoisi));
  f.setDefaultSuffix(d.extension);
  const QFileInfo nom(d.nom);
  const QString dossierNom = d.nom.contains(QLatin1Char('/')) ? nom.absolutePath() : QString();
  f.setDirectory(!dossierNom.isEmpty() && QFileInfo(dossierNom).isDir() ? dossierNom : d.dossier);
  f.selectFile(nom.fileName());
  return executer(f, d.demanderRemplacement, g == Boite::FichierEnregistrer && d.extension.isEmpty(), d.nomecrit,
                  d.fichierouvert);
}
}  // namespace

QString fichierOuvrir(const DialogueFichier& d) { return dialogueFichier(Boite::FichierOuvrir, d); }
QString fichierEnregistrer(const DialogueFichier& d) { return dialogueFichier(Boite::FichierEnregistrer, d); }

QString choisirDossier(const QString& titre, const QString& depart) {
  return dialogueFichier(Boite::Dossier, titre, QString(), depart);
}

std::optional<QColor> choisirCouleur(const QColor& initiale, const QString& titre) {
  if (g_repondeur) {
    Boite b;
    b.genre = Boite::Couleur;
    b.titre = titre;
    b.defaut = initiale.name();
    return demander(b).couleur;
  }
  const QColor c = couleurchoisie(initiale, ProprietaireBoites::parentboite(), titre);
  if (!c.isValid()) return std::nullopt;
  return c;
}

std::optional<Police> choisirPolice(const Police& initiale, const QString& titre, int options,
                                    const std::function<void(const Police&)>& appliquer,
                                    const std::function<void()>& retablir) {
  bool applique = false;
  std::function<void(const Police&)> bouton;
  if ((options & optionspolice::appliquer) && appliquer)
    bouton = [&applique, &appliquer](const Police& p) {
      applique = true;
      appliquer(p);
    };
  std::optional<Police> choisie;
  if (g_repondeur) {
    Boite b;
    b.genre = Boite::ChoixPolice;
    b.titre = titre;
    b.style = options;
    b.defaut = initiale.police.family();
    b.appliquer = bouton;
    choisie = demander(b).police;
  } else {
    DialoguePolice d(initiale, titre, bouton);
    if (d.exec() == QDialog::Accepted) choisie = d.valeur();
  }
  if (!choisie && applique) {
    if (retablir) retablir();
    else appliquer(initiale);
  }
  return choisie;
}

namespace {

// The papers offered for a PDF file, with their French names; a printer's own
// papers take these names too where they are among them.
struct PapierConnu {
  QPageSize::PageSizeId id;
  const char* nom;
};
constexpr PapierConnu papiersconnus[] = {
    {QPageSize::A3, "A3"},         {QPageSize::A4, "A4"},           {QPageSize::A5, "A5"},
    {QPageSize::B5, "B5"},         {QPageSize::Letter, "Lettre US"}, {QPageSize::Legal, "Légal US"},
    {QPageSize::Executive, "Exécutif US"},
};

QString nompapier(const QPageSize& p) {
  for (const PapierConnu& c : papiersconnus)
    if (c.id == p.id()) return QString::fromUtf8(c.nom);
  return p.name();
}

// The printer's set-up, in French: the printer (or a PDF file), the paper, the
// orientation and the copies, written to the printer at OK only. It names no
// file: each print asks for its own. Esc and the close box answer Annuler.
class BoiteImprimante : public QDialog {
 public:
  BoiteImprimante(QPrinter& imprimante, const QString& titre, QWidget* parent)
      : QDialog(parent), imprimante_(imprimante) {
    setWindowTitle(titre);
    auto* v = new QVBoxLayout(this);
    auto* grille = new QGridLayout;
    nom_ = new QComboBox;
    nom_->setObjectName(QStringLiteral("imprimante"));
    nom_->addItems(QPrinterInfo::availablePrinterNames());
    nom_->addItem(QStringLiteral("Fichier PDF"));
    const bool pdf = imprimante.outputFormat() == QPrinter::PdfFormat;
    const int actuelle = nom_->findText(imprimante.printerName());
    nom_->setCurrentIndex(pdf || actuelle < 0 ? nom_->count() - 1 : actuelle);
    papier_ = new QComboBox;
    papier_->setObjectName(QStringLiteral("papier"));
    copies_ = new QSpinBox;
    copies_->setObjectName(QStringLiteral("copies"));
    copies_->setRange(1, 999);
    copies_->setValue(std::max(1, imprimante.copyCount()));
    const auto ligne = [&](int r, const QString& texte, QWidget* controle) {
      auto* l = new QLabel(texte);
      l->setBuddy(controle);
      grille->addWidget(l, r, 0);
      grille->addWidget(controle, r, 1);
    };
    ligne(0, QStringLiteral("&Imprimante :"), nom_);
    ligne(1, QStringLiteral("&Papier :"), papier_);
    auto* orientation = new QGroupBox(QStringLiteral("Orientation"));
    auto* ho = new QHBoxLayout(orientation);
    portrait_ = new QRadioButton(QStringLiteral("P&ortrait"));
    portrait_->setObjectName(QStringLiteral("portrait"));
    paysage_ = new QRadioButton(QStringLiteral("Pa&ysage"));
    paysage_->setObjectName(QStringLiteral("paysage"));
    ho->addWidget(portrait_);
    ho->addWidget(paysage_);
    (imprimante.pageLayout().orientation() == QPageLayout::Landscape ? paysage_ : portrait_)->setChecked(true);
    grille->addWidget(orientation, 2, 0, 1, 2);
    ligne(3, QStringLiteral("Nombre de &copies :"), copies_);
    v->addLayout(grille);
    v->addLayout(rangeeokannuler(this));
    remplirpapiers(imprimante.pageLayout().pageSize());
    // Its controls alone would leave the title bar too narrow for « Configuration de l'imprimante ».
    assezLargePourSonTitre(this, v);
    connect(nom_, &QComboBox::currentIndexChanged, this, [this] { remplirpapiers(papierchoisi()); });
    nom_->setFocus();
    devantdetout(this);
  }
  // OK pressed: the choices go to the printer.
  void accept() override {
    const bool plein = imprimante_.fullPage();
    if (surfichier()) {
      imprimante_.setOutputFormat(QPrinter::PdfFormat);
    } else {
      imprimante_.setOutputFormat(QPrinter::NativeFormat);
      imprimante_.setPrinterName(nom_->currentText());
    }
    imprimante_.setFullPage(plein);
    imprimante_.setPageSize(papierchoisi());
    imprimante_.setPageOrientation(paysage_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    imprimante_.setCopyCount(copies_->value());
    QDialog::accept();
  }
  void done(int r) override {
    repondue_ = true;
    QDialog::done(r);
  }
  // Whether a responder ran the box itself, which then answered by its buttons.
  bool repondue() const { return repondue_; }

 private:
  bool surfichier() const { return nom_->currentIndex() == nom_->count() - 1; }
  QPageSize papierchoisi() const {
    const int k = papier_->currentIndex();
    return k >= 0 && k < int(papiers_.size()) ? papiers_[size_t(k)] : imprimante_.pageLayout().pageSize();
  }
  // The papers of the printer chosen (a file takes the usual ones), `garder` chosen when it is one of them.
  void remplirpapiers(const QPageSize& garder) {
    papiers_.clear();
    if (!surfichier()) {
      for (const QPageSize& p : QPrinterInfo::printerInfo(nom_->currentText()).supportedPageSizes())
        if (p.isValid()) papiers_.push_back(p);
    }
    if (papiers_.empty())
      for (const PapierConnu& c : papiersconnus) papiers_.push_back(QPageSize(c.id));
    const auto trouve = std::find_if(papiers_.begin(), papiers_.end(),
                                     [&](const QPageSize& p) { return p.isEquivalentTo(garder); });
    if (trouve == papiers_.end() && garder.isValid()) papiers_.insert(papiers_.begin(), garder);
    const QSignalBlocker bloque(papier_);
    papier_->clear();
    int choisi = 0;
    for (size_t k = 0; k < papiers_.size(); ++k) {
      papier_->addItem(nompapier(papiers_[k]));
      if (papiers_[k].isEquivalentTo(garder)) choisi = int(k);
    }
    papier_->setCurrentIndex(choisi);
    // A file is written once, whatever the copies.
    copies_->setEnabled(!surfichier());
  }

  QPrinter& imprimante_;
  QComboBox* nom_;
  QComboBox* papier_;
  QSpinBox* copies_;
  QRadioButton* portrait_;
  QRadioButton* paysage_;
  std::vector<QPageSize> papiers_;
  bool repondue_ = false;
};

}  // namespace

bool configurerImprimante(QPrinter& imprimante, const QString& titre, QWidget* parent) {
  BoiteImprimante d(imprimante, titre, parent ? parent : ProprietaireBoites::parentboite());
  if (!g_repondeur) return d.exec() == QDialog::Accepted;
  // Scripted: OK is pressed on the box as it stands, unless the responder ran it.
  const Reponse r = demander({.genre = Boite::Imprimante, .texte = imprimante.printerName(), .titre = titre}, &d);
  if (d.repondue()) return d.result() == QDialog::Accepted;
  if (r.bouton != reponse::OK) return false;
  d.accept();
  return true;
}

int executerModal(QDialog* fenetre) {
  devantdetout(fenetre);
  if (g_repondeur) {
    Boite b;
    b.genre = Boite::Modale;
    b.texte = fenetre->objectName();
    b.titre = fenetre->windowTitle();
    return demander(b, fenetre).bouton;
  }
  return fenetre->exec();
}

void bip() { QApplication::beep(); }

}  // namespace ui
