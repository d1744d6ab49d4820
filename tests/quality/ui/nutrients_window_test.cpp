/*
 * Drives the nutrients window from a small fixed diet and checks what it shows: the nutrient
 * table's cells, the same table as a screen reader gets it, and the diet quality score with its
 * side tables. The fixture builds the food and target tables from short texts, joins them in the
 * profiles and hands the window pointers to them. The window gets its foods by calling the
 * functions given to SetScopes, so a test edits the day's list and then calls Refresh. SetScope
 * moves to another of those functions by its index.
 */
#include "quality/ui/nutrients_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <memory>

#include "food/food_compute.h"
#include "food/food_profiles.h"
#include "food/nutrient_table.h"
#include "food/personal_table.h"
#include "food/usda_table.h"
#include "quality/dri_targets.h"

namespace {

// A window over two personal foods: juice made from a survey food and a bar typed by hand.
class NutrientsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The juice's last field names the food code in m_table, which gives it vitamin C and fruit.
    // The bar has no such code, so only its typed values are known.
    m_profiles.SetPersonal(std::make_shared<const CPersonalTable>(
        "\"Juice\",250,100,1,25,0,0,5,0,450,20,1 cup,@61210000\n"
        "\"Bar\",28,120,2,18,5,0,75,1,90,15\n",
        10));
    m_window = std::make_unique<CNutrientsWindow>(
        CNutrientsWindow::SParts{&m_profiles, &m_dri, &m_pattern,
                                 [](uint16_t f) { return QStringLiteral("food %1").arg(f); }},
        SNutrientPerson{.female = true, .age = 40, .weightKg = 60, .energyTarget = 2000});
    // The first scope is the one shown at the start. It reads m_day at each call, so entries added
    // later are seen.
    m_window->SetScopes({{QStringLiteral("The day"), [this] { return m_day; }},
                         {QStringLiteral("Nothing"), [] { return std::vector<CFood>(); }}});
  }

  // Group headings take rows of their own, so a nutrient's row has to be asked for by its id.
  QString Cell(CNutrientId id, int column) const {
    return m_window->Model()->CellText(m_window->Model()->RowOf(id), column);
  }

  static constexpr uint16_t kJuice = kFirstPersonalFood, kBar = kJuice + 1;
  // Together 220 kcal: 100 from the juice at 40 per 100 g and 120 from one 28 g serving of the
  // bar.
  std::vector<CFood> m_day{{kJuice, 250}, {kBar, 28}};
  const CUsdaTable m_survey{""};
  // Amounts are per 100 g: 250 g of juice gives 75 mg of vitamin C and 1 cup of fruit, all of it
  // juice.
  const CNutrientTable m_table{
      "food_code\tenergy_kcal\tvitamin_c_mg\tf_total_cup_eq\tf_juice_cup_eq\t"
      "fatty_acids_total_saturated_g\n"
      "61210000\t40\t30\t0.4\t0.4\t0\n"};
  const CDriTable m_dri{"vitamin_c\tmg\tRDA\tfemale\t19\t200\t75\t0\t2000\tvitamin_c\t\n"};
  const CFoodPattern m_pattern{"2000\t2.5\t2\t6\t3\t3\t5.5\t27\n"};
  // Built from m_table and m_survey, so it has to be declared after them.
  CFoodProfiles m_profiles{m_table, m_survey};
  // Declared last and so destroyed first, while the tables its pointers lead to still exist.
  std::unique_ptr<CNutrientsWindow> m_window;
};

TEST_F(NutrientsWindow, ShowsAmountTargetLimitAndWhatIsKnownAndFollowsTheDay) {
  const CNutrientId c = CNutrientId::Of("vitamin_c");
  EXPECT_EQ(Cell(c, CNutrientsModel::kName), "Vitamin C");
  EXPECT_EQ(Cell(c, CNutrientsModel::kAmount), "75");
  EXPECT_EQ(Cell(c, CNutrientsModel::kUnit), "mg");
  EXPECT_EQ(Cell(c, CNutrientsModel::kPercent), "100");
  EXPECT_EQ(Cell(c, CNutrientsModel::kBar), "100 % of the RDA of 75 mg; upper limit 2000 mg");
  EXPECT_EQ(Cell(c, CNutrientsModel::kKnown), "1 of 2 foods without a value");
  EXPECT_EQ(Cell(c, CNutrientsModel::kTop), "food 691 (75 mg)");
  // The cell stays empty when no food lacks a value; the bar's energy was typed in.
  EXPECT_EQ(Cell(CNutrientId::Of("energy"), CNutrientsModel::kKnown), "");
  // The day changes: the window shows it when told.
  m_day.push_back({kJuice, 2500});
  m_window->Refresh();
  // 2,750 g of juice at 30 mg per 100 g.
  EXPECT_EQ(Cell(c, CNutrientsModel::kAmount), "825");
  EXPECT_EQ(Cell(c, CNutrientsModel::kBar), "1100 % of the RDA of 75 mg; upper limit 2000 mg");
  // Entries are counted, not different foods: the juice now counts twice.
  EXPECT_EQ(Cell(c, CNutrientsModel::kKnown), "1 of 3 foods without a value");
  m_day.push_back({kJuice, 5000});
  m_window->Refresh();
  // 7,750 g of juice gives 2,325 mg, past the limit of 2,000, which adds the last words.
  EXPECT_EQ(Cell(c, CNutrientsModel::kBar),
            "3100 % of the RDA of 75 mg; upper limit 2000 mg; over the upper limit");
}

TEST_F(NutrientsWindow, ReadsAsATableToAScreenReader) {
  m_window->show();
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(m_window->Table());
  ASSERT_NE(a, nullptr);
  QAccessibleTableInterface* t = a->tableInterface();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->columnCount(), CNutrientsModel::kColumnCount);
  EXPECT_EQ(t->rowCount(), m_window->Model()->rowCount());
  EXPECT_EQ(t->columnDescription(CNutrientsModel::kBar), "Target and limit");
  const int row = m_window->Model()->RowOf(CNutrientId::Of("vitamin_c"));
  // The painted bar is read in words.
  QAccessibleInterface* bar = t->cellAt(row, CNutrientsModel::kBar);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->text(QAccessible::Name), "100 % of the RDA of 75 mg; upper limit 2000 mg");
  EXPECT_EQ(t->cellAt(row, CNutrientsModel::kName)->text(QAccessible::Name), "Vitamin C");
  // Row 0 is a group heading, not a nutrient.
  EXPECT_EQ(t->cellAt(0, 0)->text(QAccessible::Name), "Energy and macronutrients");
}

TEST_F(NutrientsWindow, TheDietQualityOfTheDayAndOfAnEmptyOne) {
  ASSERT_TRUE(m_window->Score());
  // 220 kcal, 1 cup of juice: total fruits 5, whole fruits 0, moderation all full (no fat,
  // sodium 30.5 mg): 5 + 40 + 10 = 55.
  EXPECT_NEAR(m_window->Score()->total, 55, 0.05);
  EXPECT_EQ(m_window->ScoreLabel()->text(), "Healthy Eating Index 2020: 55.0 of 100");
  EXPECT_EQ(m_window->ComponentTable()->rowCount(), kHeiComponentCount);
  EXPECT_EQ(m_window->ComponentTable()->item(0, 0)->text(), "Total Fruits");
  // Juice counts toward total fruits but not toward whole fruits, the second component.
  EXPECT_EQ(m_window->ComponentTable()->item(1, 1)->text(), "0.0");
  // Full marks need 1.5 oz eq per 1,000 kcal: 0.22 x 1.5 = 0.33.
  EXPECT_TRUE(m_window->ChangesLabel()->text().contains("Whole Grains: 0.33 oz eq more"))
      << m_window->ChangesLabel()->text().toStdString();
  EXPECT_EQ(m_window->GroupTable()->item(0, 1)->text(), "1");  // a cup of fruit
  EXPECT_EQ(m_window->GroupTable()->item(0, 3)->text(), "2");
  EXPECT_EQ(m_window->GroupTable()->item(3, 3)->text(), "at least 3");
  m_window->SetScope(1);
  EXPECT_FALSE(m_window->Score());
  // Without energy the score is absent rather than 0, and the component table is emptied with it.
  EXPECT_EQ(m_window->ScoreLabel()->text(), "No score: nothing with energy was eaten.");
  EXPECT_EQ(m_window->ComponentTable()->rowCount(), 0);
}

}  // namespace
