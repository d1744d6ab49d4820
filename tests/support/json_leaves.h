#pragma once
#include <cstdio>
#include <map>
#include <string>

#include "support/temp_dir.h"

namespace orvanel::test {

// Every leaf of a JSON text as "a.b.c" -> its value written back by Python's json module,
// the strictest parser at hand; empty when the text does not parse.
inline std::map<std::string, std::string> JsonLeaves(const std::string& json) {
  WriteFile("out.json", json);
  WriteFile("leaves.py",
            "import json\n"
            "def walk(p, v):\n"
            "  if isinstance(v, dict):\n"
            "    for k, x in v.items(): walk(p + [k], x)\n"
            "  else: print('.'.join(p) + '=' + json.dumps(v))\n"
            "walk([], json.load(open('out.json', encoding='utf-8')))\n");
  std::map<std::string, std::string> leaves;
  FILE* p = popen("python3 leaves.py", "r");
  if (p == nullptr) return leaves;
  char buf[4096];
  while (std::fgets(buf, sizeof buf, p) != nullptr) {
    std::string line(buf);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    const size_t eq = line.find('=');
    leaves[line.substr(0, eq)] = line.substr(eq + 1);
  }
  pclose(p);
  return leaves;
}

}  // namespace orvanel::test
