// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/firmware/UpdateWindowController.h"

#include "ui_UpdateWindowController.h"

#include <QCloseEvent>
#include <QDialog>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QStackedWidget>
#include <algorithm>

namespace tdl {

namespace {

// The sheet window. Only the update flow ends a sheet, so Escape and the
// window's close request do nothing and the title bar has no close button.
class SheetWindow final : public QDialog {
public:
    // Built on the owner widget, so destroying that owner destroys the sheet as well; the QPointer
    // members of the controller then read as null and the next use builds a new one.
    explicit SheetWindow(QWidget* parent) : QDialog(parent) {
        // CustomizeWindowHint switches off the default title-bar decorations, so just the hints
        // named here apply.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }
    // QDialog turns Escape into reject(), whose own version would hide the dialog. With an empty
    // body the sheet stays up until hideSheet() hides it.
    void reject() override {}

protected:
    // An ignored close event leaves the window on screen. hide() sends no close event, so
    // hideSheet() still works.
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

} // namespace

// Nothing is loaded here. The host is held in a QPointer, so a host destroyed before the first use
// reads as null instead of dangling.
UpdateWindowController::UpdateWindowController(QNetworkAccessManager& network, QWidget* hostWindow,
                                               QObject* parent)
    : QObject(parent), check_(network), hostWindow_(hostWindow) {}

// The QPointer members delete nothing: the sheet window belongs to its parent widget and goes with
// that.
UpdateWindowController::~UpdateWindowController() = default;

bool UpdateWindowController::areUpdatesAvailableForCurrentSwVer(const QString& currentVersion,
                                                                QUrl* newSoftwareUpdateURL,
                                                                QString* newSoftwareVersion) const {
    return check_.areUpdatesAvailableForCurrentSwVer(currentVersion, newSoftwareUpdateURL,
                                                     newSoftwareVersion);
}

bool UpdateWindowController::areUpdatesAvailableForCurrentFwVer(const QString& currentVersion,
                                                                QUrl* newFirmwareUpdateURL,
                                                                QString* newFirmwareVersion) const {
    return check_.areUpdatesAvailableForCurrentFwVer(currentVersion, newFirmwareUpdateURL,
                                                     newFirmwareVersion);
}

// Null when the window is not loaded yet and there is no host window to load it on.
QDialog* UpdateWindowController::sheetWindow() {
    loadSheetWindow();
    return sheetWindow_;
}

void UpdateWindowController::loadSheetWindow(QWidget* parent) {
    QWidget* const owner = parent != nullptr ? parent : hostWindow_.data();
    // Once the window exists, `parent` is not looked at here; moving the sheet to another window
    // is left to displaySheet(). With no owner at all the fields stay as they are, and a later
    // call can still load.
    if (sheetWindow_ || owner == nullptr) {
        return;
    }
    auto* const window = new SheetWindow(owner);
    // `ui` merely holds pointers. The widgets it names are children of `window`, so they outlive
    // this local.
    Ui::UpdateWindowController ui;
    ui.setupUi(window);
    sheetWindow_ = window;
    sheetContent_ = ui.sheetContent;
    // Elements set before the window was loaded stay as they were set.
    const auto adopt = [](auto& field, auto* element) {
        // A QPointer is null both when it was never set and when its widget has been destroyed.
        // The same test therefore keeps an element set beforehand and refills the fields when the
        // window is loaded again after its owner went.
        if (!field) {
            field = element;
        }
    };
    adopt(firmwareInstallationView_, ui.firmwareInstallationView);
    adopt(firmwareDownloadView_, ui.firmwareDownloadView);
    adopt(softwareDownloadView_, ui.softwareDownloadView);
    adopt(firmwareInstallationProgressBar_, ui.firmwareInstallationProgressBar);
    adopt(firmwareDownloadProgressBar_, ui.firmwareDownloadProgressBar);
    adopt(softwareDownloadProgressBar_, ui.softwareDownloadProgressBar);
}

// The common path of the three display methods. With neither `parent` nor a host window there is
// nothing to show and it returns quietly; with a null `view` the page shown before stays current.
void UpdateWindowController::displaySheet(QWidget* view, QWidget* parent) {
    loadSheetWindow(parent);
    QDialog* const window = sheetWindow_;
    if (window == nullptr) {
        return;
    }
    if (view != nullptr) {
        // A view given through a setter is not a page of the layout yet. Adding it reparents it to
        // the stack, which from then on owns it; setCurrentWidget() needs a widget that is already
        // a page.
        if (sheetContent_->indexOf(view) < 0) {
            sheetContent_->addWidget(view);
        }
        sheetContent_->setCurrentWidget(view);
    }
    // The flags are passed again because setParent() without them would turn the dialog into an
    // embedded child widget. Reparenting also hides the window, so show() has to come after it.
    if (parent != nullptr && window->parentWidget() != parent) {
        window->setParent(parent, window->windowFlags());
    }
    // Modality has no effect on a window that is already visible, so it is set before show().
    window->setWindowModality(Qt::WindowModal);
    window->show();
}

void UpdateWindowController::hideSheet() {
    // The window may never have been loaded, or may have gone with its parent; hiding is then a
    // no-op.
    if (sheetWindow_) {
        sheetWindow_->hide();
    }
}

void UpdateWindowController::setBarValue(QProgressBar* bar, std::uint64_t value) {
    if (bar == nullptr) {
        return;
    }
    // A bar ignores values outside its range; a value past the end shows it
    // full instead.
    const auto maximum = static_cast<std::uint64_t>(std::max(bar->maximum(), 0));
    // The minimum is taken in 64 bits before narrowing to int: with a maximum of 100, the value
    // 4294967301 gives 100, where narrowing first would give 5.
    bar->setValue(static_cast<int>(std::min(value, maximum)));
}

void UpdateWindowController::displayFirmwareInstallationSheetModallyForWindow(QWidget* parent) {
    // Loading with `parent` comes first because the view accessor below loads with the host window
    // alone. Without a host it would return null, and the sheet would come up without its view
    // selected.
    loadSheetWindow(parent);
    displaySheet(firmwareInstallationView(), parent);
}

void UpdateWindowController::setFirmwareInstallationProgressValue(std::uint64_t value) {
    setBarValue(firmwareInstallationProgressBar(), value);
}

// Hides the one shared window, whichever of the three views is current.
void UpdateWindowController::hideFirmwareInstallationSheet() {
    hideSheet();
}

void UpdateWindowController::displayFirmwareDownloadSheetModallyForWindow(QWidget* parent) {
    loadSheetWindow(parent);
    displaySheet(firmwareDownloadView(), parent);
}

void UpdateWindowController::setFirmwareDownloadProgressValue(std::uint64_t value) {
    setBarValue(firmwareDownloadProgressBar(), value);
}

void UpdateWindowController::hideFirmwareDownloadSheet() {
    hideSheet();
}

void UpdateWindowController::displaySoftwareDownloadSheetModallyForWindow(QWidget* parent) {
    loadSheetWindow(parent);
    displaySheet(softwareDownloadView(), parent);
}

void UpdateWindowController::setSoftwareDownloadProgressValue(std::uint64_t value) {
    setBarValue(softwareDownloadProgressBar(), value);
}

void UpdateWindowController::hideSoftwareDownloadSheet() {
    hideSheet();
}

QWidget* UpdateWindowController::firmwareInstallationView() {
    loadSheetWindow();
    return firmwareInstallationView_;
}

// Changes the reference only: a sheet already on screen keeps its page until the next display
// call. Set before loading, the view takes precedence over the layout's own.
void UpdateWindowController::setFirmwareInstallationView(QWidget* view) {
    firmwareInstallationView_ = view;
}

QWidget* UpdateWindowController::firmwareDownloadView() {
    loadSheetWindow();
    return firmwareDownloadView_;
}

void UpdateWindowController::setFirmwareDownloadView(QWidget* view) {
    firmwareDownloadView_ = view;
}

QWidget* UpdateWindowController::softwareDownloadView() {
    loadSheetWindow();
    return softwareDownloadView_;
}

void UpdateWindowController::setSoftwareDownloadView(QWidget* view) {
    softwareDownloadView_ = view;
}

QProgressBar* UpdateWindowController::firmwareInstallationProgressBar() {
    loadSheetWindow();
    return firmwareInstallationProgressBar_;
}

// Later progress values go to this bar; the value of the former one is not carried over.
void UpdateWindowController::setFirmwareInstallationProgressBar(QProgressBar* bar) {
    firmwareInstallationProgressBar_ = bar;
}

QProgressBar* UpdateWindowController::firmwareDownloadProgressBar() {
    loadSheetWindow();
    return firmwareDownloadProgressBar_;
}

void UpdateWindowController::setFirmwareDownloadProgressBar(QProgressBar* bar) {
    firmwareDownloadProgressBar_ = bar;
}

QProgressBar* UpdateWindowController::softwareDownloadProgressBar() {
    loadSheetWindow();
    return softwareDownloadProgressBar_;
}

void UpdateWindowController::setSoftwareDownloadProgressBar(QProgressBar* bar) {
    softwareDownloadProgressBar_ = bar;
}

} // namespace tdl
