/*
 * Carries out the diary's commands on the main frame: opening and stepping through dated days,
 * copying a meal, logging and undoing a weight, trends and food suggestions. One table,
 * kDiaryRows, ties each command id to its action and, where needed, its state, and the three
 * public functions at the end only consult it. Stepping and copying need an active window whose
 * file name holds a date; going to a date and logging a weight fall back to the diary folder of
 * the profile. The weight history lives in the running session, so undo works without an open day.
 */
#include "app/ui/diary_commands.h"

#include <QFileInfo>
#include <optional>

#include "app/session.h"
#include "app/ui/child_frame.h"
#include "app/ui/doc_manager.h"
#include "app/ui/main_frame.h"
#include "app/ui/ui_session.h"
#include "base/profile.h"
#include "base/ui/command_target.h"
#include "base/ui/file_name.h"
#include "base/ui/message_box.h"
#include "base/ui/string_text.h"
#include "calc/energy_target.h"
#include "calc/intake_preference.h"
#include "calc/intake_targets.h"
#include "calc/person.h"
#include "day/day_file.h"
#include "day/ui/file_dialogs.h"
#include "day/ui/vek_doc.h"
#include "diary/day_navigation.h"
#include "diary/diary.h"
#include "diary/ui/go_to_date_dialog.h"
#include "diary/ui/log_weight_dialog.h"
#include "diary/ui/qt_date.h"
#include "diary/ui/trends_dialog.h"
#include "diary/weight_log.h"
#include "food/personal_foods.h"
#include "planner/food_history.h"
#include "planner/ui/meal_editor.h"
#include "planner/ui/vek_view.h"
#include "res/command_ids.h"
#include "res/string_ids.h"
#include "suggest/suggest_foods.h"
#include "suggest/ui/suggest_dialog.h"

namespace {

// File names pass between Qt and the file system as bytes through EncodeFileName, and QtPath goes
// the other way with DecodeFileName; use this pair rather than QString's own conversions, so that
// a name comes back as it was.
std::filesystem::path FsPath(const QString& path) {
  return std::filesystem::path(EncodeFileName(path).toStdString());
}
QString QtPath(const std::filesystem::path& path) {
  return DecodeFileName(QByteArray::fromStdString(path.string()));
}

// The diary folder, made when it is not there yet; nothing (the message shown) when it cannot
// be made.
std::optional<std::filesystem::path> ReadyDiaryFolder(CMainFrame* frame) {
  const std::filesystem::path dir = DiaryFolder(RunningSession().Profile());
  std::string error;
  if (EnsureDiaryFolder(dir, &error)) return dir;
  ShowMessage(frame, Text(IDS_DIARY_FOLDER_FAILED).arg(QtPath(dir), QString::fromStdString(error)));
  return std::nullopt;
}

// A day window of a dated day: its date and the folder of its days.
struct SDatedDay {
  SDayDate date;
  // The folder the day's file lies in, which need not be the profile's diary folder: a dated day
  // opened from elsewhere is stepped through where it is.
  std::filesystem::path folder;
};

// Only the file name decides, the contents are not looked at. No window, a day without a file, or
// a name without a date gives nothing.
std::optional<SDatedDay> DatedDayOf(const CChildFrame* child) {
  if (child == nullptr || child->Document()->PathName().isEmpty()) return std::nullopt;
  const std::filesystem::path path = FsPath(child->Document()->PathName());
  const auto date = DateInFileName(path.filename().string());
  if (!date) return std::nullopt;
  return SDatedDay{*date, path.parent_path()};
}

// The dated day of folder in a window: the active window moves there (asking to save its
// changes first) when it is a dated day itself, and a window of that day already open comes
// to the front.
void GoToDay(CMainFrame* frame, const std::filesystem::path& folder, SDayDate date) {
  // Noted before anything opens, because opening the target may make another window the active
  // one.
  CChildFrame* current = frame->ActiveChild();
  const bool moving = DatedDayOf(current).has_value();
  const QString path = QtPath(folder / DiaryFileName(date));
  // Already there: without this a modified day would be asked about saving although nothing moves.
  // The path is made absolute so that it compares with the document's own.
  if (moving && current->Document()->PathName() == AbsoluteFileName(path)) return;
  // Cancel, or a save that failed, leaves the window where it is and opens nothing.
  if (moving && !current->SaveModified()) return;
  CChildFrame* target = frame->Documents().OpenDatedDay(path);
  // The old window closes only once the new day is open, so a failure to open leaves the user with
  // the day they had. SaveModified has already asked, hence no second question. A window that is
  // no dated day stays open beside the new one.
  if (target != nullptr && moving && target != current) current->CloseWithoutAsking();
}

// Today's day of the diary folder: its file, or a new day that saves there.
void OpenToday(CMainFrame* frame, QDate today) {
  const auto dir = ReadyDiaryFolder(frame);
  const auto date = FromQDate(today);
  if (!dir || !date) return;
  frame->Documents().OpenDatedDay(QtPath(*dir / DiaryFileName(*date)));
}

// Moves by calendar days, not to the next existing file, so a day that has no file yet can be
// reached too. Without a dated day nothing happens.
void StepDay(CMainFrame* frame, int days) {
  const auto day = DatedDayOf(frame->ActiveChild());
  if (day) GoToDay(frame, day->folder, day->date + std::chrono::days(days));
}

void GoToDate(CMainFrame* frame, QDate today) {
  const auto day = DatedDayOf(frame->ActiveChild());
  // The folder is made, and its failure reported, only when no dated day supplies one.
  const auto where = day ? std::optional(day->folder) : ReadyDiaryFolder(frame);
  if (!where) return;
  const std::filesystem::path& folder = *where;
  std::vector<SDiaryFile> files;
  std::string error;
  ScanDiary(folder, &files, &error);  // an unreadable folder marks nothing
  // The dialog starts on the active window's day, or on today when that window has no date.
  CGoToDateDlg dlg(day ? ToQDate(day->date) : today, files, frame);
  if (dlg.exec() != QDialog::Accepted) return;
  if (const auto date = FromQDate(dlg.SelectedDate())) GoToDay(frame, folder, *date);
}

// Copies the current meal of the nearest earlier day that has foods in it into this day,
// as one step of its history.
void CopyPreviousMeal(CMainFrame* frame) {
  const auto day = DatedDayOf(frame->ActiveChild());
  CVekView* view = frame->ActiveView();
  if (!day || view == nullptr || view->MealEditor() == nullptr) return;
  const int meal = view->MealEditor()->CurrentMeal();
  std::vector<SDiaryFile> files;
  std::string error;
  ScanDiary(day->folder, &files, &error);
  // A month back at the most: a meal the diary has not seen for longer is no habit.
  constexpr int kDaysLookedAt = 31;
  // f points into files, so the vector must not change while the loop walks it. Null means there
  // is no earlier file, and the loop is skipped.
  const SDiaryFile* f = PreviousDayWithFile(files, day->date);
  // Each pass looks at one file, and one that cannot be loaded or whose meal is empty uses up a
  // pass as well. Such files are passed over without a message.
  for (int looked = 0; f != nullptr && looked < kDaysLookedAt; ++looked) {
    CDay earlier;
    if (LoadDayFile(f->path, &earlier) == EDayFileError::kNone && !earlier.Meal(meal).Empty()) {
      const std::vector<CFood> entries = earlier.Meal(meal).Entries();
      view->MealEditor()->InsertEntries(entries);
      frame->SetMessageText(Text(IDS_COPY_MEAL_DONE)
                                .arg(QString::fromStdString(MealTitle(meal)),
                                     QString::fromStdString(IsoDateText(f->date)))
                                .arg(entries.size()));
      return;
    }
    // Stepping back by one element reaches the next earlier day only because the files lie in date
    // order. From index 2 the walk goes to 1, then 0, and then ends with null instead of stepping
    // before the first element.
    f = f == files.data() ? nullptr : f - 1;
  }
  ShowMessage(frame, Text(IDS_COPY_MEAL_NONE).arg(QString::fromStdString(MealTitle(meal))));
}

void LogWeight(CMainFrame* frame, QDate today) {
  const auto day = DatedDayOf(frame->ActiveChild());
  // A dated day's weight goes to the log in that day's own folder; otherwise the profile's diary
  // folder is used.
  const auto where = day ? std::optional(day->folder) : ReadyDiaryFolder(frame);
  if (!where) return;
  const std::filesystem::path& folder = *where;
  CSession& session = RunningSession();
  const std::filesystem::path path = WeightLogPath(folder);
  CWeightLog log;
  // A log that cannot be read ends the command here, before the dialog opens and before anything
  // is written.
  if (const EDayFileError e = LoadWeightLog(path, &log); e != EDayFileError::kNone) {
    ShowDayFileError(frame, e, false, QtPath(path));
    return;
  }
  // Lines the log could not take in are named to the user only when FirstNaming agrees; the
  // command goes on either way.
  if (const std::string unread = UnreadLinesText(log, path.string());
      !unread.empty() && session.WeightHistory().FirstNaming(unread))
    ShowMessage(frame, QString::fromStdString(unread));
  const EUnitSystem units = ReadPerson(session.Profile()).units;
  CLogWeightDlg dlg(log, day ? ToQDate(day->date) : today, units, frame);
  if (dlg.exec() != QDialog::Accepted) return;
  // The same entry goes into the log and into the history, so the undo step describes what was
  // stored.
  const SWeightEntry entry = AsWritten(dlg.Entry());
  std::optional<SWeightEntry> before;
  // The edit is made on the log that EditWeightLog hands over, not on the copy read for the
  // dialog, which may have been open for long. So before holds what the log had for that date at
  // the moment of the change.
  const SWeightEditResult r = EditWeightLog(folder, [&](CWeightLog& now) {
    before = now.Set(entry);
    return true;
  });
  // A failed edit leaves the history alone; recording it would offer an undo for a change that
  // never happened.
  if (!r.Ok()) {
    ShowDayFileError(frame, r.error, r.saving, QtPath(path));
    return;
  }
  session.WeightHistory().Record({folder, entry.date, before, entry});
  frame->SetMessageText(
      Text(IDS_LOG_WEIGHT_LOGGED)
          .arg(QString::fromStdString(IsoDateText(entry.date)),
               QString::fromStdString(QuantityText(entry.kg, WeightUnit(units), 1))));
}

void UndoWeight(CMainFrame* frame) {
  CWeightHistory& history = RunningSession().WeightHistory();
  const SWeightChange* step = history.NextUndo();
  if (step == nullptr) return;
  // Date and path are taken before Undo runs, because step belongs to the history and may not
  // outlast the change to it.
  const QString date = QString::fromStdString(IsoDateText(step->date));
  const std::filesystem::path path = WeightLogPath(step->diary);
  // Set by Undo when the weight is no longer the one this step left; the user is then told so
  // instead of reading that it was undone.
  bool changed = false;
  const SWeightEditResult r = history.Undo(&changed);
  if (!r.Ok())
    ShowDayFileError(frame, r.error, r.saving, QtPath(path));
  else if (changed)
    ShowMessage(frame, Text(IDS_WEIGHT_CHANGED_SINCE).arg(date));
  else
    frame->SetMessageText(Text(IDS_WEIGHT_UNDONE).arg(date));
}

void ChooseDiaryFolder(CMainFrame* frame) {
  CProfile& profile = RunningSession().Profile();
  const QString chosen =
      PromptFolder(frame, Text(IDS_DIARY_FOLDER_TITLE), QtPath(DiaryFolder(profile)));
  // Cancel gives an empty name and keeps the old folder. Only the setting is written: no files are
  // moved and open days stay where they are.
  if (!chosen.isEmpty()) WriteProfileText(kDiaryFolder, FsPath(chosen).string(), profile);
}

bool HasDatedDay(const CMainFrame* frame) { return DatedDayOf(frame->ActiveChild()).has_value(); }

// The day view's own targets when a day is open (they follow what its panel shows), the
// profile's otherwise.
STrendTargets Targets(const CMainFrame* frame) {
  STrendTargets t;
  if (const CVekView* view = frame->ActiveView()) {
    const CIntakeTargets& targets = view->Parts().calculators.intakeTargets;
    // The figures are copied, so the trends dialog works with the targets as they were when it was
    // opened.
    t.recommended = targets.Recommended();
    t.low = targets.PreferredLow();
    t.high = targets.PreferredHigh();
  } else {
    ProfileIntakeTargets(RunningSession().Profile(), &t.recommended, &t.low, &t.high);
  }
  return t;
}

// Gathers what the day has so far and what is wanted into one context, then runs the dialog on it.
// A view without a meal editor is left alone, since accepted foods could not be put anywhere.
void SuggestFoods(CMainFrame* frame) {
  CVekView* view = frame->ActiveView();
  if (view == nullptr || view->MealEditor() == nullptr) return;
  const SVekViewParts& parts = view->Parts();
  SSuggestContext c;
  c.dayTotal = view->Analysis().m_dayTotal;
  c.low = parts.calculators.intakeTargets.PreferredLow();
  c.high = parts.calculators.intakeTargets.PreferredHigh();
  // The suggestions may prefer the foods the user marked as favourites.
  c.favorites = parts.foodHistory.Favorites();
  CPersonalFoods& personal = parts.calculators.personalFoods;
  // Without a personal food file the count is 0 and is not asked for.
  c.personalCount = personal.Present() ? personal.Count() : 0;
  // The meals are joined into one flat list in meal order; two meals of 3 and 2 entries, for
  // instance, give five in a row.
  for (int m = 0; m < kMealCount; ++m) {
    const std::vector<SSuggestEntry> e =
        SuggestEntriesOf(personal, view->Document()->Meal(m).Entries());
    c.entries.insert(c.entries.end(), e.begin(), e.end());
  }
  // A loss goal's energy target is never passed.
  const CProfile& profile = parts.calculators.profile;
  // The energy target is computed from the person's data, so it is left out when the profile holds
  // none. For a goal other than losing weight it stays unset as well.
  if (ProfileHasPerson(profile)) {
    const SEnergyTarget target = ComputeEnergyTarget(ReadPerson(profile), Today());
    if (target.goal == EGoal::kLose) c.energyTarget = target.target;
  }
  // Holds the bare view pointer, so the view must outlive the dialog. The dialog is modal and ends
  // with this function, which keeps that span short.
  c.eat = [view](const std::vector<CFood>& entries) { view->MealEditor()->InsertEntries(entries); };
  CSuggestFoodsDlg dlg(personal, std::move(c), frame);
  dlg.exec();
}

// The diary's commands for one frame on one day.
struct SDiaryTarget {
  CMainFrame* frame;
  QDate today;
};

// A new diary command needs only a row here: the three public functions read this table, and the
// application's own table forwards the ids that IsDiaryCommand takes.
constexpr SCommandRow<SDiaryTarget> kDiaryRows[] = {
    {ID_FILE_TODAY, [](SDiaryTarget& t, int) { OpenToday(t.frame, t.today); }},
    {ID_DIARY_PREVIOUS_DAY, [](SDiaryTarget& t, int) { StepDay(t.frame, -1); },
     [](SDiaryTarget& t, int, SCommandState& s) { s.enabled = HasDatedDay(t.frame); }},
    {ID_DIARY_NEXT_DAY, [](SDiaryTarget& t, int) { StepDay(t.frame, 1); },
     [](SDiaryTarget& t, int, SCommandState& s) { s.enabled = HasDatedDay(t.frame); }},
    {ID_DIARY_GO_TO_DATE, [](SDiaryTarget& t, int) { GoToDate(t.frame, t.today); }},
    {ID_EDIT_COPY_PREVIOUS_MEAL, [](SDiaryTarget& t, int) { CopyPreviousMeal(t.frame); },
     [](SDiaryTarget& t, int, SCommandState& s) { s.enabled = HasDatedDay(t.frame); }},
    {ID_TOOLS_LOG_WEIGHT, [](SDiaryTarget& t, int) { LogWeight(t.frame, t.today); }},
    {ID_EDIT_UNDO_WEIGHT, [](SDiaryTarget& t, int) { UndoWeight(t.frame); },
     [](SDiaryTarget&, int, SCommandState& s) {
       // Depends on the session's history alone, so it can be enabled with no day open.
       s.enabled = RunningSession().WeightHistory().CanUndo();
     }},
    {ID_OPTIONS_DIARY_FOLDER, [](SDiaryTarget& t, int) { ChooseDiaryFolder(t.frame); }},
    {ID_VIEW_TRENDS,
     [](SDiaryTarget& t, int) {
       CSession& session = RunningSession();
       // The folder is passed as the profile names it and is not made here, unlike for the
       // commands that go through ReadyDiaryFolder.
       CTrendsDlg dlg(session.PersonalFoods(), DiaryFolder(session.Profile()), Targets(t.frame),
                      t.today, t.frame);
       dlg.exec();
     }},
    {ID_TOOLS_SUGGEST_FOODS, [](SDiaryTarget& t, int) { SuggestFoods(t.frame); },
     [](SDiaryTarget& t, int, SCommandState& s) { s.enabled = t.frame->ActiveView() != nullptr; }},
};
constexpr CCommandTable<SDiaryTarget> kDiaryCommands(kDiaryRows);

}  // namespace

bool IsDiaryCommand(int id) { return kDiaryCommands.Takes(id); }

bool RunDiaryCommand(int id, CMainFrame* frame, QDate today) {
  SDiaryTarget target{frame, today};
  return kDiaryCommands.Run(target, id);
}

bool UpdateDiaryCommand(int id, CMainFrame* frame, SCommandState* state) {
  // An invalid date will do, because no state function in the table reads today. One that did
  // would need the date passed in, as RunDiaryCommand has it.
  SDiaryTarget target{frame, QDate()};
  return kDiaryCommands.Update(target, id, state);
}
