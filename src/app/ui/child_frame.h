#pragma once
// CChildFrame: the frame of one day window inside the main frame, around its CVekView.
#include <QMdiSubWindow>
#include <memory>

#include "base/ui/command_target.h"

class CVekDoc;
class CVekView;
struct SVekViewParts;

// The window of one day: owns its document and holds its planner view. It carries out
// the document's Save, Save As and Close with their questions, file dialog and messages.
class CChildFrame : public QMdiSubWindow, public CCommandTarget {
  Q_OBJECT
 public:
  // Its view works with parts.
  CChildFrame(const SVekViewParts& parts, std::unique_ptr<CVekDoc> doc, QWidget* parent = nullptr);
  ~CChildFrame() override;

  CVekDoc* Document() const { return m_doc.get(); }
  CVekView* View() const { return m_view; }

  // Closes without asking to save (the user already answered).
  void CloseWithoutAsking();

  // Save (ID_FILE_SAVE): a day without a file asks for a name first, proposing its title.
  bool Save();
  // Save As (ID_FILE_SAVE_AS), or Save with a path: an empty path asks for the name.
  bool SaveAs(const QString& path = QString());
  // Asks "Save Changes to %1?" when modified: false when the day must stay open
  // (Cancel, or Yes and the save failed).
  bool SaveModified();

  // The size Cascade gives a day window: most of the area, as classic cascading did.
  QSize sizeHint() const override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void UpdateTitle();
  // Writes the day to path; over a file changed on disk it first asks: keep mine (save
  // over it), reload theirs (nothing is saved), save as, or cancel.
  bool SaveTo(const QString& path);
  void Reload();

  std::unique_ptr<CVekDoc> m_doc;
  CVekView* m_view;
  bool m_asked = false;
};
