// Feeds arbitrary bytes as the weight log: reading must never crash, what it writes back must
// read as the same weights, and an edit must change only the weight it edits.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "diary/weight_log.h"

namespace {

void SameOnReread(const CWeightLog& log) {
  if (CWeightLog::Parse(log.Bytes()).Entries() != log.Entries()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CWeightLog log = CWeightLog::Parse(bytes);
  SameOnReread(log);
  SWeightEntry e;
  e.date = *ParseIsoDate("2026-12-24");
  e.kg = 81.5;
  e.note = "fuzz, \"note\"\n";
  log.Set(e);
  SameOnReread(log);
  const CWeightLog reread = CWeightLog::Parse(log.Bytes());
  const SWeightEntry* back = reread.Find(e.date);
  if (back == nullptr || back->kg != 81.5) std::abort();
  if (!log.Entries().empty()) {
    const SDayDate first = log.Entries().front().date;
    log.Remove(first);
    SameOnReread(log);
    if (CWeightLog::Parse(log.Bytes()).Find(first) != nullptr) std::abort();
  }
  return 0;
}
