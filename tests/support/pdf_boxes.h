#pragma once
// The words of a PDF with their boxes as poppler's pdftotext -bbox reads them, and the
// checks every printout must pass: no two words overlap, every word lies on its page.
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/pdf_text.h"

namespace orvanel::test {

struct SPdfWord {
  double x0, y0, x1, y1;
  std::string text;
};
struct SPdfPage {
  double width = 0, height = 0;
  std::vector<SPdfWord> words;
};

inline std::vector<SPdfPage> PdfWordBoxes(const std::filesystem::path& pdf) {
  const std::string html = CommandOutput("pdftotext -bbox '" + pdf.string() + "' - 2>/dev/null");
  static const std::regex page(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
  static const std::regex word(
      R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re");
  std::vector<SPdfPage> pages;
  size_t at = html.find("<page ");
  while (at != std::string::npos) {
    const size_t next = html.find("<page ", at + 1);
    const std::string one =
        html.substr(at, next == std::string::npos ? std::string::npos : next - at);
    std::smatch m;
    if (std::regex_search(one, m, page)) {
      SPdfPage p{std::stod(m[1]), std::stod(m[2]), {}};
      for (auto w = std::sregex_iterator(one.begin(), one.end(), word); w != std::sregex_iterator();
           ++w) {
        p.words.push_back({std::stod((*w)[1]), std::stod((*w)[2]), std::stod((*w)[3]),
                           std::stod((*w)[4]), (*w)[5]});
      }
      pages.push_back(std::move(p));
    }
    at = next;
  }
  return pages;
}

// "page: word / word" for each pair of words whose boxes overlap by more than a tenth of a
// point both ways, and "page: word outside" for a word not wholly on its page.
inline std::vector<std::string> LayoutFaults(const std::vector<SPdfPage>& pages) {
  constexpr double kSlack = 0.1;
  std::vector<std::string> faults;
  for (size_t p = 0; p < pages.size(); ++p) {
    const std::vector<SPdfWord>& w = pages[p].words;
    const std::string at = std::to_string(p + 1) + ": ";
    for (size_t i = 0; i < w.size(); ++i) {
      if (w[i].x0 < -kSlack || w[i].y0 < -kSlack || w[i].x1 > pages[p].width + kSlack ||
          w[i].y1 > pages[p].height + kSlack)
        faults.push_back(at + w[i].text + " outside");
      for (size_t j = i + 1; j < w.size(); ++j) {
        const double dx = std::min(w[i].x1, w[j].x1) - std::max(w[i].x0, w[j].x0);
        const double dy = std::min(w[i].y1, w[j].y1) - std::max(w[i].y0, w[j].y0);
        if (dx > kSlack && dy > kSlack) faults.push_back(at + w[i].text + " / " + w[j].text);
      }
    }
  }
  return faults;
}

// The first few faults, one a line.
inline std::string FaultText(const std::vector<std::string>& faults) {
  std::string s;
  for (size_t i = 0; i < faults.size() && i < 5; ++i) s += faults[i] + "\n";
  return s;
}

// The page size pdfinfo reports, "612 x 792" for Letter.
inline std::string PdfPageSize(const std::filesystem::path& pdf) {
  const std::string out = CommandOutput("pdfinfo '" + pdf.string() + "' 2>/dev/null");
  static const std::regex size(R"(Page size:\s+([\d.]+ x [\d.]+) pts)");
  std::smatch m;
  return std::regex_search(out, m, size) ? std::string(m[1]) : std::string();
}

}  // namespace orvanel::test
