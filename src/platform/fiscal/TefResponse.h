#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

#include "platform/fiscal/ComponentEnums.h"
#include "platform/text/DateTime.h"

namespace novaprox {

/// The card data of a response that an NFC-e or a CF-e declares.
struct TACBrTEFRespNFCeSAT {
    QString Bandeira;
    QString Autorizacao;
    QString CodCredenciadora;
    QString CNPJCredenciadora;
};

/// What a payment manager answered to one operation.
struct TACBrTEFResp {
    /// The kind of operation: "CRT" payment, "CNC" cancellation, "ADM" administrative, "ATV" test.
    QString Header;
    int ID = 0;
    int IdPagamento = 0;
    int QtdParcelas = 0;
    bool Sucesso = false;
    /// The manager waits for the operation to be confirmed or undone.
    bool Confirmar = false;
    bool TransacaoAprovada = false;
    bool Credito = false;
    bool Debito = false;
    DateTime DataHoraTransacaoLocal;
    DateTime DataHoraTransacaoHost;
    DateTime DataHoraTransacaoComprovante;
    DateTime DataHoraTransacaoCancelada;
    TACBrTEFModalidadeFinanciamento TipoParcelamento = tefmfNaoDefinido;
    TACBrTEFRespTipoOperacao TipoOperacao = opOutras;
    TACBrTEFRespParceladoPor ParceladoPor = parcNenhum;
    int TipoTransacao = 0;
    QString StatusTransacao;
    QString CodigoAutorizacaoTransacao;
    QString NSU;
    QString NSUTransacaoCancelada;
    QString NSU_TEF;
    QString Rede;
    QString Estabelecimento;
    QString NomeAdministradora;
    QString Instituicao;
    QString Finalizacao;
    QString NomeOperadoraCelular;
    QString Autenticacao;
    QString DocumentoVinculado;
    QString DocumentoPessoa;
    QString TextoEspecialOperador;
    QString TextoEspecialCliente;
    QString CodigoRedeAutorizada;
    QString CodigoBandeiraPadrao;
    QString CodigoPSP;
    double ValorTotal = 0;
    double ValorOriginal = 0;
    double Saque = 0;
    double TaxaServico = 0;
    double Desconto = 0;
    qint64 NumeroLoteTransacao = 0;
    TACBrTEFRespNFCeSAT NFCeSAT;
    /// The customer's copy and the store's copy of the receipt.
    QStringList ImagemComprovante1aVia;
    QStringList ImagemComprovante2aVia;
    /// The manager's answer as it came.
    QString Conteudo;
    /// Further numbered data of the manager's own.
    QMap<int, QString> Informacoes;

    /// The datum of that number; nothing when the manager gave none.
    std::optional<QString> Informacao(int code) const;
};

using TACBrTEFRespostas = QList<TACBrTEFResp>;

}  // namespace novaprox
