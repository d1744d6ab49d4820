/*
 * Builds real dialogs from layout text or from numbered resources and drives them with simulated
 * mouse and keyboard input. Controls are looked up by the id in their layout row, and their places
 * are scaled from dialog units to pixels by the dialog's font. Tests that send input first show
 * the dialog and wait until it is exposed. The later tests go through the program's own layouts to
 * check that texts fit and that 3-D buttons can be reached by keyboard.
 */
#include "dialog/ui/template_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "graph/ui/button_3d.h"
#include "graph/ui/graph_control.h"
#include "graph/ui/spin_control.h"
#include "support/clipped_texts.h"

namespace {

// Shared layout of twelve controls. The group flag on 162 starts one set of radios, and the one on
// the "Age:" label ends it and starts the next, so 162 and 163 exclude each other, as do 256 and
// 257.
SDialogTemplate Layout() {
  const auto t = ParseDialogTemplate(
      "DIALOG\tTest Caption\tSystem\t8\t200\t100\n"
      "label\t-1\tName:\t10\t10\t40\t8\n"
      "label\t160\theight\t14\t23\t86\t8\tright\n"
      "spin\t161\t\t114\t13\t24\t16\n"
      "radio\t162\t&Male\t48\t38\t27\t10\tgroup\n"
      "radio\t163\t&Female\t100\t38\t35\t10\n"
      "label\t-1\tAge:\t14\t56\t15\t8\tgroup\n"
      "radio\t256\t19 - 34\t48\t54\t33\t10\n"
      "radio\t257\tover 34\t100\t54\t35\t10\n"
      "graph\t138\tComparison\t121\t9\t70\t40\n"
      "button3d\t300\tGo\t10\t70\t30\t14\n"
      "defbutton\t1\tOK\t50\t80\t50\t14\n"
      "button\t2\tCancel\t110\t80\t50\t14\n");
  EXPECT_TRUE(t);
  return *t;
}

}  // namespace

TEST(TemplateDialog, BuildsEveryControlInDialogUnitsOfItsFont) {
  CTemplateDialog dlg(Layout());
  ASSERT_TRUE(dlg.IsValid());
  EXPECT_EQ(dlg.windowTitle(), "Test Caption");
  const QFontMetrics fm(dlg.font());
  // Average letter width, rounded to nearest: dividing by 26, adding 1 and halving rounds the
  // width over 52 letters. An advance of 312 gives 6, and 338 gives 7 (6.5 rounded up).
  const int bx =
      (fm.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 + 1) / 2;
  const int by = fm.height();
  // Horizontal units are quarters of bx and vertical units eighths of by; adding half the divisor
  // rounds to nearest. With bx 6 and by 13, 200 x 100 units become 300 x 163 pixels.
  EXPECT_EQ(dlg.size(), QSize((200 * bx + 2) / 4, (100 * by + 4) / 8));
  EXPECT_EQ(dlg.Control(161)->geometry(),
            QRect((114 * bx + 2) / 4, (13 * by + 4) / 8, (24 * bx + 2) / 4, (16 * by + 4) / 8));

  EXPECT_EQ(dlg.ItemText(160), "height");
  EXPECT_TRUE(dlg.Label(160)->alignment() & Qt::AlignRight);
  EXPECT_NE(dlg.ControlAs<SpinControl>(161), nullptr);
  ASSERT_NE(dlg.ControlAs<GraphControl>(138), nullptr);
  EXPECT_EQ(dlg.ControlAs<GraphControl>(138)->Title(), "Comparison");
  EXPECT_NE(dlg.ControlAs<Button3D>(300), nullptr);
  EXPECT_EQ(dlg.Radio(162)->text(), "&Male");
  EXPECT_TRUE(qobject_cast<QPushButton*>(dlg.Control(1))->isDefault());
  EXPECT_EQ(dlg.Control(999), nullptr);
  EXPECT_EQ(dlg.ControlAs<SpinControl>(160), nullptr);  // wrong type
  // Both labels with id -1 count here, though they share an id.
  EXPECT_EQ(dlg.Controls().size(), 12);

  EXPECT_EQ(dlg.palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(dlg.Label(160)->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

TEST(TemplateDialog, RadioGroupsAreIndependentAndTabFollowsTheFile) {
  CTemplateDialog dlg(Layout());
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  // Sets one radio in each group first, so that a later click in one group would reveal any change
  // in the other.
  dlg.CheckRadioButton(163);
  dlg.CheckRadioButton(256);
  QTest::mouseClick(dlg.Radio(257), Qt::LeftButton);
  EXPECT_TRUE(dlg.IsChecked(163));  // the age group leaves the sex alone
  EXPECT_TRUE(dlg.IsChecked(257));
  EXPECT_FALSE(dlg.IsChecked(256));
  QTest::mouseClick(dlg.Radio(162), Qt::LeftButton);
  EXPECT_TRUE(dlg.IsChecked(162));
  EXPECT_FALSE(dlg.IsChecked(163));
  EXPECT_TRUE(dlg.IsChecked(257));

  // Labels take no focus; everything else follows the file.
  const QList<int> order = {161, 162, 163, 256, 257, 300, 1, 2};
  for (int i = 0; i + 1 < order.size(); ++i) {
    // The chain also holds widgets that take no focus; they are skipped until the next one that
    // does.
    QWidget* next = dlg.Control(order[i])->nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
    EXPECT_EQ(next, dlg.Control(order[i + 1])) << order[i];
  }
}

TEST(TemplateDialog, OkAcceptsCancelEscapeAndCloseReject) {
  struct {
    const char* how;
    int result;
  } cases[] = {{"ok", QDialog::Accepted},
               {"cancel", QDialog::Rejected},
               {"escape", QDialog::Rejected},
               {"close", QDialog::Rejected},
               {"enter", QDialog::Accepted}};
  for (const auto& c : cases) {
    CTemplateDialog dlg(Layout());
    // A new QDialog's result is 0, the same as Rejected. Starting from -1 proves that the action
    // itself set the result.
    dlg.setResult(-1);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    const std::string how = c.how;
    if (how == "ok")
      QTest::mouseClick(qobject_cast<QPushButton*>(dlg.Control(IDOK)), Qt::LeftButton);
    if (how == "cancel")
      QTest::mouseClick(qobject_cast<QPushButton*>(dlg.Control(IDCANCEL)), Qt::LeftButton);
    if (how == "escape") QTest::keyClick(&dlg, Qt::Key_Escape);
    if (how == "close") dlg.close();
    // Return goes to the spin control, not to the dialog, so it must travel from the field to the
    // default button.
    if (how == "enter") QTest::keyClick(dlg.ControlAs<SpinControl>(161), Qt::Key_Return);
    EXPECT_EQ(dlg.result(), c.result) << c.how;
    EXPECT_FALSE(dlg.isVisible()) << c.how;
  }
}

// Enter in a field means OK even where OK is a plain button and a 3-D button comes first.
TEST(TemplateDialog, EnterInAFieldPressesOkWithoutADefaultButton) {
  const auto t = ParseDialogTemplate(
      "DIALOG\tPlain\tSystem\t8\t200\t100\n"
      "edit\t1221\t\t10\t10\t40\t12\n"
      "button3d\t1241\tUse RDA\t60\t10\t40\t12\n"
      "button\t1\tOK\t50\t80\t50\t14\n");
  ASSERT_TRUE(t);
  CTemplateDialog dlg(*t);
  // The spy shows that Return did not press the 3-D button on its way to OK.
  QSignalSpy rda(dlg.ControlAs<Button3D>(1241), &QAbstractButton::clicked);
  dlg.setResult(-1);
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  QTest::keyClick(dlg.Edit(1221), Qt::Key_Return);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(rda.count(), 0);
}

TEST(TemplateDialog, MnemonicsClickTheirButton) {
  CTemplateDialog dlg(Layout());
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  dlg.activateWindow();
  // Shortcuts work only in the active window, so being exposed is not enough here.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  EXPECT_EQ(dlg.Radio(163)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F));
  // The key goes to the window and not to the radio, so the shortcut has to find its button.
  QTest::keyClick(dlg.windowHandle(), Qt::Key_F, Qt::AltModifier);
  // A mnemonic animates the click, which lands a moment later.
  EXPECT_TRUE(QTest::qWaitFor([&] { return dlg.IsChecked(163); }, 2000));
}

TEST(TemplateDialog, LoadsItsTemplateFromTheResources) {
  std::string error;
  EXPECT_FALSE(CTemplateDialog::LoadTemplate(9999, &error));
  EXPECT_EQ(error, "no template 9999");
  // A missing template does not stop construction; callers learn of it from IsValid.
  CTemplateDialog missing(9999);
  EXPECT_FALSE(missing.IsValid());

  CTemplateDialog dlg(101);
  ASSERT_TRUE(dlg.IsValid());
  EXPECT_EQ(dlg.windowTitle(), "NORMAL WEIGHT");
  EXPECT_NE(dlg.ControlAs<SpinControl>(161), nullptr);
}

TEST(TemplateDialog, CombosKeepTheirClosedHeightAndMarkedButtonsTheirCaption) {
  const auto t = ParseDialogTemplate(
      "DIALOG\tC\tSystem\t8\t200\t100\n"
      "combo\t182\t\t20\t30\t100\t58\n"
      "list\t183\t\t20\t50\t100\t40\n"
      "radio\t184\t&Female\t20\t5\t20\t10\tgroup\n"
      "checkbox\t185\tUse RDA\t100\t5\t80\t10\n");
  ASSERT_TRUE(t);
  CTemplateDialog dlg(*t);
  QWidget* combo = dlg.Control(182);
  ASSERT_NE(combo, nullptr);
  // The 58 units in the layout do not set the closed box's height, which comes from its size hint.
  // Its top and width still follow the template.
  EXPECT_EQ(combo->height(), combo->sizeHint().height());
  EXPECT_LT(combo->height(), dlg.UnitsToPixelsY(58));
  EXPECT_EQ(combo->y(), dlg.UnitsToPixelsY(30));
  EXPECT_EQ(combo->width(), dlg.UnitsToPixelsX(100));
  // Other controls keep the template's height.
  EXPECT_EQ(dlg.Control(183)->height(), dlg.UnitsToPixelsY(40));

  // A radio caption too wide for Qt's mark grows to show whole; a wide one keeps its size.
  QWidget* radio = dlg.Control(184);
  // Confirms that 20 units really are too narrow for this caption; otherwise the next check would
  // not show any growth.
  EXPECT_GT(radio->sizeHint().width(), dlg.UnitsToPixelsX(20));
  EXPECT_EQ(radio->width(), radio->sizeHint().width());
  EXPECT_EQ(radio->height(), dlg.UnitsToPixelsY(10));
  EXPECT_EQ(dlg.Control(185)->width(), dlg.UnitsToPixelsX(80));
}

// Every fixed text of every layout fits its control in the dialog's font.
TEST(TemplateDialog, EveryLayoutShowsItsTextsWhole) {
  const QStringList files = QDir(QStringLiteral(":/dialogs")).entryList({QStringLiteral("*.tsv")});
  // Guards against a missing or empty resource folder, with which the loop would pass unrun.
  ASSERT_GE(files.size(), 10);
  for (const QString& file : files) {
    // The resource number is the file name up to the first dot: "101.tsv" gives 101.
    const int id = file.section('.', 0, 0).toInt();
    CTemplateDialog dlg(id);
    ASSERT_TRUE(dlg.IsValid()) << id;
    // Comparing with an empty list makes a failure print the clipped texts themselves.
    EXPECT_EQ(ClippedTexts(dlg), QStringList()) << "dialog " << id;
  }
}

namespace {

// The 3-D buttons of the program's dialogs (the weight plan's picture button, the intake
// preference's Use RDA buttons) are on the Tab chain, and Space presses them.
TEST(TemplateDialog, ThreeDButtonsAreReachedByTabAndPressedBySpace) {
  for (int id : {111, 137}) {
    CTemplateDialog dlg(id);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    const QList<Button3D*> buttons = dlg.findChildren<Button3D*>();
    // Without this, a dialog that had lost its 3-D buttons would pass, as the loop over them would
    // check nothing.
    ASSERT_FALSE(buttons.isEmpty()) << id;
    // Walk the chain as Tab does.
    QList<QWidget*> reached;
    QWidget* w = &dlg;
    // The focus chain is a ring, so the walk ends on coming back to the dialog. The limit of 200
    // steps keeps it finite if that never happens.
    for (int i = 0; i < 200; ++i) {
      w = w->nextInFocusChain();
      if (w == &dlg) break;
      // Counts only widgets where Tab would stop: they accept Tab focus, are visible within the
      // dialog and are enabled.
      if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&dlg) && w->isEnabled()) reached << w;
    }
    for (Button3D* b : buttons) {
      EXPECT_TRUE(reached.contains(b)) << id << " button " << b->property("controlId").toInt();
      QSignalSpy clicked(b, &QAbstractButton::clicked);
      // Focus is set directly, so the Space check does not depend on the walk above. keyClick
      // sends press and release, which together must give exactly one click.
      b->setFocus(Qt::TabFocusReason);
      QTest::keyClick(b, Qt::Key_Space);
      EXPECT_EQ(clicked.count(), 1) << id << " button " << b->property("controlId").toInt();
    }
    dlg.reject();
  }
}

}  // namespace
