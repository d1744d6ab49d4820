#include "food/personal_foods.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "base/session_parts.h"

namespace fs = std::filesystem;

namespace {

// Longest read in bytes: 117 characters and a "\r\n".
constexpr size_t kMaxReadBytes = CPersonalFoods::kReadChars + 1;

// The characters of a read as C strings see them: up to a NUL, without the line end.
// raw holds the bytes of the read, so a "\r\n" there is its line end.
std::string_view Content(std::string_view read, bool raw) {
  const bool lineEnd = !read.empty() && read.back() == '\n';
  if (lineEnd) read.remove_suffix(1);
  if (lineEnd && raw && !read.empty() && read.back() == '\r') read.remove_suffix(1);
  return read.substr(0, read.find('\0'));
}

// Bytes of one read from the start of bytes, 0 at the end of the file.
size_t ReadLength(std::string_view bytes) {
  const size_t chars = CPersonalFoods::kReadChars;
  const size_t window = std::min(bytes.size(), chars + 1);
  const void* nl = std::memchr(bytes.data(), '\n', window);
  if (nl != nullptr) {
    const size_t j = static_cast<size_t>(static_cast<const char*>(nl) - bytes.data());
    // A "\r\n" is one character: it may start at the last place of a read.
    if (j < chars || (j == chars && bytes[j - 1] == '\r')) return j + 1;
  }
  return std::min(bytes.size(), chars);
}

std::string NameOf(std::string_view content) {
  if (content.empty()) return {};
  content.remove_prefix(1);
  return std::string(content.substr(0, content.find('"')));
}

// A field's leading decimal number: blanks and tabs, an optional sign, digits. Only the
// low 16 bits count, read as signed; 0 or below (and any negative field) is 0.
int32_t FieldValue(std::string_view field) {
  size_t i = 0;
  while (i < field.size() && (field[i] == ' ' || field[i] == '\t')) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
  uint32_t low = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
    low = (low * 10 + static_cast<uint32_t>(field[i] - '0')) & 0xFFFF;
  }
  const int32_t v = static_cast<int16_t>(static_cast<uint16_t>(low));
  return negative || v <= 0 ? 0 : v;
}

}  // namespace

size_t ReadPersonalFoodLine(std::string_view bytes, std::string* text) {
  const size_t used = ReadLength(bytes);
  if (text) {
    text->assign(bytes.substr(0, used));
    if (text->size() >= 2 && text->back() == '\n' && (*text)[text->size() - 2] == '\r') {
      text->erase(text->size() - 2, 1);
    }
  }
  return used;
}

std::string ParsePersonalFoodName(std::string_view line) { return NameOf(Content(line, false)); }

std::array<int32_t, 10> ParsePersonalFoodValues(std::string_view line) {
  std::array<int32_t, 10> v{};
  line = Content(line, false);
  if (!line.empty()) {
    line.remove_prefix(1);
    // An empty name leaves the opening quotes in a run: they are skipped, the values
    // then take the name's place.
    line.remove_prefix(std::min(line.find_first_not_of('"'), line.size()));
    const size_t quote = line.find('"');
    std::string_view rest =
        quote == std::string_view::npos ? std::string_view() : line.substr(quote + 1);
    size_t n = 0;
    while (n < v.size() && !rest.empty()) {
      const size_t comma = rest.find(',');
      const std::string_view field = rest.substr(0, comma);
      rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
      if (!field.empty()) v[n++] = FieldValue(field);
    }
  }
  if (v[0] == 0) v[0] = 100;
  return v;
}

CPersonalFoods& CPersonalFoods::Instance() { return SessionPart<CPersonalFoods>(); }

CPersonalFoods::~CPersonalFoods() { Close(); }

void CPersonalFoods::Open(const fs::path& path) {
  Close();
  std::error_code ec;
  m_path = fs::absolute(path, ec);
  if (ec) m_path = path;
  // Only a regular file: opening a pipe or a device could block or never end.
  if (!fs::is_regular_file(m_path, ec)) return;
  m_file = std::fopen(m_path.c_str(), "rb");
  if (m_file == nullptr) return;
  m_present = true;
  Reindex(kMaxLines);
  m_count = static_cast<uint16_t>(m_offsets.empty() ? 0 : m_offsets.size() - 1);
}

void CPersonalFoods::Close() {
  ++m_generation;
  if (m_file != nullptr) std::fclose(m_file);
  m_file = nullptr;
  m_present = false;
  m_count = 0;
  m_offsets.clear();
  m_indexedSize = 0;
  m_indexedTime = 0;
}

// Scans from the start for at most maxReads reads. Lines past them are never looked at,
// so even a huge file is read only as far as the line count reaches.
void CPersonalFoods::Reindex(size_t maxReads) {
  ++m_generation;
  m_offsets.clear();
  std::error_code ec;
  m_indexedSize = fs::file_size(m_path, ec);
  if (ec) m_indexedSize = 0;
  const auto time = fs::last_write_time(m_path, ec);
  m_indexedTime = ec ? 0 : static_cast<int64_t>(time.time_since_epoch().count());

  std::string bytes;
  ReadAt(0, maxReads * kMaxReadBytes + 1, &bytes);
  std::string_view rest(bytes);
  uint64_t offset = 0;
  m_offsets.push_back(0);
  while (m_offsets.size() <= maxReads) {
    const size_t used = ReadLength(rest);
    if (used == 0) break;
    rest.remove_prefix(used);
    offset += used;
    m_offsets.push_back(offset);
  }
}

// Reads up to `bytes` bytes from offset, in chunks, so that a small file never costs
// the largest buffer a full count could need.
bool CPersonalFoods::ReadAt(uint64_t offset, size_t bytes, std::string* out) {
  out->clear();
  if (m_file == nullptr || std::fseek(m_file, static_cast<long>(offset), SEEK_SET) != 0)
    return false;
  constexpr size_t kChunk = 1 << 16;
  out->reserve(static_cast<size_t>(std::min<uint64_t>(bytes, m_indexedSize + 1)));
  while (out->size() < bytes) {
    const size_t had = out->size();
    const size_t want = std::min(kChunk, bytes - had);
    out->resize(had + want);
    const size_t got = std::fread(out->data() + had, 1, want, m_file);
    out->resize(had + got);
    if (got < want) break;
  }
  std::clearerr(m_file);
  return true;
}

void CPersonalFoods::Refresh() {
  if (!m_present) return;
  std::error_code sizeError, timeError;
  const uint64_t size = fs::file_size(m_path, sizeError);
  const auto time = fs::last_write_time(m_path, timeError);
  // Gone or unreadable by name: the open file still holds what was counted.
  if (sizeError || timeError) return;
  if (size == m_indexedSize &&
      static_cast<int64_t>(time.time_since_epoch().count()) == m_indexedTime) {
    return;
  }
  // An editor may have saved a new file in the old one's place: open it anew.
  if (std::FILE* f = std::fopen(m_path.c_str(), "rb")) {
    std::fclose(m_file);
    m_file = f;
  }
  Reindex(m_count);
}

std::string CPersonalFoods::Line(uint16_t k) {
  std::string text;
  if (k >= m_count) return text;
  Refresh();
  if (static_cast<size_t>(k) + 1 >= m_offsets.size()) return text;
  std::string bytes;
  ReadAt(m_offsets[k], kMaxReadBytes, &bytes);
  ReadPersonalFoodLine(bytes, &text);
  return text;
}

std::string CPersonalFoods::Name(uint16_t k) { return ParsePersonalFoodName(Line(k)); }

std::array<int32_t, 10> CPersonalFoods::Values(uint16_t k) {
  return ParsePersonalFoodValues(Line(k));
}

std::vector<std::string> CPersonalFoods::Names() {
  std::vector<std::string> names = Lines();
  for (std::string& line : names) line = ParsePersonalFoodName(line);
  return names;
}

std::vector<std::string> CPersonalFoods::Lines() {
  std::vector<std::string> lines;
  if (m_count == 0) return lines;
  Refresh();
  lines.reserve(m_count);
  std::string bytes;
  ReadAt(0, m_offsets.back(), &bytes);
  std::string_view rest(bytes);
  for (uint16_t k = 0; k < m_count; ++k) {
    std::string text;
    rest.remove_prefix(ReadPersonalFoodLine(rest, &text));
    lines.push_back(std::move(text));
  }
  return lines;
}

uint64_t CPersonalFoods::Generation() {
  Refresh();
  return m_generation;
}
