/*
 * Keeps one printer for the session and carries its paper and orientation over in the profile.
 * AppPrinter makes it on first use from the stored values; RememberPageLayout writes them back,
 * the paper as a key that PaperFromName can read again.
 */
#include "base/ui/print_setup.h"

#include <QCoreApplication>
#include <QPageSetupDialog>
#include <QPrinter>

#include "base/profile_keys.h"
#include "base/session_parts.h"
#include "base/ui/string_text.h"
#include "res/string_ids.h"

// The three common papers match in any case, the others only by their exact key. On false, size is
// left as it was.
bool PaperFromName(const QString& name, QPageSize* size) {
  for (QPageSize::PageSizeId id : {QPageSize::A4, QPageSize::Letter, QPageSize::Legal}) {
    if (name.compare(QPageSize::key(id), Qt::CaseInsensitive) == 0) {
      *size = QPageSize(id);
      return true;
    }
  }
  for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
    const auto sizeId = static_cast<QPageSize::PageSizeId>(id);
    if (sizeId != QPageSize::Custom && name == QPageSize::key(sizeId)) {
      *size = QPageSize(sizeId);
      return true;
    }
  }
  return false;
}

SAppPrinter::SAppPrinter(CProfile& p) : profile(p) {}
SAppPrinter::~SAppPrinter() = default;

QPrinter& AppPrinter() {
  SAppPrinter& app = SessionPart<SAppPrinter>();
  std::unique_ptr<QPrinter>& printer = app.printer;
  // The profile is read only now; later calls return the same printer with whatever was changed on
  // it.
  if (printer == nullptr) {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPageSize paper;
    if (PaperFromName(QString::fromStdString(ReadProfileText(kPrintPaper, app.profile)), &paper))
      printer->setPageSize(paper);
    printer->setPageOrientation(ReadProfileInt(kPrintLandscape, app.profile) == 1
                                    ? QPageLayout::Landscape
                                    : QPageLayout::Portrait);
  }
  return *printer;
}

void RememberPageLayout() {
  const QPageLayout layout = AppPrinter().pageLayout();
  CProfile& profile = SessionPart<SAppPrinter>().profile;
  // A custom paper has no key that PaperFromName accepts, so the paper stored before stays; the
  // orientation is written either way.
  if (layout.pageSize().id() != QPageSize::Custom)
    WriteProfileText(kPrintPaper, QPageSize::key(layout.pageSize().id()).toStdString(), profile);
  WriteProfileInt(kPrintLandscape, layout.orientation() == QPageLayout::Landscape ? 1 : 0, profile);
}

void RunPrintSetup(QWidget* owner) {
  QPageSetupDialog dlg(&AppPrinter(), owner);
  dlg.setWindowTitle(Text(IDS_PRINT_SETUP_TITLE));  // as its menu item
  if (dlg.exec() == QDialog::Accepted) RememberPageLayout();
}
