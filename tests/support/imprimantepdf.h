#pragma once
// What a test prints: the program's printer as on a machine without one, and
// the printed PDF read back.
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QString>

#include "platform/grille/imprimante.h"

// The program's printer as on a machine without one: PDF output, no file named
// yet, A4 upright; put back as it was when this goes. Each print then asks for
// its file, which the test's responder answers.
class SansImprimante {
 public:
  SansImprimante() : p_(impression::imprimante()), avant_(p_.pageLayout()), format_(p_.outputFormat()),
                     fichier_(p_.outputFileName()) {
    p_.setOutputFormat(QPrinter::PdfFormat);
    p_.setOutputFileName(QString());
    p_.setPageSize(QPageSize(QPageSize::A4));
    p_.setPageOrientation(QPageLayout::Portrait);
  }
  ~SansImprimante() {
    p_.setOutputFormat(format_);
    p_.setOutputFileName(fichier_);
    p_.setPageLayout(avant_);
  }
  SansImprimante(const SansImprimante&) = delete;
  SansImprimante& operator=(const SansImprimante&) = delete;

 private:
  QPrinter& p_;
  QPageLayout avant_;
  QPrinter::OutputFormat format_;
  QString fichier_;
};

// The text of a printed PDF, its pages split by form feeds (pdftotext -layout).
inline QString textepdf(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  return p.waitForFinished(60000) ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

// The first page of a printed PDF as a picture (pdftoppm), null when there is none.
inline QImage pagepdf(const QString& pdf, int dpi = 50) {
  const QString base = pdf + QStringLiteral("-page");
  QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                                 QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
                                                 pdf, base});
  return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}
