#pragma once
// Readies a window for the user's language: every designed text (captions, hints, list and
// menu items, column titles) is looked up with its English text as key, the window's caption
// becomes the translated application title, and every control without an accessible name takes
// its caption, its label's text or its hint (the text field of an editable drop-down its
// drop-down's), so screen readers can name it.
#include <QStringList>

class QWidget;

namespace tessella::app {

// The translated application title.
QString ApplicationTitle();

// Translates the window and its children except the named ones (and their children). Running
// it again translates from the same English keys.
void PrepareForm(QWidget *form, const QStringList &untranslated = {});

} // namespace tessella::app
