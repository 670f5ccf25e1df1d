#pragma once
// What the libraries behind Qt's image readers say about a file (libtiff's warnings and errors,
// the readers' own warnings) is caught on the thread that reads the file instead of going
// straight to the terminal, so that the reader can report it once, with the file's name.
#include <QString>

namespace tessella {

// Catches the messages said on the calling thread while it lives; the innermost of nested
// catchers takes them. Messages on threads without a catcher go where they went before.
class TLibraryMessages {
public:
  TLibraryMessages();
  ~TLibraryMessages();
  TLibraryMessages(const TLibraryMessages &) = delete;
  TLibraryMessages &operator=(const TLibraryMessages &) = delete;

  // The reason with the latest error said (else the latest warning) in brackets: "REASON
  // (MESSAGE)"; the reason alone when nothing was said. Libraries report some errors and go
  // on: the one said last is the one that made the reading fail.
  QString Explained(const QString &reason) const;

  // Takes a message: the handlers installed for the libraries call it.
  void Add(const QString &message, bool error);

private:
  TLibraryMessages *FOuter;
  QString FLastError, FLastWarning;
};

} // namespace tessella
