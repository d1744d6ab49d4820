/*
 * Serves the user's foods from an in-memory snapshot of their file, and the recipes from the file
 * beside it. Open reads the file and fixes the line count. StartAction then only marks checks as
 * due, and the next lookup, through Current, compares size and time and swaps in a new snapshot if
 * they differ. Snapshots are shared and constant, so a holder of an old one is not disturbed by
 * the swap.
 */
#include "food/personal_foods.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "food/recipe_file.h"

namespace fs = std::filesystem;

namespace {

// Longest read in bytes: 117 characters and a "\r\n".
constexpr size_t kMaxReadBytes = CPersonalFoods::kReadChars + 1;

}  // namespace

std::optional<CPersonalFileReader::SFacts> CPersonalFileReader::Facts(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return SFacts{static_cast<uint64_t>(st.st_size),
                static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

bool CPersonalFileReader::Read(const fs::path& path, size_t maxBytes, std::string* bytes,
                               SFacts* facts) {
  bytes->clear();
  // Non-blocking, so that a pipe put in the file's place cannot stall the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  *facts = {static_cast<uint64_t>(st.st_size),
            static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
  // A small file never costs the largest buffer a full count could need.
  bytes->resize(std::min<uint64_t>(maxBytes, facts->size + 1));
  // The buffer starts one byte larger than the file, so the read that finds the end needs no
  // growth: 1000 bytes get a buffer of 1001. It grows only if the file became longer after fstat.
  size_t have = 0;
  while (have < maxBytes) {
    if (have == bytes->size()) bytes->resize(std::min(maxBytes, have * 2 + 4096));
    const ssize_t got = ::read(fd, bytes->data() + have, bytes->size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    have += static_cast<size_t>(got);
  }
  ::close(fd);
  bytes->resize(have);
  return true;
}

CPersonalFoods::CPersonalFoods() : m_table(std::make_shared<const CPersonalTable>()) {}

void CPersonalFoods::SetReader(CPersonalFileReader* reader) {
  m_reader = reader != nullptr ? reader : &m_fileSystem;
}

void CPersonalFoods::Open(const fs::path& path) {
  Close();
  std::error_code ec;
  // Made absolute so that a later change of working directory does not lead the checks to another
  // file.
  m_path = fs::absolute(path, ec);
  if (ec) m_path = path;
  // The path stays set when the read fails, since Path and Recipes use it for an absent file too.
  if (!ReadFile(kMaxLines)) return;
  m_present = true;
  m_count = static_cast<uint16_t>(m_table->Count());
}

void CPersonalFoods::Close() {
  m_present = false;
  m_checkDue = false;
  m_recipesDue = true;
  m_recipes.reset();
  m_recipeFacts.reset();
  m_count = 0;
  m_table = std::make_shared<const CPersonalTable>();
  m_facts = {};
}

// Lines past maxReads are never looked at, so even a huge file is read only as far as
// the line count reaches.
bool CPersonalFoods::ReadFile(size_t maxReads) {
  std::string bytes;
  CPersonalFileReader::SFacts facts;
  // The byte limit allows for the longest possible reads, so the line limit is always reached
  // first.
  if (!m_reader->Read(m_path, maxReads * kMaxReadBytes + 1, &bytes, &facts)) return false;
  m_table = std::make_shared<const CPersonalTable>(bytes, maxReads);
  m_facts = facts;
  return true;
}

void CPersonalFoods::Refresh() {
  // Cleared before the check, so a failed one is not repeated until the next action.
  m_checkDue = false;
  if (!m_present) return;
  // Gone or unreadable by name: the snapshot still holds what was counted.
  const auto facts = m_reader->Facts(m_path);
  if (!facts || *facts == m_facts) return;
  ReadFile(m_count);
}

const CPersonalTable& CPersonalFoods::Current() {
  if (m_checkDue) Refresh();
  return *m_table;
}

std::shared_ptr<const CPersonalTable> CPersonalFoods::Table() {
  Current();
  return m_table;
}

std::string CPersonalFoods::Line(uint16_t k) {
  const CPersonalTable& t = Current();
  return k < t.Count() ? std::string(t.Line(k)) : std::string();
}

std::string CPersonalFoods::Name(uint16_t k) {
  const CPersonalTable& t = Current();
  return k < t.Count() ? std::string(t.Name(k)) : std::string();
}

std::array<int32_t, 10> CPersonalFoods::Values(uint16_t k) {
  const CPersonalTable& t = Current();
  return k < t.Count() ? t.Values(k) : ParsePersonalFoodValues({});
}

std::vector<std::string> CPersonalFoods::Names() {
  const CPersonalTable& t = Current();
  // Sized by the fixed count, not by the snapshot, so index k keeps its meaning and lines lost
  // from a shrunken file give empty names.
  std::vector<std::string> names(m_count);
  for (size_t k = 0; k < t.Count() && k < names.size(); ++k) names[k] = t.Name(k);
  return names;
}

std::vector<std::string> CPersonalFoods::Lines() {
  const CPersonalTable& t = Current();
  std::vector<std::string> lines(m_count);
  for (size_t k = 0; k < t.Count() && k < lines.size(); ++k) lines[k] = t.Line(k);
  return lines;
}

std::shared_ptr<const CRecipeBook> CPersonalFoods::Recipes() {
  if (m_recipesDue || !m_recipes) {
    m_recipesDue = false;
    const fs::path path = CRecipeBook::PathBeside(m_path.empty() ? fs::path(kFileName) : m_path);
    // Recipe facts come from the file system directly, not from a reader set by SetReader.
    const std::optional<CPersonalFileReader::SFacts> facts = m_fileSystem.Facts(path);
    // A file that is still missing compares equal, so the empty book is kept rather than made
    // anew.
    if (!m_recipes || facts != m_recipeFacts) {
      auto book = std::make_shared<CRecipeBook>();
      // A failed load may have filled part of the book, so it is replaced by an empty one. The
      // facts are stored all the same, and the file is tried again only once they change or after
      // Close.
      if (facts && !book->Load(path)) book = std::make_shared<CRecipeBook>();
      m_recipes = std::move(book);
      m_recipeFacts = facts;
    }
  }
  return m_recipes;
}
