/*
 * Runs a typed password through a chain of character substitutions whose alphabets come from the
 * deployment settings. All four are read and checked for length before the first character is
 * replaced.
 */
#include "business/acesso/UFuncoes.Criptografia.h"

#include <array>

#include "core/DeploymentSettings.h"

namespace novaprox {
namespace {

// Equal lengths are what make a position found in one alphabet a valid index into the next.
constexpr qsizetype kAlphabetLength = 64;

QString alphabetSetting(const DeploymentSetting& setting) {
    QString texto = setting.required();
    if (texto.size() != kAlphabetLength)
        throw Exception(QString("A configuração %1 de %2 deve ter %3 caracteres, e tem %4.")
                            .arg(setting.name, deployment::kFileName)
                            .arg(kAlphabetLength)
                            .arg(texto.size()));
    return texto;
}

/// Each character of `texto` found in `de` becomes the character at its first place in `para`.
QString replaceText(const QString& texto, const QString& de, const QString& para) {
    QString resultado;
    resultado.reserve(texto.size());
    for (const QChar caractere : texto) {
        // With de "abc" and para "xyz", "cab!" becomes "zxy": the "!" has no position and is left
        // out.
        const qsizetype posicao = de.indexOf(caractere);
        if (posicao >= 0)
            resultado += para[posicao];
    }
    return resultado;
}

}  // namespace

QString CodificaSenha(const QString& texto) {
    const std::array<QString, 4> alfabetos{
        alphabetSetting(deployment::AlfabetoSenha), alphabetSetting(deployment::SubstituicaoSenha1),
        alphabetSetting(deployment::SubstituicaoSenha2), alphabetSetting(deployment::SubstituicaoSenha3)};
    QString resultado = texto;
    // Stops one short of the end, as the last alphabet is a target and no source: 0 to 1, 1 to 2,
    // 2 to 3.
    for (std::size_t passo = 0; passo + 1 < alfabetos.size(); ++passo)
        resultado = replaceText(resultado, alfabetos[passo], alfabetos[passo + 1]);
    return resultado;
}

}  // namespace novaprox
