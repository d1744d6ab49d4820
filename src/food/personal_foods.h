#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "food/personal_table.h"

class CRecipeBook;

// How the database reaches its file; tests put a counting one in its place.
class CPersonalFileReader {
 public:
  struct SFacts {
    uint64_t size = 0;
    int64_t time = 0;  // modification time in nanoseconds
    bool operator==(const SFacts&) const = default;
  };
  virtual ~CPersonalFileReader() = default;
  // Size and modification time of path, when it is a regular file.
  virtual std::optional<SFacts> Facts(const std::filesystem::path& path);
  // At most maxBytes from the start of the regular file path, and its facts as it was
  // read. False when it cannot be opened or is no regular file (a pipe or a device could
  // block or never end).
  virtual bool Read(const std::filesystem::path& path, size_t maxBytes, std::string* bytes,
                    SFacts* facts);
};

// The user's own foods, one per line of "userfood.txt"; line k is food 691 + k.
// The line count is fixed when the file is opened. The file is read into a snapshot in
// memory; a lookup checks the file's size and modification time only once per user action
// (StartAction), and a changed file is read anew then, so an action sees one state of the
// file and the next action sees its current content.
class CPersonalFoods {
 public:
  // What the personal food list says when the file was not there at start-up.
  static constexpr const char* kFileName = "userfood.txt";
  // Largest line count whose food indexes still fit in 16 bits.
  static constexpr uint16_t kMaxLines = 64844;
  // A read takes at most this many characters ("\r\n" counts as one).
  static constexpr int kReadChars = kPersonalReadChars;

  CPersonalFoods();
  CPersonalFoods(const CPersonalFoods&) = delete;
  CPersonalFoods& operator=(const CPersonalFoods&) = delete;

  // Reads and counts the file; absent when it cannot be opened.
  void Open(const std::filesystem::path& path = kFileName);
  void Close();
  // A new user action begins: the next lookup checks once whether the file has changed.
  void StartAction() { m_checkDue = m_recipesDue = true; }
  // Null puts back the file system. The reader must outlive its use.
  void SetReader(CPersonalFileReader* reader);

  bool Present() const { return m_present; }
  // The file named at the last Open, whether or not it was there.
  const std::filesystem::path& Path() const { return m_path; }
  uint16_t Count() const { return m_count; }

  // Name of line k: the text between the first character and the next double quote.
  std::string Name(uint16_t k);
  // The ten values of line k (serving weight never 0).
  std::array<int32_t, 10> Values(uint16_t k);
  // The text of line k as one read returns it (at most 118 characters, the line end
  // as "\n"); empty for a line that the file no longer has.
  std::string Line(uint16_t k);
  // The names of lines 0 to N - 1 in file order.
  std::vector<std::string> Names();
  // The texts of lines 0 to N - 1 as Line() gives them.
  std::vector<std::string> Lines();
  // The snapshot of the file as the current action sees it (at most N reads; fewer when
  // the file has shrunk). Shared, so a list can keep the one its texts are of.
  std::shared_ptr<const CPersonalTable> Table();
  // The recipes of the recipe file beside the personal food file (CRecipeBook::PathBeside),
  // read anew when that file has changed, checked once per user action as the personal food
  // file is; empty when it is missing or cannot be read.
  std::shared_ptr<const CRecipeBook> Recipes();

 private:
  // Reads the file anew when its size or modification time has changed.
  void Refresh();
  bool ReadFile(size_t maxReads);
  const CPersonalTable& Current();

  std::filesystem::path m_path;
  CPersonalFileReader m_fileSystem;
  CPersonalFileReader* m_reader = &m_fileSystem;
  bool m_present = false;
  bool m_checkDue = false;
  bool m_recipesDue = true;
  std::shared_ptr<const CRecipeBook> m_recipes;
  std::optional<CPersonalFileReader::SFacts> m_recipeFacts;
  uint16_t m_count = 0;
  std::shared_ptr<const CPersonalTable> m_table;
  CPersonalFileReader::SFacts m_facts;
};
