#include "platform/widgets/Edits.h"

#include <QAction>
#include <QBoxLayout>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>

#include "platform/os/Clock.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/UpperCaseValidator.h"

namespace novaprox {
namespace {

constexpr int kInnerButtonWidth = 18;
constexpr auto kDatePicture = "dd/MM/yyyy";

bool isPrintable(const QKeyEvent& event) {
    return event.text().size() == 1 && event.text()[0].isPrint();
}

/// A button at the right end of the edit, which stands for the action and is as visible as it.
void addInnerButton(QLineEdit* edit, QAction* action) {
    auto* button = new QToolButton(edit);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    button->setIconSize({14, 14});
    button->setFixedWidth(kInnerButtonWidth);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    edit->layout()->addWidget(button);

    const auto follow = [edit, action, button] {
        button->setHidden(!action->isVisible());
        const auto buttons = edit->findChildren<QToolButton*>();
        const auto shown =
            std::ranges::count_if(buttons, [](auto* each) { return each->defaultAction()->isVisible(); });
        edit->setTextMargins(0, 0, int(shown) * kInnerButtonWidth, 0);
    };
    QObject::connect(action, &QAction::visibleChanged, button, follow);
    follow();
}

/// Reads what a display format or the user wrote: symbols are skipped, and parentheses mean a negative number.
double looseNumber(const QString& text) {
    QString digits;
    for (const QChar character : text) {
        if (character.isDigit() || character == FormatSettings::current().decimalSeparator)
            digits += character;
    }
    const double magnitude = parseFloat(digits).value_or(0);
    return text.contains('-') || text.contains('(') ? -magnitude : magnitude;
}

void popUpBelow(QWidget* popup, const QWidget* anchor) {
    popup->adjustSize();
    const QRect area = anchor->screen()->availableGeometry();
    QPoint corner = anchor->mapToGlobal(QPoint(0, anchor->height()));
    corner.setX(std::min(corner.x(), area.right() - popup->width()));
    if (corner.y() + popup->height() > area.bottom())
        corner.ry() -= anchor->height() + popup->height();
    popup->move(corner);
    popup->show();
}

}  // namespace

Edit::Edit(const QString& name, QWidget* parent) : ControlOf(name, parent) {
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Typing and pasting pass the validator; a text that the program sets does not.
        QString upper = text;
        UpperCaseValidator::toUpper(upper);
        if (upperCase_ && upper != text) {
            const int caret = cursorPosition();
            setText(upper);
            setCursorPosition(caret);
            return;
        }
        fire(onChange);
    });
}

void Edit::setUpperCase(bool upperCase) {
    if (std::exchange(upperCase_, upperCase) == upperCase)
        return;
    delete validator();
    if (!upperCase)
        return;
    setValidator(new UpperCaseValidator(this));
    QString upper = text();
    UpperCaseValidator::toUpper(upper);
    setText(upper);
}

void Edit::setPassword(bool password) {
    setEchoMode(password ? Password : Normal);
}

ButtonEdit::ButtonEdit(const QString& name, QWidget* parent)
    : Edit(name, parent),
      button(new QAction(glyphIcon(Glyph::More), {}, this)),
      altButton(new QAction(glyphIcon(Glyph::Search), {}, this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(0);
    row->addStretch();
    altButton->setVisible(false);
    addInnerButton(this, altButton);
    addInnerButton(this, button);
    connect(button, &QAction::triggered, this, [this] { fire(onButtonClick); });
    connect(altButton, &QAction::triggered, this, [this] { fire(onAltButtonClick); });
}

void ButtonEdit::keyPressEvent(QKeyEvent* event) {
    if (buttonShortcut == QKeySequence(event->keyCombination()) && button->isVisible())
        return button->trigger();
    Edit::keyPressEvent(event);
}

NumericEdit::NumericEdit(const QString& name, QWidget* parent) : Edit(name, parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

double NumericEdit::value() const {
    if (text() == shownText_)
        return value_;
    const double typed = looseNumber(text());
    return integersOnly ? std::trunc(typed) : typed;
}

void NumericEdit::setValue(double value) {
    value_ = value;
    shownText_ = hasFocus() ? floatToText(value) : formatFloat(displayFormat_, value);
    setText(shownText_);
    shownText_ = text();
}

void NumericEdit::setDisplayFormat(const QString& format) {
    displayFormat_ = format;
    reformat();
}

void NumericEdit::reformat() {
    if (!text().isEmpty())
        setValue(value());
}

void NumericEdit::focusInEvent(QFocusEvent* event) {
    reformat();
    Edit::focusInEvent(event);
}

void NumericEdit::focusOutEvent(QFocusEvent* event) {
    reformat();
    Edit::focusOutEvent(event);
}

void NumericEdit::keyPressEvent(QKeyEvent* event) {
    const QChar key = event->text().isEmpty() ? QChar() : event->text()[0];
    if (!isPrintable(*event) || key.isDigit() || key == '-')
        return Edit::keyPressEvent(event);
    const QChar separator = FormatSettings::current().decimalSeparator;
    const bool hasSeparator = text().contains(separator) && !selectedText().contains(separator);
    if ((key == '.' || key == ',') && !integersOnly && !hasSeparator && !isReadOnly())
        insert(separator);
}

DateEdit::DateEdit(const QString& name, QWidget* parent) : ButtonEdit(name, parent) {
    button->setIcon(glyphIcon(Glyph::Calendar));
    buttonShortcut = Qt::Key_F4;
    connect(button, &QAction::triggered, this, [this] { dropCalendar(); });
}

DateTime DateEdit::date() const {
    const DateTime typed = parseDateTime(text(), FormatSettings::brazilian()).value_or(DateTime()).dateOnly();
    return !typed.isEmpty() && typed == date_.dateOnly() ? date_ : typed;
}

void DateEdit::setDate(const DateTime& date) {
    date_ = date;
    setText(date.isEmpty() ? QString() : formatDateTime(kDatePicture, date));
}

void DateEdit::focusOutEvent(QFocusEvent* event) {
    // A half-typed date survives a look at another window.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        setDate(date());
    ButtonEdit::focusOutEvent(event);
}

void DateEdit::keyPressEvent(QKeyEvent* event) {
    if (isPrintable(*event) && !isReadOnly()) {
        static const QRegularExpression wantsSlash(R"(^(\d\d?/)?\d\d$)");
        const QChar key = event->text()[0];
        if (!key.isDigit() && key != '/')
            return;
        const bool appending = cursorPosition() == text().size() && !hasSelectedText();
        if (key.isDigit() && appending && wantsSlash.match(text()).hasMatch())
            insert("/");
    }
    ButtonEdit::keyPressEvent(event);
}

void DateEdit::dropCalendar() {
    if (isReadOnly())
        return;
    auto* popup = new QFrame(this, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setFrameShape(QFrame::StyledPanel);
    const auto choose = [this, popup](DateTime chosen) {
        setDate(chosen);
        setModified(true);
        popup->close();
    };

    auto* calendar = new QCalendarWidget(popup);
    calendar->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setSelectedDate((date().isEmpty() ? today() : date()).date());
    const auto chooseSelected = [choose, calendar] { choose(DateTime(calendar->selectedDate())); };
    connect(calendar, &QCalendarWidget::activated, popup, chooseSelected);
    connect(calendar, &QCalendarWidget::clicked, popup, chooseSelected);

    auto* buttons = new QHBoxLayout;
    const auto addButton = [&](const QString& name, const QString& caption, std::function<void()> action) {
        auto* button = new Button(name, caption, popup);
        button->onClick = std::move(action);
        buttons->addWidget(button);
    };
    addButton("today", todayCaption, [choose] { choose(today()); });
    addButton("clear", clearCaption, [choose] { choose({}); });
    addButton("set", setCaption, chooseSelected);

    auto* column = new QVBoxLayout(popup);
    column->setContentsMargins(6, 6, 6, 6);
    column->addWidget(calendar);
    column->addLayout(buttons);
    popUpBelow(popup, this);
    calendar->setFocus();
}

Memo::Memo(const QString& name, QWidget* parent) : ControlOf(name, parent) {
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { fire(onChange); });
}

void Memo::addLine(const QString& line) {
    appendPlainText(line);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void Memo::setWordWrap(bool wrap) {
    setLineWrapMode(wrap ? WidgetWidth : NoWrap);
}

void Memo::keyPressEvent(QKeyEvent* event) {
    // Where Enter moves on, Ctrl+Enter is the way to break a line.
    if (isEnterKey(*event) && event->modifiers().testFlag(Qt::ControlModifier) && !isReadOnly())
        return insertPlainText("\n");
    ControlOf::keyPressEvent(event);
}

void Memo::mouseDoubleClickEvent(QMouseEvent* event) {
    if (onDoubleClick)
        return void(fire(onDoubleClick));
    QPlainTextEdit::mouseDoubleClickEvent(event);
}

}  // namespace novaprox
