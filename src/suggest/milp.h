#pragma once
#include <atomic>
#include <chrono>
#include <limits>
#include <utility>
#include <vector>

// A mixed-integer linear programme: minimise the columns' costs subject to row bounds. The
// solver behind it is an implementation detail; nothing outside this file sees it.
inline constexpr double kMilpInfinity = std::numeric_limits<double>::infinity();

struct SMilpColumn {
  double lower = 0;
  double upper = kMilpInfinity;
  bool integer = false;
  double cost = 0;
};

struct SMilpRow {
  double lower = -kMilpInfinity;
  double upper = kMilpInfinity;
  std::vector<std::pair<int, double>> terms;  // column index, coefficient
};

struct SMilpProblem {
  std::vector<SMilpColumn> columns;
  std::vector<SMilpRow> rows;
  // The search ends once the best solution is proven within this share of the optimum.
  double relativeGap = 0;
  // The search also ends after this many branch-and-bound nodes (0: no limit), which, unlike
  // the time limit, gives the same answer on every machine.
  int nodeLimit = 0;
  // A known solution (every column's value) that stands when a stopped search found nothing
  // better; empty when none is known.
  std::vector<double> start;
};

enum class EMilpStatus {
  kOptimal,
  kFeasible,    // stopped by the time limit or a cancel with a solution not proven best
  kInfeasible,  // no solution exists
  kNoSolution,  // stopped before any solution was found
  kInvalid,     // the problem itself is malformed; nothing was solved
};

struct SMilpResult {
  EMilpStatus status = EMilpStatus::kInvalid;
  bool stopped = false;  // the time limit or the cancel flag ended the search
  std::vector<double> values;
  double objective = 0;
};

// Solves within the time limit; the search stops early when *cancel turns true.
SMilpResult SolveMilp(const SMilpProblem& problem, std::chrono::milliseconds timeLimit,
                      const std::atomic<bool>* cancel = nullptr);
