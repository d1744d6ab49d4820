#pragma once
// CWeightHistory: the weight entries of a run, so that the last ones can be taken back.
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "diary/weight_log.h"

// One weight entry: what the date held before and after.
struct SWeightChange {
  std::filesystem::path diary;
  SDayDate date;
  std::optional<SWeightEntry> before;
  std::optional<SWeightEntry> after;
};

class CWeightHistory {
 public:
  void Record(SWeightChange change) { m_steps.push_back(std::move(change)); }
  bool CanUndo() const { return !m_steps.empty(); }
  const SWeightChange* NextUndo() const { return CanUndo() ? &m_steps.back() : nullptr; }

  // Puts the date of the last entry back as it was. When the log no longer holds what the entry
  // left (someone changed it since), nothing is written and *changed says so; the step goes
  // either way, unless the log could not be written.
  SWeightEditResult Undo(bool* changed);

  // True the first time a log's unreadable lines are to be named in this run, so that they are
  // named once (the same text of the same file is not named again).
  bool FirstNaming(const std::string& text) { return m_named.insert(text).second; }

 private:
  std::vector<SWeightChange> m_steps;
  std::set<std::string> m_named;
};
