#pragma once
#include <QDate>

struct SCommandState;
class CMainFrame;

// The diary's commands: File > Today, View > Trends and Tools > Suggest Foods. True when the
// command is one of them.
bool IsDiaryCommand(int id);
bool RunDiaryCommand(int id, CMainFrame* frame, QDate today = QDate::currentDate());
bool UpdateDiaryCommand(int id, CMainFrame* frame, SCommandState* state);
