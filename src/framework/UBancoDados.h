#pragma once

#include "framework/UBancoDados.Core.h"
#include "platform/text/DateTime.h"

namespace novaprox {

namespace catalogue {
struct TableRow;
}

/// A register table of the catalogue: its description and its checks come from one row of the catalogue's table.
class TTabelaCatalogo : public TTabelaGenerica {
public:
    /// Each failed check in order: the standard one, or a text that must not be blank once trimmed.
    std::optional<QStringList> ValidaCadastro(ClientDataSet& dataset) const override;

protected:
    explicit TTabelaCatalogo(int posicao);

private:
    const catalogue::TableRow& row_;
};

// The register tables. Their members mirror one row's values; the catalogue itself leaves them as they are.

struct TCor : TTabelaCatalogo {
    TCor();
    int ID = 0;
    QString Descricao;
    double Espessura = 0;
};
struct TLinha : TTabelaCatalogo {
    TLinha();
    int ID = 0;
    QString Descricao;
    double Indice = 0;
    bool SincronizarEcommerce = false;
    bool CONTROLA_SICOVEM = false;
    QString Identificador;
};
/// The members of the tables that mirror only a key and a description.
struct TTabelaIdDescricao : TTabelaCatalogo {
    using TTabelaCatalogo::TTabelaCatalogo;
    int ID = 0;
    QString Descricao;
};
struct TAcoesProducao : TTabelaIdDescricao {
    TAcoesProducao();
};
struct TANP : TTabelaCatalogo {
    TANP();
    int ID = 0;
    QString Codigo;
    QString Descricao;
};
struct TCargo : TTabelaIdDescricao {
    TCargo();
};
struct TCategoriaTarefa : TTabelaCatalogo {
    TCategoriaTarefa();
    int ID = 0;
    int Tributavel = 0;
    QString Descricao;
};
struct TCidades : TTabelaCatalogo {
    TCidades();
    int ID = 0;
    QString Cidade;
    QString UF;
    QString Cod_Ibge;
    int Codigo_Tom = 0;
    int DDD = 0;
    DateTime Dt_Hr_Atualizacao;
    QString Codigo_Pais;
};
struct TClassificacaoEntidade : TTabelaIdDescricao {
    TClassificacaoEntidade();
};
struct TClassificacaoPedido : TTabelaCatalogo {
    TClassificacaoPedido();
    int ID = 0;
    QString Descricao;
    int Identificacao = 0;
    int IdTipoOperacao = 0;
    int IdHistorico = 0;
    int TipoUso = 0;
    TCase ExibeCtrlCarga;
    int UtilizaFlex = 0;
    int VISIVEL_GRAFICO = 0;
};
struct TTipoRequisicaoEstoque : TTabelaCatalogo {
    TTipoRequisicaoEstoque();
    int ID = 0;
    QString Descricao;
    int IdTipoOperacao = 0;
    int TipoUso = 0;
};
struct TModeloDocFiscal : TTabelaCatalogo {
    TModeloDocFiscal();
    QString CodModelo;
    QString Descricao;
    int TipoUso = 0;
};
struct TTipoOperacao : TTabelaIdDescricao {
    TTipoOperacao();
};
struct THistoricoFinanceiro : TTabelaIdDescricao {
    THistoricoFinanceiro();
};
struct TClassificacaoTarefa : TTabelaIdDescricao {
    TClassificacaoTarefa();
};
struct TDepartamento : TTabelaCatalogo {
    TDepartamento();
    int ID = 0;
    QString Descricao;
    QString NomeImpressora;
    int IdxIpressora = 0;
    int TipoIpressora = 0;
};
struct TPais : TTabelaCatalogo {
    TPais();
    QString CodBacen;
    QString Nome;
    QString Sigla;
};
struct TTipoMovel : TTabelaIdDescricao {
    TTipoMovel();
};
struct TTipoComponente : TTabelaIdDescricao {
    TTipoComponente();
};
struct TRamoAtividade : TTabelaIdDescricao {
    TRamoAtividade();
};
struct TUnidadeMedida : TTabelaCatalogo {
    TUnidadeMedida();
    int Sigla = 0;
    QString Descricao;
};
struct TMarca : TTabelaIdDescricao {
    TMarca();
};
struct TModelo : TTabelaCatalogo {
    TModelo();
    int ID = 0;
    QString Descricao;
    int ID_Marca = 0;
};
struct TGrade : TTabelaIdDescricao {
    TGrade();
};
struct TSubGrade : TTabelaCatalogo {
    TSubGrade();
    int ID = 0;
    QString Descricao;
    int ID_Grade = 0;
};
struct TSetorCC : TTabelaCatalogo {
    TSetorCC();
    int ID = 0;
    QString Descricao;
    int Tipo = 0;
    int Situacao = 0;
};
struct TEnderecoEstoque : TTabelaIdDescricao {
    TEnderecoEstoque();
};
struct TLocalEstoque : TTabelaIdDescricao {
    TLocalEstoque();
};
struct TFabricante : TTabelaIdDescricao {
    TFabricante();
};
struct TTipoAcabamento : TTabelaIdDescricao {
    TTipoAcabamento();
};
struct TBordaAcabamento : TTabelaIdDescricao {
    TBordaAcabamento();
};
struct TSetorDestino : TTabelaCatalogo {
    TSetorDestino();
    int ID = 0;
    QString Descricao;
    int Ordem = 0;
    int QtdOperadores = 0;
    double CustoTotal = 0;
    QString Abreviatura;
    int ProjetoDia = 0;
    int ProjetoStatus = 0;
    int Ativo = 0;
    int ProximoStatus = 0;
};
struct TTipoUso : TTabelaIdDescricao {
    TTipoUso();
};
struct TTipoAmbiente : TTabelaIdDescricao {
    TTipoAmbiente();
};
struct TSitProjeto : TTabelaIdDescricao {
    TSitProjeto();
};
struct TSitComProjeto : TTabelaIdDescricao {
    TSitComProjeto();
};
struct TCEST : TTabelaCatalogo {
    TCEST();
    int ID = 0;
    QString Codigo;
    QString Descricao;
    QString NCM_SH;
};
struct TGrupoTransAcab : TTabelaIdDescricao {
    TGrupoTransAcab();
};
struct TGrupoTransDim : TTabelaIdDescricao {
    TGrupoTransDim();
};
struct TCanalProspeccao : TTabelaIdDescricao {
    TCanalProspeccao();
};
struct TItemNaoIncluso : TTabelaIdDescricao {
    TItemNaoIncluso();
};
struct TDescricaoTecnica : TTabelaCatalogo {
    TDescricaoTecnica();
    int ID = 0;
    QString Tipo;
    QString Descricao;
};
struct TNatOperacao : TTabelaCatalogo {
    TNatOperacao();
};
struct TComplemento : TTabelaIdDescricao {
    TComplemento();
};
struct TBalancaSetor : TTabelaIdDescricao {
    TBalancaSetor();
};
struct TBalancaReceita : TTabelaCatalogo {
    TBalancaReceita();
    int ID = 0;
    QString Descricao;
    QString Obs;
};
struct TBalancaTara : TTabelaCatalogo {
    TBalancaTara();
    int ID = 0;
    QString Descricao;
    double Valor = 0;
};
struct TTAB_RECEITA_GNR : TTabelaCatalogo {
    TTAB_RECEITA_GNR();
    QString Codigo;
    QString Descricao;
};
struct TRota : TTabelaCatalogo {
    TRota();
    int ID = 0;
    QString Descricao;
    QString InfoAdicional;
    double taxa = 0;
};
/// The intermediaries are rows of the entity table.
struct TIntermediador : TTabelaIdDescricao {
    TIntermediador();
};

/// The catalogue of the simple register tables. Building it touches no database.
class TBancoDados {
public:
    TBancoDados();
    ~TBancoDados();
    TBancoDados(const TBancoDados&) = delete;
    TBancoDados& operator=(const TBancoDados&) = delete;

    /// The database of the tables' queries: the main connection's utility object, which the application context
    /// sets. Not owned; without it, or without a valid connection, no query is made.
    TDbUtil* DBUtil = nullptr;

    /// The 49 tables, in the catalogue's order.
    std::vector<std::unique_ptr<TTabelaGenerica>> Tabelas;

    int TabelasCount() const { return static_cast<int>(Tabelas.size()); }
    /// Raises for a position outside the list.
    TTabelaGenerica& GetTabela(int indice) const;
    /// The last table of exactly that name; null when there is none.
    TTabelaGenerica* GetTabela(const QString& nome) const;
    /// The MD5 of the table's name.
    QString GetFlag(const TTabelaGenerica& tabela) const;

    // The tables again, by class; they belong to Tabelas.
    TLinha* Linha = nullptr;
    TRota* Rota = nullptr;
    TTAB_RECEITA_GNR* TabReceitaGNR = nullptr;
    TTipoUso* TipoUso = nullptr;
    TCor* Cor = nullptr;
    TAcoesProducao* AcoesProducao = nullptr;
    TANP* ANP = nullptr;
    TCargo* Cargo = nullptr;
    TCategoriaTarefa* CategoriaTarefa = nullptr;
    TCidades* Cidade = nullptr;
    TClassificacaoEntidade* ClassificacaoEntidade = nullptr;
    TClassificacaoPedido* ClassificacaoPedido = nullptr;
    TTipoRequisicaoEstoque* TipoRequisicaoEstoque = nullptr;
    TModeloDocFiscal* ModeloDocFiscal = nullptr;
    TTipoOperacao* TipoOperacao = nullptr;
    THistoricoFinanceiro* HistoricoFinanceiro = nullptr;
    TClassificacaoTarefa* ClassificacaoTarefa = nullptr;
    TDepartamento* Departamento = nullptr;
    TPais* Pais = nullptr;
    TTipoMovel* TipoMovel = nullptr;
    TTipoComponente* TipoComponente = nullptr;
    TRamoAtividade* RamoAtividade = nullptr;
    TUnidadeMedida* UnidadeMedida = nullptr;
    TMarca* Marca = nullptr;
    TModelo* Modelo = nullptr;
    TGrade* Grade = nullptr;
    TSubGrade* SubGrade = nullptr;
    TEnderecoEstoque* EnderecoEstoque = nullptr;
    TLocalEstoque* LocalEstoque = nullptr;
    TFabricante* Fabricante = nullptr;
    TBordaAcabamento* BordaAcabamento = nullptr;
    TSetorDestino* SetorDestino = nullptr;
    TTipoAmbiente* TipoAmbiente = nullptr;
    TTipoAcabamento* TipoAcabamento = nullptr;
    TSitProjeto* SitProjeto = nullptr;
    TSitComProjeto* SitComProjeto = nullptr;
    TGrupoTransAcab* GrpTrAcab = nullptr;
    TGrupoTransDim* GrpTrDim = nullptr;
    TCEST* CEST = nullptr;
    TCanalProspeccao* CanalProspeccao = nullptr;
    TItemNaoIncluso* ItemNaoIncluso = nullptr;
    TDescricaoTecnica* DescricaoTecnica = nullptr;
    TNatOperacao* NatOperacao = nullptr;
    TComplemento* Complemento = nullptr;
    TBalancaSetor* BalancaSetor = nullptr;
    TBalancaReceita* BalancaReceita = nullptr;
    TBalancaTara* BalancaTara = nullptr;
    TIntermediador* Intermediador = nullptr;
    TSetorCC* SetorCC = nullptr;

private:
    template <typename T>
    T* add();
};

}  // namespace novaprox
