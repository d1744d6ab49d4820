/*
 * Maps command names to ids with a linear search over a table built on first use; the first
 * matching name wins.
 */
#include "base/command_names.h"

#include "res/command_ids.h"

const std::vector<SCommandName>& CommandNames() {
  // Generated at configure time from res/command_ids.h: {"ID_FILE_NEW", ID_FILE_NEW}, ...
  static const std::vector<SCommandName> names = {
#include "command_names.inc"
  };
  return names;
}

std::optional<int> CommandIdOfName(std::string_view name) {
  for (const SCommandName& n : CommandNames()) {
    if (n.name == name) return n.id;
  }
  return std::nullopt;
}
