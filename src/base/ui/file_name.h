#pragma once
#include <QByteArray>
#include <QString>

// File names are bytes; most are UTF-8 but any may not be. These convert without loss:
// each byte that is not part of valid UTF-8 becomes the lone code unit U+DC80 + byte and
// turns back into that byte (QFile::encodeName/decodeName would make it U+FFFD for good).
QString DecodeFileName(const QByteArray& bytes);
QByteArray EncodeFileName(const QString& name);

// The name made absolute against the current folder and cleaned ("a/../b" is "b"),
// by text alone, so the bytes stay as they were.
QString AbsoluteFileName(const QString& name);
// The file's real path, links resolved; empty when there is no such file.
QString CanonicalFileName(const QString& name);
// The last part of the name: "day.ov3" of "/days/day.ov3".
QString BaseFileName(const QString& name);
