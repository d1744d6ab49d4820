#pragma once
// CApp: the application object: start-up, the command line, the splash, opening days and
// the hand-over from a second start.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "base/recent_file_list.h"
#include "base/ui/command_target.h"

class CInstanceChannel;
class CMainFrame;
class CProfile;
class QSessionManager;

// The application object: start-up, idle processing, the splash's closing rules, the
// commands of the file framework and of help, and shutdown.
class CApp : public QObject, public CCommandTarget {
  Q_OBJECT
 public:
  // Milliseconds since system start, wrapping at 32 bits.
  using Clock = std::function<uint32_t()>;
  using SplashFactory = std::function<QWidget*(QWidget* mainFrame)>;
  static constexpr uint32_t kSplashMs = 2500;

  // `profile` defaults to the program's own.
  explicit CApp(CProfile* profile = nullptr, QObject* parent = nullptr);
  ~CApp() override;

  // The program's arguments after its name, each name's bytes kept (see file_name.h).
  static QStringList ArgumentsOf(int argc, const char* const* argv);
  // Gives the files among the arguments to a copy that is already running.
  static bool HandOffToRunningCopy(const QStringList& arguments);

  // Start-up with the arguments after the program name; false when the main frame could
  // not be made.
  bool InitInstance(const QStringList& arguments);
  // After the event loop: the recently-used files to the profile, the meal clipboard
  // emptied, the personal food file closed.
  int ExitInstance();

  // One idle moment; true when more idle calls are wanted.
  bool OnIdle();

  CMainFrame* MainFrame() const { return m_frame; }
  CRecentFileList& RecentFiles() { return m_recent; }
  QWidget* Splash() const { return m_splash.data(); }
  bool SplashOpen() const { return !m_splash.isNull() && !m_splashClosing; }

  void SetClock(Clock clock) { m_clock = std::move(clock); }
  // Tests use a splash of their own; a factory returning null means no splash.
  void SetSplashFactory(SplashFactory factory) { m_splashFactory = std::move(factory); }
  void SetInstanceChannel(CInstanceChannel* channel) { m_channel = channel; }

  // Opens a file handed over by the desktop or a later start, and comes to the front.
  void OpenFromShell(const QString& path);

  // The commands the application takes, each with its state.
  static CCommandTable<CApp> CommandTable();
  bool OnCommand(int id) override;
  bool OnUpdateCommand(int id, SCommandState* state) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LoadStdProfileSettings();
  void SaveStdProfileSettings();
  void CloseSplash();
  void ReturnFocusFrom(QWidget* dialog);
  void OnCommitData(QSessionManager& manager);
  CProfile& Profile() const;

  CProfile* m_profile;
  CMainFrame* m_frame = nullptr;
  CRecentFileList m_recent;
  int m_previewPages = 0;
  QPointer<QWidget> m_splash;
  bool m_splashClosing = false;
  uint32_t m_splashStart = 0;
  bool m_wakePending = false;
  Clock m_clock;
  SplashFactory m_splashFactory;
  CInstanceChannel* m_channel = nullptr;
  bool m_exited = false;
};
