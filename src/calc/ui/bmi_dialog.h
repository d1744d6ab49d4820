#pragma once
// CBmiDlg: the body mass index calculator.
#include <cstdint>

#include "calc/reference_values.h"
#include "dialog/ui/template_dialog.h"

class CProfile;
class QWidget;

// Body mass index from weight and height, graphed against the average and obesity values
// of the chosen sex (dialog 113), or with the current reference values against the WHO
// class limits; the class of the index is named in both. OK stores weight and height,
// never the sex.
class CBmiDlg : public CTemplateDialog {
  Q_OBJECT
 public:
  CBmiDlg(CProfile& profile, QWidget* owner = nullptr);

  void accept() override;

  float Index() const { return m_index; }

 private:
  CProfile& m_profile;
  void OnWeightSpin(const QString& event);
  void OnHeightSpin(const QString& event);
  void ShowWeight();
  void ShowHeight();
  void Recompute();
  void UpdateGraph();

  uint16_t m_weight = 225;
  uint16_t m_height = 66;
  int16_t m_sex = 1;  // 1 male, 0 female; other non-zero values count as male
  float m_index = 0;
  EReferenceValues m_reference = EReferenceValues::kClassic;
};

// Body mass index (dialog 113), modal.
void RunBodyMassIndexDialog(CProfile& profile, QWidget* owner);
