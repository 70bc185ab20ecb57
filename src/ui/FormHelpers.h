#pragma once

#include <QPoint>
#include <QString>

class QLineEdit;
class QWidget;

namespace novaprox {

/// For the mouse-down of a caption control: until the button is released the form follows the
/// mouse, keeping `point` of `sender` under it.
void ArrastaForm(QWidget* sender, QPoint point, QWidget* form);

/// For an edit's `onKeyPress`: lets only digits and Backspace through, and writes the literal
/// characters of a mask such as "99/99/9999". A blank mask leaves every key alone.
void AplicaMascaraTecla(QLineEdit* edit, const QString& mascara, QChar& key);

}  // namespace novaprox
