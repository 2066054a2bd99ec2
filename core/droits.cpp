/*
 * Restores the owner's write bit on one folder's files, chosen by name through
 * estfichierduprogramme, without entering its sub-folders.
 */
#include "core/droits.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {
const char* const extensions[] = {"BRL", "ANC", "V07", "SS6", "ST3", "EBR", "CVC", "TST", "LIS",
                                  "GSP", "ADC", "TER", "COV", "P~R", "COMJ"};
}

bool estfichierduprogramme(const QString& nom) {
  if (nom.compare(QLatin1String("ASTU_BR.TXT"), Qt::CaseInsensitive) == 0) return true;
  // suffix() is what follows the last dot: "a.b.brl" gives "BRL", which matches the upper-case
  // list.
  const QString ext = QFileInfo(nom).suffix().toUpper();
  for (const char* e : extensions)
    if (ext == QLatin1String(e)) return true;
  return false;
}

void rendreinscriptibles(const QString& dossier) {
  namespace fs = std::filesystem;
  if (dossier.isEmpty()) return;
  const QStringList noms = QDir(dossier).entryList(QDir::Files | QDir::NoDotAndDotDot);
  for (const QString& nom : noms) {
    if (!estfichierduprogramme(nom)) continue;
    const fs::path p = fs::path(QDir(dossier).filePath(nom).toStdString());
    std::error_code ec;
    // Looks at the link itself; status would follow it, and a link to a regular file would pass
    // the test below.
    const fs::file_status st = fs::symlink_status(p, ec);
    if (ec || !fs::is_regular_file(st)) continue;
    if ((st.permissions() & fs::perms::owner_write) != fs::perms::none) continue;
    if (QFileInfo(QString::fromStdString(p.string())).ownerId() != ::getuid()) continue;
    // add keeps the other bits, and an error goes into ec, so the loop carries on.
    fs::permissions(p, fs::perms::owner_write, fs::perm_options::add | fs::perm_options::nofollow, ec);
  }
}
