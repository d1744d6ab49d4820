#pragma once
// What the graph, spin and 3-D button controls share in the interface the dialogs see:
// the click event and the record of property assignments a control refused.
#include <QAnyStringView>
#include <QLatin1StringView>
#include <QStringList>

// Sent by a click on a graph or a 3-D button.
inline constexpr QLatin1StringView kClick{"CLICK"};

// The property assignments a control refused, each name once, for the tests of the dialogs
// that set them. Each refusal returns false, so a setter returns what it gives.
class CRefusedProperties {
 public:
  explicit CRefusedProperties(const char* control) : m_control(control) {}

  // A value of the wrong type or out of range.
  bool BadValue(QAnyStringView name);
  // A name the control does not know. Callers name properties by the constants of the
  // control's header, so only a typo makes one: a debug build stops on it.
  bool UnknownName(QAnyStringView name);

  const QStringList& Names() const { return m_names; }

 private:
  const char* m_control;
  QStringList m_names;
};
