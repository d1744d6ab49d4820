/*
 * Splits one string at its line breaks, on the first call, into the seven template fields; missing
 * fields stay empty.
 */
#include "day/ui/doc_template.h"

#include <QStringList>

#include "base/ui/string_text.h"
#include "res/string_ids.h"

const SDocTemplate& DayDocTemplate() {
  static const SDocTemplate t = [] {
    QStringList f = Text(IDS_DOC_TYPE).split(QLatin1Char('\n'));
    while (f.size() < 7) f.append(QString());
    return SDocTemplate{f[0], f[1], f[2], f[3], f[4], f[5], f[6]};
  }();
  return t;
}
