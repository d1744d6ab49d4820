#pragma once
class QWidget;

// Fat warning level (dialog 116), modal; sets the application's level on OK.
void RunFatWarningDialog(QWidget* owner);
