#pragma once
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>

// Outcome of a safe write: errno of the failing step (0 on success), and whether it
// failed while creating the file rather than while writing it.
struct SAtomicWriteResult {
  int err = 0;
  bool creating = false;
  bool Ok() const { return err == 0; }
};

// Replaces the file at path with bytes so that no one ever sees it half written: a
// temporary file beside it is written, flushed and renamed over it. On failure the old
// file is untouched and the temporary file is gone. A file that cannot be opened for
// writing (read-only, a folder) is refused as opening it would be; a device or pipe is
// written in place; a symbolic link keeps pointing at the file, which is replaced. The
// temporary file is the owner's alone (0600); a file replaced keeps its mode, a new one
// gets newFileMode less the umask. A good write removes the temporaries that killed
// writes of the same file left behind.
SAtomicWriteResult WriteFileAtomically(const std::filesystem::path& path, const uint8_t* data,
                                       size_t size, mode_t newFileMode = 0666);

// Writes the bytes of the file into fd (a writer that opens files by name may open
// /proc/self/fd/FD); 0 when all is written, else the errno of the failure. fd is open for
// reading too where it is a regular file.
using FileWriter = std::function<int(int fd)>;
// The same for bytes that write makes as it goes, so they are written once and never held
// whole in memory: the file is replaced only when write succeeds.
SAtomicWriteResult WriteFileAtomically(const std::filesystem::path& path, const FileWriter& write,
                                       mode_t newFileMode = 0666);

// Opens a file for reading without waiting: a named pipe with no writer opens at once
// (and then reads as empty) instead of blocking the caller. Reads on the returned
// descriptor block as usual. -1 with errno set on failure.
int OpenForReading(const std::filesystem::path& path);
