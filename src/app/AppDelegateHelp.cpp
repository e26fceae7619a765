// SPDX-License-Identifier: GPL-3.0-or-later
// The Help menu's commands of the application controller: the program's
// particulars and the update check on demand.
#include "app/AppDelegate.h"
#include "records/DeviceInfo.h"
#include "support/ProductInfo.h"

#include <QAction>

namespace tdl {
namespace {} // namespace

// Builds the text from the connection's state at the moment of the call, so it must be asked for
// again after an instrument comes or goes. The licence is passed with its explicit length, and
// both values go into one arg() call, so a percent sign in one is not taken for a place marker.
QString AppDelegate::aboutText() const {
    QString text =
        tr("TDL %1, the desktop companion of the Tovrin GPS flight instrument.\n\n"
           "Licence: %2. TDL is free software: you may share and change it under "
           "the terms of the GNU General Public License, version 3 or later. It "
           "comes with no warranty.")
            .arg(TDL_VERSION_TEXT,
                 QString::fromUtf8(ProductInfo::kLicence.data(),
                                   static_cast<qsizetype>(ProductInfo::kLicence.size())));
    if (const std::optional<DeviceInfo>& info = connection_->instrumentInfo()) {
        // The serial number is shown in upper-case hexadecimal: a stored value of 6699 reads 1A2B.
        text +=
            "\n\n" + tr("Instrument: serial number %1, firmware %2")
                         .arg(QString::number(deviceInfoValue(*info, kDeviceIdKey), 16).toUpper())
                         .arg(deviceInfoValue(*info, kFirmwareVerKey));
    } else {
        text += "\n\n" + tr("No instrument is connected.");
    }
    return text;
}

void AppDelegate::showAbout() {
    prompt_.tell(tr("About TDL"), aboutText());
}

// Checks the program first, then the instrument's firmware, and gathers what is left to say in
// `findings` for one closing message. An offer that returns true ends the command at once, without
// that message.
void AppDelegate::checkForUpdates() {
    QStringList findings;
    bool failed = false;

    QUrl softwareUrl;
    QString softwareVersion;
    setActivity(tr("Checking for updates…"));
    const bool softwareChecked = updateWC_->areUpdatesAvailableForCurrentSwVer(
        TDL_VERSION_TEXT, &softwareUrl, &softwareVersion);
    setActivity(QString());
    // The address decides whether there is an offer; the returned flag serves to tell "up to date"
    // from a failed check when the address is empty.
    if (!softwareUrl.isEmpty()) {
        if (offerSoftwareUpdate(softwareUrl, softwareVersion)) {
            return;
        }
    } else if (softwareChecked) {
        findings << tr("TDL %1 is up to date.").arg(TDL_VERSION_TEXT);
    } else {
        failed = true;
    }

    // Read after the software step, so the firmware check goes by the connection as it stands now.
    const std::optional<DeviceInfo>& info = connection_->instrumentInfo();
    const TovrinDevice* device = connection_->device();
    if (!info || device == nullptr || !device->deviceIsConnected()) {
        // A missing instrument is a finding and not a failure, so the title does not change to the
        // failure one.
        findings << tr("Connect the instrument to check its firmware.");
    } else {
        const QString firmwareText =
            QString::fromStdString(firmwareVersionText(deviceInfoValue(*info, kFirmwareVerKey)));
        QUrl firmwareUrl;
        QString firmwareVersion;
        setActivity(tr("Checking for updates…"));
        const bool firmwareChecked = updateWC_->areUpdatesAvailableForCurrentFwVer(
            firmwareText, &firmwareUrl, &firmwareVersion);
        setActivity(QString());
        if (!firmwareUrl.isEmpty()) {
            if (offerFirmwareUpdate(firmwareText, firmwareUrl, firmwareVersion)) {
                return;
            }
        } else if (firmwareChecked) {
            findings << tr("The instrument's firmware %1 is up to date.").arg(firmwareText);
        } else {
            failed = true;
        }
    }

    // Every update was offered and declined: nothing is left to say.
    if (findings.isEmpty() && !failed) {
        return;
    }
    // One failure sets the title and comes first, but the other result is kept: with the program
    // up to date and the firmware check failed, both texts appear, failure on top.
    if (failed) {
        findings.prepend(tr("The published versions could not be read: the update server did not "
                            "answer as expected. Try again later."));
    }
    prompt_.tell(failed ? tr("Updates could not be checked") : tr("No updates are available"),
                 findings.join("\n\n"));
}

} // namespace tdl
