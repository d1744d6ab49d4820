#pragma once
#include <QDate>

struct SCommandState;
class CMainFrame;

// The diary's commands: File > Today, Previous Day, Next Day and Go to Date, Edit > Copy Meal
// from Previous Day and Undo Weight Entry, Tools > Log Weight, Options > Diary Folder, View >
// Trends and Tools > Suggest Foods. True when the command is one of them.
bool IsDiaryCommand(int id);
bool RunDiaryCommand(int id, CMainFrame* frame, QDate today = QDate::currentDate());
bool UpdateDiaryCommand(int id, CMainFrame* frame, SCommandState* state);
