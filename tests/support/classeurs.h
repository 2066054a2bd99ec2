#pragma once
// Small workbooks built by hand for the import tests: a zip of named entries
// and the least parts that make a workbook with one sheet; what a real reader
// finds in a workbook; and the binary workbooks kept as fixtures.
#include <QByteArray>
#include <QJsonArray>
#include <QString>
#include <utility>
#include <vector>

namespace classeurs {

using Entrees = std::vector<std::pair<QString, QByteArray>>;

void ecrireZip(const QString& fichier, const Entrees& entrees);
// The worksheet document around rows ("<row>...</row>").
QByteArray feuille(const QByteArray& lignes);
// A workbook whose only sheet is `document`, without shared strings.
Entrees classeurMinimal(const QByteArray& document);
// Runs a script with Debian's python3 (the one that sees openpyxl), the file
// as its argument; its standard output, the test failing when it fails.
QByteArray executerpython(const QString& script, const QString& fichier);
// What openpyxl finds in a workbook: sheet names, then rows of values.
QJsonArray lireParOpenpyxl(const QString& fichier);
// A binary workbook kept in tests/fixtures (classeursxls.py tells how each was made).
QByteArray fixture(const QString& nom);

}  // namespace classeurs
