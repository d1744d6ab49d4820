#pragma once
// A dialog built from its layout in res/dialogs/<id>.tsv (":/dialogs/<id>.tsv").
//
// File format (tab-separated, one line each; see dialog/dialog_template.h for the details):
//   DIALOG <TAB> caption <TAB> font family <TAB> point size <TAB> width <TAB> height
//   kind <TAB> id <TAB> text <TAB> x <TAB> y <TAB> w <TAB> h <TAB> flags
// Places and sizes are dialog units: x = units x average character width / 4,
// y = units x character height / 8, measured with the dialog's font, so the layout scales
// with the font and the screen. The font "System" means the desktop's own font (the old
// system font came in one size only, so its point size is not used).
// Kinds: label, edit, button, defbutton, radio, checkbox, group, list, combo, spin (a
// SpinControl), graph (a GraphControl, text = title), button3d (a Button3D), picture (text =
// resource path of an SVG), frame. The last three of the controls come from the makers the
// application registers (base/ui/custom_controls.h); look them up with ControlAs<T>(id).
// Flags: group (starts a radio group and a tab group), hidden, disabled, readonly,
// multiline, center, right, sunken, notab, vscroll, sort.
//
// The controls follow the file in tab order. Button 1 accepts and button 2 rejects (the
// classic IDOK and IDCANCEL); Escape and the close box reject. Dialog classes derive from
// this one, look controls up by id and override accept() to store what OK confirms.
// The dialog has a white background and blue text and is centred over its owner when it
// is first shown (or over the widget given to SetCentreOver).

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include "dialog/dialog_template.h"

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

class CTemplateDialog : public QDialog {
  Q_OBJECT
 public:
  // Builds the dialog of template templateId. A missing or malformed template gives an
  // empty dialog for which IsValid() is false.
  explicit CTemplateDialog(int templateId, QWidget* owner = nullptr);
  CTemplateDialog(const SDialogTemplate& layout, QWidget* owner = nullptr);

  // The template text of resource ":/dialogs/<id>.tsv", parsed; nothing when absent or bad.
  static std::optional<SDialogTemplate> LoadTemplate(int templateId, std::string* error = nullptr);

  bool IsValid() const { return m_valid; }
  int TemplateId() const { return m_templateId; }

  // The control with this id (the first one for a repeated id), or null.
  QWidget* Control(int id) const;
  template <class T>
  T* ControlAs(int id) const {
    return qobject_cast<T*>(Control(id));
  }
  QLabel* Label(int id) const;
  QLineEdit* Edit(int id) const;
  QAbstractButton* Button(int id) const;
  QRadioButton* Radio(int id) const;
  // Every control in file order, labels without id included.
  const QList<QWidget*>& Controls() const { return m_controls; }

  // The text of a label, edit or button, as the user sees it.
  void SetItemText(int id, const QString& text);
  QString ItemText(int id) const;
  // Checks radio button id and unchecks the others of its group.
  void CheckRadioButton(int id);
  bool IsChecked(int id) const;

  // Dialog units to pixels with this dialog's font.
  int UnitsToPixelsX(int units) const;
  int UnitsToPixelsY(int units) const;

  // Where the dialog is centred when first shown (its owner unless set).
  void SetCentreOver(QWidget* widget) { m_centreOver = widget; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Build(const SDialogTemplate& layout);
  QWidget* MakeControl(const SDialogControl& c);
  void CentreOnce();

  int m_templateId = 0;
  bool m_valid = false;
  bool m_centred = false;
  int m_baseX = 4;  // average character width in pixels
  int m_baseY = 8;  // character height in pixels
  QPointer<QWidget> m_centreOver;
  QHash<int, QWidget*> m_byId;
  QList<QWidget*> m_controls;
  QList<QButtonGroup*> m_radioGroups;
};
