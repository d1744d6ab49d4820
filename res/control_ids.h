#pragma once
// IDC_ control numbers of dialogs and of the planner view. Each area keeps its own section.

// --- food ---

// --- day ---

// --- app ---

// --- shell ---

// --- calc ---

// --- dialogs ---

// --- planner ---

// --- editing ---

// --- report ---

// --- graph ---
