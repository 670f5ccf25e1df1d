/*
 * Refills a combo box and sets its selection with signals blocked for the whole call, so neither
 * step reports a change.
 */
#include "app/shell/list_entries.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace tessella::app {

void ShowListEntries(QComboBox *list, const QStringList &entries, int current) {
  const QSignalBlocker blocker(list);
  list->clear();
  list->addItems(entries);
  list->setCurrentIndex(current);
  if (current < 0)
    list->setEditText({});
}

} // namespace tessella::app
