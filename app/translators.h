// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef TRANSLATORS_H
#define TRANSLATORS_H

#include <QTranslator>

class QLocale;

// The user's language for every text: the program's own translation,
// compiled into it, looked up for the locale's languages in the user's
// order of preference (LANGUAGE, then LC_ALL, LC_MESSAGES and LANG on
// Unix), so that "de_AT" finds German; then Qt's for the same language (the
// file dialog, the message boxes' buttons, About Qt) from Qt's translations
// folder. A right-to-left language lays the application out from right to
// left.
class Translators
{
public:
    Translators() = default;
    Translators(const Translators &) = delete;
    Translators &operator=(const Translators &) = delete;

    // Installs the translations for locale in place of those installed
    // before; where the program has none, every text stays as written, Qt's
    // too. True when the program's own was found.
    bool use(const QLocale &locale);

private:
    QTranslator own;
    QTranslator qt;
};

#endif // TRANSLATORS_H
