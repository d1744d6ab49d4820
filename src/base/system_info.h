#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// The system queries of the About box.

// Memory the system could hand to programs now, in bytes.
std::optional<uint64_t> AvailableMemoryBytes();
// Free bytes of the file system holding the path, for an unprivileged user.
std::optional<uint64_t> FreeDiskBytes(const std::filesystem::path& path);
bool HasMathCoprocessor();

// A "%lu KB Free" string filled with bytes / 1024.
std::string KbFreeText(int stringId, uint64_t bytes);

// The About box's three value lines.
std::string MemoryText();
std::string CoprocessorText();
// "Unavailable" when the path's file system cannot be asked.
std::string DiskSpaceText(const std::filesystem::path& path);
