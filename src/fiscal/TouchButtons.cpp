/*
 * Configures three dialog buttons in one call: their results, look, size, keyboard roles and place
 * in a row on the bar.
 */
#include "fiscal/TouchButtons.h"

#include <QBoxLayout>

#include <algorithm>

#include "platform/widgets/Buttons.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Form.h"

namespace novaprox {

void layTouchButtons(Form& form, Panel* bar, QSize size, Button* back, Button* ok, Button* cancel) {
    ok->modalResult = ModalResult::Ok;
    cancel->modalResult = ModalResult::Cancel;
    back->modalResult = ModalResult::Retry;
    ok->makePrimary();
    for (Button* button : {back, ok, cancel}) {
        // Set before measuring, since the caption's width comes from this font: 140 pixels of text
        // with a standard width of 150 give 140 + 32 = 172. The & is left out of the measure as it
        // only marks the shortcut key.
        setFontPoints(button, 24, QFont::Bold);
        // A caption wider than the standard width widens its button: the large letters are for the touch screen.
        const int caption = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&')) + 32;
        button->setFixedSize(std::max(size.width(), caption), size.height());
    }
    form.defaultButton = ok;
    form.cancelButton = cancel;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);
    row->addWidget(back);
    // Takes the spare width, which keeps back apart from the other two.
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
}

}  // namespace novaprox
