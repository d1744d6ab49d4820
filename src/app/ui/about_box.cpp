/*
 * Fills the about box and the splash window with their texts as they are built. Both show the
 * product name, the second about line and the icon; the about box adds details of the system,
 * while the splash adds notices and paints its own border.
 */
#include "app/ui/about_box.h"

#include <QPainter>

#include "app/ui/help_window.h"
#include "app/ui/icon_picture.h"
#include "base/system_info.h"
#include "base/ui/string_text.h"
#include "res/control_ids.h"
#include "res/dialog_ids.h"
#include "res/string_ids.h"

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

CAboutDlg::CAboutDlg(QWidget* owner) : CTemplateDialog(IDD_ABOUTBOX, owner) {
  CIconPicture::Attach(Control(IDC_ICON_PICTURE));
  setWindowTitle(Text(IDS_ABOUT_CAPTION));
  SetItemText(IDC_ABOUT_PRODUCT, Text(IDS_PRODUCT_NAME));
  SetItemText(IDC_ABOUT_LINE1, Text(IDS_ABOUT_LINE1));
  SetItemText(IDC_ABOUT_LINE2, Text(IDS_ABOUT_LINE2));
  SetItemText(IDC_ABOUT_LINE3, Text(IDS_ABOUT_LINE3));
  SetItemText(IDC_AVAIL_MEM, Text(MemoryText()));
  SetItemText(IDC_MATH_COPROCESSOR, Text(CoprocessorText()));
  SetItemText(IDC_DISK_SPACE, Text(DiskSpaceText(".")));
  SetItemText(IDC_ABOUT_CREDITS, Text(IDS_ABOUT_CREDITS));
  ApplyWhatsThis(this, IDD_ABOUTBOX);
}

void RunAboutBox(QWidget* mainWindow) {
  CAboutDlg dlg;
  dlg.SetCentreOver(mainWindow);
  dlg.exec();
}

CSplashWnd::CSplashWnd(QWidget* mainFrame) : CTemplateDialog(IDD_SPLASH, mainFrame) {
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
  setModal(false);
  CIconPicture::Attach(Control(IDC_ICON_PICTURE));
  SetItemText(IDC_ABOUT_PRODUCT, Text(IDS_PRODUCT_NAME));
  SetItemText(IDC_ABOUT_LINE2, Text(IDS_ABOUT_LINE2));
  // Needs the six control ids and the six string ids each to be consecutive and in the same order.
  for (int i = 0; i < 6; ++i) SetItemText(IDC_SPLASH_NOTICE1 + i, Text(IDS_SPLASH_NOTICE1 + i));
}

void CSplashWnd::paintEvent(QPaintEvent* event) {
  CTemplateDialog::paintEvent(event);
  // Without a caption the window needs an edge of its own.
  QPainter p(this);
  p.setPen(palette().color(QPalette::WindowText));
  // A one-pixel pen draws a rectangle of width w over w + 1 pixels, so without the -1 the right
  // and bottom edges would fall outside the window.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}
