#pragma once
// IDS_ string resource numbers. Each area keeps its own section.

// --- food ---

// --- day ---

// --- app ---

// --- shell ---

// --- calc ---
inline constexpr int IDS_ACTIVITY_NAME_BASE = 500;  // + activity index 0-129
inline constexpr int IDS_SELECT_FAVORITE_ACTIVITY = 20068;
inline constexpr int IDS_CLASS_LOW = 20074;
inline constexpr int IDS_CLASS_BORDERLINE_LOW = 20075;
inline constexpr int IDS_CLASS_DESIRABLE = 20076;
inline constexpr int IDS_CLASS_BORDERLINE_HIGH = 20077;
inline constexpr int IDS_CLASS_HIGH = 20078;
inline constexpr int IDS_CLASS_VERY_HIGH = 20079;
inline constexpr int IDS_RISK_VERY_LOW = 20080;  // up to 20085 "Very High ..."
inline constexpr int IDS_PARSE_INT = 61712;
inline constexpr int IDS_PARSE_INT_RANGE = 61713;

// --- dialogs ---
inline constexpr int IDS_BMI_SECTION = 20066;

// --- planner ---
// Headings of the analysis panel's six columns: 770 + column.
inline constexpr int IDS_PANEL_HEADING_BASE = 770;

// --- editing ---

// --- report ---

// --- graph ---
