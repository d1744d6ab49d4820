#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/folder_lock.h"
#include "food/food_source.h"
#include "food/personal_table.h"

// What the file held when it was read or written: its size and a hash of its bytes, so
// that a change by another program can be told (a bare touch is none).
struct SPersonalFileStamp {
  bool exists = false;
  uint64_t size = 0;
  uint64_t hash = 0;
  bool operator==(const SPersonalFileStamp&) const = default;
};

// A personal food as the editor shows it: its name, serving text and the ten values of
// one serving (serving grams first, then energy to calcium, in whole display units), and
// where it came from (a survey food, a recipe, or typed by hand).
struct SPersonalFood {
  std::string name;
  std::string serving;
  std::array<int32_t, 10> values{};
  SFoodSource source;

  bool operator==(const SPersonalFood&) const = default;
};

// What is wrong with a food, and the field to put right: -1 name, -2 serving text,
// 0-9 a value.
struct SPersonalFoodProblem {
  static constexpr int kName = -1;
  static constexpr int kServing = -2;
  int field = 0;
  std::string message;
};

// Changes the personal food file in place of a text editor. A saved day names a personal
// food by its line, so no line ever moves: a new food is appended; a changed food is
// appended anew and its old line marked removed; a removed line keeps its name and values
// (days that use it keep their food and totals) and only leaves the lists. Lines the
// program cannot read are kept byte for byte. The file is written atomically.
class CPersonalFoodFile {
 public:
  // A removed line starts with this in place of its opening quote; read as the file's
  // format says, its name and values stay what they were.
  static constexpr char kRemovedMark = kRemovedPersonalFoodMark;
  static constexpr int32_t kMaxValue = 32767;

  // Reads the file; a missing file is an empty one. False when it exists but cannot be
  // read or is no regular file (a pipe, a device, a folder).
  bool Load(const std::filesystem::path& path);
  // Writes the file atomically (a file it makes is the owner's alone); errno of the
  // failure, 0 on success.
  int Save() const;
  // The file as Load read it or Save last wrote it.
  const SPersonalFileStamp& Stamp() const { return m_stamp; }

  const std::filesystem::path& Path() const { return m_path; }
  // The file's bytes as they would be written.
  std::string Bytes() const;
  // Lines as the program counts them (one per read of at most 118 characters).
  size_t LineCount() const { return m_lines.size(); }
  // The food of line k when the editor can change it: a whole line that opens with a
  // quote, closes its name and is not removed.
  std::optional<SPersonalFood> Food(size_t k) const;
  bool Removed(size_t k) const;
  // The lines the editor lists, in file order.
  std::vector<size_t> EditableLines() const;

  // Each returns the line of the food, or nothing (with the problem) when it is not valid.
  std::optional<size_t> Add(const SPersonalFood& food, SPersonalFoodProblem* problem = nullptr);
  // A changed food whose values stay keeps the source of its old line: the values still are
  // that food's.
  std::optional<size_t> Change(size_t k, const SPersonalFood& food,
                               SPersonalFoodProblem* problem = nullptr);
  bool Remove(size_t k);

 private:
  struct SLine {
    std::string bytes;  // as read, line end included
    bool wholeLine = false;
  };
  void AppendLine(const std::string& text);

  std::filesystem::path m_path;
  std::vector<SLine> m_lines;
  std::string m_lineEnd = "\n";
  mutable SPersonalFileStamp m_stamp;
};

// What an edit of the personal food file came to.
struct SPersonalFoodEdit {
  bool readFailed = false;  // the file is there but could not be read, or is no file
  int writeError = 0;       // errno of the write
  bool cancelled = false;   // the wait for the lock was given up
  std::string lockReason;   // why the folder's lock was not had
  bool changed = false;     // the file was no longer what `since` said
  bool written = false;
  bool Ok() const { return !readFailed && writeError == 0 && !cancelled && lockReason.empty(); }
};

// Changes the personal food file as it is now: under the lock of its folder (which its
// recipe file shares) it is read into *file, edit changes that, and when edit returns true
// it is written (by save, when given: a recipe writes its own file too) before the lock
// goes. So no writer ever puts back a copy older than the file, and a line added meanwhile
// keeps its place. since: the stamp of the copy the caller shows; the result says whether
// the file had changed from it.
SPersonalFoodEdit EditPersonalFoodFile(
    const std::filesystem::path& path, const std::function<bool(CPersonalFoodFile&)>& edit,
    CPersonalFoodFile* file, const SLockWait& wait = {}, const SPersonalFileStamp* since = nullptr,
    const std::function<int(const CPersonalFoodFile&)>& save = {});

// The problem of a food, if any: the name must be non-empty and hold no double quote or
// line break, the serving text no line break, serving grams 1 to 32767 and every other
// value 0 to 32767, and the whole line must fit in one read (117 characters).
std::optional<SPersonalFoodProblem> ValidatePersonalFood(const SPersonalFood& food);
// The line of a food in the file's format, without its line end: its source, if any, last.
std::string PersonalFoodLine(const SPersonalFood& food);
// A survey name made fit for a personal food: no double quotes, "[" or line breaks,
// and cut to leave room for a serving of the given text in one line.
std::string PersonalFoodNameFrom(std::string_view name, const SPersonalFood& rest);
