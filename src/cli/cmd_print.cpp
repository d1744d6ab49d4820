#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "base/profile_keys.h"
#include "base/string_table.h"
#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/day_report.h"
#include "day/day_file.h"
#include "food/nutrients.h"
#include "food/personal_foods.h"
#include "report/ui/print_day.h"
#include "report/ui/printer_font.h"
#include "res/string_ids.h"

namespace {

// Qt's own warnings ("QPainter::begin(): Returned false") are not messages of this
// program; stderr carries only those.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::abort();
  }
}

// print DAY.ov3 -o OUT.pdf [--font FAMILY] [--fat-level N]: the printed analysis as a
// Letter-size PDF at 300 dots per inch. Qt's PDF writer does not report failed writes,
// so the PDF is made in a scratch folder and then saved as a day file is: a full disk or
// a read-only target gets its message and an earlier PDF there stays whole.
struct SPrintOptions {
  std::string day;
  std::string out;
  std::optional<std::string> font;
  std::optional<int> fatLevel;
  std::string userFood;
};

int Print(const SPrintOptions& o) {
  const uint16_t level =
      static_cast<uint16_t>(o.fatLevel ? *o.fatLevel : ReadProfileInt(kFatWarningPercent));
  const std::string& path = o.day;
  OpenPersonalFoods(o.userFood);
  CDay day;
  const EDayFileError e = ReadDay(path, &day);
  if (e != EDayFileError::kNone) return DataError(DayFileErrorMessage(e, false, path));

  // Printing needs the GUI library's fonts, but never a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "orvanel-cli";
  char* argv[] = {name, nullptr};
  qInstallMessageHandler(QuietQtMessages);
  QApplication app(argc, argv);
  SetFatWarningLevel(level);
  if (o.font) CPrinterFont::Instance().SetFamily(QString::fromStdString(*o.font));

  const std::string& target = o.out;
  auto failed = [&](EDayFileError e) { return DataError(DayFileErrorMessage(e, true, target)); };
  QTemporaryDir scratch;
  if (!scratch.isValid()) return failed(EDayFileError::kIo);
  const QString pdf = scratch.filePath(QStringLiteral("print.pdf"));

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  printer.setResolution(300);
  printer.setPageSize(QPageSize(QPageSize::Letter));
  printer.setFullPage(true);
  const QString title = QString::fromStdString(std::filesystem::path(path).filename().string());
  if (!PrintDayTo(&printer, day, title)) return failed(EDayFileError::kIo);

  QFile made(pdf);
  const QByteArray bytes = made.open(QIODevice::ReadOnly) ? made.readAll() : QByteArray();
  if (!bytes.trimmed().endsWith("%%EOF")) return failed(EDayFileError::kIo);
  return WriteOutputOrReport(target, bytes.toStdString()) ? kExitOk : kExitData;
}

}  // namespace

void RegisterPrint(CLI::App& app) {
  auto o = std::make_shared<SPrintOptions>();
  CLI::App* sub = app.add_subcommand("print", StringOrEmpty(IDS_CLI_PRINT_HELP));
  sub->add_option("DAY", o->day, StringOrEmpty(IDS_CLI_DAY_HELP))->required();
  sub->add_option("-o,--output", o->out, StringOrEmpty(IDS_CLI_PDF_HELP))->required();
  sub->add_option("--font", o->font, StringOrEmpty(IDS_CLI_FONT_HELP))->option_text("FAMILY");
  sub->add_option("--fat-level", o->fatLevel, StringOrEmpty(IDS_CLI_FAT_LEVEL_HELP))
      ->check(CLI::Range(0, 100));
  AddUserFoodOption(sub, &o->userFood);
  SetExamples(sub, IDS_CLI_PRINT_EXAMPLES);
  OnRun(sub, [o] { return Print(*o); });
}
