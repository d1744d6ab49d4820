/*
 * Carries a signal from its handler to the Qt event loop: the handler writes a byte into a socket
 * pair, and the notifier on the other end emits Requested. The pair and the saved handlers are
 * global because a plain signal handler has no object to work on.
 */
#include "app/ui/termination.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>

namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};
// A signal handler may only write: it wakes the event loop through this pair.
int g_pair[2] = {-1, -1};
struct sigaction g_before[kSignals.size()];

void OnSignal(int) {
  const char byte = 1;
  const ssize_t written = write(g_pair[0], &byte, 1);
  (void)written;
}

}  // namespace

CTerminationRequests::CTerminationRequests(QObject* parent) : QObject(parent) {
  // An open pair means another instance is alive; this one then keeps a null m_notifier, and its
  // destructor leaves the shared state alone.
  if (g_pair[0] >= 0 || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pair) != 0) return;
  // Neither the handler's write nor the draining read may block.
  for (int fd : g_pair) fcntl(fd, F_SETFL, O_NONBLOCK);
  m_notifier = new QSocketNotifier(g_pair[1], QSocketNotifier::Read, this);
  connect(m_notifier, &QSocketNotifier::activated, this, [this] {
    char bytes[16];
    // Drains until a short read, so signals that piled up give one Requested.
    while (read(g_pair[1], bytes, sizeof bytes) == static_cast<ssize_t>(sizeof bytes)) {
    }
    emit Requested();
  });
  struct sigaction sa = {};
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &sa, &g_before[i]);
}

CTerminationRequests::~CTerminationRequests() {
  if (m_notifier == nullptr) return;
  // The former handlers return before the pair closes, so no signal writes to a closed descriptor.
  for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &g_before[i], nullptr);
  delete m_notifier;
  close(g_pair[0]);
  close(g_pair[1]);
  g_pair[0] = g_pair[1] = -1;
}
