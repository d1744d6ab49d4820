/*
 * Builds a live Qt dialog from a parsed layout and gives access to its controls by id. A
 * constructor hands the layout to Build, which sets the font, measures the dialog units with it,
 * and then creates, places and links the controls in file order through MakeControl. The lookups
 * and text helpers work on the id table that Build fills, and tolerate an id that is not there.
 * The first show event centres the window once; later ones leave it where it is.
 */
#include "dialog/ui/template_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QWindow>
#include <algorithm>

#include "base/ui/custom_controls.h"
#include "base/ui/dialog_colors.h"

namespace {

// Picks the font in three steps: the layout's own family if installed, else the first narrow face
// found, else the desktop's font. An empty family counts as "System", which takes its size from
// the desktop instead of the template.
QFont DialogFont(const SDialogTemplate& t) {
  const QString family = QString::fromStdString(t.fontFamily);
  const QFont general = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  const bool system =
      family.isEmpty() || family.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0;
  if (!system && QFontDatabase::hasFamily(family)) {
    QFont f(family);
    f.setPointSize(t.pointSize);
    return f;
  }
  // The layouts were drawn for narrow sans serif faces; take one of those where the desktop
  // has it. The old system font came in one size only, so "System" keeps the desktop's size.
  QFont f = general;
  for (const char* narrow : {"Liberation Sans", "Arial", "Helvetica", "Nimbus Sans"}) {
    if (QFontDatabase::hasFamily(QLatin1String(narrow))) {
      f = QFont(QLatin1String(narrow));
      break;
    }
  }
  // pointSizeF() is -1 for a font whose size was set in pixels; 9 points stand in then.
  if (system)
    f.setPointSizeF(general.pointSizeF() > 0 ? general.pointSizeF() : 9);
  else
    f.setPointSize(t.pointSize);
  return f;
}

// Drawn at the device pixel ratio, so the picture is sharp at any scale.
QPixmap PictureOf(const QString& path, const QSize& size, qreal dpr) {
  // An SVG is rendered to fill the whole box; anything else is loaded as a bitmap and scaled with
  // its proportions kept. If that fails too, the result is a null pixmap and the label stays
  // blank.
  QSvgRenderer svg(path);
  QPixmap pm(size * dpr);
  pm.fill(Qt::transparent);
  if (svg.isValid()) {
    QPainter p(&pm);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size) * dpr));
  } else {
    pm.load(path);
    if (!pm.isNull()) pm = pm.scaled(size * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  // Set last, because the drawing above works in device pixels. At ratio 2 a 20 x 10 picture is
  // drawn on 40 x 20 pixels and then shown as 20 x 10; set before painting, the ratio would
  // enlarge the drawing a second time.
  pm.setDevicePixelRatio(dpr);
  return pm;
}

// Right wins when a control has both the right and the center flag.
Qt::Alignment TextAlignment(const SDialogControl& c) {
  const Qt::Alignment h = c.Has(kFlagRight)    ? Qt::AlignRight
                          : c.Has(kFlagCenter) ? Qt::AlignHCenter
                                               : Qt::AlignLeft;
  return h | Qt::AlignTop;
}

}  // namespace

// Static, so a layout can be read without making a dialog. The error is either the absent resource
// or the parser's line message.
std::optional<SDialogTemplate> CTemplateDialog::LoadTemplate(int templateId, std::string* error) {
  QFile f(QStringLiteral(":/dialogs/%1.tsv").arg(templateId));
  if (!f.open(QIODevice::ReadOnly)) {
    if (error) *error = "no template " + std::to_string(templateId);
    return std::nullopt;
  }
  return ParseDialogTemplate(f.readAll().toStdString(), error);
}

// A template that fails to load is only logged: the dialog then has no controls, m_valid stays
// false and the lookups return null.
CTemplateDialog::CTemplateDialog(int templateId, QWidget* owner)
    : QDialog(owner), m_templateId(templateId) {
  std::string error;
  if (auto t = LoadTemplate(templateId, &error)) {
    Build(*t);
  } else {
    qWarning("dialog %d: %s", templateId, error.c_str());
  }
}

// For a layout already in memory; m_templateId stays 0.
CTemplateDialog::CTemplateDialog(const SDialogTemplate& layout, QWidget* owner) : QDialog(owner) {
  // The template dialogs are the calculators and graphs: F1 opens their help page.
  setProperty("helpPage", QStringLiteral("calculators"));
  Build(layout);
}

// Meant to run once per dialog, from a constructor. The font must be set before the metrics are
// taken, and the base units before MakeControl, which already needs them to size pictures.
void CTemplateDialog::Build(const SDialogTemplate& t) {
  setWindowTitle(QString::fromStdString(t.caption));
  setFont(DialogFont(t));
  ApplyDialogColors(this);

  // Base units as the classic dialog manager measured them: the mean width of the 52
  // letters, rounded, and the font's line height.
  const QFontMetrics fm(font());
  const int letters =
      fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // Halving letters / 26 with 1 added rounds the mean to the nearest pixel: 338 pixels for the 52
  // letters is a mean of 6.5, and (13 + 1) / 2 gives 7.
  m_baseX = qMax(1, (letters / 26 + 1) / 2);
  m_baseY = qMax(1, fm.height());

  // The controls get fixed positions and no Qt layout manages them, so the window may not be
  // resized.
  setFixedSize(UnitsToPixelsX(t.width), UnitsToPixelsY(t.height));

  QButtonGroup* radios = nullptr;
  QList<QWidget*> tabChain;
  QLabel* pendingBuddy = nullptr;
  for (const SDialogControl& c : t.controls) {
    QWidget* w = MakeControl(c);
    // A combo box's template height includes its dropped list; the closed box keeps the
    // height of its own style.
    const int h =
        c.kind == EDialogControlKind::kCombo ? w->sizeHint().height() : UnitsToPixelsY(c.h);
    // Qt's radio and check marks are wider than the classic ones the layouts allowed for;
    // the caption stays whole.
    const bool marked =
        c.kind == EDialogControlKind::kRadio || c.kind == EDialogControlKind::kCheckbox;
    const int width =
        marked ? std::max(UnitsToPixelsX(c.w), w->sizeHint().width()) : UnitsToPixelsX(c.w);
    w->setGeometry(UnitsToPixelsX(c.x), UnitsToPixelsY(c.y), width, h);
    w->setProperty("controlId", c.id);
    // An explicit hide() lasts when the dialog is shown; a child not hidden this way would appear
    // with its parent.
    if (c.Has(kFlagHidden)) w->hide();
    if (c.Has(kFlagDisabled)) w->setEnabled(false);
    if (c.Has(kFlagNoTab) && w->focusPolicy() != Qt::NoFocus) w->setFocusPolicy(Qt::ClickFocus);

    // The flag closes the running radio group on whatever control it stands, and the next radio
    // button opens a new one. All radio buttons share the dialog as parent, so without button
    // groups Qt would make them exclusive across the whole dialog.
    if (c.Has(kFlagGroup)) radios = nullptr;
    if (auto* radio = qobject_cast<QRadioButton*>(w)) {
      if (!radios) {
        radios = new QButtonGroup(this);
        radios->setExclusive(true);
        m_radioGroups.append(radios);
      }
      radios->addButton(radio, c.id);
    }
    // A label's mnemonic moves to the next control that takes the focus.
    if (pendingBuddy && w->focusPolicy() != Qt::NoFocus) {
      pendingBuddy->setBuddy(w);
      pendingBuddy = nullptr;
    }
    // Only real labels wait for a buddy: a picture is a QLabel too, but its text is a resource
    // path. A second such label before any focusable control replaces the first.
    if (auto* label = qobject_cast<QLabel*>(w);
        label && c.kind == EDialogControlKind::kLabel && c.text.find('&') != std::string::npos)
      pendingBuddy = label;
    if (w->focusPolicy() != Qt::NoFocus) tabChain.append(w);

    // The first control keeps a repeated id, as in SDialogTemplate::Find. Controls with -1 are
    // reachable only through Controls().
    if (c.id != -1 && !m_byId.contains(c.id)) m_byId.insert(c.id, w);
    m_controls.append(w);
  }
  // setTabOrder links just two widgets, so the chain is made from neighbouring pairs in file
  // order: a-b, then b-c.
  for (int i = 1; i < tabChain.size(); ++i) setTabOrder(tabChain[i - 1], tabChain[i]);
  if (!tabChain.isEmpty()) tabChain.first()->setFocus();
  // Group boxes are drawn behind the controls they surround.
  for (QWidget* w : m_controls)
    if (qobject_cast<QGroupBox*>(w)) w->lower();
  // Enter means OK where the layout names no default button, as in classic dialogs;
  // otherwise Qt would press the first button it finds.
  auto* ok = qobject_cast<QPushButton*>(Control(IDOK));
  if (ok != nullptr) {
    bool hasDefault = false;
    for (QWidget* w : m_controls) {
      auto* b = qobject_cast<QPushButton*>(w);
      hasDefault |= b != nullptr && b->isDefault();
    }
    if (!hasDefault) ok->setDefault(true);
  }
  // Set nowhere else, so IsValid() means that a layout was built to the end.
  m_valid = true;
}

// Never returns null, which Build relies on. The widgets are children of the dialog, which deletes
// them; m_controls and m_byId only point to them.
QWidget* CTemplateDialog::MakeControl(const SDialogControl& c) {
  const QString text = QString::fromStdString(c.text);
  switch (c.kind) {
    case EDialogControlKind::kLabel: {
      auto* l = new QLabel(this);
      // Mnemonics only where a buddy can take them; a plain '&' is shown as itself.
      l->setTextFormat(Qt::PlainText);
      l->setText(text);
      l->setAlignment(TextAlignment(c));
      l->setWordWrap(c.Has(kFlagMultiline));
      if (c.Has(kFlagSunken)) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      return l;
    }
    case EDialogControlKind::kEdit: {
      if (c.Has(kFlagMultiline)) {
        auto* e = new QPlainTextEdit(this);
        e->setPlainText(text);
        e->setReadOnly(c.Has(kFlagReadOnly));
        e->setVerticalScrollBarPolicy(c.Has(kFlagVScroll) ? Qt::ScrollBarAlwaysOn
                                                          : Qt::ScrollBarAsNeeded);
        return e;
      }
      auto* e = new QLineEdit(text, this);
      e->setReadOnly(c.Has(kFlagReadOnly));
      // Drops the AlignTop that TextAlignment adds for labels, which would push the text to the
      // top edge of the field.
      e->setAlignment(TextAlignment(c) & Qt::AlignHorizontal_Mask);
      return e;
    }
    case EDialogControlKind::kButton:
    case EDialogControlKind::kDefButton: {
      auto* b = new QPushButton(text, this);
      // Return presses the dialog's default button (OK), never the one that has the focus
      // ("Set Favorite Activity" would silently replace the stored favourite).
      b->setAutoDefault(false);
      if (c.kind == EDialogControlKind::kDefButton) b->setDefault(true);
      // accept() and reject() are virtual, so a derived dialog's override runs on the click
      // without a connection of its own.
      if (c.id == IDOK) connect(b, &QPushButton::clicked, this, &QDialog::accept);
      if (c.id == IDCANCEL) connect(b, &QPushButton::clicked, this, &QDialog::reject);
      return b;
    }
    case EDialogControlKind::kRadio:
      return new QRadioButton(text, this);
    case EDialogControlKind::kCheckbox:
      return new QCheckBox(text, this);
    case EDialogControlKind::kGroup: {
      auto* g = new QGroupBox(text, this);
      // Without focus a group box stays out of the tab chain, and a waiting label mnemonic passes
      // over it to the control after it.
      g->setFocusPolicy(Qt::NoFocus);
      return g;
    }
    case EDialogControlKind::kList: {
      auto* l = new QListWidget(this);
      l->setSortingEnabled(c.Has(kFlagSort));
      if (c.Has(kFlagVScroll)) l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      return l;
    }
    case EDialogControlKind::kCombo: {
      auto* cb = new QComboBox(this);
      if (c.Has(kFlagSort)) cb->setInsertPolicy(QComboBox::InsertAlphabetically);
      return cb;
    }
    case EDialogControlKind::kSpin:
      if (QWidget* w = MakeCustomControl(ECustomControl::kSpin, text, this)) return w;
      break;
    case EDialogControlKind::kGraph:
      if (QWidget* w = MakeCustomControl(ECustomControl::kGraph, text, this)) return w;
      break;
    case EDialogControlKind::kButton3D:
      if (auto* b = qobject_cast<QAbstractButton*>(
              MakeCustomControl(ECustomControl::kButton3D, text, this))) {
        if (c.id == IDOK) connect(b, &QAbstractButton::clicked, this, &QDialog::accept);
        if (c.id == IDCANCEL) connect(b, &QAbstractButton::clicked, this, &QDialog::reject);
        return b;
      }
      break;
    case EDialogControlKind::kPicture: {
      auto* l = new QLabel(this);
      l->setPixmap(
          PictureOf(text, QSize(UnitsToPixelsX(c.w), UnitsToPixelsY(c.h)), devicePixelRatioF()));
      l->setAlignment(Qt::AlignCenter);
      return l;
    }
    case EDialogControlKind::kFrame: {
      auto* f = new QFrame(this);
      f->setFrameStyle(c.Has(kFlagSunken) ? (QFrame::Panel | QFrame::Sunken)
                                          : (QFrame::Box | QFrame::Plain));
      return f;
    }
  }
  // An empty widget stands in when a custom control could not be made, so the entry keeps its
  // place and id; ControlAs with the expected class then gives null.
  return new QWidget(this);
}

// Adding half the divisor rounds to the nearest pixel: 7 units at a base of 6 are 42 / 4 = 10.5,
// and (42 + 2) / 4 gives 11. The height below does the same with 4 and 8.
int CTemplateDialog::UnitsToPixelsX(int units) const { return (units * m_baseX + 2) / 4; }

int CTemplateDialog::UnitsToPixelsY(int units) const { return (units * m_baseY + 4) / 8; }

QWidget* CTemplateDialog::Control(int id) const { return m_byId.value(id, nullptr); }
QLabel* CTemplateDialog::Label(int id) const { return ControlAs<QLabel>(id); }
QLineEdit* CTemplateDialog::Edit(int id) const { return ControlAs<QLineEdit>(id); }
QAbstractButton* CTemplateDialog::Button(int id) const { return ControlAs<QAbstractButton>(id); }
QRadioButton* CTemplateDialog::Radio(int id) const { return ControlAs<QRadioButton>(id); }

// The control's class decides where the text goes; the QAbstractButton branch also takes radio
// buttons and checkboxes. A picture is a QLabel, so giving it text replaces the image. An unknown
// id does nothing.
void CTemplateDialog::SetItemText(int id, const QString& text) {
  QWidget* w = Control(id);
  if (auto* l = qobject_cast<QLabel*>(w))
    l->setText(text);
  else if (auto* e = qobject_cast<QLineEdit*>(w))
    e->setText(text);
  else if (auto* pe = qobject_cast<QPlainTextEdit*>(w))
    pe->setPlainText(text);
  else if (auto* b = qobject_cast<QAbstractButton*>(w))
    b->setText(text);
  else if (auto* g = qobject_cast<QGroupBox*>(w))
    g->setTitle(text);
  else if (w)
    w->setWindowTitle(text);
}

// An unknown id, or a control of a class not listed here, such as a list or combo, gives an empty
// string.
QString CTemplateDialog::ItemText(int id) const {
  QWidget* w = Control(id);
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) return pe->toPlainText();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
  return QString();
}

// The exclusive button group that Build made unchecks the others. Setting the state from code
// emits toggled but not clicked.
void CTemplateDialog::CheckRadioButton(int id) {
  if (auto* b = Button(id)) b->setChecked(true);
}

bool CTemplateDialog::IsChecked(int id) const {
  const QAbstractButton* b = Button(id);
  return b && b->isChecked();
}

void CTemplateDialog::CentreOnce() {
  if (m_centred) return;
  // Set before any work, so a dialog that is hidden and shown again stays where the user moved it.
  m_centred = true;
  // m_centreOver is a QPointer and turns null when its widget is destroyed; the owner then takes
  // over.
  QWidget* over = m_centreOver ? m_centreOver.data() : parentWidget();
  QRect area;
  // A hidden owner has no useful place on the screen, so area stays empty and the screen's
  // available area is used instead.
  if (over && over->isVisible()) area = over->window()->frameGeometry();
  QScreen* s = over ? over->screen() : screen();
  const QRect avail = s ? s->availableGeometry() : QRect();
  if (area.isEmpty()) area = avail;
  if (area.isEmpty()) return;
  QRect r(QPoint(0, 0), frameGeometry().size());
  r.moveCenter(area.center());
  // Keep the title bar on the screen.
  if (!avail.isEmpty()) {
    // Right and bottom are limited first, so that left and top win when the dialog is larger than
    // the screen. A 1200 pixel wide dialog on an area from 0 to 1023 first lands at -176, then
    // moves to 0.
    r.moveRight(qMin(r.right(), avail.right()));
    r.moveBottom(qMin(r.bottom(), avail.bottom()));
    r.moveLeft(qMax(r.left(), avail.left()));
    r.moveTop(qMax(r.top(), avail.top()));
  }
  move(r.topLeft());
}

void CTemplateDialog::showEvent(QShowEvent* event) {
  // Comes before the base class handler because QDialog places a window itself only if it has not
  // been moved yet.
  CentreOnce();
  QDialog::showEvent(event);
}
