#pragma once
// A row of tabs that may have none selected. Two of them act as one selector in the main
// window; a handler may refuse a change (the "About" tab opens a box instead of a page).
#include <QButtonGroup>
#include <QWidget>
#include <functional>

class QHBoxLayout;

namespace tessella::app {

class TTabSet : public QWidget {
  Q_OBJECT
public:
  explicit TTabSet(QWidget *parent = nullptr);

  // Replaces the tabs; none is selected afterwards. Each tab button is named
  // "<objectName>_<index>".
  void SetTabs(const QStringList &captions);
  int Count() const;
  QAbstractButton *Tab(int index) const;
  // -1 for none.
  int CurrentIndex() const { return FCurrent; }
  // Selects without asking the handler.
  void SetCurrentIndex(int index);

  // Asked before a click changes the selection; false keeps the previous tab.
  std::function<bool(int index)> CanChange;

signals:
  // A tab chosen by the user (after CanChange agreed).
  void TabChosen(int index);

private:
  void Clicked(int index);
  void ShowSelection();
  QHBoxLayout *FLayout;
  QButtonGroup FGroup;
  int FCurrent = -1;
};

} // namespace tessella::app
