#pragma once
// Errors that the user must see but that do not stop the work (a bad rename rule skips one
// file). The window shows them in a box, the command line prints them. Implementations may be
// called from a worker thread.
#include <QString>
#include <QStringList>
#include <mutex>

namespace tessella {

class IErrorReport {
public:
  virtual ~IErrorReport() = default;
  // Reports one translated message.
  virtual void ReportError(const QString &message) = 0;
};

// Keeps the messages for whoever ran the work to show afterwards.
class TCollectedErrors : public IErrorReport {
public:
  void ReportError(const QString &message) override {
    std::lock_guard lock(FMutex);
    FMessages << message;
  }
  QStringList Messages() const {
    std::lock_guard lock(FMutex);
    return FMessages;
  }

private:
  mutable std::mutex FMutex;
  QStringList FMessages;
};

} // namespace tessella
