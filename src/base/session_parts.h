#pragma once
#include <utility>
#include <vector>

// The running session's parts: the session objects themselves and the hooks behind the
// message boxes, file dialogs, pop-up menus and printouts, which tests answer in place of
// the user. Each part is owned by the session object that the application (or a test)
// creates; while that object lives its parts are provided here. The application finds its
// session here and hands the parts down; only those hooks, which every layer's dialogs go
// through, ask for their part themselves. This is the one place that knows the running
// session.
//
//   CSessionParts parts;                 // inside a session object
//   parts.Provide(&m_messageBoxes);
//   CScopedSessionParts running(parts);  // from here on the running session's
//   SessionPart<SMessageBoxHooks>().handler = ...;
class CSessionParts {
 public:
  CSessionParts() = default;
  CSessionParts(const CSessionParts&) = delete;
  CSessionParts& operator=(const CSessionParts&) = delete;

  // Makes part the one of type T; null withdraws it. The caller keeps ownership.
  template <class T>
  void Provide(T* part) {
    Set(&kKey<T>, part);
  }
  // The part of type T, null when none is provided.
  template <class T>
  T* Find() const {
    return static_cast<T*>(Get(&kKey<T>));
  }

 private:
  // One address per type, the same in every file.
  template <class T>
  static inline constexpr char kKey = 0;

  void Set(const void* key, void* part);
  void* Get(const void* key) const;

  std::vector<std::pair<const void*, void*>> m_parts;
};

// Runs parts while it lives, over the parts already running: a part of a type that parts
// provides stands in for the one below until the scope ends, and every other type is still
// found below (a test's own session inside the program's, the Qt side over the core).
// Scopes end in the reverse order of their start.
class CScopedSessionParts {
 public:
  explicit CScopedSessionParts(const CSessionParts& parts);
  ~CScopedSessionParts();
  CScopedSessionParts(const CScopedSessionParts&) = delete;
  CScopedSessionParts& operator=(const CScopedSessionParts&) = delete;

  const CSessionParts& Parts() const { return m_parts; }
  const CScopedSessionParts* Below() const { return m_below; }

 private:
  const CSessionParts& m_parts;
  const CScopedSessionParts* m_below;
};

// The innermost running scope; null outside every session.
const CScopedSessionParts* RunningSessionScope();

// Stops the program: code asked for a part that no running session provides.
[[noreturn]] void MissingSessionPart(const char* type);

// The running session's part of type T. Asking outside a session, or for a part the
// session lacks, is a programming error and stops the program with the type's name.
template <class T>
T& SessionPart() {
  for (const CScopedSessionParts* s = RunningSessionScope(); s != nullptr; s = s->Below()) {
    if (T* part = s->Parts().Find<T>()) return *part;
  }
  MissingSessionPart(__PRETTY_FUNCTION__);
}
