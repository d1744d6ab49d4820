#pragma once
// IDD_ dialog template numbers. Each area keeps its own section.

// --- food ---

// --- day ---

// --- app ---

// --- shell ---
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_SPLASH = 129;

// --- calc ---
inline constexpr int IDD_CHOLESTEROL = 102;
inline constexpr int IDD_CALORIC_NEED = 103;
// The caloric need with the current reference values: sex and height too.
inline constexpr int IDD_CALORIC_NEED_CURRENT = 141;
inline constexpr int IDD_INTAKE_PREFERENCE = 137;
// About you: the person every calculator is for.
inline constexpr int IDD_ABOUT_YOU = 142;
inline constexpr int IDD_CALORIC_EXPENDITURE = 260;

// --- dialogs ---
inline constexpr int IDD_DESIRABLE_WEIGHT = 101;
inline constexpr int IDD_BMI = 113;
inline constexpr int IDD_FAT_WARNING = 116;

// --- planner ---

// --- editing ---

// --- report ---

// --- graph ---
inline constexpr int IDD_WEIGHT_CONTROL_PLAN = 111;
inline constexpr int IDD_NUTRIENT_GRAPH = 118;
inline constexpr int IDD_CALORIC_ANALYSIS = 120;
