// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flightview/PaintedViewAccessible.h"

#include "app/flightview/FlightChartsView.h"
#include "app/flightview/MapView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <mutex>

namespace tdl {
namespace {

// Gives Qt's accessibility layer an interface with a chart or graphic role for two widget classes.
// install() registers this function once per process, and Qt then calls it with a class name and
// an object; null leaves the object to other factories.
QAccessibleInterface* paintedViewInterface(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) {
        return nullptr;
    }
    // The meta-object's name includes the namespace, as does the name Qt passes in.
    if (className == QLatin1String(FlightChartsView::staticMetaObject.className())) {
        return new QAccessibleWidget(widget, QAccessible::Chart);
    }
    if (className == QLatin1String(MapView::staticMetaObject.className())) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    return nullptr;
}

} // namespace

void PaintedViewAccessible::install() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(paintedViewInterface); });
}

} // namespace tdl
