#pragma once

#include <QIcon>
#include <QLabel>
#include <QProgressBar>

#include "platform/widgets/Control.h"

class QVariantAnimation;

namespace novaprox {

/// Plain text, never read as markup.
class Label : public ControlOf<QLabel> {
public:
    explicit Label(const QString& name = {}, const QString& caption = {}, QWidget* parent = nullptr);

    std::function<void()> onClick;
    /// The left button went down at this point of the label.
    std::function<void(QPoint)> onMouseDown;

    /// Makes the label an underlined link that Tab reaches and Space clicks.
    void makeLink(const QColor& color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

/// An icon drawn sharp at any display scale, centred in the control.
class Picture : public Label {
public:
    Picture(const QString& name, const QIcon& icon, QSize size, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon icon_;
    QSize size_;
};

/// A bar that counts parts and shows their percentage.
class ProgressBar : public ControlOf<QProgressBar> {
public:
    explicit ProgressBar(const QString& name = {}, QWidget* parent = nullptr);

    int totalParts() const { return totalParts_; }
    void setTotalParts(int total);
    /// Always between zero and the total.
    int partsComplete() const { return value(); }
    void setPartsComplete(int parts);
    void incrementParts() { setPartsComplete(partsComplete() + 1); }

private:
    int totalParts_ = 100;
};

/// A ring that turns for as long as it is showing.
class Spinner : public ControlOf<QWidget> {
public:
    explicit Spinner(const QString& name = {}, QWidget* parent = nullptr);

    bool isTurning() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation* const angle_;
};

}  // namespace novaprox
