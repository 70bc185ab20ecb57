#pragma once

#include <QSize>

namespace novaprox {

class Button;
class Form;
class Panel;

/// Puts the back, confirm and cancel buttons of a touch-screen dialog on `bar`: back at the left, the other two at the
/// right, in large bold letters, each at least `size` and wider when its caption needs it. They close the form with
/// Retry, Ok and Cancel; Enter confirms and Escape cancels.
void layTouchButtons(Form& form, Panel* bar, QSize size, Button* back, Button* ok, Button* cancel);

}  // namespace novaprox
