#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <iostream>

/// Saves a picture of a window of the display, given by its X window number, as a PNG file: the sample run takes the
/// updater's window so when nobody watches it. Usage: window_screenshot <window> <file.png>
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool isNumber = false;
    const WId window = arguments.value(1).toULongLong(&isNumber);
    if (arguments.size() != 3 || !isNumber) {
        std::cerr << "Usage: window_screenshot <window> <file.png>\n";
        return 2;
    }
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(window);
    if (picture.isNull() || !picture.save(arguments[2], "PNG")) {
        std::cerr << "window_screenshot: cannot save window " << window << " to " << qPrintable(arguments[2]) << '\n';
        return 1;
    }
    return 0;
}
