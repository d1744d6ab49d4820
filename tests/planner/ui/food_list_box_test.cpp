#include "planner/ui/food_list_box.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

namespace {

TEST(ListItemText, IndexHiddenBehindADash) {
  const struct {
    QString item, draw, measure;
  } cases[] = {
      {"100;Beef stroganoff", "- Beef stroganoff", "0;Beef stroganoff"},
      {"100;Beef stroganoff [1 cup]", "- Beef stroganoff [1 cup]", "0;Beef stroganoff [1 cup]"},
      {"7;Cream; light", "- Cream; light", "7;Cream; light"},
      {"9999;Name missing from database!", "- Name missing from database!",
       "9;Name missing from database!"},
      {"no index", "no index", "no index"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ListItemDrawText(c.item), c.draw) << c.item.toStdString();
    EXPECT_EQ(ListItemMeasureText(c.item), c.measure) << c.item.toStdString();
  }
}

int CountColor(const QImage& img, const QColor& c) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) == c;
  }
  return n;
}

TEST(FoodListBox, ItemsAreWrappedBlueAndRedWhenSelected) {
  CFoodListBox list;
  list.resize(160, 200);
  list.SetItems({"100;Beef stroganoff",
                 "300;Popcorn, air-popped (no butter or no oil added) with a long name that "
                 "wraps"});
  list.show();
  list.doItemsLayout();
  const QRect one = list.visualRect(list.model()->index(0, 0));
  const QRect two = list.visualRect(list.model()->index(1, 0));
  EXPECT_GT(two.height(), 2 * one.height()) << "word-wrapped to several lines";

  QImage img(list.size(), QImage::Format_RGB32);
  list.render(&img);
  EXPECT_GT(CountColor(img, QColor(0, 0, 255)), 20);
  // Red, darkened as far as white needs to read it.
  const QColor red = CListItemDelegate::Colors(list.palette()).selected;
  EXPECT_GE(red.red(), 230);
  EXPECT_EQ(red.green() + red.blue(), 0);
  EXPECT_EQ(CountColor(img, red), 0);

  bool notified = false;
  QObject::connect(&list, &CFoodListBox::SelectionChanged, [&] { notified = true; });
  list.SetCurSel(1);
  EXPECT_FALSE(notified) << "the program's own selection does not notify";
  EXPECT_EQ(list.CurSel(), 1);
  list.render(&img);
  EXPECT_GT(CountColor(img, red), 20);

  list.DeleteString(0);
  EXPECT_EQ(list.Count(), 1);
  list.InsertString(0, "5;Milk");
  EXPECT_EQ(list.Text(0), "5;Milk");
  list.ResetContent();
  EXPECT_EQ(list.CurSel(), -1);
}

// As in a classic list box a click selects the item under it and notifies; a click
// below the last item or a Ctrl+click on the selected item leaves the selection alone.
TEST(FoodListBox, ClicksSelectButNeverDeselect) {
  CFoodListBox list;
  list.resize(160, 200);
  list.SetItems({"100;Beef stroganoff", "5;Milk"});
  list.show();
  list.doItemsLayout();
  int notified = 0;
  QObject::connect(&list, &CFoodListBox::SelectionChanged, [&] { ++notified; });
  const QPoint second = list.visualRect(list.model()->index(1, 0)).center();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, second);
  ASSERT_EQ(list.CurSel(), 1);
  EXPECT_EQ(notified, 1);
  const struct {
    Qt::KeyboardModifiers modifiers;
    QPoint at;
  } clicks[] = {{Qt::NoModifier, QPoint(20, 180)},
                {Qt::ControlModifier, second},
                {Qt::ControlModifier, QPoint(20, 180)}};
  for (const auto& c : clicks) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, c.modifiers, c.at);
    EXPECT_EQ(list.CurSel(), 1) << c.at.y();
  }
  EXPECT_EQ(notified, 1);
}

// The item with the focus gets a focus rectangle around its whole rectangle, whatever the
// style's habit of showing focus only after keyboard use.
TEST(FoodListBox, FocusItemHasAFocusRectangle) {
  CFoodListBox list;
  list.SetItems({"100;Beef stroganoff"});
  CListItemDelegate delegate;
  QStyleOptionViewItem option;
  option.initFrom(&list);
  option.rect = QRect(0, 0, 120, 16);
  option.font = list.font();
  option.fontMetrics = list.fontMetrics();
  option.widget = &list;
  for (const bool focus : {false, true}) {
    option.state = QStyle::State_Enabled | QStyle::State_Selected;
    if (focus) option.state |= QStyle::State_HasFocus;
    QImage img(120, 16, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    delegate.paint(&p, option, list.model()->index(0, 0));
    p.end();
    int dark = 0;  // on the rectangle's right edge and bottom edge, clear of the text
    for (int y = 0; y < 16; ++y) dark += qGray(img.pixel(119, y)) < 128;
    for (int x = 0; x < 120; ++x) dark += qGray(img.pixel(x, 15)) < 128;
    EXPECT_EQ(dark > 20, focus) << dark;
  }
}

// A long list's texts are made when shown; editing such a list keeps every text.
TEST(FoodListBox, TextsMadeBySourceOnDemand) {
  CFoodListBox list;
  int made = 0;
  list.SetItems(50000, [&made](int i) {
    ++made;
    return QString::number(691 + i) + ";Food " + QString::number(i);
  });
  EXPECT_EQ(list.Count(), 50000);
  EXPECT_EQ(made, 0);
  EXPECT_EQ(list.Text(49999), "50690;Food 49999");
  EXPECT_EQ(list.model()->index(7, 0).data().toString(), "698;Food 7");
  EXPECT_EQ(list.Text(50000), "");

  list.InsertString(1, "5;Milk");
  EXPECT_EQ(list.Count(), 50001);
  EXPECT_EQ(list.Text(0), "691;Food 0");
  EXPECT_EQ(list.Text(1), "5;Milk");
  EXPECT_EQ(list.Text(50000), "50690;Food 49999");
  list.DeleteString(0);
  EXPECT_EQ(list.Items().first(2), (QStringList{"5;Milk", "692;Food 1"}));

  list.SetItems(2, [](int i) { return QString::number(i) + ";x"; });
  list.SetItems(QStringList{"1;y"});
  EXPECT_EQ(list.Items(), QStringList{"1;y"});
}

// A long list is laid out in batches after every change, so the item the program selects
// may not have its place yet: the list scrolls to it once it has.
TEST(FoodListBox, SelectedItemOfALongListIsScrolledIntoView) {
  CFoodListBox list;
  list.resize(200, 150);
  QStringList texts;
  for (int i = 0; i < 5000; ++i) texts << QString::number(i % 691) + ";Food " + QString::number(i);
  list.SetItems(texts);
  list.show();
  auto settle = [] {
    for (int i = 0; i < 200; ++i) QCoreApplication::processEvents();
  };
  settle();
  list.SetCurSel(list.AddString("5;Milk"));
  settle();
  EXPECT_TRUE(list.viewport()->rect().intersects(list.visualRect(list.model()->index(5000, 0))));
  list.SetCurSel(2500);
  list.DeleteString(0);
  list.SetCurSel(2499);
  settle();
  EXPECT_TRUE(list.viewport()->rect().intersects(list.visualRect(list.model()->index(2499, 0))));
}

}  // namespace

// Wrapped or cut to one line, a name stays clear of its column and its add mark.
TEST(FoodListBox, ColumnAndAddMarkKeepClearOfTheNameAtEveryWidth) {
  for (bool oneLine : {false, true}) {
    SCOPED_TRACE(oneLine ? "one line" : "wrapped");
    CFoodListBox list;
    list.SetItems({"1;Milk, whole (3.25%)",
                   "300;Popcorn, air-popped (no butter or no oil added) wraps wraps wraps"});
    int columnAsked = 0;
    bool columnShown = false;
    list.SetColumnText([&](int) {
      ++columnAsked;
      return columnShown ? QString("1 cup · 146 kcal") : QString();
    });
    list.ShowAddMarks();
    if (oneLine) list.ShowOneLinePerItem();
    list.show();
    for (int width : {120, 229, 400, 900}) {
      for (bool shown : {false, true}) {
        columnShown = shown;
        list.resize(width, 300);
        list.doItemsLayout();
        QImage img(list.viewport()->size(), QImage::Format_RGB32);
        img.fill(Qt::white);
        list.viewport()->render(&img);
        EXPECT_GT(CountColor(img, QColor(0, 0, 255)), 20) << "the names are drawn";
        for (int row = 0; row < 2; ++row) {
          const CFoodListBox::SItemParts p = list.ItemParts(row);
          const QRect item = list.visualRect(list.model()->index(row, 0));
          SCOPED_TRACE(testing::Message()
                       << "width " << width << " row " << row << " shown " << shown);
          EXPECT_TRUE(list.viewport()->rect().contains(p.addMark));
          EXPECT_TRUE(item.contains(p.addMark));
          EXPECT_TRUE(item.contains(p.column));
          EXPECT_FALSE(p.name.intersects(p.column));
          EXPECT_FALSE(p.name.intersects(p.addMark));
          EXPECT_FALSE(p.column.intersects(p.addMark));
          if (shown) continue;
          // The name ends short of them: nothing is drawn where the empty column is.
          int inColumn = 0;
          for (int y = p.column.top(); y <= p.column.bottom(); ++y)
            for (int x = p.column.left(); x <= p.column.right(); ++x)
              inColumn += img.pixelColor(x, y) == QColor(0, 0, 255);
          EXPECT_EQ(inColumn, 0);
        }
      }
    }
    // Measuring asks no column: only what is painted makes one.
    columnShown = true;
    const int before = columnAsked;
    list.doItemsLayout();
    EXPECT_EQ(columnAsked, before);
    QImage img(list.size(), QImage::Format_RGB32);
    list.render(&img);
    EXPECT_GT(columnAsked, before);
  }
}

// A long list of one-line items is placed whole at the first layout, not batch by batch
// (until its last batch a list shows nothing), and a name cut short shows whole on hovering.
TEST(FoodListBox, OneLineItemsArePlacedAtOnceAndShowCutNamesWhole) {
  CFoodListBox list;
  list.resize(240, 300);
  const QString longName = "Popcorn, air-popped (no butter or no oil added), a long name";
  list.SetItems(20000,
                [&](int i) { return i == 0 ? "300;" + longName : QString("%1;Food").arg(i); });
  list.ShowAddMarks();
  list.ShowOneLinePerItem();
  list.show();
  QCoreApplication::processEvents();
  const QRect first = list.visualRect(list.model()->index(0, 0));
  const QRect last = list.visualRect(list.model()->index(19999, 0));
  ASSERT_FALSE(last.isEmpty()) << "the last item is placed";
  EXPECT_EQ(first.height(), last.height());
  EXPECT_EQ(last.top() - first.top(), 19999 * first.height());

  const QPoint onName = list.ItemParts(0).name.topLeft() + QPoint(20, 4);
  QHelpEvent help(QEvent::ToolTip, onName, list.viewport()->mapToGlobal(onName));
  QCoreApplication::sendEvent(list.viewport(), &help);
  EXPECT_EQ(QToolTip::text(), longName);
  QToolTip::hideText();
}

// A name cut short that looks like markup (a personal food "<h1>HUGE</h1>") shows in its
// tip as the text it is, not as a heading.
TEST(FoodListBox, CutNamesThatLookLikeMarkupShowAsText) {
  CFoodListBox list;
  list.resize(240, 300);
  const QString name = "<h1>HUGE</h1> pie & <b>cream</b>, with a name too long for the line";
  list.SetItems({"691;" + name, "0;Milk, human"});
  list.ShowOneLinePerItem();
  list.show();
  QCoreApplication::processEvents();
  const QPoint onName = list.ItemParts(0).name.topLeft() + QPoint(20, 4);
  QHelpEvent help(QEvent::ToolTip, onName, list.viewport()->mapToGlobal(onName));
  QCoreApplication::sendEvent(list.viewport(), &help);
  const QString tip = QToolTip::text();
  QToolTip::hideText();
  ASSERT_FALSE(tip.isEmpty());
  // What the tip shows: rich text when it looks like it, as Qt decides.
  QTextDocument shown;
  if (Qt::mightBeRichText(tip))
    shown.setHtml(tip);
  else
    shown.setPlainText(tip);
  EXPECT_EQ(shown.toPlainText().simplified(), name) << tip.toStdString();
}

TEST(FoodListBox, AddMarkClicksAddOncePerClickAndTheNameOnlySelects) {
  CFoodListBox list;
  list.resize(300, 200);
  list.SetItems({"0;Milk, human", "1;Milk, whole (3.25%)"});
  list.ShowAddMarks();
  list.show();
  list.doItemsLayout();
  int added = 0, doubled = 0;
  std::vector<int> addedRows;
  QObject::connect(&list, &CFoodListBox::AddClicked, [&] {
    ++added;
    addedRows.push_back(list.CurSel());
  });
  QObject::connect(&list, &CFoodListBox::DoubleClicked, [&] { ++doubled; });
  const QPoint mark = list.ItemParts(1).addMark.center();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, mark);
  EXPECT_EQ(addedRows, (std::vector<int>{1}));
  // Two quick clicks on the mark are two servings, never a double-click's add on top; the
  // second press of a double-click comes as the double-click event.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, mark);
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, mark);
  EXPECT_EQ(addedRows, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(doubled, 0);
  const QPoint name = list.visualRect(list.model()->index(0, 0)).topLeft() + QPoint(10, 4);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, name);
  EXPECT_EQ(list.CurSel(), 0);
  EXPECT_EQ(added, 3);
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, name);
  EXPECT_EQ(doubled, 1);
}

// At every width a one-line item shows its column whole, or its short form where the whole
// one would leave the name too little: the name is cut, never a number ("1 8 oz …37 kcal"
// read as 37 kcal).
TEST(FoodListBox, NamesAreCutNeverTheNumbersOfTheColumn) {
  CFoodListBox list;
  list.SetItems({"2;Yogurt, plain, whole milk"});
  const QString whole = "1 8 oz container · 137 kcal", brief = "137 kcal";
  list.SetColumnText([&](int) { return whole; }, [&](int) { return brief; });
  list.ShowAddMarks();
  list.ShowOneLinePerItem();
  list.show();
  const QFontMetrics fm = list.fontMetrics();
  bool sawWhole = false, sawBrief = false;
  for (int width = 90; width <= 900; width += 7) {
    list.resize(width, 120);
    list.doItemsLayout();
    const QString shown = list.ShownColumn(0);
    ASSERT_TRUE(shown == whole || shown == brief) << shown.toStdString();
    sawWhole |= shown == whole;
    sawBrief |= shown == brief;
    const CFoodListBox::SItemParts p = list.ItemParts(0);
    EXPECT_GE(p.column.width(), fm.horizontalAdvance(shown)) << "width " << width;
    EXPECT_FALSE(p.name.intersects(p.column)) << "width " << width;
    // The whole column only where the name keeps room for a few characters.
    if (shown == whole) EXPECT_GE(p.name.width(), 10 * fm.averageCharWidth()) << width;
  }
  EXPECT_TRUE(sawWhole);
  EXPECT_TRUE(sawBrief);
}
