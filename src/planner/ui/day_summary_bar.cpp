/*
 * Draws one line with the day's energy, the shares of the calories and a legend. Show turns the
 * nutrients into a summary and sets the label's text for screen readers, while paintEvent draws by
 * itself what Shown finds room for. LegendWidth, Shown and PaintLegend depend on the same measures
 * and have to be changed together. Setters only store their value and ask for a repaint, so the
 * choice is made afresh at the current width.
 */
#include "planner/ui/day_summary_bar.h"

#include <QPainter>

#include "base/ui/readable_color.h"
#include "base/ui/string_text.h"
#include "planner/nutrient_analysis.h"
#include "planner/ui/panel_painter.h"
#include "res/string_ids.h"

namespace {
constexpr int kGap = 12;    // between the pieces of the line
constexpr int kStrip = 14;  // the range strip's length in the legend
constexpr EIntakeClass kClasses[] = {EIntakeClass::kBelow, EIntakeClass::kWithin,
                                     EIntakeClass::kAbove, EIntakeClass::kFarAbove};
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

CDaySummaryBar::CDaySummaryBar(QWidget* view) : QLabel(view) {
  setTextFormat(Qt::PlainText);
  setAccessibleName(Text(IDS_DAY_SUMMARY_NAME));
  setAccessibleDescription(Text(IDS_DAY_LEGEND_SPOKEN));
  setToolTip(Text(IDS_DAY_LEGEND_SPOKEN));
  // Gives the label a text and a summary before the first real day arrives.
  Show(CNutrients(), CNutrients());
}

void CDaySummaryBar::Show(const CNutrients& day, const CNutrients& recommended) {
  m_summary = SummarizeDay(day, recommended);
  const QString shares = Q(DaySharesText(m_summary, false));
  // The label's text is what a screen reader reads: the whole line.
  setText(shares.isEmpty() ? Q(DayEnergyText(m_summary))
                           : Q(DayEnergyText(m_summary)) + QStringLiteral(". ") + shares);
  update();
}

void CDaySummaryBar::SetBackground(const QColor& background) {
  m_background = background;
  // Worked out once here and kept, so a later change of the palette reaches the text only with the
  // next call.
  m_text = ReadableOn(palette().color(QPalette::WindowText), {background});
  update();
}

void CDaySummaryBar::SetTrailingRoom(int width) {
  m_trailing = width;
  update();
}

// Adds up the very steps by which PaintLegend moves x. With a font height of 16 a swatch is 12
// wide, so each class takes 12 + 4 + its word + 8. A step changed in only one of the two methods
// would make the legend overlap or be cut.
int CDaySummaryBar::LegendWidth() const {
  const QFontMetrics fm = fontMetrics();
  const int swatch = fm.height() - 4;
  int w = 0;
  for (EIntakeClass c : kClasses) {
    w += swatch + 4 + fm.horizontalAdvance(Text(IDS_DAY_LEGEND_BASE + static_cast<int>(c))) + 8;
  }
  return w + 6 + fm.horizontalAdvance(Text(IDS_DAY_LEGEND_TARGET)) + 8 + kStrip + 4 +
         fm.horizontalAdvance(Text(IDS_DAY_LEGEND_RANGE));
}

CDaySummaryBar::SShown CDaySummaryBar::Shown() const {
  QFont bold = font();
  bold.setBold(true);
  const QFontMetrics fb(bold), fm(fontMetrics());
  SShown s;
  s.energy = Q(DayEnergyText(m_summary));
  // Measured in the bold font, as the energy is painted in it. This can be negative on a narrow
  // bar; the energy is shown all the same.
  int room = width() - m_trailing - fb.horizontalAdvance(s.energy) - kGap;
  const QString whole = Q(DaySharesText(m_summary, false));
  const QString brief = Q(DaySharesText(m_summary, true));
  // The added gap is the one paintEvent leaves between the legend and the trailing room.
  const int legend = LegendWidth() + kGap;
  // Tried from the fullest form down. With a room of 400, whole shares of 220 and a legend of 200
  // with its gap, 420 is too much, so the shares show whole without the legend.
  if (fm.horizontalAdvance(whole) + legend <= room) {
    s.shares = whole;
    s.legend = true;
  } else if (fm.horizontalAdvance(whole) <= room) {
    s.shares = whole;
  } else if (fm.horizontalAdvance(brief) <= room) {
    s.shares = brief;
  }
  if (s.shares.isEmpty() && legend <= room) s.legend = true;
  return s;
}

void CDaySummaryBar::PaintLegend(QPainter& p, int right) const {
  const QFontMetrics fm = fontMetrics();
  const int swatch = fm.height() - 4;
  // Laid out from the left, but starting so that the last word ends at right.
  int x = right - LegendWidth();
  const int top = (height() - swatch) / 2;
  for (EIntakeClass c : kClasses) {
    const QRect box(x, top, swatch, swatch);
    p.fillRect(box, QColor::fromRgb(IntakeClassRgb(c)));
    // Outlined, so a light colour shows on a light background.
    p.setPen(ReadableOn(Qt::black, {m_background}, kMinGraphicContrast));
    // A one-pixel outline is drawn one pixel beyond a rectangle's width and height, so the box is
    // made smaller by one to stay on the swatch.
    p.drawRect(box.adjusted(0, 0, -1, -1));
    x += swatch + 4;
    const QString word = Text(IDS_DAY_LEGEND_BASE + static_cast<int>(c));
    p.setPen(m_text);
    p.drawText(QRect(x, 0, fm.horizontalAdvance(word) + 1, height()), Qt::AlignVCenter, word);
    x += fm.horizontalAdvance(word) + 8;
  }
  // The marks as the bars draw them: the target's line across, the range's strip under.
  p.fillRect(QRect(x, top - 1, 2, swatch + 2), m_text);
  x += 6;
  const QString target = Text(IDS_DAY_LEGEND_TARGET);
  p.drawText(QRect(x, 0, fm.horizontalAdvance(target) + 1, height()), Qt::AlignVCenter, target);
  x += fm.horizontalAdvance(target) + 8;
  p.fillRect(QRect(x, top + swatch - 2, kStrip, 2),
             ReadableOn(CPanelPainter::kRangeGreen, {m_background}, kMinGraphicContrast));
  x += kStrip + 4;
  p.drawText(QRect(x, 0, right - x, height()), Qt::AlignVCenter, Text(IDS_DAY_LEGEND_RANGE));
}

void CDaySummaryBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The base class's painting is not called, so the background has to be filled here and the
  // label's own text is not drawn as well.
  p.fillRect(rect(), m_background);
  const SShown s = Shown();
  QFont bold = font();
  bold.setBold(true);
  p.setPen(m_text);
  p.setFont(bold);
  const int energyWidth = QFontMetrics(bold).horizontalAdvance(s.energy);
  // Never clipped, so the energy's numbers stay whole even where the bar is narrower than they
  // are.
  p.drawText(QRect(0, 0, energyWidth + 1, height()), Qt::AlignVCenter | Qt::TextDontClip, s.energy);
  p.setFont(font());
  if (!s.shares.isEmpty()) {
    p.drawText(QRect(energyWidth + kGap, 0, width(), height()), Qt::AlignVCenter, s.shares);
  }
  if (s.legend) PaintLegend(p, width() - m_trailing - kGap);
}
