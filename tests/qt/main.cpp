// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QApplication>

#include "qt/startup.h"

namespace {

// The offscreen platform says so whenever a window is raised; nothing here depends on it.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.startsWith(QLatin1String("This plugin does not support"))) {
        qt_message_output(type, context, text);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    // The windows need no screen; test discovery runs this too, often without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler(quietOffscreen);
    QApplication application(argc, argv);
    kvarnely::qt::setUpApplication();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
