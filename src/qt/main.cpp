// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "qt/application.h"
#include "qt/message_box.h"
#include "qt/startup.h"

namespace {

// Without a display Qt would abort with a core dump after a screenful of plugin advice.
void displayGuard(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*text*/) {
    if (type == QtFatalMsg) {
        std::fputs("kvarnely: cannot open a display; run it on a desktop or under Xvfb\n", stderr);
        std::_Exit(1);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    // Read before QApplication, so --help and --version need no display.
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const kvarnely::CommandLine command =
        kvarnely::readCommandLine(arguments, kvarnely::messageLanguage());
    if (!command.play) {
        std::fputs(command.output.c_str(), command.exitCode == 0 ? stdout : stderr);
        return command.exitCode;
    }

    // Under X, Qt shares its window images with the server and, before painting over pixels it
    // has just sent, waits for the server to have read them: a click's cross would wait behind the
    // press's focus rectangle. The windows are small, so sending their pixels costs less. A
    // player's own setting stands.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
    const QtMessageHandler previous = qInstallMessageHandler(displayGuard);
    QApplication qtApplication(argc, argv);
    qInstallMessageHandler(previous);

    kvarnely::qt::setUpApplication();
    kvarnely::qt::Application application(kvarnely::qt::showMessageBox);
    application.start();
    return QApplication::exec();
}
