#pragma once

#include "platform/text/FormatSettings.h"

namespace novaprox {

enum TSistemaLocale { slPtBR, slEnUS };

/// The process's number, date and currency formats, whatever the desktop's regional settings say.
class TSistemaGlobalization {
public:
    /// Also sets the locale of Qt's own controls.
    static void SetLocale(TSistemaLocale locale);
    static FormatSettings GetFormat();
    /// The formats of a locale, leaving the process's own as they are.
    static const FormatSettings& CreateLocal(TSistemaLocale locale);
};

}  // namespace novaprox
