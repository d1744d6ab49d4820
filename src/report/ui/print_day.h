#pragma once
class QWidget;
class CVekDoc;

// Print (57607): the print dialog, then the nutritional analysis of the day.
void PrintDay(QWidget* owner, const CVekDoc& doc);
// Choose Printer Font (32778): the font dialog; the choice is kept for the run.
void ChoosePrinterFont(QWidget* owner);
