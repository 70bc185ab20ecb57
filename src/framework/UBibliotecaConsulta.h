#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "core/UConst.h"
#include "framework/lookups/UClasseParametrosSQL.h"

namespace novaprox {

class ClientDataSet;

/// The SQL expressions that a lookup field may read in place of its plain column; each holds the complete text.

/// A CASE that turns a code into a text.
struct TCampoCase {
    QString StrCase;
};
/// A CAST, a concatenation, a formatted-name sub-select or a CASE.
struct TCampoCast {
    QString StrCast;
};
struct TCampoSubstring {
    QString StrSubstring;
};
/// Arithmetic over aggregate sub-selects.
struct TCamposAgregado {
    QString StrAgregado;
};

/// One field of a lookup: the column or expression that it reads, and how the user sees it.
class TCampoConsulta {
public:
    TCampoConsulta(QString tabela, QString campo, QString dLabel, TTipoDado tipoDado, QString apelido = {});

    /// The table or alias of the screen's statement that qualifies the column.
    QString nomeTabela;
    /// The column; for a field with an expression, the name under which its value is read.
    QString nomeCampo;
    QString displayLabel;
    /// The output name; empty when it is nomeCampo.
    QString apelido;
    /// At most one of the four is set.
    std::unique_ptr<TCampoCase> campoCase;
    std::unique_ptr<TCampoCast> campoCast;
    std::unique_ptr<TCampoSubstring> campoSubstring;
    std::unique_ptr<TCamposAgregado> camposAgregado;
    TTipoDado tipoDado;
};

/// One lookup definition: the fields that a search screen offers, its fixed filter and the word that joins the
/// filter and the user's conditions to the screen's own statement. The screen owns that statement and runs it.
class TConsGenerico {
public:
    TConsGenerico();
    virtual ~TConsGenerico();
    TConsGenerico(const TConsGenerico&) = delete;
    TConsGenerico& operator=(const TConsGenerico&) = delete;

    /// In the order of adding.
    std::vector<std::unique_ptr<TCampoConsulta>> Campos;
    /// A condition that may name parameters; empty for none.
    QString WhereFixo;
    /// " WHERE " when the screen's statement has no WHERE clause of its own, else " AND ".
    QString FlagAndOrWhere = " WHERE ";
    /// The screen adds the values of the parameters that it binds.
    TParametrosSQL ParametrosConsulta;
    /// The screen's main table; empty for most.
    QString nomeTabela;

    int CamposCount() const { return static_cast<int>(Campos.size()); }
    /// Raises for an index outside the list.
    TCampoConsulta& GetCampo(int index) const;
    /// The first field of exactly that column, the argument trimmed; null when there is none.
    TCampoConsulta* GetCampo(const QString& nomeCampo) const;
    /// The first field of exactly that table and column, the argument "table.column" trimmed; null for none.
    TCampoConsulta* GetCampo(const QString& nomeTabela, const QString& nomeCampo) const;
    /// Whether a field is "table.column", the argument trimmed.
    bool Existe(const QString& nomeCampo) const;
    /// The fields as an open set with the text fields NOME_TABELA, NOME_CAMPO and LABEL, on its last record.
    std::unique_ptr<ClientDataSet> GetQryCampos() const;

protected:
    /// Adds the definition's fields, once, while it is made.
    virtual void Populate() {}
};

/// A definition of the library, whose fields come from the library's table under its class name.
class TConsBiblioteca : public TConsGenerico {
protected:
    /// Populates, then sets the filter and the connector.
    TConsBiblioteca(const char* classe, const QString& whereFixo, const QString& flagAndOrWhere,
                    const QString& tabela = {});

    void Populate() override;

private:
    const char* classe_;
};

// The definitions. Those without fields of their own still stand for their screens.

struct TConsLivroCaixa : TConsBiblioteca {
    TConsLivroCaixa();
};
struct TConsEmissaoNF : TConsBiblioteca {
    TConsEmissaoNF();
};
struct TConsEmissaoNFS : TConsBiblioteca {
    TConsEmissaoNFS();
};
struct TConsPreVenda : TConsBiblioteca {
    TConsPreVenda();
};
struct TConsPedidoVenda : TConsBiblioteca {
    TConsPedidoVenda();
};
struct TConsConhecimentoFrete : TConsBiblioteca {
    TConsConhecimentoFrete();
};
struct TConsEntidades : TConsBiblioteca {
    TConsEntidades();
};
struct TConsProdutos : TConsBiblioteca {
    TConsProdutos();
};
struct TConsContasReceber : TConsBiblioteca {
    TConsContasReceber();
};
struct TConsContasPagar : TConsBiblioteca {
    TConsContasPagar();
};
struct TConsRecebimentoNF : TConsBiblioteca {
    TConsRecebimentoNF();
};
struct TConsEmissaoNFCe : TConsBiblioteca {
    TConsEmissaoNFCe();
};
struct TConsEmissaoCFe : TConsBiblioteca {
    TConsEmissaoCFe();
};
struct TConsCupomFiscal : TConsBiblioteca {
    TConsCupomFiscal();
};
struct TConsInventario : TConsBiblioteca {
    TConsInventario();
};
struct TConsOrcamentoVenda : TConsBiblioteca {
    TConsOrcamentoVenda();
};
struct TConsContaCliente : TConsBiblioteca {
    TConsContaCliente();
};
struct TConsEstoque : TConsBiblioteca {
    TConsEstoque();
};
struct TConsFichaTecnica : TConsBiblioteca {
    TConsFichaTecnica();
};
struct TConsFichaTecnicaProcesso : TConsBiblioteca {
    TConsFichaTecnicaProcesso();
};
struct TConsFichaTecnicaOperacao : TConsBiblioteca {
    TConsFichaTecnicaOperacao();
};
struct TConsOrdemProducao : TConsBiblioteca {
    TConsOrdemProducao();
};
struct TConsPED : TConsBiblioteca {
    TConsPED();
};
struct TConsContratosKavrin : TConsBiblioteca {
    TConsContratosKavrin();
};
struct TConsEmissaoContrato : TConsBiblioteca {
    TConsEmissaoContrato();
};
struct TConsRegErros : TConsBiblioteca {
    TConsRegErros();
};
struct TConsPedidoVenda_Desenho : TConsBiblioteca {
    TConsPedidoVenda_Desenho();
};
struct TConsComissoes : TConsBiblioteca {
    TConsComissoes();
};
struct TConsOrcamentoFinanceiro : TConsBiblioteca {
    TConsOrcamentoFinanceiro();
};
struct TConsCreditoPresumidoCBSIBS : TConsBiblioteca {
    TConsCreditoPresumidoCBSIBS();
};
struct TConsCstIbsCbs : TConsBiblioteca {
    TConsCstIbsCbs();
};
struct TConsCClassTrib : TConsBiblioteca {
    TConsCClassTrib();
};
struct TConsRegraFiscal : TConsBiblioteca {
    TConsRegraFiscal();
};
struct TConsPedidoCompra : TConsBiblioteca {
    TConsPedidoCompra();
};
struct TConsOrcamentoCompra : TConsBiblioteca {
    TConsOrcamentoCompra();
};
struct TConsRequisicaoEstoque : TConsBiblioteca {
    TConsRequisicaoEstoque();
};

/// The library's entry of one sub-area.
struct TListaClasses {
    QString SubArea;
    /// Not owned.
    TConsGenerico* Classe = nullptr;
};

/// The lookup definitions of the family's search screens, by sub-area. Building it touches no database.
class TBibliotecaConsulta {
public:
    TBibliotecaConsulta();
    ~TBibliotecaConsulta();
    TBibliotecaConsulta(const TBibliotecaConsulta&) = delete;
    TBibliotecaConsulta& operator=(const TBibliotecaConsulta&) = delete;

    /// In the order of registration.
    std::vector<TListaClasses> LibClasses;

    /// The definition of exactly that sub-area; null when there is none.
    TConsGenerico* GetClasseConsulta(const QString& subArea) const;

    std::unique_ptr<TConsLivroCaixa> ConsLivroCaixa;
    std::unique_ptr<TConsEmissaoNF> ConsEmissaoNF;
    std::unique_ptr<TConsEmissaoNFS> ConsEmissaoNFS;
    std::unique_ptr<TConsPreVenda> ConsPreVenda;
    std::unique_ptr<TConsPedidoVenda> ConsPedidoVenda;
    std::unique_ptr<TConsConhecimentoFrete> ConsConhecimentoFrete;
    std::unique_ptr<TConsEntidades> ConsEntidades;
    std::unique_ptr<TConsProdutos> ConsProdutos;
    std::unique_ptr<TConsContasReceber> ConsContasReceber;
    std::unique_ptr<TConsContasPagar> ConsContasPagar;
    std::unique_ptr<TConsRecebimentoNF> ConsRecebimentoNF;
    std::unique_ptr<TConsEmissaoNFCe> ConsEmissaoNFCe;
    std::unique_ptr<TConsEmissaoCFe> ConsEmissaoCFe;
    std::unique_ptr<TConsCupomFiscal> ConsCupomFiscal;
    std::unique_ptr<TConsInventario> ConsInventario;
    std::unique_ptr<TConsOrcamentoVenda> ConsOrcamentoVenda;
    std::unique_ptr<TConsContaCliente> ConsContaCliente;
    std::unique_ptr<TConsEstoque> ConsEstoque;
    std::unique_ptr<TConsFichaTecnica> ConsFichaTecnica;
    std::unique_ptr<TConsFichaTecnicaProcesso> ConsFichaTecnicaProcesso;
    std::unique_ptr<TConsFichaTecnicaOperacao> ConsFichaTecnicaOperacao;
    std::unique_ptr<TConsOrdemProducao> ConsOrdemProducao;
    std::unique_ptr<TConsPED> ConsPED;
    std::unique_ptr<TConsContratosKavrin> ConsContratosKavrin;
    std::unique_ptr<TConsEmissaoContrato> ConsEmissaoContrato;
    std::unique_ptr<TConsRegErros> ConsRegErros;
    std::unique_ptr<TConsPedidoVenda_Desenho> ConsPedidoVenda_Desenho;
    std::unique_ptr<TConsComissoes> ConsComissoes;
    std::unique_ptr<TConsOrcamentoFinanceiro> ConsOrcamentoFinanceiro;
    std::unique_ptr<TConsCreditoPresumidoCBSIBS> ConsCreditoPresumidoCBSIBS;
    std::unique_ptr<TConsCstIbsCbs> ConsCstIbsCbs;
    std::unique_ptr<TConsCClassTrib> ConsCClassTrib;
    std::unique_ptr<TConsRegraFiscal> ConsRegraFiscal;
    std::unique_ptr<TConsPedidoCompra> ConsPedidoCompra;
    std::unique_ptr<TConsOrcamentoCompra> ConsOrcamentoCompra;
    std::unique_ptr<TConsRequisicaoEstoque> ConsRequisicaoEstoque;

private:
    void CarregaLibClasses();
};

}  // namespace novaprox
