#pragma once
#include <QString>
#include <memory>

class CProfile;
class QPageSize;
class QPrinter;
class QWidget;

// The printer of the run, made when first used; the session owns it.
struct SAppPrinter {
  // Paper and orientation are kept in profile.
  explicit SAppPrinter(CProfile& profile);
  ~SAppPrinter();
  CProfile& profile;
  std::unique_ptr<QPrinter> printer;
};

// The running session's printer: Print Setup (ID_FILE_PRINT_SETUP) changes it and every
// printout uses it. It starts on the paper and orientation kept in the profile.
QPrinter& AppPrinter();
// Print Setup: the page set-up dialog on the printer of the run.
void RunPrintSetup(QWidget* owner);
// Keeps the run printer's paper and orientation in the profile.
void RememberPageLayout();
// "a4", "letter", "legal" (any case) or a stored page size key; false for other names.
bool PaperFromName(const QString& name, QPageSize* size);
