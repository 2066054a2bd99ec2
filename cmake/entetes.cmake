# Precompiled headers: the Qt and standard headers that nearly every batch
# includes, parsed once for the program instead of once a batch. Only system
# headers are named, by <name>, so that two clones precompile the same text:
# ccache then caches the precompiled header itself, and a second clone, given
# the very same bytes, finds every compile that uses it. The tests have one of
# their own, with GoogleTest and Qt's test headers, compiled as they are (no
# line tables, no optimisation). BRALO_PCH=OFF compiles without them (to see
# that each file includes what it uses).
option(BRALO_PCH "Precompile the Qt headers" ON)

set(BRALO_ENTETES_PROGRAMME
  <QAction> <QApplication> <QByteArray> <QCheckBox> <QCloseEvent> <QComboBox>
  <QDir> <QEvent> <QFile> <QFileInfo> <QFrame> <QHash> <QImage> <QKeyEvent>
  <QLabel> <QLineEdit> <QListWidget> <QLocale> <QMenu> <QMimeData> <QMouseEvent>
  <QPainter> <QPointer> <QPrinter> <QPushButton> <QRadioButton> <QScrollBar>
  <QString> <QStringList> <QStyle> <QTableView> <QTimer> <QToolBar> <QVector>
  <QWidget>
  <algorithm> <array> <cmath> <cstdint> <functional> <optional> <vector>)

set(BRALO_ENTETES_ESSAIS ${BRALO_ENTETES_PROGRAMME}
  <gtest/gtest.h> <QTest> <QSignalSpy> <QTemporaryDir> <QProcess> <QDirIterator>
  <QDialog> <QDrag> <QDropEvent> <QClipboard> <QHeaderView> <QMenuBar>
  <QTextBrowser> <QElapsedTimer> <map> <memory>)

# bralo_precompiler(cible PRIVATE <header>...) or
# bralo_precompiler(cible REUSE_FROM other): target_precompile_headers when on.
function(bralo_precompiler cible)
  if(BRALO_PCH)
    target_precompile_headers(${cible} ${ARGN})
  endif()
endfunction()
