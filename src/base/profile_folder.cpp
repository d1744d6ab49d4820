#include "base/profile_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path ConfigHome() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && *xdg != '\0') return xdg;
  // Without HOME the password database knows the home folder; never the folder the
  // program happens to start in.
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') {
    const passwd* pw = ::getpwuid(::getuid());
    home = pw != nullptr && pw->pw_dir != nullptr && *pw->pw_dir != '\0' ? pw->pw_dir : "/";
  }
  return fs::path(home) / ".config";
}

}  // namespace

fs::path ProfileFolder() { return ConfigHome() / "orvanel"; }

fs::path OldProfilePath() { return ConfigHome() / "orvanel.ini"; }

fs::path ProfilePathAfterMove() {
  const fs::path now = ProfileFolder() / kProfileFileName;
  std::string error;
  return MoveOldProfile(OldProfilePath(), now, &error) ? now : OldProfilePath();
}

bool MoveOldProfile(const fs::path& oldPath, const fs::path& newPath, std::string* error) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(newPath, ec)) || !fs::is_regular_file(oldPath, ec)) return true;
  fs::create_directories(newPath.parent_path(), ec);
  if (ec) {
    *error = ec.message();
    return false;
  }
  fs::rename(oldPath, newPath, ec);
  if (ec) {
    // Another file system: the copy is whole under its own name before it takes the new one,
    // and only then does the old file go.
    const fs::path part = newPath.string() + ".part";
    if (fs::copy_file(oldPath, part, fs::copy_options::overwrite_existing, ec))
      fs::rename(part, newPath, ec);
    if (ec) {
      *error = ec.message();
      fs::remove(part, ec);
      return false;
    }
    fs::remove(oldPath, ec);
  }
  fs::remove(oldPath.string() + ".lock", ec);
  return true;
}
