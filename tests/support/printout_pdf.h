#pragma once
// A printout written as a PDF through the print path, on a chosen paper.
#include <QPageLayout>
#include <filesystem>
#include <fstream>

#include "base/ui/printout.h"

namespace orvanel::test {

inline bool WritePdf(CPrintout& printout, QPageSize::PageSizeId paper,
                     const std::filesystem::path& pdf, bool landscape = false) {
  const QPageLayout layout(QPageSize(paper),
                           landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(0, 0, 0, 0));
  const QByteArray bytes = PrintoutPdfBytes(printout, layout);
  std::ofstream out(pdf, std::ios::binary);
  out.write(bytes.constData(), bytes.size());
  return !bytes.isEmpty() && out.good();
}

// The papers the layout tests print on, with the page size pdfinfo gives for each.
struct SPaper {
  QPageSize::PageSizeId id;
  const char* name;
  const char* points;
};
inline constexpr SPaper kTestPapers[] = {{QPageSize::A4, "a4", "595 x 842"},
                                         {QPageSize::Letter, "letter", "612 x 792"}};
inline constexpr int kTestFontSizes[] = {8, 12, 16, 24};

}  // namespace orvanel::test
