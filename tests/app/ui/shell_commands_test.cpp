// The desktop shell: menus, tool bar, status bar, command routing and the save prompt.
#include "app/session.h"
#include "app/ui/shell_fixture.h"
#include "app/ui/ui_session.h"
#include "support/food_indexes.h"

using orvanel::test::kChocolateMilk;
using orvanel::test::kReducedFatMilk;
using orvanel::test::kWholeMilk;

using namespace shell_test;

namespace {

// --- menus, toolbar, status bar ---

TEST_F(ShellTest, MenuBarTwoWithoutDayThreeWithOne) {
  // Started with -e the program opens no day, whereas InitInstance({}) in the tests below leaves
  // one open, titled VM1. The shorter menu bar can only be seen from this state.
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  EXPECT_EQ(MenuTitles(), QStringList({"&File", "&View", "&Tools", "&Help"}));
  // The first argument of ItemTexts is the number of the menu bar, 2 without a day and 3 with one;
  // the second is the menu's place in that bar, from 0. A tab parts the item from its shortcut,
  // and "-" is a separator.
  EXPECT_EQ(ItemTexts(2, 0),
            QStringList({"&New\tCtrl+N", "&Open...\tCtrl+O", "&Today\tCtrl+T",
                         "&Go to Date...\tCtrl+G", "D&iary Folder...", "-", "P&rint Setup...", "-",
                         "Recent File", "-", "E&xit\tCtrl+Q"}));
  Frame()->SendCommand(ID_FILE_NEW);
  EXPECT_EQ(MenuTitles(),
            QStringList({"&File", "&Edit", "&View", "&Tools", "&Options", "&Window", "&Help"}));
  EXPECT_EQ(
      ItemTexts(3, 0),
      QStringList({"&New\tCtrl+N", "&Open...\tCtrl+O", "&Today\tCtrl+T", "Previo&us Day\tAlt+Left",
                   "Next Da&y\tAlt+Right", "&Go to Date...\tCtrl+G", "&Close", "&Save\tCtrl+S",
                   "Save &As...", "-", "&Print...\tCtrl+P", "Print Pre&view...", "&Export PDF...",
                   "P&rint Setup...", "-", "Recent File", "-", "E&xit\tCtrl+Q"}));
  EXPECT_EQ(ItemTexts(3, 1),
            QStringList({"&Undo\tCtrl+Z", "&Redo\tCtrl+Y", "-", "Cu&t Meal\tCtrl+X",
                         "&Copy Meal\tCtrl+C", "&Paste Meal\tCtrl+V", "C&lear Meal", "-",
                         "Copy Meal from Pre&vious Day\tCtrl+Shift+V", "Undo &Weight Entry"}));
  // Undo names the step it takes back, and is greyed while there is none.
  SCommandState undo = Frame()->Commands().Query(ID_EDIT_UNDO);
  EXPECT_FALSE(undo.enabled);
  EXPECT_EQ(undo.text, "&Undo");
  CVekView* view = Frame()->ActiveView();
  // The food is added through the list and the button, as a user would do it, so that the undo
  // step and its name come from the view's own code.
  view->FoodList()->SetCurSel(0);
  view->EatButton()->click();
  // The state is a copy taken at the time of the query, so it has to be fetched again after the
  // click.
  undo = Frame()->Commands().Query(ID_EDIT_UNDO);
  EXPECT_TRUE(undo.enabled);
  EXPECT_EQ(undo.text, "&Undo Add Food");
  // Taking the step back hands its name on: "Add Food" leaves the Undo text and turns up in the
  // Redo text.
  EXPECT_TRUE(Frame()->SendCommand(ID_EDIT_UNDO));
  EXPECT_EQ(Frame()->Commands().Query(ID_EDIT_REDO).text, "&Redo Add Food");
  EXPECT_EQ(ItemTexts(3, 4), QStringList({"&Search Mode",
                                          "Food &Groups Mode",
                                          "&Personal Food Database",
                                          "Add Food from &USDA Table...",
                                          "&Edit Personal Foods...",
                                          "D&iary Folder...",
                                          "-",
                                          "Re&verse Food Group List",
                                          "Sort Foods &Ascending...\tCtrl+Shift+Up",
                                          "Sort Foods &Descending...\tCtrl+Shift+Down",
                                          "-",
                                          "Choose Printer &Font ...",
                                          "Choose Screen &Color ...",
                                          "-",
                                          "Set Fat &Warning Level ...",
                                          "Set &Nutrient Intake Preference ...",
                                          "&Reference Values",
                                          "-",
                                          "&Left Mouse Button Quick Input On",
                                          "Right &Mouse Button Options"}));
  // Index 4 of the longer bar is Options. Its last entry is a submenu, which ItemTexts lists by
  // its title alone, so its three actions are counted here.
  QList<QAction*> options = Frame()->Menus(3)[4]->actions();
  ASSERT_TRUE(options.last()->menu() != nullptr);
  EXPECT_EQ(options.last()->text(), "Right &Mouse Button Options");
  EXPECT_EQ(options.last()->menu()->actions().size(), 3);
  // Tools moves from index 2 to index 3, because Edit comes in before it once a day is open.
  EXPECT_EQ(ItemTexts(3, 3), ItemTexts(2, 2));  // the same Tools menu
  // The Window menu lists the open days, the active one checked.
  Frame()->SendCommand(ID_FILE_NEW);
  QMenu* window = Frame()->Menus(3)[5];
  // No menu is really popped up here, so the signal that makes the Window menu list the days is
  // sent by hand. It is needed again after the days close.
  emit window->aboutToShow();
  EXPECT_EQ(ItemTexts(3, 5),
            QStringList({"&Cascade", "&Tile", "&Arrange Icons", "-", "&1 VM1", "&2 VM2"}));
  EXPECT_TRUE(window->actions().last()->isChecked());
  // Three commands and a separator take indexes 0 to 3, so index 4 is the first day, VM1. VM2,
  // made last, is the active one, and only the active one may be checkable.
  EXPECT_FALSE(window->actions()[4]->isCheckable());  // no empty box beside the others
  window->actions()[4]->trigger();
  EXPECT_EQ(Frame()->ActiveDocument()->Title(), "VM1");
  // The later day is closed first, so that index 0 is valid in the second call whether or not the
  // closed window has left the list already.
  Days()[1]->CloseWithoutAsking();
  Days()[0]->CloseWithoutAsking();
  Flush();
  emit window->aboutToShow();
  // Without days the separator goes too, leaving Cascade, Tile and Arrange Icons. The menu of bar
  // 3 can still be read although bar 2 is the one in use.
  EXPECT_EQ(ItemTexts(3, 5).size(), 3);
  EXPECT_EQ(Frame()->MenuBarId(), 2);
  EXPECT_EQ(Frame()->windowTitle(), "Orvanel");
}

// The buttons are identified by the command id each action carries as its data, which gives one
// string for the whole order, separators included. The two bar toggles are then followed through
// three places that must agree: the widget, the command state and the menu action.
TEST_F(ShellTest, ToolbarButtonsInOrder) {
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  QStringList order;
  for (QAction* a : Frame()->ToolBar()->actions()) {
    order << (a->isSeparator() ? QStringLiteral("-") : QString::number(a->data().toInt()));
    if (!a->isSeparator()) {
      EXPECT_FALSE(a->icon().isNull());
      EXPECT_EQ(Frame()->ToolBar()->widgetForAction(a)->size(), QSize(24, 22));
    }
  }
  // The ids are written as plain numbers, so a changed value in the id header fails here as well
  // as a moved button.
  EXPECT_EQ(order.join(' '),
            "57600 57601 57603 - 33620 33622 33621 - 57607 57664 - 32936 32937 - 57635 57634 57637 "
            "57633 - 57668");
  // Toolbar and status bar toggle, and their items show the state.
  EXPECT_TRUE(State(ID_VIEW_TOOLBAR).checked);
  Frame()->SendCommand(ID_VIEW_TOOLBAR);
  // isHidden tells whether the bar itself was hidden, and so does not depend on the frame being on
  // screen, as isVisible would.
  EXPECT_TRUE(Frame()->ToolBar()->isHidden());
  EXPECT_FALSE(State(ID_VIEW_TOOLBAR).checked);
  EXPECT_FALSE(Frame()->Commands().Action(ID_VIEW_TOOLBAR)->isChecked());
  // An item that is off is not merely unchecked but not checkable, the same rule as in the Window
  // menu, so that no empty box is drawn beside it.
  EXPECT_FALSE(Frame()->Commands().Action(ID_VIEW_TOOLBAR)->isCheckable());
  Frame()->SendCommand(ID_VIEW_TOOLBAR);
  EXPECT_TRUE(Frame()->Commands().Action(ID_VIEW_TOOLBAR)->isChecked());
  Frame()->SendCommand(ID_VIEW_STATUS_BAR);
  EXPECT_TRUE(Frame()->StatusPanes()->isHidden());
  EXPECT_FALSE(State(ID_VIEW_STATUS_BAR).checked);
}

// The message pane is shared by three kinds of text: the idle text, prompts that come as status
// tip events, and messages set directly. The test checks which of them gives way to which, and
// then the lock key indicators.
TEST_F(ShellTest, StatusBarPromptsIdleTextAndIndicators) {
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  CStatusBar* bar = Frame()->StatusPanes();
  EXPECT_EQ(bar->MessageText(), "For Help, press F1");
  QAction* bmi = Frame()->Commands().Action(ID_TOOLS_BMI);
  EXPECT_EQ(bmi->statusTip(), "Determine your body mass index");
  // This sends the event that hovering over the menu item would send, so no menu has to be opened.
  bmi->showStatusText(Frame()->menuBar());
  EXPECT_EQ(bar->MessageText(), "Determine your body mass index");
  // An empty tip is what Qt sends when the pointer leaves an item; it must bring the idle text
  // back and not leave the pane blank.
  QStatusTipEvent none{QString()};
  QCoreApplication::sendEvent(Frame(), &none);
  EXPECT_EQ(bar->MessageText(), "For Help, press F1");

  // A prompt whose button never heard the pointer leave (a popup held the mouse) goes at
  // the next idle moment; one whose button is still under the pointer stays.
  QWidget* save = Frame()->ToolBar()->widgetForAction(Frame()->Commands().Action(ID_FILE_SAVE));
  QStatusTipEvent prompt{save->statusTip()};
  // OnIdle goes by where the pointer really is, so the cursor is put on the Save button before the
  // first call and on the middle of the frame, away from the button, before the second.
  QCursor::setPos(save->mapToGlobal(save->rect().center()));
  QCoreApplication::sendEvent(Frame(), &prompt);
  Frame()->OnIdle();
  EXPECT_EQ(bar->MessageText(), "Save the active document");
  QCursor::setPos(Frame()->mapToGlobal(Frame()->rect().center()));
  Frame()->OnIdle();
  EXPECT_EQ(bar->MessageText(), "For Help, press F1");
  // The pointer is still off every button, so a prompt would be dropped at this idle moment. Text
  // set directly has to survive it, or results would vanish as soon as they were shown.
  Frame()->SetMessageText(QStringLiteral("Caloric equivalence: 1 minute"));  // not a prompt
  Frame()->OnIdle();
  EXPECT_EQ(bar->MessageText(), "Caloric equivalence: 1 minute");

  // The values stand for Caps, Num and Scroll Lock in this order. A key that is off gives an empty
  // text.
  bar->SetLockKeys({true, false, true});
  EXPECT_EQ(bar->IndicatorText(ID_INDICATOR_CAPS), "CAP");
  EXPECT_EQ(bar->IndicatorText(ID_INDICATOR_NUM), "");
  EXPECT_EQ(bar->IndicatorText(ID_INDICATOR_SCRL), "SCRL");

  // Here, as on Wayland, nothing tells the lock states: the indicators are not shown at all.
  ASSERT_NE(QGuiApplication::platformName(), QStringLiteral("xcb"));
  // Two keys were reported as on just above, and still the indicators must go: states that nobody
  // can keep up to date are not to be shown.
  bar->RefreshLockKeys(true);
  EXPECT_FALSE(bar->LockKeysShown());
  int shown = 0;
  // isVisibleTo asks whether the label would show if the bar did, so the count holds even when the
  // window is not on screen. Each visible label adds 1.
  for (QLabel* l : bar->findChildren<QLabel*>()) shown += l->isVisibleTo(bar);
  EXPECT_EQ(shown, 1) << "the message pane alone";
}

// --- routing and states ---

TEST_F(ShellTest, CommandsReachTheirTargetsAndStatesFollow) {
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  // Without a day: no document commands, no window commands.
  for (int id : {ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_CLOSE, ID_WINDOW_CASCADE}) {
    EXPECT_FALSE(State(id).enabled) << id;
  }
  EXPECT_FALSE(State(ID_FILE_MRU_FILE1).enabled);  // the grayed "Recent File"
  EXPECT_TRUE(State(ID_FILE_NEW).enabled);
  EXPECT_TRUE(State(ID_TOOLS_BMI).enabled);
  // Commands nobody takes do nothing.
  for (int id : {ID_EDIT_UNDO, ID_NEXT_PANE, ID_PREV_PANE}) EXPECT_FALSE(Frame()->SendCommand(id));

  EXPECT_TRUE(Frame()->SendCommand(ID_FILE_NEW));  // the application
  EXPECT_TRUE(Frame()->SendCommand(ID_FILE_NEW));
  ASSERT_EQ(Days().size(), 2);
  for (int id : {ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_CLOSE, ID_WINDOW_TILE}) {
    EXPECT_TRUE(State(id).enabled) << id;
  }
  // Save goes to the active day's document.
  CVekDoc* active = Frame()->ActiveDocument();
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->Title(), "VM2");
  // The queued name answers the file dialog that a first save opens. It has no extension, and the
  // file is expected as second.ov3.
  m_fileNames.Queue(Path("second"));
  EXPECT_TRUE(Frame()->SendCommand(ID_FILE_SAVE));
  EXPECT_EQ(active->PathName(), Path("second.ov3"));
  EXPECT_TRUE(QFileInfo::exists(Path("second.ov3")));
  // Window commands go to the frame.
  EXPECT_TRUE(Frame()->SendCommand(ID_WINDOW_CASCADE));
  // Maximized days cannot be cascaded, so the command has to take them out of that state first.
  EXPECT_FALSE(Days()[0]->isMaximized());
  const QSize area = Frame()->MdiArea()->viewport()->size();
  for (CChildFrame* f : Days()) {  // windows, not bare title bars
    EXPECT_GE(f->width(), area.width() / 2);
    EXPECT_GE(f->height(), area.height() / 2);
  }
  // The caloric-equivalence text comes to the frame's message pane.
  RunningSession().AnalysisValues().SetCurrentCaloricValue(250);
  EXPECT_TRUE(Frame()->SendCommand(ID_CALORIC_EQUIVALENCE));
  const QString text =
      QString::fromStdString(CaloricEquivalenceText(RunningSession().Profile(), 250));
  // The expected text comes from the same function the command's result is compared with, so the
  // test does not depend on the profile's figures. When that function gives no text, the idle text
  // must stand.
  EXPECT_EQ(Frame()->StatusPanes()->MessageText(), text.isEmpty() ? "For Help, press F1" : text);
  // The session is reached through a global accessor, so the 250 set above is not left in it.
  RunningSession().AnalysisValues().SetCurrentCaloricValue(-1);
}

// The first target of the chain that takes each command of the routing table, without
// a day and with one.
TEST_F(ShellTest, EveryCommandOfTheTableReachesItsHandler) {
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  // Finds who takes a command by asking the targets in routing order, from the view out to the
  // application. The chain is built on each call, so the same helper serves before and after a day
  // is opened. It only asks for the state and runs nothing, which is why even Exit can be in the
  // lists.
  auto handler = [this](int id) -> std::string {
    const std::pair<CCommandTarget*, const char*> chain[] = {{Frame()->ActiveView(), "view"},
                                                             {Frame()->ActiveDocument(), "doc"},
                                                             {Frame()->ActiveChild(), "child"},
                                                             {Frame(), "frame"},
                                                             {m_app.get(), "app"}};
    for (const auto& [target, name] : chain) {
      SCommandState state;
      // Without a day the view, document and child are null and are passed over. The answer means
      // that the target knows the command, not that it is enabled: the grayed first recent file
      // still counts as the application's.
      if (target != nullptr && target->OnUpdateCommand(id, &state)) return name;
    }
    return "none";
  };
  const std::vector<int> app = {ID_FILE_NEW,       ID_FILE_OPEN,    ID_FILE_MRU_FILE1,
                                ID_FILE_MRU_FILE4, ID_APP_EXIT,     ID_FILE_PRINT_SETUP,
                                ID_HELP_INDEX,     ID_DEFAULT_HELP, ID_HELP_USING,
                                ID_HELP,           ID_CONTEXT_HELP};
  const std::vector<int> frame = {ID_WINDOW_CASCADE,
                                  ID_WINDOW_TILE,
                                  ID_WINDOW_ARRANGE,
                                  ID_VIEW_TOOLBAR,
                                  ID_VIEW_STATUS_BAR,
                                  ID_TOOLS_BMI,
                                  ID_TOOLS_CALORIC_EXPENDITURE,
                                  ID_CALORIC_EQUIVALENCE};
  // The Tools commands that the day view takes over while a day is open.
  const std::vector<int> tools = {ID_TOOLS_DESIRABLE_WEIGHT, ID_TOOLS_CALORIC_NEED,
                                  ID_TOOLS_WEIGHT_PLAN, ID_TOOLS_CHOLESTEROL};
  const std::vector<int> doc = {ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_SAVE_AS};
  const std::vector<int> view = {ID_FILE_PRINT,
                                 ID_EDIT_CLEAR_MEAL,
                                 ID_EDIT_COPY_MEAL,
                                 ID_EDIT_CUT_MEAL,
                                 ID_EDIT_PASTE_MEAL,
                                 ID_OPTIONS_SEARCH_MODE,
                                 ID_OPTIONS_GROUPS_MODE,
                                 ID_OPTIONS_PERSONAL_DB,
                                 ID_OPTIONS_REVERSE_GROUPS,
                                 ID_OPTIONS_SORT_ASCENDING,
                                 ID_OPTIONS_SORT_DESCENDING,
                                 ID_OPTIONS_PRINTER_FONT,
                                 ID_OPTIONS_SCREEN_COLOR,
                                 ID_OPTIONS_FAT_WARNING,
                                 ID_OPTIONS_INTAKE_PREFERENCE,
                                 ID_VIEW_CALORIC_ANALYSIS,
                                 ID_VIEW_NUTRIENT_ANALYSIS,
                                 ID_QINPUT_GRAMS,
                                 ID_QINPUT_OUNCES,
                                 ID_QINPUT_SERVINGS,
                                 ID_QINPUT_LEFT_BUTTON,
                                 ID_FIND_LOWEST,
                                 ID_FIND_HIGHEST};
  for (int id : app) EXPECT_EQ(handler(id), "app") << id;
  for (int id : frame) EXPECT_EQ(handler(id), "frame") << id;
  for (int id : tools) EXPECT_EQ(handler(id), "frame") << id;
  for (int id : doc) EXPECT_EQ(handler(id), "none") << id;
  for (int id : view) EXPECT_EQ(handler(id), "none") << id;
  // About is kept out of the lists because it changes hands in its own way: from the application
  // to the view, where the Tools commands go from the frame to the view.
  EXPECT_EQ(handler(ID_APP_ABOUT), "app");

  Frame()->SendCommand(ID_FILE_NEW);
  ASSERT_NE(Frame()->ActiveView(), nullptr);
  for (int id : app) EXPECT_EQ(handler(id), "app") << id;
  for (int id : frame) EXPECT_EQ(handler(id), "frame") << id;
  for (int id : tools) EXPECT_EQ(handler(id), "view") << id;
  for (int id : doc) EXPECT_EQ(handler(id), "doc") << id;
  for (int id : view) EXPECT_EQ(handler(id), "view") << id;
  EXPECT_EQ(handler(ID_APP_ABOUT), "view");
}

// Unlike the cases of a switch, two rows of a table may take the same command, and the
// second would never be reached.
TEST(CommandTables, NoCommandHasTwoRowsInOneTarget) {
  // The tables are asked for each of the 65536 possible ids, through Matches and not by comparing
  // ids, so a row that takes several ids is counted for each of them. No row at all is fine; two
  // are not.
  const auto check = [](auto table, const char* target) {
    for (int id = 0; id <= 0xFFFF; ++id) {
      int rows = 0;
      for (const auto& row : table.Rows()) rows += row.Matches(id) ? 1 : 0;
      EXPECT_LE(rows, 1) << target << " " << id;
    }
  };
  check(CVekView::CommandTable(), "view");
  check(CVekDoc::CommandTable(), "doc");
  check(CMainFrame::CommandTable(), "frame");
  check(CApp::CommandTable(), "app");
}

// Numbers are not used again: the start makes VM1, the first New makes VM2, VM1 is closed, and the
// next New makes VM3, not a second VM1.
TEST_F(ShellTest, NewDaysAreNumberedOverTheRun) {
  ASSERT_TRUE(m_app->InitInstance({}));
  Frame()->SendCommand(ID_FILE_NEW);
  Days()[0]->CloseWithoutAsking();
  Flush();
  Frame()->SendCommand(ID_FILE_NEW);
  QStringList titles;
  for (CChildFrame* f : Days()) titles << f->Document()->Title();
  EXPECT_EQ(titles, QStringList({"VM2", "VM3"}));
  // windowTitle returns the title with Qt's "[*]" placeholder still in it; Qt replaces it by the
  // modified mark only on display. The modified flag must reach both the frame and the day's own
  // window.
  EXPECT_EQ(Frame()->windowTitle(), "Orvanel - [VM3[*]]");
  Frame()->ActiveDocument()->SetModified();
  EXPECT_TRUE(Frame()->isWindowModified());
  EXPECT_TRUE(Days()[1]->isWindowModified());
}

// --- the save prompt ---

TEST_F(ShellTest, SavePromptAnswers) {
  ASSERT_TRUE(m_app->InitInstance({}));
  CChildFrame* day = Days()[0];
  day->Document()->Meal(2).Append(CFood(kChocolateMilk, 100));
  // The meal was changed directly in the document, past the view's commands, so the flag is set by
  // hand; the prompt depends on it.
  day->Document()->SetModified();

  m_answers = {EMessageAnswer::kCancel};
  EXPECT_FALSE(day->close());
  ASSERT_EQ(m_messages.size(), 1u);
  EXPECT_EQ(m_messages[0].text, "Save Changes to Untitled?");
  EXPECT_EQ(m_messages[0].buttons, EMessageButtons::kYesNoCancel);
  EXPECT_EQ(Days().size(), 1);

  // Yes, but the file dialog is cancelled: the day stays.
  m_answers = {EMessageAnswer::kYes};
  // A null name stands for a cancelled file dialog. Had the day closed here, the user's Yes would
  // have lost the entry. The dialog proposes VM1, although the prompt calls the day Untitled.
  m_fileNames.Queue(QString());
  EXPECT_FALSE(day->close());
  EXPECT_EQ(LastFileDialog().proposed, "VM1");

  // Yes and a name: saved, then closed.
  m_answers = {EMessageAnswer::kYes};
  m_fileNames.Queue(Path("lunch.ov3"));
  EXPECT_TRUE(day->close());
  Flush();
  EXPECT_TRUE(Days().isEmpty());
  CDay back;
  ASSERT_EQ(LoadDayFile(Path("lunch.ov3").toStdString(), &back), EDayFileError::kNone);
  // The entry added to meal 2 before the first prompt is in the file, so the two refused closes
  // did not harm the day.
  EXPECT_EQ(back.Meal(2).Count(), 1u);

  // No: closed, nothing written; the prompt names the full path.
  ASSERT_NE(m_app->MainFrame()->Documents().OpenDay(Path("lunch.ov3")), nullptr);
  Days()[0]->Document()->Meal(0).Append(CFood(kWholeMilk, 1));
  Days()[0]->Document()->SetModified();
  m_answers = {EMessageAnswer::kNo};
  m_messages.clear();
  // This close comes through the menu command and not through the window's close(), and must ask
  // in the same way.
  Frame()->SendCommand(ID_FILE_CLOSE);
  Flush();
  ASSERT_EQ(m_messages.size(), 1u);
  EXPECT_EQ(m_messages[0].text, "Save Changes to " + Path("lunch.ov3") + "?");
  EXPECT_TRUE(Days().isEmpty());
  ASSERT_EQ(LoadDayFile(Path("lunch.ov3").toStdString(), &back), EDayFileError::kNone);
  EXPECT_EQ(back.Meal(0).Count(), 0u);
}

// Only the writing side is replaced, by one that reports a full disk. Two messages are expected,
// the prompt and then the error, and the close must be refused with the day still marked modified,
// since its changes are nowhere but in the window.
TEST_F(ShellTest, YesKeepsTheDayWhenTheSaveFails) {
  ASSERT_TRUE(m_app->InitInstance({}));
  m_fileIo.emplace(
      RunningUiSession().DayFileIo(), nullptr,
      [](const std::filesystem::path&, const CDay&) { return EDayFileError::kDiskFull; });
  Days()[0]->Document()->SetModified();
  m_answers = {EMessageAnswer::kYes};
  m_fileNames.Queue(Path("full.ov3"));
  EXPECT_FALSE(Days()[0]->close());
  ASSERT_EQ(m_messages.size(), 2u);
  EXPECT_EQ(m_messages[1].text, "Destination disk drive is full.");
  EXPECT_TRUE(Days()[0]->Document()->IsModified());
}

// Ctrl+Shift+Down and Ctrl+Shift+Up must open the sort menu whichever control has the keyboard. A
// handler answers the menu in the user's place, and the result is read from the order of the food
// list itself.
TEST_F(ShellTest, SortKeysOpenTheSortMenuOfTheFoodListFromAnyControl) {
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  Frame()->SendCommand(ID_FILE_NEW);
  CVekView* view = Frame()->ActiveView();
  ASSERT_NE(view, nullptr);
  // Qt reports a focus widget only while a window is active, and the focus check below needs one.
  QApplication::setActiveWindow(Frame());
  std::vector<QString> titles;
  // The handler notes the heading of each menu and picks the first sort key. It holds a reference
  // to titles, which is therefore declared before it.
  CScopedPopupMenuHandler menus([&](const std::vector<SPopupItem>& items, QPoint, EPopupPlace) {
    titles.push_back(items.front().text);
    return ID_SORT_FIRST;  // Energy
  });
  // The keys reach the sort from the search field of type-to-find and from the food list.
  QTest::keyClick(view->FoodList(), Qt::Key_M);
  ASSERT_EQ(QApplication::focusWidget(), view->SearchField());
  QTest::keyClick(view->SearchField(), Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(titles, std::vector<QString>{"Sort DESCENDING:"});
  const CFoodList& list = view->FoodChooser()->List();
  // Works the values out anew on each call, in the list's present order, so it is called again
  // after each sort.
  auto energies = [&list] {
    std::vector<int32_t> e;
    for (const SFoodListItem& item : list.Items())
      e.push_back(SortValue(RunningSession().PersonalFoods(), item.food, kWholeMilk));
    return e;
  };
  ASSERT_GT(list.Count(), 2u);
  std::vector<int32_t> e = energies();
  // Falling order is rising order read from the back: 300, 200, 100 passes. The check after it
  // rules out a list of equal values, which would count as sorted both ways.
  EXPECT_TRUE(std::is_sorted(e.rbegin(), e.rend()));
  EXPECT_LT(e.back(), e.front());
  EXPECT_EQ(view->SearchField()->text(), "m");
  view->FoodList()->setFocus();
  QTest::keyClick(view->FoodList(), Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(titles.size(), 2u);
  EXPECT_EQ(titles[1], "Sort ASCENDING:");
  e = energies();
  EXPECT_TRUE(std::is_sorted(e.begin(), e.end()));
  EXPECT_TRUE(RunningSession().ViewState().listSorted);
}

TEST_F(ShellTest, AcceleratorsF4ClosesAskingAndCtrlNMakesADay) {
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  Frame()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
  QTest::keyClick(Frame(), Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(Days().size(), 1);
  Days()[0]->Document()->SetModified();
  // The answers are used up one per prompt: the first F4 gets Cancel and the day stays, the second
  // gets No and it closes.
  m_answers = {EMessageAnswer::kCancel, EMessageAnswer::kNo};
  QTest::keyClick(Frame(), Qt::Key_F4);
  ASSERT_EQ(m_messages.size(), 1u);
  EXPECT_EQ(m_messages[0].text, "Save Changes to Untitled?");
  EXPECT_EQ(Days().size(), 1);
  QTest::keyClick(Frame(), Qt::Key_F4);
  Flush();
  EXPECT_TRUE(Days().isEmpty());
  // F4 without a day: Close is disabled and nothing happens.
  QTest::keyClick(Frame(), Qt::Key_F4);
  // Two messages in all, one for each of the first two F4 presses; the third press added none.
  EXPECT_EQ(m_messages.size(), 2u);
}

// Without a window manager nobody else hands the keyboard back when a dialog closes, and
// the next F4 or Ctrl+N went nowhere.
TEST_F(ShellTest, TheFrameHasTheKeyboardAgainWhenADialogCloses) {
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  Frame()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
  // The second round has no owner, so the dialog itself does not say which window should get the
  // keyboard back.
  for (QWidget* owner : {static_cast<QWidget*>(Frame()), static_cast<QWidget*>(nullptr)}) {
    QDialog dlg(owner);
    // exec() does not return until the dialog closes, so the closing is arranged beforehand and
    // runs in the dialog's own loop. It waits for the dialog to become active, since otherwise the
    // frame might never have lost the keyboard and the test would show nothing.
    QTimer::singleShot(0, &dlg, [&dlg] {
      EXPECT_TRUE(QTest::qWaitFor([&dlg] { return QApplication::activeWindow() == &dlg; }));
      dlg.reject();
    });
    dlg.exec();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Frame(), 1000));
    EXPECT_EQ(QApplication::activeWindow(), Frame());
  }
}

TEST_F(ShellTest, ExitAsksForEveryModifiedDayAndCancelStopsIt) {
  ASSERT_TRUE(m_app->InitInstance({}));
  Frame()->SendCommand(ID_FILE_NEW);
  Frame()->SendCommand(ID_FILE_NEW);
  Days()[0]->Document()->SetModified();
  Days()[2]->Document()->SetModified();
  // Each prompt is asked with its own day in front.
  QStringList inFront;
  // Replaces the queue of answers by a handler that notes which day is in front at each question,
  // then says No to the first and Cancel to the second.
  m_messageAnswers.emplace([&](const QString&, EMessageButtons, EMessageIcon) {
    inFront << Frame()->MdiArea()->activeSubWindow()->windowTitle();
    return inFront.size() == 1 ? EMessageAnswer::kNo : EMessageAnswer::kCancel;
  });
  Frame()->SendCommand(ID_APP_EXIT);
  // Three days are open but only VM1 and VM3 are modified, so VM2 is passed over without a
  // question.
  ASSERT_EQ(inFront.size(), 2);
  EXPECT_TRUE(inFront[0].startsWith("VM1")) << inFront[0].toStdString();
  EXPECT_TRUE(inFront[1].startsWith("VM3")) << inFront[1].toStdString();
  // The handler above is replaced by the queue again, so that the answers set for the second exit
  // are used.
  AnswerFromQueue();
  EXPECT_TRUE(Frame()->isVisible());
  // VM1 is still there although its prompt was answered No: no day may close until all the
  // questions are answered, or a late Cancel would come after a loss.
  EXPECT_EQ(Days().size(), 3);

  // The cancelled exit left both days modified, so both are asked about again.
  m_answers = {EMessageAnswer::kNo, EMessageAnswer::kNo};
  Frame()->SendCommand(ID_APP_EXIT);
  Flush();
  EXPECT_FALSE(Frame()->isVisible());
  EXPECT_TRUE(Days().isEmpty());
}

TEST_F(ShellTest, ShutdownEmptiesTheMealClipboard) {
  ASSERT_TRUE(m_app->InitInstance({QStringLiteral("-e")}));
  RunningSession().MealClipboard().Copy({CFood(kReducedFatMilk, 30)});
  // The session is still there after this call and can be asked, so it is ExitInstance that
  // empties the clipboard, not the end of the session.
  m_app->ExitInstance();
  EXPECT_TRUE(RunningSession().MealClipboard().Empty());
}

}  // namespace
