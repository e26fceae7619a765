// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/preview/FlightPreviewController.h"

#include "app/preview/FlightPreviewPane.h"
#include "export/DownloadedFlight.h"
#include "flightdata/IgcFileReader.h"
#include "support/Log.h"

#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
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

// The window's File menu, titled as the window's menus title it.
QString fileMenuTitle() {
    // Looked up in the context of the window's menus, not of this class, so that the text equals
    // theirs in any language.
    return QCoreApplication::translate("tdl::MainMenus", "&File");
}

// Finds the menu by its full text, with the ampersand. Null when none matches, and
// installOpenAction then makes one.
QMenu* fileMenu(QMenuBar* menuBar) {
    for (QAction* action : menuBar->actions()) {
        if (action->menu() != nullptr && action->text() == fileMenuTitle()) {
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
    // The flight is the window's main area; whatever was there before goes
    // to the caller's care first (the instrument panel).
    pane_ = new FlightPreviewPane(window);
    pane_->setObjectName("flightPreviewPane");
    // QMainWindow deletes a central widget that is still in place, so the caller must have taken
    // out one it wants to keep before constructing this object.
    window->setCentralWidget(pane_);
    window->setAcceptDrops(true);
    // The window's drag and drop events now pass through eventFilter, so the window class needs no
    // code for them.
    window->installEventFilter(this);
    installOpenAction(window->menuBar());
}

FlightPreviewPane* FlightPreviewController::pane() const {
    return pane_;
}

// Puts the action at the top of the File menu, with a separator before the items already there, or
// creates that menu as the first of the bar.
void FlightPreviewController::installOpenAction(QMenuBar* menuBar) {
    openAction_ = new QAction(tr("&Open IGC…"), this);
    openAction_->setObjectName("openIgcFileAction");
    openAction_->setShortcut(QKeySequence::Open);
    connect(openAction_, &QAction::triggered, this, &FlightPreviewController::chooseAndOpenIgcFile);
    QMenu* menu = fileMenu(menuBar);
    if (menu == nullptr) {
        menu = new QMenu(fileMenuTitle(), menuBar);
        const QList<QAction*> menus = menuBar->actions();
        // A null position appends, which covers a bar without menus; the same goes for
        // insertAction below.
        menuBar->insertMenu(menus.isEmpty() ? nullptr : menus.constFirst(), menu);
    }
    // Taken before the action goes in, so the first item here is the old first one and the
    // separator lands between the two.
    const QList<QAction*> items = menu->actions();
    menu->insertAction(items.isEmpty() ? nullptr : items.constFirst(), openAction_);
    if (!items.isEmpty()) {
        menu->insertSeparator(items.constFirst());
    }
}

void FlightPreviewController::chooseAndOpenIgcFile() {
    // The chooser is optional; calling an empty std::function would throw.
    if (!chooseFile_) {
        return;
    }
    if (const std::optional<QString> path = chooseFile_()) {
        openIgcFile(*path);
    }
}

// On failure the pane is left alone, so the flight shown before stays. The log gets the full path,
// the alert only the file name.
bool FlightPreviewController::openIgcFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    std::string reason;
    std::optional<IgcFlight> flight =
        IgcFileReader::readFile(QFile::encodeName(path).toStdString(), reason);
    if (!flight) {
        Log::writef("Unable to read %s: %s", qPrintable(path), reason.c_str());
        reportUnreadable(name, reason);
        return false;
    }
    // Moved, not copied: a long flight is held once.
    pane_->showFlight(std::move(*flight), name);
    return true;
}

void FlightPreviewController::previewDownloadedFlight(const DownloadedFlight& flight) {
    // More than two days of fixes at one a second: no flight is that long,
    // and its fixes held once more for the preview would double the memory
    // of the save. File > Open IGC... still shows it.
    constexpr std::size_t kMostPreviewedFixes = 200000;
    // Exactly this many fixes are still shown. The check comes before igcFlight() is called, so
    // the second set of fixes is not built for a flight above the limit.
    if (flight.samples.size() > kMostPreviewedFixes) {
        Log::writef("Flight %lld has %zu fixes: not previewed",
                    static_cast<long long>(flight.flightNumber), flight.samples.size());
        // %Ln takes the count as an int, both to print it in the locale's form and to choose the
        // plural.
        pane_->showMessage(QString::fromStdString(flight.proposedName()),
                           tr("%Ln fixes: open the flight's IGC file to view it.", nullptr,
                              static_cast<int>(flight.samples.size())));
        return;
    }
    pane_->showFlight(flight.igcFlight(), QString::fromStdString(flight.proposedName()));
}

void FlightPreviewController::previewFlight(const IgcFlight& flight, const QString& name) {
    // Goes to the pane's const overload, which makes its own copy; the caller's flight is
    // unchanged.
    pane_->showFlight(flight, name);
}

// Fails as openIgcFile does, with an alert and the old flight left in place, but writes nothing to
// the log.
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

// Both texts go into one arg call, which replaces them in a single pass: a "%2" inside a file name
// is not taken for a placeholder. The full stop is added here, after the reader's reason.
void FlightPreviewController::reportUnreadable(const QString& name, const std::string& reason) {
    if (alert_) {
        alert_(tr(kUnreadableTitle),
               QString("%1: %2.").arg(name, QString::fromLocal8Bit(reason.c_str())));
    }
}

bool FlightPreviewController::eventFilter(QObject* watched, QEvent* event) {
    // Only the address is compared, so this holds even while the window is being destroyed.
    if (watched != windowObject_) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (droppedFile(drag->mimeData())) {
            drag->acceptProposedAction();
            // True ends the handling here; for a drag without a local file, false lets the window
            // deal with the event as usual.
            return true;
        }
        return false;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        // The path is a copy of its own and is copied again into the timer's call, because the
        // event and its data are gone by the time that runs. With this object as the timer's
        // context, the call is dropped if the controller is destroyed first.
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
