#pragma once
// Process-wide set-up that every program of Tessella does the same way.

namespace tessella {

// Before the application object: keeps freed photo-sized buffers in the heap and gives Qt a
// private runtime folder when the session has none.
void SetUpProcess();

// After the application object: the program's folders, with the frame folders the settings
// file names.
void SetUpFolders();

} // namespace tessella
