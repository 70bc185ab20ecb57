#pragma once

#include "business/parametros/UClasseParamPosPrinter.h"

namespace novaprox {

/// Puts the terminal's roll width, margins, preview and printer on a report that prints through the system printer.
template <class Report>
void applyPageSettings(Report& report, const TClasseParamPosPrinter& parametros) {
    report.LarguraBobina = parametros.LARGURABOBINA;
    report.MargemSuperior = parametros.MARGEMSUPERIOR;
    report.MargemInferior = parametros.MARGEMINFERIOR;
    report.MargemEsquerda = parametros.MARGEMESQUERDA;
    report.MargemDireita = parametros.MARGEMDIREITA;
    report.MostraPreview = parametros.MOSTRAPREVIEW;
    report.Impressora = parametros.IMPRESSORA;
}

}  // namespace novaprox
