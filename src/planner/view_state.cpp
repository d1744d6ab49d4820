#include "planner/view_state.h"

SViewState& ViewState() {
  static SViewState state;
  return state;
}
