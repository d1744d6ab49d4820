#include "report/ui/printer_font.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <algorithm>

#include "base/profile_keys.h"

namespace {
QFont DefaultSerif(const QString& family) {
  QFont f(family.isEmpty() ? QStringLiteral("Times New Roman") : family);
  f.setStyleHint(QFont::Serif);
  f.setWeight(QFont::Normal);
  return f;
}
}  // namespace

CPrinterFont::SJobFont CPrinterFont::BeginJob(QPaintDevice* device) {
  const SJobFont job = MakeBase(device);
  // Lines and columns are measured in the font in use, whatever its size; a line is as
  // tall as the tallest of the weights and slant the printouts use.
  int lineHeight = 1;
  for (const auto& [weight, italic] : {std::pair{-1, false}, std::pair{int(QFont::DemiBold), false},
                                       std::pair{int(QFont::Bold), false},
                                       std::pair{int(QFont::Black), false}, std::pair{-1, true}}) {
    QFont f = job.base;
    if (weight >= 0) f.setWeight(static_cast<QFont::Weight>(weight));
    if (italic) f.setItalic(true);
    lineHeight = std::max(lineHeight, QFontMetrics(f, device).lineSpacing());
  }
  return {lineHeight, qMax(1, QFontMetrics(job.base, device).averageCharWidth()), job.base};
}

CPrinterFont::SJobFont CPrinterFont::MakeBase(QPaintDevice* device) {
  LoadStored();
  QFontMetrics deviceDefault(QFont(), device);
  SJobFont job{deviceDefault.height(), deviceDefault.averageCharWidth(), QFont()};
  if (m_chosen) {
    job.base = m_chosenFont;
    // Points to this device's pixels, as the font was chosen on the screen.
    job.base.setPixelSize(
        qMax(1, qRound(m_chosenFont.pointSizeF() * device->logicalDpiY() / 72.0)));
    return job;
  }
  if (m_firstJob) {
    // The default font is made once, with the line height of the first job's device:
    // a serif whose cell height is that line height.
    QFont probe = DefaultSerif(m_family);
    probe.setPixelSize(qMax(1, job.lineHeight));
    const int cell = QFontMetrics(probe, device).height();
    const int pixels = qMax(1, cell > 0 ? job.lineHeight * job.lineHeight / cell : job.lineHeight);
    // Kept in points, so a preview, a PDF and the printer, each of its own resolution,
    // print the same pages.
    m_defaultPoints = pixels * 72.0 / qMax(1, device->logicalDpiY());
    m_firstJob = false;
  }
  job.base = DefaultSerif(m_family);
  job.base.setPixelSize(qMax(1, qRound(m_defaultPoints * device->logicalDpiY() / 72.0)));
  return job;
}

QFont CPrinterFont::HeaderFont(QPaintDevice* device) {
  // No header text is larger than this, so a large printer font keeps its room for the
  // table.
  constexpr int kMaxHeaderPoints = 10;
  QFont f = BeginJob(device).base;
  f.setPixelSize(
      std::min(f.pixelSize(), std::max(1, kMaxHeaderPoints * device->logicalDpiY() / 72)));
  return f;
}

void CPrinterFont::LoadStored() {
  if (m_loaded) return;
  m_loaded = true;
  QFont stored;
  const QString text = QString::fromStdString(ReadProfileText(kPrinterFont, m_profile));
  if (!m_chosen && !text.isEmpty() && stored.fromString(text) && stored.pointSizeF() > 0) {
    m_chosenFont = stored;
    m_chosen = true;
  }
}

QFont CPrinterFont::DialogFont() {
  LoadStored();
  if (m_chosen) return m_chosenFont;
  QFont f = DefaultSerif(m_family);
  f.setPointSize(10);
  return f;
}

void CPrinterFont::SetChosen(const QFont& font) {
  m_chosenFont = font;
  m_chosen = true;
  m_loaded = true;
}

void CPrinterFont::Remember() const {
  if (m_chosen) WriteProfileText(kPrinterFont, m_chosenFont.toString().toStdString(), m_profile);
}

void CPrinterFont::SetFamily(const QString& family) { m_family = family; }

void CPrinterFont::Reset() {
  m_chosen = false;
  m_loaded = false;
  m_firstJob = true;
  m_family.clear();
  m_defaultPoints = 0;
}
