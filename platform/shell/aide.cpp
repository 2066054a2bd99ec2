#include "platform/shell/aide.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace shell {
namespace {
QPointer<QTextBrowser> g_aide;

QString dossierAide(const QString& fichierAide) {
  // The help "file" stands for the folder of pages next to it.
  const QFileInfo fi(fichierAide);
  return fi.absolutePath() + QStringLiteral("/help");
}
}  // namespace

QString pageRubrique(const QString& fichierAide, int contexte) {
  const QDir d(dossierAide(fichierAide));
  const QString page = d.filePath(QString::number(contexte) + QStringLiteral(".html"));
  if (contexte > 0 && QFileInfo(page).isFile()) return page;
  return d.filePath(QStringLiteral("index.html"));
}

QString afficherRubrique(const QString& fichierAide, int contexte) {
  const QString page = pageRubrique(fichierAide, contexte);
  if (!g_aide) {
    g_aide = new QTextBrowser;
    g_aide->setAttribute(Qt::WA_DeleteOnClose);
    g_aide->setWindowTitle(QStringLiteral("Aide de BRALO-II"));
    g_aide->setOpenExternalLinks(true);
    g_aide->resize(640, 480);
  }
  g_aide->setSearchPaths({dossierAide(fichierAide)});
  if (QFileInfo(page).isFile())
    g_aide->setSource(QUrl::fromLocalFile(page));
  else
    g_aide->setHtml(QStringLiteral("<h2>Aide de BRALO-II</h2><p>Cette rubrique n'est pas disponible.</p>"));
  g_aide->show();
  g_aide->raise();
  return page;
}

QString afficherSommaire(const QString& fichierAide) { return afficherRubrique(fichierAide, 0); }

QTextBrowser* fenetreAide() { return g_aide; }

bool ouvrirLien(const QString& lien) { return QDesktopServices::openUrl(QUrl(lien)); }

}  // namespace shell
