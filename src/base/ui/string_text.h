#pragma once
#include <QString>

#include "base/string_table.h"

// A string of the table as the toolkit's text.
inline QString Text(int id) { return QString::fromStdString(StringOrEmpty(id)); }
