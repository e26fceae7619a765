// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests need an application object; they run offscreen, with
// the window's settings in a file of their own.
#include "app/flights/Preferences.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The map's tiles from nowhere (a refused port): no test asks the
    // internet's tile servers.
    qputenv("TDL_TILE_URL", "http://127.0.0.1:9/{z}/{x}/{y}.png");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    const QTemporaryDir settings;
    tdl::Preferences::useFile(settings.filePath("tdl.conf"));
    return RUN_ALL_TESTS();
}
