#pragma once

#include <memory>

#include "core/UConst.h"
#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"
#include "platform/text/DateTime.h"

namespace novaprox {

class TClasseConta;

/// One cash period of a terminal (table TCAIXA): opened with a balance by an operator, it takes the movements of the
/// terminal's daily cash account until it is closed. A terminal keeps at most one period open; periods left open by
/// a race or a crash are closed when the terminal's current period is next looked for or a new one is opened.
class TClasseCaixa : public TClassePadrao {
public:
    /// An empty period, outside cash control.
    TClasseCaixa();
    explicit TClasseCaixa(int id);
    /// The period of that company, terminal (ID_TERMINAL only), account and state.
    TClasseCaixa(int aIdEmpresa, int aIdTerminal, int aIdContaFinancDiaria, TEstadoCaixa aSituacao);
    ~TClasseCaixa() override;

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    /// The terminal's open period, or a new one prepared unsaved (ID 0, ecFechado), or one with ecSemControle when
    /// the company does not control cash. A zero id is taken from the terminal parameters. Null when the context has
    /// no terminal parameters, no company or no company parameters.
    static std::unique_ptr<TClasseCaixa> GetCaixaTerm(int aIdEmpresa, int aIdTerminal, int aIdContaFinancDiaria);
    /// Closes every open period of the terminal, whatever its account, that a newer open one supersedes: as of its
    /// own opening, with its opening balance, marked "AUTO_CORRECAO_DUPLICADO".
    static void LimpaCaixasDuplicadosTerm(int aIdEmpresa, int aIdTerminal, int aIdConta);

    /// Opens this period and saves it. Every other open period of the terminal is closed first, marked
    /// "AUTO_ENCERRAMENTO_NOVA_ABERTURA", so that this one is the terminal's only open period.
    bool AbreCaixa();
    /// Sets ecFechado and saves what the caller filled in.
    bool FechaCaixa();
    /// The closing balance of the latest closed period of the same company, TERMINAL and account; 0 without one.
    double getVlrUltimoFechamento();

    /// The account of ID_CONTA, loaded when the one held is another; the one held (maybe none) while ID_CONTA is
    /// empty. Owned by this period.
    TClasseConta* GetContaDiaria();
    void SetContaDiaria(std::unique_ptr<TClasseConta> conta);

    /// Stamps the time, the operator (kept on an automatic closing) and, once, the UUID.
    void BeforeSalvar() override;

    int ID = 0;
    QString DESCRICAO;
    DateTime DTHR_ABERTURA;
    int ID_USU_ABERTURA = 0;
    QString LOGIN_USU_ABERTURA;
    double SALDO_INICIAL = 0;
    DateTime DTHR_FECHAMENTO;
    int ID_USU_FECHAMENTO = 0;
    QString LOGIN_USU_FECHAMENTO;
    double SALDO_FECHAMENTO = 0;
    /// Only ecAberto and ecFechado are stored.
    TEstadoCaixa SITUACAO = ecSemControle;
    /// The terminal number of older rows.
    int TERMINAL = 0;
    int ID_TERMINAL = 0;
    int ID_EMPRESA = 0;
    int ID_CONTA = 0;
    bool MANTEVE_ULTIMO_VALOR = false;
    QString NR_SERIE_IMP;
    double VLR_DIFERENCA = 0;
    double VLR_INFORMADO = 0;
    double SALDO_FECHAMENTO_CALCULADO = 0;
    double VLR_VENDA_BRUTA = 0;
    int QTD_DOC_CANCELADO = 0;
    double TOTAL_DOC_CANCELADO = 0;
    int QTD_DOC_DEVOLVIDO = 0;
    double TOTAL_DOC_DEVOLVIDO = 0;
    int QTD_DOC_PENDENTE = 0;
    double TOTAL_DOC_PENDENTE = 0;
    QString UUID;
    DateTime DT_HR_ATUALIZACAO;
    QString OPERADOR;
    bool FLAG_SYNC = false;

private:
    /// Closes an open period that this opening supersedes.
    void closeForNewOpening(TClasseCaixa& anterior) const;

    std::unique_ptr<TClasseConta> contaDiaria_;
    /// While set, a save keeps OPERADOR as it is.
    bool automaticClosing_ = false;
};

class TDAOClasseCaixa : public TClassePadraoDAO {
public:
    TDAOClasseCaixa() : TClassePadraoDAO(TClasseCaixa::Info(), "TCAIXA", "ID", "GEN_CAIXA") {}
};

}  // namespace novaprox
