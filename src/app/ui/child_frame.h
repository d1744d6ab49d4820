#pragma once
// CChildFrame: the frame of one day window inside the main frame, around its CVekView.
#include <QMdiSubWindow>
#include <memory>

#include "base/ui/command_target.h"

class CVekDoc;
class CVekView;

// The window of one day: owns its document and holds its planner view.
class CChildFrame : public QMdiSubWindow, public CCommandTarget {
  Q_OBJECT
 public:
  explicit CChildFrame(std::unique_ptr<CVekDoc> doc, QWidget* parent = nullptr);
  ~CChildFrame() override;

  CVekDoc* Document() const { return m_doc.get(); }
  CVekView* View() const { return m_view; }

  // Closes without asking to save (the user already answered).
  void CloseWithoutAsking();

  // The size Cascade gives a day window: most of the area, as classic cascading did.
  QSize sizeHint() const override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void UpdateTitle();

  std::unique_ptr<CVekDoc> m_doc;
  CVekView* m_view;
  bool m_asked = false;
};
