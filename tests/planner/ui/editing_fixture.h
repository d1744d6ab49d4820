/*
 * Drives a planner view in a real window with no person at hand: handlers installed in SetUp
 * record each message box and pop-up menu and answer it at once. A test queues its menu choices,
 * makes the view, clicks, then checks what was recorded. View state and meal clipboard belong to
 * the running session, so they are reset before and after each test.
 */
#pragma once
#include <QAbstractButton>
#include <QTest>
#include <deque>
#include <memory>
#include <optional>

#include "app/session.h"
#include "app/ui/ui_session.h"
#include "base/profile.h"
#include "base/ui/message_box.h"
#include "base/ui/popup_menu.h"
#include "planner/analysis_values.h"
#include "planner/meal_clipboard.h"
#include "planner/ui/food_list_box.h"
#include "planner/ui/view_fixture.h"
#include "planner/view_state.h"

struct SShownMenu {
  std::vector<SPopupItem> items;
  QPoint pos;
  EPopupPlace place;
  QStringList Texts() const {
    QStringList t;
    for (const SPopupItem& i : items) t << i.text;
    return t;
  }
};

// A planner view in a window that logs its caloric values, with a complete profile; message boxes
// and pop-up menus are answered by the test.
class EditingTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    orvanel::test::WriteFirstRunProfile(RunningSession().Profile());
    RunningSession().ViewState() = SViewState();
    RunningSession().MealClipboard().Clear();
    m_messageAnswers.emplace([this](const QString& text, EMessageButtons, EMessageIcon) {
      messages << text;
      return EMessageAnswer::kOk;
    });
    m_menuAnswers.emplace(
        [this](const std::vector<SPopupItem>& items, QPoint pos, EPopupPlace place) {
          menus.push_back({items, pos, place});
          // With nothing queued the menu counts as closed without a choice: after answers =
          // {ID_SORT_FIRST} the first menu gets that command, the second 0.
          if (answers.empty()) return 0;
          const int a = answers.front();
          answers.pop_front();
          return a;
        });
  }
  void TearDown() override {
    m_messageAnswers.reset();
    m_menuAnswers.reset();
    // The frame goes before the session state is reset; if no view was made this deletes null,
    // which does nothing.
    delete m_frame.release();
    RunningSession().MealClipboard().Clear();
    RunningSession().ViewState() = SViewState();
    ViewTest::TearDown();
  }
  CVekView* MakeFramedView(CVekDoc* doc = nullptr) {
    if (doc == nullptr) doc = new CVekDoc;
    m_frame = std::make_unique<CCaloricLogFrame>();
    m_frame->resize(700, 450);
    auto* v = new CVekView(RunningUiSession().ViewParts(), doc, m_frame.get());
    // The view owns the document from here on, even one the caller passed in, so a test must not
    // delete it.
    doc->setParent(v);
    m_frame->Watch(v);
    v->resize(632, 380);
    v->OnInitialUpdate();
    m_frame->show();
    return v;
  }
  CCaloricLogFrame* Frame() const { return m_frame.get(); }

  // QPoint(0, 0) is null too, so a click asked for at the very corner lands in the centre.
  static void Click(QWidget* w, Qt::MouseButton b = Qt::LeftButton, QPoint at = QPoint()) {
    QTest::mouseClick(w, b, Qt::NoModifier, at.isNull() ? w->rect().center() : at);
  }
  // In viewport coordinates, which is why the item clicks go to the viewport and not to the list.
  static QPoint ItemCentre(CFoodListBox* list, int row) {
    return list->visualRect(list->model()->index(row, 0)).center();
  }
  static void ClickItem(CFoodListBox* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, ItemCentre(list, row));
  }
  static void DoubleClickItem(CFoodListBox* list, int row) {
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, ItemCentre(list, row));
  }

  QStringList messages;
  std::vector<SShownMenu> menus;
  std::deque<int> answers;
  std::optional<CScopedMessageAnswers> m_messageAnswers;
  std::optional<CScopedPopupMenuHandler> m_menuAnswers;

 private:
  std::unique_ptr<CCaloricLogFrame> m_frame;
};
