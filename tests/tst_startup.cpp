#include <QtTest>

// Starts the real program, offscreen, with a preloaded agent that plays the
// user, and checks what it reported, its exit code and what it stored.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void startsAndEnds_data();
    void startsAndEnds();
    void scientificViewComesBack();

private:
    struct Run
    {
        int exitCode = -1;
        QProcess::ExitStatus status = QProcess::CrashExit;
        QMap<QString, QString> seen;
    };
    Run runProgram(const QString &steps);
    QVariant stored(const QString &key) const;

    std::unique_ptr<QTemporaryDir> home;
};

void TestStartup::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
}

TestStartup::Run TestStartup::runProgram(const QString &steps)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home->path());
    env.insert(QStringLiteral("HOME"), home->path());
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KORVANE_PRELOAD));
    env.insert(QStringLiteral("KORVANE_AGENT"), steps);
    env.insert(QStringLiteral("KORVANE_AGENT_REPORT"), home->filePath(QStringLiteral("seen.txt")));
    QFile::remove(home->filePath(QStringLiteral("seen.txt")));

    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(KORVANE_BINARY), QStringList());
    Run run;
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    run.exitCode = program.exitCode();
    run.status = program.exitStatus();
    QFile seen(home->filePath(QStringLiteral("seen.txt")));
    if (seen.open(QIODevice::ReadOnly)) {
        for (const QString &line : QString::fromUtf8(seen.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            run.seen.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    return run;
}

QVariant TestStartup::stored(const QString &key) const
{
    QSettings settings(home->filePath(QStringLiteral("Korvane/KorvaneCalc.conf")), QSettings::IniFormat);
    return settings.value(key);
}

void TestStartup::startsAndEnds_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("val");

    QTest::newRow("closing the window") << "click:1 2;close" << "12";
    QTest::newRow("View > Exit") << "click:2 + 3 =;menu:E&xit" << "0";
}

void TestStartup::startsAndEnds()
{
    QFETCH(QString, steps);
    QFETCH(QString, val);

    const Run run = runProgram(steps);
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.seen.value(QStringLiteral("title")), QStringLiteral("Korvane Calculator"));
    QCOMPARE(run.seen.value(QStringLiteral("organization")), QStringLiteral("Korvane"));
    QCOMPARE(run.seen.value(QStringLiteral("application")), QStringLiteral("KorvaneCalc"));
    QCOMPARE(run.seen.value(QStringLiteral("styleClass")), QStringLiteral("QMotifStyle"));
    QCOMPARE(run.seen.value(QStringLiteral("appIcon")), QStringLiteral("shown"));
    QCOMPARE(run.seen.value(QStringLiteral("windowIcon")), QStringLiteral("shown"));
    QCOMPARE(run.seen.value(QStringLiteral("standardKeypad")), QStringLiteral("shown"));
    QCOMPARE(run.seen.value(QStringLiteral("scientificKeypad")), QStringLiteral("hidden"));
    QCOMPARE(stored(QStringLiteral("val")).toString(), val);
    QCOMPARE(stored(QStringLiteral("mode")).toString(), QStringLiteral("1"));
}

void TestStartup::scientificViewComesBack()
{
    Run run = runProgram(QStringLiteral("menu:&Scientific;close"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(stored(QStringLiteral("mode")).toString(), QStringLiteral("2"));

    run = runProgram(QStringLiteral("menu:E&xit"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.seen.value(QStringLiteral("scientificKeypad")), QStringLiteral("shown"));
    QCOMPARE(run.seen.value(QStringLiteral("standardKeypad")), QStringLiteral("hidden"));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
