#include "app/box_picture.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPainter>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <memory>

#include "ui/record_dialogs.h"

namespace zidolom {

namespace {

std::unique_ptr<QDialog> boxOf(const PlayLog::Boxes& box, QWidget& window) {
    if (box.lastWasPrompt) {
        auto prompt = std::make_unique<QInputDialog>(&window);
        setUpNamePrompt(*prompt, box.text, box.title, "");
        return prompt;
    }
    auto message = std::make_unique<QMessageBox>(&window);
    setUpMessageBox(*message, box.text, box.title);
    return message;
}

// What a window manager draws above a box: Qt's style draws the like.
void paintTitleBar(QPainter& painter, const QDialog& box, int height) {
    QStyleOptionTitleBar bar;
    bar.initFrom(&box);
    bar.rect = QRect(0, 0, box.width(), height);
    bar.text = box.windowTitle();
    bar.titleBarFlags = Qt::Dialog | Qt::WindowTitleHint;
    bar.titleBarState = Qt::WindowActive;
    bar.state |= QStyle::State_Active;
    bar.subControls = QStyle::SC_TitleBarLabel;
    box.style()->drawComplexControl(QStyle::CC_TitleBar, &bar, &painter, &box);
}

}  // namespace

QImage boxPicture(const PlayLog::Boxes& box, QWidget& window) {
    const std::unique_ptr<QDialog> dialog = boxOf(box, window);
    // Told it shows, though it never does, it is laid out and sized as the window shows it.
    dialog->ensurePolished();
    dialog->adjustSize();
    QShowEvent shown;
    QCoreApplication::sendEvent(dialog.get(), &shown);
    const int bar = dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, dialog.get());
    QImage picture(dialog->width(), bar + dialog->height(), QImage::Format_RGB32);
    // Every pixel opaque, wherever the title bar's style paints none.
    picture.fill(dialog->palette().color(QPalette::Window));
    QPainter painter(&picture);
    paintTitleBar(painter, *dialog, bar);
    painter.end();
    dialog->render(&picture, QPoint(0, bar));
    return picture;
}

}  // namespace zidolom
