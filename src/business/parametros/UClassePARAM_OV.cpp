/*
 * Maps one company's sales quote settings to their columns and loads them by company number.
 * Info() holds the mapping shared by the object and its DAO, and the constructor adds only the
 * lookup to the defaults, with no derived values and no write.
 */
#include "business/parametros/UClassePARAM_OV.h"

namespace novaprox {

// The column text is independent of the member name: diasValidade is stored as DIAS_VALIDADE, so a
// member can be renamed without touching the table. The description is created on the first call
// and then reused.
const ClassInfo& TClassePARAM_OV::Info() {
    using C = TClassePARAM_OV;
    static const ClassInfo info =
        describe<C>("TClassePARAM_OV", &TClassePadrao::Info())
            .field("ID_EMPRESA", &C::ID_EMPRESA, TAtributo("ID_EMPRESA"))
            .field("idTipoPagto", &C::idTipoPagto, TAtributo("ID_TIPO_PAGTO"))
            .field("idCondPagto", &C::idCondPagto, TAtributo("ID_COND_PAGTO"))
            .field("idTabPreco", &C::idTabPreco, TAtributo("ID_TAB_PRECO"))
            .field("diasValidade", &C::diasValidade, TAtributo("DIAS_VALIDADE"))
            .field("tipoImpressao", &C::tipoImpressao, TAtributo("TIPO_IMPRESSAO"))
            .field("tamanhoImpressao", &C::tamanhoImpressao, TAtributo("TAMANHO_IMPRESSAO"))
            .field("obsFixa", &C::obsFixa, TAtributo("OBS_FIXA"))
            .field("arqOrcamentoVenda", &C::arqOrcamentoVenda, TAtributo("ARQ_ORCAMENTO_VENDA"))
            .field("APOS_SALVAR", &C::APOS_SALVAR, TAtributo("APOS_SALVAR"))
            .field("rodapeImpressao", &C::rodapeImpressao, TAtributo("RODAPE_IMPRESSAO"))
            .field("habilitaFaturamentoParcial", &C::habilitaFaturamentoParcial,
                   TAtributo("HABILITA_FATURAMENTO_PARCIAL"))
            .field("periodoExibicao", &C::periodoExibicao, TAtributo("PERIODO_EXIBICAO"))
            .field("imprimirNCM", &C::imprimirNCM, TAtributo("IMPRIMIR_NCM"))
            .field("controlaImpostos", &C::controlaImpostos, TAtributo("CONTROLA_IMPOSTOS"))
            .field("idTipoOperacaoPadrao", &C::idTipoOperacaoPadrao, TAtributo("ID_TIPO_OPERACAO_PADRAO"))
            .field("imprimeInfoCondPagto", &C::imprimeInfoCondPagto, TAtributo("IMPRIME_INFO_COND_PAGTO"))
            .field("HAB_EDT_DESCRICAO_ITEM", &C::HAB_EDT_DESCRICAO_ITEM, TAtributo("HAB_EDT_DESCRICAO_ITEM"))
            .field("ATIVAR_VENDA_RAPIDA", &C::ATIVAR_VENDA_RAPIDA, TAtributo("ATIVAR_VENDA_RAPIDA"));
    return info;
}

// The defaults are set by the delegated constructor before the lookup. ID_EMPRESA is not assigned
// here, so it holds what the lookup leaves in it.
TClassePARAM_OV::TClassePARAM_OV(int idEmpresa) : TClassePARAM_OV() {
    Localizar({idEmpresa}, {"ID_EMPRESA"});
}

std::shared_ptr<TClassePadraoDAO> TClassePARAM_OV::GetInstanceDAO() {
    return std::make_shared<TDAOClassePARAM_OV>();
}

}  // namespace novaprox
