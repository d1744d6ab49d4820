#pragma once
class QPrinter;
class QWidget;

// The printer of the run: Print Setup (ID_FILE_PRINT_SETUP) changes it and printing uses it.
QPrinter& AppPrinter();
// Print Setup: the page set-up dialog on the printer of the run.
void RunPrintSetup(QWidget* owner);
