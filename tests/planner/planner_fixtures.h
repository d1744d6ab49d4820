#pragma once
#include <string>
#include <vector>

#include "app/session.h"
#include "food/personal_foods.h"
#include "support/temp_dir.h"

namespace orvanel::test {

// A personal food line: quoted name, then serving grams and the nine amounts.
inline std::string PersonalLine(const std::string& name, const std::vector<int>& values) {
  std::string line = "\"" + name + "\"";
  for (int v : values) line += "," + std::to_string(v);
  return line + "\n";
}

// Opens a userfood.txt of the given lines as the process-wide personal database and
// closes it again at the end of the test.
class CPersonalFile {
 public:
  explicit CPersonalFile(const std::string& content) { Reopen(content); }
  ~CPersonalFile() { RunningSession().PersonalFoods().Close(); }
  void Reopen(const std::string& content) {
    RunningSession().PersonalFoods().Open(WriteFile(CPersonalFoods::kFileName, content));
  }
};

}  // namespace orvanel::test
