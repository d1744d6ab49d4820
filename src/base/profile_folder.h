#pragma once
#include <filesystem>
#include <string>

// The profile has a folder of its own, $XDG_CONFIG_HOME/orvanel/ (default ~/.config/orvanel/),
// which holds the profile file and its lock. Releases before it kept the file as
// ~/.config/orvanel.ini with its lock beside it.

inline constexpr char kProfileFileName[] = "orvanel.ini";

// The folder of the settings: $XDG_CONFIG_HOME/orvanel, else ~/.config/orvanel (the password
// database's home folder when HOME is not set).
std::filesystem::path ProfileFolder();
// The file of older releases: $XDG_CONFIG_HOME/orvanel.ini, ~/.config/orvanel.ini.
std::filesystem::path OldProfilePath();

// The profile a run reads: kProfileFileName in ProfileFolder(), after an old profile was moved
// there; the old file itself when it could not be moved, so nothing of it is lost.
std::filesystem::path ProfilePathAfterMove();

// Moves an old profile to newPath once: only when newPath is not there yet and oldPath is a
// regular file. Renamed where it can be, else copied whole and then removed, so that a failure
// leaves the old file as it was (and the program goes on reading it). Its old lock goes too.
// False, with the system's reason in *error, when there was a file to move and it could not be.
bool MoveOldProfile(const std::filesystem::path& oldPath, const std::filesystem::path& newPath,
                    std::string* error);
