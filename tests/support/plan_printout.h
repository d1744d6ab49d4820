#pragma once
// A weight plan printout of the given days at 180 lbs., activity 5, over 60 days.
#include <vector>

#include "calc/weight_plan.h"
#include "calc/weight_plan_print.h"

namespace orvanel::test {

inline SPlanPrintout PlanPrintoutOf(std::vector<SPlanPrintout::SEntry> entries) {
  CWeightPlan plan;
  SPlanPrintout p;
  for (const SPlanPrintout::SEntry& e : entries) plan.AddDay(e.totals);
  p.entries = std::move(entries);
  p.weight = 180;
  p.activity = 5;
  p.maintenance = MaintenanceCalories(5, 180);
  p.days = 60;
  p.averageEnergy = plan.Average()[kEnergy];
  p.fatPercent = plan.FatPercent();
  p.projection = plan.Project(180, 5, 60);
  return p;
}

}  // namespace orvanel::test
