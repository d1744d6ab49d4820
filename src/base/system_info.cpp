/*
 * Reads memory and disk figures from the system and puts them into texts from the string table. A
 * query that fails gives an empty optional, and the text functions decide what the user then sees.
 */
#include "base/system_info.h"

#include <sys/statvfs.h>

#include <fstream>

#include "base/string_table.h"
#include "res/string_ids.h"

std::optional<uint64_t> AvailableMemoryBytes() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  uint64_t kb = 0;
  std::string unit;
  while (in >> key >> kb >> unit) {
    if (key == "MemAvailable:") return kb * 1024;
  }
  return std::nullopt;
}

std::optional<uint64_t> FreeDiskBytes(const std::filesystem::path& path) {
  struct statvfs s {};
  if (statvfs(path.c_str(), &s) != 0) return std::nullopt;
  // f_bavail counts blocks of f_frsize bytes. Both are widened first, so the product is not cut
  // where the fields are 32-bit.
  return static_cast<uint64_t>(s.f_bavail) * static_cast<uint64_t>(s.f_frsize);
}

bool HasMathCoprocessor() {
#if defined(__SOFTFP__) || defined(__riscv_float_abi_soft)
  return false;
#else
  return true;
#endif
}

std::string KbFreeText(int stringId, uint64_t bytes) {
  std::string text = StringOrEmpty(stringId);
  const size_t at = text.find("%lu");
  // The shift rounds down: 1536 bytes show as 1. A text without the placeholder stays as it is.
  if (at != std::string::npos) text.replace(at, 3, std::to_string(bytes >> 10));
  return text;
}

// Unknown memory shows as 0, while an unknown disk gets its own text.
std::string MemoryText() { return KbFreeText(IDS_MEMORY_FREE, AvailableMemoryBytes().value_or(0)); }

std::string CoprocessorText() {
  return StringOrEmpty(HasMathCoprocessor() ? IDS_COPROCESSOR_PRESENT : IDS_COPROCESSOR_ABSENT);
}

std::string DiskSpaceText(const std::filesystem::path& path) {
  const std::optional<uint64_t> free = FreeDiskBytes(path);
  return free ? KbFreeText(IDS_DISK_FREE, *free) : StringOrEmpty(IDS_DISK_UNAVAILABLE);
}
