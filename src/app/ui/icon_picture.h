#pragma once
#include <QObject>

class QWidget;

// The picture control of the About box and the splash: the application icon at double
// size in a framed box with a drop shadow, drawn over the control it is attached to.
class CIconPicture : public QObject {
  Q_OBJECT
 public:
  // Sizes the control to twice the icon plus the frame and shadow, and paints it.
  static void Attach(QWidget* control);
  static constexpr int kIconSize = 32;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using QObject::QObject;
};
