// Every control a user operates, in the main window and in each of its dialogs, has a name that
// screen readers read out; the text field of an editable drop-down included.
#include "app_fixture.h"

#include "app/about/about_box.h"
#include "app/batch/progress_dialog.h"
#include "processing/item_catalogue.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTabBar>
#include <QTextEdit>

using namespace tessella;
using namespace tessella::apptest;

namespace {

bool IsComboTextField(const QWidget *widget) {
  const auto *combo = qobject_cast<const QComboBox *>(widget->parentWidget());
  return combo && combo->lineEdit() == widget;
}

// Qt's own parts of a composite control speak through the composite: they are named "qt_..."
// (a spin box's text field, a scroll area's bar containers), belong to a drop-down (its pop-up
// list) or sit on a scroll area beside its viewport (a table's headers and corner button, which
// the table reports as its header cells).
bool IsPartOfAComposite(const QWidget *widget) {
  for (const QWidget *w = widget; w; w = w->parentWidget()) {
    const QWidget *parent = w->parentWidget();
    const auto *area = qobject_cast<const QAbstractScrollArea *>(parent);
    if (w->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<const QComboBox *>(parent) ||
        (area && w != area->viewport()))
      return true;
  }
  return false;
}

bool IsControl(QWidget *widget) {
  if (IsComboTextField(widget))
    return true;
  if (IsPartOfAComposite(widget))
    return false;
  return qobject_cast<QAbstractButton *>(widget) || qobject_cast<QAbstractSlider *>(widget) ||
         qobject_cast<QComboBox *>(widget) || qobject_cast<QLineEdit *>(widget) ||
         qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QAbstractItemView *>(widget) ||
         qobject_cast<QTabBar *>(widget) || qobject_cast<QTextEdit *>(widget) ||
         qobject_cast<QPlainTextEdit *>(widget);
}

// The controls under root without a name for screen readers, with their object and class names.
QStringList UnnamedControls(QWidget &root) {
  QStringList unnamed;
  for (QWidget *widget : root.findChildren<QWidget *>()) {
    if (!IsControl(widget))
      continue;
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
      unnamed << widget->objectName() + QLatin1Char('/') +
                     QLatin1String(widget->metaObject()->className()) +
                     (IsComboTextField(widget) ? QStringLiteral(" in ") + widget->parentWidget()->objectName()
                                               : QString());
  }
  return unnamed;
}

// Every interface a screen reader reaches from root, walking the accessible tree as it does.
QSet<QAccessibleInterface *> AccessibleTree(QWidget &root) {
  QSet<QAccessibleInterface *> reached;
  QList<QAccessibleInterface *> waiting{QAccessible::queryAccessibleInterface(&root)};
  while (!waiting.isEmpty()) {
    QAccessibleInterface *face = waiting.takeLast();
    if (!face || reached.contains(face))
      continue;
    reached.insert(face);
    for (int i = 0; i < face->childCount(); ++i)
      waiting << face->child(i);
  }
  return reached;
}

// The roles a user operates.
bool IsOperated(QAccessible::Role role) {
  switch (role) {
  case QAccessible::Button:
  case QAccessible::CheckBox:
  case QAccessible::RadioButton:
  case QAccessible::ComboBox:
  case QAccessible::EditableText:
  case QAccessible::Slider:
  case QAccessible::SpinBox:
  case QAccessible::PageTab:
  case QAccessible::List:
  case QAccessible::Table:
  case QAccessible::Tree:
    return true;
  default:
    return false;
  }
}

// What a screen reader meets walking the tree: operated nodes without a name, and controls it
// cannot reach at all (such as editors placed in a table's cells, which the table does not
// report).
QStringList UnnamedOrUnreachable(QWidget &root) {
  const QSet<QAccessibleInterface *> tree = AccessibleTree(root);
  QStringList found;
  for (QAccessibleInterface *face : tree) {
    // A drop-down's pop-up list speaks through the drop-down.
    const auto *widget = qobject_cast<const QWidget *>(face->object());
    if (widget && widget != &root && IsPartOfAComposite(widget) && !IsComboTextField(widget))
      continue;
    if (IsOperated(face->role()) && face->text(QAccessible::Name).trimmed().isEmpty())
      found << QStringLiteral("unnamed %1 %2").arg(face->role()).arg(face->object() ? face->object()->objectName() : QString());
  }
  for (QWidget *widget : root.findChildren<QWidget *>())
    if (IsControl(widget) && !IsComboTextField(widget) && !tree.contains(QAccessible::queryAccessibleInterface(widget)))
      found << QStringLiteral("unreachable ") + widget->objectName() + QLatin1Char('/') +
                   QLatin1String(widget->metaObject()->className());
  return found;
}

TEST_F(AppFixture, EveryControlOfTheWindowAndItsDialogsHasAnAccessibleName) {
  MakeProgramFolder(true);
  Open();
  int walked = 0;
  const auto expectAllNamed = [&walked](QWidget &root) {
    const QStringList unnamed = UnnamedControls(root);
    EXPECT_TRUE(unnamed.isEmpty()) << root.objectName().toStdString() << ": "
                                   << unnamed.join(QStringLiteral(", ")).toStdString();
    const QStringList missed = UnnamedOrUnreachable(root);
    EXPECT_TRUE(missed.isEmpty()) << root.objectName().toStdString() << ": "
                                  << missed.join(QStringLiteral(", ")).toStdString();
    ++walked;
  };
  expectAllNamed(*Form);

  // Every item's dialog: its parameter rows, or the frame picker.
  int dialogs = 0;
  for (const TCatalogueEntry &entry : ItemCatalogue()) {
    SCOPED_TRACE(entry.Name);
    Questions.ModalScripts.clear();
    Questions.ModalScripts.push_back(expectAllNamed);
    const qsizetype modals = Questions.Modals.size();
    entry.Create(nullptr)->ConfigDialog();
    dialogs += Questions.Modals.size() > modals ? 1 : 0;
  }
  EXPECT_GT(dialogs, 20);

  app::TProgressDialog progress(Form.get());
  expectAllNamed(progress);
  app::TFormAbout about(Form.get());
  expectAllNamed(about);
  EXPECT_EQ(walked, dialogs + 3);
}

} // namespace
