#include "diary/weight_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "base/atomic_file.h"
#include "base/csv_text.h"
#include "base/string_table.h"
#include "day/day_file_lock.h"
#include "res/string_ids.h"

namespace {

// One line of the file: its bytes (with the line end) and its fields, or nothing when a quote
// is left open.
struct SRecord {
  std::string_view bytes;
  std::optional<std::vector<std::string>> fields;
};

// Reads the line at pos as a record of RFC 4180 fields (quoted fields may hold commas and
// doubled quotes). A record is one line: a quote still open at the line's end makes that line
// unreadable, so one stray quote never joins the lines after it into its record.
SRecord NextRecord(std::string_view all, size_t pos, size_t* next) {
  const size_t eol = all.find('\n', pos);
  *next = eol == std::string_view::npos ? all.size() : eol + 1;
  SRecord r{all.substr(pos, *next - pos), std::nullopt};
  std::string_view line = r.bytes;
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  // Every carriage return at the end, or a line end added after the file's last line would
  // change its last field.
  while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::vector<std::string> fields(1);
  bool quoted = false, wasQuoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c != '"') {
        fields.back() += c;
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"' && !wasQuoted &&
               fields.back().find_first_not_of(" \t") == std::string::npos) {
      fields.back().clear();
      quoted = wasQuoted = true;
    } else if (c == ',') {
      fields.emplace_back();
      wasQuoted = false;
    } else {
      fields.back() += c;
    }
  }
  if (!quoted) r.fields = std::move(fields);
  return r;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// A number in range; nothing for any other text. Empty text is absent (*present false).
bool ReadNumber(std::string_view text, double lo, double hi, std::optional<double>* out) {
  text = Trimmed(text);
  out->reset();
  if (text.empty()) return true;
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) || v < lo ||
      v > hi)
    return false;
  *out = v;
  return true;
}

bool Blank(std::string_view bytes) {
  return bytes.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

bool IsHeader(const std::vector<std::string>& fields) {
  std::string_view first = fields.front();
  if (first.substr(0, 3) == "\xEF\xBB\xBF") first.remove_prefix(3);  // a spreadsheet's BOM
  first = Trimmed(first);
  return first.size() == 4 && std::tolower(static_cast<unsigned char>(first[0])) == 'd' &&
         std::tolower(static_cast<unsigned char>(first[1])) == 'a' &&
         std::tolower(static_cast<unsigned char>(first[2])) == 't' &&
         std::tolower(static_cast<unsigned char>(first[3])) == 'e';
}

std::optional<EWeightLineError> ReadEntry(const std::vector<std::string>& f, SWeightEntry* e) {
  if (f.size() < 2) return EWeightLineError::kFields;
  const auto date = ParseIsoDate(Trimmed(f[0]));
  if (!date) return EWeightLineError::kDate;
  e->date = *date;
  std::optional<double> kg;
  if (!ReadNumber(f[1], kMinWeightKg, kMaxWeightKg, &kg) || !kg) return EWeightLineError::kWeight;
  e->kg = *kg;
  if (f.size() > 2 && !ReadNumber(f[2], kMinBodyFatPercent, kMaxBodyFatPercent, &e->fatPercent))
    return EWeightLineError::kBodyFat;
  if (f.size() > 3 && !ReadNumber(f[3], kMinWaistCm, kMaxWaistCm, &e->waistCm))
    return EWeightLineError::kWaist;
  if (f.size() > 4) e->note = f[4];
  return std::nullopt;
}

std::string OneLine(std::string s) {
  std::replace_if(
      s.begin(), s.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return s;
}

bool EndsLine(const std::string& s) { return !s.empty() && s.back() == '\n'; }

}  // namespace

std::string WeightNumberText(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

SWeightEntry AsWritten(const SWeightEntry& e) {
  auto written = [](double v) {
    const std::string text = WeightNumberText(v);
    double back = v;
    std::from_chars(text.data(), text.data() + text.size(), back);
    return back;
  };
  SWeightEntry w = e;
  w.kg = written(e.kg);
  if (w.fatPercent) w.fatPercent = written(*w.fatPercent);
  if (w.waistCm) w.waistCm = written(*w.waistCm);
  w.note = OneLine(e.note);
  return w;
}

std::string WeightRecord(const SWeightEntry& e) {
  std::string s = IsoDateText(e.date) + "," + WeightNumberText(e.kg) + ",";
  if (e.fatPercent) s += WeightNumberText(*e.fatPercent);
  s += ",";
  if (e.waistCm) s += WeightNumberText(*e.waistCm);
  s += ",";
  // A note is the person's own text: on one line, as every record is, and quoted whenever a
  // spreadsheet would read it otherwise.
  std::string note = e.note;
  std::replace_if(
      note.begin(), note.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return s + CsvQuoted(note);
}

CWeightLog CWeightLog::Parse(std::string_view all) {
  CWeightLog log;
  log.m_new = all.empty();
  struct SGroup {
    SWeightEntry entry;
    std::string raw, seconds, after;
  };
  std::vector<SGroup> groups;
  bool first = true;
  int line = 1;
  for (size_t pos = 0; pos < all.size();) {
    size_t next = pos;
    const SRecord r = NextRecord(all, pos, &next);
    const int at = line;
    ++line;
    pos = next;
    std::string& keep = groups.empty() ? log.m_head : groups.back().after;
    if (first && r.bytes.size() >= 2 && r.bytes.substr(r.bytes.size() - 2) == "\r\n")
      log.m_lineEnd = "\r\n";
    else if (first && !r.bytes.empty() && r.bytes.back() == '\n')
      log.m_lineEnd = "\n";
    const bool wasFirst = first;
    first = false;
    if (Blank(r.bytes)) {
      keep += r.bytes;
      continue;
    }
    if (!r.fields) {
      keep += r.bytes;
      log.m_unread.push_back({at, EWeightLineError::kFields});
      continue;
    }
    if (wasFirst && IsHeader(*r.fields)) {
      keep += r.bytes;
      continue;
    }
    SGroup g;
    if (const auto e = ReadEntry(*r.fields, &g.entry)) {
      keep += r.bytes;
      log.m_unread.push_back({at, *e});
      continue;
    }
    const auto same = std::find_if(groups.begin(), groups.end(),
                                   [&](const SGroup& o) { return o.entry.date == g.entry.date; });
    if (same != groups.end()) {
      // Kept with the weight that holds the date, so that it stays the second one.
      same->seconds += r.bytes;
      log.m_unread.push_back({at, EWeightLineError::kSecondDay});
      continue;
    }
    g.raw = std::string(r.bytes);
    groups.push_back(std::move(g));
  }
  // A file edited by hand may be out of order; each record takes the lines after it along.
  std::stable_sort(groups.begin(), groups.end(),
                   [](const SGroup& a, const SGroup& b) { return a.entry.date < b.entry.date; });
  for (SGroup& g : groups) {
    log.m_entries.push_back(std::move(g.entry));
    log.m_raw.push_back(std::move(g.raw));
    log.m_seconds.push_back(std::move(g.seconds));
    log.m_after.push_back(std::move(g.after));
  }
  return log;
}

std::string CWeightLog::Bytes() const {
  std::string out = m_head;
  if (m_new && !m_entries.empty()) out = kWeightLogHeader + m_lineEnd;
  // Every piece but the file's last ends its line, so that the next one starts a new one.
  auto put = [&](const std::string& piece) {
    if (piece.empty()) return;
    if (!out.empty() && !EndsLine(out)) out += m_lineEnd;
    out += piece;
  };
  for (size_t i = 0; i < m_entries.size(); ++i) {
    put(m_raw[i].empty() ? WeightRecord(m_entries[i]) + m_lineEnd : m_raw[i]);
    put(m_seconds[i]);
    put(m_after[i]);
  }
  return out;
}

const SWeightEntry* CWeightLog::Find(SDayDate date) const {
  const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), date,
                                   [](const SWeightEntry& e, SDayDate d) { return e.date < d; });
  return it != m_entries.end() && it->date == date ? &*it : nullptr;
}

std::optional<SWeightEntry> CWeightLog::Set(const SWeightEntry& given) {
  const SWeightEntry entry = AsWritten(given);
  const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), entry.date,
                                   [](const SWeightEntry& e, SDayDate d) { return e.date < d; });
  const size_t i = static_cast<size_t>(it - m_entries.begin());
  if (it != m_entries.end() && it->date == entry.date) {
    std::optional<SWeightEntry> old = *it;
    *it = entry;
    m_raw[i].clear();
    // The weight the person gives now settles the date.
    m_seconds[i].clear();
    return old;
  }
  m_entries.insert(it, entry);
  m_raw.insert(m_raw.begin() + static_cast<std::ptrdiff_t>(i), std::string());
  m_seconds.insert(m_seconds.begin() + static_cast<std::ptrdiff_t>(i), std::string());
  // The unread lines stay after the record they followed.
  m_after.insert(m_after.begin() + static_cast<std::ptrdiff_t>(i), std::string());
  return std::nullopt;
}

std::optional<SWeightEntry> CWeightLog::Remove(SDayDate date) {
  const SWeightEntry* found = Find(date);
  if (found == nullptr) return std::nullopt;
  const size_t i = static_cast<size_t>(found - m_entries.data());
  std::optional<SWeightEntry> old = *found;
  // Lines it could not read stay in the file, now after the record before it; second weights
  // of the date go with it, or they would become its weight.
  std::string& keep = i == 0 ? m_head : m_after[i - 1];
  if (!keep.empty() && !EndsLine(keep) && !m_after[i].empty()) keep += m_lineEnd;
  keep += m_after[i];
  const auto at = static_cast<std::ptrdiff_t>(i);
  m_entries.erase(m_entries.begin() + at);
  m_raw.erase(m_raw.begin() + at);
  m_seconds.erase(m_seconds.begin() + at);
  m_after.erase(m_after.begin() + at);
  return old;
}

std::vector<SWeightEntry> CWeightLog::Between(SDayDate from, SDayDate to) const {
  std::vector<SWeightEntry> out;
  for (const SWeightEntry& e : m_entries)
    if (e.date >= from && e.date <= to) out.push_back(e);
  return out;
}

std::string UnreadLinesText(const CWeightLog& log, const std::string& file) {
  if (log.Unread().empty()) return {};
  std::string lines;
  for (const SUnreadWeightLine& u : log.Unread())
    lines += (lines.empty() ? "" : ", ") + std::to_string(u.line);
  return FormatString(log.Unread().size() == 1 ? IDS_WEIGHT_LOG_UNREAD_ONE : IDS_WEIGHT_LOG_UNREAD,
                      {file, lines});
}

std::filesystem::path WeightLogPath(const std::filesystem::path& diary) {
  return diary / kWeightLogName;
}

EDayFileError LoadWeightLog(const std::filesystem::path& path, CWeightLog* log) {
  *log = CWeightLog();
  const int fd = OpenForReading(path);
  if (fd < 0) return errno == ENOENT ? EDayFileError::kNone : DayFileErrorFromErrno(errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int err = errno;
    ::close(fd);
    return S_ISDIR(st.st_mode) ? EDayFileError::kOther : DayFileErrorFromErrno(err);
  }
  std::string bytes;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      ::close(fd);
      return DayFileErrorFromErrno(err);
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  *log = CWeightLog::Parse(bytes);
  return EDayFileError::kNone;
}

SWeightEditResult EditWeightLog(const std::filesystem::path& diary,
                                const std::function<bool(CWeightLog&)>& edit,
                                const SLockWait& wait) {
  const std::filesystem::path path = WeightLogPath(diary);
  // The folder's one lock, whoever writes the log or a day there.
  CFolderLock lock(path, wait.waitMs, wait.step);
  if (!lock.Held()) {
    if (!Refused(lock)) return DayLockFailure(lock, wait.waitMs);
    // No log in the place of a folder, a pipe or a device: the reader says which.
    SWeightEditResult refused;
    CWeightLog none;
    refused.error = LoadWeightLog(path, &none);
    if (refused.error == EDayFileError::kNone) refused.error = EDayFileError::kOther;
    return refused;
  }
  SWeightEditResult r;
  CWeightLog log;
  if ((r.error = LoadWeightLog(path, &log)) != EDayFileError::kNone) return r;
  if (!edit(log)) return r;
  const std::string bytes = log.Bytes();
  const SAtomicWriteResult w =
      WriteFileAtomically(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), 0600);
  r.saving = true;
  if (!w.Ok()) {
    r.error = DayFileErrorFromErrno(w.err, w.creating);
    return r;
  }
  r.written = true;
  return r;
}
