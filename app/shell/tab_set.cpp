/*
 * Shows a row of checkable tool buttons as tabs, in a non-exclusive button group whose ids are the
 * tab indices. FCurrent holds the one selected index, or -1. After every change, ShowSelection
 * makes the buttons' checked states match FCurrent, including clicks that the optional CanChange
 * callback refuses. SetTabs rebuilds all the buttons and clears the selection.
 */
#include "app/shell/tab_set.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace tessella::app {

TTabSet::TTabSet(QWidget *parent) : QWidget(parent), FLayout(new QHBoxLayout(this)) {
  FLayout->setContentsMargins(0, 0, 0, 0);
  FLayout->setSpacing(1);
  FGroup.setExclusive(false); // exclusivity is ours, so that none may be selected
  connect(&FGroup, &QButtonGroup::idClicked, this, &TTabSet::Clicked);
}

void TTabSet::SetTabs(const QStringList &captions) {
  // Each old button is taken out of the group and deleted, which also drops it from the layout.
  for (QAbstractButton *button : FGroup.buttons()) {
    FGroup.removeButton(button);
    delete button;
  }
  for (int i = 0; i < captions.size(); ++i) {
    auto *button = new QToolButton(this);
    button->setObjectName(objectName() + QLatin1Char('_') + QString::number(i));
    button->setText(captions[i]);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FGroup.addButton(button, i);
    FLayout->addWidget(button);
  }
  FCurrent = -1;
  ShowSelection();
}

int TTabSet::Count() const { return int(FGroup.buttons().size()); }

QAbstractButton *TTabSet::Tab(int index) const { return FGroup.button(index); }

void TTabSet::SetCurrentIndex(int index) {
  // Any index outside 0 to Count() − 1 means no selection; for example, 5 on three tabs unchecks
  // them all.
  FCurrent = index >= 0 && index < Count() ? index : -1;
  ShowSelection();
}

void TTabSet::Clicked(int index) {
  // The click has already toggled the button, so on refusal ShowSelection restores the state
  // FCurrent says, and TabChosen is not emitted.
  if (CanChange && !CanChange(index)) {
    ShowSelection();
    return;
  }
  // Clicking the current tab again unchecks it briefly; here it is checked again and TabChosen is
  // emitted once more.
  FCurrent = index;
  ShowSelection();
  emit TabChosen(index);
}

void TTabSet::ShowSelection() {
  for (QAbstractButton *button : FGroup.buttons())
    button->setChecked(FGroup.id(button) == FCurrent);
}

} // namespace tessella::app
