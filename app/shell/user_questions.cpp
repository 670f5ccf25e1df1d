/*
 * Carries out every IUserQuestions call with Qt's standard dialogs, each parented to FParent,
 * which SetParent may change between calls. A cancelled choice becomes an empty optional. The text
 * and font dialogs signal a cancel through their ok flag, the colour dialog through an invalid
 * colour, and the file and folder pickers through an empty name. The base ShowReport, the default
 * for other implementations, puts the details into one text for ShowError or ShowInformation.
 * TDialogQuestions instead puts them behind the message box's details button.
 */
#include "app/shell/user_questions.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace tessella::app {

void IUserQuestions::ShowReport(const QString &caption, const QString &message,
                                const QString &details, bool error) {
  // Two line breaks join message and details, so "Saved" with details "3 files" becomes
  // "Saved\n\n3 files"; with no details the message stands alone.
  const QString text = details.isEmpty() ? message : message + QStringLiteral("\n\n") + details;
  if (error)
    ShowError(caption, text);
  else
    ShowInformation(caption, text);
}

std::optional<QString> TDialogQuestions::AskText(const QString &caption, const QString &prompt,
                                                 const QString &initial) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(FParent, caption, prompt, QLineEdit::Normal, initial, &ok);
  // Only the ok flag decides: an accepted empty line comes back as an empty string, not as
  // nullopt.
  if (!ok)
    return std::nullopt;
  return text;
}

bool TDialogQuestions::AskYesNo(const QString &caption, const QString &question) {
  // This uses the warning icon with No as the default button; any result but Yes counts as false.
  return QMessageBox::warning(FParent, caption, question, QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) == QMessageBox::Yes;
}

bool TDialogQuestions::AskOkCancel(const QString &caption, const QString &question) {
  // Ok is the default button here; any other result, Cancel included, gives false.
  return QMessageBox::question(FParent, caption, question, QMessageBox::Ok | QMessageBox::Cancel,
                               QMessageBox::Ok) == QMessageBox::Ok;
}

void TDialogQuestions::ShowError(const QString &caption, const QString &message) {
  QMessageBox::critical(FParent, caption, message);
}

void TDialogQuestions::ShowInformation(const QString &caption, const QString &message) {
  QMessageBox::information(FParent, caption, message);
}

void TDialogQuestions::ShowReport(const QString &caption, const QString &message,
                                  const QString &details, bool error) {
  // The box has only an Ok button, and exec blocks until it is closed.
  QMessageBox box(error ? QMessageBox::Critical : QMessageBox::Information, caption, message,
                  QMessageBox::Ok, FParent);
  box.setDetailedText(details);
  box.exec();
}

TOverwriteAnswer TDialogQuestions::AskOverwrite(const QString &question) {
  // The caption is the application's display name, because the interface passes only the question.
  // No is the default button, and the default branch maps No and any other result to No.
  switch (QMessageBox::question(FParent, QApplication::applicationDisplayName(), question,
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::YesToAll |
                                    QMessageBox::NoToAll,
                                QMessageBox::No)) {
  case QMessageBox::Yes:
    return TOverwriteAnswer::Yes;
  case QMessageBox::YesToAll:
    return TOverwriteAnswer::YesToAll;
  case QMessageBox::NoToAll:
    return TOverwriteAnswer::NoToAll;
  default:
    return TOverwriteAnswer::No;
  }
}

std::optional<QColor> TDialogQuestions::PickColor(const QColor &initial) {
  // getColor returns an invalid colour when the user cancels.
  const QColor color = QColorDialog::getColor(initial, FParent);
  if (!color.isValid())
    return std::nullopt;
  return color;
}

std::optional<QFont> TDialogQuestions::PickFont(const QFont &initial) {
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, initial, FParent);
  if (!ok)
    return std::nullopt;
  return font;
}

std::optional<QString> TDialogQuestions::PickOpenFile(const QString &caption,
                                                      const QString &folder,
                                                      const QString &filter) {
  const QString file = QFileDialog::getOpenFileName(FParent, caption, folder, filter);
  // An empty name means the dialog was cancelled.
  if (file.isEmpty())
    return std::nullopt;
  return file;
}

std::optional<QString> TDialogQuestions::PickSaveFile(const QString &caption,
                                                      const QString &folder,
                                                      const QString &filter,
                                                      const QString &suffix) {
  // A dialog object is used so the default suffix can be set: with suffix "png", a typed "scan"
  // comes back as "scan.png".
  QFileDialog dialog(FParent, caption, folder, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(suffix);
  // The emptiness test comes before first(), which must not run on an empty list.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return dialog.selectedFiles().first();
}

QStringList TDialogQuestions::PickOpenFiles(const QString &caption, const QString &folder,
                                           const QString &filter) {
  // No optional here: a cancel yields an empty list.
  return QFileDialog::getOpenFileNames(FParent, caption, folder, filter);
}

std::optional<QString> TDialogQuestions::PickFolder(const QString &caption, const QString &folder) {
  const QString chosen = QFileDialog::getExistingDirectory(FParent, caption, folder);
  if (chosen.isEmpty())
    return std::nullopt;
  return chosen;
}

void TDialogQuestions::ShowModal(QWidget &dialog) {
  // Only a QDialog is run modally; any other widget is not shown, and the call returns at once.
  if (auto *modal = qobject_cast<QDialog *>(&dialog))
    modal->exec();
}

} // namespace tessella::app
