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
    std::function<std::unique_ptr<TClasseParametro>()> novo;
    std::function<std::unique_ptr<TClasseParametro>(int)> carregar;
    QStringList identidade;
    /// Columns that the save stamps itself, left out of the comparison.
    QStringList carimbadas = {};
};

inline QVariant identidadeDe(const ParametroCaso& caso, const QString& coluna, int id) {
    return caso.identidade.indexOf(coluna) > 0 ? id + 50 : id;
}

/// A value of the property's type that differs for every column and every seed.
inline QVariant valorSemeado(const PropertyInfo& propriedade, int seed, int index) {
    switch (propriedade.carrier.id()) {
        case QMetaType::Bool: return (seed + index) % 2 == 0;
        case QMetaType::Double: return seed * 100 + index + 0.25;
        case QMetaType::QString: return QString("S%1-%2").arg(seed).arg(index);
        default: break;
    }
    if (propriedade.carrier == QMetaType::fromType<DateTime>())
        return QVariant::fromValue(DateTime(2026, seed, 1 + index % 28, 10, index % 60, seed));
    return seed * 100 + index;
}

inline void semeia(TClasseParametro& objeto, const ParametroCaso& caso, int id, int seed) {
    const auto& dados = objeto.GetDAO().DicionarioDados().Dados();
    for (int index = 0; index < static_cast<int>(dados.size()); ++index) {
        const TDadoDAO& dado = dados[index];
        objeto.SetPropertyValue(*dado.Propriedade, caso.identidade.contains(dado.NomeCampo)
                                                       ? identidadeDe(caso, dado.NomeCampo, id)
                                                       : valorSemeado(*dado.Propriedade, seed, index));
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
        const QVariant esperado = caso.identidade.contains(dado.NomeCampo)
                                      ? identidadeDe(caso, dado.NomeCampo, id)
                                      : valorSemeado(*dado.Propriedade, seed, index);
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
