#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

#include <optional>

#include "platform/widgets/Control.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Icons.h"

namespace novaprox {

/// A push button. Enter presses it while it has the focus; line breaks in its caption are "\n".
class Button : public ControlOf<QPushButton> {
public:
    explicit Button(const QString& name = {}, const QString& caption = {}, QWidget* parent = nullptr);

    std::function<void()> onClick;
    /// When set, a click closes the button's form with this answer.
    ModalResult modalResult = ModalResult::None;
    /// The face has the theme's colour, whatever `setFace` says.
    bool themed = false;
    /// The face changes under the mouse.
    bool hotTrack = true;

    /// Colours the face and the caption; without a frame colour the frame follows the face.
    void setFace(const QColor& face, const QColor& caption = Qt::white, const QColor& frame = {});
    /// Gives the button the accent colour of a form's main action.
    void makePrimary();
    /// Shows a glyph in the caption's colour beside the caption.
    void setGlyph(Glyph glyph, int size = 16);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::optional<Glyph> glyph_;
};

/// A button made with its glyph.
class GlyphButton : public Button {
public:
    GlyphButton(const QString& name, const QString& caption, Glyph glyph, QWidget* parent = nullptr);
};

/// A button that drops the menu given to `setMenu`.
class MenuButton : public Button {
public:
    using Button::Button;
};

class CheckBox : public ControlOf<QCheckBox> {
public:
    explicit CheckBox(const QString& name = {}, const QString& caption = {}, QWidget* parent = nullptr);

    /// The state changed, by the user's hand or the program's.
    std::function<void()> onChange;
    /// A caption wider than the box runs on to further lines.
    bool wordWrap = false;

    /// Both keep the contents margins free around the box and its caption.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return wordWrap; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// A flat button of a toolbar; Enter presses it while it has the focus. It keeps its contents margins free around its
/// face, and a click there misses it.
class ToolButton : public ControlOf<QToolButton> {
public:
    explicit ToolButton(const QString& name = {}, const QString& caption = {}, QWidget* parent = nullptr);

    std::function<void()> onClick;

    QSize sizeHint() const override;

protected:
    bool hitButton(const QPoint& point) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

/// A check box that the standard look gives neither a move on Enter nor a frame.
class PlainCheckBox : public CheckBox {
public:
    using CheckBox::CheckBox;
};

}  // namespace novaprox
