#include "platform/ui/dialogues.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/shell/aide.h"
#include "platform/ui/ecran.h"
#include "platform/ui/fichiersfr.h"

namespace ui {
namespace {

Repondeur* g_repondeur = nullptr;
int g_messages = 0;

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

// Our own box: Qt's closes on Help, this one keeps the box open while the topic shows.
class BoiteMessage : public QDialog {
 public:
  BoiteMessage(const QString& texte, int st, const QString& titre, const QString& fichierAide, int contexte)
      : QDialog(QApplication::activeWindow()) {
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
    // Esc and the close box answer Annuler where the box offers it, OK on a box
    // of OK alone; a question without either (Oui/Non ...) waits for its answer.
    for (const B& b : boutons)
      if (b.code == reponse::Annuler || boutons.size() == 1) fermeture_ = b.code;
  }
  void reject() override {
    if (fermeture_ != 0) done(fermeture_);
  }

 private:
  int fermeture_ = 0;  // 0: neither Esc nor the close box answers
};

class DialoguePolice : public QDialog {
 public:
  DialoguePolice(const Police& p, const QString& titre, const std::function<void(const Police&)>& appliquer)
      : QDialog(QApplication::activeWindow()), resultat(p) {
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
      const QColor c = QColorDialog::getColor(resultat.couleur, this);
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

void installerRepondeur(Repondeur* r) { g_repondeur = r; }
Repondeur* repondeur() { return g_repondeur; }

int nombremessages() { return g_messages; }

int msgbox(const QString& texte, int st, const QString& titre, const QString& fichierAide, int contexte) {
  ++g_messages;
  if (g_repondeur) {
    Boite b;
    b.genre = Boite::Message;
    b.texte = texte;
    b.titre = titre;
    b.style = st;
    b.contexte = contexte;
    b.defaut = fichierAide;
    return demander(b).bouton;
  }
  BoiteMessage m(texte, st, titre, fichierAide, contexte);
  return m.exec();
}

std::unique_ptr<QDialog> boitemessage(const QString& texte, int st, const QString& titre) {
  return std::make_unique<BoiteMessage>(texte, st, titre, QString(), 0);
}

QString inputbox(const QString& invite, const QString& titre, const QString& defaut) {
  return inputbox(invite, titre, defaut, QString(), 0);
}

QString inputbox(const QString& invite, const QString& titre, const QString& defaut, const QString& fichierAide,
                 int contexte) {
  if (g_repondeur) {
    Boite b;
    b.genre = Boite::Saisie;
    b.texte = invite;
    b.titre = titre;
    b.defaut = defaut;
    b.contexte = contexte;
    return demander(b).texte;
  }
  if (contexte == 0) {
    QInputDialog d(QApplication::activeWindow());
    d.setWindowTitle(titre.isEmpty() ? QStringLiteral("BRALO-II") : titre);
    d.setLabelText(QString(invite).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    d.setTextValue(defaut);
    d.setOkButtonText(QStringLiteral("OK"));
    d.setCancelButtonText(QStringLiteral("Annuler"));
    return d.exec() == QDialog::Accepted ? d.textValue() : QString();
  }
  // With a help topic: the Help button opens it while the box stays open.
  QDialog d(QApplication::activeWindow());
  d.setWindowTitle(titre.isEmpty() ? QStringLiteral("BRALO-II") : titre);
  auto* v = new QVBoxLayout(&d);
  v->addWidget(new QLabel(QString(invite).replace(QLatin1String("\r\n"), QLatin1String("\n"))));
  auto* saisie = new QLineEdit(defaut);
  v->addWidget(saisie);
  auto* h = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("OK"));
  auto* annuler = new QPushButton(QStringLiteral("Annuler"));
  auto* aide = new QPushButton(QStringLiteral("Aide"));
  ok->setDefault(true);
  for (QPushButton* b : {ok, annuler, aide}) h->addWidget(b);
  v->addLayout(h);
  QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
  QObject::connect(annuler, &QPushButton::clicked, &d, &QDialog::reject);
  QObject::connect(aide, &QPushButton::clicked, &d, [fichierAide, contexte] { shell::afficherRubrique(fichierAide, contexte); });
  return d.exec() == QDialog::Accepted ? saisie->text() : QString();
}

namespace {
QString dialogueFichier(Boite::Genre g, const QString& titre, const QString& filtre, const QString& depart) {
  if (g_repondeur) {
    Boite b;
    b.genre = g;
    b.titre = titre;
    b.filtre = filtre;
    b.defaut = depart;
    return demander(b).texte;
  }
  QFileDialog f(QApplication::activeWindow(), titre, depart, filtre);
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
  if (f.exec() != QDialog::Accepted || f.selectedFiles().isEmpty()) return QString();
  return f.selectedFiles().constFirst();
}
}  // namespace

QString fichierOuvrir(const QString& titre, const QString& filtre, const QString& depart) {
  return dialogueFichier(Boite::FichierOuvrir, titre, filtre, depart);
}
QString fichierEnregistrer(const QString& titre, const QString& filtre, const QString& depart) {
  return dialogueFichier(Boite::FichierEnregistrer, titre, filtre, depart);
}
namespace {
QString avecExtension(const QString& nom, const QString& extension) {
  if (nom.isEmpty() || extension.isEmpty() || !QFileInfo(nom).suffix().isEmpty()) return nom;
  return nom + QLatin1Char('.') + extension;
}

QString dialogueFichier(Boite::Genre g, const DialogueFichier& d) {
  if (g_repondeur) {
    Boite b;
    b.genre = g;
    b.titre = d.titre;
    b.filtre = d.filtre;
    b.defaut = d.nom;
    b.dossier = d.dossier;
    b.extension = d.extension;
    b.demanderRemplacement = d.demanderRemplacement;
    return avecExtension(demander(b).texte, d.extension);
  }
  QFileDialog f(QApplication::activeWindow(), d.titre);
  franciser(f);
  f.setAcceptMode(g == Boite::FichierOuvrir ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  f.setFileMode(g == Boite::FichierOuvrir ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  f.setNameFilter(d.filtre);
  const QStringList filtres = f.nameFilters();
  if (d.filtrechoisi > 0 && d.filtrechoisi < filtres.size()) f.selectNameFilter(filtres.at(d.filtrechoisi));
  f.setDefaultSuffix(d.extension);
  f.setOption(QFileDialog::DontConfirmOverwrite, !d.demanderRemplacement);
  const QFileInfo nom(d.nom);
  const QString dossierNom = d.nom.contains(QLatin1Char('/')) ? nom.absolutePath() : QString();
  f.setDirectory(!dossierNom.isEmpty() && QFileInfo(dossierNom).isDir() ? dossierNom : d.dossier);
  f.selectFile(nom.fileName());
  if (f.exec() != QDialog::Accepted || f.selectedFiles().isEmpty()) return QString();
  return f.selectedFiles().constFirst();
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
  const QColor c = QColorDialog::getColor(initiale, QApplication::activeWindow(), titre);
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

bool configurerImprimante(QPrinter& imprimante, const QString& titre, QWidget* parent) {
  if (g_repondeur) {
    Boite b;
    b.genre = Boite::Imprimante;
    b.texte = imprimante.printerName();
    b.titre = titre;
    return demander(b).bouton == reponse::OK;
  }
  QPrintDialog d(&imprimante, parent ? parent : QApplication::activeWindow());
  d.setWindowTitle(titre);
  return d.exec() == QDialog::Accepted;
}

int executerModal(QDialog* fenetre) {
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
