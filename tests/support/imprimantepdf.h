#pragma once
// The printer a test gives the program in place of the system's: a PDF file.
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QString>
#include <functional>
#include <memory>

inline std::function<std::unique_ptr<QPrinter>()> imprimantepdf(
    const QString& pdf, QPrinter::PrinterMode mode = QPrinter::HighResolution) {
  return [pdf, mode] {
    auto p = std::make_unique<QPrinter>(mode);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(pdf);
    return p;
  };
}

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
