#pragma once
// SpinControl: a pair of arrow buttons beside a dialog field that send kSpinUp and
// kSpinDown events, repeating while held.
#include <QAnyStringView>
#include <QColor>
#include <QLatin1StringView>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include "graph/ui/control_interface.h"

// The spin's properties, set by name with SetProperty.
inline constexpr QLatin1StringView kSpinDelay{"Delay"};  // repeat interval in ms (100)
inline constexpr QLatin1StringView kSpinOrientation{"SpinOrientation"};
// The arrows' colour, a QColor or an RGB integer 0x00BBGGRR.
inline constexpr QLatin1StringView kSpinForeColor{"ForeColor"};
inline constexpr QLatin1StringView kSpinBorderThickness{"BorderThickness"};  // outline, pixels
inline constexpr QLatin1StringView kSpinTdThickness{"TdThickness"};          // raised edge, pixels

// kSpinOrientation: the arrows above each other (up on top) or side by side (right is up).
// Until it is set, a spin wider than tall has them side by side.
inline constexpr int kSpinOrientationVertical = 0;
inline constexpr int kSpinOrientationHorizontal = 1;

// The spin's events, one a step.
inline constexpr QLatin1StringView kSpinUp{"SPINUP"};
inline constexpr QLatin1StringView kSpinDown{"SPINDOWN"};

// A pair of arrow buttons. A press on an arrow sends kSpinUp or kSpinDown at once and again
// every kSpinDelay milliseconds while the button is held. The arrow keys step it too when it
// has the focus.
class SpinControl : public QWidget {
  Q_OBJECT
 public:
  explicit SpinControl(QWidget* parent = nullptr);

  // False for an unknown name or a value of the wrong type (an unknown name stops a debug
  // build).
  bool SetProperty(QAnyStringView name, const QVariant& value);
  // The names of the assignments refused so far.
  const QStringList& RefusedProperties() const { return m_refused.Names(); }

  int Delay() const { return m_timer.interval(); }
  int Orientation() const;
  QColor ForeColor() const { return m_foreColor; }

  // Where a press steps up or down, in widget coordinates (for tests and painting).
  QRect UpRect() const;
  QRect DownRect() const;

  QSize sizeHint() const override { return {24, 24}; }

 signals:
  // kSpinUp or kSpinDown.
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
  CRefusedProperties m_refused{"SpinControl"};
};

// An RGB value as the profile-era colour integers carry it (0x00BBGGRR).
QColor ColorFromRgbValue(int rgb);
