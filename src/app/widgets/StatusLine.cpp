// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/StatusLine.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <mutex>

namespace tdl {
namespace {

// A status bar whose name is the message shown.
class StatusLineAccessible final : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(StatusLine* line)
        : QAccessibleWidget(line, QAccessible::StatusBar) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            const auto* line = static_cast<const StatusLine*>(widget());
            return line->accessibleName().isEmpty() ? line->text() : line->accessibleName();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* statusLineInterface(const QString& className, QObject* object) {
    if (className != QLatin1String(StatusLine::staticMetaObject.className())) {
        return nullptr;
    }
    auto* line = qobject_cast<StatusLine*>(object);
    return line ? new StatusLineAccessible(line) : nullptr;
}

} // namespace

StatusLine::StatusLine(QWidget* parent) : ElidingLabel(parent) {
    static std::once_flag factory;
    std::call_once(factory, [] { QAccessible::installFactory(statusLineInterface); });
    setTextFormat(Qt::PlainText);
}

void StatusLine::showMessage(const QString& text) {
    const bool repeated = text == this->text();
    // The label announces a new text itself (as its name changing); a
    // repeated one, the same file saved again, is a new outcome too.
    setText(text);
    repaint();
    if (!repeated || text.isEmpty()) {
        return;
    }
    QAccessibleEvent announced(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&announced);
}

} // namespace tdl
