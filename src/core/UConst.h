#pragma once

#include <QString>

#include "platform/text/DateTime.h"

/// The enumerations that the family's programs share. Their ordinals are stored in the database: never reorder them.
/// Each is based on int, so that a stored ordinal which this build does not know survives loading and saving.
namespace novaprox {

// Application

enum TLogico : int { tlNao, tlSim };
enum TTipoLog : int { logInfo, logAlerta, logErro };
enum TTipoMsgApp : int { IcMErro, IcMInformacao, IcMQuestao, IcMAviso, IcValidacao, IcLink, IcOk, IcMQuestaoEnfase };
enum TSemaforoSituacao : int { tsAberto, tsFechado };
enum TAlvoBD : int { bdRetaguarda, bdGED, bdPAF, bdAuditoria, bdVidudIDE, bdCfgApp };
enum TTipoNotificacao : int { tnInfo, tnAlerta, tnErro, tnOk };
enum TUsuarionotificacao : int { noticacao_cpagar, notificacao_creceber };
/// The kinds of program that the framework tells apart; the family has more.
enum TTipoAplicativo : int { SisRetaguarda = 0, RorIzazu = 30, ZivUrazivi = 33, SisVESK };

// Updater

enum TTipoTerminalAtualizacao : int { ttaTerminal, ttaServidor };
enum TTipoVersaoApp : int { tvProducao, tvTeste };

// Data objects and lookups

enum TOperacao : int {
    OpNovo,
    OpEditar,
    OpVisualizar,
    OpExcluir,
    OpImpressao,
    OpImpressaoDireta,
    OpPDFEmail,
    OpSemAcao,
    OpNovoComDados,
    OpImpressaoRapida,
    OpImprimeValida
};
enum TOperacaoDetalhe : int { opdNenhum, opdInserido, opdEditado, opdExcluido, opdCancelado };
enum TTipoConstraint : int { tcrNenhum, tcrChavePrimaria, tcrChaveEstrangeira, tcrUnique, tcrIndice };
enum TOperador : int { fopIgual, fopDiferente, fopMaior, fopMenor, fopMaiorIgual, fopMenorIgual, fopContendo };
enum TTipoDado : int { ttdTexto, ttdNumero, ttdLookup, ttdData, ttdDataHora };
enum TTipoDadoSQL : int { tdsInteiro, tdsVarchar, tdsBlob, tdsTimestamp, tdsCase, tdsNumerico, tdsDate, tdsNull };

// People and products

enum TSituacaoRegistro : int { stInativo, stAtivo, stBloqueado };
enum TTipoPessoa : int { tpFisica, tpJuridica };
enum TTipoEndereco : int { tepPrincipal, tepEntrega, tepCobranca, tepOutros };
enum TTipoContato : int { conPrincipal, conFax, conOutros, conCelular, conTrabalho, conEmail, conDependentes };
enum TipoTributacaoEntidade : int {
    Trib_Normal,
    Trib_Simples,
    Trib_SimplesST,
    Trib_Normal_SemST,
    Trib_NaoContribuinte,
    Trib_MEI_NaoContribuinte,
    Trib_MEIcomCST,
    Trib_normalsemCredito,
    Trib_Nenhum,
    Trib_Mei_Contribuinte
};
enum TTipoModeloComponente : int { tmcMaterial, tmcServico };

// Users and companies

enum TNivelUsuario : int { nuNormal, nuSupervisor, nuVendedor };
enum TTipoCtrlAgenda : int { tcaUsuario, tcaAdministrador };
enum TTipoEmpresa : int { teMatriz, teFilial };
enum TPerfilSistema : int { tpsBasico, tpsGerecial, tpsPAF, tpsFrota, tpsProducao };
enum TipoTributacaoEmpresa : int {
    CRT_Simples,
    CRT_SimplesSubLimite,
    CRT_LucroReal,
    CRT_LucroPresumido,
    CRT_NaoInformado,
    CRT_MEI
};
enum TipoAtividadeEmpresa : int {
    TpAtiv_Industrialouequiparado,
    TpAtiv_PrestadorServicos,
    TpAtiv_Comercios,
    TpAtiv_Financeira,
    TpAtiv_Imobiliaria,
    TpAtiv_Outros
};

// Terminals and fiscal documents

enum TTipoEmissorPDV : int { tepdvNFsical, tepdvNFCe, tepdvSAT, tepdvNFe, tepdvDAF, tepdvPED_CI };
enum TSituacaoCertificado : int { scNaoInstalado, scOk, scExpirado };
enum TTipoAmbientePAF : int { tapProducao, tapHomologacao };

// Sales and stock

enum TEstadoVenda : int {
    estPdvNI,
    estPdvLivre,
    estPdvVenda,
    estPdvPagamento,
    estPdvBloqueado,
    estPdvCancelada,
    estPdvFinalizada,
    estPdvOperacaoTEF,
    estPdvAguardandoTEF,
    estPdvRelPedido,
    estPdvFaturaDFe,
    estPdvFinalizandoVenda
};
enum TTipoPedido : int { tpDAV, tpPV, tpDFe };
enum TTipoDocumento : int {
    docPV,
    docCC,
    docOS,
    docOV,
    docNF,
    docCT,
    docPED,
    docCF,
    docOC,
    docEntradaNF,
    docNFPropria,
    docProjeto,
    docRomaneio,
    docNenhum,
    docProducao,
    docProducaoSimples,
    docConsumoMP,
    docArqEstoque,
    DocReservaMP_OP,
    DocPrevisao_ProdOP,
    docCR,
    DocOutros,
    docAntecipacao
};
/// The kind of a stock movement. The value stored for it is its own code, which several kinds share (see
/// TClasseMovimentoEstoque).
enum TTipoMovEstoque : int {
    ME_SAIDA,
    ME_ENTRADA,
    ME_NULO,
    ME_ESTORNO,
    ME_ENTRADA_TERCEIROS,
    ME_SAIDA_TERCEIROS,
    ME_ENTRADA_RESERVA,
    ME_SAIDA_RESERVA,
    ME_ENTRADA_PREVISAO,
    ME_SAIDA_PREVISAO,
    ME_TRANSF_ESTOQUE_ENTRADA,
    ME_TRANSF_ESTOQUE_SAIDA,
    ME_ESTORNO_OP_SIMPL
};
/// What caused a stock movement; stored as its ordinal.
enum TOrigemEstoque : int {
    OE_PED,
    OE_OS,
    OE_CF,
    OE_NF,
    OE_AJUSTE_ESTOQUE,
    OE_PRODUCAO,
    OE_AJUSTE_ZERO,
    OE_AJUSTE_CONTAGEM,
    OE_AJUSTE_CONTAGEM_OK,
    OE_PROJETO,
    OE_REQUISICAO,
    OE_MANUAL,
    OE_ENTRADA,
    OE_CI,
    OE_DEVOLUCAO,
    OE_ESTORNO,
    OE_TROCA_MERCADORIA,
    OE_ORDEM_PRODUCAO,
    OE_AJUSTE_DATA,
    OE_PV_RESERVA,
    OE_ROM_RESERVA,
    OE_ORDEM_PRODUCAO_CONSUMO_MP,
    OE_CC,
    OE_TRANSF_ESTOQUE_ENTRADA,
    OE_TRANSF_ESTOQUE_SAIDA,
    OE_NFCE,
    OE_CFE,
    OE_PV,
    OE_PLANIX,
    OE_MERCADOLIVRE
};

// Finance

enum TEstadoCaixa : int { ecAberto, ecFechado, ecSemControle };
enum TTipoCalcJuros : int { juroSimples, juroComposto, juroSAC };
enum TTipoPortador : int { tppEmpresa, tppAdminIntegrado, tppAdminNaoIntegrado, tppOutros };
enum TTipoMeioPagto : int {
    tmpOutros,
    tmpCredito,
    tmpDebito,
    tmpUtilCard,
    tmpCarteiraDigital,
    tmpPIX_Pixapay,
    tmpPixapayBolePix,
    tmpPIX_PSP,
    tmpPicPay,
    tmpLinkPagamento,
    tmpVoucher,
    tmpCheque,
    tmpCreditoInterno,
    tmpPIX_API
};
enum TTipoUsoPgto : int { tupInativo, tupAmbos, tupAVista, tupAPrazo, tupUsoInterno };
enum TModalidadeFinanciamentoTEF : int {
    mfTefNI,
    mfTefAVista,
    mfTefParceladoEmissor,
    mfTefParceladoEstab,
    mfTefPreDatado,
    mfTefCreditoEmissor
};
enum TVisivelTotemPDV : int { tvtNI, tvtPdvEAutoAT, tvtPdv, tvtAutoAT };
enum TTipoControleCrediario : int { tpLimiteCredito, tpInadimplencia };
enum TTipoUsoCondPgto : int { tucpInativo, tucpAmbos, tucpVenda, tucpCompra, tucpUsoInterno };
enum TTipoConta : int { tcCaixa, tcCorrente, tcPoupanca, tcInvestimento, tcAplicacao, tcCaixaMovDiario };
enum TApuracacaoDRE : int { ApDRE_NaoApura, ApDRE_Receita, ApDRE_Despesa };
enum TPixapayTipoConsulta : int { Pixapay_Boleto, Pixapay_Cartao, Pixapay_CR };

/// A payment as the payment service reports it.
struct TPixapayPagamento {
    int IdCR = 0;
    TPixapayTipoConsulta Tipo = Pixapay_Boleto;
    double ValorOriginal = 0;
    double ValorPago = 0;
    double ValorLiquido = 0;
    double ValorTaxa = 0;
    double ValorMulta = 0;
    double ValorDesconto = 0;
    DateTime DataCriacao;
    DateTime DataPagamento;
    QString Status;
    QString NSU;
    QString CodigoAutorizacao;
    QString Rede;
    QString Bandeira;
    QString CartaoMascarado;
    QString ClienteCartao;
    QString CNPJCredenciador;
    QString Identificador;
    QString LinkPagamento;
    QString MensagemErro;
};

}  // namespace novaprox
