// Page 3: the eight kinds of cell and their options, written by "Appliquer";
// the picture commands, the formula style and the separator act at once.
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/boutonimage.h"
#include "core/fenetrage.h"
#include "core/globales.h"
#include "core/images.h"
#include "core/messages.h"
#include "core/reglages.h"
#include "core/textes.h"
#include "gridservices/config2.h"
#include "gridservices/config2_outils.h"
#include "gridservices/grilles.h"
#include "gridservices/grilles_outils.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"

namespace {

// Grid type code of each position of the page.
constexpr std::array<int, 8> codestypes{typecellule::date,     typecellule::texte,  typecellule::heure,
                                        typecellule::monetaire, typecellule::nombre, typecellule::image,
                                        typecellule::liste,    typecellule::caseacocher};

QCheckBox* casetype(const QString& nom, const QString& texte) {
  auto* c = new QCheckBox(texte);
  c->setObjectName(nom);
  return c;
}

QRadioButton* optiontype(const QString& nom, const QString& texte) {
  auto* r = new QRadioButton(texte);
  r->setObjectName(nom);
  return r;
}

// The label also stores the choice: lbsymb_MouseUp and appliquertype look for the word "point" in
// it. That word must stay in the second wording and out of the heading and the first.
QString symboledecimal(bool virgule) {
  return QStringLiteral("Symbole décimal : ") + CRLF + (virgule ? QStringLiteral("La virgule") : QStringLiteral("Le point"));
}

// The first character of a trimmed box as its code; none when the box is empty.
std::optional<int> codeseparateur(const QLineEdit* e) {
  // Trimming makes a box of blanks count as empty, so a space cannot be the separator. "/" gives
  // 47; with no value the caller leaves the grid's separator as it is.
  const QString t = e->text().trimmed();
  if (t.isEmpty()) return std::nullopt;
  return int(t.at(0).unicode());
}

// The number a box holds ("12" or "12,5"); 0 when it holds none.
double valeurtype(const QString& texte) {
  bool ok = false;
  const double v = QString(texte.trimmed()).replace(u',', u'.').toDouble(&ok);
  return ok ? v : 0;
}

// Every cell of the grid's current cells, in row order.
template <class F>
void pourchaquecellule(const Grille& g, F&& f) {
  const bool bloc = g.BlockMode();
  int c1 = g.Col(), r1 = g.Row(), c2 = bloc ? g.Col2() : c1, r2 = bloc ? g.Row2() : r1;
  // A -1 at either end widens the columns to 1 up to MaxCols, and the test below does the same for
  // the rows. Column -1 with row 3 in a grid of 10 columns gives the ten cells of row 3.
  if (c1 == -1 || c2 == -1) {
    c1 = 1;
    c2 = g.MaxCols();
  }
  if (r1 == -1 || r2 == -1) {
    r1 = 1;
    r2 = g.MaxRows();
  }
  // The corners may come in either order: rows 5 and 2 are visited as 2, 3, 4, 5.
  for (int r = std::min(r1, r2); r <= std::max(r1, r2); ++r)
    for (int c = std::min(c1, c2); c <= std::max(c1, c2); ++c) f(c, r);
}

}  // namespace

// Builds the type buttons on the left, a stack of option panels, and a row for the currency symbol
// and the help. Clicking a type only calls voir, which changes what is shown; its options reach
// the grid when btstyl_ runs appliquertype.
QWidget* config2::construirepage3() {
  auto* page = new QWidget;
  auto* plan = new QGridLayout(page);
  auto* types = new QGroupBox(QStringLiteral("Type"));
  auto* gt = new QVBoxLayout(types);
  // Same order as codestypes: position i gives the label here, the type code there and the panel
  // in voir. A new kind must take the same place in all three.
  const char* noms[] = {"Date ", "Alphanumérique", "Heure ", "Monétaire", "Numérique", "Image", "Liste déroulante",
                        "Case à cocher"};
  for (int i = 0; i < 8; ++i) {
    optyp_[size_t(i)] = optiontype(QStringLiteral("optyp%1").arg(i), QString::fromUtf8(noms[i]));
    optyp_[size_t(i)]->setProperty("code", codestypes[size_t(i)]);
    gt->addWidget(optyp_[size_t(i)]);
    connect(optyp_[size_t(i)], &QRadioButton::clicked, this, [this, i] {
      int16_t p = int16_t(i);
      voir(p);
    });
  }
  btstyl_ = new QPushButton(QStringLiteral("Appliquer"));
  btstyl_->setObjectName(QStringLiteral("btstyl"));
  gt->addWidget(btstyl_);
  connect(btstyl_, &QPushButton::clicked, this, [this] { agir("\"btstyl_MouseUp\" de config2.", [this] { btstyl_MouseUp(); }); });
  plan->addWidget(types, 0, 0, 2, 1);

  cadd_ = new QStackedWidget;
  cadd_->setObjectName(QStringLiteral("cadd"));
  // Each call appends a panel, and the stack numbers them from 0: date 0, text 1, time 2, number
  // 3, picture 4, list 5, check box 6. Currency and number share panel 3, hence seven panels for
  // eight kinds.
  auto panneau = [this](QLayout* l) {
    auto* w = new QWidget;
    w->setLayout(l);
    cadd_->addWidget(w);
  };
  auto champ = [](const QString& nom, const QString& texte) {
    auto* e = new QLineEdit(texte);
    e->setObjectName(nom);
    e->setMaximumWidth(60);
    return e;
  };
  // Date.
  auto* gdate = new QGridLayout;
  mill_ = casetype(QStringLiteral("mill"), QStringLiteral("Millésime"));
  gdate->addWidget(mill_, 0, 0, 1, 2);
  const char* ordres[] = {"JJ-MM-AA", "MM-JJ-AA", "AA-MM-JJ"};
  auto* groupedate = new QWidget;
  auto* gd = new QVBoxLayout(groupedate);
  for (int i = 0; i < 3; ++i) {
    opd_[size_t(i)] = optiontype(QStringLiteral("opd%1").arg(i), QString::fromLatin1(ordres[i]));
    gd->addWidget(opd_[size_t(i)]);
  }
  gdate->addWidget(groupedate, 1, 0, 1, 2);
  txlt_[2] = champ(QStringLiteral("txlt2"), QStringLiteral("/"));
  gdate->addWidget(new QLabel(QStringLiteral("Séparateur")), 2, 0);
  gdate->addWidget(txlt_[2], 2, 1);
  gdate->setRowStretch(3, 1);
  panneau(gdate);
  // Text.
  auto* gtexte = new QGridLayout;
  chkml_ = casetype(QStringLiteral("chkml"), QStringLiteral("Multilignes"));
  gtexte->addWidget(chkml_, 0, 0, 1, 2);
  txlt_[0] = champ(QStringLiteral("txlt0"), QString());
  txlt_[0]->setToolTip(QStringLiteral("Longueur maximum du texte "));
  gtexte->addWidget(new QLabel(QStringLiteral("Longueur du texte")), 1, 0);
  gtexte->addWidget(txlt_[0], 1, 1);
  // The index is the grid's letter case code itself, read and written without change;
  // appliquertype also tests it for 0 and 2.
  const char* casses[] = {"Minuscules", "Indéterminées", "Majuscules"};
  auto* groupecasse = new QWidget;
  auto* gc = new QVBoxLayout(groupecasse);
  for (int i = 0; i < 3; ++i) {
    optp_[size_t(i)] = optiontype(QStringLiteral("optp%1").arg(i), QString::fromUtf8(casses[i]));
    gc->addWidget(optp_[size_t(i)]);
  }
  gtexte->addWidget(groupecasse, 2, 0, 1, 2);
  gtexte->setRowStretch(3, 1);
  panneau(gtexte);
  // Time.
  auto* gheure = new QGridLayout;
  seco_ = casetype(QStringLiteral("seco"), QStringLiteral("Afficher les secondes"));
  txlt_[1] = champ(QStringLiteral("txlt1"), QStringLiteral(":"));
  gheure->addWidget(seco_, 0, 0, 1, 2);
  gheure->addWidget(new QLabel(QStringLiteral("Séparateur")), 1, 0);
  gheure->addWidget(txlt_[1], 1, 1);
  gheure->setRowStretch(2, 1);
  panneau(gheure);
  // Currency and number.
  auto* gnombre = new QGridLayout;
  deci_ = new QScrollBar(Qt::Horizontal);
  deci_->setObjectName(QStringLiteral("deci"));
  deci_->setRange(0, 5);
  deci_->setValue(2);
  deci_->setMinimumWidth(80);
  lbdeci_ = new QLabel(QStringLiteral("2"));
  lbdeci_->setObjectName(QStringLiteral("lbdeci"));
  connect(deci_, &QScrollBar::valueChanged, lbdeci_, [this](int v) { lbdeci_->setText(QString::number(v)); });
  gnombre->addWidget(new QLabel(QStringLiteral("Décimales")), 0, 0);
  gnombre->addWidget(deci_, 0, 1);
  gnombre->addWidget(lbdeci_, 0, 2);
  negr_ = casetype(QStringLiteral("negr"), QStringLiteral("Nombres négatifs en rouge"));
  separa_ = casetype(QStringLiteral("separa"), QStringLiteral("Séparateur"));
  gnombre->addWidget(negr_, 1, 0, 1, 3);
  gnombre->addWidget(separa_, 2, 0, 1, 3);
  lbsymb_ = new BoutonImage;
  lbsymb_->setObjectName(QStringLiteral("lbsymb"));
  lbsymb_->setToolTip(QStringLiteral("Cliquez pour modifier"));
  gnombre->addWidget(lbsymb_, 3, 0, 1, 3);
  txf_ = new QLineEdit;
  txf_->setObjectName(QStringLiteral("txF"));
  gnombre->addWidget(new QLabel(QStringLiteral("Formule de calcul")), 4, 0);
  gnombre->addWidget(txf_, 4, 1, 1, 2);
  auto* mode = new QGroupBox(QStringLiteral("Mode"));
  auto* gm = new QHBoxLayout(mode);
  const char* styles[] = {"Défaut", "A1", "R1C1"};
  for (int i = 0; i < 3; ++i) {
    opf_[size_t(i)] = optiontype(QStringLiteral("OpF%1").arg(i), QString::fromUtf8(styles[i]));
    gm->addWidget(opf_[size_t(i)]);
    connect(opf_[size_t(i)], &QRadioButton::clicked, this,
            [this, i] { agir("\"OpF_MouseUp\" de config2.", [this, i] { OpF_MouseUp(i); }); });
  }
  gnombre->addWidget(mode, 5, 0, 1, 3);
  panneau(gnombre);
  // Picture.
  auto* gimage = new QVBoxLayout;
  const char* commandes[] = {"Charger une image depuis un fichier", "Coller une image depuis le presse papier",
                             "Effacer l'image"};
  const char* options[] = {"Centrer l'image", "Adapter l'image à la cellule", "Maintenir les proportions"};
  for (int i = 0; i < 3; ++i) {
    btpic_[size_t(i)] = new QPushButton(QString::fromUtf8(commandes[i]));
    btpic_[size_t(i)]->setObjectName(QStringLiteral("Btpic%1").arg(i));
    gimage->addWidget(btpic_[size_t(i)]);
    connect(btpic_[size_t(i)], &QPushButton::clicked, this,
            [this, i] { agir("\"Btpic_Click\" de config2.", [this, i] { Btpic_Click(i); }); });
  }
  for (int i = 0; i < 3; ++i) {
    chkpic_[size_t(i)] = casetype(QStringLiteral("chkpic%1").arg(i), QString::fromUtf8(options[i]));
    gimage->addWidget(chkpic_[size_t(i)]);
    // clicked fires on a user's click and not on setChecked, so liretypes can fill the boxes and
    // chkpic_MouseUp can untick one without coming back here.
    connect(chkpic_[size_t(i)], &QCheckBox::clicked, this, [this, i] { chkpic_MouseUp(i); });
  }
  gimage->addStretch();
  panneau(gimage);
  // List.
  auto* gliste = new QGridLayout;
  const char* listes[] = {"Editable", "Visible dans la cellule active", "Ajuster la liste au texte"};
  for (int i = 0; i < 3; ++i) {
    chkcb_[size_t(i)] = casetype(QStringLiteral("chkcb%1").arg(i), QString::fromUtf8(listes[i]));
    gliste->addWidget(chkcb_[size_t(i)], i, 0, 1, 2);
  }
  gcb_ = new Grille;
  gcb_->setObjectName(QStringLiteral("gcb"));
  gcb_->setMaxCols(1);
  gcb_->setMaxRows(25);
  gcb_->setColWidth(1, 2400);
  gcb_->setMinimumSize(180, 120);
  gliste->addWidget(gcb_, 3, 0);
  imt_ = imagesconfig2::bouton(QStringLiteral("imt"), QStringLiteral("Trier la liste ci-contre (Ascendant et descendant)"),
                               imagesconfig2::sens(false));
  gliste->addWidget(imt_, 3, 1, Qt::AlignTop);
  connect(imt_, &BoutonImage::relache, this, [this] { agir("\"imt_MouseUp\" de config2.", [this] { imt_MouseUp(); }); });
  panneau(gliste);
  // Check box.
  auto* gcase = new QGridLayout;
  txchk_ = new QLineEdit;
  txchk_->setObjectName(QStringLiteral("txchk"));
  gcase->addWidget(new QLabel(QStringLiteral("Texte de la case à cocher")), 0, 0);
  gcase->addWidget(txchk_, 1, 0);
  chk_[0] = casetype(QStringLiteral("chk0"), QStringLiteral("Texte à droite de la case"));
  chk_[1] = casetype(QStringLiteral("chk1"), QStringLiteral("Case cochée"));
  gcase->addWidget(chk_[0], 2, 0);
  gcase->addWidget(chk_[1], 3, 0);
  gcase->setRowStretch(4, 1);
  panneau(gcase);
  plan->addWidget(cadd_, 0, 1);

  // Currency only: its symbol; the help of currency and number.
  auto* monnaie = new QHBoxLayout;
  lbsym_ = new QLabel(QStringLiteral("Symbole monétaire"));
  lbsym_->setObjectName(QStringLiteral("lbsym"));
  txsym_ = champ(QStringLiteral("Txsym"), QStringLiteral("€"));
  txsym_->setFont(QFont(QStringLiteral("Arial")));
  chksym_ = casetype(QStringLiteral("chksym"), QStringLiteral("Afficher le symbole"));
  bt_[3] = imagesconfig2::bouton(QStringLiteral("bt3"), QStringLiteral("Aide  "), imagesconfig2::outil(3));
  // The casts give the list a single element type; pointers to different classes could not form
  // one initializer list.
  for (QWidget* w : {static_cast<QWidget*>(lbsym_), static_cast<QWidget*>(txsym_), static_cast<QWidget*>(chksym_),
                     static_cast<QWidget*>(bt_[3])})
    monnaie->addWidget(w);
  monnaie->addStretch();
  plan->addLayout(monnaie, 1, 1);
  lbsymb_->setText(symboledecimal(true));
  connect(lbsymb_, &BoutonImage::relache, this, [this] { lbsymb_MouseUp(); });
  connect(separa_, &QCheckBox::clicked, this, [this] { agir("\"separa_MouseUp\" de config2.", [this] { separa_MouseUp(); }); });
  // Last step, since voir uses the symbol row, the help button and the stack, which must all
  // exist. The page opens on the date.
  int16_t p = 0;
  voir(p);
  return page;
}

// Shows the symbol controls for currency, and the help for currency and number. A position outside
// 0 to 7 hides them all and leaves the stack on its panel. The argument is not changed, despite
// the reference.
void config2::voir(int16_t& position) {
  lbsym_->setVisible(position == 3);
  txsym_->setVisible(position == 3);
  chksym_->setVisible(position == 3);
  bt_[3]->setVisible(position == 3 || position == 4);
  // From 4 on the index drops by one because number shares the currency panel: 3 and 4 both give
  // panel 3, 5 gives 4 and 7 gives 6.
  if (position >= 0 && position < 8) cadd_->setCurrentIndex(position <= 3 ? position : position - 1);
}

// Fills the page from the grid, one aspect per call: step 6 reads the formula and its style, 8 the
// letter case, 9 the type, and any other step the options of the current type. The grid must be
// set before the call. Controls of the other types keep what they showed.
void config2::liretypes(int etape) {
  Grille& g = *grille_;
  if (etape == 6) {
    cocheroption(opf_, g.FormulaRefStyle());
    txf_->setText(g.Formula());
    return;
  }
  if (etape == 8) {
    cocheroption(optp_, g.TypeEditCharCase());
    return;
  }
  const int code = g.CellType();
  if (etape == 9) {
    // A type outside the eight selects none and keeps the panel shown.
    const auto it = std::find(codestypes.begin(), codestypes.end(), code);
    int16_t p = it == codestypes.end() ? -1 : int16_t(it - codestypes.begin());
    cocheroption(optyp_, p);
    if (p >= 0) voir(p);
    return;
  }
  switch (code) {
    case typecellule::texte:
      chkml_->setChecked(g.TypeEditMultiLine());
      txlt_[0]->setText(QString::number(g.TypeMaxEditLen()));
      break;
    case typecellule::heure:
      // A code of 0 or less leaves the box empty, and appliquertype skips an empty box, so
      // applying again does not touch that separator.
      txlt_[1]->setText(g.TypeTimeSeparator() > 0 ? QString(QChar(g.TypeTimeSeparator())) : QString());
      seco_->setChecked(g.TypeTimeSeconds());
      break;
    case typecellule::date:
      txlt_[2]->setText(g.TypeDateSeparator() > 0 ? QString(QChar(g.TypeDateSeparator())) : QString());
      mill_->setChecked(g.TypeDateCentury());
      // Formats count from 1 and buttons from 0: format 2 ticks button 1, MM-JJ-AA. appliquertype
      // adds the 1 back.
      cocheroption(opd_, g.TypeDateFormat() - 1);
      break;
    case typecellule::image:
      chkpic_[0]->setChecked(g.TypePictCenter());
      chkpic_[1]->setChecked(g.TypePictStretch());
      chkpic_[2]->setChecked(g.TypePictMaintainScale());
      break;
    case typecellule::liste: {
      chkcb_[0]->setChecked(g.TypeComboBoxEditable());
      chkcb_[1]->setChecked(g.ButtonDrawMode() == 1);
      chkcb_[2]->setChecked(g.TypeComboBoxWidth() == 1);
      const int n = g.TypeComboBoxCount();
      if (gcb_->MaxRows() < n) gcb_->setMaxRows(n);
      // Rows are added above but not removed, so those past the last item are blanked to wipe an
      // earlier list: 3 items in 25 rows fill rows 1 to 3 and empty 4 to 25. Items count from 0,
      // rows from 1.
      for (int j = 0; j < gcb_->MaxRows(); ++j) {
        QString t;
        if (j < n) {
          g.setTypeComboBoxIndex(j);
          t = g.TypeComboBoxString();
        }
        gcb_->SetText(1, j + 1, t);
      }
      break;
    }
    case typecellule::caseacocher:
      txchk_->setText(g.TypeCheckText());
      chk_[0]->setChecked(g.TypeCheckTextAlign() == 1);
      // The value is text; comparing it as a number accepts "1" and "1,0" alike, and an empty
      // value counts as unticked.
      chk_[1]->setChecked(valeurtype(g.Value()) == 1);
      break;
    default:
      if (code > 11) {
        const bool monnaie = code == typecellule::monetaire;
        lbsym_->setVisible(monnaie);
        txsym_->setVisible(monnaie);
        chksym_->setVisible(monnaie);
        separa_->setChecked(g.TypeNumberShowSep());
        // Keeps the value within the range of the bar: 8 decimals show as 5.
        deci_->setValue(std::clamp(g.TypeNumberDecPlaces(), 0, 5));
        if (monnaie) {
          txsym_->setText(g.TypeCurrencySymbol());
          chksym_->setChecked(g.TypeCurrencyShowSymbol());
        }
        negr_->setChecked(g.TypeNegRed());
        lbdeci_->setText(QString::number(deci_->value()));
        lbsymb_->setText(symboledecimal(g.TypeNumberDecimal() == QLatin1String(",")));
      }
      break;
  }
}

void config2::btstyl_MouseUp() {
  // Read before the question, so the answer concerns the type ticked at the click. A negative
  // index, with no button ticked, becomes 0, the date.
  const int16_t p = int16_t(std::max(0, optioncochee(optyp_)));
  if (G().enrreglages.avertissementtypes() != 0) {
    premierplan(this, -2);
    const int r = ui::msgbox(
        QStringLiteral("Attention, modifier le type d'une cellule peut avoir des effets non désirés sur les tris, la "
                       "forme, la présentation, etc...") +
            CRLF + CRLF + QStringLiteral("Pour ne plus afficher ce message, cliquez sur le bouton \"Annuler\".") + CRLF +
            CRLF + QStringLiteral("Voulez-vous continuer ?") + CRLF + CRLF,
        ui::style::OuiNonAnnuler | ui::style::Question | ui::style::DefautBouton2, QStringLiteral("Type des cellules"));
    premierplan(this, -1);
    // Annuler turns the warning off for later and still applies nothing now: only Oui passes the
    // next test.
    if (r == ui::reponse::Annuler) {
      modifierreglages([](ReglagesRec& r) { r.avertissementtypes() = 0; });
    }
    if (r != ui::reponse::Oui) return;
  }
  // Tested after the question, because appliquertype dereferences the pointer without a test of
  // its own.
  if (!grille_) return;
  appliquertype(p);
}

// Writes the chosen type, then the options that belong to it. The setters name no cell and act on
// the grid's current cells, which is why selectionbloc comes before them. The alignments are read
// before the type changes and put back at the end; the picture case, and the text case without a
// usable length, return before that.
void config2::appliquertype(int16_t position) {
  Grille& g = *grille_;
  grilles::marquerModifiee();
  const QString decimal = lbsymb_->text().contains(QLatin1String("point")) ? QStringLiteral(".") : QStringLiteral(",");
  selectionbloc(zonecible_);
  const int alignh = g.TypeHAlign(), alignv = g.TypeVAlign();
  const int code = optyp_[size_t(position)]->property("code").toInt();
  if (g.CellType() != code) g.setCellType(code);
  switch (code) {
    case typecellule::date: {
      g.setTypeDateCentury(mill_->isChecked());
      g.setTypeDateFormat(std::max(0, optioncochee(opd_)) + 1);
      if (const auto s = codeseparateur(txlt_[2])) g.setTypeDateSeparator(*s);
      // Read back after the write, it picks limits with the matching number of digits: eight with
      // the century, six without.
      const bool siecle = g.TypeDateCentury();
      g.setTypeDateMin(siecle ? QStringLiteral("01010001") : QStringLiteral("010101"));
      g.setTypeDateMax(siecle ? QStringLiteral("31122500") : QStringLiteral("311299"));
      break;
    }
    case typecellule::texte: {
      g.setTypeEditMultiLine(chkml_->isChecked());
      const double longueur = valeurtype(txlt_[0]->text());
      // Text that is not a number reads as 0 and stops here like an empty box. The type and the
      // multiline setting are written by then; the length and the letter case stay as they were.
      if (txlt_[0]->text().trimmed().isEmpty() || longueur <= 0) return;
      // The cap is applied to the double, before the conversion, because a huge number would not
      // fit an int: 50000 gives 32767, and "12,9" gives 12.
      g.setTypeMaxEditLen(int(std::min(longueur, 32767.0)));
      const int casse = std::max(0, optioncochee(optp_));
      g.setTypeEditCharCase(casse);
      // Cell by cell, so that a line break inside a cell stays where it is.
      pourchaquecellule(g, [&](int c, int r) {
        QString t;
        // This return leaves the lambda only: the cell is skipped and the walk goes on.
        if (!g.GetText(c, r, t)) return;
        const QString n = casse == 0 ? t.toLower() : casse == 2 ? t.toUpper() : formatnompropre(t.trimmed());
        if (n != t) g.SetText(c, r, n);
      });
      break;
    }
    case typecellule::heure:
      g.setTypeTimeSeconds(seco_->isChecked());
      if (const auto s = codeseparateur(txlt_[1])) g.setTypeTimeSeparator(*s);
      // The panel has no control for these settings: each time cell gets the 24-hour clock, the
      // limits 000000 to 240000 and the spin buttons.
      g.setTypeTime24Hour(true);
      g.setTypeTimeMin(QStringLiteral("000000"));
      g.setTypeTimeMax(QStringLiteral("240000"));
      g.setTypeSpin(true);
      break;
    case typecellule::liste: {
      g.setTypeComboBoxEditable(chkcb_[0]->isChecked());
      g.setButtonDrawMode(chkcb_[1]->isChecked() ? 1 : 0);
      g.setTypeComboBoxWidth(chkcb_[2]->isChecked() ? 1 : 0);
      // Only the chosen cells lose their items: the lists of the other cells stay.
      g.TypeComboBoxClear();
      QString elements;
      // Joins the items with tabs: rows "A", empty, "B" give "A", tab, "B", tab. Empty rows are
      // dropped, so gaps in the list close up.
      for (int r = 1; r <= gcb_->MaxRows(); ++r) {
        QString t;
        if (gcb_->GetText(1, r, t) && !t.isEmpty()) elements += t + QLatin1Char('\t');
      }
      g.setTypeComboBoxList(nettoyerchaine(elements));
      break;
    }
    case typecellule::image:
      // Only the way the picture is shown is written; Btpic_Click places or removes the picture
      // itself.
      g.setTypePictCenter(chkpic_[0]->isChecked());
      g.setTypePictStretch(chkpic_[1]->isChecked());
      g.setTypePictMaintainScale(chkpic_[2]->isChecked());
      return;
    case typecellule::caseacocher:
      g.setTypeCheckText(txchk_->text());
      g.setTypeCheckTextAlign(chk_[0]->isChecked() ? 1 : 0);
      g.setValue(chk_[1]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
      break;
    default:
      g.setTypeNumberDecimal(decimal);
      g.setTypeNumberDecPlaces(deci_->value());
      g.setTypeNegRed(negr_->isChecked());
      // The separator is written as a space in both cases; the next line decides whether it shows.
      g.setTypeNumberSeparator(QStringLiteral(" "));
      g.setTypeNumberShowSep(separa_->isChecked());
      if (code == typecellule::monetaire) {
        g.setTypeCurrencySymbol(txsym_->text());
        g.setTypeCurrencyShowSymbol(chksym_->isChecked());
      }
      // Cells without a formula keep their numbers when the box is empty.
      if (!g.Formula().isEmpty() || !txf_->text().isEmpty()) {
        // A formula already there has its text cleared before the new one is set. An empty box
        // then sets an empty formula, which is how a formula is removed from this page.
        if (!g.Formula().isEmpty()) g.setText(QString());
        g.setFormula(txf_->text());
        txf_->setText(g.Formula());
        g.Recalc();
      }
      break;
  }
  g.setTypeHAlign(alignh);
  g.setTypeVAlign(alignv);
}

// Button 0 loads a file, 1 pastes and 2 clears. The cell type is not changed here; that is left to
// appliquertype.
void config2::Btpic_Click(int i) {
  selectionbloc(zonecible_);
  grilles::marquerModifiee();
  Grille& g = *grille_;
  if (i == 0) {
    ui::DialogueFichier d;
    d.filtre = QStringLiteral(
        "WMF - Windows Metafile (*.wmf);;BMP - Windows Bitmap (*.bmp);;JPG - JPEG (*.jpg);;GIF - Graphics Interchange "
        "Format (*.gif);;ICO - Icônes (*.ico);;tous fichiers (*.*)");
    d.filtrechoisi = 5;
    const QString f = ui::fichierOuvrir(d);
    // An empty name means that no file was chosen. grille_ is tested again after the dialog
    // because g is only a reference to the grid it pointed to.
    if (f.isEmpty() || !grille_) return;
    QPixmap image;
    try {
      image = chargerimage(f);
    } catch (const std::exception& e) {
      // Metafiles are not read here: the message, and the cell keeps its picture.
      erreurimage(f, e);
      return;
    }
    g.setTypePictPicture(image);
  } else if (i == 1) {
    const QPixmap image = QGuiApplication::clipboard()->pixmap();
    // The clipboard gives a null pixmap when it holds no image. It must not be passed on, since a
    // null pixmap is what the last branch uses to clear the picture.
    if (!image.isNull()) g.setTypePictPicture(image);
  } else {
    g.setTypePictPicture(QPixmap());
  }
}

// Centring and stretching exclude each other, so ticking one unticks the other; both may stay off,
// and the third box is independent. The grid receives the three options from appliquertype.
void config2::chkpic_MouseUp(int i) {
  if (i == 0 && chkpic_[1]->isChecked()) chkpic_[1]->setChecked(false);
  if (i == 1 && chkpic_[0]->isChecked()) chkpic_[0]->setChecked(false);
}

void config2::OpF_MouseUp(int i) { grille_->setFormulaRefStyle(i); }

void config2::separa_MouseUp() {
  // Settled: the thousands-separator switch that "Appliquer" writes for currency and number.
  grille_->setTypeNumberShowSep(separa_->isChecked());
  grilles::marquerModifiee();
}

// Swaps the wording: a text with "point" gives the comma, otherwise the point. The grid learns of
// it in appliquertype.
void config2::lbsymb_MouseUp() { lbsymb_->setText(symboledecimal(lbsymb_->text().contains(QLatin1String("point")))); }

// Each click reverses the order kept in senstriliste_: 2 becomes 1, anything else becomes 2. Only
// the page's list is sorted; the cells receive the new order when the list type is applied. The
// icon follows the order just used.
void config2::imt_MouseUp() {
  senstriliste_ = int16_t(senstriliste_ == 2 ? 1 : 2);
  gcb_->Sort(-1, -1, -1, -1, 0, 1, senstriliste_);
  imt_->setPixmap(imagesconfig2::sens(senstriliste_ == 2));
}
