#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The user's own foods, one per line of "userfood.txt"; line k is food 691 + k.
// The line count is fixed when the file is opened; every read sees the file's
// current content.
class CPersonalFoods {
 public:
  // What the personal food list says when the file was not there at start-up.
  static constexpr const char* kFileName = "userfood.txt";
  // Largest line count whose food indexes still fit in 16 bits.
  static constexpr uint16_t kMaxLines = 64844;
  // A read takes at most this many characters ("\r\n" counts as one).
  static constexpr int kReadChars = 118;

  CPersonalFoods() = default;
  ~CPersonalFoods();
  CPersonalFoods(const CPersonalFoods&) = delete;
  CPersonalFoods& operator=(const CPersonalFoods&) = delete;

  // The running session's database (see base/session_parts.h), opened at start-up.
  static CPersonalFoods& Instance();

  // Opens and counts the file; absent when it cannot be opened.
  void Open(const std::filesystem::path& path = kFileName);
  void Close();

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
  // The names of lines 0 to N - 1 in file order, read in one pass.
  std::vector<std::string> Names();
  // The texts of lines 0 to N - 1 as Line() gives them, read in one pass.
  std::vector<std::string> Lines();
  // Changes whenever the file is opened or re-indexed, so that a copy of its content
  // kept elsewhere knows when it is stale.
  uint64_t Generation();

 private:
  // Re-opens and re-indexes when the file's size or modification time has changed.
  void Refresh();
  void Reindex(size_t maxReads);
  bool ReadAt(uint64_t offset, size_t bytes, std::string* out);

  std::filesystem::path m_path;
  std::FILE* m_file = nullptr;
  bool m_present = false;
  uint16_t m_count = 0;
  // Start offset of each read, and one past the end of the last read.
  std::vector<uint64_t> m_offsets;
  uint64_t m_indexedSize = 0;
  int64_t m_indexedTime = 0;
  uint64_t m_generation = 0;
};

// One read from the start of bytes as the file is read in text mode: the characters up
// to and including the next line end, at most 118 of them. Returns the bytes it
// consumed (0 at the end) and, when text is given, the characters with "\r\n" as "\n".
size_t ReadPersonalFoodLine(std::string_view bytes, std::string* text = nullptr);
// Parses one line of the personal food file into its ten values.
std::array<int32_t, 10> ParsePersonalFoodValues(std::string_view line);
// The name part of one line.
std::string ParsePersonalFoodName(std::string_view line);
