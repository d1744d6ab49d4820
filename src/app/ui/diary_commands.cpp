#include "app/ui/diary_commands.h"

#include <QFileInfo>

#include "app/session.h"
#include "app/ui/child_frame.h"
#include "app/ui/doc_manager.h"
#include "app/ui/main_frame.h"
#include "app/ui/ui_session.h"
#include "base/profile.h"
#include "base/ui/command_target.h"
#include "base/ui/message_box.h"
#include "base/ui/string_text.h"
#include "calc/energy_target.h"
#include "calc/intake_preference.h"
#include "calc/intake_targets.h"
#include "calc/person.h"
#include "day/day_file.h"
#include "day/ui/file_dialogs.h"
#include "day/ui/vek_doc.h"
#include "diary/diary.h"
#include "diary/ui/trends_dialog.h"
#include "food/personal_foods.h"
#include "planner/food_history.h"
#include "planner/ui/meal_editor.h"
#include "planner/ui/vek_view.h"
#include "res/command_ids.h"
#include "res/string_ids.h"
#include "suggest/suggest_foods.h"
#include "suggest/ui/suggest_dialog.h"

namespace {

SDayDate DayDateOf(QDate d) {
  return SDayDate{std::chrono::year_month_day{std::chrono::year{d.year()},
                                              std::chrono::month{static_cast<unsigned>(d.month())},
                                              std::chrono::day{static_cast<unsigned>(d.day())}}};
}

// Today's day file of the diary folder, made empty when there is none yet.
void OpenToday(CMainFrame* frame, QDate today) {
  const std::filesystem::path dir = DiaryFolder(RunningSession().Profile());
  std::string error;
  if (!EnsureDiaryFolder(dir, &error)) {
    ShowMessage(frame,
                Text(IDS_DIARY_FOLDER_FAILED)
                    .arg(QString::fromStdString(dir.string()), QString::fromStdString(error)));
    return;
  }
  const std::filesystem::path path = dir / DiaryFileName(DayDateOf(today));
  const QString name = QString::fromStdString(path.string());
  if (!QFileInfo::exists(name)) {
    if (const EDayFileError e = SaveDayFile(path, CDay()); e != EDayFileError::kNone) {
      ShowDayFileError(frame, e, true, name);
      return;
    }
  }
  frame->Documents().OpenDay(name);
}

// The day view's own targets when a day is open (they follow what its panel shows), the
// profile's otherwise.
STrendTargets Targets(const CMainFrame* frame) {
  STrendTargets t;
  if (const CVekView* view = frame->ActiveView()) {
    const CIntakeTargets& targets = view->Parts().calculators.intakeTargets;
    t.recommended = targets.Recommended();
    t.low = targets.PreferredLow();
    t.high = targets.PreferredHigh();
  } else {
    ProfileIntakeTargets(RunningSession().Profile(), &t.recommended, &t.low, &t.high);
  }
  return t;
}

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
  c.personalCount = personal.Present() ? personal.Count() : 0;
  for (int m = 0; m < kMealCount; ++m) {
    const std::vector<SSuggestEntry> e =
        SuggestEntriesOf(personal, view->Document()->Meal(m).Entries());
    c.entries.insert(c.entries.end(), e.begin(), e.end());
  }
  // A loss goal's energy target is never passed.
  const CProfile& profile = parts.calculators.profile;
  if (ProfileHasPerson(profile)) {
    const SEnergyTarget target = ComputeEnergyTarget(ReadPerson(profile), Today());
    if (target.goal == EGoal::kLose) c.energyTarget = target.target;
  }
  c.eat = [view](const std::vector<CFood>& entries) { view->MealEditor()->InsertEntries(entries); };
  CSuggestFoodsDlg dlg(personal, std::move(c), frame);
  dlg.exec();
}

// The diary's commands for one frame on one day.
struct SDiaryTarget {
  CMainFrame* frame;
  QDate today;
};

constexpr SCommandRow<SDiaryTarget> kDiaryRows[] = {
    {ID_FILE_TODAY, [](SDiaryTarget& t, int) { OpenToday(t.frame, t.today); }},
    {ID_VIEW_TRENDS,
     [](SDiaryTarget& t, int) {
       CSession& session = RunningSession();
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
  SDiaryTarget target{frame, QDate()};
  return kDiaryCommands.Update(target, id, state);
}
