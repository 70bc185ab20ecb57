#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

#include "platform/fiscal/Certificates.h"
#include "platform/fiscal/ComponentEnums.h"
#include "platform/fiscal/FiscalEnums.h"
#include "platform/fiscal/SefazServices.h"

/// The settings of the components that issue and print electronic fiscal documents. The system configures them and
/// passes them on; it does not issue the documents itself.
namespace novaprox {

class TACBrPosPrinter;
class TACBrSAT;

/// Told of each change of a document component's status (0 idle, then sending, receiving and the like).
using DFeStatusHandler = std::function<void(int status)>;
/// A component's log line; `tratado` says that the handler took it over.
using DFeLogHandler = std::function<void(const QString& linha, bool& tratado)>;

/// The decimal masks of quantities and values on a printout.
struct TCasasDecimais {
    QString MaskqCom;
    QString MaskvUnCom;
    /// The decimals of unit values.
    int vUnCom = 2;
};

/// What every printout of a document carries.
class TACBrDFeReport {
public:
    virtual ~TACBrDFeReport() = default;

    QString Logo;
    bool ExpandeLogoMarca = false;
    QString Sistema;
    QString Site;
    QString Usuario;
    QString Email;
    QString PathPDF;
    QString Impressora;
    int NumCopias = 1;
    bool MostraPreview = false;
    bool MostraSetup = false;
    bool MostraStatus = false;
    double MargemSuperior = 0;
    double MargemInferior = 0;
    double MargemEsquerda = 0;
    double MargemDireita = 0;
    TCasasDecimais CasasDecimais;
};

/// A printout of NF-e and NFC-e.
class TACBrNFeDANFEClass : public TACBrDFeReport {
public:
    TACBrTipoImpressao TipoDANFE = tiRetrato;
    bool ImprimeTotalLiquido = false;
    bool ImprimeNomeFantasia = false;
    TExibeInforAdicProduto ExibeInforAdicProduto = infDescricao;
};

/// The A4 DANFE rendered from report templates.
class TACBrNFeDANFEFR : public TACBrNFeDANFEClass {
public:
    TTipoDANFE Layout = tdRetrato;
    QString FastFile;
    QString FastFileEvento;
    QString FastFileInutilizacao;
    bool ExibeResumoCanhoto = false;
    bool ExibeCampoFatura = false;
    bool ExpandirDadosAdicionaisAuto = false;
    int ImprimeValor = 0;
};

/// The A4 DANFE of the built-in report engine.
class TACBrNFeDANFeRL : public TACBrNFeDANFEClass {
public:
    TOrientacaoImpressao Orientacao = orPortrait;
};

/// The NFC-e receipt on the POS printer.
class TACBrNFeDANFeESCPOS : public TACBrNFeDANFEClass {
public:
    TACBrPosPrinter* PosPrinter = nullptr;
    bool ImprimeDescAcrescItem = false;
    bool ImprimeLogoLateral = false;
    bool ImprimeQRCodeLateral = false;
    bool ViaConsumidor = true;
    bool ImprimeItens = true;
    bool FormatarNumeroDocumento = false;
    bool FormularioContinuo = false;
    bool ImprimeInfContr = false;
    bool ImprimeCodigoEan = false;
    TImprimeTributos ImprimeTributos = trbNormal;
    bool ExibeTotalTributosItem = false;
    bool ImprimeEmUmaLinha = false;
    bool QuebraLinhaEmDetalhamentos = false;
    bool PermiteAlterarEscala = false;
    bool SuportaCondensado = false;
    QSet<TDescricaoPagamento> DescricaoPagamentos;
};

/// The NFC-e receipt of the built-in report engine, on a roll or on A4.
class TACBrNFeDANFCeFortes : public TACBrNFeDANFEClass {
public:
    int LarguraBobina = 302;
    bool ImprimeDescAcrescItem = false;
    bool ImprimeLogoLateral = false;
    bool ImprimeQRCodeLateral = false;
    bool FormularioContinuo = false;
    QSet<TDescricaoPagamento> DescricaoPagamentos;
};
class TACBrNFeDANFCeFortesA4 : public TACBrNFeDANFCeFortes {};

/// The folders where a document component keeps its files.
struct TDFeArquivos {
    QString PathSchemas;
    QString PathSalvar;
    /// The documents, voided numbers and events.
    QString PathDocumentos;
    QString PathInu;
    QString PathEvento;
    bool Salvar = false;
    bool SalvarApenasProcessados = false;
    bool SepararPorMes = false;
    bool AdicionarLiteral = false;
};

/// One invoice of the component's list, as far as the printouts need it.
struct TNotaFiscal {
    QString Id;
    int Modelo = 55;
    QString QRCode;
};

class TACBrNFe {
public:
    TDFeSSL SSL;
    DFeWebServices WebServices;
    TDFeArquivos Arquivos;
    TACBrTipoEmissao FormaEmissao = teNormal;
    /// 55 for NF-e, 65 for NFC-e.
    int ModeloDF = 55;
    QString VersaoQRCode = "2.00";
    QString VersaoDF = "4.00";
    bool ValidarDigest = true;
    /// The IBS/CBS group of Simples Nacional issuers follows the technical note's rules.
    bool GerarGrupoIBSCBSSimplesNacional = false;
    /// The NFC-e security code and its id: secrets of the company.
    QString IdCSC;
    QString CSC;
    TACBrNFeDANFEClass* DANFE = nullptr;
    QList<TNotaFiscal> NotasFiscais;
    DFeStatusHandler OnStatusChange;
    DFeLogHandler OnGerarLog;
};

class TACBrCTeDACTeRL : public TACBrDFeReport {
public:
    TOrientacaoImpressao TipoDACTe = orPortrait;
    TTamanhoPapel TamanhoPapel = tpA4;
};

class TACBrCTe {
public:
    TDFeSSL SSL;
    DFeWebServices WebServices;
    TDFeArquivos Arquivos;
    TACBrTipoEmissao FormaEmissao = teNormal;
    TModeloCTe ModeloDF = moCTe;
    QString VersaoDF = "4.00";
    bool ValidarDigest = true;
    TACBrCTeDACTeRL* DACTE = nullptr;
    DFeStatusHandler OnStatusChange;
    DFeLogHandler OnGerarLog;
};

class TACBrMDFeDAMDFeRL : public TACBrDFeReport {
public:
    TOrientacaoImpressao TipoDAMDFe = orPortrait;
};

class TACBrMDFe {
public:
    TDFeSSL SSL;
    DFeWebServices WebServices;
    TDFeArquivos Arquivos;
    TACBrTipoEmissao FormaEmissao = teNormal;
    QString VersaoDF = "3.00";
    bool ValidarDigest = true;
    TACBrMDFeDAMDFeRL* DAMDFE = nullptr;
    DFeStatusHandler OnStatusChange;
    DFeLogHandler OnGerarLog;
};

class TACBrNFSeDANFSeFR : public TACBrDFeReport {};

class TACBrNFSe {
public:
    struct TEmitente {
        QString CNPJ;
        QString InscMun;
        QString RazSocial;
        /// Secrets of the company.
        QString WSUser;
        QString WSSenha;
        QString WSFraseSecr;
    };

    TDFeSSL SSL;
    DFeWebServices WebServices;
    TDFeArquivos Arquivos;
    TACBrTipoEmissao FormaEmissao = teNormal;
    QString PathIniCidades;
    QString PathIniProvedor;
    QString PathNFSe;
    QString PathCan;
    QString PathGer;
    QString PathRPS;
    bool NomeLongoNFSe = false;
    QString CNPJPrefeitura;
    int CodigoMunicipio = 0;
    /// Secrets of the company.
    QString WSUser;
    QString WSSenha;
    TEmitente Emitente;
    TACBrNFSeDANFSeFR* DANFSE = nullptr;
};

class TACBrGNRE {
public:
    TDFeSSL SSL;
    DFeWebServices WebServices;
    TDFeArquivos Arquivos;
    TACBrTipoEmissao FormaEmissao = teNormal;
    QString PathGNRE;
    QString PathArqTxt;
    QString VersaoDF = "1.00";
};

class TACBrGTIN {
public:
    TDFeSSL SSL;
    DFeWebServices WebServices;
    TDFeArquivos Arquivos;
    TACBrTipoEmissao FormaEmissao = teNormal;
    QString PathGTIN;
    QString VersaoDF = "1.00";
};

class TACBrANe {
public:
    TDFeSSL SSL;
    DFeWebServices WebServices;
    TDFeArquivos Arquivos;
    QString PathANe;
    /// Secrets of the company.
    QString Usuario;
    QString Senha;
    QString CodATM;
};

class TACBrBlocoX {
public:
    struct TEstabelecimento {
        QString CNPJ;
        QString IE;
        QString Nome;
    };
    struct TPAF {
        QString Versao;
        QString NumeroCredenciamento;
        QString NomeComercial;
        QString NomeDesenvolvedor;
        QString CNPJDesenvolvedor;
    };

    TDFeSSL SSL;
    DFeWebServices WebServices;
    TDFeArquivos Arquivos;
    TACBrTipoEmissao FormaEmissao = teNormal;
    QString VersaoER = "02.06";
    TEstabelecimento Estabelecimento;
    TPAF PAF;
};

class TACBrPAFNFCe {
public:
    TDFeSSL SSL;
    DFeWebServices WebServices;
    TDFeArquivos Arquivos;
    TACBrTipoEmissao FormaEmissao = teNormal;
    QString QuebradeLinha = "|";
    QString FormatoAlerta;
    int IdCSRT = 0;
    DFeLogHandler OnGerarLog;
};

class TACBrMail {
public:
    QString Host;
    QString Port;
    QString Username;
    /// A secret of the company.
    QString Password;
    QString From;
    QString FromName;
    bool SetSSL = false;
    bool SetTLS = false;
    bool ReadingConfirmation = false;
    bool UseThread = false;
};

/// A receipt of the SAT's sales.
class TACBrSATExtrato {
public:
    virtual ~TACBrSATExtrato() = default;

    TACBrSAT* SAT = nullptr;
    TCasasDecimais CasasDecimais;
    bool ImprimeLogoLateral = false;
    bool ImprimeQRCodeLateral = false;
    bool ImprimeEmUmaLinha = false;
    bool ImprimeDescAcrescItem = false;
    QString SoftwareHouse;
    QString Site;
    QString Usuario;
    QString PictureLogo;

    /// Print the receipt of the SAT's last sale, with its items or without them, or that of its cancellation. Raise
    /// DeviceError when the SAT holds no such CF-e, and MissingDriverError where the receipt's engine is missing.
    virtual void ImprimirExtrato();
    virtual void ImprimirExtratoResumido();
    virtual void ImprimirExtratoCancelamento();
};

/// The receipt on the POS printer, in the printer's tags.
class TACBrSATExtratoESCPOS : public TACBrSATExtrato {
public:
    TACBrPosPrinter* PosPrinter = nullptr;
    bool ImprimeQRCode = true;
    bool ImprimeChaveEmUmaLinha = false;

    void ImprimirExtrato() override;
    void ImprimirExtratoResumido() override;
    void ImprimirExtratoCancelamento() override;

    /// The tagged text of a sale's receipt, with or without its items, and of a cancellation's.
    QString TextoExtrato(const QString& cfe, bool comItens) const;
    QString TextoCancelamento(const QString& cfe, const QString& cfeCanc) const;

private:
    void sendToPrinter(const QString& texto);
};

class TACBrSATExtratoFortes : public TACBrSATExtrato {
public:
    int LarguraBobina = 302;
    double MargemSuperior = 0;
    double MargemInferior = 0;
    double MargemEsquerda = 0;
    double MargemDireita = 0;
    bool MostraPreview = false;
    bool Filtro = false;
    QString Impressora;
};

/// Where the PIN pad of the ABECS standard is connected.
class TACBrAbecsPinPad {
public:
    QString Porta;
};

/// The currency words for amounts written out.
class TACBrExtenso {
public:
    QString StrMoeda = "Real";
    QString StrMoedas = "Reais";
    QString StrCentavo = "Centavo";
    QString StrCentavos = "Centavos";
};

/// The folder of the checkout's sound files.
class TACBrFala {
public:
    QString PastaWaves;
};

}  // namespace novaprox
