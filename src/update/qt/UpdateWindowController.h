#pragma once

#include "update/VersionManifest.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <chrono>
#include <string_view>

class QDialog;
class QProgressBar;
class QStackedWidget;
class QWidget;

namespace tdl {

// What one product's manifest check found.
struct UpdateCheck {
    enum class Outcome {
        Published,       // the manifest names the product's version and address
        ConnectionError, // no body came back
        NotXml,          // the body is not a manifest document
        EntryNotFound,   // the product's version or address is missing
    };

    Outcome outcome = Outcome::ConnectionError;
    QString publishedVersion; // Published only
    QString urlText;          // Published only, as the manifest writes it
    bool newer = false;       // the current version orders before the published one

    bool ran() const { return outcome == Outcome::Published; }
};

// The version checks against the published manifest (and, with the
// application window, the update progress sheets).
//
// The checks block the calling thread in a local event loop that processes
// no user input; they need a QCoreApplication (or QApplication) to exist.
class UpdateWindowController : public QObject {
    Q_OBJECT

public:
    explicit UpdateWindowController(QObject* parent = nullptr);
    ~UpdateWindowController() override;

    // The manifest address: `optionValue` when given, else TDL_MANIFEST_URL,
    // else the built-in default.
    static QUrl manifestUrlSetting(const QString& optionValue = {});
    // The built-in manifest address on the maker's server.
    static QUrl defaultManifestUrl();

    void setManifestUrl(const QUrl& url) { manifestUrl_ = url; }
    const QUrl& manifestUrl() const { return manifestUrl_; }
    // The transfer time-out of the manifest fetch (10 s unless a test sets
    // another).
    void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }

    // True when the manifest was fetched and parsed and names the product's
    // version and address, newer or not. The out-values are written only when
    // the published version is newer; either may be null.
    bool areUpdatesAvailableForCurrentSwVer(const QString& currentVersion,
                                            QUrl* newSoftwareUpdateURL,
                                            QString* newSoftwareVersion);
    bool areUpdatesAvailableForCurrentFwVer(const QString& currentVersion,
                                            QUrl* newFirmwareUpdateURL,
                                            QString* newFirmwareVersion);

    // Fetches the manifest once and looks the product up; a failure is
    // logged with its line (failureLine) and leaves the texts empty.
    UpdateCheck checkProduct(ManifestProduct product, const QString& currentVersion) const;
    // The log line of a failed check; empty for a check that ran.
    static std::string_view failureLine(ManifestProduct product, UpdateCheck::Outcome outcome);

private:
    QUrl manifestUrl_;
    std::chrono::milliseconds timeout_{10000};

    // The progress sheets: one window, loaded from its layout on first use,
    // whose content is one of three views, each with its own bar (values in
    // percent, 0 to 100). They carry nothing that ends them: the update flow
    // shows and hides them. Main thread only.
public:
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
    // gone.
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
    void loadSheetWindow();
    void displaySheet(QWidget* view, QWidget* parent);
    void hideSheet();
    static void setBarValue(QProgressBar* bar, std::uint64_t value);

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
