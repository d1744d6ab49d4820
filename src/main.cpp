#include <QApplication>

#include "app/ui/main_frame.h"
#include "food/personal_foods.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  CPersonalFoods::Instance().Open();
  CMainFrame frame;
  frame.showMaximized();
  frame.NewDay();
  const int rc = app.exec();
  CPersonalFoods::Instance().Close();
  return rc;
}
