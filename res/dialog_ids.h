#pragma once
// IDD_ dialog template numbers. Each area keeps its own section.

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
