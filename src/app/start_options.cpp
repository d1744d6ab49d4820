#include "app/start_options.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/command_line.h"

namespace {

// The toolkit's own options: those that take a value (as the next argument or after "=")
// and those that stand alone. Each may be written with one dash or two.
constexpr std::array<std::string_view, 13> kToolkitValueOptions = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "qmljsdebugger"};
constexpr std::array<std::string_view, 5> kToolkitFlags = {"reverse", "widgetcount", "nograb",
                                                           "dograb", "sync"};

template <size_t N>
bool Holds(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::string UnknownStartOption(const std::vector<std::string>& arguments) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (a.size() < 2 || a[0] != '-' || IsStartSwitch(a)) continue;
    if (a == kUserFoodOption) {
      ++i;
      continue;
    }
    if (a.rfind(std::string(kUserFoodOption) + "=", 0) == 0) continue;
    std::string_view name(a);
    name.remove_prefix(name.size() > 2 && name[1] == '-' ? 2 : 1);
    const size_t eq = name.find('=');
    if (Holds(kToolkitValueOptions, name.substr(0, eq))) {
      if (eq == std::string_view::npos) ++i;
      continue;
    }
    if (eq == std::string_view::npos && Holds(kToolkitFlags, name)) continue;
    return a;
  }
  return {};
}
