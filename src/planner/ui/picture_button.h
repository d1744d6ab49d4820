#pragma once
#include <QAbstractButton>
#include <QSvgRenderer>

// A button that shows one picture resource (":/pictures/<id>.svg") at the picture's own
// size, narrowed to end at a right limit when one is set (a narrow font leaves the last
// picture of a pair less room than its width). Its caption is not drawn but keeps its
// mnemonic. Tab reaches it (a click does not take the focus from where the user works);
// Space or Return presses it.
class CPictureButton : public QAbstractButton {
  Q_OBJECT
 public:
  CPictureButton(int id, const QString& caption, int picture, QWidget* parent);

  int Id() const { return m_id; }
  int Picture() const { return m_picture; }
  void SetPicture(int picture);
  // The x the button never reaches past (exclusive); 0 for none.
  void SetRightLimit(int x);
  QSize sizeHint() const override;
  // The colour of the focus frame, one that reads on what the button sits on.
  void SetFocusColor(const QColor& c);
  QColor FocusColor() const { return m_focusColor; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  int m_id;
  void FitSize();

  int m_picture = 0;
  int m_rightLimit = 0;
  QColor m_focusColor = Qt::black;
  QSvgRenderer m_renderer;
};
