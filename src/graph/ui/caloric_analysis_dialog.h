#pragma once
// CCaloricAnalysisDlg: the caloric analysis graphs (pies of where the energy comes from).
#include "base/ui/printout.h"
#include "dialog/ui/template_dialog.h"
#include "food/nutrients.h"

class CPersonalFoods;

// Caloric analysis (dialog 120): the grams of protein, carbohydrate and fat as bars and
// their shares of the calories as a pie. A window without a caption at the owner's top
// left; any character key, a left click or a click on a graph closes it.
class CCaloricAnalysisDlg : public CTemplateDialog {
  Q_OBJECT
 public:
  // values from the day or the entry, sourceName as the title shows it.
  CCaloricAnalysisDlg(QWidget* owner, const CNutrients& values, const QString& sourceName);
  // The day totals of a day file (zeros when it cannot be read), named by the file name.
  static CCaloricAnalysisDlg* ForDayFile(QWidget* owner, CPersonalFoods& personal,
                                         const QString& fileName);

  const CNutrients& Values() const { return m_values; }
  // The name heading the printout (the source name until set).
  void SetPrintName(const QString& name);
  // Print, Print Preview or Export PDF of both graphs on one page.
  void PrintGraphs(EPrintWay way);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // The right button offers the printout; it does not close the window.
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  CNutrients m_values;
};
