/*
 * Clicks a button when the mnemonic in its text is typed. Watch() makes this object an event
 * filter of a control and lists the same control as a candidate, so keys are heard from, and
 * buttons found among, one set. For a key, eventFilter() asks Target() for the button and swallows
 * the event when there is one.
 */
#include "planner/ui/mnemonic_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>

CMnemonicKeys::CMnemonicKeys(QWidget* view) : QObject(view), m_view(view) {}

void CMnemonicKeys::Watch(QWidget* control) {
  m_controls.push_back(control);
  control->installEventFilter(this);
}

QAbstractButton* CMnemonicKeys::Target(const QWidget* w, const QKeyEvent* k) const {
  // The keypad flag is dropped before the comparison; Shift or Ctrl held together with Alt finds
  // no button.
  const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
  const bool alt = mods == Qt::AltModifier;
  if (!alt && !(mods == Qt::NoModifier && qobject_cast<const QPushButton*>(w) != nullptr)) {
    return nullptr;
  }
  for (QWidget* control : m_controls) {
    auto* b = qobject_cast<QAbstractButton*>(control);
    if (b == nullptr || !b->isVisibleTo(m_view) || !b->isEnabled()) continue;
    const QKeySequence mnemonic = QKeySequence::mnemonic(b->text());
    // Only the key part counts: "&Eat" gives Alt+E, and E alone matches too. With a shared letter
    // the control watched first wins.
    if (!mnemonic.isEmpty() && mnemonic[0].key() == k->key()) return b;
  }
  return nullptr;
}

bool CMnemonicKeys::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  QAbstractButton* target = w != nullptr ? Target(w, static_cast<QKeyEvent*>(e)) : nullptr;
  if (target == nullptr) return false;
  // The override keeps the key from the menu bar's shortcuts; the key press then clicks.
  e->accept();
  if (e->type() == QEvent::KeyPress) {
    if (target->focusPolicy() & Qt::TabFocus) target->setFocus(Qt::ShortcutFocusReason);
    target->click();
  }
  return true;
}
