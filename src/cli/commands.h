#pragma once
#include <CLI/CLI.hpp>

class CSession;

// Each cmd_*.cpp adds its subcommand to the program: its options, its --help with
// examples and the work to run (OnRun) on the parts of session. A new subcommand is one more
// Register function here and in main.cpp's list.
void RegisterShow(CLI::App& app, CSession& session);
void RegisterTotals(CLI::App& app, CSession& session);
void RegisterEntries(CLI::App& app, CSession& session);
void RegisterAdd(CLI::App& app, CSession& session);
void RegisterImport(CLI::App& app, CSession& session);
void RegisterFoods(CLI::App& app, CSession& session);
void RegisterPrint(CLI::App& app, CSession& session);
void RegisterTrend(CLI::App& app, CSession& session);
void RegisterSuggest(CLI::App& app, CSession& session);
void RegisterRemove(CLI::App& app, CSession& session);
void RegisterSet(CLI::App& app, CSession& session);
void RegisterExport(CLI::App& app, CSession& session);
void RegisterCalc(CLI::App& app, CSession& session);
void RegisterProfile(CLI::App& app, CSession& session);
void RegisterWeight(CLI::App& app, CSession& session);
void RegisterScore(CLI::App& app, CSession& session);
void RegisterRecipe(CLI::App& app, CSession& session);
