/*
 * Searches the window's actions at any depth for an exact text match; the first found wins.
 */
#include "menu_item.h"

#include <QAction>
#include <QWidget>

QAction* menuItem(const QWidget& window, const char* caption) {
    const QString wanted = QString::fromUtf8(caption);
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == wanted) return action;
    }
    return nullptr;
}
