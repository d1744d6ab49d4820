/*
 * Hands a mixed-integer problem to GLPK and turns what comes back into a status, column values and
 * an objective. SolveMilp checks the problem first, then Solve copies bounds, costs and
 * coefficients into a GLPK object and runs branch and bound. One SGuard on SolveMilp's stack is
 * shared by both callbacks: the search callback reads the cancel flag and counts nodes in it, and
 * the error hook jumps back through it. The jump buffer must therefore be filled before the hook
 * is installed, and the hook removed before SolveMilp returns.
 */
#include <glpk.h>

#include <cmath>
#include <csetjmp>

#include "suggest/milp.h"

namespace {

// Lives in SolveMilp's frame for one solve, so the node count starts at zero each time.
struct SGuard {
  std::jmp_buf jump;
  const std::atomic<bool>* cancel = nullptr;
  int nodeLimit = 0;
  int nodes = 0;
  bool nodeLimitHit = false;
};

// GLPK reports a fatal error through this hook and would otherwise abort the process.
void OnGlpkError(void* info) {
  // Freeing the environment releases the GLPK objects, the problem included, so the landing point
  // has nothing left to delete.
  glp_free_env();
  std::longjmp(static_cast<SGuard*>(info)->jump, 1);
}

// GLPK calls this at several points of the search. Cancel is looked at on each call, but nodes are
// counted only when a subproblem is about to be selected. With a limit of 1500 the 1501st
// selection ends the search; a limit of 0 skips the count.
void OnSearchStep(glp_tree* tree, void* info) {
  auto* g = static_cast<SGuard*>(info);
  if (g->cancel != nullptr && g->cancel->load()) glp_ios_terminate(tree);
  if (glp_ios_reason(tree) == GLP_ISELECT && g->nodeLimit > 0 && ++g->nodes > g->nodeLimit) {
    g->nodeLimitHit = true;
    glp_ios_terminate(tree);
  }
}

// GLPK wants the kind of bound named separately from its values. 0 and 12 give GLP_DB, 3 and 3
// give GLP_FX, 0 and infinity give GLP_LO; the caller passes 0 for an infinite side, which GLPK
// then ignores.
int BoundType(double lo, double up) {
  const bool hasLo = std::isfinite(lo), hasUp = std::isfinite(up);
  if (hasLo && hasUp) return lo == up ? GLP_FX : GLP_DB;
  if (hasLo) return GLP_LO;
  if (hasUp) return GLP_UP;
  return GLP_FR;
}

// An infinite bound is fine on its open side only: a lower bound of plus infinity or an upper one
// of minus infinity is refused, as are NaN and crossed bounds.
bool Valid(const SMilpProblem& p) {
  auto bad = [](double lo, double up) {
    return std::isnan(lo) || std::isnan(up) || lo > up || lo == kMilpInfinity ||
           up == -kMilpInfinity;
  };
  for (const SMilpColumn& c : p.columns)
    if (bad(c.lower, c.upper) || !std::isfinite(c.cost)) return false;
  for (const SMilpRow& r : p.rows) {
    if (bad(r.lower, r.upper)) return false;
    for (const auto& [col, v] : r.terms)
      if (col < 0 || col >= static_cast<int>(p.columns.size()) || !std::isfinite(v)) return false;
  }
  // A start is checked for its length alone; that it meets the bounds and rows is up to the
  // caller.
  return !p.columns.empty() && (p.start.empty() || p.start.size() == p.columns.size());
}

SMilpResult Solve(glp_prob* lp, const SMilpProblem& problem, std::chrono::milliseconds limit,
                  SGuard* guard) {
  const SMilpProblem& p = problem;
  SMilpResult r;
  glp_set_obj_dir(lp, GLP_MIN);
  const int nCols = static_cast<int>(p.columns.size());
  glp_add_cols(lp, nCols);
  for (int j = 0; j < nCols; ++j) {
    const SMilpColumn& c = p.columns[static_cast<size_t>(j)];
    glp_set_col_bnds(lp, j + 1, BoundType(c.lower, c.upper), std::isfinite(c.lower) ? c.lower : 0,
                     std::isfinite(c.upper) ? c.upper : 0);
    glp_set_col_kind(lp, j + 1, c.integer ? GLP_IV : GLP_CV);
    glp_set_obj_coef(lp, j + 1, c.cost);
  }
  // GLPK's matrix arrays are 1-based; element 0 is unused.
  std::vector<int> ia(1), ja(1);
  std::vector<double> ar(1);
  if (!p.rows.empty()) glp_add_rows(lp, static_cast<int>(p.rows.size()));
  for (size_t i = 0; i < p.rows.size(); ++i) {
    const SMilpRow& row = p.rows[i];
    const int n = static_cast<int>(i) + 1;
    glp_set_row_bnds(lp, n, BoundType(row.lower, row.upper),
                     std::isfinite(row.lower) ? row.lower : 0,
                     std::isfinite(row.upper) ? row.upper : 0);
    for (const auto& [col, v] : row.terms) {
      ia.push_back(n);
      ja.push_back(col + 1);
      ar.push_back(v);
    }
  }
  // The count leaves out the unused element 0. A column named twice in one row is an error to
  // GLPK, which ends in the hook and so in kInvalid.
  if (ia.size() > 1)
    glp_load_matrix(lp, static_cast<int>(ia.size()) - 1, ia.data(), ja.data(), ar.data());

  glp_iocp parm;
  glp_init_iocp(&parm);
  parm.presolve = GLP_ON;
  // Cuts and the feasibility pump find good integer points early, which the time limit
  // relies on.
  parm.mir_cuts = GLP_ON;
  parm.gmi_cuts = GLP_ON;
  parm.cov_cuts = GLP_ON;
  parm.fp_heur = GLP_ON;
  parm.mip_gap = problem.relativeGap;
  parm.msg_lev = GLP_MSG_OFF;
  // GLPK rejects a negative limit, so zero or less becomes 1 ms.
  parm.tm_lim = static_cast<int>(std::max<long long>(1, limit.count()));
  parm.cb_func = OnSearchStep;
  parm.cb_info = guard;
  const int ret = glp_intopt(lp, &parm);
  const int status = glp_mip_status(lp);
  // A search ended by the relative gap returns GLP_EMIPGAP, which is not counted as stopped.
  r.stopped = ret == GLP_ETMLIM || ret == GLP_ESTOP || guard->nodeLimitHit;
  if (ret == GLP_ENOPFS || status == GLP_NOFEAS) {
    r.status = EMilpStatus::kInfeasible;
  } else if (status == GLP_OPT && ret == 0) {
    r.status = EMilpStatus::kOptimal;
  } else if (status == GLP_FEAS || status == GLP_OPT) {
    r.status = EMilpStatus::kFeasible;
  } else {
    r.status = r.stopped ? EMilpStatus::kNoSolution : EMilpStatus::kInvalid;
  }
  if (r.status == EMilpStatus::kOptimal || r.status == EMilpStatus::kFeasible) {
    r.values.resize(p.columns.size());
    for (int j = 0; j < nCols; ++j) r.values[static_cast<size_t>(j)] = glp_mip_col_val(lp, j + 1);
    r.objective = glp_mip_obj_val(lp);
  }
  // A stopped search may not have reached the known solution (the presolved problem GLPK
  // searches has other columns, so it cannot be handed in): the better of the two stands.
  if (!p.start.empty() && r.status != EMilpStatus::kOptimal &&
      r.status != EMilpStatus::kInfeasible) {
    double startObjective = 0;
    for (size_t j = 0; j < p.columns.size(); ++j) startObjective += p.columns[j].cost * p.start[j];
    // On equal cost the solver's own solution stays.
    if (r.values.empty() || startObjective < r.objective) {
      r.status = EMilpStatus::kFeasible;
      r.values = p.start;
      r.objective = startObjective;
    }
  }
  return r;
}

}  // namespace

SMilpResult SolveMilp(const SMilpProblem& problem, std::chrono::milliseconds timeLimit,
                      const std::atomic<bool>* cancel) {
  if (!Valid(problem)) return {};
  SGuard guard;
  guard.cancel = cancel;
  guard.nodeLimit = problem.nodeLimit;
  glp_prob* volatile lp = nullptr;
  if (setjmp(guard.jump) != 0) return {};  // the environment, and lp with it, is freed
  // Installed only after setjmp, since the hook jumps into that buffer.
  glp_error_hook(OnGlpkError, &guard);
  // Some of the cut generators print even with messages off.
  glp_term_out(GLP_OFF);
  lp = glp_create_prob();
  SMilpResult r = Solve(lp, problem, timeLimit, &guard);
  glp_delete_prob(lp);
  // The hook holds a pointer to guard, which dies with this call.
  glp_error_hook(nullptr, nullptr);
  return r;
}
