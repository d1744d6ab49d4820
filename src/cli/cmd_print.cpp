#include <QApplication>
#include <QPrinter>

#include "app/profile.h"
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "day/day_file.h"
#include "food/nutrients.h"
#include "food/personal_foods.h"
#include "report/ui/print_day.h"
#include "report/ui/printer_font.h"

// print DAY.ov3 -o OUT.pdf [--font FAMILY] [--fat-level N]: the printed analysis as a
// Letter-size PDF at 300 dots per inch.
int RunPrint(const std::vector<std::string>& args) {
  SCliArgs a;
  if (!ParseCliArgs(args, {"o", "font", "fat-level"}, {}, &a)) return kExitUsage;
  if (a.positional.size() != 1 || !a.Option("o")) {
    return UsageError("usage: orvanel-cli print DAY.ov3 -o OUT.pdf [--font FAMILY] [--fat-level N]");
  }
  uint16_t level = static_cast<uint16_t>(CProfile::Instance().ReadInt("Options", "Fat Warning Percent", 30));
  if (auto f = a.Option("fat-level")) {
    char* end = nullptr;
    const long v = std::strtol(f->c_str(), &end, 10);
    if (f->empty() || *end != '\0' || v < 0 || v > 100) {
      return UsageError("--fat-level takes a percentage from 0 to 100");
    }
    level = static_cast<uint16_t>(v);
  }
  const std::string& path = a.positional[0];
  CPersonalFoods::Instance().Open();
  CDay day;
  const EDayFileError e = LoadDayFile(path, &day);
  if (e != EDayFileError::kNone) return DataError(DayFileErrorMessage(e, false, path));

  // Printing needs the GUI library's fonts, but never a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "orvanel-cli";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  SetFatWarningLevel(level);
  if (auto family = a.Option("font")) CPrinterFont::Instance().SetFamily(QString::fromStdString(*family));

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(*a.Option("o")));
  printer.setResolution(300);
  printer.setPageSize(QPageSize(QPageSize::Letter));
  printer.setFullPage(true);
  const QString title = QString::fromStdString(std::filesystem::path(path).filename().string());
  if (!PrintDayTo(&printer, day, title)) {
    return DataError("Unable to write to " + *a.Option("o") + ", it is read-only or opened by someone else.");
  }
  return kExitOk;
}
