// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/startup.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

#include "app/command_line.h"
#include "design/window_design.h"
#include "qt/accessibility.h"
#include "qt/dense_art.h"
#include "qt/key_times.h"
#include "qt/text.h"

namespace kvarnely::qt {

void setUpApplication() {
    QApplication::setApplicationName(toQString(kProgramName));
    QApplication::setApplicationVersion(toQString(programVersion()));
    QApplication::setOrganizationDomain(QStringLiteral(KVARNELY_DOMAIN));
    // The menu entry is named after the program: window managers and Wayland compositors group
    // the windows under it.
    QGuiApplication::setDesktopFileName(toQString(kProgramName));
    QApplication::setQuitOnLastWindowClosed(false);

    QApplication::setWindowIcon(denseIcon({QStringLiteral(":/assets/icon32.xpm"),
                                           QStringLiteral(":/assets/icon32_mono.xpm"),
                                           QStringLiteral(":/assets/icon16.xpm")}));
    installAccessibility();
    watchKeyTimes();

    // Liberation Serif has Times New Roman's metrics; the bitmap MS Serif was drawn in the same
    // Times-like shapes, so the same face serves both.
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"));
}

}  // namespace kvarnely::qt
