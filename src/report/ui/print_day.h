#pragma once
#include <QString>
#include <optional>

#include "base/ui/printout.h"
#include "day/day.h"
#include "report/nutrition_report.h"
#include "report/ui/paged_printout.h"

class CPersonalFoods;
class CPrinterFont;
class CVekDoc;
class QFontDialog;
class QPrinter;
class QWidget;

// What a day's printout reads of the run: the printer font, the personal foods of its
// entries and the fat warning level that marks them.
struct SDayPrintParts {
  CPrinterFont& font;
  CPersonalFoods& personalFoods;
  uint16_t fatWarningLevel;
};

// The nutritional analysis of a day as a printout.
class CDayPrintout : public CPagedPrintout<CNutritionReport> {
 public:
  CDayPrintout(const SDayPrintParts& parts, const CDay& day, const QString& title,
               std::optional<CNutrients> percentOfRecommended);

  QString DocName() const override { return m_title; }

 private:
  QString m_title;
};

// Print (ID_FILE_PRINT), Print Preview (ID_FILE_PRINT_PREVIEW) and Export PDF
// (ID_FILE_EXPORT_PDF) of a day's analysis.
void PrintDay(QWidget* owner, const SDayPrintParts& parts, const CVekDoc& doc, EPrintWay way,
              std::optional<CNutrients> percentOfRecommended);
// Choose Printer Font (ID_OPTIONS_PRINTER_FONT): the font dialog; the choice is kept in the
// profile.
void ChoosePrinterFont(QWidget* owner, CPrinterFont& font);
// The font dialog of Choose Printer Font, starting from the current printer font; it
// offers no effects (underline, strike-out), which the printout would not honour.
QFontDialog* NewPrinterFontDialog(QWidget* owner, CPrinterFont& font);

// Lays the analysis of a day out on a printer or PDF printer, page by page; false when
// it cannot be painted on or the range starts after the last page. With a page range
// (1-based, 0 for none) only those pages are printed, each as in the whole printout.
bool PrintDayTo(QPrinter* printer, const SDayPrintParts& parts, const CDay& day,
                const QString& title, int fromPage = 0, int toPage = 0);
