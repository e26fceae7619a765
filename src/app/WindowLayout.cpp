// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowLayout.h"

#include "app/flights/Preferences.h"
#include "app/widgets/ScreenBoundScrollArea.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QScreen>
#include <QSplitter>
#include <algorithm>

namespace tdl {
namespace {

// The share of a large screen the window takes the first time; a small
// screen it fills.
constexpr double kFirstShare = 0.9;
constexpr QSize kRoomEnough(1280, 720);
// The share of the width the panel and the flights table take at first.
constexpr double kSideShare = 0.4;
// The share of the screen the instrument panel takes before it scrolls.
constexpr QSizeF kPanelShare(0.5, 0.55);

} // namespace

QDockWidget* WindowLayout::arrange(QMainWindow* window, QWidget* panel, QDockWidget* flights) {
    auto* instrument = new QDockWidget(QMainWindow::tr("Instrument"), window);
    instrument->setObjectName("instrumentDock");
    instrument->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // A split, not a pane with a title: the panel is always there.
    instrument->setTitleBarWidget(new QWidget(instrument));
    // With large text on a small screen the panel scrolls rather than
    // squeezing its controls.
    auto* area = new ScreenBoundScrollArea(panel, kPanelShare, instrument);
    area->setObjectName("instrumentArea");
    instrument->setWidget(area);
    window->addDockWidget(Qt::LeftDockWidgetArea, instrument);
    if (flights) {
        window->addDockWidget(Qt::LeftDockWidgetArea, flights);
        window->splitDockWidget(instrument, flights, Qt::Vertical);
        area->leaveRoomFor(flights);
    }
    window->setDockOptions(QMainWindow::AnimatedDocks);
    return instrument;
}

QRect WindowLayout::firstGeometry(const QRect& available) {
    const QSize share(static_cast<int>(available.width() * kFirstShare),
                      static_cast<int>(available.height() * kFirstShare));
    const QSize size = share.expandedTo(kRoomEnough.boundedTo(available.size()));
    QRect geometry(QPoint(), size);
    geometry.moveCenter(available.center());
    return geometry;
}

QRect WindowLayout::withinScreen(const QRect& wanted, const QRect& available) {
    QRect geometry(wanted.topLeft(), wanted.size().boundedTo(available.size()));
    geometry.moveLeft(
        std::clamp(geometry.left(), available.left(), available.right() - geometry.width() + 1));
    geometry.moveTop(
        std::clamp(geometry.top(), available.top(), available.bottom() - geometry.height() + 1));
    return geometry;
}

void WindowLayout::restore(QMainWindow* window, QSplitter* viewSplitter) {
    const QScreen* screen = window->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QByteArray state = Preferences::windowState();
    const std::optional<QRect> last = Preferences::windowGeometry();
    const QRect wanted = last && last->intersects(available) ? *last : firstGeometry(available);
    const QRect geometry = withinScreen(wanted, available);
    window->resize(
        geometry.size().expandedTo(window->minimumSizeHint()).boundedTo(available.size()));
    window->move(geometry.topLeft());
    if (!state.isEmpty()) {
        window->restoreState(state);
    } else {
        // The panel and the flights table take a share of the width (the
        // table's columns want room), the flight the rest.
        const QList<QDockWidget*> docks = window->findChildren<QDockWidget*>();
        const auto instrument = std::find_if(docks.begin(), docks.end(), [](QDockWidget* dock) {
            return dock->objectName() == "instrumentDock";
        });
        if (instrument != docks.end()) {
            const int share = static_cast<int>(window->width() * kSideShare);
            window->resizeDocks({*instrument},
                                {std::max(share, (*instrument)->minimumSizeHint().width())},
                                Qt::Horizontal);
        }
    }
    if (viewSplitter) {
        viewSplitter->restoreState(Preferences::flightViewSplit());
    }
}

void WindowLayout::fitFrameWithinScreen(QMainWindow* window) {
    // The frame is known now: the panel leaves the room below it again.
    if (auto* area = window->findChild<ScreenBoundScrollArea*>("instrumentArea")) {
        area->updateGeometry();
    }
    const QScreen* screen = window->screen();
    if (!screen || (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        return;
    }
    const QRect available = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (available.contains(frame)) {
        return;
    }
    const QSize margins = frame.size() - window->size();
    const QRect fitted = withinScreen(frame, available);
    window->resize(fitted.size() - margins);
    window->move(fitted.topLeft());
}

void WindowLayout::save(const QMainWindow* window, const QSplitter* viewSplitter) {
    Preferences::setWindowState(window->saveState());
    Preferences::setWindowGeometry(QRect(window->pos(), window->size()));
    if (viewSplitter) {
        Preferences::setFlightViewSplit(viewSplitter->saveState());
    }
}

} // namespace tdl
