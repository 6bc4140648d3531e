// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tapestore.h"

#include "languagefollower.h"
#include "operationcatalogue.h"
#include "tape.h"
#include "tapelock.h"
#include "tapemenu.h"
#include "tapewriter.h"
#include "whenplaced.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

const QString KeepKey = QStringLiteral("keepTape");

// A change is written this long after it, together with every change that
// follows it in the meantime.
constexpr int WriteDelayMs = 400;

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Only a stored "true" (or 1) turns the choice on; anything else is off.
// Read anew from the file each time: another copy may have switched it.
bool storedChoice()
{
    const QString stored = QSettings().value(KeepKey).toString();
    return stored.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || stored == QLatin1String("1");
}

// A name beside the file that nothing has yet: tape-unreadable-<date>.txt.
QString asideName(const QFileInfo &file, int attempt)
{
    QString name = file.completeBaseName() + QStringLiteral("-unreadable-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (attempt > 1)
        name += QLatin1Char('-') + QString::number(attempt);
    return file.absoluteDir().filePath(name + QLatin1Char('.') + file.suffix());
}

// Something is there under that name: a file, a folder, or a link, also
// one that leads nowhere.
bool isTaken(const QString &name)
{
    const QFileInfo info(name);
    return info.exists() || info.isSymLink();
}

// Renames the entry itself, also a link (QFile::rename() looks at what a
// link leads to, and refuses a dangling one); never over another entry.
bool renameEntry(const QString &from, const QString &to)
{
#ifdef Q_OS_UNIX
    if (QFileInfo(from).isSymLink())
        return !isTaken(to) && ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
    return QFile::rename(from, to);
}

KeptCell keptNumber(const CalcNumber *number, const CellOrigin &origin)
{
    KeptCell cell;
    if (!number)
        return cell;
    cell.origin = origin;
    if (number->kind == CalcNumber::Double) {
        cell.kind = KeptCell::Number;
        cell.value = number->value;
    } else if (number->kind == CalcNumber::Text) {
        cell.kind = KeptCell::Text;
        cell.text = number->text;
    }
    return cell;
}

CalcNumber tapeNumber(const KeptCell &cell)
{
    if (cell.kind == KeptCell::Number)
        return CalcNumber(cell.value);
    if (cell.kind == KeptCell::Text)
        return CalcNumber(cell.text);
    return CalcNumber();
}

} // namespace

TapeStore::TapeStore(Tape *tape, TapeMenu *menu, QWidget *window)
    : QObject(window), tape(tape), window(window), soon(new QTimer(this))
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!folder.isEmpty()) {
        path = QDir(folder).filePath(QStringLiteral("tape.txt"));
        lock = std::make_unique<TapeLock>(path);
    }
    keeping = !path.isEmpty() && storedChoice();

    menu->menu()->addSeparator();
    keepAction = menu->menu()->addAction(QString());
    keepAction->setCheckable(true);
    keepAction->setEnabled(!path.isEmpty());
    // The lock first, before the file is read: while another copy keeps
    // the tape, this one reads nothing, writes nothing, and says so.
    if (keeping && lock->take() == TapeLock::HeldByAnother)
        leaveToTheKeeper(true);
    keepAction->setChecked(keeping);
    connect(keepAction, &QAction::toggled, this, &TapeStore::setKeeping);
    connect(menu->menu(), &QMenu::aboutToShow, this, &TapeStore::followTheChoice);
    new LanguageFollower(window, [this] {
        keepAction->setText(QCoreApplication::translate("CalcWindow", "&Keep Tape Between Runs"));
    });

    soon->setSingleShot(true);
    soon->setInterval(WriteDelayMs);
    connect(soon, &QTimer::timeout, this, &TapeStore::keepSoon);
}

// Whatever is still asked is written before the lock goes.
TapeStore::~TapeStore()
{
    if (tapeWriter)
        tapeWriter->finish();
}

bool TapeStore::restore()
{
    const bool restored = keeping && readKept();
    // Every change from here on, the restored rows aside.
    changedFrom = tape->rowCount();
    connect(tape, &Tape::changed, this, &TapeStore::tapeChanged);
    return restored;
}

TapeWriter *TapeStore::writer()
{
    if (!tapeWriter) {
        tapeWriter = new TapeWriter(path, this);
        connect(tapeWriter, &TapeWriter::written, this, &TapeStore::written);
        connect(tapeWriter, &TapeWriter::writeFailed, this, &TapeStore::writeFailed);
        connect(tapeWriter, &TapeWriter::removeFailed, this, &TapeStore::removeFailed);
    }
    return tapeWriter;
}

bool TapeStore::readKept()
{
    const QFileInfo info(path);
    // A link, dangling or not, is not the file: it is moved aside itself,
    // and nothing is read or written through it.
    if (info.isSymLink()) {
        setAside(QCoreApplication::translate("CalcWindow", "%1 is a symbolic link, not a plain file.").arg(shown(path)));
        return false;
    }
    if (!info.exists())
        return false;
    if (info.isDir()) {
        // Moving a folder away could take the user's files with it, or fail
        // on a mount point; it stays, and nothing is written in its place.
        blocked = true;
        tellUnreadable(QCoreApplication::translate("CalcWindow", "A folder is in the place of the kept tape, %1. It "
                                                                 "stays as it is, and the tape is not kept during "
                                                                 "this run.")
                           .arg(shown(path)));
        return false;
    }
    if (!info.isFile()) {
        setAside(QCoreApplication::translate("CalcWindow", "%1 is not a plain file.").arg(shown(path)));
        return false;
    }
    if (info.size() > MaxKeptTapeBytes) {
        setAside(QCoreApplication::translate("CalcWindow", "%1 is larger than %2 MiB.")
                     .arg(shown(path), QString::number(MaxKeptTapeBytes >> 20)));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setAside(QCoreApplication::translate("CalcWindow", "%1 could not be opened: %2.")
                     .arg(shown(path), file.errorString()));
        return false;
    }
    const QByteArray bytes = file.read(MaxKeptTapeBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        setAside(QCoreApplication::translate("CalcWindow", "%1 could not be read: %2.")
                     .arg(shown(path), file.errorString()));
        return false;
    }
    file.close();

    const KeptTapeReading reading = readKeptTape(bytes);
    switch (reading.status) {
    case KeptTapeReading::Read:
        break;
    case KeptTapeReading::NotATape:
        setAside(QCoreApplication::translate("CalcWindow", "%1 is not a kept tape.").arg(shown(path)));
        return false;
    case KeptTapeReading::NewerVersion:
        setAside(QCoreApplication::translate("CalcWindow", "%1 was written by a newer version of the calculator "
                                                           "(version %2 of the file).")
                     .arg(shown(path), QString::number(reading.version)));
        return false;
    case KeptTapeReading::CutShort:
        setAside(QCoreApplication::translate("CalcWindow", "%1 is cut short: it ends before its last line.")
                     .arg(shown(path)));
        return false;
    case KeptTapeReading::BadLine:
        setAside(QCoreApplication::translate("CalcWindow", "Line %2 of %1 is damaged.")
                     .arg(shown(path), QString::number(reading.line)));
        return false;
    case KeptTapeReading::NotKeptText:
        setAside(QCoreApplication::translate("CalcWindow", "Line %2 of %1 holds a typed text that the calculator "
                                                           "does not keep: longer than %3 characters, or with "
                                                           "others than digits, \".\", \"E\" and \"-\".")
                     .arg(shown(path), QString::number(reading.line), QString::number(MaxKeptTextLength)));
        return false;
    default:
        setAside(QCoreApplication::translate("CalcWindow", "%1 is larger than %2 MiB or longer than %3 rows.")
                     .arg(shown(path), QString::number(MaxKeptTapeBytes >> 20), QString::number(MaxKeptTapeRows)));
        return false;
    }
    int badLine = 0;
    QString label;
    if (!fillTape(reading.rows, reading.version, &badLine, &label)) {
        setAside(QCoreApplication::translate("CalcWindow", "Line %2 of %1 names an operation that the calculator "
                                                           "does not have: %3.")
                     .arg(shown(path), QString::number(badLine), label));
        return false;
    }
    rows = KeptRows(reading.rows);
    return true;
}

// Each operation comes back as its key gives it, from the catalogue.
bool TapeStore::fillTape(const QVector<KeptRow> &kept, int version, int *badLine, QString *label)
{
    QHash<QString, BinOp> operations;
    for (int r = 0; r < kept.size(); ++r) {
        const KeptCell &cell = kept.at(r).cells[1];
        if (cell.kind != KeptCell::Operation || operations.contains(cell.text))
            continue;
        const Operation *op = findKeptOperation(cell.text);
        if (!op) {
            *badLine = r + 2; // after the version line
            *label = cell.text;
            return false;
        }
        operations.insert(cell.text, op->descriptor());
    }

    QVector<TapeValues> values(kept.size());
    for (int r = 0; r < kept.size(); ++r) {
        const KeptCell *cells = kept.at(r).cells;
        TapeValues &row = values[r];
        row.value = tapeNumber(cells[0]);
        row.valueOrigin = cells[0].origin;
        if (cells[1].kind == KeptCell::Operation) {
            row.hasOperation = true;
            row.operation = operations.value(cells[1].text);
        }
        row.operand = tapeNumber(cells[2]);
        row.operandOrigin = cells[2].origin;
        // A value is the result of the row above exactly where that row's
        // operation gives one: a unary operation, or a binary one with its
        // operand. So a file of version 1, which does not say, tells it
        // all the same; only the numbers taken back it cannot tell.
        const TapeValues *above = r > 0 ? &values.at(r - 1) : nullptr;
        const bool gives = above && above->hasOperation
            && (above->operation.kind == BinOp::Unary
                || (above->operation.kind == BinOp::Binary && above->operand.kind != CalcNumber::Empty));
        const bool result = version < 2 ? row.value.kind == CalcNumber::Double
                                        : row.valueOrigin.kind == CellOrigin::Result;
        row.valueOrigin = result && gives ? CellOrigin::result()
                          : row.valueOrigin.kind == CellOrigin::Result ? CellOrigin() : row.valueOrigin;
    }
    tape->appendRows(values);
    return true;
}

// Keeps what could not be read beside it under a new name, so that the
// next write puts nothing over it.
void TapeStore::setAside(const QString &reason)
{
    const QFileInfo info(path);
    QString aside;
    for (int attempt = 1; attempt <= 100 && aside.isEmpty(); ++attempt) {
        const QString candidate = asideName(info, attempt);
        if (isTaken(candidate))
            continue;
        if (!renameEntry(path, candidate))
            break; // it cannot be renamed at all
        aside = candidate;
    }
    if (aside.isEmpty()) {
        blocked = true;
        tellUnreadable(reason + QLatin1Char(' ')
                       + QCoreApplication::translate("CalcWindow", "It could not be moved aside, so it stays as it "
                                                                   "is, and the tape is not kept during this run."));
    } else {
        tellUnreadable(reason + QLatin1Char(' ')
                       + QCoreApplication::translate("CalcWindow", "It is kept as %1.").arg(shown(aside)));
    }
}

void TapeStore::tellUnreadable(const QString &reason)
{
    tellAtStart(QCoreApplication::translate("CalcWindow", "The kept tape could not be read, so the calculator "
                                                          "starts with an empty tape."),
                reason);
}

// Told once the window is up, and over it: not before the window manager
// has placed it.
void TapeStore::tellAtStart(const QString &text, const QString &informative)
{
    startText = text;
    startInformative = informative;
    window->installEventFilter(this);
}

bool TapeStore::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window && event->type() == QEvent::Show && !startText.isEmpty()) {
        window->removeEventFilter(this);
        WhenPlaced::run(window, this, [this] { showStartBox(); });
    }
    return QObject::eventFilter(watched, event);
}

void TapeStore::showStartBox()
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("CalcWindow", "Korvane Calculator"), startText,
                    QMessageBox::Ok, window);
    box.setInformativeText(startInformative);
    startText.clear();
    startInformative.clear();
    box.exec();
}

// Not modal: the user goes on calculating while the box stands.
void TapeStore::showNotice(const QString &text, const QString &informative)
{
    auto *box = new QMessageBox(QMessageBox::Warning, QCoreApplication::translate("CalcWindow", "Korvane Calculator"),
                                text, QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->setInformativeText(informative);
    box->show();
}

void TapeStore::setKeeping(bool on)
{
    if (on == keeping)
        return;
    // On in the settings, the choice is another copy's (see followTheChoice()).
    if (on && storedChoice()) {
        leaveToTheKeeper(false);
        return;
    }
    if (!mayKeep())
        return;
    keeping = on;
    // In the file before the kept one goes and the lock with it: another
    // copy that then reads the choice finds it off.
    QSettings settings;
    settings.setValue(KeepKey, on);
    settings.sync();
    failureShown = false;
    if (on && !blocked) {
        changedFrom = 0;
        markChanged();
    } else if (!on) {
        if (!blocked) {
            soon->stop();
            changed = false;
            rows = KeptRows();
            writer()->remove();
            // The lock goes once the file is gone, so that a copy that takes
            // it next never sees its own file deleted.
            writer()->finish();
        }
        lock->release();
    }
}

// Whether this copy may write or delete the kept tape, or switch the
// choice: it holds the lock, or no lock can be made there. Where another
// copy holds it now, that copy keeps the tape.
bool TapeStore::mayKeep()
{
    if (ended || !lock)
        return false;
    if (lock->take() != TapeLock::HeldByAnother)
        return true;
    leaveToTheKeeper(false);
    return false;
}

// Another copy keeps the tape: this one keeps none, and its item says so,
// unchecked and disabled, until the settings say the choice is off.
void TapeStore::leaveToTheKeeper(bool atStart)
{
    keeping = false;
    soon->stop();
    changed = false;
    {
        const QSignalBlocker quiet(keepAction);
        keepAction->setChecked(false);
    }
    keepAction->setEnabled(false);
    if (atStart)
        tellAtStart(keptElsewhere(), keeperDetails());
    else if (!ending)
        showNotice(keptElsewhere(), keeperDetails());
}

QString TapeStore::keptElsewhere()
{
    return QCoreApplication::translate("CalcWindow", "Another copy of the calculator is keeping the tape, so this "
                                                     "copy does not keep its tape between runs.");
}

QString TapeStore::keeperDetails() const
{
    QString details = QCoreApplication::translate("CalcWindow", "The kept tape, %1, stays as that copy writes it. "
                                                                "To keep this copy's tape, save it with Save Tape "
                                                                "As\u2026 in the tape's menu.")
                          .arg(shown(path));
    qint64 pid = 0;
    QString host;
    if (lock->holder(&pid, &host))
        details += QLatin1Char(' ')
            + QCoreApplication::translate("CalcWindow", "The copy keeping it is process %1 on %2.")
                  .arg(QString::number(pid), host);
    return details;
}

// Only the copy keeping the tape switches the choice. Another one reads
// the settings anew as its menu opens: once they say off, the keeping copy
// has switched the choice off and deleted its file, and this copy may keep
// its own tape.
void TapeStore::followTheChoice()
{
    if (!keeping && !path.isEmpty())
        keepAction->setEnabled(!storedChoice());
}

KeptRow TapeStore::keptRow(int r) const
{
    KeptRow row;
    row.cells[0] = keptNumber(tape->number(r, 0), tape->origin(r, 0));
    if (const BinOp *op = tape->operation(r)) {
        if (const Operation *known = findOperation(*op)) {
            row.cells[1].kind = KeptCell::Operation;
            row.cells[1].text = QString::fromUtf8(known->keptName);
        }
    }
    row.cells[2] = keptNumber(tape->number(r, 2), tape->origin(r, 2));
    return row;
}

const KeptRows &TapeStore::keptRows()
{
    const int count = tape->rowCount();
    if (changedFrom < count || rows.size() != count) {
        rows.resize(count);
        for (int r = qMin(changedFrom, count); r < count; ++r)
            rows.set(r, keptRow(r));
    }
    changedFrom = count;
    return rows;
}

void TapeStore::markChanged()
{
    changed = true;
    if (!soon->isActive())
        soon->start();
}

void TapeStore::tapeChanged(int firstRow)
{
    changedFrom = qMin(changedFrom, firstRow);
    if (keepingNow())
        markChanged();
}

void TapeStore::writeNow()
{
    if (!mayKeep())
        return;
    changed = false;
    writer()->write(keptRows());
}

void TapeStore::keepSoon()
{
    if (keepingNow() && changed)
        writeNow();
}

QString TapeStore::keepNow()
{
    soon->stop();
    if (ended || !keepingNow())
        return QString();
    if (changed)
        writeNow();
    // Another copy took the lock meanwhile, and keeps the tape.
    if (!keeping)
        return keptElsewhere();
    const QString failure = tapeWriter ? tapeWriter->finish() : QString();
    // The next keepNow() writes it again.
    if (!failure.isEmpty())
        changed = true;
    return failure;
}

void TapeStore::end()
{
    if (ended)
        return;
    soon->stop();
    if (tapeWriter)
        tapeWriter->finish();
    ended = true;
    disconnect(tape, nullptr, this, nullptr);
    if (lock)
        lock->release();
}

void TapeStore::keepAtTheEnd()
{
    const QString failure = keepNow();
    end();
    if (!failure.isEmpty())
        qWarning("The tape could not be kept in %s: %s", qPrintable(shown(path)), qPrintable(failure));
}

void TapeStore::written()
{
    failureShown = false;
    emit tapeKept();
}

void TapeStore::writeFailed(const QString &reason)
{
    if (!keeping || ended)
        return;
    // keepNow() has seen the failure, and its caller tells it.
    if (ending) {
        emit tapeNotKept(reason);
        return;
    }
    // Written again with the next change or at the end.
    changed = true;
    if (!failureShown) {
        failureShown = true;
        showNotice(QCoreApplication::translate("CalcWindow", "The tape could not be kept in %1.").arg(shown(path)),
                   reason);
    }
    emit tapeNotKept(reason);
}

void TapeStore::removeFailed(const QString &reason)
{
    if (keeping || ended)
        return;
    showNotice(QCoreApplication::translate("CalcWindow", "The kept tape %1 could not be deleted.").arg(shown(path)),
               reason);
}
