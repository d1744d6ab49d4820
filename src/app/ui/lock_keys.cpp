/*
 * Answers lock key queries over one X display connection that is opened at the first question.
 * QueryLockKeys asks the session's CLockKeyReader, which makes its CXkb once and passes the query
 * on. A set-up that fails leaves the display null, and each query then returns false without
 * touching the caller's states.
 */
#include "app/ui/lock_keys.h"

#include <dlfcn.h>
#include <stdlib.h>

#include <QGuiApplication>

#include "base/session_parts.h"

// Qt has no call for the lock indicators; on X11 the keyboard extension reports them.
// libX11 is opened at run time so the program needs no X11 headers to build and still
// runs on other window systems.
class CLockKeyReader::CXkb {
 public:
  CXkb() {
    // DISPLAY alone is not enough, since a Wayland session may set it for its X compatibility
    // server.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || getenv("DISPLAY") == nullptr) {
      return;
    }
    m_lib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    if (m_lib == nullptr) return;
    auto open = reinterpret_cast<OpenDisplayFn>(dlsym(m_lib, "XOpenDisplay"));
    auto intern = reinterpret_cast<InternAtomFn>(dlsym(m_lib, "XInternAtom"));
    m_getNamed = reinterpret_cast<GetNamedIndicatorFn>(dlsym(m_lib, "XkbGetNamedIndicator"));
    m_close = reinterpret_cast<CloseDisplayFn>(dlsym(m_lib, "XCloseDisplay"));
    // A missing XCloseDisplay does not stop the set-up; the destructor tests for it.
    if (open == nullptr || intern == nullptr || m_getNamed == nullptr) return;
    m_display = open(nullptr);
    if (m_display == nullptr) return;
    // The final 0 lets the server create an atom for a name it does not know yet.
    m_caps = intern(m_display, "Caps Lock", 0);
    m_num = intern(m_display, "Num Lock", 0);
    m_scroll = intern(m_display, "Scroll Lock", 0);
  }
  ~CXkb() {
    // The display closes before the library is unloaded, because the closing function lives in
    // that library.
    if (m_display != nullptr && m_close != nullptr) m_close(m_display);
    if (m_lib != nullptr) dlclose(m_lib);
  }
  CXkb(const CXkb&) = delete;
  CXkb& operator=(const CXkb&) = delete;

  bool Query(SLockKeys* keys) {
    if (m_display == nullptr) return false;
    keys->caps = Named(m_caps);
    keys->num = Named(m_num);
    keys->scroll = Named(m_scroll);
    return true;
  }

 private:
  using Display = void;
  using Atom = unsigned long;
  using OpenDisplayFn = Display* (*)(const char*);
  using InternAtomFn = Atom (*)(Display*, const char*, int);
  using GetNamedIndicatorFn = int (*)(Display*, Atom, int*, int*, void*, int*);
  using CloseDisplayFn = int (*)(Display*);

  bool Named(Atom atom) {
    int index = 0, on = 0, real = 0;
    // An indicator the keyboard does not have reads as off; it does not make the whole query fail.
    if (!m_getNamed(m_display, atom, &index, &on, nullptr, &real)) return false;
    return on != 0;
  }

  void* m_lib = nullptr;
  Display* m_display = nullptr;
  GetNamedIndicatorFn m_getNamed = nullptr;
  CloseDisplayFn m_close = nullptr;
  Atom m_caps = 0, m_num = 0, m_scroll = 0;
};

CLockKeyReader::CLockKeyReader() = default;
// Defined here, where CXkb is complete, as unique_ptr needs for deleting it.
CLockKeyReader::~CLockKeyReader() = default;

bool CLockKeyReader::Query(SLockKeys* keys) {
  // A failed set-up is kept as well, so it is not tried again at each query.
  if (m_xkb == nullptr) m_xkb = std::make_unique<CXkb>();
  return m_xkb->Query(keys);
}

bool QueryLockKeys(SLockKeys* keys) { return SessionPart<CLockKeyReader>().Query(keys); }
