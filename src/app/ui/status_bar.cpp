/*
 * Builds the message pane and three lock indicators, and keeps the indicators in step with the
 * keyboard by polling. RefreshLockKeys limits how often it asks, hides the labels when the state
 * is unknown, and passes a changed state to SetLockKeys, which stores it and sets the texts.
 */
#include "app/ui/status_bar.h"

#include <QDateTime>
#include <QLabel>

#include "base/ui/string_text.h"
#include "res/command_ids.h"
#include "res/string_ids.h"

namespace {

QLabel* Indicator(QStatusBar* bar, int id) {
  auto* l = new QLabel(bar);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setAlignment(Qt::AlignCenter);
  // Wide enough for the text whether it shows or not, so the bar never jumps.
  l->setMinimumWidth(l->fontMetrics().horizontalAdvance(Text(id)) + 10);
  bar->addPermanentWidget(l);
  return l;
}

}  // namespace

CStatusBar::CStatusBar(QWidget* parent) : QStatusBar(parent), m_message(new QLabel(this)) {
  setObjectName(QStringLiteral("StatusBar"));
  m_message->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  m_message->setIndent(3);
  addWidget(m_message, 1);
  m_caps = Indicator(this, IDS_INDICATOR_CAPS);
  m_num = Indicator(this, IDS_INDICATOR_NUM);
  m_scroll = Indicator(this, IDS_INDICATOR_SCRL);
  SetMessageText(QString());
  // RefreshLockKeys sets texts only when the keys differ from m_keys, so the labels must first
  // match m_keys.
  SetLockKeys(m_keys);
  RefreshLockKeys(true);
}

void CStatusBar::SetMessageText(const QString& text) {
  m_message->setText(text.isEmpty() ? Text(IDS_IDLE_MESSAGE) : text);
}

QString CStatusBar::MessageText() const { return m_message->text(); }

void CStatusBar::SetLockKeys(const SLockKeys& keys) {
  m_keys = keys;
  m_caps->setText(keys.caps ? Text(IDS_INDICATOR_CAPS) : QString());
  m_num->setText(keys.num ? Text(IDS_INDICATOR_NUM) : QString());
  m_scroll->setText(keys.scroll ? Text(IDS_INDICATOR_SCRL) : QString());
}

void CStatusBar::RefreshLockKeys(bool force) {
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  // A negative m_lastQuery means nothing was asked yet. After a query at 1000 ms, a call at 1200
  // returns here and one at 1250 asks again.
  if (!force && m_lastQuery >= 0 && now - m_lastQuery < 250) return;
  m_lastQuery = now;
  SLockKeys keys;
  const bool known = QueryLockKeys(&keys);
  if (known != m_lockKeysKnown) {
    m_lockKeysKnown = known;
    for (QLabel* l : {m_caps, m_num, m_scroll}) l->setVisible(known);
  }
  // While the state is unknown, m_keys and the hidden labels keep their last values.
  if (known && !(keys == m_keys)) SetLockKeys(keys);
}

QString CStatusBar::IndicatorText(int id) const {
  switch (id) {
    case ID_INDICATOR_CAPS:
      return m_caps->text();
    case ID_INDICATOR_NUM:
      return m_num->text();
    case ID_INDICATOR_SCRL:
      return m_scroll->text();
    default:
      return {};
  }
}
