// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lasttapewrite.h"

#include "tapeclipboard.h"
#include "tapestore.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

// Writes the kept tape when the application is about to quit and records whether that worked. The
// aboutToQuit signal starts endOfRun(), which writes through the store and, on failure, loops over
// ask() until a write succeeds, the user settles for less or unattended() has cleared the shared
// flag. The outcome stays in kept, which CalcWindow::endStatus() turns into the exit status after
// the event loop has returned.
LastTapeWrite::LastTapeWrite(TapeStore *store, TapeClipboard *clipboard, QWidget *window)
    : QObject(window), store(store), clipboard(clipboard), window(window)
{
    // Emitted as the event loop has ended, before the window goes: the
    // tape is still there to be written, and a box can still be shown.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &LastTapeWrite::endOfRun);
}

// Nothing sets the flag back. OrderlyEnding::signalled() gets here through the window before it
// calls exit(), so a box that stands returns with attended already false.
void LastTapeWrite::unattended()
{
    attended = false;
}

void LastTapeWrite::endOfRun()
{
    store->endingRun();
    QString failure = store->keepNow();
    // Stays false when the run was unattended from the start: the first write has then only just
    // failed, and no second one follows.
    bool asked = false;
    while (!failure.isEmpty() && attended) {
        asked = true;
        const Answer answer = ask(failure);
        // Only a new write changes failure. A tape saved elsewhere leaves the loop with failure
        // still set, so kept becomes false and the exit status 1.
        if (answer == TryAgain)
            failure = store->keepNow();
        else if (answer == QuitWithoutKeeping || (answer == SaveElsewhere && clipboard->saveTapeAs()))
            break;
        // A dialog cancelled, or a signal that ended it: the box again, or
        // the end without one.
    }
    // The box may have stood a while, and the disk may have room now.
    if (!failure.isEmpty() && !attended && asked)
        failure = store->keepNow();
    // An attended user has already read the reason in the box.
    if (!failure.isEmpty() && !attended)
        qWarning("The tape could not be kept in %s: %s", qPrintable(QDir::toNativeSeparators(store->fileName())),
                 qPrintable(failure));
    kept = failure.isEmpty();
    store->end();
}

LastTapeWrite::Answer LastTapeWrite::ask(const QString &reason)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("CalcWindow", "Korvane Calculator"),
                    QCoreApplication::translate("CalcWindow", "The calculator is ending, and the tape could not be "
                                                              "kept in %1.")
                        .arg(QDir::toNativeSeparators(store->fileName())),
                    QMessageBox::NoButton, window);
    box.setInformativeText(reason + QStringLiteral("\n\n")
                           + QCoreApplication::translate("CalcWindow", "Try again once the disk has room or the "
                                                                       "folder can be written to, or save the tape "
                                                                       "to another file. Quit without keeping it, "
                                                                       "and the kept tape stays as it was last "
                                                                       "written."));
    QPushButton *again = box.addButton(QCoreApplication::translate("CalcWindow", "&Try Again"),
                                       QMessageBox::AcceptRole);
    QPushButton *elsewhere = box.addButton(QCoreApplication::translate("CalcWindow", "&Save Tape As\u2026"),
                                           QMessageBox::ActionRole);
    QPushButton *quit = box.addButton(QCoreApplication::translate("CalcWindow", "&Quit Without Keeping"),
                                      QMessageBox::DestructiveRole);
    box.setDefaultButton(again);
    // Escape loses nothing.
    box.setEscapeButton(again);
    box.exec();
    // Tested before the buttons, so that after a signal no click counts as an answer.
    if (!attended)
        return NoAnswer;
    if (box.clickedButton() == again)
        return TryAgain;
    if (box.clickedButton() == elsewhere)
        return SaveElsewhere;
    if (box.clickedButton() == quit)
        return QuitWithoutKeeping;
    // With someone still there, endOfRun() shows the box again for the same failure, without
    // another write.
    return NoAnswer;
}
