#include "business/parametros/UClasseParamPCP.h"

#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/cadastros/UClasseProduto.h"
#include "core/TextRoutines.h"
#include "core/USistema.h"
#include "platform/os/Clock.h"

namespace novaprox {

const ClassInfo& TClasseParamPCP::Info() {
    using C = TClasseParamPCP;
    static const ClassInfo info =
        describe<C>("TClasseParamPCP", &TClassePadrao::Info())
            .field("ID_EMPRESA", &C::ID_EMPRESA, TAtributo("ID_EMPRESA", tcrChavePrimaria), TValidacaoVazio())
            .field("PC_LUCRO_VENDA", &C::PC_LUCRO_VENDA, TAtributo("PC_LUCRO_VENDA"))
            .field("TIPO_PRODUCAO", &C::TIPO_PRODUCAO, TAtributo("TIPO_PRODUCAO"))
            .field("DECIMAIS_QTDADE", &C::DECIMAIS_QTDADE, TAtributo("DECIMAIS_QTDADE"))
            .field("DECIMAIS_VALOR", &C::DECIMAIS_VALOR, TAtributo("DECIMAIS_VALOR"))
            .field("TIPO_CONTROLE_PRODUCAO", &C::TIPO_CONTROLE_PRODUCAO, TAtributo("TIPO_CONTROLE_PRODUCAO"))
            .field("ATUALIZA_CUSTO_PRODUTO", &C::ATUALIZA_CUSTO_PRODUTO, TAtributo("ATUALIZA_CUSTO_PRODUTO"))
            .field("CONTROLA_ESTOQUE_MP", &C::CONTROLA_ESTOQUE_MP, TAtributo("CONTROLA_ESTOQUE_MP"))
            .field("QTD_LIMITE_PRODUCAO_DIARIA", &C::QTD_LIMITE_PRODUCAO_DIARIA,
                   TAtributo("QTD_LIMITE_PRODUCAO_DIARIA"))
            .field("CONFIRMA_CONSUMO_MP", &C::CONFIRMA_CONSUMO_MP, TAtributo("CONFIRMA_CONSUMO_MP"))
            .field("AGRUPAR_POR_TIPO_ITEM", &C::AGRUPAR_POR_TIPO_ITEM, TAtributo("AGRUPAR_POR_TIPO_ITEM"))
            .field("AGRUPA_ITENS_PRODUCAO", &C::AGRUPA_ITENS_PRODUCAO, TAtributo("AGRUPA_ITENS_PRODUCAO"))
            .field("APENAS_PRODUTOS_COM_FT", &C::APENAS_PRODUTOS_COM_FT, TAtributo("APENAS_PRODUTOS_COM_FT"))
            .field("UTILIZA_IMPRESSAO_TURNOS", &C::UTILIZA_IMPRESSAO_TURNOS, TAtributo("UTILIZA_IMPRESSAO_TURNOS"))
            .field("TEMPO_TURNO", &C::TEMPO_TURNO, TAtributo("TEMPO_TURNO"))
            .field("NR_LINHAS_OPERACAO_OP", &C::NR_LINHAS_OPERACAO_OP, TAtributo("NR_LINHAS_OPERACAO_OP"))
            .field("TIPO_CALCULO_QUEBRA", &C::TIPO_CALCULO_QUEBRA, TAtributo("TIPO_CALCULO_QUEBRA"))
            .field("METODO_PLANEJAMENTO_OP", &C::METODO_PLANEJAMENTO_OP, TAtributo("METODO_PLANEJAMENTO_OP"))
            .field("PERMITE_AUTO_PROD_SIMPL", &C::PERMITE_AUTO_PROD_SIMPL, TAtributo("PERMITE_AUTO_PROD_SIMPL"))
            .field("CONSUMO_MP_POR_CC", &C::CONSUMO_MP_POR_CC, TAtributo("CONSUMO_MP_POR_CC"))
            .field("ID_OPERACAO_REMESSA_FORA_UF", &C::ID_OPERACAO_REMESSA_FORA_UF,
                   TAtributo("ID_OPERACAO_REMESSA_FORA_UF"))
            .field("ID_OPERACAO_REMESSA_DENTRO_UF", &C::ID_OPERACAO_REMESSA_DENTRO_UF,
                   TAtributo("ID_OPERACAO_REMESSA_DENTRO_UF"))
            .field("ARQUIVO_OP", &C::ARQUIVO_OP, TAtributo("ARQUIVO_OP"))
            .field("CONTROLA_RESERVA", &C::CONTROLA_RESERVA, TAtributo("CONTROLA_RESERVA"))
            .field("BAIXAR_ESTOQUE_REFUGO", &C::BAIXAR_ESTOQUE_REFUGO, TAtributo("BAIXAR_ESTOQUE_REFUGO"))
            .field("ATUALIZA_CUSTO_INSUMO", &C::ATUALIZA_CUSTO_INSUMO, TAtributo("ATUALIZA_CUSTO_INSUMO"))
            .field("GERA_ETIQUETAS_OP", &C::GERA_ETIQUETAS_OP, TAtributo("GERA_ETIQUETAS_OP"))
            .field("TIPO_CUSTO_FICHA_TECNICA", &C::TIPO_CUSTO_FICHA_TECNICA, TAtributo("TIPO_CUSTO_FICHA_TECNICA"))
            .field("OPERADOR", &C::OPERADOR, TAtributo("OPERADOR"))
            .field("DT_HR_ATUALIZACAO", &C::DT_HR_ATUALIZACAO, TAtributo("DT_HR_ATUALIZACAO"))
            .getter("maskQtdade", &C::maskQtdade)
            .getter("maskValor", &C::maskValor);
    return info;
}

TClasseParamPCP::TClasseParamPCP() : TClasseParametro(Info(), {"ID_EMPRESA"}) {
    ID_EMPRESA = loggedInCompanyId();
}

TClasseParamPCP::TClasseParamPCP(int id) : TClasseParamPCP() {
    Localizar({id}, {"ID_EMPRESA"});
}

std::shared_ptr<TClassePadraoDAO> TClasseParamPCP::GetInstanceDAO() {
    return std::make_shared<TDAOParamPCP>();
}

void TClasseParamPCP::BeforeSalvar() {
    if (ID_EMPRESA == 0 && Sistema)
        ID_EMPRESA = Sistema->_CodigoEmpresaLogada;
    DT_HR_ATUALIZACAO = now();
    OPERADOR = loggedInUserLogin();
}

QString TClasseParamPCP::maskQtdade() const {
    return GetMascaraDecimais(DECIMAIS_QTDADE);
}

QString TClasseParamPCP::maskValor() const {
    return GetMascaraDecimais(DECIMAIS_VALOR);
}

double TClasseParamPCP::ObterCustoMateriaPrima(double ACusto, double ACustoMedio) const {
    if (TIPO_CUSTO_FICHA_TECNICA == tcftCusto)
        return ACusto > 0 ? ACusto : (ACustoMedio > 0 ? ACustoMedio : ACusto);
    return ACustoMedio > 0 ? ACustoMedio : (ACusto > 0 ? ACusto : ACustoMedio);
}

double TClasseParamPCP::ObterCustoMateriaPrima(const Reflected* AProduto) const {
    const auto* produto = dynamic_cast<const TProdutos*>(AProduto);
    return produto ? ObterCustoMateriaPrima(produto->custo, produto->CustoMedio) : 0;
}

std::vector<TOpcaoComboBox> TClasseParamPCP::GetListDecimais() {
    return {{"Inteiro", "0"},           {"01 Casa decimal", "1"},   {"02 Casas decimais", "2"},
            {"03 Casas decimais", "3"}, {"04 Casas decimais", "4"}, {"05 Casas decimais", "5"},
            {"06 Casas decimais", "6"}, {"07 Casas decimais", "7"}, {"08 Casas decimais", "8"},
            {"09 Casas decimais", "9"}, {"10 Casas decimais", "10"}};
}

std::vector<TOpcaoComboBox> TClasseParamPCP::GetListTipoProducao() {
    return {{"Por peça", "1"}, {"Por Volume/Caixa", "2"}};
}

std::vector<TOpcaoComboBox> TClasseParamPCP::GetListTipoControleProducao() {
    return {{"Por Qtd Total", "0"}, {"Por Operação", "1"}, {"Por Processo", "2"}, {"Simplificada", "3"}};
}

std::vector<TOpcaoComboBox> TClasseParamPCP::GetListTipoQuebra() {
    return {{"Cima para baixo", "1"}, {"Baixo para cima", "2"}};
}

std::vector<TOpcaoComboBox> TClasseParamPCP::GetListMetodoPlanejamentoProd() {
    return {{"Por Pedido de Venda", "1"}, {"Por Contrato", "2"}};
}

std::vector<TOpcaoComboBox> TClasseParamPCP::GetListTipoCustoFichaTecnica() {
    return {{"Custo Medio", "0"}, {"Custo", "1"}};
}

}  // namespace novaprox
