#include "ui/Logo.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

#include "platform/widgets/Icons.h"

namespace novaprox {
namespace {

constexpr int kMarkSize = 64;
constexpr QRgb kLightBlue = 0xFF35B4F0;
constexpr QRgb kDeepBlue = 0xFF0B5FA8;

/// An N whose last stroke rises into an arrow.
void drawMark(QPainter& painter) {
    QLinearGradient fill(0, 0, kMarkSize, kMarkSize);
    fill.setStops({{0, kLightBlue}, {1, kDeepBlue}});
    QPainterPath tile;
    tile.addRoundedRect(2, 2, kMarkSize - 4, kMarkSize - 4, 14, 14);
    painter.fillPath(tile, fill);

    painter.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({{16, 48}, {16, 23}, {42, 48}, {42, 15}}));
    painter.drawPolyline(QPolygonF({{33.5, 23}, {42, 14.5}, {50.5, 23}}));
}

void drawName(QPainter& painter, const QRectF& area) {
    QFont font = QApplication::font();
    font.setPixelSize(36);
    font.setBold(true);
    QPainterPath nova;
    nova.addText(0, 0, font, "Nova");
    const qreal novaWidth = QFontMetricsF(font).horizontalAdvance("Nova");
    font.setBold(false);
    QPainterPath prox;
    prox.addText(novaWidth, 0, font, "prox");

    // Fitted by its outline, since the installed font decides how wide the name is.
    const QRectF bounds = nova.boundingRect().united(prox.boundingRect());
    const qreal scale = area.width() / bounds.width();
    painter.translate(area.left(), area.center().y());
    painter.scale(scale, scale);
    painter.translate(-bounds.left(), -nova.boundingRect().center().y());
    painter.fillPath(nova, Qt::white);
    painter.fillPath(prox, QColor(kLightBlue));
}

}  // namespace

QIcon logoMark() {
    return drawnIcon({kMarkSize, kMarkSize}, drawMark);
}

QIcon logoWithName() {
    return drawnIcon({256, 96}, [](QPainter& painter) {
        painter.translate(0, (96 - kMarkSize) / 2.0);
        drawMark(painter);
        drawName(painter, QRectF(78, 0, 174, kMarkSize));
    });
}

}  // namespace novaprox
