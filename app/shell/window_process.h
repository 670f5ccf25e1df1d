#pragma once
// Process set-up of the desktop program: the suite's own; every thread allocating from the one
// heap that keeps freed photo-sized buffers (a thread's own heap cannot hold a buffer over
// 64 MB, so each preview of a 24-megapixel photo would map fresh pages and fault on every one;
// the window's batch pays a few percent for the shared heap); and threads of Qt's pool kept
// for painting while a batch runs.
namespace tessella::app {

void SetUpWindowProcess();

} // namespace tessella::app
