#pragma once
#include <CLI/CLI.hpp>

// Each cmd_*.cpp adds its subcommand to the program: its options, its --help with
// examples and the work to run (OnRun). A new subcommand is one more Register function
// here and in main.cpp's list.
void RegisterShow(CLI::App& app);
void RegisterTotals(CLI::App& app);
void RegisterAdd(CLI::App& app);
void RegisterImport(CLI::App& app);
void RegisterFoods(CLI::App& app);
void RegisterPrint(CLI::App& app);
void RegisterTrend(CLI::App& app);
void RegisterSuggest(CLI::App& app);
void RegisterRemove(CLI::App& app);
void RegisterSet(CLI::App& app);
void RegisterExport(CLI::App& app);
void RegisterCalc(CLI::App& app);
