#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "platform/fiscal/ComponentEnums.h"
#include "platform/fiscal/DeviceLog.h"
#include "platform/fiscal/FiscalEnums.h"

namespace novaprox {

class TACBrSATExtrato;

/// The library of a SAT device. Each call gets a session number and the activation code, and answers the device's
/// text: fields separated by "|", the session number first and the return code second.
class SatDriver {
public:
    virtual ~SatDriver() = default;
    /// Loads the vendor's library. Raises DeviceError.
    virtual void load(const QString& library) = 0;
    virtual QString consultarStatusOperacional(int sessao, const QString& codigoDeAtivacao) = 0;
};

/// The SAT fiscal equipment. The dynamic models load the vendor's shared library NomeDLL (SatSharedLibrary); any
/// other model needs a driver registered for it, and without one Inicializar raises MissingDriverError.
/// DesInicializar always succeeds.
class TACBrSAT {
public:
    using DriverFactory = std::function<std::unique_ptr<SatDriver>()>;
    /// Hands over a secret as it is needed; it is never kept or logged here.
    using SecretHandler = std::function<void(QString& valor)>;

    struct TConfig {
        int ide_numeroCaixa = 0;
        TACBrTipoAmbiente ide_tpAmb = taHomologacao;
        /// The software house's CNPJ.
        QString ide_CNPJ;
        QString emit_CNPJ;
        QString emit_IE;
        QString emit_IM;
        TACBrSATRegTrib emit_cRegTrib = RTRegimeNormal;
        TACBrSATRegTribISSQN emit_cRegTribISSQN = RTISSNenhum;
        bool emit_indRatISSQN = false;
        int PaginaDeCodigo = 1252;
        bool EhUTF8 = false;
        double infCFe_versaoDadosEnt = 0.07;
    };
    struct TConfigArquivos {
        bool SalvarCFe = false;
        bool SalvarCFeCanc = false;
        bool SalvarEnvio = false;
        bool SepararPorCNPJ = false;
        bool SepararPorModelo = false;
        bool SepararPorDia = false;
        bool SepararPorMes = false;
        bool SepararPorAno = false;
        QString PastaCFeVenda;
        QString PastaCFeCancelamento;
        QString PastaEnvio;
    };
    struct TSSL {
        TlsVersion SSLType = LT_all;
        XmlSignLibrary SSLXmlSignLib = xsNone;
        QString ArquivoSchema;
        int NumeroTentativasValidarSessao = 1;
        bool ValidarNumeroSessaoResposta = false;
    };
    /// The device's last answer.
    struct TResposta {
        int numeroSessao = 0;
        int codigoDeRetorno = 0;
        QString mensagemRetorno;
        int codigoSEFAZ = 0;
        QString mensagemSEFAZ;
        QString RetornoStr;
        QStringList RetornoLst;
    };
    /// The device's operating status.
    struct TStatus {
        QString NSERIE;
        QString VER_SB;
        QString VER_LAYOUT;
        QString DH_ATUAL;
        QString CERT_VENCIMENTO;
        TACBrSATEstadoOperacao ESTADO_OPERACAO = opDESBLOQUEADO;
    };

    TACBrSAT();
    ~TACBrSAT();
    TACBrSAT(const TACBrSAT&) = delete;
    TACBrSAT& operator=(const TACBrSAT&) = delete;

    TACBrSATModelo Modelo = satNenhum;
    DeviceLog Log;
    QString NomeDLL;
    TConfig Config;
    TConfigArquivos ConfigArquivos;
    TSSL SSL;
    TACBrSATExtrato* Extrato = nullptr;
    /// The XML of the last sale's CF-e and of its cancellation, which the receipts print. The programs that send the
    /// sales keep them here.
    QString CFe;
    QString CFeCanc;
    /// The software house's signature, for the sales that the programs send.
    SecretHandler OnGetsignAC;
    SecretHandler OnGetcodigoDeAtivacao;
    std::function<void(int codigo, const QString& mensagem)> OnMensagemSEFAZ;

    /// Loads the model's library. Raises DeviceError, or MissingDriverError for a model without a driver.
    void Inicializar();
    void DesInicializar();
    bool Inicializado() const { return driver_ != nullptr; }

    /// Fills Resposta and Status. Raises DeviceError when the SAT is not initialized or answers nothing readable.
    void ConsultarStatusOperacional();
    TResposta Resposta;
    TStatus Status;

    /// Makes a vendor's SAT library available to every component of the process.
    static void registerDriver(TACBrSATModelo model, DriverFactory factory);
    static void unregisterDriver(TACBrSATModelo model);

private:
    void readAnswer(const QString& answer, int session);

    std::unique_ptr<SatDriver> driver_;
};

}  // namespace novaprox
