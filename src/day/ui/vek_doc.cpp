#include "day/ui/vek_doc.h"

#include <QFileInfo>

CVekDoc::CVekDoc(QObject* parent) : QObject(parent) {}

void CVekDoc::SetPathName(const QString& path) {
  m_pathName = path;
  SetTitle(QFileInfo(path).fileName());
}

void CVekDoc::SetTitle(const QString& title) {
  if (m_title == title) return;
  m_title = title;
  emit TitleChanged(title);
}

void CVekDoc::SetModified(bool modified) {
  if (m_modified == modified) return;
  m_modified = modified;
  emit ModifiedChanged(modified);
}
