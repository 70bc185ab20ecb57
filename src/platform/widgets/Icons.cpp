#include "platform/widgets/Icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

#include <numbers>

#include "platform/widgets/Theme.h"

namespace novaprox {
namespace {

constexpr QSizeF kGlyphCanvas(24, 24);

class DrawnIconEngine : public QIconEngine {
public:
    DrawnIconEngine(QSizeF canvas, std::function<void(QPainter&)> draw) : canvas_(canvas), draw_(std::move(draw)) {}

    QIconEngine* clone() const override { return new DrawnIconEngine(canvas_, draw_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const qreal scale = canvas_.scaled(rect.size(), Qt::KeepAspectRatio).width() / canvas_.width();
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.4);
        painter->translate(QRectF(rect).center());
        painter->scale(scale, scale);
        painter->translate(-canvas_.width() / 2, -canvas_.height() / 2);
        draw_(*painter);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

private:
    QSizeF canvas_;
    std::function<void(QPainter&)> draw_;
};

/// A glyph's strokes on the 24 x 24 canvas.
struct Strokes {
    QPainterPath path;

    Strokes& line(const QPolygonF& points) {
        path.addPolygon(points);
        return *this;
    }
    Strokes& box(qreal x, qreal y, qreal width, qreal height) {
        path.addRoundedRect(x, y, width, height, 2, 2);
        return *this;
    }
    Strokes& circle(qreal x, qreal y, qreal radius) {
        path.addEllipse({x, y}, radius, radius);
        return *this;
    }
    Strokes& dot(qreal x, qreal y) { return circle(x, y, 0.3); }
    Strokes& arc(const QRectF& bounds, qreal from, qreal sweep) {
        path.arcMoveTo(bounds, from);
        path.arcTo(bounds, from, sweep);
        return *this;
    }
};

QPolygonF gearOutline() {
    constexpr int kCorners = 32;
    QPolygonF outline;
    for (int corner = 0; corner <= kCorners; ++corner) {
        const qreal angle = (corner - 0.5) * 2 * std::numbers::pi / kCorners;
        const qreal radius = corner % 4 < 2 ? 10 : 7.3;
        outline << QPointF(12 + radius * std::cos(angle), 12 + radius * std::sin(angle));
    }
    return outline;
}

Strokes strokesOf(Glyph glyph) {
    using P = QList<QPointF>;
    const P tray{{4, 15}, {4, 20}, {20, 20}, {20, 15}};
    Strokes s;
    switch (glyph) {
        case Glyph::Back: return s.line(P{{20, 12}, {4, 12}}).line(P{{11, 5}, {4, 12}, {11, 19}});
        case Glyph::Calendar:
            s.box(3, 5, 18, 16).line(P{{3, 10}, {21, 10}});
            return s.line(P{{8, 3}, {8, 6}}).line(P{{16, 3}, {16, 6}});
        case Glyph::Close: return s.line(P{{6, 6}, {18, 18}}).line(P{{18, 6}, {6, 18}});
        case Glyph::Columns: return s.box(3, 4, 18, 16).line(P{{9, 4}, {9, 20}}).line(P{{15, 4}, {15, 20}});
        case Glyph::Confirm: return s.line(P{{4, 13}, {9.5, 18}, {20, 6}});
        case Glyph::Copy: return s.box(9, 9, 12, 12).line(P{{5, 15}, {3, 15}, {3, 3}, {15, 3}, {15, 5}});
        case Glyph::Database:
            s.arc({4, 2, 16, 6}, 0, 360).arc({4, 9, 16, 6}, 180, 180).arc({4, 16, 16, 6}, 180, 180);
            return s.line(P{{4, 5}, {4, 19}}).line(P{{20, 5}, {20, 19}});
        case Glyph::Download: return s.line(tray).line(P{{12, 3}, {12, 15}}).line(P{{7, 10}, {12, 15}, {17, 10}});
        case Glyph::Error:
            return s.circle(12, 12, 10).line(P{{8.5, 8.5}, {15.5, 15.5}}).line(P{{15.5, 8.5}, {8.5, 15.5}});
        case Glyph::Export: return s.line(tray).line(P{{12, 15}, {12, 3}}).line(P{{7, 8}, {12, 3}, {17, 8}});
        case Glyph::Folder: return s.line(P{{3, 5}, {9, 5}, {11.5, 8}, {21, 8}, {21, 19}, {3, 19}, {3, 5}});
        case Glyph::Information: return s.circle(12, 12, 10).dot(12, 7.5).line(P{{12, 11.5}, {12, 17}});
        case Glyph::Lock:
            s.box(4, 11, 16, 10).arc({7.5, 3, 9, 9}, 0, 180).line(P{{12, 15}, {12, 17}});
            return s.line(P{{7.5, 7.5}, {7.5, 11}}).line(P{{16.5, 7.5}, {16.5, 11}});
        case Glyph::More: return s.circle(5, 12, 0.9).circle(12, 12, 0.9).circle(19, 12, 0.9);
        case Glyph::Question:
            return s.circle(12, 12, 10).arc({9, 6.5, 6, 6}, 170, -260).line(P{{12, 12.5}, {12, 13.5}}).dot(12, 17.2);
        case Glyph::Restore: return s.arc({4, 4, 16, 16}, 150, -310).line(P{{4, 3.5}, {4.6, 8.6}, {9.6, 8.2}});
        case Glyph::Save:
            s.line(P{{4, 4}, {16, 4}, {20, 8}, {20, 20}, {4, 20}, {4, 4}});
            return s.line(P{{8, 20}, {8, 13}, {16, 13}, {16, 20}}).line(P{{8, 4}, {8, 8}, {13, 8}});
        case Glyph::Search: return s.circle(10.5, 10.5, 6.5).line(P{{15.5, 15.5}, {21, 21}});
        case Glyph::Settings: return s.line(gearOutline()).circle(12, 12, 3);
        case Glyph::Warning:
            return s.line(P{{12, 3}, {22, 20.5}, {2, 20.5}, {12, 3}}).line(P{{12, 10}, {12, 14}}).dot(12, 17.3);
    }
    return s;
}

}  // namespace

QIcon glyphIcon(Glyph glyph, const QColor& color) {
    const QPen pen(color.isValid() ? color : QColor(theme::kInk), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return drawnIcon(kGlyphCanvas,
                     [pen, path = strokesOf(glyph).path](QPainter& painter) { painter.strokePath(path, pen); });
}

QIcon drawnIcon(QSizeF canvas, std::function<void(QPainter&)> draw) {
    return QIcon(new DrawnIconEngine(canvas, std::move(draw)));
}

}  // namespace novaprox
