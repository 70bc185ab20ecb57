#pragma once

#include "platform/widgets/Containers.h"
#include "platform/widgets/Indicators.h"

namespace novaprox {

class Form;

/// `PnlCaption`, the dark bar of a borderless form: it shows the form's caption, drags the form
/// and closes it.
class CaptionBar : public Panel {
public:
    explicit CaptionBar(Form* form, int height = 31);

    /// Hidden until `showLogo`.
    Picture* const imgLogo;
    Label* const LblCaption;
    Picture* const imgClose;

    /// Shows the logo at the left and centres the caption.
    void showLogo();
};

}  // namespace novaprox
