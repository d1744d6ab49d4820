#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The user's own foods, one per line of "userfood.txt"; line k is food 691 + k.
// The line count is fixed when the file is opened; every read sees the file's
// current content.
class CPersonalFoods {
 public:
  static constexpr const char* kFileName = "userfood.txt";
  // Largest line count whose food indexes still fit in 16 bits.
  static constexpr uint16_t kMaxLines = 64844;
  static constexpr int kReadChars = 118;

  // The process-wide database, opened at start-up.
  static CPersonalFoods& Instance();

  // Opens and counts the file; absent when it cannot be opened.
  void Open(const std::filesystem::path& path = kFileName);
  void Close();

  bool Present() const { return m_present; }
  uint16_t Count() const { return m_count; }

  // Name of line k: the text between the first character and the next double quote.
  std::string Name(uint16_t k);
  // The ten values of line k (serving weight never 0).
  std::array<int32_t, 10> Values(uint16_t k);
  // The raw text of line k as one read returns it (at most 118 characters).
  std::string Line(uint16_t k);

 private:
  void Reindex();

  std::filesystem::path m_path;
  bool m_present = false;
  uint16_t m_count = 0;
  // Start offset of each read; rebuilt when the file's size or time changes.
  std::vector<uint64_t> m_offsets;
  uint64_t m_indexedSize = 0;
  int64_t m_indexedTime = 0;
  bool m_indexed = false;
};

// Parses one line of the personal food file into its ten values.
std::array<int32_t, 10> ParsePersonalFoodValues(const std::string& line);
// The name part of one line.
std::string ParsePersonalFoodName(const std::string& line);
