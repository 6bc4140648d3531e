// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calcwindow.h"
#include "maker.h"
#include "motiflook.h"
#include "orderlyending.h"
#include "translators.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QStyle>

int main(int argc, char *argv[])
{
    // The xcb plugin would otherwise load the whole OpenGL stack, which a
    // widgets-only program never uses; a value the user set still wins.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");

    // The Motif look is the program's own: Qt 5's plug-in, or on Qt 6 our
    // style; without the plug-in Qt's default style is used.
    if (QStyle *motif = motifLook())
        QApplication::setStyle(motif);
    QCoreApplication::setOrganizationName(QStringLiteral("Korvane"));
    QCoreApplication::setOrganizationDomain(QStringLiteral(KORVANE_DOMAIN));
    QCoreApplication::setApplicationName(QStringLiteral("KorvaneCalc"));

    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(KORVANE_DESKTOP_ID));
    const QIcon icon(QStringLiteral(":/a/korvaneCalc.svg"));
    QApplication::setWindowIcon(icon);
    Translators translators;
    translators.use(QLocale::system());

    // Destroyed before the icon and the application, so that its destructor
    // writes the settings while the application's names still stand.
    CalcWindow window;
    window.setWindowIcon(icon);
    // SIGTERM, SIGHUP and SIGINT end the run as View > Exit does.
    OrderlyEnding ending(&window);
    window.setVisible(true);
    const int status = app.exec();
    return status != 0 ? status : window.endStatus();
}
