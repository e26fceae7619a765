// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/preview/FlightPreviewController.h"

#include "app/preview/FlightPreviewPane.h"
#include "export/DownloadedFlight.h"
#include "flightdata/IgcFileReader.h"
#include "support/Log.h"

#include <QAction>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace tdl {
namespace {

// The first local file among the dragged addresses.
std::optional<QString> droppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) {
        return std::nullopt;
    }
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            return url.toLocalFile();
        }
    }
    return std::nullopt;
}

QMenu* fileMenu(QMenuBar* menuBar) {
    for (QAction* action : menuBar->actions()) {
        QString title = action->text();
        title.remove('&');
        if (action->menu() != nullptr && title == "File") {
            return action->menu();
        }
    }
    return nullptr;
}

} // namespace

FlightPreviewController::FlightPreviewController(QMainWindow* window, Alert alert,
                                                 FileChooser chooseFile, QObject* parent)
    : QObject(parent), window_(window), windowObject_(window), alert_(std::move(alert)),
      chooseFile_(std::move(chooseFile)) {
    dock_ = new QDockWidget(tr("Flight Preview"), window);
    dock_->setObjectName("flightPreviewDock");
    pane_ = new FlightPreviewPane(dock_);
    dock_->setWidget(pane_);
    window->addDockWidget(Qt::BottomDockWidgetArea, dock_);
    // Out of the way until there is a flight to show.
    dock_->hide();
    window->setAcceptDrops(true);
    window->installEventFilter(this);
    installOpenAction(window->menuBar());
}

FlightPreviewPane* FlightPreviewController::pane() const {
    return pane_;
}

QDockWidget* FlightPreviewController::dock() const {
    return dock_;
}

void FlightPreviewController::installOpenAction(QMenuBar* menuBar) {
    openAction_ = new QAction(tr("Open IGC…"), this);
    openAction_->setObjectName("openIgcFileAction");
    openAction_->setShortcut(QKeySequence::Open);
    connect(openAction_, &QAction::triggered, this, &FlightPreviewController::chooseAndOpenIgcFile);
    QMenu* menu = fileMenu(menuBar);
    if (menu == nullptr) {
        menu = new QMenu(tr("&File"), menuBar);
        const QList<QAction*> menus = menuBar->actions();
        menuBar->insertMenu(menus.isEmpty() ? nullptr : menus.constFirst(), menu);
    }
    const QList<QAction*> items = menu->actions();
    menu->insertAction(items.isEmpty() ? nullptr : items.constFirst(), openAction_);
    if (!items.isEmpty()) {
        menu->insertSeparator(items.constFirst());
    }
}

void FlightPreviewController::chooseAndOpenIgcFile() {
    if (!chooseFile_) {
        return;
    }
    if (const std::optional<QString> path = chooseFile_()) {
        openIgcFile(*path);
    }
}

bool FlightPreviewController::openIgcFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    std::string reason;
    const std::optional<IgcFlight> flight =
        IgcFileReader::readFile(QFile::encodeName(path).toStdString(), reason);
    if (!flight) {
        Log::writef("Unable to read %s: %s", qPrintable(path), reason.c_str());
        reportUnreadable(name, reason);
        return false;
    }
    previewFlight(*flight, name);
    return true;
}

void FlightPreviewController::previewDownloadedFlight(const DownloadedFlight& flight) {
    // More than two days of fixes at one a second: no flight is that long,
    // and its fixes held once more for the preview would double the memory
    // of the save. File > Open IGC... still shows it.
    constexpr std::size_t kMostPreviewedFixes = 200000;
    if (flight.samples.size() > kMostPreviewedFixes) {
        Log::writef("Flight %lld has %zu fixes: not previewed",
                    static_cast<long long>(flight.flightNumber), flight.samples.size());
        return;
    }
    previewFlight(flight.igcFlight(), QString::fromStdString(flight.proposedName()));
}

void FlightPreviewController::previewFlight(const IgcFlight& flight, const QString& name) {
    pane_->showFlight(flight, name);
    present();
}

bool FlightPreviewController::previewIgcText(std::string_view text, const QString& name) {
    std::string reason;
    const std::optional<IgcFlight> flight = IgcFileReader::parse(text, reason);
    if (!flight) {
        reportUnreadable(name, reason);
        return false;
    }
    previewFlight(*flight, name);
    return true;
}

void FlightPreviewController::present() {
    const bool appearing = dock_->isHidden();
    dock_->show();
    dock_->raise();
    if (appearing) {
        makeRoomForThePane();
    }
}

// The window grows by the pane rather than squeezing its controls, as far
// as the screen allows.
void FlightPreviewController::makeRoomForThePane() {
    QMainWindow* window = window_;
    if (window == nullptr || !window->isVisible() ||
        (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        return;
    }
    const QSize pane = dock_->sizeHint();
    QSize wanted = window->size();
    const Qt::DockWidgetArea area = window->dockWidgetArea(dock_);
    if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea) {
        wanted = {wanted.width() + pane.width(), std::max(wanted.height(), pane.height())};
    } else {
        wanted = {std::max(wanted.width(), pane.width()), wanted.height() + pane.height()};
    }
    if (const QScreen* screen = window->screen()) {
        wanted = wanted.boundedTo(screen->availableGeometry().size());
    }
    window->resize(wanted.expandedTo(window->size()));
}

void FlightPreviewController::reportUnreadable(const QString& name, const std::string& reason) {
    if (alert_) {
        alert_(tr(kUnreadableTitle),
               QString("%1: %2.").arg(name, QString::fromLocal8Bit(reason.c_str())));
    }
}

bool FlightPreviewController::eventFilter(QObject* watched, QEvent* event) {
    if (watched != windowObject_) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (droppedFile(drag->mimeData())) {
            drag->acceptProposedAction();
            return true;
        }
        return false;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const std::optional<QString> path = droppedFile(drop->mimeData());
        if (!path) {
            return false;
        }
        drop->acceptProposedAction();
        // After the drop has ended, so that an alert does not hold up the
        // program the file came from.
        QTimer::singleShot(0, this, [this, file = *path] { openIgcFile(file); });
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace tdl
