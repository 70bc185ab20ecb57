/*
 * Holds the few parts of the company parameters that need code: the life of the aggregate, the
 * fiscal model of a transport document, the label of the tax table source and the JSON form of the
 * playground section. The JSON operations go by the field table of Info(), so the names in that
 * table are the format of the stored texts. The functions work on their own section alone and read
 * nothing from the aggregate.
 */
#include "business/parametros/UClasseParametros.h"

#include "platform/reflection/FieldJson.h"
#include "platform/text/Json.h"

namespace novaprox {

TParametros::TParametros() = default;
// The members are freed in reverse order of declaration, so ParamEntidade goes first and paramAPI
// last.
TParametros::~TParametros() = default;

int TParamCTe::Modelo() const {
    // There is no default label, so a compiler that checks switches over enumerations can point
    // out a new document type that has no model yet.
    switch (tipoCT) {
        case tTpCteOS: return 67;
        case tTpGTVe: return 64;
        case tTpCte:
        case tCtConvencional: break;
    }
    // A number outside the enumeration matches no case and ends here too, as 57.
    return 57;
}

QString TParamImpostoNF::info() const {
    // There is no space before the parenthesis: fonte "Tabela" and chave "12" give "Tabela(12)".
    // With both empty the result is "()", so an empty result cannot serve as the test for missing
    // data.
    return fonte + QLatin1Char('(') + chave + QLatin1Char(')');
}

const ClassInfo& TParamTOY::Info() {
    using C = TParamTOY;
    // No entry carries a TAtributo, because the section has no columns. The JsonKey of
    // fator_bonificacao must stay as it is, or the value in texts already stored would no longer
    // be found. A new field needs an entry here to take part in the JSON.
    static const ClassInfo info = describe<C>("TParamTOY")
                                      .field("id", &C::id)
                                      .field("id_empresa", &C::id_empresa)
                                      .field("id_ponto_comercial", &C::id_ponto_comercial)
                                      .field("tempo_brinc", &C::tempo_brinc)
                                      .field("vlr_brinq_normal", &C::vlr_brinq_normal)
                                      .field("vlr_brinq_fim_semana", &C::vlr_brinq_fim_semana)
                                      .field("tolerancia_inicio_brinc", &C::tolerancia_inicio_brinc)
                                      .field("tolerancia_fim_brinc", &C::tolerancia_fim_brinc)
                                      .field("tempo_frac_brinc", &C::tempo_frac_brinc)
                                      .field("vlr_frac_brinq_normal", &C::vlr_frac_brinq_normal)
                                      .field("vlr_frac_brinq_fim_semana", &C::vlr_frac_brinq_fim_semana)
                                      .field("tempo_festa", &C::tempo_festa)
                                      .field("vlr_brinc_festa_normal", &C::vlr_brinc_festa_normal)
                                      .field("vlr_brinc_festa_fim_semana", &C::vlr_brinc_festa_fim_semana)
                                      .field("tolerancia_inicio_festa", &C::tolerancia_inicio_festa)
                                      .field("tolerancia_fim_festa", &C::tolerancia_fim_festa)
                                      .field("tempo_frac_festa", &C::tempo_frac_festa)
                                      .field("vlr_frac_brinc_festa_normal", &C::vlr_frac_brinc_festa_normal)
                                      .field("vlr_frac_brinc_festa_fim_semana", &C::vlr_frac_brinc_festa_fim_semana)
                                      .field("tipo_concessao_credito", &C::tipo_concessao_credito)
                                      .field("bonifica_festa", &C::bonifica_festa)
                                      .field("base_bonificacao_cliente", &C::base_bonificacao_cliente)
                                      .field("base_bonificacao_avulso", &C::base_bonificacao_avulso)
                                      .field("fator_bonificacao", &C::fator_bonificacao, JsonKey{"ator_bonificacao"})
                                      .field("tipo_codigo_cliente", &C::tipo_codigo_cliente)
                                      .field("nr_periodos_p_credito", &C::nr_periodos_p_credito)
                                      .field("credito_bonus_festa", &C::credito_bonus_festa)
                                      .field("cod_remessa_caixa_adm", &C::cod_remessa_caixa_adm)
                                      .field("cod_despesa_freela", &C::cod_despesa_freela)
                                      .field("cod_receita_brinq", &C::cod_receita_brinq)
                                      .field("cod_receita_festa", &C::cod_receita_festa)
                                      .field("cod_receita_ajste_caixa", &C::cod_receita_ajste_caixa)
                                      .field("cod_TipoPagtoSP", &C::cod_TipoPagtoSP)
                                      .field("cod_conta", &C::cod_conta)
                                      .field("viasImpressaoComp", &C::viasImpressaoComp)
                                      .field("avancoLinhasImp", &C::avancoLinhasImp)
                                      .field("tipoImpressao", &C::tipoImpressao)
                                      .field("dirSync", &C::dirSync)
                                      .field("impressora", &C::impressora)
                                      .field("senhaMestre", &C::senhaMestre)
                                      .field("confirmaComprovante", &C::confirmaComprovante)
                                      .field("idadeMinima", &C::idadeMinima)
                                      .field("idadeMaxima", &C::idadeMaxima)
                                      .field("tempoMaximoMinutos", &C::tempoMaximoMinutos);
    return info;
}

QString TParamTOY::ToJsonString() {
    return toFieldJsonText(*this, Info());
}

std::unique_ptr<TParamTOY> TParamTOY::FromJsonString(const QString& aJsonString) {
    // The caller owns the result. An empty text gives null, so assigning the result to
    // TParametros::paramTOY without a check would empty that member.
    return fromFieldJsonText<TParamTOY>(aJsonString);
}

}  // namespace novaprox
