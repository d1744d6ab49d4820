#pragma once
#include <QColor>
#include <QPointer>
#include <QWidget>

// A ring drawn around whichever child of its host has the keyboard focus, in a colour that
// stands out from the host's background, so that the focus shows on every control under
// every style (some styles mark a focused button or an empty list faintly or not at all).
class CFocusRing : public QWidget {
  Q_OBJECT
 public:
  explicit CFocusRing(QWidget* host);

  // The backgrounds the ring is drawn on (the host's, and what some controls sit on); the
  // ring takes the colour that stands out on both.
  void SetBackground(const QColor& background, const QColor& other);
  QColor Color() const { return m_color; }
  // The control the ring is around; null when the focus is elsewhere.
  QWidget* Target() const { return m_target; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void Follow(QWidget* focus);
  void Place();

  QWidget* m_host;
  QPointer<QWidget> m_target;
  QColor m_color;
};
