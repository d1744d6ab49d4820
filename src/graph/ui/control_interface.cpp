/*
 * Records each refused property name once and answers false; an unknown name also aborts a build
 * made without NDEBUG.
 */
#include "graph/ui/control_interface.h"

#include <QtGlobal>

bool CRefusedProperties::BadValue(QAnyStringView name) {
  const QString text = name.toString();
  if (!m_names.contains(text)) m_names.append(text);
  return false;
}

bool CRefusedProperties::UnknownName(QAnyStringView name) {
#ifndef NDEBUG
  qFatal("%s: unknown property \"%s\"", m_control, qPrintable(name.toString()));
#endif
  return BadValue(name);
}
