// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessiblenames.h"

#include "binopbutton.h"
#include "calcnumber.h"
#include "numbutton.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QTableWidget>

namespace {

// Spoken texts are the window's texts, in its translation context.
QString spoken(const char *text)
{
    return QCoreApplication::translate("CalcWindow", text);
}

struct OpName
{
    BinOp::BinaryFn binary;
    BinOp::UnaryFn unary;
    const char *name;
};

const OpName opNames[] = {
    {&CalcNumber::add, nullptr, QT_TRANSLATE_NOOP("CalcWindow", "plus")},
    {&CalcNumber::subtract, nullptr, QT_TRANSLATE_NOOP("CalcWindow", "minus")},
    {&CalcNumber::multiply, nullptr, QT_TRANSLATE_NOOP("CalcWindow", "times")},
    {&CalcNumber::divide, nullptr, QT_TRANSLATE_NOOP("CalcWindow", "divided by")},
    {&CalcNumber::power, nullptr, QT_TRANSLATE_NOOP("CalcWindow", "power")},
    {&CalcNumber::logBase, nullptr, QT_TRANSLATE_NOOP("CalcWindow", "logarithm to a base")},
    {&CalcNumber::root, nullptr, QT_TRANSLATE_NOOP("CalcWindow", "root")},
    {nullptr, &CalcNumber::sine, QT_TRANSLATE_NOOP("CalcWindow", "sine")},
    {nullptr, &CalcNumber::cosine, QT_TRANSLATE_NOOP("CalcWindow", "cosine")},
    {nullptr, &CalcNumber::tangent, QT_TRANSLATE_NOOP("CalcWindow", "tangent")},
    {nullptr, &CalcNumber::arcSine, QT_TRANSLATE_NOOP("CalcWindow", "arc sine")},
    {nullptr, &CalcNumber::arcCosine, QT_TRANSLATE_NOOP("CalcWindow", "arc cosine")},
    {nullptr, &CalcNumber::arcTangent, QT_TRANSLATE_NOOP("CalcWindow", "arc tangent")},
    {nullptr, &CalcNumber::negate, QT_TRANSLATE_NOOP("CalcWindow", "change sign")},
    {nullptr, &CalcNumber::naturalLog, QT_TRANSLATE_NOOP("CalcWindow", "natural logarithm")},
    {nullptr, &CalcNumber::decimalLog, QT_TRANSLATE_NOOP("CalcWindow", "common logarithm")},
    {nullptr, &CalcNumber::exponential, QT_TRANSLATE_NOOP("CalcWindow", "e to the power")},
    {nullptr, &CalcNumber::reciprocal, QT_TRANSLATE_NOOP("CalcWindow", "reciprocal")},
    {nullptr, &CalcNumber::squareRoot, QT_TRANSLATE_NOOP("CalcWindow", "square root")},
    {nullptr, &CalcNumber::square, QT_TRANSLATE_NOOP("CalcWindow", "square")},
};

QString operationName(const BinOp &op)
{
    if (op.kind == BinOp::Equals)
        return spoken("equals");
    for (const OpName &entry : opNames) {
        if ((op.kind == BinOp::Binary && entry.binary && entry.binary == op.binaryFn)
            || (op.kind == BinOp::Unary && entry.unary && entry.unary == op.unaryFn))
            return spoken(entry.name);
    }
    return QString();
}

QString digitKeyName(int code)
{
    if (code == KeyPoint)
        return spoken("decimal point");
    if (code == KeyExp)
        return spoken("exponent");
    // A digit is its own word for every speech synthesizer and on a braille line.
    return QString::number(code);
}

// Keys whose word differs from their printed symbol.
QString keyWord(int key)
{
    switch (key) {
    case Qt::Key_Plus: return spoken("Plus");
    case Qt::Key_Minus: return spoken("Minus");
    case Qt::Key_Asterisk: return spoken("Asterisk");
    case Qt::Key_Slash: return spoken("Slash");
    case Qt::Key_Period: return spoken("Period");
    // On X11 and Windows this is the Enter key of the numeric keypad.
    case Qt::Key_Enter: return spoken("Keypad Enter");
    default: return QKeySequence(key).toString(QKeySequence::PortableText);
    }
}

} // namespace

AccessibleNames::AccessibleNames(QWidget *window, QLineEdit *display, QTableWidget *history)
    : QObject(window), window(window), display(display), history(history)
{
    // QTableWidget::clear() drops the header items with the cells.
    connect(history->model(), SIGNAL(modelReset()), this, SLOT(nameColumns()), Qt::QueuedConnection);
    window->installEventFilter(this);
    nameAll();
}

QString AccessibleNames::keyName(const QAbstractButton *key)
{
    if (auto *digit = qobject_cast<const NumButton *>(key))
        return digitKeyName(digit->code());
    if (auto *operation = qobject_cast<const BinOpButton *>(key))
        return operationName(operation->operation());
    const QString role = key->objectName();
    if (role == QLatin1String("clearKey"))
        return spoken("clear entry");
    if (role == QLatin1String("clearAllKey"))
        return spoken("clear all");
    if (role == QLatin1String("helpKey"))
        return spoken("help");
    return QString();
}

QString AccessibleNames::shortcutInWords(const QKeySequence &shortcut)
{
    if (shortcut.isEmpty())
        return QString();
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const int combined = shortcut[0].toCombined();
#else
    const int combined = shortcut[0];
#endif
    const int modifiers = combined & int(Qt::KeyboardModifierMask);
    QString words;
    if (modifiers & Qt::ControlModifier)
        words += spoken("Ctrl") + QLatin1Char('+');
    if (modifiers & Qt::AltModifier)
        words += spoken("Alt") + QLatin1Char('+');
    if (modifiers & Qt::ShiftModifier)
        words += spoken("Shift") + QLatin1Char('+');
    if (modifiers & Qt::MetaModifier)
        words += spoken("Meta") + QLatin1Char('+');
    return words + keyWord(combined & ~int(Qt::KeyboardModifierMask));
}

bool AccessibleNames::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window && event->type() == QEvent::LanguageChange)
        nameAll();
    return QObject::eventFilter(watched, event);
}

void AccessibleNames::nameAll()
{
    const auto keys = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *key : keys) {
        const QString name = keyName(key);
        if (name.isEmpty())
            continue;
        key->setAccessibleName(name);
        key->setAccessibleDescription(shortcutInWords(key->shortcut()));
    }
    display->setAccessibleName(spoken("Display"));
    history->setAccessibleName(spoken("History"));
    nameColumns();
}

void AccessibleNames::nameColumns()
{
    // The header stays hidden: the labels are there for the column names
    // that a screen reader reads from them.
    const char *const columns[] = {QT_TRANSLATE_NOOP("CalcWindow", "Value"),
                                   QT_TRANSLATE_NOOP("CalcWindow", "Operation"),
                                   QT_TRANSLATE_NOOP("CalcWindow", "Operand")};
    for (int c = 0; c < 3 && c < history->columnCount(); ++c) {
        QTableWidgetItem *item = history->horizontalHeaderItem(c);
        if (!item) {
            item = new QTableWidgetItem;
            history->setHorizontalHeaderItem(c, item);
        }
        item->setText(spoken(columns[c]));
    }
}
