/*
 * Builds the access-code dialog and passes what is typed to a Verrou, then carries out the Suite
 * it answers with: beep, prompt, notice, refusal, closing or clearing. The constructor makes the
 * widgets and then runs ouverture(), which creates the Verrou that valider() and fermeture()
 * share. Enter and the button meet in valider(), while the two boxes and their labels meet in
 * option_Click(), which changes only the prompt and the focus. The text in tx_ is shared state
 * too, since the closing check reads it again.
 */
#include "welcome/sesam.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/codeacces.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/textes.h"
#include "platform/ui/dialogues.h"

namespace {

// The label belongs to its parent, so callers may drop the returned pointer. Word wrap lets a long
// prompt run over several lines within the fixed rectangle.
QLabel* etiquettesesam(QWidget* parent, const QString& texte, const QRect& place) {
  auto* e = new QLabel(texte, parent);
  e->setGeometry(place);
  e->setWordWrap(true);
  return e;
}

}  // namespace

sesam::sesam() : FenetreDialogue(QStringLiteral("sesam")) {
  setWindowTitle(QStringLiteral("Code d'accès à BRALO-II"));
  setFixedSize(430, 300);
  zonetexture(this, 120, 1);

  lb_ = etiquettesesam(this, QString(), QRect(20, 16, 390, 44));
  lb_->setObjectName(QStringLiteral("lb"));
  QFont gras = lb_->font();
  gras.setBold(true);
  lb_->setFont(gras);

  tx_ = new QLineEdit(this);
  tx_->setObjectName(QStringLiteral("tx"));
  tx_->setGeometry(20, 66, 290, 26);
  tx_->setEchoMode(QLineEdit::Password);
  tx_->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));

  bti_ = new BoutonImage(QStringLiteral("Valider"), this);
  bti_->setObjectName(QStringLiteral("bti"));
  bti_->setGeometry(322, 64, 88, 30);
  bti_->setAlignment(Qt::AlignCenter);
  bti_->setFrameShape(QFrame::Panel);
  bti_->setFrameShadow(QFrame::Raised);
  bti_->setToolTip(QStringLiteral("Valider"));

  etiquettesesam(this, QStringLiteral("Veillez au respect des majuscules/minuscules, des caractères spéciaux, Etc.etc..."),
                 QRect(20, 100, 390, 34));

  // The box carries no text of its own; its caption is a separate label, which is why
  // eventFilter() has to make that label clickable.
  chkm_ = new QCheckBox(this);
  chkm_->setObjectName(QStringLiteral("chkm"));
  chkm_->setGeometry(20, 142, 20, 20);
  chlm_ = etiquettesesam(this, QStringLiteral("Modifier le mot de passe  "), QRect(44, 142, 300, 20));
  chlm_->setObjectName(QStringLiteral("chlm"));
  chks_ = new QCheckBox(this);
  chks_->setObjectName(QStringLiteral("chks"));
  chks_->setGeometry(20, 168, 20, 20);
  chls_ = etiquettesesam(this, QStringLiteral("Supprimer le mot de passe  "), QRect(44, 168, 300, 20));
  chls_->setObjectName(QStringLiteral("chls"));

  auto* attention = etiquettesesam(this, QStringLiteral("Attention !!!"), QRect(20, 204, 390, 20));
  attention->setFont(gras);
  QPalette rouge = attention->palette();
  rouge.setColor(QPalette::WindowText, QColor(192, 0, 0));
  attention->setPalette(rouge);
  auto* oubli = etiquettesesam(this, QStringLiteral("Code oublié = Programme bloqué"), QRect(20, 226, 390, 20));
  oubli->setFont(gras);
  oubli->setPalette(rouge);

  connect(tx_, &QLineEdit::returnPressed, this,
          [this] { souspiege(QStringLiteral("\"tx_KeyPress\" de sesam"), [this] { valider(); }); });
  connect(bti_, &BoutonImage::clic, this,
          [this] { souspiege(QStringLiteral("\"bti_MouseUp\" de sesam"), [this] { valider(); }); });
  // The two options exclude each other.
  connect(chkm_, &QCheckBox::toggled, this, [this](bool oui) {
    // Unticking the other box emits its toggled(false), which does nothing here, so the two
    // handlers cannot call each other in a loop.
    if (oui) chks_->setChecked(false);
  });
  connect(chks_, &QCheckBox::toggled, this, [this](bool oui) {
    if (oui) chkm_->setChecked(false);
  });
  // clicked comes only from the user's action on the box, not from setChecked(), so the automatic
  // unticking of the other box does not replace the prompt.
  connect(chkm_, &QCheckBox::clicked, this, [this] { option_Click(codesesam::Option::modifier); });
  connect(chks_, &QCheckBox::clicked, this, [this] { option_Click(codesesam::Option::supprimer); });
  chlm_->installEventFilter(this);
  chls_->installEventFilter(this);

  // Comes last because ouverture() enables, moves and fills the widgets created above.
  souspiege(QStringLiteral("\"Form_Load\" de sesam"), [this] { ouverture(); });
}

sesam::~sesam() = default;

void sesam::ouverture() {
  verrou_ = std::make_unique<codesesam::Verrou>();
  const bool stocke = verrou_->codeactuel();
  // With no code stored there is nothing to change or remove, so both boxes and their labels are
  // disabled together.
  for (QWidget* w : {static_cast<QWidget*>(chkm_), static_cast<QWidget*>(chks_), static_cast<QWidget*>(chlm_),
                     static_cast<QWidget*>(chls_)})
    w->setEnabled(stocke);
  chargericone(2, bti_, QStringLiteral("H_arrow.cur"));
  QString invite = codesesam::inviteouverture(stocke);
  // A field that no typed code can match: the only way out is the settings file.
  if (codeaccesillisible()) {
    // The extra notice needs 30 more pixels: the prompt grows from 44 to 74, the other widgets
    // move down by as much, and the window goes from 300 to 330 high.
    lb_->setFixedHeight(44 + 30);
    for (QWidget* w : findChildren<QWidget*>())
      if (w != lb_) w->move(w->x(), w->y() + 30);
    setFixedHeight(height() + 30);
    invite += CRLF + QStringLiteral("(Le code enregistré est illisible : pour débloquer BRALO-II, supprimez le fichier ") +
              codesesam::fichierreglages() + QLatin1Char(')');
  }
  lb_->setText(invite);
  curseurnormal();
}

void sesam::valider() {
  // Removal is tested first, but the boxes exclude each other, so at most one option is ticked;
  // with neither, the plain entry is validated.
  const codesesam::Option option = chks_->isChecked()   ? codesesam::Option::supprimer
                                   : chkm_->isChecked() ? codesesam::Option::modifier
                                                        : codesesam::Option::aucune;
  // The digest takes a moment to compute.
  curseurattente();
  const codesesam::Suite s = verrou_->valider(tx_->text(), option);
  curseurnormal();
  if (s.bip) ui::bip();
  // An empty prompt in the answer means the one on display stays.
  if (!s.invite.isEmpty()) lb_->setText(s.invite);
  // Shown while the event loops still run: the end that follows quits them.
  if (!s.avis.isEmpty()) ui::msgbox(s.avis, ui::style::OK | ui::style::Exclamation, windowTitle());
  if (s.refuser) refuseracces();
  // Returns before the field can be cleared: fermeture() checks the text still in tx_, so emptying
  // it first would make that check judge an empty entry.
  if (s.fermer) {
    done(QDialog::Accepted);
    return;
  }
  if (s.vider) tx_->clear();
  tx_->setFocus();
}

void sesam::option_Click(codesesam::Option option) {
  // The prompt on display is passed along with the option, so the new one may depend on it.
  lb_->setText(codesesam::inviteoption(lb_->text(), option));
  tx_->setFocus();
}

bool sesam::eventFilter(QObject* objet, QEvent* e) {
  // Testing chlm_ alone is enough for both labels, since ouverture() gives all four option widgets
  // the same enabled state.
  if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
      (objet == chlm_ || objet == chls_) && chlm_->isEnabled()) {
    QCheckBox* boite = objet == chlm_ ? chkm_ : chks_;
    boite->setChecked(!boite->isChecked());
    // setChecked() does not emit clicked, so the prompt has to be updated here by hand. Unticking
    // through the label also passes by here, as it does with the box.
    option_Click(objet == chlm_ ? codesesam::Option::modifier : codesesam::Option::supprimer);
    return true;
  }
  return FenetreDialogue::eventFilter(objet, e);
}

// Judges the text in tx_ at the moment of closing, whether or not valider() ran before.
void sesam::fermeture() {
  if (!verrou_->sortiepermise(tx_->text())) refuseracces();
}
