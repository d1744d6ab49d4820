#pragma once
// Moving between the dated days of a diary folder.
#include <optional>
#include <utility>
#include <vector>

#include "diary/day_date.h"
#include "diary/diary.h"

// The nearest day before date that has a file (files by date, as ScanDiary gives them).
const SDiaryFile* PreviousDayWithFile(const std::vector<SDiaryFile>& files, SDayDate date);

// The range a trend opens on: the last n days up to today when one of them has a file, else
// the n days up to the last day with a file, else the last n days.
std::pair<SDayDate, SDayDate> OpeningRange(const std::vector<SDiaryFile>& files, SDayDate today,
                                           int n);
