#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "core/UConst.h"

namespace novaprox {

struct TSemaforo {
    QString ClassName;
    TSemaforoSituacao Situacao = tsAberto;
};

/// One open or closed flag for each class name. Letter case counts.
class TSistemaSemaforoHelper {
public:
    /// Adds an open flag and gives its index; -1 when the name has one already.
    int AdicionaClasseSemaforo(const QString& className);
    /// Always true.
    bool RemoveSemaforo(const QString& className);

    /// These two answer false when the name has no flag.
    bool AbreSemaforo(const QString& className) { return setState(className, tsAberto); }
    bool FechaSemaforo(const QString& className) { return setState(className, tsFechado); }
    /// Closed when the name has no flag.
    TSemaforoSituacao GetSituacaoSemaforo(const QString& className) const;

    /// Raises for an index outside the list.
    TSemaforo* GetSemaforo(int index) const;
    /// Null when the name has no flag.
    TSemaforo* GetSemaforo(const QString& className) const;
    const std::vector<std::unique_ptr<TSemaforo>>& Lista() const { return lista_; }

private:
    bool setState(const QString& className, TSemaforoSituacao state);

    std::vector<std::unique_ptr<TSemaforo>> lista_;
};

}  // namespace novaprox
