#pragma once

class QAction;
class QWidget;

// The window's menu item with this caption (access key included), or null.
QAction* menuItem(const QWidget& window, const char* caption);
