#include "base/ui/print_setup.h"

#include <QCoreApplication>
#include <QPageSetupDialog>
#include <QPrinter>

#include "base/ui/string_text.h"
#include "res/string_ids.h"

QPrinter& AppPrinter() {
  static QPrinter* printer = [] {
    auto* p = new QPrinter(QPrinter::HighResolution);
    // Released with the application, before the print system goes away.
    QObject::connect(qApp, &QObject::destroyed, [p] { delete p; });
    return p;
  }();
  return *printer;
}

void RunPrintSetup(QWidget* owner) {
  QPageSetupDialog dlg(&AppPrinter(), owner);
  dlg.setWindowTitle(Text(IDS_PRINT_SETUP_TITLE));  // as its menu item
  dlg.exec();
}
