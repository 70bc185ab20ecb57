#pragma once

#include <QMap>

#include <functional>

#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"
#include "platform/db/ResultSet.h"
#include "support/TestDatabase.h"
#include "support/Testing.h"

namespace novaprox {

/// Gives each mapped property of the object a value of its own, which differs from the one that any other seed gives
/// and from the property's default: texts of two letters, whole and fractional numbers and days. Booleans and
/// enumerations take the value next to the default for an odd seed and the default for an even one, so that two
/// consecutive seeds differ in every column. `seed` 0 leaves every property at its default.
inline void fillDistinct(Reflected& objeto, const PropertyInfo& propriedade, int seed, int index) {
    const int valor = seed == 0 ? 0 : seed * 100 + index + 1;
    const int tipo = propriedade.type.id();
    QVariant novo;
    if (propriedade.type.flags() & QMetaType::IsEnumeration)
        novo = seed % 2;
    else if (tipo == QMetaType::Bool)
        novo = seed % 2 == 1;
    else if (tipo == QMetaType::Double)
        novo = seed == 0 ? 0.0 : valor + 0.25;
    else if (tipo == QMetaType::QString)
        novo = seed == 0 ? QString() : QString(QChar('A' + valor / 26 % 26)) + QChar('a' + valor % 26);
    else if (propriedade.type == QMetaType::fromType<DateTime>())
        novo = QVariant::fromValue(seed == 0 ? DateTime() : DateTime(2000 + seed, 1, 1).addDays(index));
    else
        novo = valor;
    propriedade.set(objeto, novo);
}

inline void fillDistinct(TClassePadrao& objeto, int seed) {
    const auto& dados = objeto.GetDAO().DicionarioDados().Dados();
    for (std::size_t index = 0; index < dados.size(); ++index)
        fillDistinct(objeto, *dados[index].Propriedade, seed, static_cast<int>(index));
}

/// Each mapped property's value as text, by column.
inline QMap<QString, QString> storedValues(TClassePadrao& objeto) {
    QMap<QString, QString> valores;
    for (const TDadoDAO& dado : objeto.GetDAO().DicionarioDados().Dados())
        valores[dado.NomeCampo] = variantToText(objeto.GetPropertyValue(*dado.Propriedade));
    return valores;
}

/// Saves two rows of T with distinct values in every column, changes the first, and demands that each reloads as it
/// was written and the second stays as it was. A third row saved with every value at its default must hold NULL
/// exactly in the key, the foreign keys and the columns of properties whose name holds "Id". Deleting the first row
/// leaves the second. A class whose constructor stamps values (the time, the logged-in company) gets `esvaziar` to
/// put them back to their defaults on that third row.
template <typename T>
void expectRoundTrip(TestDatabase& db, const std::function<void(T&)>& esvaziar = {}) {
    SCOPED_TRACE(T::Info().name().toStdString());
    const auto carregar = [](int chave) {
        auto objeto = std::make_unique<T>();
        objeto->GetDAO().Buscar(chave, *objeto);
        return objeto;
    };
    const auto salvar = [](int seed, int chave) {
        T objeto;
        fillDistinct(objeto, seed);
        objeto.SetPropertyValue(objeto.GetDAO().GetPropertyChavePrimaria(), chave);
        EXPECT_TRUE(objeto.GetDAO().Salvar(objeto));
        return storedValues(objeto);
    };

    salvar(1, 11);
    const QMap<QString, QString> vizinho = salvar(2, 12);
    const QMap<QString, QString> alterado = salvar(3, 11);
    for (auto coluna = vizinho.begin(); coluna != vizinho.end(); ++coluna)
        EXPECT_NE(coluna.value(), alterado.value(coluna.key())) << coluna.key().toStdString();
    const auto primeiro = carregar(11);
    EXPECT_FALSE(primeiro->IsEmpty);
    EXPECT_EQ(storedValues(*primeiro), alterado);
    EXPECT_EQ(storedValues(*carregar(12)), vizinho);
    EXPECT_TRUE(primeiro->GetDAO().Excluir(*primeiro));
    EXPECT_TRUE(carregar(11)->IsEmpty);
    EXPECT_EQ(storedValues(*carregar(12)), vizinho);

    T vazio;
    if (esvaziar)
        esvaziar(vazio);
    vazio.SetPropertyValue(vazio.GetDAO().GetPropertyChavePrimaria(), 13);
    ASSERT_TRUE(vazio.GetDAO().Salvar(vazio));
    const QString tabela = vazio.GetDAO().NomeTabela;
    const ResultSet linha = db.execute("SELECT * FROM " + tabela + " WHERE " + vazio.GetDAO().ChavePrimaria + " = 13");
    ASSERT_EQ(linha.rows.size(), 1u);
    for (std::size_t coluna = 0; coluna < linha.columns.size(); ++coluna) {
        const TDadoDAO* dado = vazio.GetDAO().DicionarioDados().GetDado(linha.columns[coluna].name);
        if (!dado || dado->TipoConstraint == tcrChavePrimaria)
            continue;
        const bool anulavel = dado->NomePropriedade.contains("Id") || dado->TipoConstraint == tcrChaveEstrangeira;
        const bool texto = dado->Propriedade->type.id() == QMetaType::QString;
        const bool data = dado->Propriedade->type == QMetaType::fromType<DateTime>();
        if (anulavel || data) {
            EXPECT_TRUE(isNull(linha.rows[0][coluna])) << dado->NomeCampo.toStdString();
        } else if (!texto) {
            EXPECT_FALSE(isNull(linha.rows[0][coluna])) << dado->NomeCampo.toStdString();
        }
    }
}

}  // namespace novaprox
