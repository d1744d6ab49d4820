/*
 * Packs day file names into escaped lines and unpacks them again, keeping an unfinished line or
 * escape between Feed calls.
 */
#include "app/hand_over.h"

std::string EncodeHandOver(const std::vector<std::string>& paths) {
  std::string out;
  for (const std::string& p : paths) {
    for (char c : p) {
      if (c == '\\')
        out += "\\\\";
      else if (c == '\n')
        out += "\\n";
      else
        out += c;
    }
    out += '\n';
  }
  return out;
}

bool CHandOverDecoder::Feed(const char* data, size_t size, std::vector<std::string>* out) {
  for (size_t i = 0; i < size && !m_broken; ++i) {
    const char c = data[i];
    // A pair may be split between two calls: "\" ending one piece and "n" starting the next still
    // give a line break.
    if (m_escape) {
      m_line += c == 'n' ? '\n' : c;
      m_escape = false;
    } else if (c == '\\') {
      m_escape = true;
    } else if (c == '\n') {
      if (!m_line.empty()) out->push_back(m_line);
      m_line.clear();
    } else {
      m_line += c;
    }
    // Checked per byte, so m_line never exceeds the limit by more than one.
    if (m_line.size() > kMaxLine) {
      m_broken = true;
      m_line.clear();
    }
  }
  return !m_broken;
}
