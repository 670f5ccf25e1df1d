#pragma once
// Keeps the file managers' entries in line with the output page's switch: ticked writes them
// (and re-creates any removed by hand at the next start), unticked removes them. A failure,
// such as a read-only home folder, is reported once per session and changes nothing else.
#include "app/desktop/file_manager_entries.h"

namespace tessella::app {

class IUserQuestions;

class TFileManagerRegistration {
public:
  explicit TFileManagerRegistration(IUserQuestions &questions);
  void Apply(bool on);

private:
  IUserQuestions &FQuestions;
  bool FReported = false;
};

} // namespace tessella::app
