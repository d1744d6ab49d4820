/*
 * Connects a day's analysis to the shared print routines and lets the user pick the printer font.
 * Each print call builds its own printout, which refers to the caller's day, foods and font only
 * while the call runs.
 */
#include "report/ui/print_day.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QPrinter>
#include <QPrinterInfo>

#include "base/ui/message_box.h"
#include "base/ui/string_text.h"
#include "day/ui/vek_doc.h"
#include "report/ui/printer_font.h"
#include "res/string_ids.h"

CDayPrintout::CDayPrintout(const SDayPrintParts& parts, const CDay& day, const QString& title,
                           std::optional<CNutrients> percentOfRecommended)
    : CPagedPrintout(parts.font, parts.personalFoods, day, title.toStdString(),
                     parts.fatWarningLevel, percentOfRecommended),
      m_title(title) {}

bool PrintDayTo(QPrinter* printer, const SDayPrintParts& parts, const CDay& day,
                const QString& title, int fromPage, int toPage) {
  // No percentages are passed, so the "% RDA" row is left out here.
  CDayPrintout printout(parts, day, title, std::nullopt);
  return PrintPrintout(printer, printout, fromPage, toPage) == EPrintResult::kPrinted;
}

void PrintDay(QWidget* owner, const SDayPrintParts& parts, const CVekDoc& doc, EPrintWay way,
              std::optional<CNutrients> percentOfRecommended) {
  CDayPrintout printout(parts, doc.Day(), doc.Title(), percentOfRecommended);
  RunPrintout(owner, printout, way);
}

void ChoosePrinterFont(QWidget* owner, CPrinterFont& font) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    ShowMessage(owner, Text(IDS_NO_PRINTER_DEFAULTS));
    return;
  }
  // Serves only to test that the default printer can be painted on; the dialog does not use it.
  QPrinter printer(info, QPrinter::HighResolution);
  if (!printer.isValid() || printer.paintEngine() == nullptr) {
    ShowMessage(owner, Text(IDS_NO_PRINTER_CONTEXT));
    return;
  }
  QFontDialog* dialog = NewPrinterFontDialog(owner, font);
  if (dialog->exec() == QDialog::Accepted) {
    font.SetChosen(dialog->selectedFont());
    font.Remember();
  }
  // The owner would otherwise keep the closed dialog as its child for as long as it lives.
  delete dialog;
}

QFontDialog* NewPrinterFontDialog(QWidget* owner, CPrinterFont& font) {
  auto* dialog = new QFontDialog(owner);
  // The search below needs Qt's own widgets; a native dialog would have no group boxes to hide.
  dialog->setOption(QFontDialog::DontUseNativeDialog);
  dialog->setCurrentFont(font.DialogFont());
  // Qt's dialog has no option for it: its effects are the group of check boxes.
  for (QGroupBox* group : dialog->findChildren<QGroupBox*>()) {
    // Groups without a check box stay visible.
    if (!group->findChildren<QCheckBox*>().isEmpty()) group->hide();
  }
  return dialog;
}
