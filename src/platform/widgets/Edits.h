#pragma once

#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/text/DateTime.h"
#include "platform/widgets/Control.h"

namespace novaprox {

/// A one-line text edit.
class Edit : public ControlOf<QLineEdit> {
public:
    explicit Edit(const QString& name = {}, QWidget* parent = nullptr);

    /// The text changed, by the user's hand or the program's.
    std::function<void()> onChange;

    /// Whether all text, typed, pasted or set, becomes upper case.
    bool upperCase() const { return upperCase_; }
    void setUpperCase(bool upperCase);
    /// Whether each character is shown as "*".
    bool isPassword() const { return echoMode() == Password; }
    void setPassword(bool password);

private:
    bool upperCase_ = false;
};

/// An edit that the standard look gives no hot frame and no move on Enter.
class PlainEdit : public Edit {
public:
    using Edit::Edit;
};

/// An edit for text that follows a mask; the standard look leaves its letter case alone.
class MaskEdit : public Edit {
public:
    using Edit::Edit;
};

/// An edit with a button inside its right edge, and a second one that starts hidden.
class ButtonEdit : public Edit {
public:
    explicit ButtonEdit(const QString& name = {}, QWidget* parent = nullptr);

    std::function<void()> onButtonClick;
    std::function<void()> onAltButtonClick;
    /// The key that presses the button while the edit has the focus.
    QKeySequence buttonShortcut;

    /// The buttons, for their icon, hint and visibility; `trigger()` presses one.
    QAction* const button;
    QAction* const altButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

/// An edit for a number, shown through `displayFormat` while it does not have the focus.
class NumericEdit : public Edit {
public:
    explicit NumericEdit(const QString& name = {}, QWidget* parent = nullptr);

    bool integersOnly = true;

    /// Zero when the edit is empty.
    double value() const;
    void setValue(double value);
    const QString& displayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& format);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void reformat();

    QString displayFormat_ = ",0;(,0)";
    /// The number behind the formatted text, which may be rounded.
    double value_ = 0;
    QString shownText_;
};

/// An edit for a date that may be empty, typed as dd/MM/yyyy or picked from a calendar (F4).
class DateEdit : public ButtonEdit {
public:
    explicit DateEdit(const QString& name = {}, QWidget* parent = nullptr);

    /// The captions of the calendar's buttons.
    QString clearCaption = "Limpar";
    QString todayCaption = "Hoje";
    QString setCaption = "OK";

    /// Empty while the text is no date. A time of day that was set lasts until the day changes.
    DateTime date() const;
    void setDate(const DateTime& date);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void dropCalendar();

    DateTime date_;
};

/// Plain text of several lines.
class Memo : public ControlOf<QPlainTextEdit> {
public:
    explicit Memo(const QString& name = {}, QWidget* parent = nullptr);

    std::function<void()> onChange;
    std::function<void()> onDoubleClick;

    /// Appends a line and scrolls to it.
    void addLine(const QString& line);
    void setWordWrap(bool wrap);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace novaprox
