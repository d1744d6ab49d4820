/*
 * Edits a low and a high intake per nutrient, and keeps the stored ranges in step with the
 * person's recommended intake outside the dialog. Suggestions are worked out first, because
 * reading the preference takes them as input. Whenever ranges are stored from the dialog or from
 * the suggestions, the suggestions they were set against are written too. The free functions do
 * the same work without the dialog: one moves existing ranges to a new intake, the other stores a
 * first set.
 */
#include "calc/ui/intake_preference_dialog.h"

#include <QLineEdit>

#include "base/profile.h"
#include "base/profile_keys.h"
#include "base/ui/message_box.h"
#include "base/ui/string_text.h"
#include "calc/intake_targets.h"
#include "calc/person_intake.h"
#include "calc/range_follow.h"
#include "calc/ui/caloric_need_dialog.h"
#include "graph/ui/button_3d.h"
#include "res/control_ids.h"
#include "res/dialog_ids.h"
#include "res/string_ids.h"

CIntakePreferenceDlg::CIntakePreferenceDlg(CProfile& profile, CIntakeTargets& targets,
                                           QWidget* owner)
    : CTemplateDialog(IDD_INTAKE_PREFERENCE, owner), m_profile(profile), m_targets(targets) {
  Suggest();
  const SIntakePreference p = ReadIntakePreference(m_profile, m_suggestedLow, m_suggestedHigh);
  m_from = p.from;
  m_to = p.to;
  // Rows count from 1 and serve both as control id offsets and as array indexes, so element 0 is
  // not used here.
  for (int k = 1; k <= kIntakeRows; ++k) {
    ShowRow(k);
    if (Button3D* b = ControlAs<Button3D>(IDC_COMMAND3D_BASE + k)) {
      connect(b, &Button3D::Event, this, [this, k](const QString& e) {
        if (e == kClick) UseRda(k);
      });
    }
  }
}

void CIntakePreferenceDlg::Suggest() {
  // Before the dialog is shown the caloric need dialog, if needed, belongs to the owner.
  m_recommended = GetRecommendedIntake(m_profile, isVisible() ? this : parentWidget());
  SuggestIntakeRangesFor(m_profile, m_recommended, &m_suggestedLow, &m_suggestedHigh);
}

void CIntakePreferenceDlg::UseRda(int row) {
  // The suggestions are worked out afresh for all rows, but only the chosen row takes them; typed
  // text in the other rows stays.
  Suggest();
  m_from[static_cast<size_t>(row)] = static_cast<int16_t>(m_suggestedLow[row]);
  m_to[static_cast<size_t>(row)] = static_cast<int16_t>(m_suggestedHigh[row]);
  ShowRow(row);
}

void CIntakePreferenceDlg::ShowRow(int row) {
  SetItemText(IDC_NIP_FROM_BASE + row, QString::number(m_from[static_cast<size_t>(row)]));
  SetItemText(IDC_NIP_TO_BASE + row, QString::number(m_to[static_cast<size_t>(row)]));
}

void CIntakePreferenceDlg::accept() {
  // Fields are parsed into a local preference, so nothing is stored until every one of them has
  // been read. The first that fails gets a message, the focus and a selection, and the dialog
  // stays open.
  SIntakePreference p;
  for (int k = 1; k <= kIntakeRows; ++k) {
    for (int base : {IDC_NIP_FROM_BASE, IDC_NIP_TO_BASE}) {
      const int id = base + k;
      int16_t v = 0;
      const EIntakeField r = ParseIntakeField(ItemText(id).toStdString(), &v);
      if (r != EIntakeField::kOk) {
        const QString text =
            r == EIntakeField::kNotInteger
                ? Text(IDS_PARSE_INT)
                : Text(IDS_PARSE_INT_RANGE).arg(kIntakeFieldMin).arg(kIntakeFieldMax);
        ShowMessage(this, text, EMessageButtons::kOk, EMessageIcon::kExclamation);
        if (QLineEdit* e = Edit(id)) {
          e->setFocus();
          e->selectAll();
        }
        return;
      }
      (base == IDC_NIP_FROM_BASE ? p.from : p.to)[static_cast<size_t>(k)] = v;
    }
  }
  // The preference is passed by pointer and copied into the members afterwards, so they take
  // whatever the call leaves in it.
  StoreIntakePreference(m_profile, m_targets, &p);
  WriteRangeBasis(m_profile, {m_suggestedLow, m_suggestedHigh});
  m_from = p.from;
  m_to = p.to;
  CTemplateDialog::accept();
}

bool RunIntakePreferenceDialog(CProfile& profile, CIntakeTargets& targets, QWidget* owner) {
  CIntakePreferenceDlg dlg(profile, targets, owner);
  return dlg.exec() == QDialog::Accepted;
}

void FollowPersonIntake(CProfile& profile, CIntakeTargets& targets, QWidget* owner, bool ask) {
  const SPerson p = ReadPerson(profile);
  if (!p.confirmed) return;
  const CNutrients recommended = PersonRecommendedIntake(p, Today());
  // This happens before the ranges are considered, so the recommended intake is updated even when
  // no preferred range moves.
  targets.SetRecommended(recommended);
  // Turns the row numbers into lower-case nutrient names joined by commas, and counts only a Yes
  // as consent.
  const MoveTypedRowsQuestion question = [owner](const std::vector<int>& rows) {
    QStringList names;
    for (int k : rows) names << Text(kNutrientNameBase + k).toLower();
    return ShowMessage(owner, Text(IDS_MOVE_TYPED_RANGES).arg(names.join(QStringLiteral(", "))),
                       EMessageButtons::kYesNo, EMessageIcon::kQuestion) == EMessageAnswer::kYes;
  };
  // Without ask, an empty function object is passed in place of the question.
  const std::optional<SIntakePreference> ranges = FollowRecommendedIntake(
      profile, PersonSuggestions(p, recommended), ask ? question : MoveTypedRowsQuestion());
  // No result means no ranges to hand on, and the preferred rows in targets stay as they are.
  if (!ranges) return;
  for (int k = 1; k <= kIntakeRows; ++k) targets.SetPreferredRow(k, ranges->from[k], ranges->to[k]);
}

void StoreSuggestedPreference(CProfile& profile, CIntakeTargets& targets) {
  // The low value of row 1 stands for the whole preference: if its key holds any text, a
  // preference counts as stored and is not overwritten.
  if (!ReadProfileText(NipLowKey(1), profile).empty()) return;
  const SPerson p = ReadPerson(profile);
  const SSuggestedRanges s = PersonSuggestions(p, PersonRecommendedIntake(p, Today()));
  SIntakePreference pref;
  for (int k = 1; k <= kIntakeRows; ++k) {
    pref.from[k] = static_cast<int16_t>(s.low[k]);
    pref.to[k] = static_cast<int16_t>(s.high[k]);
  }
  StoreIntakePreference(profile, targets, &pref);
  WriteRangeBasis(profile, s);
}
