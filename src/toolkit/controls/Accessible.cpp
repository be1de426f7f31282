#include "toolkit/controls/Accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <algorithm>

#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TMemo.h"
#include "toolkit/controls/TPanel.h"

namespace toolkit {

namespace {

constexpr char kDescribingLabels[] = "describingLabels";
constexpr char kSpokenText[] = "spokenText";
constexpr char kRenewedWhileHidden[] = "renewedWhileHidden";
constexpr char kCaptioningLabel[] = "captioningLabel";

// One line for each describing control as it reads now (a label's caption, a
// field's text), the spoken text where a null stands; empty ones left out.
QString DescribingText(const QWidget& control) {
  QStringList lines;
  for (QObject* part : control.property(kDescribingLabels).value<QList<QObject*>>()) {
    QString line;
    if (!part) line = control.property(kSpokenText).toString();
    else if (auto* label = qobject_cast<QLabel*>(part)) line = label->text();
    else if (auto* field = qobject_cast<QLineEdit*>(part)) line = field->text();
    if (!line.isEmpty()) lines << line;
  }
  return lines.join(QLatin1Char('\n'));
}

// A panel: a group of controls, read top to bottom and, on a row, left to
// right, whatever order they were made in.
class AccessibleGroup : public QAccessibleWidget {
 public:
  explicit AccessibleGroup(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Grouping) {}

  QString text(QAccessible::Text which) const override {
    if (which == QAccessible::Description && widget()->accessibleDescription().isEmpty())
      return DescribingText(*widget());
    return QAccessibleWidget::text(which);
  }

  int childCount() const override { return static_cast<int>(ReadingOrder().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = ReadingOrder();
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index)) : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    return static_cast<int>(ReadingOrder().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  QList<QWidget*> ReadingOrder() const {
    QList<QWidget*> children;
    for (QObject* object : widget()->children())
      if (auto* child = qobject_cast<QWidget*>(object); child && !child->isWindow()) children << child;
    std::stable_sort(children.begin(), children.end(), [](const QWidget* a, const QWidget* b) {
      return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    return children;
  }
};

// A label: its caption, whole even where the window shows only its start (a
// long answer's error line keeps its end), after the caption of the label
// that asks for it, where one does (a lone count would be read without it).
class AccessibleLabel : public QAccessibleWidget {
 public:
  explicit AccessibleLabel(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text which) const override {
    if (which != QAccessible::Name || !widget()->accessibleName().isEmpty()) return QAccessibleWidget::text(which);
    const auto* label = static_cast<const TLabel*>(widget());
    QString name = FromUtf8(label->Caption());
    if (auto* caption = qobject_cast<QLabel*>(label->property(kCaptioningLabel).value<QObject*>()))
      name = caption->text().trimmed() + u' ' + name;
    return name;
  }

  // The field it asks for, as Qt tells of its own labels.
  QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto related = QAccessibleWidget::relations(match);
    if (match & QAccessible::Labelled)
      if (QWidget* buddy = static_cast<const QLabel*>(widget())->buddy())
        if (QAccessibleInterface* field = QAccessible::queryAccessibleInterface(buddy))
          related.append({field, QAccessible::Labelled});
    return related;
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
      if (!screen || screen->isHidden() || !IsScreen(*screen)) continue;
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(screen);
      if (!accessible) continue;
      QStringList lines{accessible->text(QAccessible::Name)};
      if (const QString more = accessible->text(QAccessible::Description); !more.isEmpty()) lines << more;
      return lines.join(QLatin1Char('\n'));
    }
    return {};
  }
};

QAccessibleInterface* AccessibleControl(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String("TForm")) return new AccessibleForm(widget);
  if (className == QLatin1String("TPanel")) return new AccessibleGroup(widget);
  if (className == QLatin1String("TImage")) return new QAccessibleWidget(widget, QAccessible::Graphic);
  if (className == QLatin1String("TLabel")) return new AccessibleLabel(widget);
  return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
  static const bool installed = [] {
    QAccessible::installFactory(AccessibleControl);
    return true;
  }();
  (void)installed;
}

void SetAskingLabel(QWidget& control, QLabel& label) {
  if (qobject_cast<TLabel*>(&control)) control.setProperty(kCaptioningLabel, QVariant::fromValue<QObject*>(&label));
  else label.setBuddy(&control);
}

void SetDescribingLabels(QWidget& control, const std::vector<QWidget*>& parts, const QString& spoken) {
  QList<QObject*> objects(parts.begin(), parts.end());
  control.setProperty(kDescribingLabels, QVariant::fromValue(objects));
  control.setProperty(kSpokenText, spoken);
  if (!qobject_cast<TPanel*>(&control)) control.setAccessibleDescription(DescribingText(control));
}

void RenewAccessibleIdentity(QWidget& control) {
  if (!QAccessible::isActive()) return;
  QList<QWidget*> renewed = control.findChildren<QWidget*>();
  renewed.prepend(&control);
  for (QWidget* widget : renewed) {
    if (widget->property(kRenewedWhileHidden).toBool()) continue;
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget))
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(accessible));
    widget->setProperty(kRenewedWhileHidden, true);
  }
}

void ForgetAccessibleRenewals(QWidget& control) {
  QList<QWidget*> hidden = control.findChildren<QWidget*>();
  hidden.prepend(&control);
  for (QWidget* widget : hidden)
    if (widget->property(kRenewedWhileHidden).isValid()) widget->setProperty(kRenewedWhileHidden, QVariant());
}

bool IsScreen(const QWidget& control) {
  return (qobject_cast<const TPanel*>(&control) || qobject_cast<const TMemo*>(&control)) &&
         !control.accessibleName().isEmpty();
}

void TellScreenLeaving(QWidget& form) {
  // With the focus on the window itself (or nowhere, as while the first
  // screen is arranged) a screen reader would try to speak Qt's event, which
  // names the window instead of carrying the text, and fail: not told.
  const QWidget* focus = QApplication::focusWidget();
  if (!focus || focus == &form) return;
  QAccessibleEvent told(&form, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&told);
}

}  // namespace toolkit
