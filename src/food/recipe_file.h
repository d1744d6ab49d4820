#pragma once
// CRecipeBook: the recipe file beside the personal food file, plain text, one block of
// lines per recipe.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "food/recipe.h"

class CPersonalFoodFile;

// The recipes of one personal food file, kept in "<name>-recipes<ext>" beside it
// ("userfood-recipes.txt"). A recipe is a block:
//
//   recipe<TAB>Lentil soup
//   servings<TAB>5
//   cooked<TAB>1500
//   line<TAB>12
//   item<TAB>built-in|survey|personal|recipe<TAB>id<TAB>grams<TAB>amount<TAB>ten values<TAB>name
//   end
//
// The ten values are the item's amounts of its grams, comma-separated; "#" starts a note.
// Each recipe is also a line of the personal food file (its one serving), so days and every
// reader of that file see it as a food.
class CRecipeBook {
 public:
  static std::filesystem::path PathBeside(const std::filesystem::path& personalFile);

  // Reads the text; false (with the number of the first line it cannot read) when a line is
  // none of the above.
  bool Parse(std::string_view text, size_t* badLine = nullptr);
  std::string Text() const;

  // Reads the file; a missing file is an empty book. False when it exists but cannot be
  // read or a line cannot be understood (badLine says which, 0 for an unreadable file).
  bool Load(const std::filesystem::path& path, size_t* badLine = nullptr);
  // Writes the file atomically; errno of the failure, 0 on success.
  int Save() const;
  const std::filesystem::path& Path() const { return m_path; }

  const std::vector<SRecipe>& Recipes() const { return m_recipes; }
  // The recipe of a name, compared as searches compare; nullptr when none.
  const SRecipe* Find(std::string_view name) const;
  // The recipe whose personal food line is line; nullptr when none.
  const SRecipe* OfLine(size_t line) const;

  // Puts a recipe in both files: its serving as a new personal food line (the line of the
  // recipe it replaces, named replacing, marked removed, as a changed personal food is),
  // then the recipe in place of that one or after the others. The message when it cannot
  // be (a problem of the recipe, a name another recipe has, a full personal food file).
  std::optional<std::string> Put(SRecipe recipe, const std::string* replacing,
                                 CPersonalFoodFile* foods);
  // Takes a recipe out and marks its line removed; false when there is none of that name.
  bool Remove(std::string_view name, CPersonalFoodFile* foods);

 private:
  std::filesystem::path m_path;
  std::vector<SRecipe> m_recipes;
};

// Writes the personal food file and then the recipe file; when the second fails the first
// is put back as it was (before), so the two never disagree. errno of the failure, 0 on
// success; *recipeFileFailed says which one failed.
int SaveRecipeFiles(const CRecipeBook& book, const CPersonalFoodFile& foods,
                    const CPersonalFoodFile& before, bool* recipeFileFailed = nullptr);
