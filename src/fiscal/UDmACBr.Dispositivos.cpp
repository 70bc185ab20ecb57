#include "fiscal/UDmACBr.h"

#include <QScopeGuard>

#include <chrono>
#include <typeinfo>

#include "business/parametros/UClasseParamBalanca.h"
#include "business/parametros/UClasseParamGaveta.h"
#include "business/parametros/UClasseParamPinPad.h"
#include "business/parametros/UClasseParamPosPrinter.h"
#include "business/parametros/UClasseParamTerminal.h"
#include "core/Folders.h"
#include "core/USistema.h"
#include "core/UserInterface.h"
#include "fiscal/FiscalContext.h"
#include "platform/Exception.h"
#include "platform/fiscal/DeviceError.h"
#include "platform/os/Clock.h"
#include "platform/text/IniFile.h"

namespace novaprox {
namespace {

constexpr auto kTerminalConfigFileName = "CFG_TERM.INI";
constexpr int kWeightAttempts = 6;
constexpr auto kWaitBetweenAttempts = std::chrono::milliseconds(100);
// A scale row without a time-out waits as long as the scale component does by default.
constexpr int kDefaultScaleTimeout = 2000;

IniFile terminalConfigFile() {
    return IniFile(programFile(kTerminalConfigFileName));
}

}  // namespace

void TDmACBr::CarregaCfgBal_ByTerm() {
    if (!ACBrBAL)
        return;
    ACBrBAL->Desativar();
    TClasseParamTerminal* term = fiscalContext().ParamTerm.get();
    if (!term || !term->POSSUI_BALANCA)
        return;
    TSistema& sistema = fiscalContext();
    sistema.SetMsgOperador("Carregando parâmetros da Balança.");
    if (term->TIPO_EMISSOR != tepdvNFsical && sistema.Aplicativo != RorIzazu && sistema.Aplicativo != ZivUrazivi)
        return;
    const TClasseParamBalanca& parametros = *term->GetParamBalanca();
    ACBrBAL->Modelo = parametros.MODELO;
    ACBrBAL->Device.HandShake = parametros.HAND_SHAKE;
    ACBrBAL->Device.Parity = parametros.PARITY;
    ACBrBAL->Device.Stop = parametros.STOP_BITS;
    ACBrBAL->Device.Data = parametros.DATA_BITS;
    ACBrBAL->Device.Baud = parametros.VELOCIDADE;
    ACBrBAL->Device.Porta = parametros.PORTA;
    ACBrBAL->Log.ArqLOG = GetPastaLog() + "AcbrBal.LOG";
    try {
        ACBrBAL->Ativar();
    } catch (const std::exception& error) {
        sistema.SetMsgOperador("Erro ao inicializar Balança" + messageOf(error));
    }
}

double TDmACBr::ObterPesoBalanca() {
    if (!ACBrBAL || !ACBrBAL->Ativo())
        return -1;
    double peso = 0;
    bool lido = false;
    for (int tentativa = 0; tentativa < kWeightAttempts && !lido; ++tentativa) {
        try {
            TClasseParamTerminal* term = fiscalContext().ParamTerm.get();
            const int timeOut = term ? term->GetParamBalanca()->TIMEOUT : 0;
            peso = ACBrBAL->LePeso(timeOut > 0 ? timeOut : kDefaultScaleTimeout);
            lido = true;
        } catch (const std::exception&) {
            sleepFor(kWaitBetweenAttempts);
        }
    }
    if (lido && peso > 0)
        return peso;
    userInterface().showError(
        "Não foi possível efetuar a leitura da Balança. Retorno inválido!",
        "Verifique se a balança se encontra ligada e em conformidade. \r\nObs: Lembrando que a quantidade (peso "
        "capturado da balança) deve ser maior que zero (0).");
    throw SilentAbort();
}

void TDmACBr::CfgPosPrinter() {
    const auto gerarLog = [this](const QString& linha, bool& tratado) { ACBrGerarLog(linha, tratado); };
    if (!ACBrPosPrinter) {
        ACBrPosPrinter = std::make_unique<TACBrPosPrinter>();
        ACBrPosPrinter->Log.OnGravarLog = gerarLog;
    }
    if (!ACBrPosPrinterVirtual) {
        ACBrPosPrinterVirtual = std::make_unique<TACBrPosPrinter>();
        if (fiscalContext().inDebug())
            ACBrPosPrinterVirtual->Log.OnGravarLog = gerarLog;
    }
}

void TDmACBr::CarregaCfgPosPrinter_ByTerm() {
    CfgPosPrinter();
    TACBrPosPrinter& impressora = *ACBrPosPrinter;
    if (impressora.Ativo())
        impressora.Desativar();
    TClasseParamTerminal* term = fiscalContext().ParamTerm.get();
    if (!term)
        return;
    TSistema& sistema = fiscalContext();
    const auto limpar = qScopeGuard([&sistema] { sistema.SetMsgOperador(""); });
    sistema.SetMsgOperador("Carregando parâmetros da Impressora.");
    const TClasseParamPosPrinter& parametros = *term->GetParamPosPrinter();
    if (parametros.PORTA.trimmed().isEmpty())
        return;
    impressora.Porta = parametros.PORTA;
    impressora.DeviceParams = parametros.DEVICE_PARAMS;
    impressora.Modelo = parametros.MODELO;
    impressora.Log.ArqLOG = GetPastaLog() + "ACBrPosPrinter.LOG";
    impressora.LinhasBuffer = parametros.BUFFERR;
    impressora.LinhasEntreCupons = parametros.LINHAS_A_PULAR;
    impressora.EspacoEntreLinhas = parametros.ESPACOS;
    impressora.ColunasFonteNormal = parametros.COLUNAS;
    impressora.ControlePorta = parametros.CONTROLE_PORTA;
    impressora.CortaPapel = parametros.CORTAR_PAPEL;
    impressora.TraduzirTags = parametros.TRADUZIR_TAGS;
    impressora.IgnorarTags = parametros.IGNORAR_TAGS;
    impressora.PaginaDeCodigo = parametros.PAG_CODIGO;
    impressora.ConfigLogo.KeyCode1 = 1;
    impressora.ConfigLogo.KeyCode2 = 0;
    impressora.ConfigBarras.MostrarCodigo = parametros.COD_BARRAS_EXIBE_NUMERO;
    impressora.ConfigBarras.LarguraLinha = parametros.COD_BARRAS_LARG;
    impressora.ConfigBarras.Altura = parametros.COD_BARRAS_ALT;
    impressora.ConfigQRCode.Tipo = parametros.QRCODE_TIPO;
    impressora.ConfigQRCode.LarguraModulo = parametros.QRCODE_LARG_MOD;
    impressora.ConfigQRCode.ErrorLevel = parametros.QRCODE_ERROR_LEVEL;
}

void TDmACBr::LerConfigBAL() {
    if (!ACBrBAL)
        return;
    const IniFile ini = terminalConfigFile();
    ACBrBAL->Desativar();
    ACBrBAL->Modelo = static_cast<TACBrBALModelo>(ini.readInteger("BAL", "Modelo", 0));
    ACBrBAL->Device.Porta = ini.readString("BAL", "Porta");
    ACBrBAL->Device.Baud = ini.readInteger("BAL", "BAUD", 2400);
    ACBrBAL->MonitorarBalanca = ini.readBool("BAL", "MonitorarBalanca", false);
    ACBrBAL->Log.ArqLOG = GetPastaLog() + "BAL.LOG";
}

void TDmACBr::GravaConfigBAL() {
    if (!ACBrBAL)
        return;
    IniFile ini = terminalConfigFile();
    ini.writeInteger("BAL", "Modelo", ACBrBAL->Modelo);
    ini.writeString("BAL", "Porta", ACBrBAL->Device.Porta);
    ini.writeString("BAL", "DeviceParams", ACBrBAL->Device.deviceParams());
    ini.writeInteger("BAL", "BAUD", ACBrBAL->Device.Baud);
    ini.writeBool("BAL", "MonitorarBalanca", ACBrBAL->MonitorarBalanca);
}

void TDmACBr::LerConfigPosPerinter() {
    CfgPosPrinter();
    TACBrPosPrinter& impressora = *ACBrPosPrinter;
    const IniFile ini = terminalConfigFile();
    impressora.Desativar();
    impressora.Modelo = static_cast<TACBrPosPrinterModelo>(ini.readInteger("PosPrinter", "Modelo", 0));
    impressora.Porta = ini.readString("PosPrinter", "Porta");
    impressora.DeviceParams = ini.readString("PosPrinter", "DeviceParams");
    impressora.ColunasFonteNormal = ini.readInteger("PosPrinter", "Colunas", 0);
    impressora.EspacoEntreLinhas = ini.readInteger("PosPrinter", "EspacoEntreLinhas", 0);
    impressora.LinhasBuffer = ini.readInteger("PosPrinter", "LinhasBuffer", 0);
    impressora.LinhasEntreCupons = ini.readInteger("PosPrinter", "LinhasPular", 0);
    impressora.CortaPapel = ini.readBool("PosPrinter", "CortarPapel", false);
    impressora.ControlePorta = ini.readBool("PosPrinter", "ControlePorta", false);
    impressora.TraduzirTags = ini.readBool("PosPrinter", "TraduzirTags", false);
    impressora.IgnorarTags = ini.readBool("PosPrinter", "IgnorarTags", false);
    impressora.PaginaDeCodigo = static_cast<TACBrPosPaginaCodigo>(ini.readInteger("PosPrinter", "PaginaDeCodigo", 0));
    impressora.ConfigBarras.LarguraLinha = ini.readInteger("Barras", "Largura", 0);
    impressora.ConfigBarras.Altura = ini.readInteger("Barras", "Altura", 0);
    impressora.ConfigBarras.MostrarCodigo = ini.readBool("Barras", "HRI", false);
    impressora.ConfigQRCode.Tipo = ini.readInteger("QRCode", "Tipo", 0);
    impressora.ConfigQRCode.LarguraModulo = ini.readInteger("QRCode", "LarguraModulo", 0);
    impressora.ConfigQRCode.ErrorLevel = ini.readInteger("QRCode", "ErrorLevel", 0);
    impressora.Log.ArqLOG = GetPastaLog() + "POSPRINTER.LOG";
}

void TDmACBr::GravaConfigPosPrinter() {
    CfgPosPrinter();
    const TACBrPosPrinter& impressora = *ACBrPosPrinter;
    IniFile ini = terminalConfigFile();
    ini.writeInteger("PosPrinter", "Modelo", impressora.Modelo);
    ini.writeString("PosPrinter", "Porta", impressora.Porta);
    ini.writeString("PosPrinter", "DeviceParams", impressora.DeviceParams);
    ini.writeInteger("PosPrinter", "Colunas", impressora.ColunasFonteNormal);
    ini.writeInteger("PosPrinter", "EspacoEntreLinhas", impressora.EspacoEntreLinhas);
    ini.writeInteger("PosPrinter", "LinhasBuffer", impressora.LinhasBuffer);
    ini.writeInteger("PosPrinter", "LinhasPular", impressora.LinhasEntreCupons);
    ini.writeBool("PosPrinter", "CortarPapel", impressora.CortaPapel);
    ini.writeBool("PosPrinter", "ControlePorta", impressora.ControlePorta);
    ini.writeBool("PosPrinter", "TraduzirTags", impressora.TraduzirTags);
    ini.writeBool("PosPrinter", "IgnorarTags", impressora.IgnorarTags);
    ini.writeInteger("PosPrinter", "PaginaDeCodigo", impressora.PaginaDeCodigo);
    ini.writeInteger("Barras", "Largura", impressora.ConfigBarras.LarguraLinha);
    ini.writeInteger("Barras", "Altura", impressora.ConfigBarras.Altura);
    ini.writeBool("Barras", "HRI", impressora.ConfigBarras.MostrarCodigo);
    ini.writeInteger("QRCode", "Tipo", impressora.ConfigQRCode.Tipo);
    ini.writeInteger("QRCode", "LarguraModulo", impressora.ConfigQRCode.LarguraModulo);
    ini.writeInteger("QRCode", "ErrorLevel", impressora.ConfigQRCode.ErrorLevel);
}

bool TDmACBr::AtivarPosPrinter() {
    try {
        if (!ACBrPosPrinter)
            throw DeviceError("Componente PosPrinter não configurado!");
        if (ACBrPosPrinter->Ativo())
            return true;
        if (ACBrPosPrinter->Porta.trimmed().isEmpty())
            throw DeviceError("PosPrinter não configurado!");
        ACBrPosPrinter->Ativar();
        return ACBrPosPrinter->Ativo();
    } catch (const std::exception& error) {
        userInterface().showError("Erro ao ativar a impressora. Revise as configurações.", messageOf(error));
        return false;
    }
}

void TDmACBr::AdicionarLinhaImpressao(const QString& ALinha) {
    if (!ACBrPosPrinter)
        throw DeviceError("Componente PosPrinter não configurado!");
    if (AtivarPosPrinter())
        ACBrPosPrinter->Imprimir(ALinha, false, true, true, 1);
}

void TDmACBr::CarregaCfgGAV_ByTerm() {
    TClasseParamTerminal* term = fiscalContext().ParamTerm.get();
    if (!ACBrPosPrinter || !term || !term->POSSUI_GAVETA)
        return;
    fiscalContext().SetMsgOperador("Carregando parâmetros da Gaveta.");
    const TClasseParamGaveta& gaveta = *term->GetParamGaveta();
    ACBrPosPrinter->ConfigGaveta.TempoON = gaveta.GAV_ON;
    ACBrPosPrinter->ConfigGaveta.TempoOFF = gaveta.GAV_OFF;
    ACBrPosPrinter->ConfigGaveta.SinalInvertido = gaveta.GAV_INVERTIDO;
}

void TDmACBr::AbreGavetaTerm_ImpNF() {
    const auto desligar = qScopeGuard([this] {
        if (ACBrPosPrinter)
            ACBrPosPrinter->Desativar();
    });
    try {
        if (!AtivarPosPrinter())
            return;
        TClasseParamTerminal* term = fiscalContext().ParamTerm.get();
        if (!term)
            throw DeviceError("Parâmetros do terminal não carregados.");
        ACBrPosPrinter->AbrirGaveta(term->GetParamGaveta()->GAV_NUM);
    } catch (const std::exception& error) {
        fiscalContext().SetMsgOperador("Erro ao abrir gaveta. Revise as configurações.");
        AdicionarLinhaLog("Erro ao abrir gaveta: " + classNameOf(typeid(error)) + " - " + messageOf(error));
    }
}

void TDmACBr::CfgAbecsPinPad() {
    TClasseParamTerminal* term = fiscalContext().ParamTerm.get();
    if (!term)
        return;
    const TClasseParamPinPad* pinPad = term->GetParamPinPad();
    if (!pinPad || pinPad->USAR != 1)
        return;
    if (!ACBrAbecsPinPad)
        ACBrAbecsPinPad = std::make_unique<TACBrAbecsPinPad>();
    ACBrAbecsPinPad->Porta = pinPad->PORTA;
}

}  // namespace novaprox
