#include "core/USistema.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>

namespace novaprox {

bool TSistema::OnMessageApp(QObject* receiver, QEvent* event) {
    LastKey = QGuiApplication::mouseButtons().testFlag(Qt::LeftButton) ? 0 : 1;
    if (event->type() != QEvent::Wheel)
        return false;
    // A turn of the wheel is an arrow key for whatever has the focus, so that it moves one row in grids and lists.
    // Only a vertical turn counts: a sideways one, or the end of a touchpad gesture, carries no vertical delta.
    const int delta = static_cast<const QWheelEvent*>(event)->angleDelta().y();
    if (delta == 0)
        return false;
    QObject* target = QApplication::focusWidget();
    QKeyEvent arrow(QEvent::KeyPress, delta > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(target ? target : receiver, &arrow);
    return true;
}

}  // namespace novaprox
