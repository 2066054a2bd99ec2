#include "support/classeurs.h"

#include <QFile>
#include <gtest/gtest.h>
#include <zip.h>

namespace classeurs {

void ecrireZip(const QString& fichier, const Entrees& entrees) {
  zipFile z = zipOpen64(QFile::encodeName(fichier).constData(), APPEND_STATUS_CREATE);
  ASSERT_NE(z, nullptr);
  for (const auto& [nom, octets] : entrees) {
    zip_fileinfo info{};
    ASSERT_EQ(zipOpenNewFileInZip64(z, nom.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                    Z_BEST_SPEED, 1),
              ZIP_OK);
    ASSERT_EQ(zipWriteInFileInZip(z, octets.constData(), unsigned(octets.size())), ZIP_OK);
    ASSERT_EQ(zipCloseFileInZip(z), ZIP_OK);
  }
  ASSERT_EQ(zipClose(z, nullptr), ZIP_OK);
}

QByteArray feuille(const QByteArray& lignes) {
  return R"(<?xml version="1.0" encoding="UTF-8"?>)"
         R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
         lignes + "</sheetData></worksheet>";
}

Entrees classeurMinimal(const QByteArray& document) {
  return {
      {"xl/workbook.xml",
       R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
       R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
       R"(<sheets><sheet name="F" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
      {"xl/_rels/workbook.xml.rels",
       R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
       R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" )"
       R"(Target="worksheets/sheet1.xml"/></Relationships>)"},
      {"xl/worksheets/sheet1.xml", document},
  };
}

}  // namespace classeurs
