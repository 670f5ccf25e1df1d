#pragma once
// The question "overwrite this file?" that saving asks when the output exists. The engine never
// shows anything itself: the window answers with a Yes/No box, the command line on the terminal
// or from a flag. Implementations may be called from a worker thread.
#include <QString>

namespace tessella {

class IOverwriteQuestion {
public:
  virtual ~IOverwriteQuestion() = default;
  // Asks the translated question text about the target; true means overwrite.
  virtual bool AskOverwrite(const QString &question, const QString &target) = 0;
  // The same knowing the source the output is made from (a front that compares their dates
  // needs it); by default the question alone.
  virtual bool AskOverwriteOf(const QString &question, const QString &target, const QString &source) {
    (void)source;
    return AskOverwrite(question, target);
  }
};

// Answers every question the same way, as a flag says.
class TFlagOverwriteQuestion : public IOverwriteQuestion {
public:
  explicit TFlagOverwriteQuestion(bool answer) : FAnswer(answer) {}
  bool AskOverwrite(const QString &, const QString &) override { return FAnswer; }

private:
  bool FAnswer;
};

} // namespace tessella
