// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef AGENTRUN_H
#define AGENTRUN_H

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

class QObject;

namespace TestSupport {

// What one run of the real program left: how it ended, and the report of
// its agent (tests/agent/agent.cpp) as key=value pairs.
struct AgentRun
{
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QMap<QString, QString> seen;
    // Every message box shown, in order (seen holds the last one).
    QStringList boxes;
    // What the program wrote to its standard error output, where the run
    // was started to read it.
    QString errors;
};

// Starts the real program offscreen with the agent preloaded, playing
// `steps`, in `home` (settings under it, data under home/data) so that it
// never meets the user's own files; the agent reports to home/report. Its
// output goes to the test's own, and so does its standard error output
// unless `readErrors` (then it is in AgentRun::errors, and echoed).
QProcess *startAgentRun(const QString &home, const QString &steps, const QString &report, QObject *parent,
                        bool readErrors = false);
// Waits up to two minutes for the program to end (kills it after that),
// deletes the process and reads its report; fails the test where the agent
// could not play a step.
AgentRun finishAgentRun(QProcess *program, const QString &home, const QString &report);
// Both of the above, reporting to home/seen.txt.
AgentRun agentRun(const QString &home, const QString &steps, QObject *parent);

} // namespace TestSupport

#endif // AGENTRUN_H
