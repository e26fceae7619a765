// SPDX-License-Identifier: GPL-3.0-or-later
// The update tests need an application object: the network transfers run in
// its event loop.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
