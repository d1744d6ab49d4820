#pragma once
#include <cstddef>
#include <string_view>

// Calls fn with each line of a table compiled into the program, without its line end
// ("\n" or "\r\n").
template <typename Fn>
void ForEachEmbeddedLine(const unsigned char* data, size_t size, Fn&& fn) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  size_t pos = 0;
  while (pos < all.size()) {
    size_t end = all.find('\n', pos);
    if (end == std::string_view::npos) end = all.size();
    std::string_view line = all.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    fn(line);
  }
}
