/*
 * Lists the choices as int-backed enums without explicit values, so each number is the position
 * counted from 0 and a new option belongs at the end. The enums are unscoped: names as short as
 * Nenhum, Rio or Tipo01 belong to the whole namespace, and another enum there cannot reuse them.
 */
#pragma once

/// The option lists of the company's parameter sections. They are stored as their ordinals: never reorder one.
namespace novaprox {

// General settings
enum TModoComposicaoItemVenda : int { tMCIVNI, tMCIVAcessorios, tMCIVComposto };
// Has no neutral first entry: a stored 0 means tfEmitente, not an unset option.
enum TTipoFrete : int { tfEmitente, tfDestinatario, tfTerceiros, tfSemFrete, tfSemIncidenciaFrete };
enum TTipoEntrega : int { tenNenhum, tenAEntregar };
enum TModoAcessoConsulta : int { macDatasetAberto, macDatasetFechado };
enum TObGerInvEstoque : int { obIeNenhum, obIeAnual, obIeSemestral, obIeMensal, obIeDiario };
enum TTipoCalcPreco : int { tcpComum, tcpMarkup, tcpIndice };
enum TTipoCtrlDocEntidade : int { tceNenhum, tceSimplificado, tceCompleto, tceCompletoCtrlId, tceCompletoCtrlNome };
enum TTipoControleCredito : int { tccSobreValorBruto, tccSobreValorLiquido };
enum TTipo_arredondamentoVidros : int { TVidroSemArredondar, TVidroArredontaCinco, TVidroArredontaDez };

// Customer accounts
enum TLayoutImpCC : int { lyccTipo01, lyccTipo02 };

// Transport documents and manifests
enum TTamanhoImpressaoDACTe : int { DACTeA4, DACTeA42Vias, DACTeA5 };
// The ordinal is one less than the name's number: Tipo01 is 0.
enum TTipoCalcCTe : int { Tipo01, Tipo02, Tipo03 };
enum TTipoCT : int { tTpCte, tTpCteOS, tCtConvencional, tTpGTVe };
enum TTomadorServico : int { ttsRemetente, ttsExpedidor, ttsRecebedor, ttsDestinatario, ttsOutros };
enum TTtipoCobranca : int { ttcPago, ttcPagar, ttcOutros };
enum TAposEnvioCT : int { taecAbrePDF, taecImp1via, taecImp2via, taecImp3via };
// These are 0 and 1, while the tpAmb field of SEFAZ documents uses 1 and 2; convert, do not cast.
enum TAmbienteSefaz : int { tasProducao, tasHomologacao };
enum TTipoEmissaoSefaz : int {
    tesNormal,
    tesContingencia,
    tesSCAN,
    tesDPEC,
    tesFSDA,
    tesSVCAN,
    tesSVCRS,
    tesSVCSP,
    tesOffLine
};
enum TTipoEmitenteMDFe : int { tpmTransportadora, tpmProprio };

// Fiscal receipts and the point of sale
enum TRequisitoVIII_A : int { Nenhum, Minas, Rio, DF, Paraiba };
enum TRequisitoXXVIII : int { Item7, Item8 };
// Not bit flags: AEP_DAV (1) and AEP_PRE_VENDA (2) combined would give 3, which is
// AEP_CONTA_CLIENTE_REST.
enum TAppEspecialPAF : int {
    AEP_NENHUM,
    AEP_DAV,
    AEP_PRE_VENDA,
    AEP_CONTA_CLIENTE_REST,
    AEP_CONTA_CLIENTE_OFICINA,
    AEP_CC_OFICINA_E_DAV
};
enum TImpressaoDAV : int { IDGerencial, IDNaoFiscal };
enum TTipoGerBlocoX : int { tpGerBlocoX_Nenhum, tpGerBlocoX_Automatico, tpGerBlocoX_Manual };

// Projects
enum TTipoEmissaoProjeto : int { epSimples, epAvancadoMoveis };

}  // namespace novaprox
