// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tapestore.h"

#include "binopbutton.h"
#include "calcwindow.h"
#include "historyitems.h"
#include "tapewriter.h"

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
#include <QStandardPaths>
#include <QTableWidget>
#include <QThread>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

const QString KeepKey = QStringLiteral("keepTape");

// A change is written this long after it, together with every change that
// follows it in the meantime.
constexpr int WriteDelayMs = 400;

// A restore makes its items on up to this many threads, each with at least
// this many rows: below that a thread costs more than it saves.
constexpr int MaxSlices = 8;
constexpr int MinRowsPerSlice = 1000;

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Only a stored "true" (or 1) turns the choice on; anything else is off.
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

// The table items of rows [first, end), three to a row, into items.
void makeItems(const QVector<KeptRow> &rows, int first, int end, const QHash<QString, BinOp> &operations,
               QTableWidgetItem **items)
{
    for (int r = first; r < end; ++r) {
        for (int c = 0; c < 3; ++c) {
            const KeptCell &cell = rows.at(r).cells[c];
            QTableWidgetItem *&item = items[size_t(r) * 3 + c];
            if (cell.kind == KeptCell::Number)
                item = new NumberTableWidgetItem(CalcNumber(cell.value));
            else if (cell.kind == KeptCell::Text)
                item = new NumberTableWidgetItem(CalcNumber(cell.text));
            else if (cell.kind == KeptCell::Operation)
                item = new BinOpTableWidgetItem(operations.value(cell.text));
        }
    }
}

} // namespace

TapeStore::TapeStore(CalcWindow *window, QTableWidget *table, QMenu *menu)
    : QObject(window), window(window), table(table), soon(new QTimer(this))
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!folder.isEmpty())
        path = QDir(folder).filePath(QStringLiteral("tape.txt"));
    keeping = !path.isEmpty() && storedChoice();

    menu->addSeparator();
    keepAction = menu->addAction(QCoreApplication::translate("CalcWindow", "&Keep Tape Between Runs"));
    keepAction->setCheckable(true);
    keepAction->setChecked(keeping);
    keepAction->setEnabled(!path.isEmpty());
    connect(keepAction, SIGNAL(toggled(bool)), this, SLOT(setKeeping(bool)));

    soon->setSingleShot(true);
    soon->setInterval(WriteDelayMs);
    connect(soon, SIGNAL(timeout()), this, SLOT(keepSoon()));
    connect(this, SIGNAL(tapeRestored()), window, SLOT(resumeFromTape()));

    if (keeping)
        restore();

    // Every change to the table's cells and rows, the restored ones aside.
    QAbstractItemModel *model = table->model();
    connect(model, SIGNAL(dataChanged(QModelIndex,QModelIndex)), this,
            SLOT(cellsChanged(QModelIndex,QModelIndex)));
    connect(model, SIGNAL(rowsInserted(QModelIndex,int,int)), this, SLOT(rowsAdded(QModelIndex,int,int)));
    connect(model, SIGNAL(rowsRemoved(QModelIndex,int,int)), this, SLOT(rowsDropped(QModelIndex,int,int)));
    connect(model, SIGNAL(modelReset()), this, SLOT(tableReset()));
    connect(model, SIGNAL(layoutChanged()), this, SLOT(tableReset()));
}

TapeWriter *TapeStore::writer()
{
    if (!tapeWriter) {
        tapeWriter = new TapeWriter(path, this);
        connect(tapeWriter, SIGNAL(written()), this, SLOT(written()));
        connect(tapeWriter, SIGNAL(writeFailed(QString)), this, SLOT(writeFailed(QString)));
        connect(tapeWriter, SIGNAL(removeFailed(QString)), this, SLOT(removeFailed(QString)));
    }
    return tapeWriter;
}

void TapeStore::restore()
{
    const QFileInfo info(path);
    if (!info.exists())
        return;
    if (info.isDir()) {
        // Moving a folder away could take the user's files with it, or fail
        // on a mount point; it stays, and nothing is written in its place.
        blocked = true;
        unreadable = QCoreApplication::translate("CalcWindow", "A folder is in the place of the kept tape, %1. It "
                                                               "stays as it is, and the tape is not kept during "
                                                               "this run.")
                         .arg(shown(path));
        window->installEventFilter(this);
        return;
    }
    if (!info.isFile()) {
        setAside(QCoreApplication::translate("CalcWindow", "%1 is not a plain file.").arg(shown(path)));
        return;
    }
    if (info.size() > MaxKeptTapeBytes) {
        setAside(QCoreApplication::translate("CalcWindow", "%1 is larger than %2 MiB.")
                     .arg(shown(path), QString::number(MaxKeptTapeBytes >> 20)));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setAside(QCoreApplication::translate("CalcWindow", "%1 could not be opened: %2.")
                     .arg(shown(path), file.errorString()));
        return;
    }
    const QByteArray bytes = file.read(MaxKeptTapeBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        setAside(QCoreApplication::translate("CalcWindow", "%1 could not be read: %2.")
                     .arg(shown(path), file.errorString()));
        return;
    }
    file.close();

    const KeptTapeReading reading = readKeptTape(bytes);
    switch (reading.status) {
    case KeptTapeReading::Read:
        break;
    case KeptTapeReading::NotATape:
        setAside(QCoreApplication::translate("CalcWindow", "%1 is not a kept tape.").arg(shown(path)));
        return;
    case KeptTapeReading::NewerVersion:
        setAside(QCoreApplication::translate("CalcWindow", "%1 was written by a newer version of the calculator "
                                                           "(version %2 of the file).")
                     .arg(shown(path), QString::number(reading.version)));
        return;
    case KeptTapeReading::CutShort:
        setAside(QCoreApplication::translate("CalcWindow", "%1 is cut short: it ends before its last line.")
                     .arg(shown(path)));
        return;
    case KeptTapeReading::BadLine:
        setAside(QCoreApplication::translate("CalcWindow", "Line %2 of %1 is damaged.")
                     .arg(shown(path), QString::number(reading.line)));
        return;
    default:
        setAside(QCoreApplication::translate("CalcWindow", "%1 is larger than %2 MiB or longer than %3 rows.")
                     .arg(shown(path), QString::number(MaxKeptTapeBytes >> 20), QString::number(MaxKeptTapeRows)));
        return;
    }
    int badLine = 0;
    QString label;
    if (!fillTable(reading.rows, &badLine, &label)) {
        setAside(QCoreApplication::translate("CalcWindow", "Line %2 of %1 names an operation that the calculator "
                                                           "does not have: %3.")
                     .arg(shown(path), QString::number(badLine), label));
        return;
    }
    mirror = KeptRows(reading.rows);
    emit tapeRestored();
}

// The operations come from the window's own keys, so a restored cell holds
// the descriptor that the key gives.
bool TapeStore::fillTable(const QVector<KeptRow> &rows, int *badLine, QString *label)
{
    QHash<QString, BinOp> operations;
    const auto keys = window->findChildren<BinOpButton *>();
    for (const BinOpButton *key : keys) {
        if (key->operation().kind != BinOp::Equals)
            operations.insert(key->operation().label, key->operation());
    }
    for (int r = 0; r < rows.size(); ++r) {
        const KeptCell &cell = rows.at(r).cells[1];
        if (cell.kind == KeptCell::Operation && !operations.contains(cell.text)) {
            *badLine = r + 2; // after the version line
            *label = cell.text;
            return false;
        }
    }

    // Making the items (each formats its number) is most of a restore's
    // time; a table item is a plain value until it is placed, so long tapes
    // are made in slices on several threads, then placed here.
    std::vector<QTableWidgetItem *> items(size_t(rows.size()) * 3, nullptr);
    const int slices = qBound(1, qMin(QThread::idealThreadCount(), rows.size() / MinRowsPerSlice), MaxSlices);
    const int sliceRows = (rows.size() + slices - 1) / slices;
    std::vector<QThread *> helpers;
    for (int s = 1; s < slices; ++s) {
        const int first = s * sliceRows;
        helpers.push_back(QThread::create(makeItems, std::cref(rows), first, qMin(int(rows.size()), first + sliceRows),
                                          std::cref(operations), items.data()));
        helpers.back()->start();
    }
    makeItems(rows, 0, qMin(int(rows.size()), sliceRows), operations, items.data());
    for (QThread *helper : helpers) {
        helper->wait();
        delete helper;
    }

    table->setRowCount(rows.size());
    // One change for the whole tape, not one per cell.
    QAbstractItemModel *model = table->model();
    model->blockSignals(true);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 3; ++c) {
            if (QTableWidgetItem *item = items[size_t(r) * 3 + c])
                table->setItem(r, c, item);
        }
    }
    model->blockSignals(false);
    if (!rows.isEmpty())
        emit model->dataChanged(model->index(0, 0), model->index(rows.size() - 1, model->columnCount() - 1));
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
        // rename() never replaces a file that is there.
        if (!QFileInfo::exists(candidate) && QFile::rename(path, candidate))
            aside = candidate;
        else if (!QFileInfo::exists(candidate))
            break; // it cannot be renamed at all
    }
    if (aside.isEmpty()) {
        blocked = true;
        unreadable = reason + QLatin1Char(' ')
            + QCoreApplication::translate("CalcWindow", "It could not be moved aside, so it stays as it is, and the "
                                                        "tape is not kept during this run.");
    } else {
        unreadable = reason + QLatin1Char(' ')
            + QCoreApplication::translate("CalcWindow", "It is kept as %1.").arg(shown(aside));
    }
    window->installEventFilter(this);
}

bool TapeStore::eventFilter(QObject *watched, QEvent *event)
{
    // Told once the window is up, not before it shows.
    if (watched == window && event->type() == QEvent::Show && !unreadable.isEmpty()) {
        window->removeEventFilter(this);
        QTimer::singleShot(0, this, SLOT(tellUnreadable()));
    }
    return QObject::eventFilter(watched, event);
}

void TapeStore::tellUnreadable()
{
    const QString informative = unreadable;
    unreadable.clear();
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("CalcWindow", "Korvane Calculator"),
                    QCoreApplication::translate("CalcWindow", "The kept tape could not be read, so the calculator "
                                                              "starts with an empty tape."),
                    QMessageBox::Ok, window);
    box.setInformativeText(informative);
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
    keeping = on;
    QSettings settings;
    settings.setValue(KeepKey, on);
    failureShown = false;
    if (blocked)
        return;
    if (on) {
        mirrorTable();
        markChanged();
    } else {
        soon->stop();
        changed = false;
        mirror = KeptRows();
        writer()->remove();
    }
}

KeptRow TapeStore::tableRow(int r) const
{
    KeptRow row;
    for (int c = 0; c < 3; ++c) {
        const QTableWidgetItem *item = table->item(r, c);
        if (!item)
            continue;
        KeptCell &cell = row.cells[c];
        if (auto *number = dynamic_cast<const NumberTableWidgetItem *>(item)) {
            if (number->number.kind == CalcNumber::Double) {
                cell.kind = KeptCell::Number;
                cell.value = number->number.value;
            } else if (number->number.kind == CalcNumber::Text) {
                cell.kind = KeptCell::Text;
                cell.text = number->number.text;
            }
        } else if (auto *op = dynamic_cast<const BinOpTableWidgetItem *>(item)) {
            cell.kind = KeptCell::Operation;
            cell.text = op->op.label;
        }
    }
    return row;
}

void TapeStore::mirrorTable()
{
    const int count = table->rowCount();
    QVector<KeptRow> rows;
    rows.reserve(count);
    for (int r = 0; r < count; ++r)
        rows.append(tableRow(r));
    mirror = KeptRows(rows);
}

void TapeStore::markChanged()
{
    changed = true;
    if (!soon->isActive())
        soon->start();
}

void TapeStore::cellsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (!mirroring())
        return;
    if (!topLeft.isValid() || !bottomRight.isValid() || bottomRight.row() >= mirror.size()) {
        mirrorTable();
    } else {
        for (int r = topLeft.row(); r <= bottomRight.row(); ++r)
            mirror.set(r, tableRow(r));
    }
    markChanged();
}

// The table grows and shrinks at its end; anything else is read anew.
void TapeStore::rowsAdded(const QModelIndex &, int first, int last)
{
    if (!mirroring())
        return;
    if (first == mirror.size())
        mirror.resize(mirror.size() + last - first + 1);
    else
        mirrorTable();
    markChanged();
}

void TapeStore::rowsDropped(const QModelIndex &, int first, int last)
{
    if (!mirroring())
        return;
    if (last == mirror.size() - 1)
        mirror.resize(first);
    else
        mirrorTable();
    markChanged();
}

void TapeStore::tableReset()
{
    if (!mirroring())
        return;
    mirrorTable();
    markChanged();
}

void TapeStore::keepSoon()
{
    if (!mirroring() || !changed)
        return;
    changed = false;
    writer()->write(mirror);
}

void TapeStore::keepNow()
{
    soon->stop();
    if (mirroring() && changed) {
        changed = false;
        writer()->write(mirror);
    }
    ended = true;
    table->model()->disconnect(this);
    if (tapeWriter) {
        const QString failure = tapeWriter->finish();
        // Switched off, the last request was the deletion, whose failure
        // its box has told.
        if (!failure.isEmpty() && keeping)
            qWarning("The tape could not be kept in %s: %s", qPrintable(shown(path)), qPrintable(failure));
    }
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
