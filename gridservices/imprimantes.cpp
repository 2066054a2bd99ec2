#include "gridservices/imprimantes.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include "platform/grille/impressiongrille.h"
#include "platform/ui/dialogues.h"

std::function<std::unique_ptr<QPrinter>()> imprimantedessai;

std::unique_ptr<QPrinter> imprimantepardefaut() {
  if (imprimantedessai) return imprimantedessai();
  const QPrinterInfo defaut = QPrinterInfo::defaultPrinter();
  if (defaut.isNull()) {
    ui::msgbox(QStringLiteral("Aucune imprimante n'est installée."), ui::style::Information,
               QStringLiteral("Imprimer"));
    return nullptr;
  }
  return std::make_unique<QPrinter>(defaut, QPrinter::HighResolution);
}

QPrinter* imprimantecourante(std::unique_ptr<QPrinter>& garde) {
  garde = imprimantepardefaut();
  if (!garde) return nullptr;
  return imprimantedessai ? garde.get() : &impression::imprimante();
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
