/*
 * Turns the switch into writing or removing the entries for this session's user. It shows at most
 * one error box per registration object, however often Apply runs.
 */
#include "app/desktop/file_manager_registration.h"

#include "app/shell/user_questions.h"
#include "core/base/translate.h"

namespace tessella::app {

TFileManagerRegistration::TFileManagerRegistration(IUserQuestions &questions) : FQuestions(questions) {}

void TFileManagerRegistration::Apply(bool on) {
  const TFileManagerEntries entries = TFileManagerEntries::ForThisSession(Tr("Add Watermark To Selected Photo(s)"));
  const QString error = on ? entries.Write() : entries.Remove();
  // Success, and any failure after the first reported one, return silently; nothing is retried or
  // undone.
  if (error.isEmpty() || FReported)
    return;
  FReported = true;
  FQuestions.ShowError(Tr("Warning!"), Tr("The file managers' menu entries could not be changed: %1").arg(error));
}

} // namespace tessella::app
