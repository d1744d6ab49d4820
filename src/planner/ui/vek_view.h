#pragma once
#include <QWidget>

#include "app/ui/command_target.h"

class CVekDoc;

// The planner view that fills a day window.
class CVekView : public QWidget, public CCommandTarget {
  Q_OBJECT
 public:
  explicit CVekView(CVekDoc* doc, QWidget* parent = nullptr);
  ~CVekView() override;

  CVekDoc* Document() const { return m_doc; }
  // Called once after the view is placed in its window.
  virtual void OnInitialUpdate();

 private:
  CVekDoc* m_doc;
};
