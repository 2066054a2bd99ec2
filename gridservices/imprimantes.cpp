#include "gridservices/imprimantes.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include "platform/grille/impressiongrille.h"

std::function<std::unique_ptr<QPrinter>()> imprimantedessai;

std::unique_ptr<QPrinter> imprimantepardefaut() {
  if (imprimantedessai) return imprimantedessai();
  const QPrinterInfo defaut = QPrinterInfo::defaultPrinter();
  if (!defaut.isNull()) return std::make_unique<QPrinter>(defaut, QPrinter::HighResolution);
  // No printer: a PDF file, as a grid's print makes one, with the paper of the
  // printer set-up and the file named there, or else asked for now.
  const QPrinter& programme = impression::imprimante();
  auto pdf = std::make_unique<QPrinter>(QPrinter::HighResolution);
  pdf->setOutputFormat(QPrinter::PdfFormat);
  pdf->setPageSize(programme.pageLayout().pageSize());
  pdf->setPageOrientation(programme.pageLayout().orientation());
  pdf->setOutputFileName(programme.outputFormat() == QPrinter::PdfFormat ? programme.outputFileName() : QString());
  if (!impression::destinationprete(*pdf)) return nullptr;
  return pdf;
}

QPrinter* imprimantecourante(std::unique_ptr<QPrinter>& garde) {
  garde = imprimantepardefaut();
  if (!garde) return nullptr;
  // A test's printer, or the PDF file that stands in for a missing printer.
  if (imprimantedessai || garde->outputFormat() == QPrinter::PdfFormat) return garde.get();
  return &impression::imprimante();
}

bool imprimerimagefenetre(QWidget* fenetre, QPrinter& imprimante) {
  if (!fenetre) return false;
  const QPixmap image = fenetre->grab();
  QPainter p;
  if (!p.begin(&imprimante)) return false;
  const QRect page = p.viewport();
  QSize taille = image.size();
  taille.scale(page.size(), Qt::KeepAspectRatio);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawPixmap(QRect(QPoint((page.width() - taille.width()) / 2, 0), taille), image);
  return p.end();
}
