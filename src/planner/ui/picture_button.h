#pragma once
#include <QAbstractButton>
#include <QSvgRenderer>

// A button that shows one picture resource (":/pictures/<id>.svg") at the picture's own
// size. Its caption is not drawn but keeps its mnemonic; the Tab key passes it by.
class CPictureButton : public QAbstractButton {
  Q_OBJECT
 public:
  CPictureButton(int id, const QString& caption, int picture, QWidget* parent);

  int Id() const { return m_id; }
  int Picture() const { return m_picture; }
  void SetPicture(int picture);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  int m_id;
  int m_picture = 0;
  QSvgRenderer m_renderer;
};
