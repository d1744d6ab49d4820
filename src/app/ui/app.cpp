/*
 * Takes the program from its arguments to a running main frame, watches its events while it runs
 * and shuts it down. InitInstance prepares the session's shared objects, makes the frame, shows
 * the splash and then opens the first day; ExitInstance saves the settings, deletes the frame and
 * clears m_frame. Commands, the session's end and files handed over by a later start are ignored
 * while m_frame is null. Two hooks drive the rest: an event filter on the whole application, and
 * the event dispatcher's signal that it is about to wait.
 */
#include "app/ui/app.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <QWhatsThis>
#include <chrono>

#include "app/command_line.h"
#include "app/session.h"
#include "app/ui/about_box.h"
#include "app/ui/diary_commands.h"
#include "app/ui/doc_manager.h"
#include "app/ui/help_window.h"
#include "app/ui/instance_channel.h"
#include "app/ui/main_frame.h"
#include "app/ui/status_bar.h"
#include "app/ui/ui_session.h"
#include "base/profile.h"
#include "base/profile_keys.h"
#include "base/ui/file_name.h"
#include "base/ui/message_box.h"
#include "base/ui/print_setup.h"
#include "base/ui/string_text.h"
#include "diary/diary.h"
#include "food/personal_foods.h"
#include "planner/analysis_values.h"
#include "planner/meal_clipboard.h"
#include "res/command_ids.h"
#include "res/string_ids.h"

namespace {

// The count is cut to 32 bits and wraps after about 49.7 days, so only the difference of two
// readings means anything. A steady clock keeps a change of the system time from shortening or
// stretching the splash.
uint32_t SystemMilliseconds() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

// How soon an idle check that wants to repeat runs again.
constexpr int kIdleRepeatMs = 50;

}  // namespace

CApp::CApp(CProfile* profile, QObject* parent)
    : QObject(parent),
      m_profile(profile),
      m_clock(SystemMilliseconds),
      m_splashFactory([](QWidget* frame) -> QWidget* {
        auto* splash = new CSplashWnd(frame);
        if (splash->IsValid()) return splash;
        delete splash;  // a splash that cannot be made is left out
        return nullptr;
      }) {}

// The filter goes first, so that events of the dying frame no longer reach eventFilter. qApp is
// null once the application object has gone, and after ExitInstance m_frame is null, which makes
// the delete do nothing.
CApp::~CApp() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
  delete m_frame;
}

CProfile& CApp::Profile() const { return m_profile ? *m_profile : RunningSession().Profile(); }

namespace {

std::vector<std::string> Bytes(const QStringList& arguments) {
  std::vector<std::string> out;
  for (const QString& a : arguments) out.push_back(EncodeFileName(a).toStdString());
  return out;
}

// StartFilesOf works on bytes, so the arguments are encoded for it and its answer is decoded
// again. Relative names stay relative here.
QStringList StartFiles(const QStringList& arguments) {
  QStringList files;
  for (const std::string& f : StartFilesOf(Bytes(arguments))) {
    files.append(DecodeFileName(QByteArray::fromStdString(f)));
  }
  return files;
}

}  // namespace

QStringList CApp::ArgumentsOf(int argc, const char* const* argv) {
  QStringList out;
  for (int i = 1; i < argc; ++i) out.append(DecodeFileName(QByteArray(argv[i])));
  return out;
}

// The names are made absolute before they are sent, because the running copy may have another
// current directory. Without files the answer is false and no channel is used.
bool CApp::HandOffToRunningCopy(const QStringList& arguments) {
  QStringList files = StartFiles(arguments);
  if (files.isEmpty()) return false;
  for (QString& f : files) f = AbsoluteFileName(f);
  return CInstanceChannel().HandOff(files);
}

bool CApp::InitInstance(const QStringList& arguments) {
  // Process-wide objects come first.
  CSession& session = RunningSession();
  session.MealClipboard().Clear();
  session.AnalysisValues().SetCurrentCaloricValue(-1);
  session.PersonalFoods().Open(
      PersonalFoodFileOf(Bytes(arguments), ReadProfileText(kPersonalFoodFile, session.Profile())));

  LoadStdProfileSettings();
  m_frame = new CMainFrame(nullptr, this);
  if (session.Profile().TooLarge()) {
    // Read as empty and never written over, so that nothing of it is lost; said once.
    ShowMessage(m_frame, Text(IDS_PROFILE_TOO_LARGE)
                             .arg(QString::fromStdString(session.Profile().Path().string()))
                             .arg(CProfile::kMaxBytes >> 20));
  }
  // The documents get the address of a member of this object; both ExitInstance and the destructor
  // delete the frame before that member goes.
  m_frame->Documents().SetRecentFiles(&m_recent);
  m_frame->RestorePlacement();
  // As on classic desktops the shown frame has the keyboard, with or without a window manager.
  m_frame->activateWindow();
  // The event loop is not running yet, so a mere update would wait until start-up is over; repaint
  // draws the frame now, as it does the splash below.
  m_frame->repaint();

  qApp->installEventFilter(this);
  if (!m_frame->isMinimized() && StartActionOf(Bytes(arguments)) == EStartAction::kNewDay &&
      m_splashFactory) {
    m_splash = m_splashFactory(m_frame);
    if (m_splash) {
      m_splash->show();
      m_splash->repaint();
    }
  }
  // Taken after the splash is painted, so drawing it costs none of its 2500 ms, while opening the
  // first day below does count.
  m_splashStart = m_clock();

  // Without a channel, or when Listen fails, the program runs on and takes no files from later
  // starts.
  if (m_channel != nullptr && m_channel->Listen()) {
    connect(m_channel, &CInstanceChannel::FileRequested, this, &CApp::OpenFromShell);
  }
  if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance()) {
    // The signal comes each time the loop is about to sleep. While OnIdle wants more, a 50 ms
    // timer wakes the loop so that it goes idle again; without it an untouched program would sleep
    // on and the splash would outstay its time. m_wakePending keeps it to one timer, however often
    // other events wake the loop meanwhile.
    connect(d, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
      if (OnIdle() && !m_wakePending) {
        m_wakePending = true;
        QTimer::singleShot(kIdleRepeatMs, this, [this] { m_wakePending = false; });
      }
    });
  }
  connect(qApp, &QGuiApplication::commitDataRequest, this, &CApp::OnCommitData);

  switch (StartActionOf(Bytes(arguments))) {
    // OpenToday reports no failure to its caller, so the empty list of windows is what tells that
    // today's day did not open, for example because the diary folder could not be made.
    case EStartAction::kNewDay:
      // Someone who keeps a diary starts on today's day, not on an empty day beside it.
      if (!KeepsDiary(Profile()) || !RunDiaryCommand(ID_FILE_TODAY, m_frame) ||
          m_frame->Documents().Frames().isEmpty())
        m_frame->Documents().NewDay();
      break;
    case EStartAction::kNothing:
      break;
    case EStartAction::kOpenFiles:
      for (const QString& f : StartFiles(arguments)) m_frame->Documents().OpenDay(f);
      break;
  }
  return true;
}

// m_exited makes a second call harmless. The frame and its windows go before the meal clipboard is
// emptied and the personal food file closed, and m_frame is cleared so that later commands find no
// frame.
int CApp::ExitInstance() {
  if (m_exited) return 0;
  m_exited = true;
  SaveStdProfileSettings();
  delete m_frame;
  m_frame = nullptr;
  RunningSession().MealClipboard().Clear();
  RunningSession().PersonalFoods().Close();
  return 0;
}

void CApp::LoadStdProfileSettings() {
  m_recent.ReadList(Profile());
  m_previewPages = ReadProfileInt(kPreviewPages, Profile());
}

void CApp::SaveStdProfileSettings() {
  m_recent.WriteList(Profile());
  // A value of 0 is not written, so a profile where it read as 0 gains no entry at exit.
  if (m_previewPages != 0) WriteProfileInt(kPreviewPages, m_previewPages, Profile());
}

bool CApp::OnIdle() {
  if (m_frame != nullptr) m_frame->OnIdle();
  if (!SplashOpen()) return false;
  // Unsigned subtraction stays right across the wrap: a start at 4294967000 and a reading of 1704
  // give 296 + 1704 = 2000, so the splash stays. At exactly 2500 it still stays; the first idle
  // moment after that closes it.
  const uint32_t elapsed = m_clock() - m_splashStart;
  if (elapsed <= kSplashMs) return true;
  CloseSplash();
  return false;
}

void CApp::CloseSplash() {
  // SplashOpen turns false as soon as m_splashClosing is set, so events that arrive between the
  // hiding and the delayed deletion do not close it twice.
  if (!SplashOpen()) return;
  // The event that closes it may be on its way to the splash itself: delete it later.
  m_splashClosing = true;
  m_splash->hide();
  m_splash->deleteLater();
  if (m_frame != nullptr) m_frame->repaint();
}

void CApp::ReturnFocusFrom(QWidget* dialog) {
  // Classic desktops give the keyboard back to the owner of a closed dialog; without a
  // window manager nobody would, and the next F4 or Ctrl+N would reach no window.
  QWidget* parent = dialog->parentWidget();
  // Guarded pointers, because the owner or the dialog may be deleted before the timer below fires.
  QPointer<QWidget> owner = parent != nullptr ? parent->window() : m_frame;
  QPointer<QWidget> closed = dialog;
  // The Hide event comes while the dialog is still closing; a zero timer puts the choice off until
  // control is back in an event loop and the active window can be judged.
  QTimer::singleShot(0, this, [owner, closed] {
    // A modal dialog that is still open comes before the owner, since it blocks input to the
    // windows beneath it.
    QWidget* next = QApplication::activeModalWidget();
    if (next == nullptr) next = owner;
    const QWidget* active = QApplication::activeWindow();
    if (next == nullptr || !next->isVisible()) return;
    // The keyboard is moved only when no visible window other than the closed dialog has it, so a
    // choice made by the window manager or the user stands.
    if (active == nullptr || active == closed || !active->isVisible()) next->activateWindow();
  });
}

// Sees the events of the application's objects before they do. Nearly everything is only observed
// and passed on; plain F1 inside a dialog is the one event taken here.
bool CApp::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && watched->isWidgetType()) {
    auto* w = static_cast<QWidget*>(watched);
    if (w->isWindow() && w->isModal()) ReturnFocusFrom(w);
  }
  switch (event->type()) {
    case QEvent::ShortcutOverride:  // a key that an accelerator takes comes only as this
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
      // The event is not swallowed: the key or click that closes the splash still does its usual
      // work.
      if (SplashOpen()) CloseSplash();
      break;
    default:
      break;
  }
  // What's This mode asks with these events; Shift+F1 in a dialog asks its focus widget.
  const bool shiftF1 = event->type() == QEvent::KeyPress &&
                       static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
                       static_cast<QKeyEvent*>(event)->modifiers() == Qt::ShiftModifier;
  if ((event->type() == QEvent::WhatsThis || event->type() == QEvent::QueryWhatsThis || shiftF1) &&
      watched->isWidgetType()) {
    ProvideWhatsThis(static_cast<QWidget*>(watched));
  }
  // F1 in a dialog opens the dialog's help page (its "helpPage" property, else the contents).
  if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
      static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
    // F1 in a window that is no dialog falls through and reaches its widget as usual.
    if (auto* dialog = qobject_cast<QDialog*>(static_cast<QWidget*>(watched)->window())) {
      const QString page = dialog->property("helpPage").toString();
      LaunchHelp(dialog, page.isEmpty() ? QLatin1String(kHelpContents) : page);
      return true;
    }
  }
  // The filter stays installed after ExitInstance, when there is no frame left, hence the null
  // test.
  if (event->type() == QEvent::KeyRelease && m_frame != nullptr) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock) {
      m_frame->StatusPanes()->RefreshLockKeys(true);
    }
  }
  return QObject::eventFilter(watched, event);
}

void CApp::OnCommitData(QSessionManager& manager) {
  // Qt lets a program ask questions during a session's end only after allowsInteraction has
  // agreed. The release below must follow, so that other programs get their turn to ask; cancel
  // stops the session's end when the user keeps a day open.
  if (m_frame == nullptr || !manager.allowsInteraction()) return;
  if (!m_frame->Documents().SaveAllModified()) manager.cancel();
  manager.release();
}

void CApp::OpenFromShell(const QString& path) {
  if (m_frame == nullptr) return;
  if (m_frame->isMinimized()) m_frame->showMaximized();
  m_frame->raise();
  m_frame->activateWindow();
  m_frame->Documents().OpenDay(path);
}

CCommandTable<CApp> CApp::CommandTable() {
  // The actions use m_frame without testing it; OnCommand and OnUpdateCommand do that before they
  // reach the table. The recent-file ids must stay consecutive, because the distance from the
  // first is the list index: the third item's id gives 2.
  static constexpr SCommandRow<CApp> kRows[] = {
      {ID_FILE_NEW, [](CApp& a, int) { a.m_frame->Documents().NewDay(); }},
      {ID_FILE_OPEN, [](CApp& a, int) { a.m_frame->Documents().OnFileOpen(); }},
      // The first recent file's item is the grayed "Recent File" while there is none; the
      // others show only for a file.
      {[](int id) { return id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE4; },
       [](CApp& a, int id) { a.m_frame->Documents().OpenRecentFile(id - ID_FILE_MRU_FILE1); },
       [](CApp& a, int id, SCommandState& s) {
         s.enabled = id != ID_FILE_MRU_FILE1 || !a.m_recent.Entries().empty();
       }},
      {ID_APP_EXIT, [](CApp& a, int) { a.m_frame->close(); }},
      {ID_FILE_PRINT_SETUP, [](CApp& a, int) { RunPrintSetup(a.m_frame); }},
      {ID_APP_ABOUT, [](CApp& a, int) { RunAboutBox(a.m_frame); }},
      {ID_HELP_INDEX, [](CApp& a, int) { LaunchHelp(a.m_frame, QLatin1String(kHelpContents)); }},
      {ID_DEFAULT_HELP, [](CApp& a, int) { LaunchHelp(a.m_frame, QLatin1String(kHelpContents)); }},
      {ID_HELP_USING, [](CApp& a, int) { LaunchHelp(a.m_frame, QLatin1String(kHelpUsingHelp)); }},
      {ID_HELP,
       [](CApp& a, int) {
         LaunchHelp(a.m_frame,
                    QLatin1String(a.m_frame->ActiveChild() ? kHelpDayWindow : kHelpContents));
       }},
      {ID_CONTEXT_HELP, [](CApp&, int) { QWhatsThis::enterWhatsThisMode(); }},
      {IsDiaryCommand, [](CApp& a, int id) { RunDiaryCommand(id, a.m_frame); },
       [](CApp& a, int id, SCommandState& s) { UpdateDiaryCommand(id, a.m_frame, &s); }},
  };
  return kRows;
}

// Without the main frame (before start-up, after shutdown) nothing is taken.
bool CApp::OnCommand(int id) { return m_frame != nullptr && CommandTable().Run(*this, id); }

bool CApp::OnUpdateCommand(int id, SCommandState* state) {
  return m_frame != nullptr && CommandTable().Update(*this, id, state);
}
