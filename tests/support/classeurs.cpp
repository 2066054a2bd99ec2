/*
 * Builds small workbooks as named parts in memory, zips them to a file, and reads workbooks back
 * through a python3 process or from resources compiled into the binary. Rows go through feuille,
 * its document through classeurMinimal, and the resulting entries through ecrireZip. Failures are
 * reported as gtest failures, so the helpers that write, run or load something belong inside a
 * running test.
 */
#include "support/classeurs.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <gtest/gtest.h>
#include <zip.h>

// The fixtures are compiled into the support library, whose resource nobody else references.
static void chargerFixtures() { Q_INIT_RESOURCE(classeursxls); }

namespace classeurs {

// Replaces a file already there and writes the entries in the order given. A failed ASSERT leaves
// this function only: the calling test goes on unless it checks for the failure itself.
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

// The rows go in as they are, with nothing escaped, so the caller must pass well-formed XML.
QByteArray feuille(const QByteArray& lignes) {
  return R"(<?xml version="1.0" encoding="UTF-8"?>)"
         R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
         lignes + "</sheetData></worksheet>";
}

// The sheet is found through rId1: the workbook names that id, the relationships turn it into a
// target relative to xl/, hence xl/worksheets/sheet1.xml. The three must change together.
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

// With -c, sys.argv[0] is "-c" itself, so the script finds the file in sys.argv[1].
QByteArray executerpython(const QString& script, const QString& fichier) {
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, fichier});
  EXPECT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return p.readAllStandardOutput();
}

// Only the first sheet's rows are read: a sheet F with one row holding 1 and 2 gives [["F"], [1,
// 2]]. A value json.dumps cannot write, such as a date, makes the script and so the test fail.
QJsonArray lireParOpenpyxl(const QString& fichier) {
  return QJsonDocument::fromJson(executerpython(QStringLiteral("import json, sys, openpyxl\n"
                                                               "wb = openpyxl.load_workbook(sys.argv[1])\n"
                                                               "ws = wb.worksheets[0]\n"
                                                               "print(json.dumps([wb.sheetnames] + [list(r) for r in "
                                                               "ws.iter_rows(values_only=True)]))\n"),
                                                fichier))
      .array();
}

QByteArray fixture(const QString& nom) {
  // The static's initializer registers the resource once, before the first file is opened.
  static const bool charge = (chargerFixtures(), true);
  (void)charge;
  QFile f(QStringLiteral(":/classeurs/") + nom);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nom.toStdString();
  return f.readAll();
}

}  // namespace classeurs
