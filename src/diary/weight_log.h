#pragma once
// CWeightLog: the weights of the diary, one a date, as the CSV file "weight.csv" of the diary
// folder holds them.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "day/day_file.h"
#include "day/day_file_lock.h"
#include "diary/day_date.h"

// What a scale can say of a person; values outside are typing errors.
inline constexpr double kMinWeightKg = 20;
inline constexpr double kMaxWeightKg = 400;
inline constexpr double kMinBodyFatPercent = 1;
inline constexpr double kMaxBodyFatPercent = 80;
inline constexpr double kMinWaistCm = 30;
inline constexpr double kMaxWaistCm = 300;

inline constexpr char kWeightLogName[] = "weight.csv";
inline constexpr char kWeightLogHeader[] = "date,weight_kg,body_fat_percent,waist_cm,note";

struct SWeightEntry {
  SDayDate date;
  double kg = 0;
  std::optional<double> fatPercent;
  std::optional<double> waistCm;
  std::string note;
  bool operator==(const SWeightEntry&) const = default;
};

enum class EWeightLineError {
  kFields,     // fewer than a date and a weight, or a quote left open at the line's end
  kDate,       // not a date of the calendar
  kWeight,     // not a number, or outside kMinWeightKg..kMaxWeightKg
  kBodyFat,    // not a number, or outside its range
  kWaist,      // not a number, or outside its range
  kSecondDay,  // a second weight for a date already read
};

struct SUnreadWeightLine {
  int line;  // from 1, where the record starts
  EWeightLineError error;
};

// The file as records in date order. A record it reads keeps its bytes until it is changed,
// and a line it cannot read stays after the record it followed, byte for byte, so an edit
// changes only the line it edits. A second weight for a date stays after the first until the
// date is set or removed, which settles it.
class CWeightLog {
 public:
  // Never fails: what cannot be read is kept and listed in Unread().
  static CWeightLog Parse(std::string_view bytes);
  // The file's bytes: a header for a new file, the records by date, the unread lines kept.
  std::string Bytes() const;

  const std::vector<SWeightEntry>& Entries() const { return m_entries; }
  const std::vector<SUnreadWeightLine>& Unread() const { return m_unread; }
  const SWeightEntry* Find(SDayDate date) const;

  // Records entry for its date as written (AsWritten); the entry it replaced.
  std::optional<SWeightEntry> Set(const SWeightEntry& entry);
  // Takes the weight of date out; what was there, if anything.
  std::optional<SWeightEntry> Remove(SDayDate date);

  // The entries from..to, both included.
  std::vector<SWeightEntry> Between(SDayDate from, SDayDate to) const;

 private:
  std::string m_head;                   // bytes before the first record: header, blank lines
  std::vector<SWeightEntry> m_entries;  // by date
  std::vector<std::string> m_raw;       // each entry's record as read, empty once changed
  std::vector<std::string> m_seconds;   // other weights of each record's date, as read
  std::vector<std::string> m_after;     // the unread lines that followed each record
  std::vector<SUnreadWeightLine> m_unread;
  std::string m_lineEnd = "\r\n";  // RFC 4180's, unless the file uses another
  bool m_new = true;               // no bytes read: the file gets a header
};

// "weight.csv: lines 4, 9 cannot be read; they are kept as they are.", said once for all of
// them; empty when every line was read.
std::string UnreadLinesText(const CWeightLog& log, const std::string& file);

// The entry as the log writes it and reads it back: numbers to three decimals, the note on one
// line.
SWeightEntry AsWritten(const SWeightEntry& e);

// A weight entry as one CSV record (without its line end).
std::string WeightRecord(const SWeightEntry& e);

// The weight log of a diary folder.
std::filesystem::path WeightLogPath(const std::filesystem::path& diary);

// Reads the log; a file that is not there is an empty log.
EDayFileError LoadWeightLog(const std::filesystem::path& path, CWeightLog* log);

// Outcome of an edit of the log: the error, whether it came while writing.
// As a day's edit goes, the folder's lock included.
using SWeightEditResult = SDayEditResult;

// Reads the log of the diary folder under the folder's lock, lets edit change it and writes it
// atomically before the lock goes; edit returning false writes nothing.
SWeightEditResult EditWeightLog(const std::filesystem::path& diary,
                                const std::function<bool(CWeightLog&)>& edit,
                                const SLockWait& wait = {});

// A number as the log writes it: at most three decimals, no trailing zeros ("81.4").
std::string WeightNumberText(double v);
