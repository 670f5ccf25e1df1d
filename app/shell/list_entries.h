#pragma once
// Filling a drop-down list from the model: its entries replaced and one selected while its
// signals are blocked, so the list does not report the change as the user's choice.
#include <QStringList>

class QComboBox;

namespace tessella::app {

// Selects entry current; -1 selects none and empties an editable list's text.
void ShowListEntries(QComboBox *list, const QStringList &entries, int current);

} // namespace tessella::app
