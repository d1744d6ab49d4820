#pragma once
// SpinControl: a pair of arrow buttons beside a dialog field that send "SPINUP" and
// "SPINDOWN" events, repeating while held.
#include <QColor>
#include <QTimer>
#include <QVariant>
#include <QWidget>

// A pair of arrow buttons. A press on an arrow sends "SPINUP" or "SPINDOWN" at once and
// again every "Delay" milliseconds while the button is held. Properties, set by name:
//   "Delay"            auto-repeat interval in ms (default 100)
//   "SpinOrientation"  0 arrows above each other (up on top), 1 side by side (right is up);
//                      until it is set, a spin wider than tall has them side by side
//   "ForeColor"        arrow colour, a QColor or an RGB integer 0x00BBGGRR
//   "BorderThickness"  outline width in pixels
//   "TdThickness"      width of the raised 3-D edge in pixels
// The arrow keys step it too when it has the focus.
class SpinControl : public QWidget {
  Q_OBJECT
 public:
  explicit SpinControl(QWidget* parent = nullptr);

  // False for an unknown name or a value of the wrong type.
  bool SetProperty(const QString& name, const QVariant& value);

  int Delay() const { return m_timer.interval(); }
  int Orientation() const;
  QColor ForeColor() const { return m_foreColor; }

  // Where a press steps up or down, in widget coordinates (for tests and painting).
  QRect UpRect() const;
  QRect DownRect() const;

  QSize sizeHint() const override { return {24, 24}; }

 signals:
  // "SPINUP" or "SPINDOWN".
  void Event(const QString& name);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  enum EPart { kNone, kUp, kDown };
  void Step();
  void DrawArrowButton(class QPainter& p, const QRect& r, bool up, bool pressed) const;

  QTimer m_timer;
  EPart m_pressed = kNone;
  int m_orientation = -1;  // -1: by shape
  QColor m_foreColor = Qt::black;
  int m_borderThickness = 1;
  int m_tdThickness = 2;
};

// An RGB value as the profile-era colour integers carry it (0x00BBGGRR).
QColor ColorFromRgbValue(int rgb);
