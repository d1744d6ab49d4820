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

CDayPrintout::CDayPrintout(CPrinterFont& font, const CDay& day, const QString& title,
                           std::optional<CNutrients> percentOfRecommended)
    : CPagedPrintout(font, day, title.toStdString(), FatWarningLevel(), percentOfRecommended),
      m_title(title) {}

bool PrintDayTo(QPrinter* printer, const CDay& day, const QString& title, int fromPage,
                int toPage) {
  CDayPrintout printout(CPrinterFont::Instance(), day, title, std::nullopt);
  return PrintPrintout(printer, printout, fromPage, toPage) == EPrintResult::kPrinted;
}

void PrintDay(QWidget* owner, const CVekDoc& doc, EPrintWay way,
              std::optional<CNutrients> percentOfRecommended) {
  CDayPrintout printout(CPrinterFont::Instance(), doc.Day(), doc.Title(), percentOfRecommended);
  RunPrintout(owner, printout, way);
}

void ChoosePrinterFont(QWidget* owner) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    ShowMessage(owner, Text(IDS_NO_PRINTER_DEFAULTS));
    return;
  }
  QPrinter printer(info, QPrinter::HighResolution);
  if (!printer.isValid() || printer.paintEngine() == nullptr) {
    ShowMessage(owner, Text(IDS_NO_PRINTER_CONTEXT));
    return;
  }
  QFontDialog* dialog = NewPrinterFontDialog(owner);
  if (dialog->exec() == QDialog::Accepted) {
    CPrinterFont::Instance().SetChosen(dialog->selectedFont());
    CPrinterFont::Instance().Remember();
  }
  delete dialog;
}

QFontDialog* NewPrinterFontDialog(QWidget* owner) {
  auto* dialog = new QFontDialog(owner);
  dialog->setOption(QFontDialog::DontUseNativeDialog);
  dialog->setCurrentFont(CPrinterFont::Instance().DialogFont());
  // Qt's dialog has no option for it: its effects are the group of check boxes.
  for (QGroupBox* group : dialog->findChildren<QGroupBox*>()) {
    if (!group->findChildren<QCheckBox*>().isEmpty()) group->hide();
  }
  return dialog;
}
