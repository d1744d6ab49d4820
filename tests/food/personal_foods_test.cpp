/*
 * Checks how a hand-editable text file becomes numbered personal foods: splitting it into lines,
 * parsing names and values, and scaling amounts. Tests write a file, open the session's database
 * on it and look foods up by line or by food index. Opening fixes the line count, while a later
 * StartAction lets the next lookup pick up changed contents. The database is shared by the whole
 * process, so the fixture closes it after each test.
 */
#include "food/personal_foods.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <string>

#include "app/session.h"
#include "base/string_table.h"
#include "food/food_compute.h"
#include "food/food_names.h"
#include "support/food_indexes.h"
#include "support/temp_dir.h"

using orvanel::test::PersonalFood;
using orvanel::test::TestDir;
using orvanel::test::WriteFile;

namespace fs = std::filesystem;
using namespace std::literals;

namespace {

const char kGranola[] = "\"Granola bar\",28,120,2,18,5,0,75,1,90,15\n";

// The process-wide database over a userfood.txt of the given bytes.
class PersonalFoods : public ::testing::Test {
 protected:
  // Writes the file before opening, because Open counts the lines. The returned reference is the
  // session's own database, so lookups through FoodName and ComputeFoodNutrients see the same
  // file.
  CPersonalFoods& Open(const std::string& bytes) {
    WriteFile(CPersonalFoods::kFileName, bytes);
    RunningSession().PersonalFoods().Open();
    return RunningSession().PersonalFoods();
  }
  void TearDown() override { RunningSession().PersonalFoods().Close(); }
};

// A line ends at a line feed or after 118 characters, whichever comes first, and the line feed
// takes one of the 118. So 200 characters and a line feed split into 118 and 82 plus the line
// feed. These counts decide which index a food gets, so a change here would shift the foods after
// a long line.
TEST_F(PersonalFoods, CountsReadsOf118Characters) {
  // The longest text that still shares one read with its line end: 117 + 1 = 118.
  const std::string x117(117, 'x');
  const struct {
    const char* what;
    std::string bytes;
    int count;
  } cases[] = {
      {"empty", "", 0},
      {"three lines", "a\nb\nc\n", 3},
      {"crlf", "a\r\nb\r\nc\r\n", 3},
      {"no last line end", "a\nb\nc", 3},
      {"blank lines count", "\n\n", 2},
      {"200 characters are two reads", std::string(200, 'x') + "\nb\n", 3},
      {"118 characters leave the line end to a read of its own", x117 + "x\n", 2},
      {"crlf is one character", x117 + "\r\n", 1},
      {"cr alone is no line end", "a\rb\rc\r", 1},
      {"cr-only, long", std::string(300, '\r'), 3},
      {"nul bytes are characters", std::string("\0\0\n\0", 4), 2},
  };
  for (const auto& c : cases) {
    CPersonalFoods& db = Open(c.bytes);
    EXPECT_TRUE(db.Present()) << c.what;
    EXPECT_EQ(db.Count(), c.count) << c.what;
  }
}

// An absent database still answers lookups: the count is 0 and the name comes from the string
// table. A directory under the file's name counts as absent too.
TEST_F(PersonalFoods, AbsentWithoutARegularFile) {
  CPersonalFoods& db = RunningSession().PersonalFoods();
  db.Open();
  EXPECT_FALSE(db.Present());
  EXPECT_EQ(db.Count(), 0);
  EXPECT_EQ(FoodName(RunningSession().PersonalFoods(), kFirstPersonalFood), StringOrEmpty(20046));

  fs::create_directory(TestDir() / CPersonalFoods::kFileName);
  db.Open();
  EXPECT_FALSE(db.Present());
}

// Numbers are read after the closing quote, empty fields are skipped, and missing ones are 0.
// Large numbers keep their low 16 bits as a signed value, and a negative result becomes 0: 70000 -
// 65536 = 4464, while 40000 turns negative and gives 0. A number written as negative is 0 as well,
// so -65535 does not become 1. A first value of 0 is replaced by 100, which keeps the serving
// weight usable as a divisor.
TEST_F(PersonalFoods, ValuesOfALine) {
  using V = std::array<int32_t, 10>;
  const struct {
    std::string_view line;
    V values;
  } cases[] = {
      {kGranola, {28, 120, 2, 18, 5, 0, 75, 1, 90, 15}},
      {"\"Soup\",100,250\n", {100, 250}},
      {"\"Zero weight\",0,50\n", {100, 50}},
      {"\"No numbers\"\n", {100}},
      {"\"No closing quote,28,120\n", {100}},
      {"\"Two commas\",,28,,120\n", {28, 120}},
      {"\"Sodium\",10,1,1,1,1,1,40000\n", {10, 1, 1, 1, 1, 1, 0}},
      {"\"Sodium\",10,1,1,1,1,1,70000\n", {10, 1, 1, 1, 1, 1, 4464}},
      {"\"Limit\",32767,32768,65536,65537\n", {32767, 0, 0, 1}},
      {"\"Signs\",-28, +5,\t7 g,x9,-65535\n", {100, 5, 7, 0, 0}},
      {"\"Eleven\",1,2,3,4,5,6,7,8,9,10,11\n", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"\"Crlf\",28,120\r\n", {28, 120}},
      {"x\"Any first character\",28,120\n", {28, 120}},
      // An empty name: the quotes are skipped and the numbers become the name.
      {"\"\",28,120\n", {100}},
      {"\"\"\"Name\",28,120\n", {28, 120}},
      {"\"Nul\",28\0,120\n"sv, {28}},  // C strings end at a NUL
      {"", {100}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParsePersonalFoodValues(c.line), c.values) << c.line;
  }
}

// The first character is dropped whatever it is, and the name runs to the next quote or the line
// end. An empty name stays empty here, unlike in the values parser, which skips the second quote
// as well.
TEST_F(PersonalFoods, NamesOfLines) {
  const struct {
    const char* line;
    const char* name;
  } cases[] = {
      {kGranola, "Granola bar"}, {"\"No closing quote,28\n", "No closing quote,28"},
      {"\"Crlf\"\r\n", "Crlf"},  {"\"\",28\n", ""},
      {"Xabc\",1\n", "abc"},     {"\n", ""},
      {"\"a;b\",1\n", "a;b"},
  };
  for (const auto& c : cases) EXPECT_EQ(ParsePersonalFoodName(c.line), c.name) << c.line;
}

TEST_F(PersonalFoods, LinesAreFoodsFrom691) {
  CPersonalFoods& db = Open(std::string(kGranola) + std::string(200, 'y') + "\n\"Apple\",150,80\n");
  ASSERT_EQ(db.Count(), 4);  // the 200-character line is two
  EXPECT_EQ(FoodName(RunningSession().PersonalFoods(), 691), "691;Granola bar");
  // The read holds 118 characters, and the name loses the first of them.
  EXPECT_EQ(db.Name(1), std::string(117, 'y'));
  EXPECT_EQ(db.Line(2), std::string(82, 'y') + "\n");
  EXPECT_EQ(FoodName(RunningSession().PersonalFoods(), 694), "694;Apple");
  EXPECT_EQ(FoodName(RunningSession().PersonalFoods(), 695),
            "9999;Food has been deleted from personal database!");
  EXPECT_EQ(ComputeFoodNutrients(RunningSession().PersonalFoods(), PersonalFood(3), 0)[kEnergy],
            80);
  EXPECT_EQ(ComputeFoodNutrients(RunningSession().PersonalFoods(), PersonalFood(1), 0)[kWeight],
            100);  // no values: 100 g
  const std::vector<std::string> names = db.Names();
  ASSERT_EQ(names.size(), 4u);
  for (uint16_t k = 0; k < 4; ++k) EXPECT_EQ(names[k], db.Name(k)) << k;
}

// Each amount is value * grams / serving weight, cut to a whole number: 120 * 10 / 28 gives 42 and
// 2 * 10 / 28 gives 0. The 65535 g row gives 280864 kcal, which does not fit in 16 bits. Servings
// are not rounded.
TEST_F(PersonalFoods, AmountsAndServings) {
  Open(kGranola);
  const struct {
    uint16_t grams;
    int weight, energy, protein;
    double servings;
  } cases[] = {
      {56, 56, 240, 4, 2.0},
      {0, 28, 120, 2, 0.0},  // 0 g is one serving's amounts, but 0 servings
      {10, 10, 42, 0, 10.0 / 28},
      {65535, 65535, 280864, 4681, 65535.0 / 28},
  };
  for (const auto& c : cases) {
    const CNutrients n =
        ComputeFoodNutrients(RunningSession().PersonalFoods(), PersonalFood(0), c.grams);
    EXPECT_EQ(n[kWeight], c.weight) << c.grams;
    EXPECT_EQ(n[kEnergy], c.energy) << c.grams;
    EXPECT_EQ(n[kProtein], c.protein) << c.grams;
    EXPECT_DOUBLE_EQ(FoodServings(RunningSession().PersonalFoods(), PersonalFood(0), c.grams),
                     c.servings)
        << c.grams;
  }
  const CNutrients deleted =
      ComputeFoodNutrients(RunningSession().PersonalFoods(), PersonalFood(1), 56);
  EXPECT_EQ(deleted[kWeight], 1);
  EXPECT_EQ(deleted[kEnergy], 0);
  EXPECT_EQ(FoodServings(RunningSession().PersonalFoods(), PersonalFood(1), 56), 1.0);
}

// The count stays at the 3 found by Open, even when the file grows or shrinks. Stored indexes
// point at line numbers, so inserting a line at the top moves each old food one index on, and the
// last one falls outside the count.
TEST_F(PersonalFoods, ActionsSeeTheCurrentFileWhileTheCountStays) {
  CPersonalFoods& db = Open("\"A\",10,1\n\"B\",20,2\n\"C\",30,3\n");
  ASSERT_EQ(db.Count(), 3);

  // Edited in place: new lines before the old ones. The action under way keeps what it saw.
  WriteFile(CPersonalFoods::kFileName, "\"New\",50,5\n\"A\",10,1\n\"B\",20,2\n\"C\",30,3\n");
  EXPECT_EQ(FoodName(RunningSession().PersonalFoods(), 691), "691;A");
  db.StartAction();
  EXPECT_EQ(db.Count(), 3);
  EXPECT_EQ(FoodName(RunningSession().PersonalFoods(), 691), "691;New");
  EXPECT_EQ(db.Values(2)[0], 20);
  EXPECT_EQ(FoodName(RunningSession().PersonalFoods(), 694),
            "9999;Food has been deleted from personal database!");

  // Same size, new content: the modification time tells.
  WriteFile(CPersonalFoods::kFileName, "\"Nex\",50,5\n\"A\",10,1\n\"B\",20,2\n\"C\",30,3\n");
  const fs::path file = TestDir() / CPersonalFoods::kFileName;
  // Moves the time forward explicitly, since two quick writes may get the same timestamp and the
  // size has not changed either.
  fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(5));
  db.StartAction();
  EXPECT_EQ(db.Name(0), "Nex");

  // Saved as a new file in the old one's place, now shorter than the count.
  WriteFile("new.txt", "\"Only\",40,4\n");
  fs::rename(TestDir() / "new.txt", file);
  db.StartAction();
  // Lines the shorter file no longer has keep their place in the count, with an empty name, a
  // serving weight of 100 and no energy.
  EXPECT_EQ(db.Names(), (std::vector<std::string>{"Only", "", ""}));
  EXPECT_EQ(db.Values(2)[0], 100);
  EXPECT_EQ(ComputeFoodNutrients(RunningSession().PersonalFoods(), PersonalFood(2), 0)[kEnergy], 0);

  // Removed: the snapshot still answers.
  fs::remove(file);
  db.StartAction();
  EXPECT_EQ(db.Name(0), "Only");
}

// Counts what the database asks of the file system.
class CCountingReader : public CPersonalFileReader {
 public:
  // Counts the call and forwards it, so the database still works on the real file.
  std::optional<SFacts> Facts(const fs::path& path) override {
    ++facts;
    return CPersonalFileReader::Facts(path);
  }
  bool Read(const fs::path& path, size_t maxBytes, std::string* bytes, SFacts* f) override {
    ++reads;
    return CPersonalFileReader::Read(path, maxBytes, bytes, f);
  }
  int facts = 0;
  int reads = 0;
};

TEST_F(PersonalFoods, OneReadPerFileStateAndOneCheckPerAction) {
  std::string text;
  for (int k = 0; k < 1000; ++k) text += "\"Food " + std::to_string(k) + "\",28,120\n";
  WriteFile(CPersonalFoods::kFileName, text);
  CCountingReader reader;
  CPersonalFoods& db = RunningSession().PersonalFoods();
  // Set before Open so that the opening read is counted.
  db.SetReader(&reader);
  db.Open();
  EXPECT_EQ(reader.reads, 1);
  EXPECT_EQ(reader.facts, 0);  // the read itself tells the file's size and time

  // Many lookups of every kind within one action, then within two more actions.
  for (int action = 0; action < 3; ++action) {
    // The first round belongs to the action that Open began, so just two of the three rounds check
    // the file.
    if (action > 0) db.StartAction();
    for (uint16_t k = 0; k < 1000; ++k) {
      EXPECT_EQ(db.Name(k), "Food " + std::to_string(k));
      EXPECT_EQ(db.Values(k)[1], 120);
      EXPECT_EQ(
          FoodName(RunningSession().PersonalFoods(), static_cast<uint16_t>(kFirstPersonalFood + k)),
          std::to_string(kFirstPersonalFood + k) + ";Food " + std::to_string(k));
      ComputeFoodNutrients(RunningSession().PersonalFoods(),
                           static_cast<uint16_t>(kFirstPersonalFood + k), 56);
    }
    EXPECT_EQ(db.Names().size(), 1000u);
  }
  EXPECT_EQ(reader.reads, 1);
  EXPECT_EQ(reader.facts, 2);  // once per action after the first, none per lookup

  // An action without a lookup asks nothing; a changed file is read once more.
  db.StartAction();
  db.StartAction();
  WriteFile(CPersonalFoods::kFileName, "\"Changed\",28,120\n" + text);
  const fs::path file = TestDir() / CPersonalFoods::kFileName;
  fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(5));
  // The first lookup makes the one check and the one new read, and the other 999 use its result.
  // Of the two StartAction calls above, neither touched the file by itself.
  for (uint16_t k = 0; k < 1000; ++k) db.Name(k);
  EXPECT_EQ(db.Name(0), "Changed");
  EXPECT_EQ(reader.facts, 3);
  EXPECT_EQ(reader.reads, 2);
  // The reader is local to this test, while the database outlives it and must not keep a pointer
  // to it.
  db.SetReader(nullptr);
}

TEST_F(PersonalFoods, CountStopsWhereIndexesEndAndHugeFilesStayCheap) {
  std::string many;
  for (int i = 0; i < 70000; ++i) many += "\"" + std::to_string(i) + "\",1\n";
  CPersonalFoods& db = Open(many);
  ASSERT_EQ(db.Count(), CPersonalFoods::kMaxLines);
  EXPECT_EQ(FoodName(RunningSession().PersonalFoods(), 65534), "65534;64843");
  EXPECT_EQ(db.Names().back(), "64843");

  // 100 MB without a line end: only as much as the count reaches is read.
  Open(std::string(100 << 20, 'z'));
  EXPECT_EQ(db.Count(), CPersonalFoods::kMaxLines);
  // The last counted line is a full read. Reaching it takes 64844 * 118 = 7,651,592 characters of
  // the 100 MB.
  EXPECT_EQ(db.Line(64843), std::string(118, 'z'));
}

}  // namespace
