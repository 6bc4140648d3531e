// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menuitemaccessible.h"

#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace {

// An item's address may be taken by a later object once it is gone: each
// entry holds on to its item.
struct Described
{
    QPointer<QAction> item;
    QPointer<QMenu> menu;
    std::function<bool()> checked;
};

QHash<QAction *, Described> &described()
{
    static QHash<QAction *, Described> items;
    return items;
}

// Qt's menu asks for its items' interfaces by their actions.
QAccessibleInterface *menuItemFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("QAction"))
        return nullptr;
    auto *item = static_cast<QAction *>(object);
    const auto found = described().constFind(item);
    if (found == described().constEnd() || !found->menu || found->item != item)
        return nullptr;
    return new MenuItemAccessible(found->menu, item, found->checked);
}

void install()
{
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(menuItemFactory);
    }
}

// The text a menu shows, without the mnemonic's marks.
QString shownText(const QString &text)
{
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text.at(i);
    }
    return shown;
}

} // namespace

void MenuItemAccessible::describe(QMenu *menu)
{
    install();
    const auto items = menu->actions();
    for (QAction *item : items) {
        const auto known = described().constFind(item);
        if (known == described().constEnd() || known->item != item)
            described().insert(item, {item, menu, nullptr});
    }
}

void MenuItemAccessible::describeViews(QMenu *menu, QAction *standard, QAction *scientific,
                                       QWidget *scientificKeypad)
{
    const QPointer<QWidget> keypad = scientificKeypad;
    describe(menu, standard, [keypad] { return keypad && !keypad->isVisible(); });
    describe(menu, scientific, [keypad] { return keypad && keypad->isVisible(); });
}

void MenuItemAccessible::describeWhenShown(QMenu *menu)
{
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { describe(menu); });
}

void MenuItemAccessible::describe(QMenu *menu, QAction *item, std::function<bool()> checked)
{
    describe(menu);
    described()[item] = {item, menu, std::move(checked)};
}

MenuItemAccessible::MenuItemAccessible(QMenu *menu, QAction *item, std::function<bool()> checked)
    : menu(menu), item(item), checked(std::move(checked))
{
}

bool MenuItemAccessible::isValid() const
{
    return menu && item;
}

QObject *MenuItemAccessible::object() const
{
    return item;
}

QWindow *MenuItemAccessible::window() const
{
    QAccessibleInterface *owner = parent();
    return owner ? owner->window() : nullptr;
}

QAccessibleInterface *MenuItemAccessible::parent() const
{
    return menu ? QAccessible::queryAccessibleInterface(menu.data()) : nullptr;
}

QString MenuItemAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return QString();
    if (t == QAccessible::Name)
        return shownText(item->text());
    if (t == QAccessible::Accelerator)
        return item->shortcut().toString(QKeySequence::NativeText);
    // Qt hands a menu item's checked state on, not that it can be checked:
    // the description says that it is a check box, and that it is off.
    if (t == QAccessible::Description && item->isCheckable())
        return item->isChecked() ? QCoreApplication::translate("CalcWindow", "check box")
                                 : QCoreApplication::translate("CalcWindow", "check box, not checked");
    if (t == QAccessible::Description)
        return item->statusTip();
    return QString();
}

QRect MenuItemAccessible::rect() const
{
    if (!isValid())
        return QRect();
    const QRect r = menu->actionGeometry(item);
    return QRect(menu->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::Role MenuItemAccessible::role() const
{
    if (isValid() && item->isSeparator())
        return QAccessible::Separator;
    // Qt's menu finds only its items and separators among its children: a
    // checkable item is a menu item that is checkable.
    return QAccessible::MenuItem;
}

QAccessible::State MenuItemAccessible::state() const
{
    QAccessible::State st;
    if (!isValid()) {
        st.invalid = true;
        return st;
    }
    if (!menu->isVisible() || !item->isVisible())
        st.invisible = true;
    if (!item->isEnabled())
        st.disabled = true;
    st.focusable = true;
    if (menu->activeAction() == item)
        st.focused = true;
    if (item->isCheckable()) {
        st.checkable = true;
        st.checked = item->isChecked();
    } else if (checked) {
        st.checked = checked();
    }
    return st;
}

void *MenuItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList MenuItemAccessible::actionNames() const
{
    return isValid() && item->isEnabled() ? QStringList{pressAction()} : QStringList();
}

void MenuItemAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction() && isValid() && item->isEnabled())
        item->trigger();
}

QStringList MenuItemAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName != pressAction() || !isValid())
        return QStringList();
    // As screen readers read them: the mnemonic, the path of mnemonics to
    // the item, and the shortcut.
    const QString mnemonic = QKeySequence::mnemonic(item->text()).toString(QKeySequence::PortableText);
    const QString shortcut = item->shortcut().toString(QKeySequence::PortableText);
    if (mnemonic.isEmpty() && shortcut.isEmpty())
        return QStringList();
    return {mnemonic, QString(), shortcut};
}
