// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Every translation is whole and fits its source texts: lupdate, run on the
// sources into a copy of each .ts file, finds no text unfinished, vanished
// or obsolete; and each translated text keeps the arguments, the one
// mnemonic, the line breaks and the HTML markup of its source.
#include "cannotrun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace {

// One message element of a .ts file, together with the name of the context that encloses it.
struct Message
{
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

// Streams through the file once, carrying along the latest context name and the message being
// built. A message joins the list only when its translation element is met. A file that can't be
// opened gives an empty list and leaves *language as it was, so complete() refuses an empty list.
QVector<Message> readTs(const QString &path, QString *language)
{
    QVector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            // In a .ts file the name stands before the messages of its context, so it holds for
            // each message until the next name.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starting from a new Message keeps the source or type of the message before from
            // leaking into this one.
            message = Message{context, QString(), QString(), QString()};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The attribute has to be taken first: readElementText() moves the reader on to the
            // end tag, where the attributes are gone.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            messages.append(message);
        }
    }
    return messages;
}

// Works on its own copy, so temporaries can be passed and the caller's list keeps its order. Two
// sorted lists are equal when they hold the same items equally often.
QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

// Gives the whole text of each match in the order found, with repeats kept: "%2 of %1, %2" gives
// "%2", "%1", "%2".
QStringList matches(const QString &pattern, const QString &text)
{
    QStringList found;
    auto it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    return found;
}

// Looks at the start of the text only, so a source with tags further in is checked as plain text,
// mnemonics included.
bool isHtml(const QString &text)
{
    return text.startsWith(QLatin1String("<html>"));
}

// What a translation must keep of its source; empty when it does.
QString misfit(const Message &m, bool rightToLeft)
{
    // Qt reads this key to set the layout direction. Its translation is a fixed word rather than
    // prose, so it is settled before the general checks: "RTL" for Arabic, "LTR" for German.
    if (m.source == QLatin1String("QT_LAYOUT_DIRECTION")) {
        const QString wanted = rightToLeft ? QStringLiteral("RTL") : QStringLiteral("LTR");
        return m.translation == wanted ? QString() : QStringLiteral("should read ") + wanted;
    }
    // One digit is matched: "%12" counts as "%1", and "%n" or "%L1" is not seen at all.
    const QString arguments = QStringLiteral("%[1-9]");
    // Sorted, because a translation may reorder its arguments: "%1 of %2" fits "%2: %1". Dropping
    // or doubling one still fails.
    if (sorted(matches(arguments, m.source)) != sorted(matches(arguments, m.translation)))
        return QStringLiteral("the arguments differ");
    if (m.source.count(QLatin1Char('\n')) != m.translation.count(QLatin1Char('\n')))
        return QStringLiteral("the line breaks differ");
    // Tags must be the same in the same order, attributes included, so a link keeps its target.
    // HTML returns before the mnemonic check because there an ampersand begins an entity such as
    // &lt;.
    if (isHtml(m.source)) {
        if (matches(QStringLiteral("<[^>]*>"), m.source) != matches(QStringLiteral("<[^>]*>"), m.translation))
            return QStringLiteral("the HTML markup differs");
        return QString();
    }
    const int sourceMnemonics = m.source.count(QLatin1Char('&'));
    const int mnemonics = m.translation.count(QLatin1Char('&'));
    if (sourceMnemonics != mnemonics)
        return QStringLiteral("%1 mnemonics, not %2").arg(mnemonics).arg(sourceMnemonics);
    // The size is tested before at() reads the next character, so a text ending in "&" is reported
    // and not read past its end. "Save & quit" is reported too, as a space follows the mark.
    const int at = m.translation.indexOf(QLatin1Char('&'));
    if (at >= 0 && (at + 1 >= m.translation.size() || !m.translation.at(at + 1).isLetterOrNumber()))
        return QStringLiteral("the mnemonic marks no letter");
    return QString();
}

} // namespace

// initTestCase() fills both members once, and Qt Test runs it before it asks for the data rows, so
// the rows can be built from the languages found on disk.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void complete_data();
    void complete();
    void fitsItsSources_data();
    void fitsItsSources();

private:
    // Kept out of the private slots, since Qt Test would run it there as a test of its own.
    void addLanguageRows();

    // Holds the copies lupdate writes to. The folder and its contents are removed along with the
    // test object.
    QTemporaryDir updated;
    QStringList languages;
};

// Copies the .ts files, then lets lupdate bring the copies up to date. A check that fails here
// stops the whole test, as Qt Test runs no test function after a failed initTestCase().
void TestTranslations::initTestCase()
{
    QVERIFY(updated.isValid());
    const QDir folder(QStringLiteral(KORVANE_TS_FOLDER));
    const QStringList files = folder.entryList({QStringLiteral("korvanecalc_*.ts")}, QDir::Files, QDir::Name);
    QVERIFY2(!files.isEmpty(), KORVANE_TS_FOLDER);
    if (!QFileInfo(QStringLiteral(KORVANE_LUPDATE)).isExecutable())
        KORVANE_CANNOT_RUN("lupdate is missing (apt-get install qttools5-dev-tools, or qt6-l10n-tools for Qt 6)");

    QStringList copies;
    for (const QString &name : files) {
        const QString copy = updated.filePath(name);
        QVERIFY(QFile::copy(folder.filePath(name), copy));
        // QFile::copy() carries the permissions over, so a copy from a read-only source tree could
        // not be written by lupdate without this.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        copies << copy;
        // Cuts the language out of the file name: "korvanecalc_de.ts" has 17 characters, less the
        // 15 of "korvanecalc_.ts" leaves 2, taken from position 12: "de".
        languages << name.mid(int(qstrlen("korvanecalc_")), name.size() - int(qstrlen("korvanecalc_.ts")));
    }
    QProcess lupdate;
    const QStringList sources = QString::fromUtf8(KORVANE_TEXT_SOURCES).split(QLatin1Char('|'));
    // The order matters: lupdate takes the names after -ts as the files to write and those before
    // it as sources.
    lupdate.start(QStringLiteral(KORVANE_LUPDATE),
                  QStringList{QStringLiteral("-locations"), QStringLiteral("none")} + sources
                      + QStringList{QStringLiteral("-ts")} + copies);
    // Also false when lupdate could not be started, so that case fails here too.
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAllStandardError().constData());
}

void TestTranslations::addLanguageRows()
{
    // Each row is named after its language, so a failure tells which file it is about.
    QTest::addColumn<QString>("language");
    for (const QString &language : qAsConst(languages))
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::complete_data()
{
    addLanguageRows();
}

// A text added to the sources and not yet translated is unfinished; one
// changed or gone from them is vanished (obsolete, for an older lupdate).
void TestTranslations::complete()
{
    QFETCH(QString, language);
    QString declared;
    // Reads the copy that lupdate has updated, not the file in the source tree; only there do new
    // and vanished texts show up.
    const QVector<Message> messages =
        readTs(updated.filePath(QStringLiteral("korvanecalc_%1.ts").arg(language)), &declared);
    // Without this an unreadable file would pass, as the loop below would have nothing to find
    // fault with.
    QVERIFY(!messages.isEmpty());
    QCOMPARE(declared, language);
    // Collected rather than failed one by one, since QFAIL leaves the function at the first.
    QStringList faults;
    for (const Message &m : messages) {
        // A finished translation carries no type, so any type is a fault. One marked finished but
        // left empty is caught by the second branch.
        if (!m.type.isEmpty())
            faults << m.type + QStringLiteral(": ") + m.source;
        else if (m.translation.isEmpty())
            faults << QStringLiteral("empty: ") + m.source;
    }
    if (!faults.isEmpty())
        QFAIL(qPrintable(QStringLiteral("korvanecalc_%1.ts (update it with make translations):\n  ").arg(language)
                         + faults.join(QStringLiteral("\n  "))));
}

void TestTranslations::fitsItsSources_data()
{
    addLanguageRows();
}

void TestTranslations::fitsItsSources()
{
    QFETCH(QString, language);
    QString declared;
    // Here the file from the source tree is read, so each translation is held against the source
    // text stored beside it, whatever lupdate did to the copy.
    const QVector<Message> messages =
        readTs(QDir(QStringLiteral(KORVANE_TS_FOLDER)).filePath(QStringLiteral("korvanecalc_%1.ts").arg(language)),
               &declared);
    const bool rightToLeft = QLocale(language).textDirection() == Qt::RightToLeft;
    QStringList faults;
    for (const Message &m : messages) {
        if (!m.type.isEmpty())
            continue; // complete() tells
        // misfit() stops at the first difference, so a text with several shows the next one only
        // after the first is mended.
        const QString fault = misfit(m, rightToLeft);
        if (!fault.isEmpty())
            faults << fault + QStringLiteral(": ") + m.translation;
    }
    if (!faults.isEmpty())
        QFAIL(qPrintable(faults.join(QLatin1Char('\n'))));
}

// Needs no display: only files, XML and a child process are used.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
