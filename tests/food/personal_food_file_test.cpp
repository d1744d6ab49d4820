#include "food/personal_food_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/session.h"
#include "base/string_table.h"
#include "food/food_compute.h"
#include "food/food_names.h"
#include "food/personal_foods.h"
#include "support/temp_dir.h"

using orvanel::test::ReadFile;
using orvanel::test::WriteFile;

namespace {

const std::string kLong(200, 'x');  // two reads: 118 and 82 characters

// A file the user wrote by hand: a food, a line without its closing quote, a line of
// 200 characters (two lines as the program counts), a food with a serving text, CRLF.
const std::string kHandWritten =
    "\"Granola bar\",28,120,2,18,5,0,75,1,90,15\r\n"
    "\"No closing quote,1,2\r\n" +
    kLong +
    "\r\n"
    "\"Oat milk\",240,120,3,16,5,0,100,2,390,350,1 cup\r\n";

// The struct takes the serving before the values; here it comes last so that it can be left out.
SPersonalFood Food(std::string name, std::array<int32_t, 10> v, std::string serving = "") {
  return {std::move(name), std::move(serving), v};
}

class PersonalFoodFile : public ::testing::Test {
 protected:
  void TearDown() override { RunningSession().PersonalFoods().Close(); }
};

TEST_F(PersonalFoodFile, ReadsWhatTheEditorCanChangeAndLeavesTheRest) {
  CPersonalFoodFile file;
  ASSERT_TRUE(file.Load(WriteFile("userfood.txt", kHandWritten)));
  ASSERT_EQ(file.LineCount(), 5u);  // as CPersonalFoods counts them
  // Oat milk is the fourth line in the file but number 4 counting from 0, since the long line
  // before it takes numbers 2 and 3.
  EXPECT_EQ(file.EditableLines(), (std::vector<size_t>{0, 4}));
  EXPECT_EQ(file.Food(0), Food("Granola bar", {28, 120, 2, 18, 5, 0, 75, 1, 90, 15}));
  EXPECT_EQ(file.Food(4), Food("Oat milk", {240, 120, 3, 16, 5, 0, 100, 2, 390, 350}, "1 cup"));
  EXPECT_FALSE(file.Food(1));  // no closing quote
  EXPECT_FALSE(file.Food(2));  // the first read of a long line
  EXPECT_FALSE(file.Food(3));  // and its rest
  // A piece of a long line is no food, so it cannot be marked as removed.
  EXPECT_FALSE(file.Remove(2));
}

TEST_F(PersonalFoodFile, AddChangeDeleteRoundTripKeepsEveryOtherLine) {
  const auto path = WriteFile("userfood.txt", kHandWritten);
  CPersonalFoodFile file;
  ASSERT_TRUE(file.Load(path));
  EXPECT_EQ(file.Add(Food("Rye crisp", {10, 37, 1, 8, 0, 0, 26, 2, 32, 3}, "1 slice")), 5u);
  EXPECT_EQ(file.Change(0, Food("Granola bar", {30, 130, 2, 19, 5, 0, 80, 1, 95, 16})), 6u);
  EXPECT_TRUE(file.Remove(4));
  ASSERT_EQ(file.Save(), 0);

  // Untouched lines keep their bytes, "\r\n" included; removed lines keep their text
  // behind the mark; new lines take the file's line end.
  EXPECT_EQ(ReadFile(path),
            "~Granola bar\",28,120,2,18,5,0,75,1,90,15\r\n"
            "\"No closing quote,1,2\r\n" +
                kLong +
                "\r\n"
                "~Oat milk\",240,120,3,16,5,0,100,2,390,350,1 cup\r\n"
                "\"Rye crisp\",10,37,1,8,0,0,26,2,32,3,1 slice\r\n"
                "\"Granola bar\",30,130,2,19,5,0,80,1,95,16\r\n");
  CPersonalFoodFile again;
  ASSERT_TRUE(again.Load(path));
  EXPECT_EQ(again.EditableLines(), (std::vector<size_t>{5, 6}));
  EXPECT_TRUE(again.Removed(0));
  EXPECT_EQ(again.Food(5), Food("Rye crisp", {10, 37, 1, 8, 0, 0, 26, 2, 32, 3}, "1 slice"));

  // The database counts the same lines.
  RunningSession().PersonalFoods().Open(path);
  EXPECT_EQ(RunningSession().PersonalFoods().Count(), 7);
}

TEST_F(PersonalFoodFile, ADayThatUsesAFoodKeepsItsNameAndTotalsAcrossAnEdit) {
  const auto path = WriteFile("userfood.txt", kHandWritten);
  CPersonalFoods& db = RunningSession().PersonalFoods();
  db.Open(path);
  // A day's entry: 56 g of line 0, and one serving of line 4.
  const uint16_t bar = kFirstPersonalFood, milk = kFirstPersonalFood + 4;
  const CNutrients barBefore = ComputeFoodNutrients(RunningSession().PersonalFoods(), bar, 56);
  const CNutrients milkBefore = ComputeFoodNutrients(RunningSession().PersonalFoods(), milk, 0);
  EXPECT_EQ(barBefore[kEnergy], 240);
  const std::string barName = FoodName(RunningSession().PersonalFoods(), bar),
                    milkName = FoodName(RunningSession().PersonalFoods(), milk);

  CPersonalFoodFile file;
  ASSERT_TRUE(file.Load(path));
  ASSERT_TRUE(
      file.Change(0, Food("Granola bar, new recipe", {30, 150, 3, 20, 6, 0, 90, 2, 99, 20})));
  ASSERT_TRUE(file.Remove(4));
  ASSERT_TRUE(file.Add(Food("Rye crisp", {10, 37, 1, 8, 0, 0, 26, 2, 32, 3})));
  ASSERT_EQ(file.Save(), 0);
  db.Open(path);

  for (int i = 0; i < kNutrientCount; ++i) {
    EXPECT_EQ(ComputeFoodNutrients(RunningSession().PersonalFoods(), bar, 56)[i], barBefore[i])
        << "nutrient " << i;
    EXPECT_EQ(ComputeFoodNutrients(RunningSession().PersonalFoods(), milk, 0)[i], milkBefore[i])
        << "nutrient " << i;
  }
  EXPECT_EQ(FoodName(RunningSession().PersonalFoods(), bar), barName);
  EXPECT_EQ(FoodName(RunningSession().PersonalFoods(), milk), milkName);
  EXPECT_DOUBLE_EQ(FoodServings(RunningSession().PersonalFoods(), bar, 56), 2.0);
  // The changed food is a new line, which new entries use.
  EXPECT_EQ(FoodName(RunningSession().PersonalFoods(), kFirstPersonalFood + 5),
            "696;Granola bar, new recipe");
  EXPECT_EQ(
      ComputeFoodNutrients(RunningSession().PersonalFoods(), kFirstPersonalFood + 5, 60)[kEnergy],
      300);
}

TEST_F(PersonalFoodFile, EachFieldIsValidatedWithAMessageNamingIt) {
  const SPersonalFood ok = Food("Bar", {28, 120, 2, 18, 5, 0, 75, 1, 90, 15});
  // An empty result means the food is valid.
  EXPECT_FALSE(ValidatePersonalFood(ok));
  struct Case {
    SPersonalFood food;
    int field;
    std::string message;
  };
  // Changes one value of a valid food, so that a case breaks a single rule.
  auto with = [&](int i, int32_t v) {
    SPersonalFood f = ok;
    f.values[static_cast<size_t>(i)] = v;
    return f;
  };
  // The field tells where the problem lies: -1 for the name, -2 for the serving, otherwise the
  // position in the values. Grams start at 1 because amounts are divided by them; the other values
  // may be 0.
  const Case cases[] = {
      {Food("", ok.values), -1, "Name: enter a name, without double quotes."},
      {Food("A \"quoted\" bar", ok.values), -1, "Name: enter a name, without double quotes."},
      {Food("Two\nlines", ok.values), -1, "Name: enter a name, without double quotes."},
      {Food("Bar", ok.values, "1\nbar"), -2, "Serving: the serving text must fit on one line."},
      {with(0, 0), 0, "Serving grams must be a whole number from 1 to 32767."},
      {with(1, -1), 1, "Energy must be a whole number from 0 to 32767."},
      {with(6, 32768), 6, "Sodium must be a whole number from 0 to 32767."},
      {with(9, 40000), 9, "Calcium must be a whole number from 0 to 32767."},
      {Food(std::string(100, 'n'), ok.values), -1,
       "Name and Serving are too long: a food's line holds at most 117 characters."},
  };
  for (const Case& c : cases) {
    const auto p = ValidatePersonalFood(c.food);
    ASSERT_TRUE(p) << c.message;
    EXPECT_EQ(p->field, c.field) << c.message;
    EXPECT_EQ(p->message, c.message);
  }
  // The longest line that still fits in one read is taken.
  SPersonalFood longest = ok;
  // The name fills what the quotes, commas and numbers leave of the 117 characters. With its line
  // end, such a line just fills a read of 118.
  longest.name = std::string(117 - PersonalFoodLine(Food("", ok.values)).size(), 'n');
  EXPECT_FALSE(ValidatePersonalFood(longest));
  longest.name += 'n';
  EXPECT_TRUE(ValidatePersonalFood(longest));

  CPersonalFoodFile file;
  // A missing file loads as an empty one.
  ASSERT_TRUE(file.Load(orvanel::test::TestDir() / "none.txt"));  // a new file
  SPersonalFoodProblem problem;
  EXPECT_FALSE(file.Add(with(3, 99999), &problem));
  EXPECT_EQ(problem.field, 3);
  // A refused food leaves the file as it was.
  EXPECT_EQ(file.LineCount(), 0u);
}

TEST_F(PersonalFoodFile, ServingTextAndSurveyNames) {
  // The serving is the rest of the line after the tenth value, commas included and the line end
  // removed. Doubled commas count as one, and with fewer than ten values or no closing quote there
  // is no serving.
  EXPECT_EQ(ParsePersonalFoodServing("\"A\",1,2,3,4,5,6,7,8,9,10,1 cup, diced\n"), "1 cup, diced");
  EXPECT_EQ(ParsePersonalFoodServing("\"A\",1,,2,3,4,5,6,7,8,9,10,1 bar"), "1 bar");
  EXPECT_EQ(ParsePersonalFoodServing("\"A\",1,2,3"), "");
  EXPECT_EQ(ParsePersonalFoodServing("\"No quote,1,2,3,4,5,6,7,8,9,10,x"), "");
  EXPECT_TRUE(IsRemovedPersonalFoodLine("~A\",1"));
  EXPECT_FALSE(IsRemovedPersonalFoodLine("\"A\",1"));

  const SPersonalFood rest = Food("", {248, 112, 2, 26, 0, 0, 2, 0, 496, 27}, "1 cup");
  // A double quote would end the name early, and "[" starts the serving in built-in name texts, so
  // both are replaced.
  EXPECT_EQ(PersonalFoodNameFrom("Juice \"fresh\" [NFS]", rest), "Juice 'fresh' (NFS)");
  SPersonalFood cut = rest;
  // The name is cut to the room that the values and serving of the given food leave.
  cut.name = PersonalFoodNameFrom(std::string(300, 'a'), rest);
  EXPECT_FALSE(ValidatePersonalFood(cut));
  EXPECT_EQ(PersonalFoodLine(cut).size(), 117u);
}

// A food made from a survey food keeps its code as the line's last field, where a reader of
// ten fields never looks; a change of its values by hand makes it a food of its own.
TEST_F(PersonalFoodFile, ASourceStaysLastAndFollowsOnlyUnchangedValues) {
  const auto path = WriteFile("userfood.txt", "");
  CPersonalFoodFile file;
  ASSERT_TRUE(file.Load(path));
  SPersonalFood milk = Food("Milk, whole", {244, 146, 8, 11, 8, 24, 93, 0, 322, 276}, "1 cup");
  milk.source = SFoodSource::Survey(11111000);
  ASSERT_EQ(file.Add(milk), 0u);
  SPersonalFood renamed = milk;
  renamed.name = "Whole milk";
  renamed.source = {};  // the editor knows nothing of sources
  ASSERT_EQ(file.Change(0, renamed), 1u);
  SPersonalFood richer = renamed;
  richer.values[1] = 150;
  ASSERT_EQ(file.Change(1, richer), 2u);
  ASSERT_EQ(file.Save(), 0);
  const std::string line = "\"Milk, whole\",244,146,8,11,8,24,93,0,322,276,1 cup,@11111000";
  EXPECT_EQ(ReadFile(path),
            "~" + line.substr(1) +
                "\n~Whole milk\",244,146,8,11,8,24,93,0,322,"
                "276,1 cup,@11111000\n\"Whole milk\",244,150,8,11,8,24,93,0,322,276,"
                "1 cup\n");
  EXPECT_EQ(ParsePersonalFoodValues(line), milk.values);
  EXPECT_EQ(ParsePersonalFoodServing(line), "1 cup");
  EXPECT_EQ(ParsePersonalFoodSource(line), SFoodSource::Survey(11111000));
  CPersonalFoodFile again;
  ASSERT_TRUE(again.Load(path));
  // The changed values have no source.
  ASSERT_TRUE(again.Food(2));
  EXPECT_EQ(again.Food(2)->source.kind, SFoodSource::EKind::kNone);
  // The source takes its room in the line: a long name is cut to leave it.
  SPersonalFood cut = milk;
  cut.name = PersonalFoodNameFrom(std::string(300, 'a'), milk);
  EXPECT_FALSE(ValidatePersonalFood(cut));
  EXPECT_EQ(PersonalFoodLine(cut).size(), 117u);
}

TEST_F(PersonalFoodFile, AddToAFileWithoutALastLineEnd) {
  const auto path = WriteFile("userfood.txt", "\"A\",100,50");
  CPersonalFoodFile file;
  ASSERT_TRUE(file.Load(path));
  ASSERT_EQ(file.Add(Food("B", {50, 10, 0, 0, 0, 0, 0, 0, 0, 0})), 1u);
  ASSERT_EQ(file.Save(), 0);
  // The old last line gets a line end first; otherwise the new food would become part of it.
  EXPECT_EQ(ReadFile(path), "\"A\",100,50\n\"B\",50,10,0,0,0,0,0,0,0,0\n");
}

}  // namespace

namespace {

// Another program appends while a copy is open; the copy's writer adds to the file as it
// is then, under the folder's lock, and learns that it changed.
TEST_F(PersonalFoodFile, AnEditWorksOnTheFileAsItIsNowUnderItsFolderLock) {
  const auto path = WriteFile(CPersonalFoods::kFileName, "\"Alpha\",10,1\n\"Beta\",10,2\n");
  CPersonalFoodFile shown;
  ASSERT_TRUE(shown.Load(path));
  const SPersonalFileStamp since = shown.Stamp();
  std::FILE* f = std::fopen(path.c_str(), "ab");
  std::fputs("\"Gamma food\",10,3\n", f);
  std::fclose(f);

  CPersonalFoodFile now;
  const SPersonalFoodEdit r = EditPersonalFoodFile(
      path,
      [](CPersonalFoodFile& file) {
        return file.Add(Food("Delta", {10, 4})).has_value();
      },
      &now, {}, &since);
  EXPECT_TRUE(r.Ok() && r.written && r.changed);
  EXPECT_EQ(ReadFile(path),
            "\"Alpha\",10,1\n\"Beta\",10,2\n\"Gamma food\",10,3\n\"Delta\",10,4,0,0,0,0,0,0,0,0\n");
  CPersonalFoodFile reread;
  ASSERT_TRUE(reread.Load(path));
  EXPECT_EQ(now.Stamp(), reread.Stamp()) << "the stamp of what was written";
  const SPersonalFileStamp written = now.Stamp();
  EXPECT_FALSE(EditPersonalFoodFile(
                   path, [](CPersonalFoodFile&) { return false; }, &now, {}, &written)
                   .changed);

  // Held by another program: nothing is read or written, and the reason is given.
  CFolderLock other(path, 0);
  const std::string before = ReadFile(path);
  const SPersonalFoodEdit held = EditPersonalFoodFile(
      path, [](CPersonalFoodFile& file) { return file.Add(Food("Eps", {10})).has_value(); }, &now,
      {0});
  EXPECT_EQ(held.lockReason, "held by another program");
  EXPECT_EQ(ReadFile(path), before);
}

// A pipe in the file's place is refused at once, without a lock made or a read that waits;
// a file the editor makes is the owner's alone, one that is there keeps its mode.
TEST_F(PersonalFoodFile, APipeIsRefusedAndAMadeFileIsPrivate) {
  const auto pipe = orvanel::test::TestDir() / "pipe" / CPersonalFoods::kFileName;
  std::filesystem::create_directories(pipe.parent_path());
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  CPersonalFoodFile file;
  EXPECT_FALSE(file.Load(pipe));
  EXPECT_TRUE(EditPersonalFoodFile(
                  pipe, [](CPersonalFoodFile&) { return true; }, &file)
                  .readFailed);
  EXPECT_FALSE(std::filesystem::exists(pipe.parent_path() / CFolderLock::kFileName));

  const auto made = orvanel::test::TestDir() / "new.txt";
  ASSERT_TRUE(
      EditPersonalFoodFile(
          made, [](CPersonalFoodFile& f) { return f.Add(Food("New", {10})).has_value(); }, &file)
          .written);
  struct stat st {};
  ASSERT_EQ(::stat(made.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ::chmod(made.c_str(), 0644);
  ASSERT_TRUE(
      EditPersonalFoodFile(
          made, [](CPersonalFoodFile& f) { return f.Add(Food("Two", {10})).has_value(); }, &file)
          .written);
  ASSERT_EQ(::stat(made.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

}  // namespace
