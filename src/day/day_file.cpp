/*
 * Converts a day to and from the bytes of a day file, and loads, saves and stamps such files. The
 * format is six meals, each a count word followed by its entries; the first entry of the file also
 * carries a class record that later entries refer to by number. ReadMeals and WriteDayBytes must
 * number objects alike, which CStreamNumbering ensures. File functions pass bytes through these
 * two and turn errno values into EDayFileError, which DayFileErrorMessage words for the user.
 */
#include "day/day_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bitset>
#include <cerrno>
#include <cstring>

#include "base/atomic_file.h"
#include "base/byte_hash.h"
#include "base/string_table.h"
#include "res/string_ids.h"

namespace fs = std::filesystem;

namespace {

// This value also has kClassTagBit set, so a reader must test for it before treating a tag as a
// class reference.
constexpr uint16_t kNewClassTag = 0xFFFF;
constexpr uint16_t kClassTagBit = 0x8000;
constexpr uint16_t kFoodSchema = 0;
constexpr char kFoodClassName[] = "CFood";
constexpr size_t kFoodClassNameLength = sizeof kFoodClassName - 1;
constexpr uint16_t kMaxClassNameLength = 63;
// Tag, schema and name length take 2 bytes each, the name 5, food and grams 2 each: 15. A later
// record has just tag, food and grams: 6.
constexpr size_t kFirstRecordBytes = 15;
constexpr size_t kLaterRecordBytes = 6;

// Object numbers of one stream, shared by writer and reader: 0 is no object, the
// counter starts at 1 and every class record and every entry takes the next number.
// Numbers must stay below 0x7FFF so that a tag can still address them.
class CStreamNumbering {
 public:
  static constexpr uint16_t kLimit = 0x7FFE;

  // The next number, or false when the counter would pass the limit.
  bool Take(uint16_t* number) {
    // The last number handed out is 0x7FFD, or 32765. One goes to the class record, which leaves
    // 32764 entries.
    if (m_next >= kLimit) return false;
    *number = m_next++;
    return true;
  }
  // How many numbers are still free.
  size_t Left() const { return kLimit - m_next; }

 private:
  uint16_t m_next = 1;
};

static_assert(CStreamNumbering::kLimit - 2 == kMaxDayEntries,
              "the class record and every entry take one number each");

// Low byte first, whatever the machine's byte order: 0x1234 is written as 34 12.
void PutWord(std::vector<uint8_t>* out, uint16_t w) {
  out->push_back(static_cast<uint8_t>(w & 0xFF));
  out->push_back(static_cast<uint8_t>(w >> 8));
}

// Reads from memory it does not own, so pointers given by Bytes last only as long as that buffer.
// A read that does not fit returns false and leaves the position where it was.
class CByteReader {
 public:
  CByteReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
  size_t Left() const { return m_size - m_pos; }
  bool Word(uint16_t* w) {
    if (Left() < 2) return false;
    *w = static_cast<uint16_t>(m_data[m_pos] | (m_data[m_pos + 1] << 8));
    m_pos += 2;
    return true;
  }
  bool Bytes(size_t n, const uint8_t** p) {
    if (Left() < n) return false;
    *p = m_data + m_pos;
    m_pos += n;
    return true;
  }

 private:
  const uint8_t* m_data;
  size_t m_size;
  size_t m_pos = 0;
};

// Reads the six meals; false on any format error.
bool ReadMeals(CByteReader& in, CDay* day) {
  CStreamNumbering numbering;
  std::bitset<0x8000> isClass;  // numbers that stand for the entry class
  bool classSeen = false;
  for (int m = 0; m < kMealCount; ++m) {
    uint16_t count = 0;
    if (!in.Word(&count)) return false;
    // Checked before anything is allocated: every record takes at least six bytes (the
    // first of the file fifteen) and one number (the first two).
    const bool needClass = !classSeen && count > 0;
    // With no class seen yet, a count of 3 needs 3 * 6 + 9 = 27 bytes and 4 numbers. This is a
    // lower bound: a file may repeat the class record, so the reads in the loop still check for
    // themselves.
    const size_t minBytes =
        count * kLaterRecordBytes + (needClass ? kFirstRecordBytes - kLaterRecordBytes : 0);
    if (minBytes > in.Left() || count + (needClass ? 1u : 0u) > numbering.Left()) return false;
    std::vector<CFood>& entries = day->Meal(m).Entries();
    entries.reserve(count);
    for (uint16_t i = 0; i < count; ++i) {
      uint16_t tag = 0, number = 0;
      if (!in.Word(&tag)) return false;
      if (tag == kNewClassTag) {
        uint16_t schema = 0, length = 0;
        const uint8_t* name = nullptr;
        if (!in.Word(&schema) || !in.Word(&length) || length > kMaxClassNameLength ||
            !in.Bytes(length, &name))
          return false;
        if (length != kFoodClassNameLength ||
            std::memcmp(name, kFoodClassName, kFoodClassNameLength) != 0 || schema != kFoodSchema ||
            !numbering.Take(&number))
          return false;
        // A repeated class record gets a number of its own, and later tags may use either one.
        isClass.set(number);
        classSeen = true;
      } else if ((tag & kClassTagBit) == 0 || !isClass.test(tag & ~kClassTagBit)) {
        return false;
      }
      uint16_t food = 0, grams = 0;
      // This also runs after a class record, because the first entry's fields follow directly. The
      // entry takes its number after the class, in the order the writer uses.
      if (!in.Word(&food) || !in.Word(&grams) || !numbering.Take(&number)) return false;
      entries.emplace_back(food, grams);
    }
  }
  // Bytes left over after the last meal are not an error.
  return true;
}

}  // namespace

EDayFileError WriteDayBytes(const CDay& day, std::vector<uint8_t>* out) {
  out->clear();
  // The cap only bounds the reservation; a day with too many entries is refused in the loop below.
  const size_t total = std::min(day.EntryCount(), kMaxDayEntries);
  out->reserve(2 * kMealCount +
               (total > 0 ? kFirstRecordBytes + kLaterRecordBytes * (total - 1) : 0));
  CStreamNumbering numbering;
  uint16_t foodClass = 0;
  for (int m = 0; m < kMealCount; ++m) {
    const CMeal& meal = day.Meal(m);
    // The cast cannot shorten a count in a successful result: a meal too big for a word runs out
    // of numbers first, and the output is then cleared.
    PutWord(out, static_cast<uint16_t>(meal.Count()));
    for (const CFood& f : meal.Entries()) {
      uint16_t number = 0;
      // Zero means that no class record has been written yet. It goes before the day's first
      // entry, whichever meal that is in, and later entries carry the tag 0x8001.
      if (foodClass == 0) {
        numbering.Take(&foodClass);  // always 1: nothing precedes the first class record
        PutWord(out, kNewClassTag);
        PutWord(out, kFoodSchema);
        PutWord(out, static_cast<uint16_t>(kFoodClassNameLength));
        out->insert(out->end(), kFoodClassName, kFoodClassName + kFoodClassNameLength);
      } else {
        PutWord(out, static_cast<uint16_t>(kClassTagBit | foodClass));
      }
      if (!numbering.Take(&number)) {
        out->clear();
        return EDayFileError::kFormat;
      }
      PutWord(out, f.Food());
      PutWord(out, f.Grams());
    }
  }
  return EDayFileError::kNone;
}

EDayFileError ReadDayBytes(const uint8_t* data, size_t size, CDay* day) {
  day->Clear();
  CByteReader in(data, size);
  if (!ReadMeals(in, day)) {
    // Meals read before the error are dropped, so a caller never sees part of a day.
    day->Clear();
    return EDayFileError::kFormat;
  }
  return EDayFileError::kNone;
}

namespace {

// The size is that of the whole file, while the hash covers just the bytes read, so growth past
// the read limit still changes the stamp.
SDayFileStamp StampOf(uint64_t size, const uint8_t* data, size_t have) {
  return {true, size, HashBytes(data, have)};
}

// The bytes of a day file that a reader can use, and the file's size.
EDayFileError ReadDayFileBytes(const fs::path& path, std::vector<uint8_t>* bytes,
                               uint64_t* fileSize) {
  const int fd = OpenForReading(path);
  if (fd < 0) return DayFileErrorFromErrno(errno);
  // Day files are regular files: a pipe or a device would block or never end.
  struct stat st {};
  // The check is made on the open descriptor, so it describes the very file that is read next.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return S_ISDIR(st.st_mode) ? EDayFileError::kOther : EDayFileError::kNotFound;
  }
  *fileSize = static_cast<uint64_t>(st.st_size);
  // Nothing past the largest day can matter, so no more is read however big the file.
  bytes->resize(std::min(kMaxDayFileBytes, static_cast<size_t>(st.st_size)));
  size_t have = 0;
  int err = 0;
  // A read may return fewer bytes than asked, so it repeats until the buffer is full. An
  // interrupted read is retried; 0 means the file has shrunk since fstat, and what arrived is
  // kept.
  while (have < bytes->size()) {
    const ssize_t n = ::read(fd, bytes->data() + have, bytes->size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) err = errno;
    if (n <= 0) break;
    have += static_cast<size_t>(n);
  }
  ::close(fd);
  bytes->resize(have);
  return DayFileErrorFromErrno(err);
}

}  // namespace

EDayFileError LoadDayFile(const fs::path& path, CDay* day, SDayFileStamp* stamp) {
  day->Clear();
  std::vector<uint8_t> bytes;
  uint64_t size = 0;
  if (EDayFileError e = ReadDayFileBytes(path, &bytes, &size); e != EDayFileError::kNone) return e;
  // An empty file fails on the first count word and is therefore a format error, not an empty day.
  const EDayFileError e = ReadDayBytes(bytes.data(), bytes.size(), day);
  // The stamp comes from the very bytes that were parsed, so a change to the file in between
  // cannot slip in. On failure *stamp is left alone.
  if (stamp != nullptr && e == EDayFileError::kNone)
    *stamp = StampOf(size, bytes.data(), bytes.size());
  return e;
}

EDayFileError SaveDayFile(const fs::path& path, const CDay& day, SDayFileStamp* stamp) {
  std::vector<uint8_t> bytes;
  // Encoding comes first, so a day that cannot be encoded fails before the target is touched.
  if (EDayFileError e = WriteDayBytes(day, &bytes); e != EDayFileError::kNone) return e;
  const SAtomicWriteResult r = WriteFileAtomically(path, bytes.data(), bytes.size());
  if (stamp != nullptr && r.Ok()) *stamp = StampOf(bytes.size(), bytes.data(), bytes.size());
  return DayFileErrorFromErrno(r.err, r.creating);
}

// The bytes are not parsed, so a malformed file gets a stamp too. A file that cannot be read gives
// the default stamp.
SDayFileStamp StampDayFile(const fs::path& path) {
  std::vector<uint8_t> bytes;
  uint64_t size = 0;
  if (ReadDayFileBytes(path, &bytes, &size) != EDayFileError::kNone) return {};
  return StampOf(size, bytes.data(), bytes.size());
}

CNutrients DayTotalsOfFile(CPersonalFoods& personal, const fs::path& path) {
  CDay day;
  // A file that does not load gives the same totals as a day without entries; use LoadDayFile
  // where the difference matters.
  if (LoadDayFile(path, &day) != EDayFileError::kNone) return CNutrients();
  return day.Totals(personal);
}

EDayFileError DayFileErrorFromErrno(int err, bool creating) {
  switch (err) {
    case 0:
      return EDayFileError::kNone;
    case ENOENT:
    case ENOTDIR:
      return EDayFileError::kNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return EDayFileError::kAccessDenied;
    case ENOSPC:
    case EDQUOT:
      return EDayFileError::kDiskFull;
    case EIO:
    case EMFILE:
    case ENFILE:
    case EBADF:
    case ESPIPE:
    case EFBIG:
    case EMLINK:
    case ENXIO:
    case EOVERFLOW:
      return EDayFileError::kIo;
    default:
      // Codes not listed depend on whether the file was being created. ENAMETOOLONG while creating
      // becomes kOpenForWrite, which DayFileErrorMessage words as an invalid file name when
      // saving.
      return creating ? EDayFileError::kOpenForWrite : EDayFileError::kOther;
  }
}

// saving must match the operation that failed, because the same error has different texts for
// reading and writing. kNone gives an empty string.
std::string DayFileErrorMessage(EDayFileError e, bool saving, const std::string& path) {
  int id = 0;
  switch (e) {
    case EDayFileError::kNone:
      return {};
    case EDayFileError::kFormat:
      id = IDS_UNEXPECTED_FILE_FORMAT;
      break;
    case EDayFileError::kNotFound:
      id = IDS_FILE_NOT_FOUND;
      break;
    case EDayFileError::kAccessDenied:
      id = saving ? IDS_WRITE_ACCESS_DENIED : IDS_READ_ACCESS_DENIED;
      break;
    case EDayFileError::kDiskFull:
      id = IDS_DISK_FULL;
      break;
    case EDayFileError::kIo:
      id = saving ? IDS_WRITE_ERROR : IDS_READ_ERROR;
      break;
    case EDayFileError::kOpenForWrite:
      id = saving ? IDS_INVALID_FILENAME : IDS_FAILED_TO_OPEN_DOC;
      break;
    case EDayFileError::kOther:
      id = saving ? IDS_FAILED_TO_SAVE_DOC : IDS_FAILED_TO_OPEN_DOC;
      break;
  }
  return FormatString(id, {path});
}
