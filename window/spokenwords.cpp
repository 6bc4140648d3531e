// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spokenwords.h"

#include "binop.h"
#include "operationcatalogue.h"

#include <QCoreApplication>

namespace SpokenWords {

QString text(const char *sourceText)
{
    return QCoreApplication::translate("CalcWindow", sourceText);
}

namespace {

// A number without its exponent: a sign, then digits and a point, or one of
// the words the formatting writes for what is no finite number.
QString mantissa(const QString &shown)
{
    if (shown.startsWith(QLatin1Char('-')))
        return text(QT_TRANSLATE_NOOP("CalcWindow", "minus %1")).arg(mantissa(shown.mid(1)));
    if (shown.startsWith(QLatin1Char('+')))
        return mantissa(shown.mid(1));
    if (shown.compare(QLatin1String("inf"), Qt::CaseInsensitive) == 0)
        return text(QT_TRANSLATE_NOOP("CalcWindow", "infinity"));
    if (shown.compare(QLatin1String("nan"), Qt::CaseInsensitive) == 0)
        return text(QT_TRANSLATE_NOOP("CalcWindow", "not a number"));
    return shown;
}

} // namespace

QString number(const QString &shown)
{
    if (shown.isEmpty())
        return text(QT_TRANSLATE_NOOP("CalcWindow", "blank"));
    // "1E-5", and "1E" or "1E-" while the exponent is typed.
    const int mark = shown.indexOf(QLatin1Char('E'), 0, Qt::CaseInsensitive);
    if (mark > 0) {
        const QString exponent = shown.mid(mark + 1);
        const QString base = mantissa(shown.left(mark));
        if (exponent.isEmpty() || exponent == QLatin1String("-") || exponent == QLatin1String("+"))
            return text(QT_TRANSLATE_NOOP("CalcWindow", "%1 times ten to the power %2"))
                .arg(base, exponent == QLatin1String("-") ? text(QT_TRANSLATE_NOOP("CalcWindow", "minus")) : QString())
                .trimmed();
        return text(QT_TRANSLATE_NOOP("CalcWindow", "%1 times ten to the power %2")).arg(base, mantissa(exponent));
    }
    return mantissa(shown);
}

QString operation(const BinOp &op)
{
    const Operation *row = findOperation(op);
    return row ? row->spokenWord() : op.label;
}

} // namespace SpokenWords
