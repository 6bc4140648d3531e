// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef SPOKENWORDS_H
#define SPOKENWORDS_H

#include <QString>

class BinOp;

// The words a screen reader is given for what the calculator shows. A
// speech synthesizer reads "-INF" as "dash I N F" and "1E-5" letter by
// letter; these say "minus infinity" and "1 times ten to the power minus
// 5", in the current language. Digits and the decimal point stay as they
// are: every synthesizer reads a number aloud.
namespace SpokenWords {

// A number as the display line or a history cell shows it; "blank" for an
// empty text.
QString number(const QString &shown);
// An operation by its word in the catalogue ("plus", "sine"); its caption
// for an operation of no row.
QString operation(const BinOp &op);
// A text of the translation context the window's texts are in.
QString text(const char *sourceText);

} // namespace SpokenWords

#endif // SPOKENWORDS_H
