#include "ui/FormHelpers.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

#include "platform/text/Strings.h"

namespace novaprox {
namespace {

/// Watches the control that holds the mouse and moves the form along, until the button is released.
class FormDrag : public QObject {
public:
    FormDrag(QWidget* sender, QPoint point, QWidget* form)
        : QObject(sender), form_(form), grip_(sender->mapToGlobal(point) - form->pos()) {
        sender->installEventFilter(this);
    }

    bool eventFilter(QObject* sender, QEvent* event) override {
        const auto* move = event->type() == QEvent::MouseMove ? static_cast<QMouseEvent*>(event) : nullptr;
        if (move && move->buttons() && form_) {
            form_->move(move->globalPosition().toPoint() - grip_);
        } else if (move || event->type() == QEvent::MouseButtonRelease) {
            sender->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> form_;
    QPoint grip_;
};

}  // namespace

void ArrastaForm(QWidget* sender, QPoint point, QWidget* form) {
    new FormDrag(sender, point, form);
}

void AplicaMascaraTecla(QLineEdit* edit, const QString& mascara, QChar& key) {
    if (isBlank(mascara))
        return;
    const bool digit = key >= u'0' && key <= u'9';
    if (edit->selectedText() == edit->text())
        edit->clear();

    const qsizetype length = edit->text().size();
    if (digit && length < mascara.size()) {
        if (mascara[length] != u'9')
            edit->setText(edit->text() + mascara[length]);
    } else if (key != u'\b') {
        key = QChar();
    }
}

}  // namespace novaprox
