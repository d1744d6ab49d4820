// Feeds arbitrary bytes as the profile file: reading must never crash or hang, and a
// write into whatever is there must read back.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/profile.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CProfile p(WriteFuzzFile("orvanel.ini", data, size));
  const std::string text = p.ReadText("Options", "Fat Warning Percent", "");
  if (text.size() > size) std::abort();
  (void)p.ReadInt("Options", "Fat Warning Percent", 30);
  (void)p.ReadInt("nip", "f1", -1);
  if (!p.WriteInt("Caloric Need", "Age", 41)) std::abort();
  if (p.ReadInt("CALORIC NEED", "age", 0) != 41) std::abort();
  return 0;
}
