#pragma once
#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "base/ui/command_target.h"
#include "planner/nutrient_analysis.h"
#include "planner/view_layout.h"

class CVekDoc;
class CFoodChooser;
class CFoodListBox;
class CMealEditor;
class CPictureButton;
class QAbstractButton;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;

// The planner view that fills a day window: the meal and food choosers and lists, the
// buttons and the amount field, and the analysis panel it paints itself.
class CVekView : public QWidget, public CCommandTarget {
  Q_OBJECT
 public:
  explicit CVekView(CVekDoc* doc, QWidget* parent = nullptr);
  ~CVekView() override;

  CVekDoc* Document() const { return m_doc; }
  // Called once after the view is placed in its window.
  virtual void OnInitialUpdate();

  // The layout every view of this run uses; computed by the first initial update.
  static const std::optional<SViewLayout>& Layout();
  // Tests fix the layout (std::nullopt: the next view computes it again).
  static void UseLayout(std::optional<SViewLayout> layout);
  // The view that last received the input focus.
  static CVekView* ActiveView();

  // Child controls by id (the fat OK and fat warning buttons share 112: Control(112)
  // gives the one shown, else the fat warning button). Null before the initial update.
  QWidget* Control(int id) const;
  QComboBox* MealChooser() const { return m_mealChooser; }
  QComboBox* GroupChooser() const { return m_groupChooser; }
  CFoodListBox* MealList() const { return m_mealList; }
  CFoodListBox* FoodList() const { return m_foodList; }
  QPushButton* DeleteButton() const { return m_delete; }
  QPushButton* SearchButton() const { return m_search; }
  QLineEdit* SearchField() const { return m_searchText; }
  QPushButton* EatButton() const { return m_eat; }
  QLineEdit* AmountField() const { return m_amount; }
  QPushButton* AmountOkButton() const { return m_amountOk; }
  CPictureButton* FatWarningButton() const { return m_fatWarning; }
  CPictureButton* FatOkButton() const { return m_fatOk; }
  CPictureButton* ItemAnalysisButton() const { return m_itemAnalysis; }
  CPictureButton* GlobalSearchButton() const { return m_globalSearch; }
  CPictureButton* LocalSearchButton() const { return m_localSearch; }
  CPictureButton* NormalOrderButton() const { return m_normalOrder; }
  CPictureButton* ReverseOrderButton() const { return m_reverseOrder; }
  CPictureButton* SortAscendingButton() const { return m_sortAscending; }
  CPictureButton* SortDescendingButton() const { return m_sortDescending; }

  // The food list side and the editing side of the view.
  CFoodChooser* FoodChooser() const { return m_foodChooser; }
  CMealEditor* MealEditor() const { return m_mealEditor; }

  // The running analysis (m_itemValues, m_mealTotal, m_dayTotal).
  CNutrientAnalysis& Analysis() { return m_analysis; }
  const CNutrientAnalysis& Analysis() const { return m_analysis; }

  int CurrentMeal() const { return m_currentMeal; }
  void SetCurrentMeal(int meal) { m_currentMeal = static_cast<int16_t>(meal); }
  bool ReverseGroupOrder() const { return m_reverseGroupOrder; }
  void SetReverseGroupOrder(bool reverse) { m_reverseGroupOrder = reverse; }
  int FindMode() const { return m_findMode; }
  void SetFindMode(int mode) { m_findMode = static_cast<int16_t>(mode); }
  int FindMeal() const { return m_findMeal; }
  void SetFindMeal(int meal) { m_findMeal = static_cast<int16_t>(meal); }
  bool InSearchMode() const { return m_searchMode; }

  // Pieces of the analysis panel, drawn at once (c: 0 food item, 1 meal total, 2 day total).
  void PaintColumn(int c, const CNutrients& values);
  void ClearItemColumn();
  void PaintServings(const QString& text);
  void PaintRecommendedBars();
  // Repaints the whole view, the panel drawn anew from the analysis state.
  void Invalidate();
  // The fat OK or the fat warning button for the values, and button 113.
  void ShowFatIndicator(const CNutrients& values);
  // Hides both fat buttons and button 113.
  void HideFatIndicator();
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
  static QColor ScreenColor();
  void ChooseScreenColor();
  // Tests answer the colour dialog (nullopt: cancelled); empty restores the dialog.
  using ColorChooser = std::function<std::optional<QColor>(QWidget* owner)>;
  static void SetColorChooser(ColorChooser chooser);

  bool OnCommand(int id) override;
  bool OnUpdateCommand(int id, SCommandState* state) override;

 signals:
  // The caloric value shown changed (-1: none); the main frame shows its equivalence.
  void CaloricValueChanged(int32_t value);
  // About (ID_APP_ABOUT) from a day window: the application's About box.
  void AboutRequested();

 protected:
  // Mnemonics of the child controls, as a dialog takes them: Alt+letter wherever the
  // focus is in the view, the plain letter while a push button has it. They come before
  // the menu bar's ("I &Eat" before "&Edit").
  bool eventFilter(QObject* watched, QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  void ComputeLayout();
  void CreateControls();
  void FillChoosers();
  void LoadPreferredIntake();
  void RunForcedDialogs();
  void ShowItemAnalysis();
  void ShowDayAnalysis();
  void RegisterControl(int id, QWidget* w);
  // The shown and enabled button whose mnemonic the key is, for a key event received by w.
  QAbstractButton* MnemonicTarget(const QWidget* w, const QKeyEvent* k) const;
  // Redraws the whole panel into the canvas.
  void PaintPanel();
  void FlushPanel(const SRect& r);
  bool CanvasReady();

  CVekDoc* m_doc;
  int16_t m_currentMeal = 0;
  QComboBox* m_mealChooser = nullptr;
  QComboBox* m_groupChooser = nullptr;
  CFoodListBox* m_mealList = nullptr;
  CFoodListBox* m_foodList = nullptr;
  QPushButton* m_delete = nullptr;
  QPushButton* m_search = nullptr;
  QLineEdit* m_searchText = nullptr;
  QPushButton* m_eat = nullptr;
  QLineEdit* m_amount = nullptr;
  QPushButton* m_amountOk = nullptr;
  CPictureButton* m_fatWarning = nullptr;
  CPictureButton* m_fatOk = nullptr;
  CPictureButton* m_itemAnalysis = nullptr;
  CPictureButton* m_globalSearch = nullptr;
  CPictureButton* m_localSearch = nullptr;
  CPictureButton* m_normalOrder = nullptr;
  CPictureButton* m_reverseOrder = nullptr;
  CPictureButton* m_sortAscending = nullptr;
  CPictureButton* m_sortDescending = nullptr;
  CFoodChooser* m_foodChooser = nullptr;
  CMealEditor* m_mealEditor = nullptr;
  CNutrientAnalysis m_analysis;
  int16_t m_findMode = 0;
  int16_t m_findMeal = -1;
  bool m_reverseGroupOrder = false;
  bool m_searchMode = false;

  std::vector<std::pair<int, QWidget*>> m_controls;
  // The panel as last drawn; pieces are drawn into it at once and then shown.
  QImage m_canvas;
  bool m_panelValid = false;
  bool m_initialized = false;
};
