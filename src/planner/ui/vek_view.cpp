#include "planner/ui/vek_view.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "base/profile.h"
#include "base/profile_keys.h"
#include "base/ui/string_text.h"
#include "calc/ui/calculators.h"
#include "day/ui/vek_doc.h"
#include "food/food_compute.h"
#include "food/food_names.h"
#include "graph/ui/graph_dialogs.h"
#include "planner/amount_input.h"
#include "planner/analysis_values.h"
#include "planner/meal_clipboard.h"
#include "planner/panel_geometry.h"
#include "planner/ui/food_chooser.h"
#include "planner/ui/food_list_box.h"
#include "planner/ui/forced_dialogs.h"
#include "planner/ui/meal_editor.h"
#include "planner/ui/panel_painter.h"
#include "planner/ui/picture_button.h"
#include "planner/view_state.h"
#include "report/ui/print_day.h"
#include "res/command_ids.h"
#include "res/control_ids.h"
#include "res/string_ids.h"

namespace {
std::optional<SViewLayout>& SharedLayout() {
  static std::optional<SViewLayout> layout;
  return layout;
}
CVekView*& SharedActiveView() {
  static CVekView* view = nullptr;
  return view;
}
CVekView::ColorChooser& SharedColorChooser() {
  static CVekView::ColorChooser chooser;
  return chooser;
}

QRect ToQRect(const SRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

// A profile text read as a signed 32-bit decimal: spaces, a sign, then digits.
int32_t ProfileNumber(const SProfileText& key, const char* def) {
  const std::string t = ReadProfileText(key, def);
  size_t i = t.find_first_not_of(" \t");
  if (i == std::string::npos) return 0;
  bool negative = false;
  if (t[i] == '+' || t[i] == '-') negative = t[i++] == '-';
  uint32_t v = 0;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
    v = v * 10u + static_cast<uint32_t>(t[i] - '0');
  return static_cast<int32_t>(negative ? 0u - v : v);
}
}  // namespace

CVekView::CVekView(CVekDoc* doc, QWidget* parent) : QWidget(parent), m_doc(doc) {
  SetFatWarningLevel(static_cast<uint16_t>(ReadProfileInt(kFatWarningPercent)));
  setFocusPolicy(Qt::ClickFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A click in a child control makes this the active view as well.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now != nullptr && (now == this || isAncestorOf(now))) SharedActiveView() = this;
  });
}

CVekView::~CVekView() {
  if (SharedActiveView() == this) SharedActiveView() = nullptr;
  if (m_doc != nullptr) {
    for (int m = 0; m < kMealCount; ++m) m_doc->Meal(m).RemoveAll();
  }
}

const std::optional<SViewLayout>& CVekView::Layout() { return SharedLayout(); }
void CVekView::UseLayout(std::optional<SViewLayout> layout) { SharedLayout() = layout; }
CVekView* CVekView::ActiveView() { return SharedActiveView(); }

void CVekView::OnInitialUpdate() {
  if (m_initialized) return;
  m_initialized = true;
  if (!SharedLayout()) ComputeLayout();
  CreateControls();
  FillChoosers();
  FillFromGroup();
  ShowMeal();
  m_eat->setFocus();

  m_analysis.Build(m_doc->Day());

  SViewState& state = ViewState();
  state.leftQuickInput = ReadProfileInt(kLeftButtonQInput) != 0;
  // 0 grams, 1 ounces, 2 servings; a value out of range is taken as the nearest mode.
  state.rightQuickInputMode = std::clamp<int>(ReadProfileInt(kRightButton), 0, 2);

  m_currentMeal = 0;
  PaintColumn(1, m_analysis.m_mealTotal[0]);
  PaintColumn(2, m_analysis.m_dayTotal);

  RunForcedDialogs();
  PaintRecommendedBars();
  NotifyCaloricValue(-1);
}

void CVekView::ComputeLayout() {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    sub->showMaximized();
    QCoreApplication::sendPostedEvents(sub, QEvent::LayoutRequest);
  }
  const QFontMetrics fm = fontMetrics();
  SViewMetrics m;
  m.clientWidth = width();
  m.clientHeight = height();
  m.averageCharWidth = fm.averageCharWidth();
  m.charHeight = fm.height();
  m.externalLeading = std::max(0, fm.leading());
  const int icon = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
  m.iconWidth = icon;
  m.iconHeight = icon;
  if (const QScreen* s = screen()) {
    m.screenHeight = s->geometry().height();
    m.monochrome = s->depth() == 1;
  }
  SharedLayout() = ComputeViewLayout(m);
}

void CVekView::RegisterControl(int id, QWidget* w) {
  m_controls.emplace_back(id, w);
  w->installEventFilter(this);
}

QAbstractButton* CVekView::MnemonicTarget(const QWidget* w, const QKeyEvent* k) const {
  const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
  const bool alt = mods == Qt::AltModifier;
  if (!alt && !(mods == Qt::NoModifier && qobject_cast<const QPushButton*>(w) != nullptr)) {
    return nullptr;
  }
  for (const auto& [id, control] : m_controls) {
    auto* b = qobject_cast<QAbstractButton*>(control);
    if (b == nullptr || !b->isVisibleTo(this) || !b->isEnabled()) continue;
    const QKeySequence mnemonic = QKeySequence::mnemonic(b->text());
    if (!mnemonic.isEmpty() && mnemonic[0].key() == k->key()) return b;
  }
  return nullptr;
}

bool CVekView::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  QAbstractButton* target = w != nullptr ? MnemonicTarget(w, static_cast<QKeyEvent*>(e)) : nullptr;
  if (target == nullptr) return false;
  // The override keeps the key from the menu bar's shortcuts; the key press then clicks.
  e->accept();
  if (e->type() == QEvent::KeyPress) {
    if (target->focusPolicy() & Qt::TabFocus) target->setFocus(Qt::ShortcutFocusReason);
    target->click();
  }
  return true;
}

QWidget* CVekView::Control(int id) const {
  if (id == IDC_FAT_INDICATOR && m_fatOk != nullptr && m_fatOk->isVisibleTo(this)) {
    return m_fatOk;
  }
  for (const auto& [cid, w] : m_controls) {
    if (cid == id) return w;
  }
  return nullptr;
}

void CVekView::CreateControls() {
  const SViewLayout& l = *SharedLayout();
  auto place = [this](QWidget* w, int id, const SRect& r, bool visible) {
    w->setGeometry(ToQRect(r));
    w->setVisible(visible);
    RegisterControl(id, w);
  };
  auto combo = [&](int id, const SRect& r) {
    auto* c = new QComboBox(this);
    // The rectangle's bottom includes the dropped list.
    const SRect closed = {r.left, r.top, r.right, r.top + l.h15};
    place(c, id, closed, true);
    c->setMaxVisibleItems(std::max(1, (r.bottom - closed.bottom) / std::max(1, l.lh)));
    return c;
  };
  auto button = [&](int id, const QString& caption, const SRect& r, bool visible) {
    auto* b = new QPushButton(caption, this);
    b->setAutoDefault(false);
    place(b, id, r, visible);
    return b;
  };
  auto edit = [&](int id, const SRect& r, bool visible) {
    auto* e = new QLineEdit(this);
    place(e, id, r, visible);
    return e;
  };
  auto picture = [&](int id, const QString& caption, int pic, int left, int top, bool visible) {
    auto* b = new CPictureButton(id, caption, pic, this);
    b->move(left, top);
    b->SetRightLimit(l.r.right);
    b->setVisible(visible);
    RegisterControl(id, b);
    return b;
  };
  auto list = [&](int id, const SRect& r) {
    auto* lb = new CFoodListBox(this);
    place(lb, id, r, true);
    return lb;
  };

  m_mealChooser = combo(IDC_MEAL_CHOOSER, l.mealChooser);
  m_groupChooser = combo(IDC_GROUP_CHOOSER, l.groupChooser);
  m_mealList = list(IDC_MEAL_LIST, l.mealList);
  m_foodList = list(IDC_FOOD_LIST, l.foodList);
  m_delete = button(IDC_DELETE, Text(IDS_DELETE_BUTTON), l.deleteButton, true);
  m_search = button(IDC_SEARCH, Text(IDS_SEARCH_BUTTON), l.searchButton, false);
  m_searchText = edit(IDC_SEARCH_TEXT, l.searchField, false);
  m_eat = button(IDC_EAT, Text(IDS_EAT_BUTTON), l.eatButton, true);
  m_amount = edit(IDC_AMOUNT, l.amountField, true);
  m_amountOk = button(IDC_AMOUNT_OK, Text(IDS_AMOUNT_OK_BUTTON), l.amountOk, true);

  const bool small = l.smallScreen, large = l.largeScreen, mono = l.monochrome;
  m_fatWarning =
      picture(IDC_FAT_INDICATOR, QString(), mono ? IDB_FAT_WARNING_MONO : IDB_FAT_WARNING,
              l.fatPlace.left, l.fatPlace.top, false);
  m_fatOk = picture(IDC_FAT_INDICATOR, QString(), mono ? IDB_FAT_OK_MONO : IDB_FAT_OK,
                    l.fatPlace.left, l.fatPlace.top, false);
  m_itemAnalysis = picture(IDC_ITEM_ANALYSIS, QString(), IDB_ITEM_ANALYSIS, l.caloricAnalysisLeft,
                           l.caloricAnalysisTop, false);
  m_globalSearch = picture(IDC_GLOBAL_SEARCH, Text(IDS_GLOBAL_SEARCH_BUTTON), IDB_GLOBAL_SEARCH,
                           l.normalOrderLeft, l.normalOrderTop, false);
  m_localSearch = picture(IDC_LOCAL_SEARCH, Text(IDS_LOCAL_SEARCH_BUTTON), IDB_LOCAL_SEARCH,
                          l.reverseOrderLeft, l.reverseOrderTop, false);
  m_normalOrder = picture(IDC_NORMAL_ORDER, Text(IDS_NORMAL_ORDER_BUTTON),
                          small ? IDB_NORMAL_ACTIVE_SMALL : IDB_NORMAL_ACTIVE, l.normalOrderLeft,
                          l.normalOrderTop, true);
  m_reverseOrder =
      picture(IDC_REVERSE_ORDER, Text(IDS_REVERSE_ORDER_BUTTON),
              small ? IDB_REVERSE_SMALL : IDB_REVERSE, l.reverseOrderLeft, l.reverseOrderTop, true);
  m_sortAscending = picture(IDC_SORT_ASCENDING, QString(), large ? IDB_SORT_UP_LARGE : IDB_SORT_UP,
                            l.sortAscendingLeft, l.sortAscendingTop, true);
  m_sortDescending =
      picture(IDC_SORT_DESCENDING, QString(), large ? IDB_SORT_DOWN_LARGE : IDB_SORT_DOWN,
              l.sortDescendingLeft, l.sortDescendingTop, true);

  m_foodChooser = new CFoodChooser(this);
  m_mealEditor = new CMealEditor(this);
  connect(m_mealChooser, &QComboBox::activated, this, [this] { ShowMeal(); });
  connect(m_groupChooser, &QComboBox::activated, this, [this] { FillFromGroup(); });
  connect(m_fatOk, &QAbstractButton::clicked, this,
          [this] { RunCalculatorDialog(ID_OPTIONS_FAT_WARNING, this); });
  connect(m_fatWarning, &QAbstractButton::clicked, this,
          [this] { RunCalculatorDialog(ID_OPTIONS_FAT_WARNING, this); });
  connect(m_itemAnalysis, &QAbstractButton::clicked, this, [this] { ShowItemAnalysis(); });
}

void CVekView::FillChoosers() {
  for (int m = 0; m < kMealCount; ++m) m_mealChooser->addItem(Text(kMealTitleBase + m));
  for (int g = 0; g < kFoodGroupCount; ++g) m_groupChooser->addItem(Text(kFoodGroupNameBase + g));
  m_mealChooser->setCurrentIndex(0);
  m_groupChooser->setCurrentIndex(0);
}

void CVekView::LoadPreferredIntake() {
  for (int k = 1; k <= 9; ++k) {
    PreferredLow()[k] = ProfileNumber(NipLowKey(k), kNipViewLowDefault);
    PreferredHigh()[k] = ProfileNumber(NipHighKey(k), kNipViewHighDefault);
  }
}

void CVekView::RunForcedDialogs() {
  if (!ReadProfileText(NipLowKey(1)).empty()) {
    LoadPreferredIntake();
  } else {
    while (ReadProfileInt(kIntakeAge) == 0) {
      RunForcedDialog(EForcedDialog::kCaloricNeed, this);
    }
    while (ReadProfileText(NipLowKey(1)).empty()) {
      RunForcedDialog(EForcedDialog::kIntakePreference, this);
    }
  }
  RecommendedIntake() = GetRecommendedIntake(this);
  while (ReadProfileInt(kEquivalenceWeight) == kEquivalenceWeight.def) {
    RunForcedDialog(EForcedDialog::kCaloricExpenditure, this);
  }
}

// ---- the food chooser's modes

void CVekView::SearchMode() {
  m_searchMode = true;
  m_groupChooser->hide();
  m_normalOrder->hide();
  m_reverseOrder->hide();
  m_searchText->show();
  m_globalSearch->show();
  m_localSearch->show();
  m_searchText->setText(Text(IDS_SEARCH_PROMPT));
  m_searchText->selectAll();
  m_searchText->setFocus();
}

void CVekView::FoodGroupsMode() {
  m_searchMode = false;
  m_searchText->hide();
  m_globalSearch->hide();
  m_localSearch->hide();
  m_groupChooser->show();
  m_normalOrder->show();
  m_reverseOrder->show();
  FillFromGroup();
}

// ---- analysis display

void CVekView::ShowFatIndicator(const CNutrients& values) {
  const bool warn = ViewShowsFatWarning(values, FatWarningLevel());
  m_fatWarning->setVisible(warn);
  m_fatOk->setVisible(!warn);
  m_itemAnalysis->show();
}

void CVekView::HideFatIndicator() {
  m_fatWarning->hide();
  m_fatOk->hide();
  m_itemAnalysis->hide();
}

void CVekView::NotifyCaloricValue(int32_t value) {
  CurrentCaloricValue() = value;
  emit CaloricValueChanged(value);
}

void CVekView::ShowItemAnalysis() {
  AnalysisValues() = m_analysis.m_itemValues;
  ShowCaloricAnalysis(this, AnalysisValues(), ECaloricSource::kFoodItem);
}

void CVekView::ShowDayAnalysis() {
  AnalysisValues() = m_analysis.m_dayTotal;
  ShowCaloricAnalysis(this, AnalysisValues(), ECaloricSource::kCurrentDay);
}

// ---- screen colour and background

QColor CVekView::ScreenColor() {
  const uint32_t hw = static_cast<uint16_t>(ReadProfileInt(kViewColorHigh));
  const uint32_t lw = static_cast<uint16_t>(ReadProfileInt(kViewColorLow));
  const uint32_t v = hw * 65536u + lw;
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                static_cast<int>((v >> 16) & 0xFF));
}

void CVekView::SetColorChooser(ColorChooser chooser) { SharedColorChooser() = std::move(chooser); }

void CVekView::ChooseScreenColor() {
  std::optional<QColor> chosen;
  if (SharedColorChooser()) {
    chosen = SharedColorChooser()(this);
  } else {
    for (int i = 0; i < QColorDialog::customCount(); ++i) {
      QColorDialog::setCustomColor(i, Qt::white);
    }
    QColorDialog dialog(Qt::black, this);
    if (dialog.exec() == QDialog::Accepted) chosen = dialog.selectedColor();
  }
  if (!chosen) return;
  const uint32_t v = static_cast<uint32_t>(chosen->red()) |
                     (static_cast<uint32_t>(chosen->green()) << 8) |
                     (static_cast<uint32_t>(chosen->blue()) << 16);
  WriteProfileInt(kViewColorHigh, static_cast<int16_t>(v >> 16));
  WriteProfileInt(kViewColorLow, static_cast<int16_t>(v & 0xFFFF));
  Invalidate();
}

// ---- commands

bool CVekView::OnCommand(int id) {
  switch (id) {
    case ID_OPTIONS_SEARCH_MODE:
      SearchMode();
      return true;
    case ID_OPTIONS_GROUPS_MODE:
      FoodGroupsMode();
      return true;
    case ID_OPTIONS_PERSONAL_DB:
      FillFromPersonalDatabase();
      return true;
    case ID_OPTIONS_PRINTER_FONT:
      ChoosePrinterFont(this);
      return true;
    case ID_OPTIONS_SCREEN_COLOR:
      ChooseScreenColor();
      return true;
    case ID_FILE_PRINT:
      PrintDay(this, *m_doc);
      return true;
    case ID_APP_ABOUT:
      emit AboutRequested();
      return true;
    case ID_VIEW_CALORIC_ANALYSIS:
      ShowDayAnalysis();
      return true;
    case ID_VIEW_NUTRIENT_ANALYSIS:
      ShowNutrientGraph(this, m_analysis.m_mealTotal);
      return true;
    case ID_OPTIONS_FAT_WARNING:
    case ID_OPTIONS_INTAKE_PREFERENCE:
    case ID_TOOLS_WEIGHT_PLAN:
    case ID_TOOLS_CHOLESTEROL:
    case ID_TOOLS_DESIRABLE_WEIGHT:
    case ID_TOOLS_CALORIC_NEED:
      return RunCalculatorDialog(id, this);
    default:
      return m_mealEditor != nullptr &&
             (m_mealEditor->OnCommand(id) || m_foodChooser->OnCommand(id));
  }
}

bool CVekView::OnUpdateCommand(int id, SCommandState* state) {
  const SViewState& s = ViewState();
  switch (id) {
    case ID_FIND_LOWEST:
    case ID_FIND_HIGHEST:
      state->enabled = m_analysis.m_dayTotal[kWeight] != 0;
      return true;
    case ID_QINPUT_LEFT_BUTTON:
      state->checkable = true;
      state->checked = s.leftQuickInput;
      return true;
    case ID_QINPUT_GRAMS:
    case ID_QINPUT_OUNCES:
    case ID_QINPUT_SERVINGS:
      state->checkable = true;
      state->checked = s.rightQuickInputMode == id - ID_QINPUT_GRAMS;
      return true;
    case ID_EDIT_CUT_MEAL:
    case ID_EDIT_COPY_MEAL:
    case ID_EDIT_CLEAR_MEAL:
      state->enabled = !m_doc->Meal(m_currentMeal).Empty();
      return true;
    case ID_EDIT_PASTE_MEAL:
      state->enabled = !MealClipboard().empty();
      return true;
    case ID_OPTIONS_SEARCH_MODE:
    case ID_OPTIONS_GROUPS_MODE:
    case ID_OPTIONS_PERSONAL_DB:
    case ID_OPTIONS_REVERSE_GROUPS:
    case ID_OPTIONS_PRINTER_FONT:
    case ID_OPTIONS_SCREEN_COLOR:
    case ID_FILE_PRINT:
    case ID_APP_ABOUT:
    case ID_VIEW_CALORIC_ANALYSIS:
    case ID_VIEW_NUTRIENT_ANALYSIS:
    case ID_OPTIONS_FAT_WARNING:
    case ID_OPTIONS_INTAKE_PREFERENCE:
    case ID_TOOLS_WEIGHT_PLAN:
    case ID_TOOLS_CHOLESTEROL:
    case ID_TOOLS_DESIRABLE_WEIGHT:
    case ID_TOOLS_CALORIC_NEED:
      return true;  // always enabled
    default:
      if (id >= ID_SORT_FIRST && id <= ID_SORT_LAST) return true;
      return m_mealEditor != nullptr && m_mealEditor->OnUpdateCommand(id, state);
  }
}

// ---- focus

void CVekView::focusInEvent(QFocusEvent* e) {
  SharedActiveView() = this;
  if (m_eat != nullptr) {
    m_eat->setFocus(e->reason());
  } else {
    QWidget::focusInEvent(e);
  }
}

// ---- painting

bool CVekView::CanvasReady() {
  if (!SharedLayout()) return false;
  const SRect& r = SharedLayout()->r;
  if (m_canvas.width() != r.right || m_canvas.height() != r.bottom) {
    m_canvas = QImage(std::max(1, r.right), std::max(1, r.bottom), QImage::Format_RGB32);
    m_panelValid = false;
  }
  if (!m_panelValid) PaintPanel();
  return true;
}

void CVekView::PaintPanel() {
  m_panelValid = true;
  QPainter p(&m_canvas);
  CPanelPainter pp(p, *SharedLayout(), font());
  pp.PaintFrame();
  const int sel = m_mealList != nullptr ? m_mealList->CurSel() : -1;
  const CMeal& meal = m_doc->Meal(m_currentMeal);
  if (sel >= 0 && static_cast<size_t>(sel) < meal.Count()) {
    const CFood& e = meal.At(static_cast<size_t>(sel));
    pp.PaintColumn(0, m_analysis.m_itemValues, FatWarningLevel());
    pp.PaintServings(QString::fromStdString(ServingsText(e.Food(), e.Grams())));
  }
  pp.PaintColumn(1, m_analysis.m_mealTotal[m_currentMeal], FatWarningLevel());
  pp.PaintColumn(2, m_analysis.m_dayTotal, FatWarningLevel());
  pp.PaintNamesAndUnits();
  pp.PaintRecommendedBars(m_analysis);
}

void CVekView::FlushPanel(const SRect& r) { update(ToQRect(r)); }

void CVekView::PaintColumn(int c, const CNutrients& values) {
  if (!CanvasReady()) return;
  QPainter p(&m_canvas);
  CPanelPainter(p, *SharedLayout(), font()).PaintColumn(c, values, FatWarningLevel());
  FlushPanel(ValueColumn(*SharedLayout(), c));
}

void CVekView::ClearItemColumn() {
  if (!CanvasReady()) return;
  QPainter p(&m_canvas);
  CPanelPainter(p, *SharedLayout(), font()).ClearItemColumn();
  FlushPanel(ValueColumn(*SharedLayout(), 0));
}

void CVekView::PaintServings(const QString& text) {
  if (!CanvasReady()) return;
  QPainter p(&m_canvas);
  CPanelPainter(p, *SharedLayout(), font()).PaintServings(text);
  FlushPanel(ValueCell(*SharedLayout(), 0, kWeight));
}

void CVekView::PaintRecommendedBars() {
  if (!CanvasReady()) return;
  QPainter p(&m_canvas);
  CPanelPainter(p, *SharedLayout(), font()).PaintRecommendedBars(m_analysis);
  const SViewLayout& l = *SharedLayout();
  FlushPanel(
      {BarCell(l, 1).left, BarCell(l, 1).top - 1, BarCell(l, 9).right, BarCell(l, 9).bottom});
}

void CVekView::Invalidate() {
  m_panelValid = false;
  update();
}

void CVekView::showEvent(QShowEvent* e) {
  // Being shown is a paint request: the whole panel is drawn anew from the state.
  m_panelValid = false;
  QWidget::showEvent(e);
}

void CVekView::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  QRegion erase = e->region();
  if (SharedLayout() && m_initialized && CanvasReady()) {
    const QRect panel = ToQRect(PanelBackground(*SharedLayout()));
    const QRegion panelPart = erase.intersected(panel);
    for (const QRect& r : panelPart) p.drawImage(r, m_canvas, r);
    erase -= panel;
  }
  const QColor bg = ScreenColor();
  for (const QRect& r : erase) p.fillRect(r, bg);
}
