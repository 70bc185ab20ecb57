#pragma once

#include <QColor>
#include <QIcon>

#include <functional>

class QPainter;

namespace novaprox {

enum class Glyph {
    Back,
    Calendar,
    Close,
    Columns,
    Confirm,
    Copy,
    Database,
    Download,
    Error,
    Export,
    Folder,
    Information,
    Lock,
    More,
    Question,
    Restore,
    Save,
    Search,
    Settings,
    Warning,
};

/// A line drawing in one colour (the theme's ink by default), sharp at any size.
QIcon glyphIcon(Glyph glyph, const QColor& color = {});

/// An icon that `draw` paints on a canvas of the given size, scaled to wherever it is shown.
QIcon drawnIcon(QSizeF canvas, std::function<void(QPainter&)> draw);

}  // namespace novaprox
