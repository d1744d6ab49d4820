#pragma once
// CVekView: the planner view, the window of one day: food lists, meal editing, quick
// input and the painted analysis panel.
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/scoped_replacement.h"
#include "base/ui/command_target.h"
#include "calc/reference_values.h"
#include "calc/ui/calculators.h"
#include "planner/nutrient_analysis.h"
#include "planner/ui/analysis_panel.h"
#include "planner/ui/view_controls.h"
#include "planner/view_layout.h"

class CAnalysisValues;
class CDaySummaryBar;
class CFocusRing;
class CFoodChooser;
class CFoodHistory;
class CMealClipboard;
class CMealEditor;
class CMnemonicKeys;
class CPersonalFoodEvents;
class CVekDoc;
class QToolButton;
struct SForcedDialogHooks;
struct SVekViewShared;
struct SViewState;

// What a planner view works with of the run, handed to it by the window that makes it: what
// the calculators it opens read and set (the profile, the personal foods, the fat warning
// level, the intake targets, the printer font), the planner's state that every day window
// shares, and the hooks through which tests answer the forced dialogs.
struct SVekViewParts {
  SCalculatorParts calculators;
  SViewState& viewState;
  CAnalysisValues& analysisValues;
  CMealClipboard& mealClipboard;
  CFoodHistory& foodHistory;
  CPersonalFoodEvents& personalFoodEvents;
  SVekViewShared& shared;
  const SForcedDialogHooks& forcedDialogs;
  // The mnemonic letters of the day window's menu titles, which its controls leave free.
  std::string menuLetters;
};

// The planner view that fills a day window. It owns its parts and wires them: the child
// controls, the food chooser (the food list side), the meal editor (the editing side),
// the analysis panel it paints, and the controls' mnemonics. The window around it hears
// of what it has no part for through its signals.
class CVekView : public QWidget, public CCommandTarget {
  Q_OBJECT
 public:
  CVekView(const SVekViewParts& parts, CVekDoc* doc, QWidget* parent = nullptr);
  ~CVekView() override;

  CVekDoc* Document() const { return m_doc; }
  // Called once after the view is placed in its window.
  virtual void OnInitialUpdate();

  // The view's layout, computed from its size on every resize; null before the initial
  // update.
  const SViewLayout* Layout() const { return m_layout ? &*m_layout : nullptr; }
  // (Tests fix one layout for every view with CScopedViewLayout; it then no longer
  // follows its size.)
  // What the view works with of the run.
  const SVekViewParts& Parts() const { return m_parts; }

  // The child controls, each null before the initial update.
  const CViewControls* Controls() const { return m_controls.get(); }
  // A child control by id (see CViewControls::Control); null before the initial update.
  QWidget* Control(int id) const { return m_controls ? m_controls->Control(id) : nullptr; }
  QComboBox* MealChooser() const { return Part(&CViewControls::MealChooser); }
  QComboBox* GroupChooser() const { return Part(&CViewControls::GroupChooser); }
  CFoodListBox* MealList() const { return Part(&CViewControls::MealList); }
  CFoodListBox* FoodList() const { return Part(&CViewControls::FoodList); }
  QPushButton* DeleteButton() const { return Part(&CViewControls::DeleteButton); }
  QPushButton* SearchButton() const { return Part(&CViewControls::SearchButton); }
  QLineEdit* SearchField() const { return Part(&CViewControls::SearchField); }
  QPushButton* EatButton() const { return Part(&CViewControls::EatButton); }
  QLineEdit* AmountField() const { return Part(&CViewControls::AmountField); }
  QPushButton* AmountOkButton() const { return Part(&CViewControls::AmountOkButton); }
  CPictureButton* FatWarningButton() const { return Part(&CViewControls::FatWarningButton); }
  CPictureButton* FatOkButton() const { return Part(&CViewControls::FatOkButton); }
  CPictureButton* ItemAnalysisButton() const { return Part(&CViewControls::ItemAnalysisButton); }
  CPictureButton* GlobalSearchButton() const { return Part(&CViewControls::GlobalSearchButton); }
  CPictureButton* LocalSearchButton() const { return Part(&CViewControls::LocalSearchButton); }
  CPictureButton* NormalOrderButton() const { return Part(&CViewControls::NormalOrderButton); }
  CPictureButton* ReverseOrderButton() const { return Part(&CViewControls::ReverseOrderButton); }
  CPictureButton* SortAscendingButton() const { return Part(&CViewControls::SortAscendingButton); }
  CPictureButton* SortDescendingButton() const {
    return Part(&CViewControls::SortDescendingButton);
  }

  // The food list side and the editing side of the view; null before the initial update.
  CFoodChooser* FoodChooser() const { return m_foodChooser; }
  CMealEditor* MealEditor() const { return m_mealEditor; }

  // The running analysis (m_itemValues, m_mealTotal, m_dayTotal).
  CNutrientAnalysis& Analysis() { return m_analysis; }
  const CNutrientAnalysis& Analysis() const { return m_analysis; }

  int CurrentMeal() const;
  bool ReverseGroupOrder() const;
  int FindMeal() const;
  bool InSearchMode() const;

  // The painted analysis panel, with what its cells read and explain.
  const CAnalysisPanel& Panel() const { return m_panel; }
  // Pieces of the analysis panel, drawn at once (c: 0 food item, 1 meal total, 2 day total).
  void PaintColumn(int c, const CNutrients& values) { m_panel.PaintColumn(c, values); }
  void ClearItemColumn() { m_panel.ClearItemColumn(); }
  void PaintServings(const QString& text) { m_panel.PaintServings(text); }
  void PaintRecommendedBars() { m_panel.PaintRecommendedBars(); }
  // Repaints the whole view, the panel drawn anew from the analysis state.
  void Invalidate();
  // Stores the choice and sets every open day against its recommended intake.
  void ChooseReferenceValues(EReferenceValues r);
  // After a calculator closed: the targets follow the person (asking once about ranges the
  // user typed) and every day window shows them.
  static void PersonMayHaveChanged(const SCalculatorParts& parts, QWidget* owner);
  // The fat OK or the fat warning button for the values, and the item analysis button.
  void ShowFatIndicator(const CNutrients& values);
  // Hides both fat buttons and the item analysis button.
  void HideFatIndicator() {
    if (m_controls) m_controls->HideFatIndicator();
  }
  // Stores the current caloric value and tells the window around the view of it.
  void NotifyCaloricValue(int32_t value);

  // The food chooser's modes.
  void SearchMode();
  void FoodGroupsMode();

  // Filling the lists (food list from the group chosen, the personal food list, the
  // meal list with the current meal).
  void FillFromGroup();
  void FillFromPersonalDatabase();
  void ShowMeal();

  // Background colour as stored in the profile ("Color" / "View HW", "View LW").
  static QColor ScreenColor(const CProfile& profile);
  void ChooseScreenColor();
  // Tests answer the colour dialog (nullopt: cancelled) with CScopedColorChooser; empty
  // means the dialog.
  using ColorChooser = std::function<std::optional<QColor>(QWidget* owner)>;

  // The commands the view takes, its parts' among them, each with its state
  // (vek_view_commands.cpp).
  static CCommandTable<CVekView> CommandTable();
  bool OnCommand(int id) override;
  bool OnUpdateCommand(int id, SCommandState* state) override;

 signals:
  // The caloric value shown changed (-1: none); the main frame shows its equivalence.
  void CaloricValueChanged(int32_t value);
  // About (ID_APP_ABOUT) from a day window: the application's About box.
  void AboutRequested();
  // The panel's Suggest button: the window around runs Tools > Suggest Foods.
  void SuggestFoodsRequested();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool event(QEvent* e) override;

 private:
  template <typename T>
  T* Part(T* (CViewControls::*control)() const) const {
    return m_controls ? (m_controls.get()->*control)() : nullptr;
  }
  void ComputeLayout();
  void PlaceSuggestButton();
  // The colours of what sits on the screen colour, after it is read or changed.
  void SetBackgrounds();
  void ShowDaySummary();
  // Creates the controls and the parts that work with them, and wires them.
  void CreateParts();
  void LoadPreferredIntake();
  void RunForcedDialogs();
  void ShowItemAnalysis();
  void ShowDayAnalysis();

  CProfile& Profile() const { return m_parts.calculators.profile; }

  SVekViewParts m_parts;
  CVekDoc* m_doc;
  CNutrientAnalysis m_analysis;
  std::optional<SViewLayout> m_layout;
  CAnalysisPanel m_panel;
  std::unique_ptr<CViewControls> m_controls;
  CFoodChooser* m_foodChooser = nullptr;
  CMealEditor* m_mealEditor = nullptr;
  CMnemonicKeys* m_mnemonics = nullptr;
  QToolButton* m_suggestButton = nullptr;
  CDaySummaryBar* m_summaryBar = nullptr;
  CFocusRing* m_focusRing = nullptr;
  bool m_initialized = false;
};

// What every view of the run shares; the session owns it.
struct SVekViewShared {
  // The layout a test fixed for every view; none: each view computes its own.
  std::optional<SViewLayout> fixedLayout;
  // The view that last received the input focus.
  CVekView* activeView = nullptr;
  CVekView::ColorChooser colorChooser;
};

// Tests: every view sharing shared uses layout while it lives (std::nullopt: each view
// computes its own); the layout it replaced comes back after.
class CScopedViewLayout : public CScopedReplacement<std::optional<SViewLayout>> {
 public:
  CScopedViewLayout(SVekViewShared& shared, std::optional<SViewLayout> layout);
};

// Tests: the colour dialog of the views sharing shared is answered by chooser while it lives.
class CScopedColorChooser : public CScopedReplacement<CVekView::ColorChooser> {
 public:
  CScopedColorChooser(SVekViewShared& shared, CVekView::ColorChooser chooser);
};
