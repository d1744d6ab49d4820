/*
 * Shows help pages in a single reusable window and supplies What's This texts to widgets.
 * LaunchHelp picks a page that exists, creates the window if there is none and brings it to the
 * front; page names become paths under the session's root folder. The What's This half is
 * independent of that root: it reads one table from the resources and looks texts up by keys built
 * from dialog and control numbers.
 */
#include "app/ui/help_window.h"

#include <QAction>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QRect>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolBar>
#include <QVariant>

#include "base/session_parts.h"
#include "base/ui/message_box.h"
#include "base/ui/string_text.h"
#include "dialog/ui/template_dialog.h"
#include "planner/ui/vek_view.h"
#include "res/string_ids.h"

namespace {

// Returned by reference so that LaunchHelp can store a new window; the QPointer turns null by
// itself when the window is destroyed, for instance along with its owner.
QPointer<CHelpWindow>& Window() { return SessionPart<SHelpState>().window; }
QString& Root() { return SessionPart<SHelpState>().root; }

QString PagePath(const QString& page) { return QStringLiteral("%1/%2.html").arg(Root(), page); }
QUrl PageUrl(const QString& page) {
  // With the root ":/help", page "index" gives ":/help/index.html" and the URL
  // "qrc:/help/index.html"; a root on disk gives a file URL.
  const QString path = PagePath(page);
  return path.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + path)
                                           : QUrl::fromLocalFile(path);
}
bool PageExists(const QString& page) { return QFile::exists(PagePath(page)); }

const QHash<QString, QString>& WhatsThisTable() {
  // Built on first use and kept, so a table that could not be opened then stays empty for the rest
  // of the process.
  static const QHash<QString, QString> table = [] {
    QHash<QString, QString> t;
    QFile f(QStringLiteral(":/help/whatsthis.tsv"));
    if (!f.open(QIODevice::ReadOnly)) return t;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
      if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
      const qsizetype tab = line.indexOf(QLatin1Char('\t'));
      // Skips lines without a tab (-1) or with an empty key (0). Trimming also drops the carriage
      // return of a CRLF file, and a repeated key keeps its last text.
      if (tab > 0) t.insert(line.left(tab), line.mid(tab + 1).trimmed());
    }
    return t;
  }();
  return table;
}

}  // namespace

CHelpWindow::CHelpWindow(QWidget* parent) : QMainWindow(parent), m_browser(new QTextBrowser(this)) {
  setWindowFlag(Qt::Window);
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(Text(IDS_HELP_TITLE));
  setWindowIcon(QIcon(QStringLiteral(":/pictures/orvanel.svg")));
  m_browser->setOpenExternalLinks(true);
  setCentralWidget(m_browser);
  // Escape closes the help window, as it closes a dialog.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  QToolBar* bar = addToolBar(QString());
  bar->setMovable(false);
  bar->addAction(Text(IDS_HELP_CONTENTS), this, [this] { ShowPage(QLatin1String(kHelpContents)); });
  QAction* back = bar->addAction(Text(IDS_HELP_BACK), m_browser, &QTextBrowser::backward);
  QAction* forward = bar->addAction(Text(IDS_HELP_FORWARD), m_browser, &QTextBrowser::forward);
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
  bar->addAction(Text(IDS_HELP_USING_HELP), this,
                 [this] { ShowPage(QLatin1String(kHelpUsingHelp)); });
  connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
    const QString t = m_browser->documentTitle();
    const QString base = Text(IDS_HELP_TITLE);
    setWindowTitle(t.isEmpty() ? base : base + QStringLiteral(" - ") + t);
  });
  resize(640, 560);
}

bool CHelpWindow::ShowPage(const QString& page) {
  if (!PageExists(page)) return false;
  m_browser->setSource(PageUrl(page));
  return true;
}

bool LaunchHelp(QWidget* owner, const QString& page) {
  // An unknown page falls back to the contents page; the error appears only when that is missing
  // too.
  const QString target = PageExists(page) ? page : QString::fromLatin1(kHelpContents);
  if (!PageExists(target)) {
    ShowMessage(owner, Text(IDS_FAILED_TO_LAUNCH_HELP));
    return false;
  }
  if (Window().isNull()) {
    Window() = new CHelpWindow(owner);
    if (owner != nullptr) {
      // Centred only on creation, so a window the user has moved stays where it was on later
      // calls.
      QRect r = Window()->frameGeometry();
      r.moveCenter(owner->window()->frameGeometry().center());
      Window()->move(r.topLeft());
    }
  }
  Window()->ShowPage(target);
  Window()->show();
  Window()->raise();
  Window()->activateWindow();
  return true;
}

CHelpWindow* HelpWindow() { return Window().data(); }

CScopedHelpRoot::CScopedHelpRoot(const QString& root) : CScopedReplacement(Root(), root) {}

QString WhatsThisText(const QString& key) { return WhatsThisTable().value(key); }

// Unlike ProvideWhatsThis, this replaces a text the control already has.
void ApplyWhatsThis(QWidget* dialog, int dialogId) {
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    const QVariant id = w->property("controlId");
    if (!id.isValid()) continue;
    const QString text = WhatsThisText(QStringLiteral("%1.%2").arg(dialogId).arg(id.toInt()));
    if (!text.isEmpty()) w->setWhatsThis(text);
  }
}

void ProvideWhatsThis(QWidget* widget) {
  if (widget == nullptr || !widget->whatsThis().isEmpty()) return;
  QString key, whole;
  if (auto* dialog = qobject_cast<CTemplateDialog*>(widget->window())) {
    whole = QString::number(dialog->TemplateId());
    // Climbs from the widget towards the dialog and stops at the nearest control number other than
    // -1, so an inner part of a composite control gets that control's text.
    for (QWidget* w = widget; w != nullptr && w != dialog && key.isEmpty(); w = w->parentWidget()) {
      const QVariant id = w->property("controlId");
      if (id.isValid() && id.toInt() != -1)
        key = whole + QLatin1Char('.') + QString::number(id.toInt());
    }
  } else {
    CVekView* view = nullptr;
    for (QWidget* w = widget; w != nullptr && view == nullptr; w = w->parentWidget()) {
      view = qobject_cast<CVekView*>(w);
    }
    if (view == nullptr) return;
    whole = QStringLiteral("view");
    // At each level the numbers 1 to 199 are tried against the view's controls: a child of control
    // 7 yields "view.7". For the view itself the loop never runs and the key stays empty.
    for (QWidget* w = widget; w != nullptr && w != view && key.isEmpty(); w = w->parentWidget()) {
      for (int id = 1; id < 200 && key.isEmpty(); ++id) {
        if (view->Control(id) == w) key = QStringLiteral("view.%1").arg(id);
      }
    }
  }
  QString text = key.isEmpty() ? QString() : WhatsThisText(key);
  // Also reached when a key was found but has no entry: "12.5" then falls back to "12". If that
  // has none either, the widget is left unchanged.
  if (text.isEmpty()) text = WhatsThisText(whole);
  if (!text.isEmpty()) widget->setWhatsThis(text);
}
