#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The bytes a second start sends to the running copy: one line per day file, its name's
// bytes as they are, with "\" written "\\" and a line break "\n", so any name fits.
std::string EncodeHandOver(const std::vector<std::string>& paths);

// Takes the bytes of one connection as they come, in pieces of any size, and gives each
// complete request line once it has arrived.
class CHandOverDecoder {
 public:
  // No path comes near this; a longer line is not a request of ours.
  static constexpr size_t kMaxLine = 16 * 1024;

  // Appends the names completed by these bytes to out; false (for good) once a line is
  // longer than kMaxLine, after which the connection should be dropped.
  bool Feed(const char* data, size_t size, std::vector<std::string>* out);

 private:
  std::string m_line;
  bool m_escape = false;
  bool m_broken = false;
};
