// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tapemenu.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QAction>
#include <QMenu>
#include <QTableWidget>
#include <QTimer>

TapeMenu::TapeMenu(QTableWidget *table)
    : QObject(table), table(table), viewport(table->viewport()), items(new QMenu(table))
{
    // Mouse requests arrive at the viewport, keyboard ones (the Menu key,
    // Shift+F10) at the focused table itself.
    table->installEventFilter(this);
    viewport->installEventFilter(this);
}

bool TapeMenu::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: the table also sends events while it is destroyed.
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::ContextMenu) || (watched != table && watched != viewport))
        return QObject::eventFilter(watched, event);
    if (type == QEvent::KeyPress) {
        if (watched != table)
            return false;
        // Shift+F10 asks for the context menu as the Menu key does; Qt
        // turns only the Menu key into a request on X11.
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            open(QPoint(), true);
            return true;
        }
        return false;
    }
    auto *request = static_cast<QContextMenuEvent *>(event);
    QPoint pos = request->pos();
    if (watched == table)
        pos = viewport->mapFrom(table, pos);
    open(pos, request->reason() == QContextMenuEvent::Keyboard);
    return true;
}

void TapeMenu::open(const QPoint &viewportPos, bool atCurrentCell)
{
    QPoint at = viewportPos;
    if (atCurrentCell) {
        openedCell = table->currentIndex();
        openedRow = openedCell.isValid() ? openedCell.row() : -1;
        at = openedCell.isValid() ? table->visualRect(openedCell).center() : QPoint(0, 0);
    } else {
        openedCell = table->indexAt(viewportPos);
        openedRow = table->rowAt(viewportPos.y());
    }
    items->popup(viewport->mapToGlobal(at));
    // Opened from the keyboard, the menu starts on its first item, which a
    // screen reader then reads: a menu without a current item is opened in
    // silence. The item is made current once the menu is up, after the
    // window system has told of the menu's window.
    if (atCurrentCell)
        QTimer::singleShot(0, items, [menu = items] {
            const auto actions = menu->actions();
            for (QAction *action : actions) {
                if (menu->isVisible() && !menu->activeAction() && action->isEnabled() && action->isVisible()
                    && !action->isSeparator()) {
                    menu->setActiveAction(action);
                    break;
                }
            }
        });
}
