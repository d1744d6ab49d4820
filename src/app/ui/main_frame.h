#pragma once
// CMainFrame: the main window, holding the menus, the tool bar, the status bar and the
// day windows.
#include <QMainWindow>
#include <vector>

#include "base/ui/command_target.h"

class QMdiArea;
class QMenu;
class QToolBar;
class CChildFrame;
class CCommandManager;
class CDocManager;
class CSession;
class CStatusBar;
class CUiSession;
class CVekDoc;
class CVekView;

// The multiple-document main window: menus, toolbar and status bar around the day
// windows. Commands, documents and the bars live in their own classes.
class CMainFrame : public QMainWindow, public CCommandTarget {
  Q_OBJECT
 public:
  // `app` is the last target of the command chain (may be null).
  explicit CMainFrame(QWidget* parent = nullptr, CCommandTarget* app = nullptr);
  ~CMainFrame() override;

  QMdiArea* MdiArea() const { return m_mdi; }
  CCommandManager& Commands() const { return *m_commands; }
  CDocManager& Documents() const { return *m_docs; }
  CStatusBar* StatusPanes() const { return m_status; }
  QToolBar* ToolBar() const { return m_toolBar; }

  // The day window the commands go to, and its view and document (null without a day).
  CChildFrame* ActiveChild() const;
  CVekView* ActiveView() const;
  CVekDoc* ActiveDocument() const;

  // Shows the frame where it was last closed (kept in the profile), maximised the first time.
  void RestorePlacement();
  void SavePlacement() const;

  // Opens a window for a new, empty day.
  CVekView* NewDay();

  // Routes a command as a menu choice would; false when no target took it.
  bool SendCommand(int id);
  // IDR_MAINFRAME without a day window, IDR_VEKTYPE while one is active.
  int MenuBarId() const { return m_menuBarId; }
  const std::vector<QMenu*>& Menus(int menuBarId) const;

  void SetMessageText(const QString& text);
  // Menu bar and title after the active day window or its state changed.
  void UpdateFrameState() { OnActiveChildChanged(); }
  // The framework's idle work: item states and the lock indicators.
  void OnIdle();

  // The commands the main frame takes, each with its state.
  static CCommandTable<CMainFrame> CommandTable();
  bool OnCommand(int id) override;
  bool OnUpdateCommand(int id, SCommandState* state) override;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  QMenu* createPopupMenu() override { return nullptr; }

 private:
  void BuildMenus();
  void BuildToolBar();
  void OnActiveChildChanged();
  // Wires a new day window and its view to the frame.
  void OnFrameAdded(CChildFrame* child);
  void UpdateRecentFileItems();
  void UpdateWindowList(QMenu* menu);
  void ArrangeIcons();
  void DropStalePrompt();

  // The run whose parts the frame hands to the day windows and dialogs it opens.
  CSession& m_session;
  CUiSession& m_ui;
  QMdiArea* m_mdi;
  CCommandManager* m_commands;
  CDocManager* m_docs;
  CStatusBar* m_status;
  QToolBar* m_toolBar = nullptr;
  std::vector<QMenu*> m_menus2;
  std::vector<QMenu*> m_menus3;
  int m_menuBarId = 0;
  CVekDoc* m_titleDoc = nullptr;
  QString m_recentPlaceholder;
  // The highlighted item's prompt in the message pane; empty when the pane shows other text.
  QString m_prompt;
  // The favourite activity's reminder has been shown this run.
  bool m_activityReminded = false;
};
