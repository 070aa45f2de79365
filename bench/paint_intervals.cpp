/*
 * Counts and times paint events, then passes them on so the widget still paints.
 */
#include "paint_intervals.h"

#include <QEvent>

bool PaintIntervals::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        ++paints_;
        intervals_.tick();
    }
    return QObject::eventFilter(watched, event);
}
