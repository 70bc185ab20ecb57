#pragma once

#include <QStringList>

#include <memory>
#include <utility>

#include "core/UConst.h"
#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"
#include "platform/Exception.h"
#include "platform/text/DateTime.h"

namespace novaprox {

struct TACBrTEFResp;

/// A TEF response whose row could not be stored. `Arquivo` is the file of the TEF folder that keeps the response whole,
/// so that a payment that was already confirmed can still be settled; empty when not even that file could be written.
class TransacaoTEFNaoGravada : public Exception {
public:
    TransacaoTEFNaoGravada(const QString& message, QString arquivo, QString identificacao)
        : Exception(message), Arquivo(std::move(arquivo)), Identificacao(std::move(identificacao)) {}

    QString Arquivo;
    /// The transaction's id, NSU, network, value and authorization code, for the operator to note.
    QString Identificacao;
};

/// The result of one transaction of a card-payment library, with the customer's and the store's receipt.
class TMultiplusRetornoTransacao {
public:
    QString CUPOM;
    double VALOR = 0;
    QString COD_BANDEIRA;
    QString COD_REDE;
    QString COD_AUTORIZACAO;
    QString NSU;
    int QTDE_PARCELAS = 0;
    double TAXA_SERVICO = 0;
    QString BIN_CARTAO;
    QString ULT_DIGITOS_CARTAO;
    QString CNPJ_AUTORIZADORA;
    QString NOME_CLIENTE;
    QString NSU_REDE;
    QString VENCTO_CARTAO;
    int VIAS_COMPROVANTE = 0;
    QString NOME_BANDEIRA;
    QString NOME_REDE;
    QString FORMA_PAGTO;
    QString ORIGEM;
    QString CPFCNPJ;
    TTipoMeioPagto TIPO_PAGTO = tmpOutros;
    TModalidadeFinanciamentoTEF TIPO_PARCELAMENTO = mfTefNI;
    bool CARTAO_PRE_PAGO = false;
    QString COD_TIPO_TRANSACAO;
    QString DESC_TRANSACAO;
    QString STATUS_TRANSACAO;
    QString E2E;
    /// The day and the time of day of the transaction.
    DateTime Data;
    DateTime Hora;
    bool OperacaoExecutada = false;
    /// The customer's receipt, a line each.
    QStringList Comprovante;
    /// The store's receipt.
    QStringList ComprovanteLoja;
};

/// One card, PIX or voucher transaction that the payment layer completed, confirmed or cancelled (table
/// TTRANSACAO_TEF). Every finished response becomes a row of its own; a save always needs the database and raises
/// without it.
class TClasseTransacaoTEF : public TClassePadrao {
public:
    /// A transaction of the logged-in company and this terminal, stamped now, from a sale.
    TClasseTransacaoTEF();
    /// The row `Id`; a missing row leaves the object as the plain constructor makes it.
    explicit TClasseTransacaoTEF(int Id);
    /// The logged-in company's row of this network's sequence number and value; none leaves the object as the plain
    /// constructor makes it.
    TClasseTransacaoTEF(const QString& NSU, const QString& REDE, double Valor);

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// Stamps the login, the time and the program that saves.
    void BeforeSalvar() override;

    /// The next TEF identifier of the logged-in company: one above its highest, and 0 once that passes 999999.
    /// Raises without a database.
    int GeraID_TEF();

    /// Saves a new row from a response of the TEF components. When the row cannot be stored, the response is kept in
    /// the TEF folder, the log says where, and TransacaoTEFNaoGravada is raised. A raw response that cannot be written
    /// does not keep the row from being stored: its error is raised after the save.
    static void RegistraRespTEF(const TACBrTEFResp& ARespTEF);
    /// Completes and saves the logged-in company's row `AId` from a card-payment library's result; the columns that the
    /// result does not carry keep their stored values. Another company's row is left alone: a new row is saved.
    static void RegistraRespTEF(int AId, const TMultiplusRetornoTransacao& ARespTEF);

    int ID_EMPRESA = 0;
    int ID = 0;
    int ID_TEF = 0;
    DateTime DATA_HORA_CUPOM;
    int COO = 0;
    int CCF = 0;
    int CRO = 0;
    QString NR_SERIE_ECF;
    QString DOC_VINCULADO;
    double VALOR_TOTAL = 0;
    double VALOR_ORIGINAL = 0;
    int QTD_PARCELAS = 0;
    int ID_PAGAMENTO = 0;
    QString TIPO_PARCELAMENTO;
    QString TIPO_OPERACAO;
    QString TIPO_TRANSACAO;
    QString TIPO;
    QString STATUS_TRANSACAO;
    DateTime DATA_HORA_TRANSACAO_LOCAL;
    DateTime DATA_HORA_TRANSACAO_HOST;
    DateTime DATA_HORA_TRANSACAO_COMPROVANTE;
    QString COD_AUTORIZACAO_TRANSACAO;
    QString NSU;
    QString NSU_CANCELAMENTO;
    QString REDE;
    QString NOME_ADMINISTRADORA;
    QString INSTITUICAO;
    QString FINALIZACAO;
    QString NOME_OPERADORA_CELULAR;
    QString ESTABELECIMENTO;
    QString AUTENTICACAO;
    double SAQUE = 0;
    double TAXA_SERVICO = 0;
    double DESCONTO = 0;
    int CREDITO = 0;
    int DEBITO = 0;
    QString TEXTO_ESPECIAL_OPERADOR;
    QString TEXTO_ESPECIAL_CLIENTE;
    QString DOCUMENTO_PESSOA;
    int TRANSACAO_APROVADA = 0;
    QString CONTEUDO;
    int IDX_SYNC = 0;
    int SINCRONIZADO = 0;
    DateTime DATA_HORA_TRANSACAO_CANCELADA;
    QString CODIGO_REDE_AUTORIZADA;
    QString CODIGO_BANDEIRA_PADRAO;
    int NUMERO_LOTE_TRANSACAO = 0;
    int NR_ECF = 0;
    QString OPERADOR;
    DateTime DT_HR_ATUALIZACAO;
    int ID_TERMINAL = 0;
    QString CODIGO_PSP;
    QString NSU_TEF;
    QString PWINFO_REQNUM;
    QString CNPJ_ADMINISTRADORA;
    QString COD_ADMINISTRADORA;
    QString COMPROVANTE;
    QString COMPROVANTE_LOJA;
    QString COMPROVANTE_CANCELAMENTO;
    QString NOME_CLIENTE;
    QString DESC_FORMA_PAGAMENTO;
    QString DESCRICAO;
    TTipoMeioPagto TIPO_FORMA_PAGAMENTO = tmpOutros;
    QString E2E;
    int SITUACAO = 0;
    QString ORIGEM;
    QString COD_VERSAO_APP;
    QString NOME_APP;
    QString CPFCNPJ_CLIENTE;
    int INDICE_PAGTO = 0;

private:
    /// The file "RESP_TEF_<id>" of the TEF folder.
    static QString ArquivoResposta(int idTef);
    /// The file that is to keep this response: "RESP_TEF_<id>", unless that one already keeps another response (ids
    /// repeat, and a library may give none), then the first free "RESP_TEF_<id>_<n>".
    static QString ArquivoLivre(int idTef, const QByteArray& conteudo);
    /// In homologation or under a debugger, keeps the raw response as "RESP_TEF_<id>" in the TEF folder.
    static void GravaRespostaBruta(int idTef, const QString& conteudo);
    /// Keeps a response whose row could not be stored in its response file (the raw answer, or the row as JSON when
    /// the manager gave none), logs where, and gives the error to raise.
    TransacaoTEFNaoGravada GuardaRespostaNaoGravada(const TACBrTEFResp& resposta, const std::exception& erro);
    /// The logged-in company, its user and this terminal, now.
    void AplicaContexto();
    /// Takes a batch number that fits 32 bits; a larger one is logged whole and stored as 0.
    void SetNumeroLote(qint64 numero);
    /// Saves, raising when there is no database or nothing was written.
    void Gravar();
};

class TDAOClasseTransacaoTEF : public TClassePadraoDAO {
public:
    TDAOClasseTransacaoTEF()
        : TClassePadraoDAO(TClasseTransacaoTEF::Info(), "TTRANSACAO_TEF", "ID", "GEN_TRANSACAO_TEF") {}
};

}  // namespace novaprox
