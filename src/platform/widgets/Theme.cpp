#include "platform/widgets/Theme.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/widgets/FlatStyle.h"

namespace novaprox {
namespace {

QPalette themePalette() {
    QPalette palette{QColor(Qt::white), QColor(theme::kWindow)};
    for (const auto ink : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(ink, theme::kInk);
        palette.setColor(QPalette::Disabled, ink, theme::kMutedInk);
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Mid, theme::kLine);
    palette.setColor(QPalette::PlaceholderText, theme::kMutedInk);
    palette.setColor(QPalette::Highlight, theme::kAccent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, theme::kWindow);
    palette.setColor(QPalette::Disabled, QPalette::Button, QColor(theme::kWindow).darker(106));
    return palette;
}

QFont themeFont() {
    QFont font;
    // The last two hold the symbols that captions and titles use.
    font.setFamilies({"Segoe UI", "Noto Sans", "DejaVu Sans", "Symbola"});
    font.setPixelSize(13);
    return font;
}

/// Makes Qt's own texts (context menus, file choosers) Portuguese.
void translateStandardTexts() {
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_pt_BR", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    }
}

}  // namespace

void applyTheme() {
    if (dynamic_cast<FlatStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new FlatStyle);
    QApplication::setPalette(themePalette());
    QApplication::setFont(themeFont());
    translateStandardTexts();
}

}  // namespace novaprox
