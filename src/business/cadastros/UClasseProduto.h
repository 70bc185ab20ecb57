#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "core/UConst.h"
#include "platform/reflection/ClassInfo.h"
#include "platform/text/DateTime.h"

namespace novaprox {

/// How a product moves the stock when it is sold or made.
enum TProdutoTipoMov : int { ptmNormal, ptmCompostoVenda, ptmCompostoProducao, ptmProducaoRequisicao, ptmKitDinamico };
/// Whether the scale weighs the product or receives it in its price list.
enum TProdUsoBalanca : int { UsoBalNenhum, UsoBalPesa, UsoBalExporta };
/// The fiscal kind of an item.
enum TTipoItem : int {
    tpiProdRevenda,
    tpiMateriaPrima,
    tpiEmbalagem,
    tpiProdProcesso,
    tpiProdAcabado,
    tpiSubProd,
    tpiProdIntermediario,
    tpiUsoConsumo,
    tpiAtivoImobilizado,
    tpiServico,
    tpiOutrosInsumos,
    tpiOutros,
    tpiComponente,
    tpiProcesso,
    tpiNaoIncluso
};
enum TTipoFornecedor : int { ttfPrincipal, ttfSecundario };
/// The special control of a product, ordinals 0 to 18 as stored; only the controls that this code tests are named.
enum TTipo_Controle_Especial : int {
    TCreSemControle = 0,
    TCreMetrosQuadrados = 4,
    TCreMetroLinear = 6,
    TCreBisote = 15,
    TCreACABAMENTO_Vidros = 16,
    TCreModeloParametrico = 18
};

/// One variant (grid cell) of a product.
class TReferencia : public Reflected {
public:
    static const ClassInfo& Info();

    QString Referencia;
    QString Grade;
    QString SubGrade;
    int IdRef = 0;
    double Preco = 0;
    double Qtdade = 0;
};

/// A lot of a product, with its dates and quantities.
class TLoteProduto : public Reflected {
public:
    static const ClassInfo& Info();
    QString ToJsonString();
    /// Null for an empty text or JSON null; raises ConvertError for any other text that holds no object.
    static std::unique_ptr<TLoteProduto> FromJsonString(const QString& json);

    /// "Ativo" or "Inativo".
    QString GetStrSituacao() const;
    /// Number, dates of manufacture and validity and the quantity available, one a line.
    QString ToString() const;

    int id = 0;
    DateTime emissao;
    QString NrLote;
    DateTime DataValidade;
    DateTime DataFabricacao;
    double QtdLote = 0;
    double QtdDisp = 0;
    double QtdEstoque = 0;
    double PMC = 0;
    QString Responsavel;
    QString CUE;
    /// Not 0: active.
    int status = 0;
};

/// A supplier of a product, with its last purchase.
class TProdutoFornecedor : public Reflected {
public:
    static const ClassInfo& Info();
    QString ToJsonString();
    static std::unique_ptr<TProdutoFornecedor> FromJsonString(const QString& json);

    int IdProduto = 0;
    int idFornecedor = 0;
    QString NomeFornecedor;
    QString CodBarrasFornecedor;
    double VlrUltimaCompra = 0;
    TTipoFornecedor TipoFornecedor = ttfPrincipal;
    int PrazoMedioEntrega = 0;
    int NivelQualidade = 0;
    DateTime DataUltimaCompra;
};

/// A unit of a product and its factor to the base unit.
class TProdutosUnidade : public Reflected {
public:
    static const ClassInfo& Info();

    QString Unidade;
    int TipoFator = 0;
    double Fator = 0;
    TLogico ControlaCUE = tlNao;
};

/// The measures of a product sold by size.
class TProdutoDimensao : public Reflected {
public:
    static const ClassInfo& Info();

    int id = 0;
    double largura = 0;
    double Altura = 0;
    double Profundidade = 0;
    double Comprimento = 0;
    double Expessura = 0;
    double larguraMax = 0;
    double larguraMin = 0;
    double alturaMax = 0;
    double alturaMin = 0;
    double profundidadeMax = 0;
    double profundidadeMin = 0;
};

/// The additional texts of a product.
class TProdAdicional : public Reflected {
public:
    static const ClassInfo& Info();
    QString ToJsonString();
    static std::unique_ptr<TProdAdicional> FromJsonString(const QString& json);

    QString Observacao;
    QString Cuidados;
    QString Caracteristicas;
    QString Densidade;
    QString Concentracao;
};

/// The product that sales and fiscal code fill from their queries and pass around, shared by reference: no table
/// of its own, convertible to and from JSON field by field.
class TProdutos : public Reflected {
public:
    TProdutos();

    static const ClassInfo& Info();
    QString ToJsonString();
    /// Null for an empty text or JSON null; raises ConvertError for any other text that holds no object.
    static std::shared_ptr<TProdutos> FromJsonString(const QString& json);

    /// The lists own what is added. The finders give the first of exactly that text, or null.
    void AddReferencia(std::unique_ptr<TReferencia> item);
    void ClearReferencias();
    TReferencia* GetReferencia(const QString& referencia) const;
    void AddLote(std::unique_ptr<TLoteProduto> item);
    void ClearLotes();
    TLoteProduto* GetLote(const QString& nrLote) const;
    /// The lot valid until the latest date, the first of equal ones; null without lots.
    TLoteProduto* GetUltimoLote() const;

    /// The product has references and none is chosen.
    bool UtilizaReferencia() const;
    /// Bar code, description and unit.
    QString StrInfo() const;
    /// True without a minimum price, or when the value reaches it.
    bool ValidaPrecoMinimo(double valor) const;
    /// The product is sold by measure.
    bool ControlaMetragem() const;
    bool TemComposicaoVidros() const;
    /// Whether the product's line is under the SICOVEM control; false without a line or a connection.
    bool ControlaSicovem() const;

    // Identity
    int IdProduto = 0;
    int IDCadProduto = 0;
    int IdReferencia = 0;
    int IdMarkup = 0;
    int Sequencial = 0;
    int IdCarrinhoCompras = 0;
    int NrRequisicao = 0;
    int ID_Prod_Semelhante = 0;
    int status = 0;
    QString CODIGO_BARRAS;
    QString Codigo_GTIN;
    QString Codigo_Referencia;
    QString Codigo_Site;
    QString CUE;
    TLogico Ignorar_GTIN_NFE = tlNao;

    // Description
    QString DESCRICAO;
    QString DescricaoSecundaria;
    QString Cor;
    QString Tamanho;

    // Units
    QString Unidade;
    QString UnidadeEmbalagem;
    QString RegistroMS;
    std::unique_ptr<TProdutosUnidade> UnidadePadrao;
    std::unique_ptr<TProdutosUnidade> UnidadeTrib;

    // Prices and costs
    double Preco = 0;
    double PrecoOriginal = 0;
    double PrecoPromocional = 0;
    double PrecoMinimo = 0;
    double custo = 0;
    double CustoMedio = 0;
    double CustoPeso = 0;
    double PerComissao = 0;
    DateTime DataAtualizacaoCusto;

    // Stock
    bool AtuaEstoque = false;
    bool ControlaLote = false;
    double QtdadeEstoque = 0;
    double QtdadeEstoqueReserva = 0;
    double QtdadePrevisaoFabricacao = 0;
    double EstoqueMinimo = 0;
    double EstoqueMaximo = 0;
    double Qtd_porCaixa = 0;
    TLogico PermiteFracionarCaixa = tlNao;
    TLogico ctrlEstoque = tlNao;
    TLogico geraInventario = tlNao;
    TLogico ctrlTabPreco = tlNao;
    TProdutoTipoMov TipoMovEstoque = ptmNormal;
    int DiasValidadePadrao = 0;

    // Scale
    TProdUsoBalanca UsoBalanca = UsoBalNenhum;
    bool BalPrecoEtiqueta = false;

    // Taxes
    double AliquotaICMS = 0;
    double AliqPis = 0;
    double AliqCofins = 0;
    double AliqIPI = 0;
    double Red_ICMS = 0;
    double aliqNacFederal = 0;
    double aliqImpFederal = 0;
    double aliqEstadual = 0;
    double aliqMunicipal = 0;
    double VlrMedioBCICMSSTRet = 0;
    double VlrMedioICMSSTRet = 0;
    double PC_Retencao_IRRF = 0;
    double PCREDPRESUMIDO_ICMS = 0;
    QString CST;
    QString CSTEntrada;
    QString CSTPis;
    QString CSTCofins;
    QString CSTIPI;
    QString CSTIPICompra;
    QString ST;
    QString IAT = "A";
    QString Codigo_lc;
    QString codNCM;
    QString codCEST;
    QString CodTabEnqIPI;
    QString CodigoBeneficio_icms;
    QString CodigoBeneficio_ipi;
    QString CCREDPRESUMIDO_ICMS;
    QString Cod_TipoItem;
    QString Tipo_Producao;
    int CSTOrigem = 0;
    int ID_NCM = 0;
    int ID_ST = 0;
    int Tipo_STServico = 0;
    TLogico Tem_Credito_ICMS = tlNao;
    TLogico Tem_Credito_IPI = tlNao;
    bool ComplementoNF = false;
    TTipoItem TipoItem = tpiProdRevenda;

    // Fuel
    QString CodAnp;
    QString DescAnp;
    double PercGLPPetroleo = 0;
    double PercGLPNatural = 0;
    double PercGLPNaturalImportado = 0;
    double PERC_UF_ORIGEM_COMBUSTIVEL = 0;
    double PERC_ADREM_COMBUSTIVEL = 0;
    int COD_IBGE_UF_ORIGEM_COMBUSTIVEL = 0;

    // Weights
    double PesoBruto = 0;
    double PesoLiquido = 0;
    double PesoCubico = 0;
    double PesoEmbalagem = 0;

    // Classification
    int ID_Grupo = 0;
    int ID_Linha = 0;
    int ID_Acab = 0;
    int ID_TipoAcab = 0;
    int ID_SetorDestino = 0;
    int ID_BordaAcab = 0;
    int ID_GrupoTransAcab = 0;
    int ID_GrupoTransDim = 0;
    int ID_Modelo = 0;
    int ID_TipoUso = 0;
    QString Desc_Grupo;
    QString Desc_Linha;
    QString Cod_Acab;
    QString Desc_Acab;
    QString Desc_TipoAcab;
    QString Desc_BordaAcab;
    QString Desc_GrupoTransAcab;
    QString Desc_GrupoTransDim;
    QString Desc_TipoUso;
    TTipo_Controle_Especial Controle_Especial = TCreSemControle;

    // Related objects
    std::vector<std::unique_ptr<TReferencia>> Referencias;
    std::vector<std::unique_ptr<TLoteProduto>> Lotes;
    std::unique_ptr<TProdAdicional> ProdAdicional;
    /// Owned once assigned.
    std::unique_ptr<TProdutoFornecedor> FornecedorPrincipal;
    /// Assigned by the caller, who keeps it.
    TProdutoDimensao* ProdDim = nullptr;
};

}  // namespace novaprox
