// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "update/qt/ManifestCheck.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <chrono>
#include <cstdint>

class QDialog;
class QNetworkAccessManager;
class QProgressBar;
class QStackedWidget;
class QWidget;

namespace tdl {

// The update progress sheets of the window, with the version checks the
// application controller asks of it (they run the manifest check, which
// uses none of the window's state).
//
// The sheets: one window, loaded from its layout on first use, whose content
// is one of three views, each with its own bar (values in percent, 0 to 100).
// They carry nothing that ends them: the update flow shows and hides them.
// The window is a child of the window it was last shown on (before its first
// showing, of the host window given here), which destroys it when it goes;
// the next use loads it again. Main thread only.
class UpdateWindowController : public QObject {
    Q_OBJECT

public:
    // The checks fetch on `network`; the sheet window is hosted by
    // `hostWindow` until it is first shown (may be null).
    UpdateWindowController(QNetworkAccessManager& network, QWidget* hostWindow,
                           QObject* parent = nullptr);
    ~UpdateWindowController() override;

    // The version checks (see ManifestCheck).
    bool areUpdatesAvailableForCurrentSwVer(const QString& currentVersion,
                                            QUrl* newSoftwareUpdateURL,
                                            QString* newSoftwareVersion) const;
    bool areUpdatesAvailableForCurrentFwVer(const QString& currentVersion,
                                            QUrl* newFirmwareUpdateURL,
                                            QString* newFirmwareVersion) const;
    ManifestCheck& manifestCheck() { return check_; }
    void setManifestUrl(const QUrl& url) { check_.setManifestUrl(url); }
    const QUrl& manifestUrl() const { return check_.manifestUrl(); }

    // Show: the view becomes the window's content and the window a
    // window-modal sheet on `parent`; returns at once. Set: the bar's value.
    // Hide: the window leaves the screen. None of them resets a bar.
    void displayFirmwareInstallationSheetModallyForWindow(QWidget* parent);
    void setFirmwareInstallationProgressValue(std::uint64_t value);
    void hideFirmwareInstallationSheet();
    void displayFirmwareDownloadSheetModallyForWindow(QWidget* parent);
    void setFirmwareDownloadProgressValue(std::uint64_t value);
    void hideFirmwareDownloadSheet();
    void displaySoftwareDownloadSheetModallyForWindow(QWidget* parent);
    void setSoftwareDownloadProgressValue(std::uint64_t value);
    void hideSoftwareDownloadSheet();

    // The elements of the window; the read accessors load it. Plain
    // references: the window owns them, and they read as null once it is
    // gone (and before it can be loaded, with no host window).
    QWidget* firmwareInstallationView();
    void setFirmwareInstallationView(QWidget* view);
    QWidget* firmwareDownloadView();
    void setFirmwareDownloadView(QWidget* view);
    QWidget* softwareDownloadView();
    void setSoftwareDownloadView(QWidget* view);
    QProgressBar* firmwareInstallationProgressBar();
    void setFirmwareInstallationProgressBar(QProgressBar* bar);
    QProgressBar* firmwareDownloadProgressBar();
    void setFirmwareDownloadProgressBar(QProgressBar* bar);
    QProgressBar* softwareDownloadProgressBar();
    void setSoftwareDownloadProgressBar(QProgressBar* bar);

    // The sheet window, loaded on first use.
    QDialog* sheetWindow();

private:
    // Loads the window as a child of `parent`, else of the host window.
    void loadSheetWindow(QWidget* parent = nullptr);
    void displaySheet(QWidget* view, QWidget* parent);
    void hideSheet();
    static void setBarValue(QProgressBar* bar, std::uint64_t value);

    ManifestCheck check_;
    QPointer<QWidget> hostWindow_;
    QPointer<QDialog> sheetWindow_;
    QPointer<QStackedWidget> sheetContent_;
    QPointer<QWidget> firmwareInstallationView_;
    QPointer<QWidget> firmwareDownloadView_;
    QPointer<QWidget> softwareDownloadView_;
    QPointer<QProgressBar> firmwareInstallationProgressBar_;
    QPointer<QProgressBar> firmwareDownloadProgressBar_;
    QPointer<QProgressBar> softwareDownloadProgressBar_;
};

} // namespace tdl
