#pragma once
// The printer a test gives the program in place of the system's: a PDF file.
#include <QPrinter>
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
