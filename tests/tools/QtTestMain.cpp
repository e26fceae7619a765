// SPDX-License-Identifier: GPL-3.0-or-later
// The command tests that serve the network from this process need an
// application object: the loopback server runs in its event loop.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
