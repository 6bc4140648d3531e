// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef BOXCLOSER_H
#define BOXCLOSER_H

#include <QObject>

// Closes every box and dialog the window opens, as soon as its modal event
// loop runs, as a user who reads nothing closes it. A message box is
// emptied of its texts before it is laid out: laying out the help's table
// and About Qt's text took a tenth of a second a box under the sanitizers,
// all of it in Qt, and nothing of the window depends on them. So are the
// tables and labels of other dialogs, such as the list of keys (F1), whose
// table of some fifty lines was measured cell by cell as it opened (two
// thirds of its 19 ms); its lines are still made from the window's keys
// and menu, and the dialog still opens and closes over the window. Installed
// on the application, it sees every window that is shown.
class BoxCloser : public QObject
{
    Q_OBJECT

public:
    explicit BoxCloser(QObject *parent = nullptr);

    // How many boxes were shown since the start.
    int shown() const { return count; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int count = 0;
};

#endif // BOXCLOSER_H
