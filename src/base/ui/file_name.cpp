/*
 * Converts file names between raw bytes and QString so that bytes which are not UTF-8 survive the
 * round trip, and builds path operations on that pair. Names stay in the escaped form inside the
 * program and go back to bytes where the system is called.
 */
#include "base/ui/file_name.h"

#include <limits.h>
#include <stdlib.h>

#include <QDir>
#include <QFile>
#include <memory>

namespace {

// Bytes 0x80 to 0xFF map to U+DC80 to U+DCFF. These are low surrogates, which valid UTF-8 never
// yields alone, so an escape cannot be mistaken for a real character.
constexpr char16_t kEscapeBase = 0xDC00;

// Length of the valid UTF-8 sequence at p (1-4), or 0 when the bytes there are not one.
int ValidSequence(const unsigned char* p, qsizetype left) {
  const unsigned char b = p[0];
  if (b < 0x80) return 1;
  int n = 0;
  // The smallest value that needs n bytes: C3 A9 gives 0xE9, which passes 0x80, but C0 AF gives
  // 0x2F and is refused as overlong.
  char32_t min = 0;
  char32_t cp = 0;
  if ((b & 0xE0) == 0xC0) {
    n = 2, min = 0x80, cp = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    n = 3, min = 0x800, cp = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    n = 4, min = 0x10000, cp = b & 0x07;
  } else {
    return 0;
  }
  if (left < n) return 0;
  for (int i = 1; i < n; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (p[i] & 0x3F);
  }
  // Overlong forms, surrogates and values past Unicode are not valid UTF-8.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

QString DecodeFileName(const QByteArray& bytes) {
  QString out;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  for (qsizetype i = 0; i < bytes.size();) {
    const int n = ValidSequence(p + i, bytes.size() - i);
    if (n == 0) {
      // One byte is escaped at a time, so decoding picks up again at the next valid sequence.
      out += QChar(static_cast<char16_t>(kEscapeBase + p[i]));
      ++i;
    } else {
      out += QString::fromUtf8(bytes.constData() + i, n);
      i += n;
    }
  }
  return out;
}

QByteArray EncodeFileName(const QString& name) {
  QByteArray out;
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t u = name.at(i).unicode();
    if (u >= kEscapeBase + 0x80 && u <= kEscapeBase + 0xFF) {
      out += static_cast<char>(u - kEscapeBase);
    } else if (QChar::isHighSurrogate(u) && i + 1 < name.size() &&
               QChar::isLowSurrogate(name.at(i + 1).unicode())) {
      out += name.mid(i, 2).toUtf8();
      // Skips the low half, which could otherwise be read as an escaped byte on the next turn.
      ++i;
    } else {
      out += QString(QChar(u)).toUtf8();
    }
  }
  return out;
}

QString AbsoluteFileName(const QString& name) {
  if (name.isEmpty()) return name;
  if (name.startsWith(QLatin1Char('/'))) return QDir::cleanPath(name);
  return QDir::cleanPath(DecodeFileName(QFile::encodeName(QDir::currentPath())) + QLatin1Char('/') +
                         name);
}

QString CanonicalFileName(const QString& name) {
  // With a null buffer realpath allocates the result with malloc, hence free as the deleter.
  const std::unique_ptr<char, decltype(&::free)> real(
      ::realpath(EncodeFileName(name).constData(), nullptr), &::free);
  return real ? DecodeFileName(QByteArray(real.get())) : QString();
}

QString BaseFileName(const QString& name) {
  // Without a slash lastIndexOf gives -1, so the whole name is returned.
  return name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
}
