#pragma once
// Every question and dialog the window puts to the user goes through this interface, so tests
// answer them without a person; TDialogQuestions asks with Qt's standard dialogs.
#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

class QWidget;

namespace tessella::app {

enum class TOverwriteAnswer { Yes, No, YesToAll, NoToAll };

class IUserQuestions {
public:
  virtual ~IUserQuestions() = default;
  // A line of text; empty when cancelled.
  virtual std::optional<QString> AskText(const QString &caption, const QString &prompt,
                                         const QString &initial) = 0;
  virtual bool AskYesNo(const QString &caption, const QString &question) = 0;
  // OK or Cancel with a question icon.
  virtual bool AskOkCancel(const QString &caption, const QString &question) = 0;
  virtual void ShowError(const QString &caption, const QString &message) = 0;
  virtual void ShowInformation(const QString &caption, const QString &message) = 0;
  // A report with details behind a button (none when empty), as an error or as information;
  // by default the details follow the message.
  virtual void ShowReport(const QString &caption, const QString &message, const QString &details,
                          bool error);
  // Whether to replace an existing file, for this one or for every further one.
  virtual TOverwriteAnswer AskOverwrite(const QString &question) = 0;
  virtual std::optional<QColor> PickColor(const QColor &initial) = 0;
  virtual std::optional<QFont> PickFont(const QFont &initial) = 0;
  // One existing file; filter in Qt's "Description (*.a *.b);;..." form.
  virtual std::optional<QString> PickOpenFile(const QString &caption, const QString &folder,
                                              const QString &filter) = 0;
  // A file to write, with the suffix added when the name has none; the dialog asks before
  // replacing an existing file.
  virtual std::optional<QString> PickSaveFile(const QString &caption, const QString &folder,
                                              const QString &filter, const QString &suffix) = 0;
  // Existing files, several at once; empty when cancelled.
  virtual QStringList PickOpenFiles(const QString &caption, const QString &folder,
                                    const QString &filter) = 0;
  virtual std::optional<QString> PickFolder(const QString &caption, const QString &folder) = 0;
  // Shows a modal dialog of the window.
  virtual void ShowModal(QWidget &dialog) = 0;
};

// The real dialogs, parented to a window.
class TDialogQuestions : public IUserQuestions {
public:
  explicit TDialogQuestions(QWidget *parent = nullptr) : FParent(parent) {}
  void SetParent(QWidget *parent) { FParent = parent; }
  std::optional<QString> AskText(const QString &caption, const QString &prompt,
                                 const QString &initial) override;
  bool AskYesNo(const QString &caption, const QString &question) override;
  bool AskOkCancel(const QString &caption, const QString &question) override;
  void ShowError(const QString &caption, const QString &message) override;
  void ShowInformation(const QString &caption, const QString &message) override;
  void ShowReport(const QString &caption, const QString &message, const QString &details,
                  bool error) override;
  TOverwriteAnswer AskOverwrite(const QString &question) override;
  std::optional<QColor> PickColor(const QColor &initial) override;
  std::optional<QFont> PickFont(const QFont &initial) override;
  std::optional<QString> PickOpenFile(const QString &caption, const QString &folder,
                                      const QString &filter) override;
  std::optional<QString> PickSaveFile(const QString &caption, const QString &folder,
                                      const QString &filter, const QString &suffix) override;
  QStringList PickOpenFiles(const QString &caption, const QString &folder,
                            const QString &filter) override;
  std::optional<QString> PickFolder(const QString &caption, const QString &folder) override;
  void ShowModal(QWidget &dialog) override;

private:
  QWidget *FParent;
};

} // namespace tessella::app
