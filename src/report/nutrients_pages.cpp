/*
 * Turns a nutrient report and an optional score into a flat list of text rows, then paints that
 * list a page at a time. The constructor settles the rows and their order, so painting only
 * chooses fonts and positions. The index of the first unpainted row is the only state that moves
 * while printing. PrintPage starts there and stops at the first row that does not fit, so
 * restoring a saved index paints the same page again under the same metrics and fonts.
 */
#include "report/nutrients_pages.h"

#include <cmath>

#include "base/string_table.h"
#include "quality/nutrient_text.h"
#include "quality/quality_text.h"
#include "res/string_ids.h"

namespace {

using K = CNutrientsPages::SRow::EKind;

// Joins up to three pieces with "; ": the target, the limit and the over-limit note. The result is
// empty for a line with neither target nor limit. The over-limit note depends on a limit being
// there, whatever overUpper says.
std::string TargetText(const SNutrientLine& l) {
  std::string out;
  const std::string unit = NutrientUnitText(l.id);
  if (l.target) {
    out = StringOrEmpty(l.id == CNutrientId::Of("energy") ? IDS_NUTRIENTS_ENERGY_TARGET
                        : l.adequateIntake                ? IDS_NUTRIENTS_AI
                                                          : IDS_NUTRIENTS_RDA) +
          " " + NutrientAmountText(*l.target) + " " + unit;
  }
  if (l.upperLimit) {
    if (!out.empty()) out += "; ";
    const std::string most = NutrientAmountText(*l.upperLimit);
    // The order of these tests matters: a guideline limit wins whatever upperLimitOf holds, and
    // the test for an empty upperLimitOf has to come before the branch that reads through it.
    if (l.guidelineLimit) {
      out += FormatString(IDS_NUTRIENTS_GUIDELINE, {most, unit});
    } else if (!l.upperLimitOf) {
      out += FormatString(IDS_NUTRIENTS_UPPER_SUPPLEMENTS, {most, unit});
    } else if (*l.upperLimitOf != l.id) {
      out += FormatString(IDS_NUTRIENTS_UPPER_OF, {most, unit, NutrientName(*l.upperLimitOf),
                                                   NutrientAmountText(l.upperAmount)});
    } else {
      out += FormatString(IDS_NUTRIENTS_UPPER, {most, unit});
    }
    if (l.overUpper) out += "; " + StringOrEmpty(IDS_NUTRIENTS_OVER_UPPER);
  }
  return out;
}

}  // namespace

CNutrientsPages::CNutrientsPages(const SNutrientReport& report, std::optional<SHeiScore> score,
                                 std::string title)
    : m_title(std::move(title)) {
  // This row is added with or without a score, so the list is never empty and a new object always
  // has something to print.
  m_rows.push_back({K::kScore,
                    {score ? FormatString(IDS_HEI_TOTAL, {HeiScoreText(score->total)})
                           : StringOrEmpty(IDS_HEI_NONE)}});
  if (score) {
    for (const SHeiComponentScore& c : score->components) {
      m_rows.push_back({K::kComponent,
                        {HeiComponentName(c.component),
                         HeiScoreText(c.score) + " / " + std::to_string(static_cast<int>(c.points)),
                         HeiDensityText(c.component, c.density)}});
    }
    const std::vector<SHeiChange> changes = HeiBestChanges(*score);
    m_rows.push_back(
        {K::kChange, {StringOrEmpty(changes.empty() ? IDS_HEI_NO_CHANGES : IDS_HEI_CHANGES)}});
    // These rows share the kind of their heading above, so the two leading spaces are all that
    // sets them apart in print.
    for (const SHeiChange& c : changes) m_rows.push_back({K::kChange, {"  " + HeiChangeText(c)}});
  }
  m_rows.push_back({K::kHeading,
                    {StringOrEmpty(IDS_NUTRIENTS_COL_NAME), StringOrEmpty(IDS_NUTRIENTS_COL_AMOUNT),
                     StringOrEmpty(IDS_NUTRIENTS_COL_PERCENT), StringOrEmpty(IDS_NUTRIENTS_COL_BAR),
                     StringOrEmpty(IDS_NUTRIENTS_COL_KNOWN)}});
  for (int g = 0; g < kNutrientGroupCount; ++g) {
    m_rows.push_back({K::kGroup, {NutrientGroupName(static_cast<ENutrientGroup>(g))}});
    // The lines are scanned again for each group, which gives group order outside and the report's
    // own order inside. A group without lines still gets its title row.
    for (const SNutrientLine& l : report.lines) {
      if (l.id.Info().group != static_cast<ENutrientGroup>(g)) continue;
      const auto p = l.PercentOfTarget();
      // PrintPage reads five cells by index for this kind, so an absent percentage is stored as an
      // empty text and not left out. Present ones are rounded, halves away from zero: 99.5 shows
      // as 100.
      m_rows.push_back(
          {K::kNutrient,
           {NutrientName(l.id), NutrientAmountText(l.amount) + " " + NutrientUnitText(l.id),
            p ? std::to_string(std::lround(*p)) : std::string(), TargetText(l),
            KnownForText(l.unknownFoods, report.entries)}});
    }
  }
}

void CNutrientsPages::PrintPage(CReportCanvas& c, const SPageMetrics& m) {
  if (Finished()) return;
  const int mx = m.dpiX / 2, my = m.dpiY / 2;
  const int right = m.width - mx, bottom = m.height - my;
  const int lh = m.lineHeight, cw = m.avgCharWidth;
  // The column edges are shares of this width, multiplied before dividing to keep precision. With
  // mx 100 and width 1000 they fall at 460, 540, 560 and 880.
  const int width = right - mx;
  // Columns: name, amount, % of target, target and limit, known for.
  const int amountRight = mx + width * 36 / 100;
  const int percentRight = mx + width * 44 / 100;
  const int targetLeft = mx + width * 46 / 100;
  const int knownLeft = mx + width * 78 / 100;
  int y = my;
  c.SelectFont(3, 2, CReportCanvas::kBold, false);
  c.DrawTextCentred(
      mx, right, y,
      FormatString(m_next == 0 ? IDS_REPORT_NUTRIENTS_TITLE : IDS_REPORT_NUTRIENTS_CONTINUED,
                   {m_title}));
  y += lh * 2;
  const int top = y;
  while (m_next < m_rows.size()) {
    const SRow& r = m_rows[m_next];
    // The extra half line is the gap added above the row before drawing, and both sums must agree:
    // a line height of 41 gives 61 here and 20 + 41 below.
    const int height = r.kind == K::kGroup || r.kind == K::kScore ? lh * 3 / 2 : lh;
    // Every page holds at least one row, so each makes progress.
    if (y != top && y + height > bottom) break;
    if (r.kind == K::kGroup || r.kind == K::kScore) y += lh / 2;
    const bool bold = r.kind != K::kNutrient && r.kind != K::kComponent && r.kind != K::kChange;
    c.SelectFont(1, 1, bold ? CReportCanvas::kBold : CReportCanvas::kBaseWeight, false);
    switch (r.kind) {
      case K::kScore:
      case K::kChange:
      case K::kGroup:
        c.DrawTextWithin(mx, y, width, r.cells[0]);
        break;
      case K::kComponent:
        c.DrawTextWithin(mx + 2 * cw, y, amountRight - mx - 2 * cw, r.cells[0]);
        c.DrawTextRight(percentRight, y, r.cells[1]);
        c.DrawTextWithin(targetLeft, y, right - targetLeft, r.cells[2]);
        break;
      case K::kHeading:
      case K::kNutrient:
        // The name ends 12 character widths before the amount's right edge and the amount may fill
        // 11, which leaves one between them.
        c.DrawTextWithin(mx, y, amountRight - mx - 12 * cw, r.cells[0]);
        c.DrawTextRightWithin(amountRight, y, 11 * cw, r.cells[1]);
        c.DrawTextRight(percentRight, y, r.cells[2]);
        c.DrawTextWithin(targetLeft, y, knownLeft - targetLeft - cw, r.cells[3]);
        c.DrawTextWithin(knownLeft, y, right - knownLeft, r.cells[4]);
        if (r.kind == K::kHeading) c.HorizontalLine(mx, right, y + lh);
        break;
    }
    y += lh;
    ++m_next;
  }
}
