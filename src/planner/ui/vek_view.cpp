/*
 * Runs one day window: it lays out the view, creates the controls, the food chooser and the meal
 * editor, and joins them by callbacks and signals. OnInitialUpdate does this once, then builds the
 * analysis and runs the dialogs a profile still needs, which fill the intake targets the bars are
 * drawn against. Later changes reach the screen through Invalidate, and paintEvent lets the panel
 * draw before filling the rest with the screen colour. The calculators, the active view and the
 * fixed layout come in through m_parts and are held outside the view, so a change to them outlives
 * it.
 */
#include "planner/ui/vek_view.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>

#include "base/profile.h"
#include "base/profile_keys.h"
#include "base/ui/focus_ring.h"
#include "base/ui/readable_color.h"
#include "base/ui/string_text.h"
#include "calc/intake_targets.h"
#include "calc/person.h"
#include "calc/ui/calculators.h"
#include "calc/ui/caloric_need_dialog.h"
#include "calc/ui/intake_preference_dialog.h"
#include "day/ui/vek_doc.h"
#include "food/food_compute.h"
#include "food/ui/personal_food_events.h"
#include "graph/ui/graph_dialogs.h"
#include "planner/amount_input.h"
#include "planner/analysis_values.h"
#include "planner/panel_geometry.h"
#include "planner/ui/day_summary_bar.h"
#include "planner/ui/food_chooser.h"
#include "planner/ui/food_list_box.h"
#include "planner/ui/forced_dialogs.h"
#include "planner/ui/meal_editor.h"
#include "planner/ui/mnemonic_keys.h"
#include "planner/ui/panel_painter.h"
#include "planner/ui/picture_button.h"
#include "planner/ui/view_metrics.h"
#include "planner/view_state.h"
#include "res/command_ids.h"
#include "res/string_ids.h"

namespace {
// A profile text read as a signed 32-bit decimal: spaces, a sign, then digits.
int32_t ProfileNumber(const CProfile& profile, const SProfileText& key, const char* def) {
  // Parsing stops at the first character that is not a digit, so " -12 g" gives -12; a blank text
  // gives 0.
  const std::string t = ReadProfileText(key, def, profile);
  size_t i = t.find_first_not_of(" \t");
  if (i == std::string::npos) return 0;
  bool negative = false;
  if (t[i] == '+' || t[i] == '-') negative = t[i++] == '-';
  // Unsigned, so too many digits wrap round instead of overflowing a signed number: "4294967297"
  // gives 1.
  uint32_t v = 0;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
    v = v * 10u + static_cast<uint32_t>(t[i] - '0');
  // The minus is applied before the cast: 12 becomes 4294967284, which reads as -12 in 32 signed
  // bits.
  return static_cast<int32_t>(negative ? 0u - v : v);
}
}  // namespace

// The panel is built before there is a layout or a meal editor, so it gets functions to ask for
// them when needed, not their values.
CVekView::CVekView(const SVekViewParts& parts, CVekDoc* doc, QWidget* parent)
    : QWidget(parent),
      m_parts(parts),
      m_doc(doc),
      m_analysis(parts.calculators.personalFoods),
      m_panel(this, {[this] { return Layout(); }, &m_analysis, [this] { return CurrentMeal(); },
                     [this] {
                       // Null until CreateParts has run; the panel then gets no servings text.
                       return m_mealEditor != nullptr ? m_mealEditor->ShownServings()
                                                      : std::nullopt;
                     },
                     [this] { return m_parts.calculators.fatWarningLevel.Percent(); },
                     &parts.calculators.profile, &parts.calculators.intakeTargets,
                     [this] { ShowDaySummary(); }}) {
  m_parts.calculators.fatWarningLevel.Set(
      static_cast<uint16_t>(ReadProfileInt(kFatWarningPercent, Profile())));
  setFocusPolicy(Qt::ClickFocus);
  // Qt no longer clears the background before a paint, so paintEvent has to cover every pixel of
  // its region.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A click in a child control makes this the active view as well.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    // The receiver is this view, so Qt drops the connection when the view is destroyed.
    if (now != nullptr && (now == this || isAncestorOf(now))) m_parts.shared.activeView = this;
  });
}

CVekView::~CVekView() {
  // Cleared only if it still points here; another view may have become the active one since.
  if (m_parts.shared.activeView == this) m_parts.shared.activeView = nullptr;
  if (m_doc != nullptr) {
    // The document's meals are emptied along with the view, so anything that needs their entries
    // has to read them earlier. The document must still exist at this point unless m_doc is null.
    for (int m = 0; m < kMealCount; ++m) m_doc->Meal(m).RemoveAll();
  }
}

// Runs once; a second call returns at the flag. The order matters: the parts need the layout, the
// lists need the parts, the columns need the built analysis, and the bars need the targets that
// RunForcedDialogs sets.
void CVekView::OnInitialUpdate() {
  if (m_initialized) return;
  m_initialized = true;
  ComputeLayout();
  CreateParts();
  m_mealEditor->FillMealChooser();
  m_foodChooser->FillGroupChooser();
  FillFromGroup();
  ShowMeal();
  EatButton()->setFocus();

  // Fills the totals that the two PaintColumn calls below read.
  m_analysis.Build(m_doc->Day());

  SViewState& state = m_parts.viewState;
  state.leftQuickInput = ReadProfileInt(kLeftButtonQInput, Profile()) != 0;
  // 0 grams, 1 ounces, 2 servings; a value out of range is taken as the nearest mode.
  state.rightQuickInputMode = std::clamp<int>(ReadProfileInt(kRightButton, Profile()), 0, 2);

  PaintColumn(1, m_analysis.m_mealTotal[0]);
  PaintColumn(2, m_analysis.m_dayTotal);

  // The dialogs come up over a view whose lists and totals are already filled in.
  RunForcedDialogs();
  PaintRecommendedBars();
  NotifyCaloricValue(-1);
}

void CVekView::ComputeLayout() {
  // The run's first day window fills the frame; those that follow keep the area's choice.
  for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget()) {
    auto* sub = qobject_cast<QMdiSubWindow*>(w);
    if (sub == nullptr) continue;
    if (sub->mdiArea() != nullptr && sub->mdiArea()->subWindowList().size() <= 1) {
      sub->showMaximized();
      // Delivers the pending layout request now, so that the view already has its new size when it
      // is measured below.
      QCoreApplication::sendPostedEvents(sub, QEvent::LayoutRequest);
    }
    // Only the nearest subwindow around the view counts.
    break;
  }
  // A fixed layout is taken as it is: nothing is measured and no minimum size is set.
  if (m_parts.shared.fixedLayout) {
    m_layout = m_parts.shared.fixedLayout;
    return;
  }
  const SViewMetrics m = MeasureViewMetrics(*this);
  // Below this the window around the view scrolls it.
  const SViewSize least = MinimumViewSize(m);
  setMinimumSize(least.width, least.height);
  m_layout = ComputeViewLayout(m);
}

void CVekView::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (!m_initialized || m_parts.shared.fixedLayout) return;
  const SViewLayout before = *m_layout;
  m_layout = ComputeViewLayout(MeasureViewMetrics(*this));
  // If the new layout matches the old one here, nothing has moved, and the controls and the panel
  // are left alone.
  if (m_layout->r == before.r) return;
  m_controls->Place(*m_layout);
  m_panel.PlaceTable();
  PlaceSuggestButton();
  Invalidate();
}

// Creates the child widgets and wires them up. The chooser and the editor need each other, so each
// gets functions that look the other up when called. SetBackgrounds has to stay last, as it uses
// the focus ring, the summary bar and the Suggest button without a null check.
void CVekView::CreateParts() {
  const SViewLayout& l = *m_layout;
  m_controls = std::make_unique<CViewControls>(this, l);
  m_controls->KeepMnemonicsClearOf(m_parts.menuLetters);
  const CViewControls& c = *m_controls;
  m_mnemonics = new CMnemonicKeys(this);
  for (const auto& [id, w] : c.All()) m_mnemonics->Watch(w);

  SFoodChooserParts chooser = FoodChooserParts(c, l, this);
  // The meal editor is made further down; until then this reports that nothing was added.
  chooser.addSelected = [this] {
    return m_mealEditor != nullptr && m_mealEditor->AddSelectedFood(true);
  };
  m_foodChooser = new CFoodChooser(chooser, m_parts.calculators.personalFoods, m_parts.viewState,
                                   m_parts.foodHistory, this);
  // Every day window shows an edit of the personal food file at once.
  connect(&m_parts.personalFoodEvents, &CPersonalFoodEvents::Changed, m_foodChooser,
          &CFoodChooser::PersonalFoodsChanged);

  SMealEditorParts meal;
  meal.owner = this;
  meal.doc = m_doc;
  meal.analysis = &m_analysis;
  meal.panel = &m_panel;
  meal.mealChooser = c.MealChooser();
  meal.mealList = c.MealList();
  meal.amountField = c.AmountField();
  meal.eatButton = c.EatButton();
  meal.deleteButton = c.DeleteButton();
  meal.amountOkButton = c.AmountOkButton();
  // No null check is needed here, since the chooser already exists when the editor is made.
  meal.selectedFood = [this] { return m_foodChooser->SelectedFood(); };
  meal.selectedGrams = [this] { return m_foodChooser->SelectedGrams(); };
  m_mealEditor = new CMealEditor(meal, Profile(), m_parts.calculators.personalFoods,
                                 m_parts.viewState, m_parts.mealClipboard, this);

  // An entry reads as its food and serving, the servings and the grams, never its index.
  c.MealList()->SetSpokenText([this](int i) {
    const CMeal& meal = m_doc->Meal(CurrentMeal());
    // The list may ask about a row that has no meal entry, as in an empty meal; it then gets an
    // empty text.
    if (i < 0 || static_cast<size_t>(i) >= meal.Count()) return QString();
    const CFood& e = meal.At(static_cast<size_t>(i));
    return Text(IDS_MEAL_ENTRY_SPOKEN)
        .arg(ListItemSpokenText(MealList()->Text(i)),
             QString::fromStdString(
                 ServingsText(m_parts.calculators.personalFoods, e.Food(), e.Grams())),
             QString::number(e.Grams()));
  });
  // The hint names the Eat button by its caption, so the "&" that marks the mnemonic is taken out
  // first.
  c.MealList()->SetEmptyText(
      ::Text(IDS_EMPTY_MEAL_HINT).arg(QString(c.EatButton()->text()).remove(QLatin1Char('&'))));
  connect(c.FoodList(), &CFoodListBox::DoubleClicked, m_mealEditor, &CMealEditor::AddFood);
  connect(c.FoodList(), &CFoodListBox::AddClicked, m_mealEditor, &CMealEditor::AddFood);
  connect(m_mealEditor, &CMealEditor::FoodAdded, m_foodChooser, &CFoodChooser::FoodAdded);
  // The editor reports which entry is shown; the fat indicator belongs to this view, so showing
  // and hiding it is done here.
  connect(m_mealEditor, &CMealEditor::EntryShown, this, &CVekView::ShowFatIndicator);
  connect(m_mealEditor, &CMealEditor::EntryCleared, this, &CVekView::HideFatIndicator);
  connect(m_mealEditor, &CMealEditor::CaloricValueChanged, this, &CVekView::NotifyCaloricValue);
  connect(c.FatOkButton(), &QAbstractButton::clicked, this,
          [this] { RunCalculatorDialog(ID_OPTIONS_FAT_WARNING, m_parts.calculators, this); });
  connect(c.FatWarningButton(), &QAbstractButton::clicked, this,
          [this] { RunCalculatorDialog(ID_OPTIONS_FAT_WARNING, m_parts.calculators, this); });
  connect(c.ItemAnalysisButton(), &QAbstractButton::clicked, this, [this] { ShowItemAnalysis(); });

  // The panel as a screen reader reads it.
  m_panel.PlaceTable();

  m_summaryBar = new CDaySummaryBar(this);
  // The way to the food suggestions, at the end of the day at a glance, where the day's
  // gaps show.
  m_suggestButton = new QToolButton(this);
  m_suggestButton->setText(::Text(IDS_SUGGEST_BUTTON));
  m_suggestButton->setToolTip(::Text(IDS_SUGGEST_BUTTON_TIP));
  m_suggestButton->setAccessibleName(::Text(IDS_SUGGEST_BUTTON_TIP));
  m_suggestButton->setAutoRaise(true);
  connect(m_suggestButton, &QToolButton::clicked, this, &CVekView::SuggestFoodsRequested);
  // Comes after both the bar and the button are made: the method checks the button for null but
  // not the bar.
  PlaceSuggestButton();
  m_suggestButton->show();
  m_summaryBar->show();
  ShowDaySummary();
  m_focusRing = new CFocusRing(this);
  SetBackgrounds();
}

void CVekView::SetBackgrounds() {
  const QColor screen = ScreenColor(Profile());
  m_controls->SetBackground(screen);
  m_focusRing->SetBackground(screen, CPanelPainter::kLightGrey);
  m_summaryBar->SetBackground(screen);
  // The Suggest button sits on the screen colour too: its face and text follow it.
  QPalette pal = m_suggestButton->palette();
  for (auto role : {QPalette::Window, QPalette::Button}) pal.setColor(role, screen);
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    // Starts from the view's own palette, not the button's, so an adjustment made for one screen
    // colour is not carried over into the next.
    const QColor text = ReadableOn(palette().color(group, QPalette::ButtonText), {screen});
    pal.setColor(group, QPalette::ButtonText, text);
    pal.setColor(group, QPalette::WindowText, text);
  }
  m_suggestButton->setPalette(pal);
}

void CVekView::ShowDaySummary() {
  // The panel calls this through its callback too, and may do so before CreateParts has made the
  // bar.
  if (m_summaryBar == nullptr) return;
  m_summaryBar->Show(m_analysis.m_dayTotal, m_parts.calculators.intakeTargets.Recommended());
}

void CVekView::keyPressEvent(QKeyEvent* e) {
  // As in a dialog, Return presses the button that has the focus when none is the default.
  const bool plain = e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier;
  // May be null or a widget that is no button; the cast gives null for both and the key goes on to
  // QWidget.
  auto* button = qobject_cast<QAbstractButton*>(focusWidget());
  if (plain && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && button != nullptr &&
      isAncestorOf(button) && button->isEnabled()) {
    button->click();
    return;
  }
  QWidget::keyPressEvent(e);
}

bool CVekView::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    // The bars say in words what their colours and lengths mean.
    const auto* help = static_cast<QHelpEvent*>(e);
    int r = 0, c = 0;
    // CellAt fills r and c only for the && that follows; a point outside the cells leaves the tip
    // empty, and a tip still on screen is then hidden.
    const QString tip = m_panel.CellAt(help->pos(), &r, &c) ? m_panel.CellTip(r, c) : QString();
    if (tip.isEmpty()) {
      QToolTip::hideText();
      e->ignore();
    } else {
      QToolTip::showText(help->globalPos(), tip, this);
    }
    return true;
  }
  return QWidget::event(e);
}

// Puts the button at the right end of the summary line and lays the bar over the whole line,
// telling it how much room the button takes. Does nothing until both the button and a layout
// exist.
void CVekView::PlaceSuggestButton() {
  if (m_suggestButton == nullptr || !m_layout) return;
  const SRect& line = m_layout->summary;
  // Whole, its text never cut; a little taller than the line, over the gaps around it.
  const QSize hint = m_suggestButton->sizeHint();
  const int height = std::min(hint.height(), line.Height() + m_layout->hl);
  m_suggestButton->setGeometry(line.right - hint.width(), line.top + (line.Height() - height) / 2,
                               hint.width(), height);
  m_summaryBar->setGeometry(line.left, line.top, line.Width(), line.Height());
  m_summaryBar->SetTrailingRoom(hint.width());
}

// Copies the preferred ranges of rows 1 to 9 from the profile into the shared targets. A later
// change of those profile texts has no effect on the targets until this runs again.
void CVekView::LoadPreferredIntake() {
  for (int k = 1; k <= 9; ++k) {
    m_parts.calculators.intakeTargets.SetPreferredRow(
        k, ProfileNumber(Profile(), NipLowKey(k), kNipViewLowDefault),
        ProfileNumber(Profile(), NipHighKey(k), kNipViewHighDefault));
  }
}

// Brings the profile to a state the view can work with. Each loop reads the profile again after
// its dialog, so closing a dialog without storing an answer brings it back.
void CVekView::RunForcedDialogs() {
  auto force = [this](EForcedDialog which) {
    RunForcedDialog(m_parts.forcedDialogs, m_parts.calculators, which, this);
  };
  CIntakeTargets& targets = m_parts.calculators.intakeTargets;
  // The person is asked once, before anything else.
  while (!ReadPerson(Profile()).confirmed) force(EForcedDialog::kAboutYou);
  // Under the current values the person gives everything the first run asked for; the
  // dialogs stay in the menus.
  const bool fromPerson =
      ProfileHasPerson(Profile()) && ReadPerson(Profile()).reference == EReferenceValues::kCurrent;
  if (fromPerson) {
    StoreSuggestedPreference(Profile(), targets);
  } else {
    // An empty low value in row 1 stands for no preference stored at all; the other rows are not
    // looked at.
    if (ReadProfileText(NipLowKey(1), Profile()).empty()) {
      while (ReadProfileInt(kIntakeAge, Profile()) == 0) force(EForcedDialog::kCaloricNeed);
      // Tested again because the outer test was made before the caloric need dialog ran.
      while (ReadProfileText(NipLowKey(1), Profile()).empty()) {
        force(EForcedDialog::kIntakePreference);
      }
    }
    targets.SetRecommended(GetRecommendedIntake(Profile(), this));
  }
  // Ranges that came from the recommended intake follow what changed since (by orvanel-cli,
  // say); the user's own stay as they are without a question here.
  FollowPersonIntake(Profile(), targets, this, false);
  // Comes after the steps that may change the stored ranges, so that the targets get the final
  // ones.
  LoadPreferredIntake();
  // A stored weight equal to the key's default counts as not given, so the dialog returns until
  // the value differs.
  while (!fromPerson && ReadProfileInt(kEquivalenceWeight, Profile()) == kEquivalenceWeight.def) {
    force(EForcedDialog::kCaloricExpenditure);
  }
}

// Unlike the call at start-up, this passes true, so the user may be asked about ranges of their
// own. Every day window found under a top-level widget is then redrawn, as they share the targets.
void CVekView::PersonMayHaveChanged(const SCalculatorParts& parts, QWidget* owner) {
  FollowPersonIntake(parts.profile, parts.intakeTargets, owner, true);
  for (QWidget* top : QApplication::topLevelWidgets()) {
    for (CVekView* view : top->findChildren<CVekView*>()) view->Invalidate();
  }
}

// ---- the parts' state and lists

int CVekView::CurrentMeal() const {
  // Callbacks can ask before CreateParts has run; meal 0 is the answer until then.
  return m_mealEditor != nullptr ? m_mealEditor->CurrentMeal() : 0;
}
bool CVekView::ReverseGroupOrder() const {
  return m_foodChooser != nullptr && m_foodChooser->ReverseGroupOrder();
}
int CVekView::FindMeal() const { return m_mealEditor != nullptr ? m_mealEditor->FindMeal() : -1; }
bool CVekView::InSearchMode() const {
  return m_foodChooser != nullptr && m_foodChooser->InSearchMode();
}
// This and the four forwarding calls below have no null check, so they may be called only once
// CreateParts has run.
void CVekView::SearchMode() { m_foodChooser->SearchMode(); }
void CVekView::FoodGroupsMode() { m_foodChooser->FoodGroupsMode(); }
void CVekView::FillFromGroup() { m_foodChooser->FillFromGroup(); }
void CVekView::FillFromPersonalDatabase() { m_foodChooser->FillPersonal(); }
void CVekView::ShowMeal() { m_mealEditor->ShowMeal(); }

// ---- analysis display

void CVekView::ShowFatIndicator(const CNutrients& values) {
  if (!m_controls) return;
  const uint16_t level = m_parts.calculators.fatWarningLevel.Percent();
  // The indicator's name carries the level, so it is renewed each time, even when the indicator
  // then stays hidden.
  m_controls->NameFatIndicator(level);
  m_controls->ShowFatIndicator(ViewShowsFatWarning(values, level));
}

void CVekView::NotifyCaloricValue(int32_t value) {
  // Stored before the signal goes out, so a slot that reads the shared value finds the new one.
  m_parts.analysisValues.SetCurrentCaloricValue(value);
  emit CaloricValueChanged(value);
}

void CVekView::ShowItemAnalysis() {
  // The dialog reads the shared values, so they are replaced first; ShowDayAnalysis writes to the
  // same place, and the last one called wins.
  m_parts.analysisValues.SetValues(m_analysis.m_itemValues);
  ShowCaloricAnalysis(this, m_parts.analysisValues.Values(), ECaloricSource::kFoodItem);
}

void CVekView::ShowDayAnalysis() {
  m_parts.analysisValues.SetValues(m_analysis.m_dayTotal);
  ShowCaloricAnalysis(this, m_parts.analysisValues.Values(), ECaloricSource::kCurrentDay,
                      m_doc->Title());
}

// ---- screen colour and background

QColor CVekView::ScreenColor(const CProfile& profile) {
  // The colour is stored as two 16-bit halves, red in the lowest byte. The cast to uint16_t undoes
  // the sign of a stored half: high 192 and low -32704 give 0x00C08040, which is red 64, green
  // 128, blue 192.
  const uint32_t hw = static_cast<uint16_t>(ReadProfileInt(kViewColorHigh, profile));
  const uint32_t lw = static_cast<uint16_t>(ReadProfileInt(kViewColorLow, profile));
  const uint32_t v = hw * 65536u + lw;
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                static_cast<int>((v >> 16) & 0xFF));
}

// While shared.fixedLayout holds a layout, ComputeLayout uses it unmeasured and a resize leaves
// the view's layout alone.
CScopedViewLayout::CScopedViewLayout(SVekViewShared& shared, std::optional<SViewLayout> layout)
    : CScopedReplacement(shared.fixedLayout, std::move(layout)) {}

// A chooser set here answers in place of the colour dialog; an empty answer counts as a cancel.
CScopedColorChooser::CScopedColorChooser(SVekViewShared& shared, CVekView::ColorChooser chooser)
    : CScopedReplacement(shared.colorChooser, std::move(chooser)) {}

void CVekView::ChooseScreenColor() {
  std::optional<QColor> chosen;
  if (m_parts.shared.colorChooser) {
    chosen = m_parts.shared.colorChooser(this);
  } else {
    for (int i = 0; i < QColorDialog::customCount(); ++i) {
      // Qt keeps the custom colours for the whole program, not per dialog, so they are reset
      // before each use.
      QColorDialog::setCustomColor(i, Qt::white);
    }
    QColorDialog dialog(Qt::black, this);
    if (dialog.exec() == QDialog::Accepted) chosen = dialog.selectedColor();
  }
  // On a cancel the profile keeps its colour and nothing is redrawn.
  if (!chosen) return;
  const uint32_t v = static_cast<uint32_t>(chosen->red()) |
                     (static_cast<uint32_t>(chosen->green()) << 8) |
                     (static_cast<uint32_t>(chosen->blue()) << 16);
  // The reverse of ScreenColor: a low half of 32832 is written as -32704, and read back through
  // uint16_t it is 32832 again.
  WriteProfileInt(kViewColorHigh, static_cast<int16_t>(v >> 16), Profile());
  WriteProfileInt(kViewColorLow, static_cast<int16_t>(v & 0xFFFF), Profile());
  Invalidate();
}

// ---- focus, mouse and painting

void CVekView::focusInEvent(QFocusEvent* e) {
  m_parts.shared.activeView = this;
  if (m_controls != nullptr) {
    // Focus given to the view itself moves on to the Eat button, so that the keyboard starts on a
    // control; before the controls exist the view keeps it.
    EatButton()->setFocus(e->reason());
  } else {
    QWidget::focusInEvent(e);
  }
}

void CVekView::mousePressEvent(QMouseEvent* e) {
  if (m_mealEditor != nullptr && e->button() == Qt::LeftButton) {
    // The position is in the view's own coordinates, the same ones the layout uses.
    m_mealEditor->LeftButtonDown(e->position().toPoint());
  } else if (m_mealEditor != nullptr && e->button() == Qt::RightButton) {
    m_mealEditor->RightButtonDown(e->position().toPoint());
  } else {
    QWidget::mousePressEvent(e);
  }
}

void CVekView::Invalidate() {
  m_panel.Invalidate();
  // Done on each call because the screen colour in the profile may have changed; skipped while
  // there are no controls to colour.
  if (m_controls) SetBackgrounds();
  update();
}

void CVekView::showEvent(QShowEvent* e) {
  // Being shown is a paint request: the whole panel is drawn anew from the state.
  m_panel.Invalidate();
  QWidget::showEvent(e);
}

void CVekView::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  // Starts as everything to be repainted. Show gets it by pointer, so it can take out what it has
  // drawn.
  QRegion erase = e->region();
  if (m_initialized) m_panel.Show(p, &erase);
  const QColor bg = ScreenColor(Profile());
  // Runs after the panel, so whatever is still in the region is painted over. Before
  // OnInitialUpdate that is the whole region.
  for (const QRect& r : erase) p.fillRect(r, bg);
}
