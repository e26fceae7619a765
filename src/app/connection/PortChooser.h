// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

namespace tdl {

// Device ▸ Connect to Port…: the serial device to open, picked from the
// ones present or typed. Tests answer through their own implementation.
class PortChooser {
public:
    virtual ~PortChooser() = default;
    // The path picked among `candidates` or typed; none when cancelled.
    virtual std::optional<QString> run(const QStringList& candidates) = 0;

    // The serial devices to offer under `root` (normally /dev): the links
    // of serial/by-id, which name the instrument, then the ttyACM and
    // ttyUSB nodes, each group in name order.
    static QStringList candidates(const QString& root = "/dev");
};

// The real one: a list with an editable line, modal on the main window.
class PortDialog final : public PortChooser {
    Q_DECLARE_TR_FUNCTIONS(PortDialog)

public:
    explicit PortDialog(QWidget* window) : window_(window) {}
    std::optional<QString> run(const QStringList& candidates) override;

private:
    QPointer<QWidget> window_;
};

} // namespace tdl
