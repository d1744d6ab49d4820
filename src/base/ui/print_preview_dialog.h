#pragma once
// CPrintPreviewDialog: File > Print Preview, the pages painted as they come into view.
#include <QDialog>

class CPreviewPages;
class CPrintout;
class QAction;
class QLabel;
class QPrinter;
class QSpinBox;

// The preview of a printout laid out on the printer of the run: the layout is made once,
// and each page is painted from it at screen resolution when it is shown, so a day of
// hundreds of pages opens at once. Print and Export PDF take the print path of every
// printout, with every page; a change of paper or orientation lays the printout out anew.
class CPrintPreviewDialog : public QDialog {
  Q_OBJECT
 public:
  CPrintPreviewDialog(QPrinter& printer, CPrintout& printout, QWidget* owner);

  CPreviewPages* Pages() const { return m_pages; }
  int PageCount() const { return m_pageCount; }

 private:
  // Lays the printout out on the printer; the pages are shown from the first.
  void Layout();
  void ShowPage(int page);
  void SetOrientation(bool landscape);
  void PageSetup();
  void Print();
  void ExportPdf();

  QPrinter& m_printer;
  CPrintout& m_printout;
  int m_pageCount = 0;
  CPreviewPages* m_pages = nullptr;
  QSpinBox* m_pageField = nullptr;
  QLabel* m_pageTotal = nullptr;
  QAction* m_first = nullptr;
  QAction* m_previous = nullptr;
  QAction* m_next = nullptr;
  QAction* m_last = nullptr;
  QAction* m_portrait = nullptr;
  QAction* m_landscape = nullptr;
};
