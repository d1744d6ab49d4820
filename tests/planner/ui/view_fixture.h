#pragma once
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/session.h"
#include "app/ui/ui_session.h"
#include "base/profile.h"
#include "day/ui/vek_doc.h"
#include "planner/analysis_values.h"
#include "planner/ui/vek_view.h"
#include "planner/view_layout.h"
#include "support/first_run_profile.h"

// A planner view on the worked example's layout (R = 632 x 380, LH 16, CW 7, 32-pixel
// icons, a screen 768 pixels high), so positions are those of the example.
inline SViewLayout ExampleLayout(int screenHeight = 768) {
  SViewMetrics m;
  m.clientWidth = 632;
  m.clientHeight = 380;
  m.averageCharWidth = 7;
  m.charHeight = 16;
  m.screenHeight = screenHeight;
  return ComputeViewLayout(m);
}

// A window that records what its views tell it of the caloric value: the value sent and
// the current caloric value stored at that moment.
class CCaloricLogFrame : public QWidget {
 public:
  void Watch(CVekView* view) {
    QObject::connect(view, &CVekView::CaloricValueChanged, this, [this](int32_t value) {
      notices.push_back({value, RunningSession().AnalysisValues().CurrentCaloricValue()});
    });
  }
  std::vector<std::pair<int32_t, int32_t>> notices;
};

class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override { m_layout.emplace(RunningUiSession().Views(), ExampleLayout()); }
  void TearDown() override {
    m_view.reset();
    m_layout.reset();
  }
  // A view of the document (a new empty day when null), initialised and 632 x 380.
  CVekView* MakeView(CVekDoc* doc = nullptr) {
    if (doc == nullptr) doc = new CVekDoc;
    m_view = std::make_unique<CVekView>(RunningUiSession().ViewParts(), doc);
    doc->setParent(m_view.get());
    m_view->resize(632, 380);
    m_view->OnInitialUpdate();
    return m_view.get();
  }
  std::unique_ptr<CVekView> m_view;
  // The layout every view of the test uses (std::nullopt: the first view computes it).
  std::optional<CScopedViewLayout> m_layout;
};
