// Feeds arbitrary bytes to the recipe file reader: a text it reads must write out as a
// text that reads back the same, and nothing may crash, hang or grow without bound.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "food/recipe_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CRecipeBook book;
  size_t bad = 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!book.Parse(text, &bad)) {
    if (bad == 0 || !book.Recipes().empty()) std::abort();
    return 0;
  }
  for (const SRecipe& r : book.Recipes()) {
    if (r.servings < 1 || r.servings > SRecipe::kMaxServings) std::abort();
    if (r.items.size() > SRecipe::kMaxIngredients) std::abort();
    (void)RecipeServing(r);
    (void)RecipeProblem(r);
  }
  CRecipeBook again;
  if (!again.Parse(book.Text()) || again.Text() != book.Text()) std::abort();
  return 0;
}
