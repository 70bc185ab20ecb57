#pragma once

#include "business/parametros/UClasseParametro.h"
#include "platform/fiscal/FiscalOptions.h"
#include "platform/text/DateTime.h"

namespace novaprox {

/// The company's production planning settings (table TPARAM_PCP).
class TClasseParamPCP : public TClasseParametro {
public:
    /// Belongs to the logged-in company, if any.
    TClasseParamPCP();
    explicit TClasseParamPCP(int id);

    // The choices of the settings screen, as description and value.
    static std::vector<TOpcaoComboBox> GetListDecimais();
    static std::vector<TOpcaoComboBox> GetListTipoProducao();
    static std::vector<TOpcaoComboBox> GetListTipoControleProducao();
    static std::vector<TOpcaoComboBox> GetListTipoQuebra();
    static std::vector<TOpcaoComboBox> GetListMetodoPlanejamentoProd();
    static std::vector<TOpcaoComboBox> GetListTipoCustoFichaTecnica();
    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// Fills an empty company with the logged-in one and stamps the time and the user.
    void BeforeSalvar() override;
    /// The display masks of DECIMAIS_QTDADE and DECIMAIS_VALOR.
    QString maskQtdade() const;
    QString maskValor() const;
    /// The raw-material cost that TIPO_CUSTO_FICHA_TECNICA prefers, falling back to the other one when it is 0.
    double ObterCustoMateriaPrima(double ACusto, double ACustoMedio) const;
    /// The same choice over a product's cost and average cost; 0 for anything that is not a product.
    double ObterCustoMateriaPrima(const Reflected* AProduto) const;

    int ID_EMPRESA = 0;
    bool PC_LUCRO_VENDA = false;
    TTipoProducaoPCP TIPO_PRODUCAO = PCP_Prod_NI;
    int DECIMAIS_QTDADE = 0;
    int DECIMAIS_VALOR = 0;
    TTipoControleProducao TIPO_CONTROLE_PRODUCAO = tcpPorQtd;
    bool ATUALIZA_CUSTO_PRODUTO = false;
    bool CONTROLA_ESTOQUE_MP = false;
    double QTD_LIMITE_PRODUCAO_DIARIA = 0;
    bool CONFIRMA_CONSUMO_MP = false;
    bool AGRUPAR_POR_TIPO_ITEM = false;
    bool AGRUPA_ITENS_PRODUCAO = false;
    bool APENAS_PRODUTOS_COM_FT = false;
    bool UTILIZA_IMPRESSAO_TURNOS = false;
    DateTime TEMPO_TURNO;
    int NR_LINHAS_OPERACAO_OP = 0;
    TTipoQuebraPCP TIPO_CALCULO_QUEBRA = PCP_Quebra_NI;
    TMetodoPlanejamentoProducao METODO_PLANEJAMENTO_OP = tmppNI;
    bool PERMITE_AUTO_PROD_SIMPL = false;
    bool CONSUMO_MP_POR_CC = false;
    int ID_OPERACAO_REMESSA_FORA_UF = 0;
    int ID_OPERACAO_REMESSA_DENTRO_UF = 0;
    QString ARQUIVO_OP;
    bool CONTROLA_RESERVA = false;
    bool BAIXAR_ESTOQUE_REFUGO = false;
    bool ATUALIZA_CUSTO_INSUMO = false;
    bool GERA_ETIQUETAS_OP = false;
    TTipoCustoFichaTecnica TIPO_CUSTO_FICHA_TECNICA = tcftCustoMedio;
    QString OPERADOR;
    DateTime DT_HR_ATUALIZACAO;
};

class TDAOParamPCP : public TClassePadraoDAO {
public:
    TDAOParamPCP() : TClassePadraoDAO(TClasseParamPCP::Info(), "TPARAM_PCP", "ID_EMPRESA") {}
};

}  // namespace novaprox
