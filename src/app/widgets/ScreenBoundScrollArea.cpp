// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/ScreenBoundScrollArea.h"

#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace tdl {

// Wraps one widget and works out from the screen's size how much room to ask the layout for. Two
// paths of events drive it: a viewport resize or a layout request from the contents refits them,
// while a show, hide or layout request of the widget below has the layout ask for the size hints
// again. Both hints are cut to bound(), and contents that need more scroll.
ScreenBoundScrollArea::ScreenBoundScrollArea(QWidget* contents, QSizeF share, QWidget* parent)
    : QScrollArea(parent), share_(share) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidget(contents);
    contents->installEventFilter(this);
}

bool ScreenBoundScrollArea::viewportEvent(QEvent* event) {
    const bool handled = QScrollArea::viewportEvent(event);
    if (event->type() == QEvent::Resize) {
        fitContents();
    }
    return handled;
}

bool ScreenBoundScrollArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        fitContents();
    }
    if (watched == below_ && (event->type() == QEvent::Show || event->type() == QEvent::Hide ||
                              event->type() == QEvent::LayoutRequest)) {
        updateGeometry();
    }
    return QScrollArea::eventFilter(watched, event);
}

void ScreenBoundScrollArea::fitContents() {
    QWidget* contents = widget();
    if (!contents) {
        return;
    }
    // A viewport of 400 by 300 with contents of at least 250 by 380 gives 400 by 380: the width is
    // filled and the height scrolls.
    const QSize fitted = viewport()->size().expandedTo(contents->minimumSizeHint());
    if (contents->size() != fitted) {
        contents->resize(fitted);
    }
}

void ScreenBoundScrollArea::leaveRoomFor(QWidget* below) {
    below_ = below;
    // Shown or closed, it changes the room this part may ask for.
    below->installEventFilter(this);
    updateGeometry();
}

QSize ScreenBoundScrollArea::bound() const {
    const QScreen* shown = screen();
    const QSize available = shown ? shown->availableGeometry().size() : QSize(1024, 768);
    int height = static_cast<int>(available.height() * share_.height());
    // isVisibleTo() also holds before the window itself is shown, so the first layout already
    // counts the part below. below_ turns null if that widget is destroyed.
    if (below_ && below_->isVisibleTo(window())) {
        const QWidget* frame = window();
        int taken = frame->frameGeometry().height() - frame->height() +
                    below_->minimumSizeHint().height() +
                    style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
        if (const auto* main = qobject_cast<const QMainWindow*>(frame);
            main && main->menuWidget() && main->menuWidget()->isVisibleTo(main)) {
            taken += main->menuWidget()->sizeHint().height();
        }
        // On a screen 768 high a share of 0.6 allows 460; if the frame, menu bar, separator and
        // part below take 310, only 458 remain and that is the bound.
        height = std::min(height, available.height() - taken);
    }
    return {static_cast<int>(available.width() * share_.width()), height};
}

QSize ScreenBoundScrollArea::minimumSizeHint() const {
    const QSize least = QScrollArea::minimumSizeHint();
    if (!widget()) {
        return least;
    }
    const QSize contents = widget()->minimumSizeHint();
    // Room for a scroll bar beside the contents: one that comes when the
    // window squeezes the part does not bring a second one across.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // The scroll area's own minimum is applied last, so it wins even over the bound.
    return QSize(contents.width() + bar, contents.height()).boundedTo(bound()).expandedTo(least);
}

QSize ScreenBoundScrollArea::sizeHint() const {
    if (!widget()) {
        return QScrollArea::sizeHint();
    }
    return widget()->sizeHint().boundedTo(bound()).expandedTo(minimumSizeHint());
}

} // namespace tdl
