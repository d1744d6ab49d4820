/*
 * Runs a modal dialog that gathers day files into a plan and turns its average energy into a
 * projected weight. The constructor loads the stored values, builds the three number fields and
 * only then connects the signals. Adding or removing a file changes m_planTotals, while an edit in
 * a field is copied into m_weight, m_activity or m_days. Both end in Projection and the labels; a
 * changed weight or activity passes through ShowMaintenance first, because the projection reads
 * m_maintenance. The values are stored in accept, once all three fields are committed.
 */
#include "calc/ui/weight_plan_dialog.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QListWidget>

#include "base/profile.h"
#include "base/ui/message_box.h"
#include "base/ui/string_text.h"
#include "calc/reference_values.h"
#include "calc/stored_range.h"
#include "calc/ui/person_fields.h"
#include "calc/ui/spin_field.h"
#include "calc/ui/weight_plan_printer.h"
#include "day/day_file.h"
#include "food/number_text.h"
#include "graph/ui/button_3d.h"
#include "graph/ui/graph_dialogs.h"
#include "graph/ui/spin_control.h"
#include "report/ui/printer_font.h"
#include "res/control_ids.h"
#include "res/dialog_ids.h"
#include "res/string_ids.h"

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The day-file list sorts as a classic sorted list box does, without regard to case.
class CNoCaseItem : public QListWidgetItem {
 public:
  using QListWidgetItem::QListWidgetItem;
  // Called when the list orders its items: "april" comes before "Monday", though a plain character
  // comparison would put the capital M first.
  bool operator<(const QListWidgetItem& other) const override {
    return QString::compare(text(), other.text(), Qt::CaseInsensitive) < 0;
  }
};

// Dialog units from the projected weight to the end of its group box.
constexpr int kNotSafeWidth = 148;

// Gives the dialog's spins one look; only the delay differs between them. spin must not be null,
// as it is used unchecked.
void SetUpSpin(SpinControl* spin, int delay) {
  spin->SetProperty(kSpinDelay, delay);
  spin->SetProperty(kSpinOrientation, kSpinOrientationHorizontal);
  spin->SetProperty(kSpinBorderThickness, 1);
  spin->SetProperty(kSpinTdThickness, 2);
}
}  // namespace

CWeightControlPlanDlg::CWeightControlPlanDlg(CProfile& profile, CPersonalFoods& personal,
                                             CPrinterFont& font, QWidget* owner)
    : CTemplateDialog(IDD_WEIGHT_CONTROL_PLAN, owner),
      m_profile(profile),
      m_personal(personal),
      m_font(font) {
  m_plan = ControlAs<QListWidget>(IDC_PLAN_LIST);
  m_dayFiles = ControlAs<QListWidget>(IDC_PLAN_DAY_FILES);
  // On this return the three field pointers stay null and no signal is connected.
  if (!IsValid() || !m_plan || !m_dayFiles) return;

  // The names come from the current directory and carry no path.
  const QStringList pattern{Text(IDS_DAY_FILE_PATTERN)};
  for (const QString& name : QDir::current().entryList(pattern, QDir::Files))
    m_dayFiles->addItem(new CNoCaseItem(name));

  m_reference = ReadReferenceValues(profile);
  m_person = StoredPerson(profile);
  // A stored number outside its range is forced to the nearer bound. Weight and activity from the
  // profile are the fallback, replaced below when there is a person.
  m_weight =
      ClampStored(ReadProfileInt(kPlanCurrentWeight, profile), kPlanWeightMin, kPlanWeightMax);
  m_activity =
      ClampStored(ReadProfileInt(kPlanActivityLevel, profile), kPlanActivityMin, kPlanActivityMax);
  double kg = m_weight * kKilogramsPerPound;
  if (m_person) {
    kg = m_person->weightKg;
    // The person's activity can lie outside the plan's 1..10; a 12 is shown and computed as 10.
    // The person itself keeps 12 unless the field is changed.
    m_activity = std::clamp(m_person->activity, kPlanActivityMin, kPlanActivityMax);
    m_metric = m_person->units == EUnitSystem::kMetric;
  }
  const EUnitSystem units = m_metric ? EUnitSystem::kMetric : EUnitSystem::kUs;
  m_weightField = WeightField(this, IDC_PLAN_WEIGHT, IDC_SPINWEIGHT, units, kPlanWeightMin,
                              kPlanWeightMax, 1, kg);
  // Read back from the field, so that m_weight follows the person's weight when there is one and
  // not the profile's. It is in pounds whatever unit is shown.
  m_weight = FieldPounds(m_weightField);
  SetUpSpin(ControlAs<SpinControl>(IDC_SPINWEIGHT), 100);
  m_activityField =
      CSpinField::Count(Edit(IDC_PLAN_ACTIVITY), ControlAs<SpinControl>(IDC_SPINACTIVITY),
                        kPlanActivityMin, kPlanActivityMax, m_activity, this);
  SetUpSpin(ControlAs<SpinControl>(IDC_SPINACTIVITY), 150);
  // Needs the weight field and m_activity, and has to run before the first projection, which reads
  // m_maintenance.
  ShowMaintenance();
  m_days = ClampStored(ReadProfileInt(kPlanDays, profile), kPlanDaysMin, kPlanDaysMax);
  m_daysField = CSpinField::Count(Edit(IDC_PLAN_DAYS), ControlAs<SpinControl>(IDC_SPINDAY),
                                  kPlanDaysMin, kPlanDaysMax, m_days, this);
  SetUpSpin(ControlAs<SpinControl>(IDC_SPINDAY), 100);
  if (m_metric) {
    SetItemText(IDC_WEIGHT_UNIT, WeightUnitText(units));
    // Relies on the four unit labels and their four texts having consecutive ids in the same
    // order.
    for (int i = 0; i < 4; ++i)
      SetItemText(IDC_PLAN_PER_WEEK_UNIT + i, Text(IDS_PLAN_KG_PER_WEEK_LABEL + i));
  }
  ShowProjection();
  // An empty plan cannot be printed; OnAdd enables both buttons with the first entry and OnRemove
  // disables them with the last.
  Button(IDC_PLAN_PRINT)->setEnabled(false);
  Button(IDC_PLAN_PREVIEW)->setEnabled(false);

  if (Button3D* graph = ControlAs<Button3D>(IDC_CMDGRAPH)) {
    graph->setIconSize(graph->size() - QSize(8, 8));
    connect(graph, &Button3D::Event, this, [this](const QString& e) {
      if (e == kClick) OnGraph();
    });
  }
  connect(Button(IDC_PLAN_ADD), &QAbstractButton::clicked, this, &CWeightControlPlanDlg::OnAdd);
  connect(m_dayFiles, &QListWidget::itemDoubleClicked, this, &CWeightControlPlanDlg::OnAdd);
  connect(Button(IDC_PLAN_REMOVE), &QAbstractButton::clicked, this,
          &CWeightControlPlanDlg::OnRemove);
  connect(Button(IDC_PLAN_PRINT), &QAbstractButton::clicked, this, &CWeightControlPlanDlg::OnPrint);
  connect(Button(IDC_PLAN_PREVIEW), &QAbstractButton::clicked, this,
          &CWeightControlPlanDlg::OnPreview);
  // Connected once the fields exist, since OnBodyChanged reads the weight and the activity field
  // whichever of them changed.
  connect(m_weightField, &CSpinField::ValueChanged, this, &CWeightControlPlanDlg::OnBodyChanged);
  connect(m_activityField, &CSpinField::ValueChanged, this, &CWeightControlPlanDlg::OnBodyChanged);
  connect(m_daysField, &CSpinField::ValueChanged, this, &CWeightControlPlanDlg::OnDaysChanged);
}

// The same file may be added more than once; each entry counts as a day of its own in the average.
void CWeightControlPlanDlg::OnAdd() {
  QListWidgetItem* item = m_dayFiles->currentItem();
  // An item can be current without being selected, so both are tested.
  if (!item || !item->isSelected()) return;
  m_plan->addItem(item->text());
  UpdatePlan(item->text(), true);
  ShowProjection();
  if (m_plan->count() == 1) {
    Button(IDC_PLAN_PRINT)->setEnabled(true);
    Button(IDC_PLAN_PREVIEW)->setEnabled(true);
  }
}

void CWeightControlPlanDlg::OnRemove() {
  QListWidgetItem* item = m_plan->currentItem();
  if (!item || !item->isSelected()) return;
  const QString name = item->text();
  // takeItem hands the item over to the caller, hence the delete. The name was copied before this
  // because item is gone afterwards.
  delete m_plan->takeItem(m_plan->row(item));
  // As after deleting a list entry: nothing is selected until the user picks one.
  m_plan->clearSelection();
  m_plan->setCurrentItem(nullptr);
  UpdatePlan(name, false);
  ShowProjection();
  if (m_plan->count() == 0) {
    Button(IDC_PLAN_PRINT)->setEnabled(false);
    Button(IDC_PLAN_PREVIEW)->setEnabled(false);
  }
}

// Reads the file's totals and adds them to the plan or takes them off, so a removal subtracts what
// the file holds at that moment. Callers follow it with ShowProjection, which blanks the average
// and the fat percentage when the last day has gone.
void CWeightControlPlanDlg::UpdatePlan(const QString& fileName, bool adding) {
  m_dayValues = DayTotalsOfFile(m_personal, fileName.toStdString());
  if (adding) {
    m_planTotals.AddDay(m_dayValues);
  } else {
    m_planTotals.RemoveDay(m_dayValues);
  }
  SetItemText(IDC_PLAN_DAY_COUNT, QString::number(m_planTotals.DayCount()));
  if (m_planTotals.DayCount() == 0) return;
  SetItemText(IDC_PLAN_AVERAGE_ENERGY, Q(WholeToText(m_planTotals.Average()[kEnergy])));
  SetItemText(IDC_PLAN_FAT_PERCENT, QString::number(m_planTotals.FatPercent()));
}

// Sets m_maintenance, the calories that keep the current weight. The person's case takes the
// field's weight in kilograms, the other one the whole pounds in m_weight. Call it after either
// input changes and before ShowProjection.
void CWeightControlPlanDlg::ShowMaintenance() {
  // The current values take the person's age, sex and height, the classic ones none.
  if (m_person && m_reference == EReferenceValues::kCurrent) {
    const SPerson& p = *m_person;
    m_maintenance =
        static_cast<uint16_t>(ComputeCurrentIntakeSi(m_weightField->SiValue(), p.heightCm,
                                                     AgeOn(p, Today()), m_activity, p.sex)
                                  .values[kEnergy]);
  } else {
    m_maintenance = PlanMaintenance(m_reference, m_profile, m_activity, m_weight);
  }
  SetItemText(IDC_PLAN_MAINTENANCE, QString::number(m_maintenance));
}

// Refreshes the results after the plan or the body values change. Without days there is no average
// to project from, so the count shows 0 and the figures are blanked.
void CWeightControlPlanDlg::ShowProjection() {
  if (m_planTotals.DayCount() == 0) {
    SetItemText(IDC_PLAN_DAY_COUNT, QStringLiteral("0"));
    for (int id : {IDC_PLAN_AVERAGE_ENERGY, IDC_PLAN_FAT_PERCENT, IDC_PLAN_PER_WEEK,
                   IDC_PLAN_PER_MONTH, IDC_PLAN_PER_QUARTER, IDC_PLAN_PROJECTED_WEIGHT})
      SetItemText(id, QString());
    return;
  }
  m_projection = Projection();
  SetItemText(IDC_PLAN_GAIN_LOSE, Text(m_projection.gain ? IDS_GAIN : IDS_LOSE));
  SetItemText(IDC_PLAN_PER_WEEK, Q(PlanWeightText(m_projection.perWeek, m_metric)));
  SetItemText(IDC_PLAN_PER_MONTH, Q(PlanWeightText(m_projection.perMonth, m_metric)));
  SetItemText(IDC_PLAN_PER_QUARTER, Q(PlanWeightText(m_projection.perQuarter, m_metric)));
  ShowProjectedWeight();
}

// Computes the projection anew because OnDaysChanged calls this without ShowProjection. This also
// keeps m_projection, which the printout copies, equal to what is shown.
void CWeightControlPlanDlg::ShowProjectedWeight() {
  m_projection = Projection();
  SetItemText(IDC_PLAN_PROJECTED_WEIGHT, Q(ProjectionText(m_projection.projectedPounds, m_metric)));
  // The not-safe text takes the whole line, over "lbs. in ... days.".
  if (QLabel* label = Label(IDC_PLAN_PROJECTED_WEIGHT)) {
    // The label's place is remembered once, before it is ever widened. Measuring it each time
    // would take the widened rectangle for the normal one and the label would never shrink back.
    if (m_projectedGeometry.isNull()) m_projectedGeometry = label->geometry();
    QRect r = m_projectedGeometry;
    // 80 pounds still shows as a number; 79 brings the longer text, for which the label is widened
    // and raised above its neighbours.
    if (!ProjectionIsSafe(m_projection.projectedPounds)) {
      r.setRight(m_projectedGeometry.left() + UnitsToPixelsX(kNotSafeWidth));
      label->raise();
    }
    // Filled only while widened, so that the labels underneath do not show through the text.
    label->setAutoFillBackground(r != m_projectedGeometry);
    label->setGeometry(r);
  }
}

CWeightPlan::SProjection CWeightControlPlanDlg::Projection() const {
  return ProjectPlan(m_reference, m_planTotals, m_weight, m_activity, m_maintenance, m_days);
}

// The order matters: the copies of the fields come first, then the maintenance computed from them,
// then the projection that uses all three.
void CWeightControlPlanDlg::OnBodyChanged() {
  m_weight = FieldPounds(m_weightField);
  m_activity = m_activityField->WholeValue();
  ShowMaintenance();
  ShowProjection();
}

void CWeightControlPlanDlg::OnDaysChanged() {
  m_days = m_daysField->WholeValue();
  // The rates per week, month and quarter do not depend on the number of days, so only the
  // projected weight is redrawn.
  if (m_planTotals.DayCount() != 0) ShowProjectedWeight();
}

void CWeightControlPlanDlg::OnGraph() {
  QListWidgetItem* item = m_plan->currentItem();
  if (!item || !item->isSelected()) {
    ShowMessage(this, Text(IDS_SELECT_PLAN_ITEM), EMessageButtons::kOk, EMessageIcon::kNone);
    return;
  }
  ShowCaloricAnalysisOfDayFile(this, m_personal, item->text());
}

SPlanPrintout CWeightControlPlanDlg::Printout() const {
  SPlanPrintout p;
  // Entries keep the order of the list, and a file added twice is listed twice.
  for (int i = 0; i < m_plan->count(); ++i) {
    const QString name = m_plan->item(i)->text();
    p.entries.push_back({name.toStdString(), DayTotalsOfFile(m_personal, name.toStdString())});
  }
  p.weight = m_weight;
  p.activity = m_activity;
  p.maintenance = m_maintenance;
  p.days = m_days;
  p.averageEnergy = m_planTotals.Average()[kEnergy];
  p.fatPercent = m_planTotals.FatPercent();
  p.projection = m_projection;
  p.metric = m_metric;
  return p;
}

void CWeightControlPlanDlg::OnPrint() {
  CPlanPrintout printout(m_font, Printout());
  PrintWithDialog(this, printout);
}

void CWeightControlPlanDlg::OnPreview() {
  CPlanPrintout printout(m_font, Printout());
  PreviewPrintout(this, printout);
}

void CWeightControlPlanDlg::accept() {
  // All fields are checked before anything is stored. The first refusal returns with the dialog
  // open and the profile and person untouched.
  for (CSpinField* f : {m_weightField, m_activityField, m_daysField}) {
    if (!f->Commit(this)) return;
  }
  if (m_person) {
    if (m_weightField->Changed()) {
      // Compared before weightKg is overwritten: a goal equal to the old weight moves with it, any
      // other goal stays. With weight and goal both 70 kg, a new weight of 68 sets both to 68; a
      // goal of 65 remains 65.
      if (m_person->goalKg == m_person->weightKg) m_person->goalKg = m_weightField->SiValue();
      m_person->weightKg = m_weightField->SiValue();
    }
    if (m_activityField->Changed()) m_person->activity = m_activity;
    StorePerson(m_profile, m_person);
  }
  // The profile gets whole pounds even when the dialog shows kilograms.
  WriteProfileInt(kPlanCurrentWeight, m_weight, m_profile);
  WriteProfileInt(kPlanActivityLevel, m_activity, m_profile);
  WriteProfileInt(kPlanDays, m_days, m_profile);
  CTemplateDialog::accept();
}

void RunWeightControlPlan(CProfile& profile, CPersonalFoods& personal, CPrinterFont& font,
                          QWidget* owner) {
  // The dialog keeps references to profile, personal and font, so they must live until exec
  // returns. The result of exec is not needed, as accept does the storing itself.
  CWeightControlPlanDlg dialog(profile, personal, font, owner);
  dialog.exec();
}
