// SPDX-License-Identifier: GPL-3.0-or-later
// The File and Help menus of the application controller: the export
// commands by key, quitting, the program's particulars and the update check
// on demand.
#include "app/AppDelegate.h"
#include "records/DeviceInfo.h"
#include "support/ProductInfo.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace tdl {
namespace {} // namespace

// Needs `window_` and `ui_` in place, since the export commands take their state from the window's
// buttons and are wired to them here.
void AppDelegate::installFileMenu() {
    fileMenu_ = window_->menuBar()->addMenu("&File");
    saveTrackAction_ = fileMenu_->addAction("Save &Track…");
    saveTrackAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    followButton(saveTrackAction_, ui_->downloadTracklogButton);
    saveLogbookAction_ = fileMenu_->addAction("Save &Logbook…");
    followButton(saveLogbookAction_, ui_->downloadLogbookButton);
    fileMenu_->addSeparator();
    quitAction_ = fileMenu_->addAction("&Quit");
    quitAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The role lets Qt move the command to the application menu on macOS.
    quitAction_->setMenuRole(QAction::QuitRole);
    // Goes through the window's close(), so a close event handler can still refuse.
    connect(quitAction_, &QAction::triggered, window_.get(), &QWidget::close);
}

// Ties a menu command to a button in both directions: the enabled state flows from the button to
// the action, and triggering the action clicks the button. The work itself stays with the button's
// own connections, so it is not repeated for the menu.
void AppDelegate::followButton(QAction* action, QPushButton* button) {
    // The event filter reports later changes alone, so the present state has to be copied once.
    action->setEnabled(button->isEnabled());
    // The button's own enabling, by whichever state the window is in, is the
    // command's.
    button->installEventFilter(this);
    // The button is the context object: Qt drops the connection when the button is destroyed, and
    // the captured pointer is not used after that.
    connect(action, &QAction::triggered, button, [button] {
        if (button->isEnabled()) {
            button->click();
        }
    });
}

void AppDelegate::installHelpMenu() {
    QMenu* menu = window_->menuBar()->addMenu("&Help");
    checkForUpdatesAction_ = menu->addAction("Check for &Updates…");
    connect(checkForUpdatesAction_, &QAction::triggered, this, &AppDelegate::checkForUpdates);
    aboutAction_ = menu->addAction("&About TDL");
    aboutAction_->setMenuRole(QAction::AboutRole);
    connect(aboutAction_, &QAction::triggered, this, &AppDelegate::showAbout);
}

// The instrument paragraph depends on `instrumentInfo_` being filled; nothing is asked of the
// instrument here. The serial number is written in base 16 with capitals, so 255 appears as FF.
QString AppDelegate::aboutText() const {
    QString text =
        QString("TDL %1, the desktop companion of the Tovrin GPS flight instrument.\n\n"
                "Licence: %2. TDL is free software: you may share and change it under "
                "the terms of the GNU General Public License, version 3 or later. It "
                "comes with no warranty.")
            .arg(TDL_VERSION_TEXT,
                 QString::fromUtf8(ProductInfo::kLicence.data(),
                                   static_cast<qsizetype>(ProductInfo::kLicence.size())));
    if (instrumentInfo_) {
        text +=
            QString("\n\nInstrument: serial number %1, firmware %2")
                .arg(QString::number(deviceInfoValue(*instrumentInfo_, kDeviceIdKey), 16).toUpper())
                .arg(deviceInfoValue(*instrumentInfo_, kFirmwareVerKey));
    } else {
        text += "\n\nNo instrument is connected.";
    }
    return text;
}

void AppDelegate::showAbout() {
    prompt_->tell("About TDL", aboutText());
}

// Runs two checks in a row, program then firmware, each with three results: an address to offer,
// up to date, or failed. Up to date adds a line to `findings`, failed sets the flag, and a
// declined offer leaves no trace in either.
void AppDelegate::checkForUpdates() {
    QStringList findings;
    bool failed = false;

    QUrl softwareUrl;
    QString softwareVersion;
    setActivity("Checking for updates…");
    const bool softwareChecked = updateWC_->areUpdatesAvailableForCurrentSwVer(
        TDL_VERSION_TEXT, &softwareUrl, &softwareVersion);
    // The activity text is cleared before the result is acted on, so it does not stay behind on
    // the early return below.
    setActivity(QString());
    if (!softwareUrl.isEmpty()) {
        if (offerSoftwareUpdate(softwareUrl, softwareVersion)) {
            // A true result skips the firmware check and the closing message.
            return;
        }
    } else if (softwareChecked) {
        findings << QString("TDL %1 is up to date.").arg(TDL_VERSION_TEXT);
    } else {
        failed = true;
    }

    // The order of the tests matters: `device_` must be known to be set before it is asked for its
    // connection, and the version is read further down from `instrumentInfo_`.
    if (!instrumentInfo_ || !device_ || !device_->deviceIsConnected()) {
        findings << "Connect the instrument to check its firmware.";
    } else {
        // The same text goes into the query and into the message, so the user sees the version
        // that was compared.
        const QString firmwareText = QString::fromStdString(
            firmwareVersionText(deviceInfoValue(*instrumentInfo_, kFirmwareVerKey)));
        QUrl firmwareUrl;
        QString firmwareVersion;
        setActivity("Checking for updates…");
        const bool firmwareChecked = updateWC_->areUpdatesAvailableForCurrentFwVer(
            firmwareText, &firmwareUrl, &firmwareVersion);
        setActivity(QString());
        if (!firmwareUrl.isEmpty()) {
            if (offerFirmwareUpdate(firmwareText, firmwareUrl, firmwareVersion)) {
                return;
            }
        } else if (firmwareChecked) {
            findings << QString("The instrument's firmware %1 is up to date.").arg(firmwareText);
        } else {
            failed = true;
        }
    }

    // Every update was offered and declined: nothing is left to say.
    if (findings.isEmpty() && !failed) {
        // A failed check with no findings must not end here: its message is added just below.
        return;
    }
    if (failed) {
        // Prepended so that the reason for the title is read first, ahead of a result that did
        // succeed.
        findings.prepend("The published versions could not be read: the update server did not "
                         "answer as expected. Try again later.");
    }
    prompt_->tell(failed ? "Updates could not be checked" : "No updates are available",
                  findings.join("\n\n"));
}

} // namespace tdl
