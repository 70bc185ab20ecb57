#pragma once

#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"

namespace novaprox {

/// One component (part, finish or measure) of the composition of a document line (table TITEM_COMPOSICAO), and the
/// operations that delete a line's composition or copy a pre-sale line's composition to an order or invoice line.
class TClasseITEM_COMPOSICAO : public TClassePadrao {
public:
    TClasseITEM_COMPOSICAO() : TClassePadrao(Info()) {}
    explicit TClasseITEM_COMPOSICAO(int id);
    /// The first component of that quote line.
    static std::unique_ptr<TClasseITEM_COMPOSICAO> CreatebyIdItemOrcamento(int idItem);

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// Stamps the time and the logged-in user, and gives the row a UUID when it has none.
    void BeforeSalvar() override;

    /// Each deletes the composition of one line; an id of 0 or less does nothing. Database errors are raised.
    static void DeleteFromItemOrcamento(int idItemOrcamento);
    static void DeleteFromItemPreVenda(int idItemPreVenda);
    static void DeleteFromItemPED(int idItemPED);
    static void DeleteFromItemEmissaoNF(int idItemEmissaoNF);
    /// Each replaces the composition of the target line with a copy of the pre-sale line's, under new keys, the
    /// target's line and document, the current time and the logged-in user, in one transaction. Nothing happens
    /// unless both ids are above 0; database errors are raised with nothing changed.
    static void ClonarItemDAVParaItemEmissaoNF(int idItemPreVenda, int idItemEmissaoNF);
    static void ClonarItemDAVParaItemPED(int idItemPreVenda, int idItemPEDI);

    // Keys
    int ID = 0;
    int ID_DAV_PRE_VENDA = 0;
    int ID_DAV_PRE_VENDAI = 0;
    int ID_ORCAMENTO_VENDA = 0;
    int ID_ORCAMENTO_VENDAI = 0;
    int ID_PED = 0;
    int ID_PEDI = 0;
    int ID_EMISSAO_NF = 0;
    int ID_EMISSAO_NFI = 0;
    int ID_COR = 0;
    int ID_PRODUTO = 0;
    int ID_ACABAMENTO = 0;
    int ID_TIPO_ACABAMENTO = 0;
    int ID_BORDA_ACABAMENTO = 0;
    int ID_AGREGADO = 0;
    int ID_ACAB_INS = 0;
    int ID_SETOR_DESTINO = 0;
    // Product
    QString CODIGO_PRODUTO;
    QString DESC_PRODUTO;
    QString UNIDADE;
    double QTDADE = 0;
    double VLR_UNIT = 0;
    double VLR_TOTAL = 0;
    // Measures
    double LARGURA = 0;
    double COMPRIMENTO = 0;
    double ESPESSURA = 0;
    double PROFUNDIDADE = 0;
    double ALTURA = 0;
    double QTD_FT = 0;
    double QTD_PECAS = 0;
    // Tree
    int NIVEL = 0;
    int RAIZ = 0;
    // Texts
    QString DESC_LINHA;
    QString DESC_GRUPO;
    QString DESC_COR;
    QString ACAB;
    QString TIPO_ACAB;
    QString BORDA_ACAB;
    QString CONDICAO;
    QString TEXTO;
    QString COD_ACAB;
    QString ACAB_INS;
    QString SETOR_DESTINO;
    QString CONTROLE_ESPECIAL;
    QString SUB_TIPO;
    // Values
    double CUSTO = 0;
    double VLR_VENDA = 0;
    double VLR_VENDA_PARCIAL = 0;
    // State
    int FLAG_DEL = 0;
    int SITUACAO = 0;
    TTipoModeloComponente TIPO = tmcMaterial;
    // Stamps
    DateTime DT_HR_ATUALIZACAO;
    QString OPERADOR;
    QString UUID;
};

class TDAOClasseITEM_COMPOSICAO : public TClassePadraoDAO {
public:
    TDAOClasseITEM_COMPOSICAO()
        : TClassePadraoDAO(TClasseITEM_COMPOSICAO::Info(), "TITEM_COMPOSICAO", "ID", "GEN_ITEM_COMPOSICAO") {}
};

}  // namespace novaprox
