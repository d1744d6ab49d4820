#pragma once
#include <string>
#include <vector>

// Each subcommand takes the arguments after its name and returns the exit code.
int RunShow(const std::vector<std::string>& args);
int RunTotals(const std::vector<std::string>& args);
int RunAdd(const std::vector<std::string>& args);
int RunImport(const std::vector<std::string>& args);
int RunFoods(const std::vector<std::string>& args);
int RunPrint(const std::vector<std::string>& args);
