/*
 * Reads and writes a recipe book's text and ties each recipe to its line of the personal food
 * file. Load hands the file's bytes to Parse, which fills m_recipes block by block, and Save
 * writes what Text makes of them. Put and Remove change memory only, both the book and the
 * CPersonalFoodFile passed in; SaveRecipeFiles then writes the two. Find and OfLine return
 * pointers into m_recipes, which a later Load, Parse, Put or Remove can leave dangling.
 */
#include "food/recipe_file.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>

#include "base/atomic_file.h"
#include "base/string_table.h"
#include "food/personal_food_file.h"
#include "food/search_fold.h"
#include "res/string_ids.h"

namespace fs = std::filesystem;

namespace {

// A recipe file larger than this is no recipe file: reading stops rather than filling memory.
constexpr size_t kMaxFileBytes = 64u << 20;

// Indexed by the value of EIngredientTable, both when reading and when writing, so the order here
// must stay that of the enum.
constexpr std::array<std::string_view, 4> kTableNames = {"built-in", "survey", "personal",
                                                         "recipe"};

// Splits at no more than most - 1 tabs; the last field takes the rest of the line, further tabs
// included. The views point into line's text and live only as long as it does.
std::vector<std::string_view> Fields(std::string_view line, size_t most) {
  std::vector<std::string_view> f;
  while (f.size() + 1 < most) {
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos) break;
    f.push_back(line.substr(0, tab));
    line.remove_prefix(tab + 1);
  }
  f.push_back(line);
  return f;
}

// The whole of s must be the number: for "12g" from_chars stops at the g, so the result is false
// although *v is already 12. Empty text, a leading space or plus sign, and a value too large for T
// fail too.
template <typename T>
bool Number(std::string_view s, T* v) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), *v);
  return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Takes exactly kNutrientCount values, none negative; values may be partly filled when it returns
// false.
bool ParseValues(std::string_view text, CNutrients* values) {
  for (int i = 0; i < kNutrientCount; ++i) {
    const size_t comma = text.find(',');
    const std::string_view piece = text.substr(0, comma);
    int32_t v = 0;
    if (!Number(piece, &v) || v < 0) return false;
    (*values)[i] = v;
    // A comma must follow each value but the last. With ten values expected, a list of nine fails
    // at i = 8, where the comma is missing, and one of eleven at i = 9, where there is one too
    // many.
    if ((comma == std::string_view::npos) != (i == kNutrientCount - 1)) return false;
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  }
  return true;
}

// Gets the whole line, key included, so f[0] is "item" and the table is f[1]. On false the item
// may be half filled and is to be thrown away.
bool ParseItem(std::string_view line, SIngredient* item) {
  // item, table, id, grams, amount, values, name
  const std::vector<std::string_view> f = Fields(line, 7);
  if (f.size() != 7 || f[6].empty()) return false;
  bool known = false;
  for (size_t t = 0; t < kTableNames.size(); ++t) {
    if (f[1] == kTableNames[t]) {
      item->table = static_cast<EIngredientTable>(t);
      known = true;
    }
  }
  uint32_t grams = 0;
  // grams is read in 32 bits and held to 1 to 65535 before it is narrowed below: 0 and 65536 both
  // make the line unreadable.
  if (!known || !Number(f[2], &item->id) || !Number(f[3], &grams) || grams < 1 || grams > 0xFFFF ||
      !ParseValues(f[5], &item->values))
    return false;
  item->grams = static_cast<uint16_t>(grams);
  item->amount = std::string(f[4]);
  item->name = std::string(f[6]);
  return true;
}

// A tab in a name would start a new field and a line break a new line when the file is read back,
// so each becomes a space.
std::string OneLine(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return out;
}

// False when the file cannot be opened or read or is over the limit; bytes may then hold its first
// part.
bool ReadWhole(const fs::path& path, std::string* bytes) {
  const int fd = OpenForReading(path);
  if (fd < 0) return false;
  char buffer[65536];
  bool ok = true;
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // The size is tested before the append, so bytes never grows past kMaxFileBytes. A negative n
    // ends the test before it is cast to an unsigned size.
    if (n < 0 || bytes->size() + static_cast<size_t>(n) > kMaxFileBytes) {
      ok = false;
      break;
    }
    if (n == 0) break;
    bytes->append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return ok;
}

}  // namespace

// "userfood.txt" gives "userfood-recipes.txt" in the same directory; a name without an extension,
// "userfood", gives that same name.
fs::path CRecipeBook::PathBeside(const fs::path& personalFile) {
  fs::path name = personalFile.stem();
  name += "-recipes";
  name += personalFile.has_extension() ? personalFile.extension() : fs::path(".txt");
  return personalFile.parent_path() / name;
}

// All or nothing: one bad line empties the book. open holds the recipe between its "recipe" line
// and its "end" line, and only "end" moves it into m_recipes. A key given twice in a block keeps
// its last value, except "item", which adds one each time.
bool CRecipeBook::Parse(std::string_view text, size_t* badLine) {
  m_recipes.clear();
  std::optional<SRecipe> open;
  size_t number = 0;
  // number counts from 1 and includes blank lines and notes, so it matches what a text editor
  // shows.
  const auto fail = [&] {
    if (badLine != nullptr) *badLine = number;
    m_recipes.clear();
    return false;
  };
  while (!text.empty()) {
    ++number;
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Notes and blank lines are skipped inside a block as well, and are not among the lines kept
    // in unknown.
    if (line.empty() || line.front() == '#') continue;
    const size_t tab = line.find('\t');
    const std::string_view key = line.substr(0, tab);
    const std::string_view value =
        tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
    if (!open) {
      if (key != "recipe" || value.empty() || m_recipes.size() >= 0xFFFF) return fail();
      open.emplace();
      open->name = std::string(value);
      continue;
    }
    if (key == "end") {
      m_recipes.push_back(std::move(*open));
      open.reset();
    } else if (key == "servings") {
      if (!Number(value, &open->servings) || open->servings < 1 ||
          open->servings > SRecipe::kMaxServings)
        return fail();
    } else if (key == "cooked") {
      if (!Number(value, &open->cookedGrams)) return fail();
    } else if (key == "line") {
      uint32_t k = 0;
      if (!Number(value, &k)) return fail();
      open->line = k;
    } else if (key == "item") {
      SIngredient item;
      // ParseItem takes line rather than value because its field numbers count the key.
      if (open->items.size() >= SRecipe::kMaxIngredients || !ParseItem(line, &item)) return fail();
      open->items.push_back(std::move(item));
    } else if (key == "recipe") {
      return fail();
    } else {
      // Written by a later version: kept for it.
      open->unknown.emplace_back(line);
    }
  }
  // A text that ends inside a block is refused, so a file cut short there does not load as a
  // shorter recipe.
  if (open) return fail();
  return true;
}

// Writes what Parse reads back. A cooked weight of 0 and a missing line are left out, since a new
// SRecipe already has those values.
std::string CRecipeBook::Text() const {
  std::string out = "# " + StringOrEmpty(IDS_RECIPE_FILE_NOTE) + "\n";
  for (const SRecipe& r : m_recipes) {
    out += "recipe\t" + OneLine(r.name) + "\n";
    out += "servings\t" + std::to_string(r.servings) + "\n";
    if (r.cookedGrams != 0) out += "cooked\t" + std::to_string(r.cookedGrams) + "\n";
    if (r.line) out += "line\t" + std::to_string(*r.line) + "\n";
    for (const SIngredient& item : r.items) {
      out += "item\t";
      out += kTableNames[static_cast<size_t>(item.table)];
      out += "\t" + std::to_string(item.id) + "\t" + std::to_string(item.grams) + "\t" +
             OneLine(item.amount) + "\t";
      for (int i = 0; i < kNutrientCount; ++i)
        out += (i == 0 ? "" : ",") + std::to_string(std::max(0, item.values[i]));
      out += "\t" + OneLine(item.name) + "\n";
    }
    // Unknown lines keep their order among themselves but come after the items, wherever they
    // stood in the block.
    for (const std::string& line : r.unknown) out += line + "\n";
    out += "end\n";
  }
  return out;
}

// The path is set first, so a book whose file does not exist yet can still be saved to it. badLine
// is zeroed before reading, and only Parse sets it to a line number.
bool CRecipeBook::Load(const fs::path& path, size_t* badLine) {
  m_path = path;
  m_recipes.clear();
  if (badLine != nullptr) *badLine = 0;
  std::error_code ec;
  // exists is also false when the path could not be examined; ec tells that failure from a file
  // that is simply missing.
  if (!fs::exists(path, ec)) return !ec;
  std::string bytes;
  if (!ReadWhole(path, &bytes)) return false;
  return Parse(bytes, badLine);
}

int CRecipeBook::Save() const {
  const std::string bytes = Text();
  return WriteFileAtomically(m_path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())
      .err;
}

// Both names go through OneLine and then FoldForSearch, so a name still matches after the file has
// turned its tabs into spaces, and "Crème" finds "creme". The first match in book order wins.
const SRecipe* CRecipeBook::Find(std::string_view name) const {
  const std::string folded = FoldForSearch(OneLine(name));
  for (const SRecipe& r : m_recipes)
    if (FoldForSearch(OneLine(r.name)) == folded) return &r;
  return nullptr;
}

const SRecipe* CRecipeBook::OfLine(size_t line) const {
  for (const SRecipe& r : m_recipes)
    if (r.line && *r.line == line) return &r;
  return nullptr;
}

// The checks come before any change, and foods is changed before the book, so a refusal by foods
// leaves the book as it was. When replacing names no recipe, old is null and the recipe is added
// as a new one.
std::optional<std::string> CRecipeBook::Put(SRecipe recipe, const std::string* replacing,
                                            CPersonalFoodFile* foods) {
  if (auto problem = RecipeProblem(recipe)) return problem;
  const SRecipe* old = replacing != nullptr ? Find(*replacing) : nullptr;
  const SRecipe* same = Find(recipe.name);
  // A match with old itself is allowed, so a recipe can be saved under its own name or have only
  // its case or accents changed.
  if (same != nullptr && same != old) return FormatString(IDS_RECIPE_NAME_TAKEN, {recipe.name});
  // Itself as an ingredient would count its own old serving.
  const std::string name = FoldForSearch(OneLine(recipe.name));
  for (const SIngredient& item : recipe.items) {
    if (item.table != EIngredientTable::kRecipe) continue;
    const std::string itemName = FoldForSearch(OneLine(item.name));
    // The old name is tested as well as the new one: when "Soup" is renamed "Stew", an ingredient
    // "Soup" is still this recipe.
    if (itemName == name ||
        (replacing != nullptr && itemName == FoldForSearch(OneLine(*replacing))))
      return FormatString(IDS_RECIPE_HOLDS_ITSELF, {recipe.name});
  }
  const SPersonalFood serving = RecipeServing(recipe);
  SPersonalFoodProblem problem;
  std::optional<size_t> line;
  // Change needs a line that still holds a food; when the recipe has none, its serving is added as
  // a new one. Either way the line returned is the one to store, as it need not be the old one.
  if (old != nullptr && old->line && foods->Food(*old->line)) {
    line = foods->Change(*old->line, serving, &problem);
  } else {
    line = foods->Add(serving, &problem);
  }
  if (!line) return problem.message;
  recipe.line = static_cast<uint32_t>(*line);
  if (old != nullptr) {
    // old still points into m_recipes here because nothing since Find has changed the vector; the
    // subtraction gives its index.
    m_recipes[static_cast<size_t>(old - m_recipes.data())] = std::move(recipe);
  } else {
    m_recipes.push_back(std::move(recipe));
  }
  return std::nullopt;
}

// The line is marked removed before the erase, which ends the life of *r. The recipe goes even if
// foods had no such line to remove.
bool CRecipeBook::Remove(std::string_view name, CPersonalFoodFile* foods) {
  const SRecipe* r = Find(name);
  if (r == nullptr) return false;
  if (r->line) foods->Remove(*r->line);
  m_recipes.erase(m_recipes.begin() + (r - m_recipes.data()));
  return true;
}

// before must be the personal food file as it was prior to the edits in foods, with the same path.
// If writing foods fails, the recipe file is not touched and *recipeFileFailed stays false.
int SaveRecipeFiles(const CRecipeBook& book, const CPersonalFoodFile& foods,
                    const CPersonalFoodFile& before, bool* recipeFileFailed) {
  if (recipeFileFailed != nullptr) *recipeFileFailed = false;
  if (const int err = foods.Save(); err != 0) return err;
  const int err = book.Save();
  if (err != 0) {
    if (recipeFileFailed != nullptr) *recipeFileFailed = true;
    // The error returned is that of the recipe file, not of this write.
    before.Save();
  }
  return err;
}
