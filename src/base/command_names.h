#pragma once
#include <optional>
#include <string_view>
#include <vector>

// The named constants of res/command_ids.h by name, for the tables that refer to commands
// by name (menus, accelerators, toolbar).
struct SCommandName {
  std::string_view name;
  int id;
};

// Every constant of res/command_ids.h, in the header's order.
const std::vector<SCommandName>& CommandNames();
// The command a name stands for; absent for a name the header does not define.
std::optional<int> CommandIdOfName(std::string_view name);
