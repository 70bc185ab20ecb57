#pragma once

/// The option lists of the fiscal components that live only in memory. Logs and records may hold their names.
namespace novaprox {

// TEF responses
enum TACBrTEFRespTipoOperacao : int { opOutras, opAvista, opParcelado, opPreDatado };
enum TACBrTEFRespParceladoPor : int { parcNenhum, parcADM, parcLoja };
enum TACBrTEFModalidadeFinanciamento : int {
    tefmfNaoDefinido,
    tefmfAVista,
    tefmfParceladoEmissor,
    tefmfParceladoEstabelecimento,
    tefmfPredatado,
    tefmfCreditoEmissor
};
enum TACBrTEFModalidadePagamento : int {
    tefmpNaoDefinido,
    tefmpCartao,
    tefmpDinheiro,
    tefmpCheque,
    tefmpCarteiraVirtual
};
enum TACBrTEFTipoCartao : int { teftcCredito, teftcDebito, teftcVoucher, teftcPrivateLabel, teftcFrota };
enum TACBrTEFStatusTransacao : int {
    tefstsSucessoAutomatico,
    tefstsSucessoManual,
    tefstsErroImpressao,
    tefstsErroDispensador,
    tefstsErroEnergia,
    tefstsErroDiverso
};

// The dial flavour
enum TACBrTEFDOperacaoMensagem : int {
    opmOK,
    opmYesNo,
    opmExibirMsgOperador,
    opmRemoverMsgOperador,
    opmExibirMsgCliente,
    opmRemoverMsgCliente,
    opmDestaqueVia
};
enum TACBrTEFDOperacaoECF : int {
    opeAbreGerencial,
    opeFechaGerencial,
    opeFechaVinculado,
    opePulaLinhas,
    opeSubTotalizaCupom,
    opeCancelaCupom,
    opeFechaCupom,
    opeImprimePagamentos
};
enum TACBrTEFDInfoECF : int { ineSubTotal, ineEstadoECF, ineTotalAPagar };
enum TACBrTEFDCliSiTefOperacaoCampo : int { tcString, tcDouble, tcCMC7, tcBarCode, tcStringMask };
enum TACBrTEFDTipoRelatorio : int { trGerencial, trVinculado };
enum TACBrTEFPGWebAPITerminalMensagem : int { tmOperador, tmCliente, tmTodas };
enum TACBrTEFPGWebAPIOperacaoPinPad : int { ppGetCard, ppGetPIN, ppGetData, ppGoOnChip, ppFinishChip, ppRemoveCard };
enum TACBrTEFPGWebAPIExibicaoQRCode : int { qrNaoSuportado, qrAuto, qrExibirNoPinPad, qrExibirNoCheckOut };

// The API flavour
enum TACBrTEFOperacao : int {
    tefopPagamento,
    tefopAdministrativo,
    tefopTesteComunicacao,
    tefopCancelamento,
    tefopReimpressao,
    tefopFechamento
};
enum TACBrTEFAPIOperacaoAPI : int {
    opapiFluxoAPI,
    opapiLeituraCartao,
    opapiPinPad,
    opapiLeituraQRCode,
    opapiAguardaUsuario
};
enum TACBrTEFAPITela : int { telaTodas, telaOperador, telaCliente };
enum TACBrTEFAPITipoEntrada : int { tedApenasLeitura, tedNumerico, tedAlfabetico, tedAlfaNum, tedTodos };
enum TACBrTEFAPIDadoPinPad : int { dpCPF, dpRG, dpDDDeCelular, dpRedDDDeCelular, dpSenha };
enum TACBrTEFAPIExibicaoQRCode : int { qrapiNaoSuportado, qrapiAuto, qrapiExibirPinPad, qrapiExibirAplicacao };

// SAT
enum TACBrSATEstadoOperacao : int {
    opDESBLOQUEADO,
    opBLOQUEIO_SEFAZ,
    opBLOQUEIO_CONTRIBUINTE,
    opBLOQUEIO_AUTONOMO,
    opBLOQUEIO_DESATIVACAO
};
enum TACBrSATRegTrib : int { RTSimplesNacional, RTRegimeNormal };
enum TACBrSATRegTribISSQN : int {
    RTISSNenhum,
    RTISSMicroempresaMunicipal,
    RTISSEstimativa,
    RTISSSociedadeProfissionais,
    RTISSCooperativa,
    RTISSMEI,
    RTISSMEEPP
};

// Electronic documents and their printouts
enum TModeloCTe : int { moCTe, moCTeOS, moGTVe };
enum TOrientacaoImpressao : int { orPortrait, orLandscape };
enum TTamanhoPapel : int { tpA4, tpA4_2vias, tpA5 };
enum TTipoDANFE : int { tdRetrato, tdPaisagem, tdSimplificado };
enum TExibeInforAdicProduto : int { infDescricao, infSeparadamente };
enum TImprimeTributos : int { trbNenhum, trbNormal, trbSeparadamente };
enum TDescricaoPagamento : int { dpTipo, dpBandeira, dpAutorizacao };

}  // namespace novaprox
