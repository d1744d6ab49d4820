#include <QApplication>
#include <QPageLayout>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "app/session.h"
#include "app/ui/ui_session.h"
#include "base/profile.h"
#include "base/profile_keys.h"
#include "base/string_table.h"
#include "base/ui/file_name.h"
#include "base/ui/print_setup.h"
#include "base/ui/printout.h"
#include "calc/recommended_intake.h"
#include "calc/reference_values.h"
#include "cli/cli_args.h"
#include "cli/cli_options.h"
#include "cli/day_report.h"
#include "cli/personal_entries.h"
#include "cli/print_options.h"
#include "day/day_file.h"
#include "food/nutrients.h"
#include "food/personal_foods.h"
#include "planner/nutrient_analysis.h"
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

// print DAY.ov3 -o OUT.pdf: the printed analysis as a PDF at 300 dots per inch, on the
// paper and in the printer font kept by the desktop program unless the options say
// otherwise (Letter and the default font when it kept none). The PDF is saved as a day
// file is: a full disk or a read-only target gets its message and an earlier PDF there
// stays whole.
// The printer font of the options: a family or size given replaces that of the kept font.
void ChooseFont(CPrinterFont& pf, const SPrintOptions& o) {
  QFont f = pf.DialogFont();
  const bool chosen = pf.Chosen();
  if (o.font) {
    if (chosen || o.fontSize) {
      f.setFamily(QString::fromStdString(*o.font));
    } else {
      pf.SetFamily(QString::fromStdString(*o.font));
    }
  }
  if (o.fontSize) f.setPointSize(*o.fontSize);
  if (o.fontSize || (o.font && chosen)) pf.SetChosen(f);
}

// The day section's "% RDA" row, where the caloric need was ever confirmed.
std::optional<CNutrients> PercentOfRecommendedRow(CSession& session, const CDay& day) {
  SCaloricNeed need;
  if (!StoredCaloricNeed(session.Profile(), &need)) return std::nullopt;
  const CNutrients rda = RecommendedIntakeFor(session.Profile(), need);
  const CNutrients totals = day.Totals(session.PersonalFoods());
  CNutrients row;
  for (int i = 1; i < kNutrientCount; ++i)
    row[i] = PercentOfRecommended(totals[i], rda[i], 0, 0).pct;
  return row;
}

int Print(CSession& session, const SPrintOptions& o) {
  const CProfile& profile = session.Profile();
  const uint16_t level =
      static_cast<uint16_t>(o.fatLevel ? *o.fatLevel : ReadProfileInt(kFatWarningPercent, profile));
  const std::string& path = o.day;
  if (!OpenPersonalFoods(session, o.userFood)) return kExitData;
  CDay day;
  if (!LoadDayOrReport(path, &day)) return kExitData;
  WarnMissingPersonalFoods(session.PersonalFoods(), day, path);

  // Printing needs the GUI library's fonts, but never a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "orvanel-cli";
  char* argv[] = {name, nullptr};
  qInstallMessageHandler(QuietQtMessages);
  QApplication app(argc, argv);
  CUiSession uiSession;
  ChooseFont(uiSession.PrinterFont(), o);

  QPageSize paper(QPageSize::Letter);
  if (!o.paper || !PaperFromName(QString::fromStdString(*o.paper), &paper))
    PaperFromName(QString::fromStdString(ReadProfileText(kPrintPaper, profile)), &paper);
  const bool landscape = o.landscape || ReadProfileInt(kPrintLandscape, profile) == 1;
  const QPageLayout layout(paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(0, 0, 0, 0));
  const QString title = QString::fromStdString(std::filesystem::path(path).filename().string());
  CDayPrintout printout({uiSession.PrinterFont(), session.PersonalFoods(), level}, day, title,
                        PercentOfRecommendedRow(session, day));
  if (o.out == "-") {
    const QByteArray bytes = PrintoutPdfBytes(printout, layout);
    if (bytes.isEmpty()) return DataError(o.out, DayFileReason(EDayFileError::kIo, true, o.out));
    return WriteOutputOrReport(o.out, bytes.toStdString()) ? kExitOk : kExitData;
  }
  // Written once, straight into its place.
  const SPdfResult r =
      SavePrintoutPdf(printout, layout, DecodeFileName(QByteArray::fromStdString(o.out)));
  if (r.err == 0) return kExitOk;
  return DataError(o.out, DayFileReason(DayFileErrorFromErrno(r.err, r.creating), true, o.out));
}

}  // namespace

// The printing helper: orvanel-cli's print, run with its command line by orvanel-cli, so
// that only this program loads Qt.
int main(int argc, char** argv) {
  CSession session;
  CLI::App app(StringOrEmpty(IDS_CLI_ABOUT), "orvanel-cli");
  auto o = std::make_shared<SPrintOptions>();
  CLI::App* sub = app.add_subcommand("print", StringOrEmpty(IDS_CLI_PRINT_HELP));
  AddPrintOptions(sub, o.get());
  SetExamples(sub, IDS_CLI_PRINT_EXAMPLES);
  app.require_subcommand(1);
  OnRun(sub, [o, &session] { return Print(session, *o); });
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return FinishOutput(app.exit(e));
    return UsageError(UsageText(e));
  }
  return FinishOutput(CommandStatus());
}
