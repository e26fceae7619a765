#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <chrono>

namespace tdl {

// The version checks against the published manifest (and, with the
// application window, the update progress sheets).
class UpdateWindowController : public QObject {
    Q_OBJECT

public:
    explicit UpdateWindowController(QObject* parent = nullptr);
    ~UpdateWindowController() override;

    // The manifest address: `optionValue` when given, else TDL_MANIFEST_URL,
    // else the built-in default.
    static QUrl manifestUrlSetting(const QString& optionValue = {});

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

private:
    QUrl manifestUrl_;
    std::chrono::milliseconds timeout_{10000};
};

} // namespace tdl
