/*
 * Supplies Qt's accessibility layer with interfaces for the form, panels and images through a
 * factory. Labels attached to a control are kept in a dynamic property, from which a panel's
 * description is built on request. The form in turn builds its description from the interface of
 * the screen being shown, so panel captions reach it as they stand at that moment. After a screen
 * change, AnnounceShownScreen prompts assistive tools to ask again.
 */
#include "Accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <algorithm>

#include "TMemo.h"
#include "TPanel.h"

namespace toolkit {

namespace {

// The property name is shared by SetDescribingLabels, which writes the list, and DescribingText,
// which reads it.
constexpr char kDescribingLabels[] = "describingLabels";

QString DescribingText(const QWidget& control) {
  QStringList lines;
  // A control without the property yields an empty list, and so an empty description.
  for (QObject* label : control.property(kDescribingLabels).value<QList<QObject*>>())
    if (auto* shown = qobject_cast<QLabel*>(label); shown && !shown->text().isEmpty()) lines << shown->text();
  return lines.join(QLatin1Char('\n'));
}

// A panel: a group of controls, read top to bottom and, on a row, left to
// right, whatever order they were made in.
class AccessibleGroup : public QAccessibleWidget {
 public:
  explicit AccessibleGroup(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Grouping) {}

  // A description set explicitly on the panel wins over the one built from its labels.
  QString text(QAccessible::Text which) const override {
    if (which == QAccessible::Description && widget()->accessibleDescription().isEmpty())
      return DescribingText(*widget());
    return QAccessibleWidget::text(which);
  }

  int childCount() const override { return static_cast<int>(ReadingOrder().size()); }

  QAccessibleInterface* child(int index) const override {
    // The order is worked out afresh on each call, so an index holds only while no child is added,
    // removed or moved.
    const QList<QWidget*> children = ReadingOrder();
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index)) : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    // An interface whose object is not a widget casts to null, which is not in the list, so the
    // result is -1.
    return static_cast<int>(ReadingOrder().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  QList<QWidget*> ReadingOrder() const {
    QList<QWidget*> children;
    for (QObject* object : widget()->children())
      if (auto* child = qobject_cast<QWidget*>(object); child && !child->isWindow()) children << child;
    // Children at (200, 10), (5, 40) and (5, 10) are read as (5, 10), (200, 10), (5, 40). Rows
    // need exactly equal y values; children at the same position keep their child order.
    std::stable_sort(children.begin(), children.end(), [](const QWidget* a, const QWidget* b) {
      return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    return children;
  }
};

// The window: a frame, named by its caption, described by its shown screen.
class AccessibleForm : public QAccessibleWidget {
 public:
  explicit AccessibleForm(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

  QString text(QAccessible::Text which) const override {
    if (which == QAccessible::Description && widget()->accessibleDescription().isEmpty()) return ShownScreenText();
    return QAccessibleWidget::text(which);
  }

 private:
  QString ShownScreenText() const {
    for (QObject* object : widget()->children()) {
      auto* screen = qobject_cast<QWidget*>(object);
      // isHidden looks at the screen's own state, so a screen not itself hidden counts even while
      // the form is not yet visible.
      if (!screen || screen->isHidden() || !IsScreen(*screen)) continue;
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(screen);
      if (!accessible) continue;
      QStringList lines{accessible->text(QAccessible::Name)};
      if (const QString more = accessible->text(QAccessible::Description); !more.isEmpty()) lines << more;
      // The first match in child order ends the search, so one screen at a time should be shown.
      return lines.join(QLatin1Char('\n'));
    }
    return {};
  }
};

// Null declines the object and leaves the choice of interface to Qt.
QAccessibleInterface* AccessibleControl(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String("TForm")) return new AccessibleForm(widget);
  if (className == QLatin1String("TPanel")) return new AccessibleGroup(widget);
  if (className == QLatin1String("TImage")) return new QAccessibleWidget(widget, QAccessible::Graphic);
  return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
  // The static initialiser runs once, so repeated calls do not install the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(AccessibleControl);
    return true;
  }();
  (void)installed;
}

void SetAskingLabel(QWidget& control, QLabel& label) { label.setBuddy(&control); }

void SetDescribingLabels(QWidget& control, const std::vector<QLabel*>& labels) {
  QList<QObject*> objects(labels.begin(), labels.end());
  control.setProperty(kDescribingLabels, QVariant::fromValue(objects));
  // Other controls get a fixed copy of the text, so call this again after a caption changes. A
  // panel must not get one: a non-empty description would stop AccessibleGroup from reading the
  // labels live.
  if (!qobject_cast<TPanel*>(&control)) control.setAccessibleDescription(DescribingText(control));
}

bool IsScreen(const QWidget& control) {
  return (qobject_cast<const TPanel*>(&control) || qobject_cast<const TMemo*>(&control)) &&
         !control.accessibleName().isEmpty();
}

void AnnounceShownScreen(QWidget& form, QWidget& screen) {
  // Both are told because the form's description contains the screen's.
  for (QWidget* described : {&screen, &form}) {
    QAccessibleEvent told(described, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&told);
  }
}

}  // namespace toolkit
