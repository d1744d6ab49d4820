#pragma once
#include <QString>

// The fields of the day document type's string: window title base, new-document name,
// file type name, filter name, filter extension, desktop type id and desktop type name.
struct SDocTemplate {
  QString windowTitle;
  QString docName;          // "VM": new days are "VM1", "VM2", ...
  QString fileNewName;      // "VM Document"
  QString filterName;       // "Velmora (*.ov3)"
  QString filterExt;        // ".ov3"
  QString regFileTypeId;    // "Velmora30"
  QString regFileTypeName;  // "Velmora 3.0 File"
};

const SDocTemplate& DayDocTemplate();
