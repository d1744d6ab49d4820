#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "day/day.h"

// Largest number of entries a day file can hold: the stream's object numbers must stay
// below 0x7FFF.
inline constexpr size_t kMaxDayEntries = 32764;
// Size of the largest day a reader accepts; bytes beyond it can only be trailing bytes.
// A file may repeat the 15-byte class record before any entry (each record takes a
// number of its own), so the longest day alternates the two and is longer than the
// longest one the writer makes.
inline constexpr size_t kMaxStreamNumbers = kMaxDayEntries + 1;
inline constexpr size_t kMaxDayFileBytes =
    12 + 6 * (kMaxStreamNumbers - kMaxStreamNumbers / 2) + 9 * (kMaxStreamNumbers / 2);

enum class EDayFileError {
  kNone,
  kFormat,        // damaged or short file, bad tag, class, schema, too many entries
  kNotFound,      // file or path not found
  kAccessDenied,  // read-only, no permission, locked
  kDiskFull,
  kIo,            // other input/output error
  kOpenForWrite,  // any other failure creating the file for writing
  kOther,         // any other failure
};

// Serializes six meals; kFormat when the day holds more than kMaxDayEntries entries
// (out is then left empty).
EDayFileError WriteDayBytes(const CDay& day, std::vector<uint8_t>* out);
// Reads six meals from bytes; trailing bytes are ignored. On error the day is empty.
EDayFileError ReadDayBytes(const uint8_t* data, size_t size, CDay* day);

// What a day file held when it was read or written, so that a change by someone else
// (orvanel-cli, a sync tool) can be told later: its size and a hash of its bytes (as far
// as a reader reads them). A bare touch is no change.
struct SDayFileStamp {
  bool exists = false;
  uint64_t size = 0;
  uint64_t hash = 0;
  bool operator==(const SDayFileStamp&) const = default;
};

// Whole-file forms. Saving writes a temporary file beside the target and renames it
// over the target only after every byte is written and flushed; on failure the old file
// is untouched and no temporary file remains. Loading reads only a regular file (a pipe or
// a device is kNotFound, a folder kOther, before any read) and leaves the day empty on error.
// Both stamp the bytes they read or wrote when asked to.
EDayFileError LoadDayFile(const std::filesystem::path& path, CDay* day,
                          SDayFileStamp* stamp = nullptr);
EDayFileError SaveDayFile(const std::filesystem::path& path, const CDay& day,
                          SDayFileStamp* stamp = nullptr);
// The stamp of the file as it is now; one that is not there or cannot be read is a stamp
// of no file.
SDayFileStamp StampDayFile(const std::filesystem::path& path);

// Day totals of a file: zeros when it cannot be opened or read.
CNutrients DayTotalsOfFile(CPersonalFoods& personal, const std::filesystem::path& path);

// Maps an errno value onto the situations above. creating: the failure happened while
// creating the file for writing (an unknown error then means an invalid name).
EDayFileError DayFileErrorFromErrno(int err, bool creating = false);

// The message shown for an error, "%1" replaced by the path; empty for kNone.
std::string DayFileErrorMessage(EDayFileError e, bool saving, const std::string& path);
