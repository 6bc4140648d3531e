// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translators.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// Where the build puts the program's own .qm files (translations/).
const QString OwnFolder = QStringLiteral(":/translations");

QString qtFolder()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
}

struct SourceText
{
    const char *source;
    const char *comment;
};

//: Not shown: "RTL" in a right-to-left language, "LTR" in every other.
//: Qt reads it to lay the menus and boxes out from right to left.
const SourceText LayoutDirection = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left "
    "languages (such as Hebrew and Arabic) to get proper widget layout.");

} // namespace

bool Translators::use(const QLocale &locale)
{
    Q_UNUSED(LayoutDirection);
    QCoreApplication::removeTranslator(&own);
    QCoreApplication::removeTranslator(&qt);
    if (!own.load(locale, QStringLiteral("korvanecalc"), QStringLiteral("_"), OwnFolder))
        return false;
    QCoreApplication::installTranslator(&own);
    // Qt's texts in the language found, so that a language the program
    // lacks leaves the whole window in English rather than half of it.
    // qtbase_ holds the widgets' texts; older Qt releases ship them in qt_.
    const QLocale found(own.language());
    const QString folder = qtFolder();
    if (qt.load(found, QStringLiteral("qtbase"), QStringLiteral("_"), folder)
        || qt.load(found, QStringLiteral("qt"), QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(&qt);
    return true;
}
