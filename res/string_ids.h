#pragma once
// IDS_ string resource numbers. Each area keeps its own section.

// --- food ---

// --- day ---

// --- app ---

// --- shell ---

// --- calc ---

// --- dialogs ---

// --- planner ---
// Headings of the analysis panel's six columns: 770 + column.
inline constexpr int IDS_PANEL_HEADING_BASE = 770;

// --- editing ---

// --- report ---

// --- graph ---
