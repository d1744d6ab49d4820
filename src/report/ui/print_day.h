#pragma once
#include <QString>

class QFontDialog;
class QWidget;
class QPagedPaintDevice;
class CVekDoc;
class CDay;

// Print (ID_FILE_PRINT): the print dialog, then the nutritional analysis of the day.
void PrintDay(QWidget* owner, const CVekDoc& doc);
// Choose Printer Font (ID_OPTIONS_PRINTER_FONT): the font dialog; the choice is kept for the run.
void ChoosePrinterFont(QWidget* owner);
// The font dialog of Choose Printer Font, starting from the current printer font; it
// offers no effects (underline, strike-out), which the printout would not honour.
QFontDialog* NewPrinterFontDialog(QWidget* owner);

// Lays the analysis of a day out on a printer or PDF device, page by page; false when
// the device cannot be painted on. With a page range (1-based, 0 for none) only those
// pages are printed; the pages before it are still laid out, so each page holds what it
// would hold in the whole printout.
bool PrintDayTo(QPagedPaintDevice* device, const CDay& day, const QString& title, int fromPage = 0,
                int toPage = 0);
