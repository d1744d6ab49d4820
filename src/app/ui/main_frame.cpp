/*
 * Builds the main window around an MDI area and keeps its menu bar, title, message pane and
 * command states in step with the active day window. Commands run through the command manager over
 * a chain of view, document, day window, frame and application; the frame answers its own share
 * from a static table. Days are opened, saved and closed by the document manager, which reports
 * back by signals. Changes reach the frame both by signal and from OnIdle, so refreshing code
 * compares before it writes.
 */
#include "app/ui/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include "app/session.h"
#include "app/ui/about_box.h"
#include "app/ui/child_frame.h"
#include "app/ui/command_manager.h"
#include "app/ui/doc_manager.h"
#include "app/ui/menu_table.h"
#include "app/ui/status_bar.h"
#include "app/ui/ui_session.h"
#include "base/profile_keys.h"
#include "base/recent_file_list.h"
#include "base/ui/string_text.h"
#include "calc/caloric_equivalence.h"
#include "calc/ui/calculators.h"
#include "day/ui/vek_doc.h"
#include "planner/analysis_values.h"
#include "planner/ui/vek_view.h"
#include "res/command_ids.h"
#include "res/string_ids.h"

namespace {
constexpr QSize kButtonImage(16, 15);
constexpr QSize kButton(24, 22);

// The item of a bar that shows and hides.
void CheckedWhileShown(const QWidget* bar, SCommandState& s) {
  s.checkable = true;
  // isVisible would be false for both bars while the frame itself is not shown; isHidden asks only
  // about the bar.
  s.checked = !bar->isHidden();
}
}  // namespace

// Both sessions must be running already, since the frame keeps references to them for its whole
// life.
CMainFrame::CMainFrame(QWidget* parent, CCommandTarget* app)
    : QMainWindow(parent),
      m_session(RunningSession()),
      m_ui(RunningUiSession()),
      m_mdi(new QMdiArea(this)),
      m_status(new CStatusBar(this)) {
  setObjectName(QStringLiteral("MainFrame"));
  setWindowIcon(QIcon(QStringLiteral(":/pictures/orvanel.svg")));
  m_mdi->setBackground(palette().brush(QPalette::Dark));
  setCentralWidget(m_mdi);
  setStatusBar(m_status);
  setAcceptDrops(true);

  // The lambda works the chain out when the manager asks, so commands follow whichever day is
  // active then. Without a day the chain is {null, null, null, frame, app}, and app may be null
  // too.
  m_commands = new CCommandManager(this, [this, app]() -> std::vector<CCommandTarget*> {
    CChildFrame* child = ActiveChild();
    return {child ? static_cast<CCommandTarget*>(child->View()) : nullptr,
            child ? static_cast<CCommandTarget*>(child->Document()) : nullptr, child, this, app};
  });
  m_docs = new CDocManager(m_mdi, m_ui.ViewParts(), m_ui.DayFileIo(), this);
  // Menus and tool bar get their items from m_commands, which must therefore exist first.
  BuildMenus();
  BuildToolBar();
  m_commands->InstallAccelerators(MenuTables::Accelerators());

  connect(m_mdi, &QMdiArea::subWindowActivated, this, &CMainFrame::OnActiveChildChanged);
  connect(m_docs, &CDocManager::RecentFilesChanged, this, &CMainFrame::UpdateRecentFileItems);
  connect(m_docs, &CDocManager::FrameAdded, this, &CMainFrame::OnFrameAdded);
  OnActiveChildChanged();
  UpdateRecentFileItems();
}

CMainFrame::~CMainFrame() {
  // Day windows go first: their views may still ask the frame for things.
  disconnect(m_mdi, nullptr, this, nullptr);
  // The destroyed handler set up in OnActiveChildChanged would run in the middle of the teardown
  // if the document went with its window, so it is cut before any window is deleted.
  if (m_titleDoc != nullptr) disconnect(m_titleDoc, nullptr, this, nullptr);
  m_titleDoc = nullptr;
  // Left to the base class, the windows would go only after the frame's own members. subWindowList
  // returns a copy, so deleting while looping is fine.
  for (QMdiSubWindow* w : m_mdi->subWindowList()) delete w;
}

// Both sets of pop-ups are built once and kept, m_menus2 for a frame without a day and m_menus3
// for one with a day; later only the set hanging in the bar is swapped.
void CMainFrame::BuildMenus() {
  for (int id : {IDR_MAINFRAME, IDR_VEKTYPE}) {
    std::vector<QMenu*>& menus = id == IDR_MAINFRAME ? m_menus2 : m_menus3;
    for (const SMenuEntry& popup : MenuTables::MenuBar(id)) {
      QMenu* menu = m_commands->BuildMenu(popup, this);
      menus.push_back(menu);
      for (const SMenuEntry& e : popup.items) {
        // The table's text for the first recent file slot is also the notice for an empty list, so
        // it is kept here before UpdateRecentFileItems overwrites it.
        if (e.command == ID_FILE_MRU_FILE1) {
          m_recentPlaceholder = e.text;
          // The names shown depend on the current folder, which can change without
          // RecentFilesChanged, hence a refresh at each opening.
          connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateRecentFileItems);
        }
        // The pop-up that holds the cascade command is the one that lists the open days.
        if (e.command == ID_WINDOW_CASCADE) {
          connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateWindowList(menu); });
        }
      }
    }
  }
}

void CMainFrame::BuildToolBar() {
  m_toolBar = new QToolBar(this);
  m_toolBar->setObjectName(QStringLiteral("ToolBar"));
  m_toolBar->setMovable(false);
  m_toolBar->setFloatable(false);
  m_toolBar->setIconSize(kButtonImage);
  m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  for (const SToolbarButton& b : MenuTables::ToolbarButtons()) {
    if (b.command == 0) {
      m_toolBar->addSeparator();
      continue;
    }
    QAction* a = m_commands->Action(b.command);
    // A picture called open in the table, for example, is loaded from :/pictures/open.svg.
    a->setIcon(QIcon(QStringLiteral(":/pictures/%1.svg").arg(b.picture)));
    m_toolBar->addAction(a);
    // The button is made by the tool bar, so it can be sized and named only after addAction.
    if (QWidget* w = m_toolBar->widgetForAction(a)) {
      w->setFixedSize(kButton);
      // A screen reader would read the menu text with its key, or nothing for a command
      // in no menu: the tip names what the button does.
      w->setAccessibleName(a->toolTip());
    }
  }
  addToolBar(Qt::TopToolBarArea, m_toolBar);
}

const std::vector<QMenu*>& CMainFrame::Menus(int menuBarId) const {
  return menuBarId == IDR_VEKTYPE ? m_menus3 : m_menus2;
}

CChildFrame* CMainFrame::ActiveChild() const {
  // The current window stays current while a dialog of ours is active.
  auto* child = qobject_cast<CChildFrame*>(m_mdi->currentSubWindow());
  // A hidden current window counts as no day, so commands, title and menu bar fall back to those
  // of the bare frame.
  return child != nullptr && !child->isHidden() ? child : nullptr;
}

CVekView* CMainFrame::ActiveView() const {
  CChildFrame* c = ActiveChild();
  return c ? c->View() : nullptr;
}

CVekDoc* CMainFrame::ActiveDocument() const {
  CChildFrame* c = ActiveChild();
  return c ? c->Document() : nullptr;
}

CVekView* CMainFrame::NewDay() {
  CChildFrame* c = m_docs->NewDay();
  return c ? c->View() : nullptr;
}

bool CMainFrame::SendCommand(int id) { return m_commands->Execute(id); }

void CMainFrame::SetMessageText(const QString& text) { m_status->SetMessageText(text); }

// Also catches changes that no connected signal announced. The lock keys are asked for unforced,
// which leaves the status bar's time limit in effect however often idle time comes.
void CMainFrame::OnIdle() {
  OnActiveChildChanged();
  m_commands->UpdateAll();
  m_status->RefreshLockKeys();
  DropStalePrompt();
}

void CMainFrame::DropStalePrompt() {
  // A button loses the pointer without a word while a popup or What's This holds the
  // mouse, and its prompt would stay; once nothing holds it, the prompt must have an owner.
  if (m_prompt.isEmpty() || QApplication::activePopupWidget() != nullptr) return;
  // Climbs from the widget under the pointer to its window, looking for one that still carries the
  // prompt. The window test follows the comparison, so a window's own tip counts, but the walk
  // never goes on from a dialog to its parent.
  for (QWidget* w = QApplication::widgetAt(QCursor::pos()); w != nullptr; w = w->parentWidget()) {
    if (w->statusTip() == m_prompt) return;
    if (w->isWindow()) break;
  }
  // With m_prompt empty, later idle passes return at once and leave alone any text set by other
  // means.
  m_prompt.clear();
  SetMessageText(QString());
}

// Reached from window activation, the document's signals, window state changes and every idle
// pass, so it must be cheap to repeat: menu bar, document links, title and modified mark are each
// touched only on a difference.
void CMainFrame::OnActiveChildChanged() {
  CChildFrame* child = ActiveChild();
  const int bar = child ? IDR_VEKTYPE : IDR_MAINFRAME;
  if (bar != m_menuBarId) {
    m_menuBarId = bar;
    // clear takes only the titles off the bar; the pop-ups live on in their vectors and are hung
    // up again when their bar returns.
    menuBar()->clear();
    for (QMenu* m : Menus(bar)) menuBar()->addMenu(m);
  }
  CVekDoc* doc = child ? child->Document() : nullptr;
  if (doc != m_titleDoc) {
    // One document is followed at a time. Without this cut, a day in the background would keep
    // calling here and gain another set of links each time it became active.
    if (m_titleDoc != nullptr) disconnect(m_titleDoc, nullptr, this, nullptr);
    m_titleDoc = doc;
    if (doc != nullptr) {
      connect(doc, &CVekDoc::TitleChanged, this, &CMainFrame::OnActiveChildChanged);
      connect(doc, &CVekDoc::ModifiedChanged, this, &CMainFrame::OnActiveChildChanged);
      connect(doc, &QObject::destroyed, this, [this] {
        // The pointer is cleared before the refresh, which would otherwise call disconnect on an
        // object being destroyed.
        m_titleDoc = nullptr;
        OnActiveChildChanged();
      });
    }
  }
  // A maximised day window adds " - [title]" to the frame's title itself (as classic MDI
  // frames did); it keeps what the frame's title was, so the frame then sets the bare name.
  const QString app = Text(IDS_APP_TITLE);
  QString want = app;
  if (child != nullptr) {
    want = child->isMaximized() ? QStringLiteral("%1 - [%2]").arg(app, child->windowTitle())
                                : QStringLiteral("%1 - %2").arg(app, child->windowTitle());
  }
  // For a program called App and a maximised day called Monday, want is "App - [Monday]" but only
  // "App" is set, and Qt adds the rest. Comparing with the full form keeps the next idle pass from
  // setting it again.
  if (windowTitle() != want) setWindowTitle(child && child->isMaximized() ? app : want);
  // Qt rewrites the title on every call: only on a change, or idle time never ends.
  const bool modified = doc != nullptr && doc->IsModified();
  if (isWindowModified() != modified) setWindowModified(modified);
}

void CMainFrame::OnFrameAdded(CChildFrame* child) {
  // Maximising or restoring a day changes the form of the frame's title.
  connect(child, &QMdiSubWindow::windowStateChanged, this, &CMainFrame::UpdateFrameState);
  CVekView* view = child->View();
  // The caloric text is the frame's own command and runs straight from its table, while the food
  // suggestion goes through the whole chain to whichever target takes it.
  connect(view, &CVekView::CaloricValueChanged, this,
          [this] { OnCommand(ID_CALORIC_EQUIVALENCE); });
  connect(view, &CVekView::AboutRequested, this, [this] { RunAboutBox(this); });
  connect(view, &CVekView::SuggestFoodsRequested, this,
          [this] { SendCommand(ID_TOOLS_SUGGEST_FOODS); });
}

// The slots rely on consecutive command ids from ID_FILE_MRU_FILE1 on. A missing list counts as an
// empty one.
void CMainFrame::UpdateRecentFileItems() {
  const CRecentFileList* list = m_docs->RecentFiles();
  const size_t n = list ? list->Entries().size() : 0;
  const QFontMetrics fm(font());
  for (int i = 0; i < static_cast<int>(CRecentFileList::kSize); ++i) {
    QAction* a = m_commands->Action(ID_FILE_MRU_FILE1 + i);
    if (static_cast<size_t>(i) >= n) {
      // Slot 0 gets here only when the list is empty and then shows the placeholder; other slots
      // beyond the list are hidden.
      a->setVisible(i == 0);
      if (i == 0) a->setText(m_recentPlaceholder);
      continue;
    }
    QString path = QString::fromStdString(list->Entries()[static_cast<size_t>(i)]);
    const QFileInfo info(path);
    // Files of the current folder go by name, others by their path, shortened in the middle.
    if (info.absolutePath() == QDir::currentPath()) path = info.fileName();
    // Shortening comes before the ampersands are doubled, so the width is measured on what the
    // user sees and no pair is cut apart.
    path = fm.elidedText(path, Qt::ElideMiddle, fm.horizontalAdvance(QLatin1Char('x')) * 48);
    // A file R&D in slot 0 becomes "&1 R&&D" and is shown as "1 R&D" with 1 as its key. The path
    // is filled in last, so a %1 inside a file name is not taken for a place marker.
    a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(
        path.replace(QLatin1Char('&'), QStringLiteral("&&"))));
    a->setVisible(true);
  }
}

void CMainFrame::UpdateWindowList(QMenu* menu) {
  // The open day windows follow the window commands, the active one checked.
  for (QAction* a : menu->actions()) {
    // Entries of the previous opening, the separator included, are known by this property;
    // deleting an action also takes it out of the menu.
    if (a->property("dayWindow").toBool()) delete a;
  }
  const QList<QMdiSubWindow*> windows = m_mdi->subWindowList();
  if (windows.isEmpty()) return;
  menu->addSeparator()->setProperty("dayWindow", true);
  int n = 0;
  for (QMdiSubWindow* w : windows) {
    auto* child = qobject_cast<CChildFrame*>(w);
    if (child == nullptr || child->Document() == nullptr) continue;
    QString title = child->Document()->Title();
    // The number counts listed windows only, so a skipped one leaves no gap.
    QAction* a = menu->addAction(QStringLiteral("&%1 %2").arg(++n).arg(
        title.replace(QLatin1Char('&'), QStringLiteral("&&"))));
    a->setProperty("dayWindow", true);
    a->setCheckable(child == ActiveChild());  // only the active one shows a mark
    a->setChecked(child == ActiveChild());
    connect(a, &QAction::triggered, this, [this, child] { m_mdi->setActiveSubWindow(child); });
  }
}

// Running a command and asking for its state both go through this one table. Its lambdas capture
// nothing and get the frame as an argument, which lets the rows be constant and shared.
CCommandTable<CMainFrame> CMainFrame::CommandTable() {
  constexpr auto anyDay = [](CMainFrame& f, int, SCommandState& s) {
    s.enabled = !f.m_mdi->subWindowList().isEmpty();
  };
  static constexpr SCommandRow<CMainFrame> kRows[] = {
      {ID_WINDOW_CASCADE, [](CMainFrame& f, int) { f.m_mdi->cascadeSubWindows(); }, anyDay},
      {ID_WINDOW_TILE, [](CMainFrame& f, int) { f.m_mdi->tileSubWindows(); }, anyDay},
      {ID_WINDOW_ARRANGE, [](CMainFrame& f, int) { f.ArrangeIcons(); }, anyDay},
      {ID_VIEW_TOOLBAR,
       [](CMainFrame& f, int) { f.m_toolBar->setVisible(f.m_toolBar->isHidden()); },
       [](CMainFrame& f, int, SCommandState& s) { CheckedWhileShown(f.m_toolBar, s); }},
      {ID_VIEW_STATUS_BAR,
       [](CMainFrame& f, int) { f.m_status->setVisible(f.m_status->isHidden()); },
       [](CMainFrame& f, int, SCommandState& s) { CheckedWhileShown(f.m_status, s); }},
      {ID_CALORIC_EQUIVALENCE,
       [](CMainFrame& f, int) {
         QString text = QString::fromStdString(CaloricEquivalenceText(
             f.m_session.Profile(), f.m_session.AnalysisValues().CurrentCaloricValue()));
         // The reminder to choose a favourite activity is said once a run, not after every
         // edit.
         if (text == Text(IDS_SELECT_FAVORITE_ACTIVITY)) {
           // The first time the flag is still false and the reminder is shown; after that the text
           // is emptied and the pane returns to its idle text.
           if (f.m_activityReminded) text.clear();
           f.m_activityReminded = true;
         }
         f.SetMessageText(text);
       }},
      {[](int id) { return IsCalculatorCommand(id, ECalculatorOwner::kMainFrame); },
       [](CMainFrame& f, int id) {
         RunCalculatorDialog(id, f.m_ui.CalculatorParts(), &f);
         // Called after every calculator, whatever the dialog's outcome, as that is not looked at
         // here.
         CVekView::PersonMayHaveChanged(f.m_ui.CalculatorParts(), &f);
       }},
  };
  return kRows;
}

bool CMainFrame::OnCommand(int id) { return CommandTable().Run(*this, id); }

bool CMainFrame::OnUpdateCommand(int id, SCommandState* state) {
  return CommandTable().Update(*this, id, state);
}

void CMainFrame::ArrangeIcons() {
  // Minimised day windows line up along the bottom edge.
  int x = 0;
  for (QMdiSubWindow* w : m_mdi->subWindowList()) {
    if (!w->isMinimized()) continue;
    const QSize s = w->size();
    // In a viewport 600 high, two minimised windows of 160 by 30 land at (0, 570) and (160, 570).
    w->move(x, m_mdi->viewport()->height() - s.height());
    x += s.width();
  }
}

bool CMainFrame::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::StatusTip:
      // The prompt of the highlighted item, the idle text when nothing is highlighted.
      m_prompt = static_cast<QStatusTipEvent*>(event)->tip();
      SetMessageText(m_prompt);
      // Passed on, the event would make QMainWindow show the tip as a temporary status bar message
      // over the panes.
      return true;
    case QEvent::WindowActivate:
      // The keys may have been switched while another program had the keyboard, so the time limit
      // is overridden.
      m_status->RefreshLockKeys(true);
      break;
    default:
      break;
  }
  return QMainWindow::event(event);
}

void CMainFrame::RestorePlacement() {
  const QRect stored(ReadProfileInt(kMainWindowLeft, m_session.Profile()),
                     ReadProfileInt(kMainWindowTop, m_session.Profile()),
                     ReadProfileInt(kMainWindowWidth, m_session.Profile()),
                     ReadProfileInt(kMainWindowHeight, m_session.Profile()));
  QRect place;
  if (const QScreen* s = screen()) place = s->availableGeometry();
  // A stored place is used only while some screen still shows its greater part.
  for (const QScreen* s : QGuiApplication::screens()) {
    const QRect seen = stored.intersected(s->availableGeometry());
    // Each side is tested by itself. A stored width of 1000 at x 1500 on a screen 1920 wide shows
    // 420, and 840 is less than 1000, so the place is dropped; at x 1400 it shows 520 and passes.
    // An empty size would pass as 0 >= 0, hence isValid.
    if (stored.isValid() && seen.width() * 2 >= stored.width() &&
        seen.height() * 2 >= stored.height()) {
      place = stored;
      break;
    }
  }
  // Without a window manager "maximised" means nothing; the frame then has the place it
  // had, or the whole screen.
  setGeometry(place);
  if (ReadProfileInt(kMainWindowMaximized, m_session.Profile()) != 0) {
    // The geometry set just before remains the one the frame returns to when it is no longer
    // maximised.
    showMaximized();
  } else {
    show();
  }
}

void CMainFrame::SavePlacement() const {
  // While maximised or full screen, geometry() is the enlarged size; storing that would lose the
  // place to return to.
  const QRect normal = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
  if (normal.isValid()) {
    WriteProfileInt(kMainWindowLeft, normal.x(), m_session.Profile());
    WriteProfileInt(kMainWindowTop, normal.y(), m_session.Profile());
    WriteProfileInt(kMainWindowWidth, normal.width(), m_session.Profile());
    WriteProfileInt(kMainWindowHeight, normal.height(), m_session.Profile());
  }
  WriteProfileInt(kMainWindowMaximized, isMaximized() ? 1 : 0, m_session.Profile());
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  // Asked before anything else, so a refusal leaves the days open, the stored placement untouched
  // and the frame running.
  if (!m_docs->SaveAllModified()) {
    event->ignore();
    return;
  }
  SavePlacement();
  m_docs->CloseAll();
  QMainWindow::closeEvent(event);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
  QStringList paths;
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) paths.append(url.toLocalFile());
  }
  // A drop with only remote addresses is left unaccepted.
  if (paths.isEmpty()) return;
  event->acceptProposedAction();
  // Opening a day may show a dialog, so the frame is brought forward first.
  activateWindow();
  for (const QString& p : paths) m_docs->OpenDay(p);
}
