#pragma once

#include <QStringList>

#include <functional>
#include <memory>

#include "business/parametros/UClasseParametro.h"
#include "platform/text/DateTime.h"
#include "platform/text/Variant.h"
#include "support/Testing.h"

namespace novaprox {

/// One parameter class for the save-and-reload table: how to make one, how to look a row up by its id, and the
/// columns that identify a row. A second identity column takes the id plus 50.
struct ParametroCaso {
    const char* nome;
    /// A new object that will stand for the row of that id.
    std::function<std::unique_ptr<TClasseParametro>(int)> novo;
    std::function<std::unique_ptr<TClasseParametro>(int)> carregar;
    QStringList identidade;
    /// Columns that the save stamps itself, left out of the comparison.
    QStringList carimbadas = {};
    /// Columns that stay empty, and time columns, which keep no date.
    QStringList vazias = {};
    QStringList horas = {};
};

/// A case whose class looks its row up by a constructor, or by a factory.
template <typename T>
inline ParametroCaso porConstrutor(const char* nome, QStringList identidade) {
    return {nome, [](int) { return std::make_unique<T>(); }, [](int id) { return std::make_unique<T>(id); },
            std::move(identidade)};
}

template <typename T, auto Fabrica>
inline ParametroCaso porFabrica(const char* nome, QStringList identidade) {
    return {nome, [](int) { return std::make_unique<T>(); }, [](int id) { return Fabrica(id); }, std::move(identidade)};
}

inline QVariant identidadeDe(const ParametroCaso& caso, const QString& coluna, int id) {
    return caso.identidade.indexOf(coluna) > 0 ? id + 50 : id;
}

/// A value of the property's type that differs for every column and every seed.
inline QVariant valorSemeado(const PropertyInfo& propriedade, int seed, int index) {
    if (propriedade.carrier == QMetaType::fromType<DateTime>())
        return QVariant::fromValue(DateTime(2026, seed, 1 + index % 28, 10, index % 60, seed));
    switch (propriedade.carrier.id()) {
        case QMetaType::Bool: return (seed + index) % 2 == 0;
        case QMetaType::Double: return seed * 100 + index + 0.25;
        case QMetaType::QString: return QString("S%1-%2").arg(seed).arg(index);
        default: break;
    }
    return seed * 100 + index;
}

/// The value that the case gives a column of the row with that id.
inline QVariant valorDoCaso(const ParametroCaso& caso, const TDadoDAO& dado, int id, int seed, int index) {
    if (caso.identidade.contains(dado.NomeCampo))
        return identidadeDe(caso, dado.NomeCampo, id);
    if (caso.vazias.contains(dado.NomeCampo))
        return 0;
    if (caso.horas.contains(dado.NomeCampo))
        return QVariant::fromValue(DateTime::fromTime(10, index % 60, seed));
    return valorSemeado(*dado.Propriedade, seed, index);
}

inline void semeia(TClasseParametro& objeto, const ParametroCaso& caso, int id, int seed) {
    const auto& dados = objeto.GetDAO().DicionarioDados().Dados();
    for (int index = 0; index < static_cast<int>(dados.size()); ++index) {
        const TDadoDAO& dado = dados[index];
        objeto.SetPropertyValue(*dado.Propriedade, valorDoCaso(caso, dado, id, seed, index));
    }
}

/// The columns whose loaded value differs from the seeded one, as "COLUNA: lido != esperado".
inline QStringList diferencas(TClasseParametro& objeto, const ParametroCaso& caso, int id, int seed) {
    QStringList diferentes;
    const auto& dados = objeto.GetDAO().DicionarioDados().Dados();
    for (int index = 0; index < static_cast<int>(dados.size()); ++index) {
        const TDadoDAO& dado = dados[index];
        if (caso.carimbadas.contains(dado.NomeCampo))
            continue;
        const QVariant esperado = valorDoCaso(caso, dado, id, seed, index);
        const QVariant lido = objeto.GetPropertyValue(*dado.Propriedade);
        const bool igual = dado.Propriedade->carrier == QMetaType::fromType<DateTime>()
                               ? variantToDateTime(lido) == variantToDateTime(esperado)
                               : variantToText(lido) == variantToText(esperado);
        if (!igual)
            diferentes << dado.NomeCampo + ": " + variantToText(lido) + " != " + variantToText(esperado);
    }
    return diferentes;
}

}  // namespace novaprox
