#include "app/shell/prepare_form.h"

#include "core/base/translate.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>

namespace tessella::app {

namespace {

constexpr int kEnglishRole = Qt::UserRole + 77; // combo items keep their English key here

// The English key of a text property: remembered at the first translation.
QString EnglishKey(QObject *object, const char *property, const QString &current) {
  const QByteArray name = QByteArray("english_") + property;
  const QVariant kept = object->property(name.constData());
  if (kept.isValid())
    return kept.toString();
  object->setProperty(name.constData(), current);
  return current;
}

QString Translated(QObject *object, const char *property, const QString &current) {
  const QString key = EnglishKey(object, property, current);
  return key.isEmpty() ? key : Tr(key);
}

// Translates one string property of an object through its English key.
template <class TObject, class TGetter, class TSetter>
void TranslateText(TObject *object, const char *property, TGetter get, TSetter set) {
  const QString current = (object->*get)();
  if (!current.isEmpty() || object->property((QByteArray("english_") + property).constData()).isValid())
    (object->*set)(Translated(object, property, current));
}

QString WithoutMnemonic(QString text) {
  text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  return text.trimmed();
}

void TranslateWidget(QWidget *widget) {
  TranslateText(widget, "toolTip", &QWidget::toolTip, &QWidget::setToolTip);
  TranslateText(widget, "whatsThis", &QWidget::whatsThis, &QWidget::setWhatsThis);
  TranslateText(widget, "accessibleName", &QWidget::accessibleName, &QWidget::setAccessibleName);
  if (auto *button = qobject_cast<QAbstractButton *>(widget))
    TranslateText(button, "text", &QAbstractButton::text, &QAbstractButton::setText);
  else if (auto *label = qobject_cast<QLabel *>(widget))
    TranslateText(label, "text", &QLabel::text, &QLabel::setText);
  else if (auto *group = qobject_cast<QGroupBox *>(widget))
    TranslateText(group, "title", &QGroupBox::title, &QGroupBox::setTitle);
  else if (auto *edit = qobject_cast<QLineEdit *>(widget))
    TranslateText(edit, "placeholderText", &QLineEdit::placeholderText,
                  &QLineEdit::setPlaceholderText);
  // A spin box's word for its special value ("No size limit") and its unit.
  if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
    TranslateText(spin, "specialValueText", &QAbstractSpinBox::specialValueText,
                  &QAbstractSpinBox::setSpecialValueText);
  if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
    TranslateText(spin, "suffix", &QSpinBox::suffix, &QSpinBox::setSuffix);
    TranslateText(spin, "prefix", &QSpinBox::prefix, &QSpinBox::setPrefix);
  }
  if (auto *combo = qobject_cast<QComboBox *>(widget); combo && !combo->isEditable())
    for (int i = 0; i < combo->count(); ++i) {
      QVariant key = combo->itemData(i, kEnglishRole);
      if (!key.isValid())
        combo->setItemData(i, key = combo->itemText(i), kEnglishRole);
      combo->setItemText(i, Tr(key.toString()));
    }
}

void TranslateAction(QAction *action) {
  TranslateText(action, "text", &QAction::text, &QAction::setText);
  TranslateText(action, "toolTip", &QAction::toolTip, &QAction::setToolTip);
}

// A control's name for screen readers: its caption, else the text of the label that names it,
// else the first line of its hint.
void NameForScreenReaders(QWidget *widget) {
  if (!widget->accessibleName().isEmpty())
    return;
  QString name;
  if (auto *button = qobject_cast<QAbstractButton *>(widget))
    name = WithoutMnemonic(button->text());
  else if (auto *group = qobject_cast<QGroupBox *>(widget))
    name = WithoutMnemonic(group->title());
  if (name.isEmpty())
    name = widget->toolTip().section(QLatin1Char('\n'), 0, 0);
  if (!name.isEmpty())
    widget->setAccessibleName(name);
}

// The text field of an editable drop-down speaks for it: it takes the drop-down's name.
void NameComboTextField(QComboBox *combo) {
  if (QLineEdit *field = combo->lineEdit())
    field->setAccessibleName(combo->accessibleName());
}

bool IsExcluded(QWidget *widget, QWidget *form, const QStringList &untranslated) {
  for (QWidget *w = widget; w && w != form; w = w->parentWidget())
    if (untranslated.contains(w->objectName()))
      return true;
  return false;
}

} // namespace

QString ApplicationTitle() { return Tr("Tessella"); }

void PrepareForm(QWidget *form, const QStringList &untranslated) {
  const QString title = ApplicationTitle();
  QApplication::setApplicationDisplayName(title);
  form->setWindowTitle(title);
  QList<QWidget *> widgets = form->findChildren<QWidget *>();
  widgets.prepend(form);
  for (QWidget *widget : widgets) {
    if (!IsExcluded(widget, form, untranslated))
      TranslateWidget(widget);
    else // what shows there is the user's, but screen readers still hear the program's words
      TranslateText(widget, "accessibleName", &QWidget::accessibleName, &QWidget::setAccessibleName);
  }
  for (QAction *action : form->findChildren<QAction *>())
    TranslateAction(action);
  // Labels name the controls they stand for; then every other control names itself.
  for (QLabel *label : form->findChildren<QLabel *>())
    if (QWidget *buddy = label->buddy(); buddy && buddy->accessibleName().isEmpty())
      buddy->setAccessibleName(WithoutMnemonic(label->text()).remove(QLatin1Char(':')));
  for (QWidget *widget : widgets)
    NameForScreenReaders(widget);
  for (QComboBox *combo : form->findChildren<QComboBox *>())
    NameComboTextField(combo);
}

} // namespace tessella::app
