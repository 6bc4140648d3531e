// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef MENUITEMACCESSIBLE_H
#define MENUITEMACCESSIBLE_H

#include <QAccessible>
#include <QPointer>

#include <functional>

class QAction;
class QMenu;
class QWidget;

// A menu item as a screen reader is to hear it, in place of Qt's: with its
// shortcut ("Scientific, Ctrl+S"), which Qt's item does not hand on; a
// checkable item as the check box it is, checked or not ("Keep Tape
// Between Runs, check box, not checked"); and an item that stands for a state
// (the view shown) checked while that state holds, though the item itself
// is a plain one. What the menu shows stays as it is.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    // The View menu's items, the view shown checked: the standard view's
    // item while the scientific keypad is hidden, the scientific one's while
    // it is shown.
    static void describeViews(QMenu *menu, QAction *standard, QAction *scientific, QWidget *scientificKeypad);
    // The items of a menu that capabilities fill, as they are each time it opens.
    static void describeWhenShown(QMenu *menu);
    // The items of MENU get this interface, each checkable one as a check
    // box; CHECKED, where given for an item, tells whether it is to be heard
    // as checked.
    static void describe(QMenu *menu);
    static void describe(QMenu *menu, QAction *item, std::function<bool()> checked);

    MenuItemAccessible(QMenu *menu, QAction *item, std::function<bool()> checked);

    // QAccessibleInterface
    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QPointer<QMenu> menu;
    QPointer<QAction> item;
    std::function<bool()> checked;
};

#endif // MENUITEMACCESSIBLE_H
