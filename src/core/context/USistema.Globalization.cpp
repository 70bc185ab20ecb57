/*
 * Switches the process between Brazilian and American formats, keeping FormatSettings and Qt's
 * default locale in step.
 */
#include "core/context/USistema.Globalization.h"

#include <QLocale>

namespace novaprox {

void TSistemaGlobalization::SetLocale(TSistemaLocale locale) {
    FormatSettings::setCurrent(CreateLocal(locale));
    // QLocale objects that already exist keep their locale; only later default-built ones follow.
    QLocale::setDefault(QLocale(locale == slPtBR ? "pt_BR" : "en_US"));
}

FormatSettings TSistemaGlobalization::GetFormat() {
    return FormatSettings::current();
}

const FormatSettings& TSistemaGlobalization::CreateLocal(TSistemaLocale locale) {
    return locale == slPtBR ? FormatSettings::brazilian() : FormatSettings::american();
}

}  // namespace novaprox
