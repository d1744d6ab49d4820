/*
 * Edits the personal food file as a list of raw reads, so that what is not edited goes back to
 * disk byte for byte. EditPersonalFoodFile takes the folder lock, loads the file, lets a callback
 * add, change or remove foods, and saves before the lock is released. A food is checked before its
 * line is formed and appended, and edits leave the index of existing lines alone. Load and a
 * successful Save set the stamp that later tells whether the file has changed.
 */
#include "food/personal_food_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/atomic_file.h"
#include "base/byte_hash.h"
#include "base/string_table.h"
#include "food/personal_foods.h"
#include "res/string_ids.h"

namespace fs = std::filesystem;

namespace {

// Characters of one read, less the line end.
constexpr size_t kMaxLineChars = CPersonalFoods::kReadChars - 1;

bool HasBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// The content of a read without its line end.
std::string_view Content(std::string_view bytes) {
  // The line feed goes first, since the carriage return of "\r\n" is last only once it is gone.
  if (!bytes.empty() && bytes.back() == '\n') bytes.remove_suffix(1);
  if (!bytes.empty() && bytes.back() == '\r') bytes.remove_suffix(1);
  return bytes;
}

std::string FieldName(int field) {
  if (field == SPersonalFoodProblem::kName) return StringOrEmpty(IDS_PERSONAL_FIELD_NAME);
  if (field == SPersonalFoodProblem::kServing) return StringOrEmpty(IDS_PERSONAL_FIELD_SERVING);
  // Field 0 is the serving weight and has a text of its own; fields 1 to 9 use the nutrient names,
  // so field 1 gives string 801.
  if (field == 0) return StringOrEmpty(IDS_PERSONAL_FIELD_GRAMS);
  return StringOrEmpty(800 + field);
}

}  // namespace

std::optional<SPersonalFoodProblem> ValidatePersonalFood(const SPersonalFood& food) {
  using P = SPersonalFoodProblem;
  if (food.name.empty() || food.name.find('"') != std::string::npos || HasBreak(food.name))
    return P{P::kName, FormatString(IDS_PERSONAL_BAD_NAME, {FieldName(P::kName)})};
  if (HasBreak(food.serving))
    return P{P::kServing, FormatString(IDS_PERSONAL_BAD_SERVING, {FieldName(P::kServing)})};
  for (int i = 0; i < 10; ++i) {
    const int32_t low = i == 0 ? 1 : 0;
    const int32_t v = food.values[static_cast<size_t>(i)];
    if (v < low || v > CPersonalFoodFile::kMaxValue) {
      return P{
          i, FormatString(IDS_PERSONAL_BAD_VALUE, {FieldName(i), std::to_string(low),
                                                   std::to_string(CPersonalFoodFile::kMaxValue)})};
    }
  }
  // The length is taken from the finished line, so quotes, commas, digits and source count too. A
  // longer line would be split over two reads and no longer be one food.
  if (PersonalFoodLine(food).size() > kMaxLineChars) {
    return P{P::kName,
             FormatString(IDS_PERSONAL_TOO_LONG, {FieldName(P::kName), FieldName(P::kServing),
                                                  std::to_string(kMaxLineChars)})};
  }
  return std::nullopt;
}

std::string PersonalFoodLine(const SPersonalFood& food) {
  std::string line = "\"" + food.name + "\"";
  for (int32_t v : food.values) line += "," + std::to_string(v);
  // An empty serving text leaves no empty field behind: the source, if any, then follows the tenth
  // value directly.
  if (!food.serving.empty()) line += "," + food.serving;
  const std::string source = FoodSourceField(food.source);
  if (!source.empty()) line += "," + source;
  return line;
}

std::string PersonalFoodNameFrom(std::string_view name, const SPersonalFood& rest) {
  std::string out;
  // Quotes and brackets are swapped one for one and line breaks dropped, so the text never grows
  // before it is cut.
  for (char c : name) {
    if (c == '"') {
      out += '\'';
    } else if (c == '[') {
      out += '(';
    } else if (c == ']') {
      out += ')';
    } else if (c != '\r' && c != '\n') {
      out += c;
    }
  }
  SPersonalFood probe = rest;
  probe.name.clear();
  // The probe line has an empty name but keeps its two quotes, so what remains is room for the
  // name alone: a probe of 40 leaves 117 - 40 = 77. The min keeps the unsigned subtraction from
  // wrapping when the rest already fills the line, which gives an empty name.
  const size_t room = kMaxLineChars - std::min(kMaxLineChars, PersonalFoodLine(probe).size());
  if (out.size() > room) out.resize(room);
  while (!out.empty() && (out.back() == ' ' || out.back() == ',')) out.pop_back();
  return out;
}

bool CPersonalFoodFile::Load(const fs::path& path) {
  m_path = path;
  m_lines.clear();
  m_lineEnd = "\n";
  m_stamp = {};
  // Without waiting: a pipe in the file's place must not stall the caller.
  const int fd = OpenForReading(path);
  // Only a file that does not exist counts as empty. Any other failure must be reported, or a save
  // would replace a file whose content was never seen.
  if (fd < 0) return errno == ENOENT;
  std::string bytes;
  struct stat st {};
  // The type is checked on the open descriptor, so it is that of the very file read below.
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  for (char buf[65536]; ok;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    bytes.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  if (!ok) return false;
  // A missing file returned earlier with the default stamp, so it differs from a file that exists
  // but is empty.
  m_stamp = {true, bytes.size(), HashBytes(bytes.data(), bytes.size())};
  std::string_view rest(bytes);
  bool atLineStart = true;
  while (true) {
    // The reads the program counts, with their raw bytes ("\r\n" kept as it was).
    std::string text;
    // A line too long for one read yields several entries. The first does not end its line and the
    // later ones do not start one, so none is whole and Food offers none for editing, yet each
    // keeps its index and bytes.
    const size_t used = ReadPersonalFoodLine(rest, &text);
    if (used == 0) break;
    SLine line{std::string(rest.substr(0, used)), false};
    const bool ends = line.bytes.back() == '\n' || used == rest.size();
    line.wholeLine = atLineStart && ends;
    atLineStart = line.bytes.back() == '\n';
    // The first entry decides the line end given to appended lines, so a file with "\r\n" keeps
    // that style.
    if (m_lines.empty() && line.bytes.size() >= 2 && line.bytes.ends_with("\r\n"))
      m_lineEnd = "\r\n";
    m_lines.push_back(std::move(line));
    rest.remove_prefix(used);
  }
  return true;
}

std::string CPersonalFoodFile::Bytes() const {
  std::string bytes;
  for (const SLine& l : m_lines) bytes += l.bytes;
  return bytes;
}

int CPersonalFoodFile::Save() const {
  const std::string bytes = Bytes();
  // Health data: a file made here is the owner's alone; one that is there keeps its mode.
  const SAtomicWriteResult r = WriteFileAtomically(
      m_path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), 0600);
  // After a failed write the stamp stays that of the last content known to be on disk.
  if (r.Ok()) m_stamp = {true, bytes.size(), HashBytes(bytes.data(), bytes.size())};
  return r.err;
}

SPersonalFoodEdit EditPersonalFoodFile(const fs::path& path,
                                       const std::function<bool(CPersonalFoodFile&)>& edit,
                                       CPersonalFoodFile* file, const SLockWait& wait,
                                       const SPersonalFileStamp* since,
                                       const std::function<int(const CPersonalFoodFile&)>& save) {
  SPersonalFoodEdit r;
  // The lock is taken before the file is read and held until the function returns, so no other
  // holder of it can write between the read and the save.
  CFolderLock lock(path, wait.waitMs, wait.step);
  switch (lock.Error()) {
    case ELockError::kNone:
      break;
    case ELockError::kRefused:
      r.readFailed = true;
      return r;
    case ELockError::kNoFolder:
      r.writeError = ENOENT;
      return r;
    case ELockError::kCancelled:
      r.cancelled = true;
      return r;
    case ELockError::kHeld:
    case ELockError::kCannotMake:
      r.lockReason = LockFailureReason(lock, wait.waitMs);
      return r;
  }
  if (!file->Load(path)) {
    r.readFailed = true;
    return r;
  }
  // Compared before edit runs, so the caller learns of a change even when edit declines to write.
  r.changed = since != nullptr && !(*since == file->Stamp());
  // Declining is no error: Ok() holds while written stays false.
  if (!edit(*file)) return r;
  r.writeError = save ? save(*file) : file->Save();
  r.written = r.writeError == 0;
  return r;
}

bool CPersonalFoodFile::Removed(size_t k) const {
  return k < m_lines.size() && IsRemovedPersonalFoodLine(m_lines[k].bytes);
}

std::optional<SPersonalFood> CPersonalFoodFile::Food(size_t k) const {
  if (k >= m_lines.size() || !m_lines[k].wholeLine || Removed(k)) return std::nullopt;
  const std::string_view content = Content(m_lines[k].bytes);
  // An opening quote followed at once by another is an empty name, which is refused like a name
  // that never closes.
  if (content.size() < 2 || content.front() != '"' || content[1] == '"' ||
      content.find('"', 1) == std::string_view::npos)
    return std::nullopt;
  SPersonalFood food;
  food.name = ParsePersonalFoodName(content);
  food.values = ParsePersonalFoodValues(content);
  food.serving = ParsePersonalFoodServing(content);
  food.source = ParsePersonalFoodSource(content);
  return food;
}

std::vector<size_t> CPersonalFoodFile::EditableLines() const {
  std::vector<size_t> out;
  for (size_t k = 0; k < m_lines.size(); ++k) {
    if (Food(k)) out.push_back(k);
  }
  return out;
}

void CPersonalFoodFile::AppendLine(const std::string& text) {
  // The last line gets its line end first, so the new food starts a line of its own.
  if (!m_lines.empty() && m_lines.back().bytes.back() != '\n') m_lines.back().bytes += m_lineEnd;
  // Marked whole without a new read: Add has checked the length, and the entry before it now ends
  // its line.
  m_lines.push_back({text + m_lineEnd, true});
}

std::optional<size_t> CPersonalFoodFile::Add(const SPersonalFood& food,
                                             SPersonalFoodProblem* problem) {
  if (auto p = ValidatePersonalFood(food)) {
    if (problem) *problem = *p;
    return std::nullopt;
  }
  // Removed lines count towards the limit as well, since they keep their place in the file.
  if (LineCount() >= CPersonalFoods::kMaxLines) {
    if (problem) *problem = {SPersonalFoodProblem::kName, StringOrEmpty(IDS_PERSONAL_FILE_FULL)};
    return std::nullopt;
  }
  AppendLine(PersonalFoodLine(food));
  return m_lines.size() - 1;
}

std::optional<size_t> CPersonalFoodFile::Change(size_t k, const SPersonalFood& food,
                                                SPersonalFoodProblem* problem) {
  const std::optional<SPersonalFood> old = Food(k);
  if (!old) return std::nullopt;
  SPersonalFood changed = food;
  // Only a food that brings no source of its own inherits one; with any value altered the old
  // source no longer describes it.
  if (changed.source.kind == SFoodSource::EKind::kNone && changed.values == old->values)
    changed.source = old->source;
  // An unchanged food keeps its line, so saving it again does not lengthen the file.
  if (*old == changed) return k;
  // Added before the old line is removed: if the new food is refused, the old one stays as it was.
  // On success the caller must go on with the returned index, as k is now a removed line.
  const std::optional<size_t> added = Add(changed, problem);
  if (added) Remove(k);
  return added;
}

bool CPersonalFoodFile::Remove(size_t k) {
  // Food has made sure that the first byte is the opening quote, so one byte is overwritten and
  // the length stays the same. A second call for the same line returns false.
  if (!Food(k)) return false;
  m_lines[k].bytes[0] = kRemovedMark;
  return true;
}
