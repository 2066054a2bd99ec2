/*
 * Carries out a print from a drawing callback, on paper or into a PDF file. The public imprimer
 * sets the owner of the boxes, then the printer's output format picks the route: versfichier
 * paints into memory and saves the bytes at the end, surimprimante paints on the device and then
 * puts its settings back. Both routes run the caller's pret before the painter begins, and both
 * report a failure through echec, which shows the box and gives the result to return. Windows and
 * text documents are printed by callbacks handed to that same function.
 */
#include "platform/grille/imprimante.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <QTextFrame>
#include <QWidget>

#include "platform/ui/dialogues.h"
#include "socle/ecrituresure.h"
#include "socle/erreur.h"

namespace impression {

namespace {

const QString CRLF = QStringLiteral("\r\n");

Issue echec(const QString& cible, const QString& raison, bool commencee = false) {
  ui::msgbox(messageechec(cible, raison, commencee), ui::style::Exclamation, QStringLiteral("BRALO-II"));
  return Issue::echouee;
}

// The PDF file of this print: asked for on the program's printer, proposing the last one.
QString fichierpdf(QPrinter& sur) {
  QString fichier = sur.outputFileName();
  // Printers are told apart by address: on the program's own one a known file name is only a
  // proposal, and the question is still asked.
  if (&sur != &imprimante() && !fichier.isEmpty()) return fichier;
  ui::DialogueFichier d;
  d.titre = QStringLiteral("Imprimer dans un fichier PDF");
  d.filtre = QStringLiteral("PDF (*.pdf)");
  d.nom = fichier.isEmpty() ? QStringLiteral("Impression.pdf") : fichier;
  // Where the box opens when the name has no folder of its own, or its folder is gone.
  d.dossier = QDir::currentPath();
  d.extension = QStringLiteral("pdf");
  d.demanderRemplacement = true;
  fichier = ui::fichierEnregistrer(d);
  if (!fichier.isEmpty()) sur.setOutputFileName(fichier);  // proposed at the next print
  return fichier;
}

// Works on a copy of the printer's layout, so the PDF route has nothing to put back on the printer
// afterwards.
QPageLayout miseenpage(const QPrinter& sur, const Travail& t) {
  QPageLayout l = sur.pageLayout();
  if (t.orientation) l.setOrientation(*t.orientation);
  l.setMode(t.pleinepage ? QPageLayout::FullPageMode : QPageLayout::StandardMode);
  return l;
}

// The file question comes before pret, so a cancelled print has changed nothing for the caller.
// The target file is written only after the last page is drawn and the painter has ended.
Issue versfichier(const Pages& pages, const Travail& t, QPrinter& sur) {
  const QString fichier = fichierpdf(sur);
  if (fichier.isEmpty()) return Issue::annulee;
  if (t.pret) t.pret();
  const QString dossier = QFileInfo(fichier).absolutePath();
  // Checked ahead of the drawing, so a missing folder is reported without preparing a single page.
  if (!QFileInfo(dossier).isDir())
    return echec(fichier, QStringLiteral("Le dossier ") + QDir::toNativeSeparators(dossier) +
                              QStringLiteral(" n'existe pas."));
  QBuffer tampon;
  tampon.open(QIODevice::WriteOnly);
  {
    // The inner block destroys the painter, then the writer, so nothing writes to the buffer any
    // more when its bytes are taken.
    QPdfWriter pdf(&tampon);
    pdf.setCreator(QStringLiteral("BRALO-II"));
    pdf.setResolution(sur.resolution());
    pdf.setPageLayout(miseenpage(sur, t));
    QPainter p;
    if (!p.begin(&pdf)) return echec(fichier, QStringLiteral("Le document ne peut pas être préparé."));
    const bool dessine = pages(p, pdf, pdf.resolution());
    // end() stands first in the test so that the painter is closed even when the callback reported
    // a failure.
    if (!p.end() || !dessine) return echec(fichier, QStringLiteral("Une page n'a pas pu être préparée."));
  }
  try {
    ecrituresure::remplacer(fichier, tampon.data());
  } catch (const ErreurExecution& e) {
    return echec(fichier, erreurs::raison(e), true);
  }
  return Issue::imprimee;
}

Issue surimprimante(const Pages& pages, const Travail& t, QPrinter& sur) {
  // The set-up's choices stay the printer's: this print's own are put back after it.
  const QPageLayout avant = sur.pageLayout();
  const bool pleineavant = sur.fullPage();
  sur.setFullPage(t.pleinepage);
  if (t.orientation) sur.setPageOrientation(*t.orientation);
  if (t.pret) t.pret();
  QPainter p;
  bool fait = p.begin(&sur);
  if (fait) {
    fait = pages(p, sur, sur.resolution());
    // With end() on the left it runs even when the drawing failed; the other way round, the short
    // circuit would skip it.
    fait = p.end() && fait;
  }
  // Reached on success and on failure alike, and only once the painter has ended.
  sur.setPageLayout(avant);
  sur.setFullPage(pleineavant);
  if (!fait) return echec(sur.printerName(), QStringLiteral("L'imprimante n'a pas accepté le document."));
  return Issue::imprimee;
}

}  // namespace

QPrinter& imprimante() {
  static QPrinter* p = [] {
    auto* q = new QPrinter(QPrinter::ScreenResolution);
    q->setFullPage(true);
    // The PDF format chosen here is what later sends imprimer down the file route.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
      q->setOutputFormat(QPrinter::PdfFormat);
      q->setPageSize(QPageSize(QPageSize::A4));
    }
    return q;
  }();
  return *p;
}

QString messageechec(const QString& cible, const QString& raison, bool commencee) {
  return (commencee ? QStringLiteral("L'impression n'a pas été enregistrée.")
                    : QStringLiteral("L'impression n'a pas pu commencer.")) +
         CRLF + CRLF + QDir::toNativeSeparators(cible) + CRLF +
         raison;
}

Issue imprimer(const Pages& pages, const Travail& travail, QPrinter* sur) {
  // Held for the whole print: once the file box has closed, no window may be active.
  std::optional<ui::ProprietaireBoites> proprietaire;
  if (travail.fenetre) proprietaire.emplace(travail.fenetre);
  QPrinter& p = sur ? *sur : imprimante();
  if (p.outputFormat() == QPrinter::PdfFormat) return versfichier(pages, travail, p);
  return surimprimante(pages, travail, p);
}

Issue imprimerfenetre(QWidget* fenetre, const std::function<void()>& preparer, const std::function<void()>& remettre) {
  if (!fenetre) return Issue::annulee;
  bool prepare = false;
  Travail t;
  t.fenetre = fenetre;
  // Records that the print went ahead, even without a preparer, so that remettre is called on a
  // later failure but not after a cancelled file question.
  t.pret = [&] {
    prepare = true;
    if (preparer) preparer();
  };
  const Issue issue = imprimer(
      [fenetre](QPainter& p, QPagedPaintDevice& page, int dpi) {
        // Grabbed inside the callback, which runs after pret, so the image shows the look that
        // preparer gave.
        const QPixmap image = fenetre->grab();
        const QRect zone = page.pageLayout().paintRectPixels(dpi);
        QSize taille = image.size();
        // A small image is enlarged as well. A 600 x 1200 image in a 1000 x 1500 area becomes 750
        // x 1500 and is drawn (1000 - 750) / 2 = 125 units from the left.
        taille.scale(zone.size(), Qt::KeepAspectRatio);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(QRect(QPoint((zone.width() - taille.width()) / 2, 0), taille), image);
        return true;
      },
      t);
  if (prepare && remettre) remettre();
  return issue;
}

Issue imprimerdocument(QTextDocument& d, const Travail& travail) {
  return imprimer(
      [&d](QPainter& p, QPagedPaintDevice& page, int dpi) {
        // Set before the page size, so that the text is measured with the device's resolution when
        // the page count is worked out.
        d.documentLayout()->setPaintDevice(&page);
        // 2 cm, counted at 96 dpi: the layout scales it to the device, as it does the fonts.
        QTextFrameFormat f = d.rootFrame()->frameFormat();
        f.setMargin(2 / 2.54 * 96);
        d.rootFrame()->setFrameFormat(f);
        const QSizeF zone = page.pageLayout().paintRectPixels(dpi).size();
        d.setPageSize(zone);
        for (int k = 0; k < d.pageCount(); ++k) {
          // The begun painter already stands on the first page, so a new one is asked for only
          // from the second on.
          if (k > 0 && !page.newPage()) return false;
          p.save();
          // The document is one tall strip cut into pages: with a height of 1000, k = 2 moves it
          // up by 2000 and draws the band from 2000 to 3000.
          p.translate(0, -k * zone.height());
          d.drawContents(&p, QRectF(QPointF(0, k * zone.height()), zone));
          p.restore();
        }
        d.documentLayout()->setPaintDevice(nullptr);
        return true;
      },
      travail);
}

}  // namespace impression
