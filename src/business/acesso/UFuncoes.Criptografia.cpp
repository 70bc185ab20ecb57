#include "business/acesso/UFuncoes.Criptografia.h"

#include <array>

#include "core/DeploymentSettings.h"

namespace novaprox {
namespace {

constexpr qsizetype kTamanhoAlfabeto = 64;

QString alfabeto(const DeploymentSetting& setting) {
    QString texto = setting.required();
    if (texto.size() != kTamanhoAlfabeto)
        throw Exception(QString("A configuração %1 de %2 deve ter %3 caracteres, e tem %4.")
                            .arg(setting.name, deployment::kFileName)
                            .arg(kTamanhoAlfabeto)
                            .arg(texto.size()));
    return texto;
}

/// Each character of `texto` found in `de` becomes the character at its first place in `para`.
QString substituir(const QString& texto, const QString& de, const QString& para) {
    QString resultado;
    resultado.reserve(texto.size());
    for (const QChar caractere : texto) {
        const qsizetype posicao = de.indexOf(caractere);
        if (posicao >= 0)
            resultado += para[posicao];
    }
    return resultado;
}

}  // namespace

QString CodificaSenha(const QString& texto) {
    const std::array<QString, 4> alfabetos{
        alfabeto(deployment::AlfabetoSenha), alfabeto(deployment::SubstituicaoSenha1),
        alfabeto(deployment::SubstituicaoSenha2), alfabeto(deployment::SubstituicaoSenha3)};
    QString resultado = texto;
    for (std::size_t passo = 0; passo + 1 < alfabetos.size(); ++passo)
        resultado = substituir(resultado, alfabetos[passo], alfabetos[passo + 1]);
    return resultado;
}

}  // namespace novaprox
