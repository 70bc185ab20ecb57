#pragma once

#include <QIcon>

namespace novaprox {

/// The square mark of the family, for window icons and caption bars.
QIcon logoMark();

/// The mark with the name beside it, 256 x 96, for a dark background.
QIcon logoWithName();

}  // namespace novaprox
