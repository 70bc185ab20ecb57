/*
 * Supplies the signing keys and file locations that the PAF components ask for, and fills those
 * components from the software house data in DadosSoftwareHouse. CfgArqPAF runs CfgAAC first, so
 * the auxiliary file is saved before the N records are built and written. CfgVirtualNFCe is a
 * separate path: it joins the POS printer, the NFC-e component and the signing component into a
 * virtual fiscal printer, then switches it on. The two Cfg methods for files throw when their
 * component is absent, while the virtual printer setup ends its errors in a dialog.
 */
#include "fiscal/UDmACBr.h"

#include "business/cadastros/UClasseCidade.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClasseParamPosPrinter.h"
#include "business/parametros/UClasseParamTerminal.h"
#include "core/Folders.h"
#include "core/Installation.h"
#include "core/Log.h"
#include "core/SystemRoutines.h"
#include "core/TextRoutines.h"
#include "core/USistema.h"
#include "core/UserInterface.h"
#include "fiscal/FiscalContext.h"
#include "platform/fiscal/DeviceError.h"

namespace novaprox {
namespace {

constexpr auto kAuxiliaryFileName = "ARQ_AUXILIAR_PAF.TXT";
constexpr auto kAuxiliaryLogFileName = "ARQ_AUXILIAR_PAF.LOG";

/// The auxiliary file is read and written in the PAF text folder, its log beside it.
void locateAuxiliaryFile(TACBrAAC& aac) {
    aac.NomeArquivoAux = GetPastaPAFTXT() + kAuxiliaryFileName;
    aac.Log.ArqLOG = GetPastaPAFTXT() + kAuxiliaryLogFileName;
}

}  // namespace

// The key must be Latin-1 text, since toLatin1 cannot carry other characters.
// ACBrEADGetChavePrivada hands out the same key, so both components work with one key pair.
void TDmACBr::ACBrAACGetChave(QByteArray& Chave) {
    Chave = GetChavePrivada().toLatin1();
}

void TDmACBr::ACBrEADGetChavePrivada(QByteArray& Chave) {
    Chave = GetChavePrivada().toLatin1();
}

void TDmACBr::ACBrEADGetChavePublica(QByteArray& Chave) {
    Chave = GetChavePublica().toLatin1();
}

// The names are set again before each opening, so a change in the folder that GetPastaPAFTXT
// returns is followed without configuring the component anew.
void TDmACBr::ACBrAACAntesAbrirArquivo(bool& Continua) {
    locateAuxiliaryFile(*ACBrAAC);
    Continua = true;
}

void TDmACBr::ACBrAACAntesGravarArquivo(bool& Continua) {
    locateAuxiliaryFile(*ACBrAAC);
    Continua = true;
}

// Keyboard and mouse are released first because the method can leave by the exception; done later,
// the release would be skipped in homologation. Outside homologation the caller gets a normal
// return and cannot tell from it that an error occurred.
void TDmACBr::ACBrPAFError(const QString& MsnError) {
    BloqueiaTecladoMouse(false);
    if (fiscalContext().TipoAmbientePAF == tapHomologacao)
        throw Exception(MsnError);
    // In production the operation goes on, but what went wrong is kept.
    logException("ACBrPAF >>> " + MsnError);
}

void TDmACBr::CfgAAC() {
    if (!ACBrAAC)
        throw DeviceError("Componente do arquivo auxiliar do PAF não configurado.");
    TACBrAAC::Identificacao& identificacao = ACBrAAC->IdentPAF;
    identificacao.Empresa.RazaoSocial = DadosSoftwareHouse.NomeSoftwareHouse;
    identificacao.Empresa.CNPJ = DadosSoftwareHouse.CNPJSoftwareHouse;
    identificacao.Empresa.IM = DadosSoftwareHouse.IMSoftwareHouse;
    identificacao.Empresa.IE = DadosSoftwareHouse.IESoftwareHouse;
    identificacao.Paf.Nome = DadosSoftwareHouse.NomeAplicacao;
    identificacao.Paf.Versao = DadosSoftwareHouse.VersaoAplicacao;
    // Both lists are emptied before the save, so entries left from an earlier load do not reach
    // the file.
    identificacao.ArquivoListaAutenticadosMD5.clear();
    identificacao.ECFsAutorizados.clear();
    ACBrAAC->SalvarArquivo();
}

// An error in CfgAAC leaves before the PAF component is touched, so its earlier records stay as
// they were.
void TDmACBr::CfgArqPAF(TLayoutPAF ALayout) {
    CfgAAC();
    if (!ACBrPAF)
        throw DeviceError("Componente de arquivos do PAF não configurado.");
    TACBrPAF& paf = *ACBrPAF;
    // Records from an earlier run would otherwise be mixed with the ones set below.
    paf.LimparRegistros();
    paf.Layout = ALayout;
    // The NFC-e layout writes to the same folder as the auxiliary file; the other layouts use the
    // general PAF folder.
    paf.Path = ALayout == lpPAFNFCe ? GetPastaPAFTXT() : GetPastaPAF();
    paf.PAF_N1 = {DadosSoftwareHouse.UFSoftwareHouse, DadosSoftwareHouse.CNPJSoftwareHouse,
                  DadosSoftwareHouse.IESoftwareHouse, DadosSoftwareHouse.IMSoftwareHouse,
                  DadosSoftwareHouse.NomeSoftwareHouse};
    paf.PAF_N2 = {DadosSoftwareHouse.LaudoPAF, DadosSoftwareHouse.NomeAplicacao,
                  SomenteNumeros(DadosSoftwareHouse.VersaoAplicacao)};
    // The list has a single entry, the running executable with its MD5, so a new build changes
    // this record.
    paf.PAF_N3 = {{fiscalContext().ExeName(), MD5Executavel()}};
    paf.SaveToFile_RegistrosN("ARQ_ANEXO_X.TXT");
}

void TDmACBr::CfgVirtualNFCe() {
    try {
        if (!ACBrECF || !ACBrECFVirtualNFCe || !ACBrEAD)
            throw DeviceError("Componentes do ECF virtual não configurados.");
        CfgPosPrinter();
        // The virtual printer is switched off before its model, port and links change, and comes
        // back with Ativar at the end.
        ACBrECF->Desativar();

        TClasseParamTerminal* term = fiscalContext().ParamTerm.get();
        const TEmpresa* empresa = &fiscalCompany();
        if (!term || !empresa)
            throw DeviceError("Parâmetros do terminal ou da empresa não carregados.");
        const TClasseParamPosPrinter& parametros = *term->GetParamPosPrinter();
        TACBrPosPrinter& impressora = *ACBrPosPrinter;
        // A port or model takes effect only when the printer is switched on again.
        impressora.Desativar();
        impressora.Modelo = parametros.MODELO;
        // A blank port sends the print to a text file in the application folder. Trimming serves
        // the test alone: "   " selects the file, while a filled port is passed on with its
        // spaces.
        impressora.Porta = parametros.PORTA.trimmed().isEmpty() ? GetPastaApp() + "POSPRINTER.TXT" : parametros.PORTA;

        TACBrECFVirtualNFCe& ecfVirtual = *ACBrECFVirtualNFCe;
        ecfVirtual.PosPrinter = &impressora;
        ecfVirtual.NFe = ACBrNFe.get();
        ecfVirtual.Cabecalho.clear();
        // Without a municipality both parts are empty and the second header line is just "/"; the
        // header keeps its four lines either way.
        const QString cidade = empresa->Municipio ? empresa->Municipio->Nome : QString();
        const QString uf = empresa->Municipio ? empresa->Municipio->UF : QString();
        ecfVirtual.Cabecalho << empresa->NomeRazao << cidade + "/" + uf << empresa->BAIRRO
                             << empresa->ENDERECO + ", " + empresa->numero;
        ecfVirtual.CNPJ = empresa->CNPJ;
        ecfVirtual.IE = empresa->IE;
        ecfVirtual.IM = empresa->IM;
        ecfVirtual.NumSerie = term->StrIdTerminal();

        TACBrECF& ecf = *ACBrECF;
        // The virtual printer is run without the auxiliary file component, so CfgAAC is not needed
        // before this method.
        ecf.AAC = nullptr;
        ecf.EAD = ACBrEAD.get();
        ecf.ECFVirtual = &ecfVirtual;
        ecf.Modelo = ecfECFVirtual;
        ecf.Porta = GetPastaApp() + "VIRTUAL_ECF.TXT";
        ecf.Ativar();

        // Activation may find a report left open or a pending X or Z. The state is read once, so
        // one call settles one such condition.
        switch (ecf.Estado()) {
            case estRelatorio: ecf.FechaRelatorio(); break;
            case estRequerZ: ecf.ReducaoZ(); break;
            case estRequerX: ecf.LeituraX(); break;
            case estNaoInicializada:
            case estLivre: break;
        }
    } catch (const std::exception& error) {
        userInterface().showError("Erro ao configurar o Impressora Virtual NFC-e", messageOf(error));
    }
}

}  // namespace novaprox
