#pragma once
#include <string>
#include <vector>

// The first argument that is written as an option but is none of the program's own
// (--userfood, the start switches -e and -E) nor one the window toolkit takes for itself
// (-platform, -style, -reverse, ...); empty when there is none. A lone "-" and "/e" are no
// options. Checked before the toolkit starts, so it is said with or without a display.
std::string UnknownStartOption(const std::vector<std::string>& arguments);
