/*
 * Asks the user for file and folder names and hands back absolute paths, or an empty string when
 * nothing was chosen. Each prompt first takes an answer from TakeFileDialogAnswer and shows a
 * dialog only when there is none, so steps that must hold for both, such as adding an extension,
 * come after the two branches meet. Opening and saving a day share Ask, which builds its dialog
 * with MakeDayFileDialog.
 */
#include "day/ui/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>

#include "base/ui/message_box.h"
#include "base/ui/string_text.h"
#include "day/ui/doc_template.h"
#include "res/string_ids.h"

namespace {

QString Ask(QWidget* parent, bool open, const QString& proposed) {
  QString name;
  if (std::optional<QString> answer = TakeFileDialogAnswer(
          {Text(open ? IDS_OPEN_TITLE : IDS_SAVE_AS_TITLE), DayFileFilters(), proposed})) {
    name = *answer;
  } else {
    const std::unique_ptr<QFileDialog> dlg = MakeDayFileDialog(parent, open, proposed);
    if (dlg->exec() == QDialog::Accepted && !dlg->selectedFiles().isEmpty()) {
      name = dlg->selectedFiles().constFirst();
    }
  }
  if (name.isEmpty()) return {};
  // Only a save completes the name; an open must name the existing file exactly, and that file may
  // have no extension.
  if (!open) name = WithDayExtension(name);
  const QFileInfo info(name);
  // MakeDayFileDialog and PromptSaveFile start in the current directory, so this makes the next
  // dialog open where the last day file was chosen.
  QDir::setCurrent(info.absolutePath());
  return info.absoluteFilePath();
}

}  // namespace

QStringList DayFileFilters() { return {DayDocTemplate().filterName, Text(IDS_ALL_FILES_FILTER)}; }

std::unique_ptr<QFileDialog> MakeDayFileDialog(QWidget* parent, bool open,
                                               const QString& proposed) {
  const QStringList filters = DayFileFilters();
  auto dlg = std::make_unique<QFileDialog>(parent, Text(open ? IDS_OPEN_TITLE : IDS_SAVE_AS_TITLE),
                                           QDir::currentPath(), filters.join(QStringLiteral(";;")));
  // Our own dialog everywhere, so that "All Files (*.*)" can mean every file.
  dlg->setOption(QFileDialog::DontUseNativeDialog, true);
  dlg->setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dlg->setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dlg->setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!proposed.isEmpty()) dlg->selectFile(proposed);
  // "*.*" as a pattern here wants a dot in the name; the filter is meant for all files,
  // those without an extension too.
  QFileDialog* d = dlg.get();
  // Takes the last filter as the one for all files, so DayFileFilters must keep that order. Using
  // d as the context ends the connection with the dialog.
  QObject::connect(d, &QFileDialog::filterSelected, d,
                   [d, all = filters.constLast()](const QString& f) {
                     if (f != all) return;
                     if (auto* model = d->findChild<QFileSystemModel*>())
                       model->setNameFilters({QStringLiteral("*")});
                   });
  return dlg;
}

QString PromptFolder(QWidget* parent, const QString& title, const QString& proposed) {
  QString name;
  if (std::optional<QString> answer = TakeFileDialogAnswer({title, {}, proposed}))
    name = *answer;
  else
    name = QFileDialog::getExistingDirectory(
        parent, title, proposed, QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  return name.isEmpty() ? QString() : QFileInfo(name).absoluteFilePath();
}

QString PromptOpenDayFile(QWidget* parent) { return Ask(parent, true, QString()); }

QString PromptSaveFile(QWidget* parent, const QString& title, const QString& filter,
                       const QString& extension, const QString& proposed) {
  QString name;
  if (std::optional<QString> answer = TakeFileDialogAnswer({title, {filter}, proposed})) {
    name = *answer;
  } else {
    // Unlike the day file dialog, this one leaves Qt's question before replacing a file switched
    // on, and the choice does not change the current directory.
    QFileDialog dlg(parent, title, QDir::currentPath(), filter);
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    // Qt wants the suffix without its dot, so ".csv" becomes "csv". Set here, it lets the dialog's
    // replace question concern the completed name.
    dlg.setDefaultSuffix(extension.mid(1));
    if (!proposed.isEmpty()) dlg.selectFile(proposed);
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
      name = dlg.selectedFiles().constFirst();
  }
  if (name.isEmpty()) return {};
  // A queued answer never passed through the dialog's default suffix, so the extension is added
  // here as well.
  if (QFileInfo(name).suffix().isEmpty()) name += extension;
  return QFileInfo(name).absoluteFilePath();
}

QString PromptSaveDayFile(QWidget* parent, const QString& proposed) {
  return Ask(parent, false, proposed);
}

QString WithDayExtension(const QString& name) {
  // Any suffix counts, not just the day file's: "monday" becomes "monday.ov3", but "monday.txt"
  // stays as it is.
  if (!QFileInfo(name).suffix().isEmpty()) return name;
  return name + DayDocTemplate().filterExt;
}

void ShowDayFileError(QWidget* parent, EDayFileError e, bool saving, const QString& path) {
  ShowMessage(parent, QString::fromStdString(DayFileErrorMessage(e, saving, path.toStdString())),
              EMessageButtons::kOk, EMessageIcon::kExclamation);
}
