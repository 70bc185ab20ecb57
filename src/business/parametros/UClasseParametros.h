/*
 * Keeps the settings of one company in memory as an aggregate of sections. A plain section is a
 * group of public fields that starts at the defaults written here and is filled from outside; it
 * checks nothing and computes next to nothing, so ranges and matching pairs are up to the code
 * that fills or reads it. The aggregate owns the sections next to parameter objects that have
 * classes of their own. A reader goes through the aggregate to a section and must allow for null
 * before the load. The playground section is the one that turns itself into text and back.
 */
#pragma once

#include <QString>

#include <memory>

#include "business/parametros/UClassePARAM_COMPRAS.h"
#include "business/parametros/UClassePARAM_DAV.h"
#include "business/parametros/UClassePARAM_FINANCEIRO.h"
#include "business/parametros/UClassePARAM_INTEGRACAO.h"
#include "business/parametros/UClassePARAM_NFCE.h"
#include "business/parametros/UClassePARAM_OV.h"
#include "business/parametros/UClasseParamApiKavrin.h"
#include "business/parametros/UClasseParamCtrlSup.h"
#include "business/parametros/UClasseParamEmail.h"
#include "business/parametros/UClasseParamEntidades.h"
#include "business/parametros/UClasseParamNFe.h"
#include "business/parametros/UClasseParamPCP.h"
#include "business/parametros/UClasseParamPED_Contrato.h"
#include "core/UConst.h"
#include "platform/fiscal/CompanyOptions.h"
#include "platform/fiscal/FiscalEnums.h"
#include "platform/fiscal/FiscalOptions.h"
#include "platform/reflection/ClassInfo.h"
#include "platform/text/DateTime.h"

namespace novaprox {

/// The base of the company's parameter aggregate and of each of its plain sections. Each is owned by exactly one
/// holder and freed through its own type.
class TParametrosPadrao {
protected:
    // Protected, so that the base cannot be created on its own, only as part of a section or of
    // the aggregate.
    TParametrosPadrao() = default;
    // Not virtual, and protected for that reason: a delete through a pointer to the base does not
    // compile in outside code, where it would skip the destructor of the section and its strings.
    // Hold each section in a unique_ptr of its own type.
    ~TParametrosPadrao() = default;
    // The base has no data, so copying it costs nothing. It leaves the sections copyable as a
    // whole, while TParametros forbids its own copy.
    TParametrosPadrao(const TParametrosPadrao&) = default;
    TParametrosPadrao& operator=(const TParametrosPadrao&) = default;
};

/// General settings of the company (table TPARAM_GERAL).
class TParamGeral : public TParametrosPadrao {
public:
    // Compare the yes/no settings with tlSim or tlNao by name instead of testing them as numbers.
    TLogico habRegistroEstatisticoAcesso = tlNao;
    TModoComposicaoItemVenda modoComposicaoItemVenda = tMCIVNI;
    TLogico utilizaZedIvuv = tlNao;
    TLogico utilizaPrecoPorGrade = tlNao;
    // Independent of bloqEstoqueZeroProdPropria, and TParamCC has a pair of its own for the same
    // two cases. A change here reaches none of the others.
    TLogico bloqEstoqueZero = tlNao;
    TLogico bloqEstoqueZeroProdPropria = tlNao;
    TLogico habPesquisaGTIN = tlNao;
    TLogico habAlterarPrecoVenda = tlNao;
    TLogico exibirItensForaTabPreco = tlNao;
    TLogico habBuscaProdSemRef = tlNao;
    TLogico habBuscaTabPrecoDispPorProd = tlNao;
    double vlrFretePago = 0;
    TTipoFrete tipoFrete = tfDestinatario;
    TTipoEntrega tipoEntrega = tenNenhum;
    QString sufixoCFOPSubst;
    // The one text of this section with a default; the others start empty.
    QString unidMedPadrao = QStringLiteral("UN");
    QString cstPadrao;
    TLogico addAllProdEMpresa = tlNao;
    TLogico habCadRapidProduto = tlNao;
    TLogico habCadRapidEntidade = tlNao;
    TLogico exibirClientePadraoFaturamento = tlNao;
    // The ids are plain numbers. Nothing here checks that a row with the id exists, and 0 is what
    // they hold before a load.
    int idLocalEstoque = 0;
    int idConsFinal = 0;
    int idTabPrecoQuiosque = 0;
    int idProdApontHoras = 0;
    int idProdProjetoFatNf = 0;
    // Three decimals for quantities and two for values, so 1.5 reads as 1,500 and 1,50. The masks
    // are not derived from these numbers here: they start empty although the numbers do not, so
    // whoever changes a number of decimals must set its mask as well.
    qint16 decimaisQtdade = 3;
    qint16 decimaisValor = 2;
    /// The display masks of the two numbers of decimals above.
    QString maskQtdade;
    QString maskValor;
    // Stands alone: no number of decimals goes with this mask.
    QString maskFone;
    // A plain bool, unlike the other switches of the section, so it is tested directly and not
    // compared with tlSim.
    bool bloqEscMsg = false;
    TLogico controlaReservaEstoque = tlNao;
    TLogico atualizaCustoProdSobProducao = tlNao;
    TLogico exibeInfoCliPosIndicar = tlNao;
    TLogico abreTabPrecoProdutos = tlNao;
    TTipoConsulta tipoConsCliente = tpconsSimples;
    TTipoConsulta tipoConsProduto = tpconsSimples;
    TTipoConsulta tipoConsEngProduto = tpconsSimples;
    // The product queries have a mode of their own in the next field, so setting this one leaves
    // them as they were.
    TModoAcessoConsulta modoAcessoConsulta = macDatasetAberto;
    TModoAcessoConsulta modoAcessoConsultaProdutos = macDatasetAberto;
    // Starts at 300. The field accepts 0 and negative numbers too, so a reader that uses it as a
    // limit has to deal with them.
    int numeroRegistrosConsulta = 300;
    TLogico fabricaProdutos = tlNao;
    /// Whether the company has product references at all.
    TLogico habConsRefProduto = tlNao;
    // TParamSPED::PeriodicidadeInventario has the same type but starts as obIeNenhum, and neither
    // field follows the other. Take care to read the one of the right section.
    TObGerInvEstoque obGerInvEstoque = obIeMensal;
    TTipoCustoInventario tipoCustoInventario = tpciCusto;
    // This switch and the next are the only ones of the section that start as tlSim, so they are
    // on in an object that was not filled.
    TLogico desconsidMov = tlSim;
    TLogico habSugestCampoPesquisa = tlSim;
    TLogico utilizaEntIndVenda = tlNao;
    QString NomeArquivoIntegrador;
    QString nomeIntegrador;
    TTipoCalcPreco tipoCalcPreco = tcpComum;
    // A bare int: no enumeration names its values. TipoCalcLucrativadadeABC at the end of the
    // section is a separate number of the same kind.
    int tipoCalcLucratividade = 0;
    TTipoCtrlDocEntidade tipoCtrlDocEntidade = tceNenhum;
    TTipoControleCredito tipoControleCredito = tccSobreValorBruto;
    TLogico habPesquisaReferencia = tlNao;
    TLogico deduzirImpostosComissao = tlNao;
    TLogico deduzirDevolucoesRelatorios = tlNao;
    TLogico concatNomeSecConsulta = tlNao;
    QString tema;
    QString urlZodidServer;
    // The port is text. It has to be converted before use as a number, and QString::toInt gives 0
    // for the empty text that it holds before a load.
    QString portaZodidServer;
    // Each kind of data has its own path, and all four start empty. Check for that before adding a
    // file name: an empty path followed by "/x.txt" would point to the root.
    QString pathSyncParamFinanceiro;
    QString pathSyncProdutos;
    QString pathSyncEntidades;
    QString pathSyncPedidos;
    TLogico atualizaCustoMedioMovimento = tlNao;
    /// Whether the company falls under the customer rule that validates product tags.
    TLogico habValidacaoTagProduto = tlNao;
    TLogico SempreSomarFrete = tlNao;
    TLogico ImprimirEtqAposLancEstoque = tlNao;
    TLogico LANC_MEDIDAS_EM_MM = tlNao;
    TLogico DATA_ENTREGA_OBRIGATORIO = tlNao;
    TLogico DeduzirReservaSaldoEst = tlNao;
    TLogico CompactarImgAuto = tlNao;
    TLogico PERMITE_ALTERNAR_TAB_PRECO_PDV = tlNao;
    TLogico AUDITORIA_HABILITADA = tlNao;
    TTipo_arredondamentoVidros ARREDONDA_VIDROS = TVidroSemArredondar;
    TLogico Bloqueia_vendedor = tlNao;
    TLogico MOSTRA_ESTOQUE_EMPRESAS = tlNao;
    int TipoCalcLucrativadadeABC = 0;
};

/// Customer accounts (tabs) (table TPARAM_CC).
class TParamCC : public TParametrosPadrao {
public:
    // Other sections have ids of the same names with values of their own: idTabPreco here may
    // differ from the one in TParamCF or TParamOS. Read the id from the section of the document at
    // hand.
    int idHistorico = 0;
    int idConta = 0;
    int idTipoPagto = 0;
    int idCondPagto = 0;
    int idTabPreco = 0;
    int idTipoServico = 0;
    TTipoSaidaImpressao tipoImpressao = tsiGrafico;
    TTamanhoImpressao tamanhoImpressao = ttiPaginaInteira;
    TLogico utilizaPrisma = tlNao;
    QString obsFixa;
    TPeriodoExibicao periodoExibicao = peTodos;
    TLogico impCanhotoConjunto = tlNao;
    TLogico ImprimeDecRecebimento = tlNao;
    TLogico impChecklist = tlNao;
    TLogico modoDiskEntrega = tlNao;
    // Starts at 1, so an unfilled section still asks for one copy.
    int viasImpressao = 1;
    TLogico utilizaCtrlReserva = tlNao;
    TLogico identFuncAberturaConta = tlNao;
    TLogico utilizaImpDepto = tlNao;
    TLogico bloqEstoqueZero = tlNao;
    double taxaServico = 0;
    TLayoutImpCC layoutImpressao = lyccTipo01;
    TLogico agruparItensVenda = tlNao;
    int quantidadeLinhasEmBranco = 0;
    TLogico BLOQ_ESTOQUE_ZERO_PROD_PROPRIA = tlNao;
    TLogico REQUER_DADOS_CLIENTE_DELIVERY = tlNao;
    // An int among switches, so it is compared with numbers and not with tlSim.
    int ImprimirCC = 0;
    TLogico comandasCompartilhadas = tlNao;
    // Product codes are text, which keeps leading zeros: "007" and "7" are different codes, and a
    // comparison by number would mix them up.
    QString CodProdLivre;
    QString CodProdKG;
    TLogico DESCONTAR_EST_FATURAMENTO_GRM = tlNao;
};

/// Fiscal receipts and the point of sale (table TPARAM_CF).
class TParamCF : public TParametrosPadrao {
public:
    int idConta = 0;
    int idHistAVista = 0;
    int idHistAPrazo = 0;
    int idTipoPagto = 0;
    int idCondPagto = 0;
    int idTabPreco = 0;
    int idHistoricoReclassEstoque = 0;
    int idTipoOPDevolucao = 0;
    int idTipoOPFaturamento = 0;
    int idCFOPInsumo = 0;
    int idTipoOPInsumo = 0;
    int idCFOPResultante = 0;
    int idTipoOPResultante = 0;
    int idEntEmitente = 0;
    int idLocalEstoque = 0;
    // The same starting numbers as in TParamGeral, but separate fields: a change of the general
    // decimals does not reach the point of sale.
    qint16 decimaisQtdade = 3;
    qint16 decimaisValor = 2;
    QString maskQtdade;
    QString maskValor;
    TLogico emitePED = tlNao;
    // This switch, the two after it, habConsultaPreco and habRecNaoFiscal start as tlSim; the
    // other switches of the section start as tlNao.
    TLogico emiteNFe = tlSim;
    TLogico recompoeGT = tlSim;
    TLogico recompoeSerial = tlSim;
    TLogico habTrocoCartao = tlNao;
    TLogico habSaque = tlNao;
    TLogico habDescontoTEF = tlNao;
    TLogico habAjusteValorTEF = tlNao;
    TLogico habConsultaPreco = tlSim;
    TLogico habRecNaoFiscal = tlSim;
    TLogico decretoNr1248 = tlNao;
    TRequisitoVIII_A requisitoVIII_A = Nenhum;
    TAppEspecialPAF appEspecial = AEP_NENHUM;
    TImpressaoDAV impDAV = IDGerencial;
    int viasDeclarDivida = 0;
    int viasDeclarPagto = 0;
    QString md5AnexoX;
    TPeriodoExibicao periodoExibicao = peTodos;
    TRequisitoXXVIII requisitoXXVIII = Item7;
    // Starts in production, like the other fields of type TAmbienteSefaz in this header. A setup
    // for tests must therefore set each of them before anything is sent.
    TAmbienteSefaz tipoAmbienteBlocoX = tasProducao;
    TTipoGerBlocoX tipoGerBlocoX = tpGerBlocoX_Nenhum;
    QString ufBlocoX;
    QString nrCredenciamento;
    QString token;
    TLogico fatApenasMercadoria = tlNao;
    TLogico habPesquisaCatProdEmVendaAberta = tlNao;
    // This is the setting of the company. Each terminal has its own POSSUI_TEF and POSSUI_CONVCARD
    // in TClasseParamTerminal, and neither side updates the other.
    TLogico possuiTefIntegrado = tlNao;
    // Goes together with the number below. Turning on the switch alone leaves a maximum of 0
    // cards, so both have to be set.
    TLogico habMultiplosCartoesTef = tlNao;
    /// How many cards one sale may be paid with.
    int numeroMaximoCartoesTef = 0;
    qint16 numViasTef = 0;
    TLogico suportaNsuEstendidoTef = tlNao;
    TLogico possuiConvCardIntegrado = tlNao;
    TLogico autoSyncPDV = tlNao;
    TLogico mostrarFoto = tlNao;
};

/// Transport documents (table TPARAM_CTE).
class TParamCTe : public TParametrosPadrao {
public:
    /// The document model of `tipoCT`: 57 for a transport document, also a conventional one, 67 for one of
    /// services, 64 for a valuables transport guide.
    int Modelo() const;

    int idConta = 0;
    int idHistorico = 0;
    int idTipoPagto = 0;
    int idCondPagto = 0;
    int idTabPreco = 0;
    // Starts at 0, not at 3 and 2 as in TParamGeral: before a load, 12.75 formatted with these
    // decimals would be rounded to 13.
    qint16 decimaisQtdade = 0;
    qint16 decimaisValor = 0;
    QString maskQtdade;
    QString maskValor;
    TTipoImpressaoPagina tipoImpress = tipRetrato;
    TTamanhoImpressaoDACTe tamanhoImpressao = DACTeA4;
    double margemSup = 0;
    TTipoCalcCTe tipoCalculo = Tipo01;
    // Modelo() reads this field at each call, so set it first: tTpCte gives 57, and after a change
    // to tTpCteOS the same object gives 67.
    TTipoCT tipoCT = tTpCte;
    QString serie;
    TAmbienteSefaz tipoAmbiente = tasProducao;
    TTipoEmissaoSefaz tipoEmissao = tesNormal;
    TTomadorServico tomadorServico = ttsRemetente;
    QString prodPredominante;
    TTtipoCobranca tipoCobranca = ttcPago;
    double pcICMS = 0;
    TLogico somaPedagioBaseICMS = tlNao;
    TAposEnvioCT aposEnvioCT = taecAbrePDF;
    TPeriodoExibicao periodoExibicao = peTodos;
    QString cstPadrao;
    double pcTribIBPT = 0;
    QString pathXmlNFe;
    // The first digit of an outgoing CFOP tells these codes apart: 6 for another state, 5 for the
    // same state, 7 for abroad. One can therefore not stand in for another.
    QString cfopInterestadual;
    QString cfopEstadual;
    QString cfopExportacao;
    int respSeguro = 0;
    QString nomeSeguradora;
    // Kept as text, because a CNPJ can begin with zeros, which a number would lose.
    QString cnpjSeguradora;
    QString nrApoliceSeguradora;
    int tipoServico = 0;
    double pcCalcFrete = 0;
    TLogico lotacao = tlNao;
    QString outrasCaracteristicas;
    // Percentages, not fractions, and the two shares make up 100: a tax difference of 50.00 splits
    // into 10.00 for the state of origin and 40.00 for that of destination. Nothing here keeps the
    // sum, so change both together.
    double pcDIFAL_Origem = 20.0;
    double pcDIFAL_Destino = 80.0;
    int ID_PRODUTO = 0;
    int ID_TIPO_OPERACAO = 0;
    QString PATH_CTE_ENTRADA;
    QString VERSAO_CTE;
    // An int of its own and not a TAmbienteSefaz: changing tipoAmbiente does not move it.
    int AMBIENTE_CIOT = 0;
    QString TOKEN_CIOT;
    // Held as text and not as TLogico, so it cannot be compared with tlSim.
    QString CIOT_AUTO;
    // Turning this on does not fill the code in the next field, which starts empty.
    TLogico ATIVAR_REFORMA_TRIBUTARIA = tlNao;
    QString CCLASSTRIB_CBS_IBS;
};

/// Cargo manifests (table TPARAM_MDFE).
class TParamMDFe : public TParametrosPadrao {
public:
    QString serie;
    TAmbienteSefaz tipoAmbiente = tasProducao;
    TTipoEmissaoSefaz tipoEmissao = tesNormal;
    TTipoImpressaoPagina tipoImpress = tipRetrato;
    TTipoEmitenteMDFe tipoEmitente = tpmTransportadora;
    // Type and identification come in pairs, here for the transport unit and below for the cargo
    // unit. Change both of a pair, or the identification is left with the wrong type.
    int tipoUnidTransp = 0;
    QString idUnidTransp;
    int tipoUnidCarga = 0;
    QString idUnidCarga;
    int tipoDoc = 0;
};

/// Service invoices (table TPARAM_NFSE).
class TParamNFSe : public TParametrosPadrao {
public:
    TAmbienteSefaz tipoAmbiente = tasProducao;
    // Another enumeration than the TTipoEmissaoSefaz of TParamCTe and TParamMDFe. teNormal and
    // tesNormal must not be swapped by a cast, since nothing here ties their numbers together.
    TACBrTipoEmissao tipoEmissao = teNormal;
    int idConta = 0;
    int idHistorico = 0;
    int idTipoPagto = 0;
    int idCondPagto = 0;
    int idTabPreco = 0;
    int idVendedorPadrao = 0;
    // As in TParamCTe, the decimals start at 0 and the masks empty, and each mask has to be set
    // along with its number.
    qint16 decimaisQtdade = 0;
    qint16 decimaisValor = 0;
    QString maskQtdade;
    QString maskValor;
    QString provedor_acesso;
    QString frase_secreta;
    QString login;
    QString senha;
    QString url;
    QString serie;
    // Text, so it must be converted before anything is counted up from it.
    QString numero_inicial;
    QString cnpjPrefeitura;
    TPeriodoExibicao periodoExibicao = peTodos;
    int idTipoOperacao = 0;
    TLogico envioSilencioso = tlNao;
    TLogico abrirDocAposEnvio = tlNao;
    // A bare int, while TParamCTe has the enumeration TAposEnvioCT for its step after sending.
    int aposEnvioDoc = 0;
    TLogico anexarCCEmail = tlNao;
    TLogico ativarReformaTributariaNFs = tlNao;
    TLogico EnviarTagIMNfse = tlNao;
};

/// Interstate tax payment guides (table TPARAM_GNRE).
class TParamGNRE : public TParametrosPadrao {
public:
    TAmbienteSefaz tipoAmbiente = tasProducao;
    TACBrTipoEmissao tipoEmissao = teNormal;
    QString codReceita;
    // DIFAL, FCP and ST each have their own revenue code. An empty one is not replaced by
    // codReceita here, so the reader has to decide what to do then.
    QString codigoReceitaDIFAL;
    QString codigoReceitaFCP;
    QString codigoReceitaST;
};

/// Cargo insurance registration (table TPARAM_ANE).
class TParamANe : public TParametrosPadrao {
public:
    QString usuario;
    QString senha;
    QString codATM;
    QString provedor;
    TAmbienteSefaz tipoAmbiente = tasProducao;
    TACBrTipoEmissao tipoEmissao = teNormal;
};

/// Tax files (table TPARAM_SPED).
class TParamSPED : public TParametrosPadrao {
public:
    TObGerInvEstoque PeriodicidadeInventario = obIeNenhum;
    // CST codes are text because their zeros count: "00" is a code, "0" is not.
    QString CstIcmsProdSemCred;
    QString CstIcmsProdTribSimpl;
    TLogico SelecionarOrigemItemCompra = tlNao;
    TLogico EmpSemCreditoIcms = tlNao;
    TLogico EmpSemCreditoIPI = tlNao;
    TLogico C100EntradaPorDataEmissao = tlNao;
};

/// The product register (table TPARAM_PRODUTOS).
class TParamProdutos : public TParametrosPadrao {
public:
    TLogico habConsQuebraAgrupamento = tlNao;
    TLogico habCadInfTensaoEletrica = tlNao;
    TLogico habCadInfFarma = tlNao;
    TLogico habCadInfDimen = tlNao;
    TLogico habCadInfBal = tlNao;
    TLogico habCadInfPCP = tlNao;
    TLogico adicionaTabPreco = tlNao;
    // Forms one range with faixaCodigoFimRevenda. Both start at 0, and nothing checks that the
    // first is not above the last, so set them together.
    int faixaCodigoIniRevenda = 0;
    int faixaCodigoFimRevenda = 0;
    TLogico CONTROLE_LOTE_AUTOMATICO = tlNao;
    TLogico CUSTO_COMERCIAL_ZERADO = tlNao;
    TLogico REPLICAR_DADOS_FISCAIS = tlNao;
    TLogico PERMITIR_USAR_ACABAMENTO = tlNao;
    QString CCLASSTRIB_CBS_IBS;
    QString CCLASSTRIB_IS;
};

/// Purchase orders (table TPARAM_OC).
class TParamOC : public TParametrosPadrao {
public:
    int idTipoPagto = 0;
    int idCondPagto = 0;
    int idTabPreco = 0;
    TTipoSaidaImpressao tipoImpressao = tsiGrafico;
    TTamanhoImpressao tamanhoImpressao = ttiPaginaInteira;
    TPeriodoExibicao periodoExibicao = peTodos;
};

/// Service orders (table TPARAM_OS).
class TParamOS : public TParametrosPadrao {
public:
    int idConta = 0;
    int idHistorico = 0;
    int idTipoPagto = 0;
    int idCondPagto = 0;
    int idTabPreco = 0;
    int idTipoServico = 0;
    TTipoSaidaImpressao tipoImpressao = tsiGrafico;
    TTamanhoImpressao tamanhoImpressao = ttiPaginaInteira;
    QString obsFixa;
    TLogico permiteFaturamento = tlNao;
    TPeriodoExibicao periodoExibicao = peTodos;
    TLogico imprimeInfoCondPagto = tlNao;
    TLogico imprimeCanhoto = tlNao;
    TLogico ocultaInfoValImp = tlNao;
    // Starts at 0, unlike TParamCC::viasImpressao: a loop over the copies prints nothing while the
    // section is unfilled.
    int nrViasImpressao = 0;
};

/// Projects (table TPARAM_PROJETO).
class TParamProjeto : public TParametrosPadrao {
public:
    int idProdProjetoPadrao = 0;
    TLogico atualizaEstoqueAoFinalizarProjeto = tlNao;
    TLogico ctrlProjEntProdFabPropria = tlNao;
    TTipoEmissaoProjeto tipoProjeto = epSimples;
    // Starts at 0 with an empty mask; maskDim does not follow a change of this number.
    int decimaisDim = 0;
    QString maskDim;
    QString unidadeMedSKTPadrao;
};

/// Sending of text messages (table TPARAM_ENVSMS).
class TParamEnvSMS : public TParametrosPadrao {
public:
    QString usuario;
    QString senha;
    QString chave;
    // A bare number of 16 bits, so a value above 32767 does not fit.
    qint16 gerenciador = 0;
};

/// The source of the tax table printed on invoices (table TPARAM_IMPOSTO_NF, the row whose ID is the company's).
class TParamImpostoNF : public TParametrosPadrao {
public:
    /// The source followed by its key in parentheses.
    QString info() const;

    QString fonte;
    QString chave;
    QString versao;
    // The start and the end of the validity. Nothing here compares them with the current date, so
    // a reader has to do it before relying on the table.
    DateTime vigInicio;
    DateTime vigFim;
};

/// The agenda (table TPARAM_AGENDA, the row whose ID is the company's).
class TParamAgenda : public TParametrosPadrao {
public:
    // Both limits are full DateTime values. Compare them with a moment by the time of day alone,
    // or a different date part decides the result.
    DateTime horaInicio;
    DateTime horaFim;
    int intervalo = 0;
    TLogico habSyncExt = tlNao;
    // One switch for each day from Sunday to Saturday. All seven start as tlSim, so an unfilled
    // agenda has no closed day.
    TLogico habDom = tlSim;
    TLogico habSeg = tlSim;
    TLogico habTer = tlSim;
    TLogico habQua = tlSim;
    TLogico habQui = tlSim;
    TLogico habSex = tlSim;
    TLogico habSab = tlSim;
};

/// Reports sent by e-mail (table TPARAM_SEND_REL_MAIL).
class TParamSendRelEmail : public TParametrosPadrao {
public:
    QString email_ref;
    // The report switches all start as tlNao, so an unfilled section selects no report.
    TLogico spedidos = tlNao;
    TLogico spedidos_pvend = tlNao;
    TLogico sped = tlNao;
    TLogico scf = tlNao;
    TLogico snf = tlNao;
    TLogico snfs = tlNao;
    TLogico scp = tlNao;
    TLogico scr = tlNao;
    TLogico sestoque = tlNao;
    TLogico sov = tlNao;
    TLogico sfc = tlNao;
    TLogico sEstadas = tlNao;
    TLogico sAcompanhamentoFinanc = tlNao;
    TLogico sOrdemServico = tlNao;
    TLogico sPCP = tlNao;
};

/// A playground business: play time, parties and credits. It has no table; the programs that use it keep it as the
/// JSON text of these two operations.
class TParamTOY : public TParametrosPadrao, public Reflected {
public:
    static const ClassInfo& Info();

    /// The section as one JSON object, a member for each field, under the field's name (fator_bonificacao goes
    /// without its first letter, as the stored texts have it).
    QString ToJsonString();
    /// A new section from a JSON object; null for an empty text or JSON null, and a ConvertError for any other
    /// text that is not an object.
    static std::unique_ptr<TParamTOY> FromJsonString(const QString& aJsonString);

    // The JSON names are strings in Info(), not taken from these declarations: renaming a field
    // here leaves the stored texts readable, while changing its string there does not.
    int id = 0;
    int id_empresa = 0;
    int id_ponto_comercial = 0;
    double tempo_brinc = 0;
    // The prices come in pairs, normal and weekend: for play, for a fraction of play, for a party
    // and for a fraction of a party. Nothing here adds the two or falls back from one to the
    // other.
    double vlr_brinq_normal = 0;
    double vlr_brinq_fim_semana = 0;
    double tolerancia_inicio_brinc = 0;
    double tolerancia_fim_brinc = 0;
    double tempo_frac_brinc = 0;
    double vlr_frac_brinq_normal = 0;
    double vlr_frac_brinq_fim_semana = 0;
    // From here to vlr_frac_brinc_festa_fim_semana the party fields repeat the eight play fields
    // in the same order. Keep the groups alike when one of them gains a setting.
    double tempo_festa = 0;
    double vlr_brinc_festa_normal = 0;
    double vlr_brinc_festa_fim_semana = 0;
    double tolerancia_inicio_festa = 0;
    double tolerancia_fim_festa = 0;
    double tempo_frac_festa = 0;
    double vlr_frac_brinc_festa_normal = 0;
    double vlr_frac_brinc_festa_fim_semana = 0;
    int tipo_concessao_credito = 0;
    int bonifica_festa = 0;
    double base_bonificacao_cliente = 0;
    double base_bonificacao_avulso = 0;
    double fator_bonificacao = 0;
    int tipo_codigo_cliente = 0;
    double nr_periodos_p_credito = 0;
    double credito_bonus_festa = 0;
    int cod_remessa_caixa_adm = 0;
    int cod_despesa_freela = 0;
    int cod_receita_brinq = 0;
    int cod_receita_festa = 0;
    int cod_receita_ajste_caixa = 0;
    int cod_TipoPagtoSP = 0;
    int cod_conta = 0;
    qint16 viasImpressaoComp = 0;
    qint16 avancoLinhasImp = 0;
    TTipoSaidaImpressao tipoImpressao = tsiGrafico;
    QString dirSync;
    QString impressora;
    QString senhaMestre;
    TLogico confirmaComprovante = tlNao;
    // Both limits start at 0. Taken literally, a maximum of 0 would turn away a child of 5, so a
    // reader has to treat an unfilled limit on its own.
    qint16 idadeMinima = 0;
    qint16 idadeMaxima = 0;
    int tempoMaximoMinutos = 0;
};

/// Every parameter of the logged-in company. Each member is null until the company's settings are loaded, and the
/// aggregate owns what it holds. Reloading refills the plain sections in place and replaces the parameter objects.
class TParametros : public TParametrosPadrao {
public:
    TParametros();
    ~TParametros();
    // The unique_ptr members could not be copied anyway. Deleting the copy also leaves the class
    // without a move, so the aggregate stays where it was made and is passed by reference or
    // pointer.
    TParametros(const TParametros&) = delete;
    TParametros& operator=(const TParametros&) = delete;

    /// The company that the members were last loaded for; 0 before the first load.
    int idEmpresa = 0;

    // After a reload a raw pointer to a parameter object such as this one is no longer valid,
    // while one to a plain section such as paramGeral still is. Fetch the parameter objects from
    // the aggregate anew each time instead of keeping their address.
    std::unique_ptr<TClasseParamApiKavrin> paramAPI;
    std::unique_ptr<TParamGeral> paramGeral;
    std::unique_ptr<TParamOC> paramOC;
    std::unique_ptr<TParamCC> paramCC;
    std::unique_ptr<TParamOS> paramOS;
    std::unique_ptr<TParamCTe> paramCTe;
    std::unique_ptr<TParamMDFe> paramMDFe;
    std::unique_ptr<TParamGNRE> paramGNRE;
    std::unique_ptr<TParamANe> paramANE;
    std::unique_ptr<TClasseParamNFe> paramNFe;
    std::unique_ptr<TParamNFSe> paramNFSe;
    std::unique_ptr<TClassePARAM_NFCE> paramNFCe;
    std::unique_ptr<TParamCF> paramCF;
    std::unique_ptr<TClasseParamEmail> paramEmail;
    std::unique_ptr<TClassePARAM_FINANCEIRO> paramFinanceiro;
    std::unique_ptr<TClasseParamPCP> paramPCP;
    std::unique_ptr<TParamEnvSMS> paramEnvSMS;
    std::unique_ptr<TParamProjeto> paramProjeto;
    std::unique_ptr<TParamImpostoNF> paramImpostoNF;
    std::unique_ptr<TParamSPED> paramSPED;
    std::unique_ptr<TParamProdutos> paramProdutos;
    std::unique_ptr<TClasseParamCtrlSup> paramCtrlSup;
    std::unique_ptr<TParamAgenda> paramAgenda;
    std::unique_ptr<TParamSendRelEmail> paramSendRelMail;
    /// Not loaded with the company: the programs that use it assign it.
    std::unique_ptr<TParamTOY> paramTOY;
    /// Kept across reloads for the same company.
    std::unique_ptr<TClassePARAM_INTEGRACAO> paramIntegracao;
    // Replaced on a reload, in contrast to paramIntegracao just above, so the two must not be
    // treated alike by code that keeps pointers.
    std::unique_ptr<TClassePARAM_DAV> paramDAV;
    std::unique_ptr<TClassePARAM_OV> paramOV;
    std::unique_ptr<TClasseParamPED_Contrato> paramPED;
    std::unique_ptr<TClassePARAM_COMPRAS> paramCompras;
    std::unique_ptr<TClasseParamEntidades> ParamEntidade;
};

}  // namespace novaprox
