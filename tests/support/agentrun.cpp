// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "agentrun.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTest>

#include <cstdio>

namespace {

// The agent writes a value's backslashes, line breaks and tabs as \\, \n and \t.
QString unescaped(const QString &value)
{
    QString out;
    out.reserve(value.size());
    // One pass from left to right, so an escaped backslash is used up before the letter after it
    // is looked at: \\n gives a backslash and an n, not a line break.
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash that ends the value has nothing to escape and is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value.at(++i);
        out += next == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : next == QLatin1Char('t') ? QChar(QLatin1Char('\t')) : next;
    }
    return out;
}

} // namespace

namespace TestSupport {

QProcess *startAgentRun(const QString &home, const QString &steps, const QString &report, QObject *parent,
                        bool readErrors)
{
    const QDir folder(home);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KORVANE_PRELOAD));
    env.insert(QStringLiteral("KORVANE_AGENT"), steps);
    env.insert(QStringLiteral("KORVANE_AGENT_REPORT"), folder.filePath(report));
    // A report left by an earlier run in the same home would otherwise be read as this run's if
    // the program ended before writing its own.
    QFile::remove(folder.filePath(report));

    // Parented, so that a test that fails before finishing still stops it.
    auto *program = new QProcess(parent);
    program->setProcessEnvironment(env);
    // finishAgentRun() reads this mode back to learn whether the errors were left for it to
    // collect.
    program->setProcessChannelMode(readErrors ? QProcess::ForwardedOutputChannel : QProcess::ForwardedChannels);
    program->start(QStringLiteral(KORVANE_BINARY), QStringList());
    return program;
}

AgentRun finishAgentRun(QProcess *program, const QString &home, const QString &report)
{
    AgentRun run;
    // Also false where the program never started; then, as after a kill, the run keeps exitCode -1
    // and CrashExit.
    if (!program->waitForFinished(120000)) {
        program->kill();
        program->waitForFinished();
    } else {
        run.exitCode = program->exitCode();
        run.status = program->exitStatus();
    }
    if (program->processChannelMode() == QProcess::ForwardedOutputChannel) {
        const QByteArray errors = program->readAllStandardError();
        run.errors = QString::fromLocal8Bit(errors);
        fputs(errors.constData(), stderr);
    }
    // The caller's pointer dangles from here on, so the errors are read before it.
    delete program;
    QFile seen(QDir(home).filePath(report));
    if (seen.open(QIODevice::ReadOnly)) {
        for (const QString &line : QString::fromUtf8(seen.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString key = line.section(QLatin1Char('='), 0, 0);
            // Only the first "=" separates: a=b=c gives the key a and the value b=c. Unescaping
            // waits until the lines are split, so a line break within a value cannot cut it in
            // two.
            run.seen.insert(key, unescaped(line.section(QLatin1Char('='), 1)));
            if (key == QLatin1String("shownBox"))
                run.boxes << run.seen.value(key);
        }
    }
    // A step that found nothing to act on means the test did not play what it says.
    if (run.seen.contains(QStringLiteral("unplayed")))
        QTest::qFail(qPrintable(QStringLiteral("the agent could not play ") + run.seen.value(QStringLiteral("unplayed"))),
                     __FILE__, __LINE__);
    // qFail() records the failure without leaving the function, so the caller still gets the run
    // and carries on unless it checks.
    return run;
}

AgentRun agentRun(const QString &home, const QString &steps, QObject *parent)
{
    const QString report = QStringLiteral("seen.txt");
    return finishAgentRun(startAgentRun(home, steps, report, parent), home, report);
}

} // namespace TestSupport
