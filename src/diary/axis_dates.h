#pragma once
#include "diary/day_date.h"

// The date format (Qt's letters) of the date axis of a range: "MMM d" within one year, with
// the year once a range reaches into another ("MMM d yyyy"), and by month over more than a
// season ("MMM yyyy"), so that no label of a long range leaves its year out.
const char* AxisDateFormat(SDayDate from, SDayDate to);
