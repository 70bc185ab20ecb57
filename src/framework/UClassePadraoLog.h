#pragma once

#include <QStringList>

#include "framework/UClassesMVC.h"

namespace novaprox {

/// The in-memory log of one business object or list: one line per entry, its kind word ("Info", "Alerta", "Erro")
/// directly followed by its text.
class TClassePadraoLog {
public:
    void AdicionarLog(const TLogMVC& log);
    /// Persists nothing.
    void GravarLog(const TLogMVC&) {}
    const QStringList& Linhas() const { return linhas_; }

private:
    QStringList linhas_;
};

}  // namespace novaprox
