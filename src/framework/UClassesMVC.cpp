#include "framework/UClassesMVC.h"

#include "core/Validation.h"
#include "core/ValueRoutines.h"
#include "dictionary/UDmDicDataSet.h"
#include "platform/Exception.h"
#include "platform/reflection/ClassInfo.h"

namespace novaprox {
namespace {

QString boundText(const QVariant& value, const char* whenEmpty) {
    return isNull(value) ? QString(whenEmpty) : variantToText(value);
}

/// Orders a value against the bound; unordered when either cannot be compared.
std::partial_ordering againstBound(const QVariant& value, const QVariant& bound) {
    try {
        return compareVariants(value, bound);
    } catch (const ConvertError&) {
        return std::partial_ordering::unordered;
    }
}

}  // namespace

QString TAtributo::GetApelido() const {
    if (!Apelido.trimmed().isEmpty())
        return Apelido;
    return DmDicDataSet().GetDisplayLabel(NomeCampo);
}

const QString& TValidacao::GetMensagem() {
    if (!Mensagem.trimmed().isEmpty())
        return Mensagem;
    switch (TipoValidacao) {
        case ttvVazio: Mensagem = "Por favor, preencha o campo %s."; break;
        case ttvTextoMenor: Mensagem = "O campo %s deve ter no mínimo " + boundText(Valor, "N") + " caracteres."; break;
        case ttvEmail:
            Mensagem =
                "e-mail informado não é válido!\r\nValide o endereço de e-mail verificando seu formato e tente "
                "novamente.\r\nex: \"contato@empresa.com.br\"";
            break;
        case ttvNumeroMenor: Mensagem = "O valor de %s deve ser menor que " + boundText(Valor, "0") + "."; break;
        case ttvNumeroMaior: Mensagem = "O valor de %s deve ser maior que " + boundText(Valor, "0") + "."; break;
        case ttvNumeroMaiorIgual:
            Mensagem = "O valor de %s deve ser maior ou igual à " + boundText(Valor, "0") + ".";
            break;
        case ttvNumeroMenorIgual:
            Mensagem = "O valor de %s deve ser menor ou igual à " + boundText(Valor, "0") + ".";
            break;
        case ttvUnico: break;
    }
    return Mensagem;
}

bool TValidacao::Validar() const {
    return FuncaoValidacao ? FuncaoValidacao() : true;
}

bool TValidacao::Validar(const QVariant& value) const {
    switch (TipoValidacao) {
        case ttvVazio: return !VariantVazio(value);
        case ttvEmail: return ValidaEmail(variantToText(value), false);
        // A text passes from the bound upwards, as the rule's message asks.
        case ttvTextoMenor: return std::is_gteq(againstBound(QVariant(variantToText(value).size()), Valor));
        case ttvNumeroMenor: return std::is_lt(againstBound(value, Valor));
        case ttvNumeroMaior: return std::is_gt(againstBound(value, Valor));
        case ttvNumeroMaiorIgual: return std::is_gteq(againstBound(value, Valor));
        case ttvNumeroMenorIgual: return std::is_lteq(againstBound(value, Valor));
        // Uniqueness needs the database, which a rule cannot reach.
        case ttvUnico: return true;
    }
    return true;
}

TMensagemValidacao::TMensagemValidacao(QString mensagem, const PropertyInfo* propriedade)
    : Mensagem(std::move(mensagem)), PropriedadeOrigem(propriedade) {
    if (propriedade)
        NomeProp = propriedade->name;
}

TNomePropriedade::TNomePropriedade(const QString& nome) : Nome(nome), NomePrefixo(nome) {
    const qsizetype point = nome.indexOf(u'.');
    if (point >= 0) {
        NomePrefixo = nome.left(point);
        NomeSufixo = nome.mid(point + 1);
        IsSubClasse = true;
    }
}

}  // namespace novaprox
