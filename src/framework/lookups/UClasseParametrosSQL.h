#pragma once

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

#include "core/UConst.h"

namespace novaprox {

/// One named, typed value of a parameter of a statement.
class TParamSQL {
public:
    TParamSQL(QString nome, TTipoDadoSQL tipo, QVariant valor)
        : Nome(std::move(nome)), tipo(tipo), valor(std::move(valor)) {}

    /// As written after the colon.
    QString Nome;
    TTipoDadoSQL tipo;
    QVariant valor;
};

/// The parameters of a statement, in the order of adding.
class TParametrosSQL {
public:
    void Add(std::unique_ptr<TParamSQL> parametro) { Params.push_back(std::move(parametro)); }
    void Add(const QString& nome, TTipoDadoSQL tipo, const QVariant& valor) {
        Add(std::make_unique<TParamSQL>(nome, tipo, valor));
    }
    void Clear() { Params.clear(); }
    int Count() const { return static_cast<int>(Params.size()); }
    /// Raises for an index outside the list.
    TParamSQL& GetParam(int index) const;

    std::vector<std::unique_ptr<TParamSQL>> Params;
};

}  // namespace novaprox
