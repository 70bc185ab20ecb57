#pragma once

#include <QtGlobal>

namespace novaprox {

class Form;
class Panel;

/// Sets `form` up as a window that stays centred above the others and ignores Escape, filled by a black rounded
/// panel through which the desktop shows at `opacity`; returns that panel, for the window's contents.
Panel* makeOverlayPanel(Form& form, qreal opacity);

}  // namespace novaprox
