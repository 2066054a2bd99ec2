#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("bralo"));
  QApplication::setApplicationDisplayName(QStringLiteral("BRALO-II"));
  QMainWindow fenetre;
  fenetre.setWindowTitle(QStringLiteral("BRALO-II"));
  fenetre.resize(800, 600);
  fenetre.show();
  return app.exec();
}
