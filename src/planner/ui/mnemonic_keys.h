#pragma once
#include <QObject>
#include <vector>

class QAbstractButton;
class QKeyEvent;
class QWidget;

// Mnemonics of a view's child controls, as a dialog takes them: Alt+letter wherever the
// focus is among the controls, the plain letter while a push button has it. The view's
// captions leave the menu titles' letters free, so Alt+E is always the Edit menu.
class CMnemonicKeys : public QObject {
  Q_OBJECT
 public:
  // `view` is the parent of the controls; a button counts while shown in it and enabled.
  explicit CMnemonicKeys(QWidget* view);

  // Takes the keys that reach `control` and clicks the buttons among the watched ones.
  void Watch(QWidget* control);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  // The shown and enabled button whose mnemonic the key is, for a key event received by w.
  QAbstractButton* Target(const QWidget* w, const QKeyEvent* k) const;

  QWidget* m_view;
  std::vector<QWidget*> m_controls;
};
