/*
 * Reaches a SAT device through a driver chosen by model and turns its "|"-separated answers into
 * Resposta and Status. Inicializar must succeed before ConsultarStatusOperacional, since it sets
 * driver_, the state that the other calls test. A query obtains the activation code, sends it with
 * a fresh session number, and has readAnswer split and check the reply before the status fields
 * are picked out by position.
 */
#include "platform/fiscal/Sat.h"

#include <QRandomGenerator>

#include "platform/fiscal/DeviceError.h"
#include "platform/fiscal/DriverRegistry.h"
#include "platform/fiscal/FiscalEnumNames.h"
#include "platform/fiscal/SatLibrary.h"

namespace novaprox {
namespace {

using Drivers = DriverRegistry<TACBrSATModelo, SatDriver>;

// Positions of the fields of the operating status after the common five.
constexpr int kSerialField = 5;
// These are indexes into RetornoLst, counted from 0: the time at 17 is the 18th field of the
// answer.
constexpr int kCurrentTimeField = 17;
constexpr int kSoftwareVersionField = 18;
constexpr int kLayoutVersionField = 19;
constexpr int kCertificateExpiryField = 26;
constexpr int kOperatingStateField = 27;

}  // namespace

TACBrSAT::TACBrSAT() = default;
TACBrSAT::~TACBrSAT() = default;

void TACBrSAT::registerDriver(TACBrSATModelo model, DriverFactory factory) {
    Drivers::add(model, std::move(factory));
}

void TACBrSAT::unregisterDriver(TACBrSATModelo model) {
    Drivers::remove(model);
}

// Does nothing while a driver is loaded, so a changed Modelo or NomeDLL takes effect only after
// DesInicializar.
void TACBrSAT::Inicializar() {
    if (Inicializado())
        return;
    if (Modelo == satNenhum)
        throw DeviceError("Modelo do SAT não definido.");
    // A registered driver goes first, even for the dynamic models; SatSharedLibrary is only their
    // fallback.
    std::unique_ptr<SatDriver> created = Drivers::create(Modelo);
    // Both calling conventions are the same one on this platform.
    if (!created && (Modelo == satDinamico_cdecl || Modelo == satDinamico_stdcall))
        created = std::make_unique<SatSharedLibrary>();
    if (!created)
        throw MissingDriverError("o SAT", enumName(Modelo));
    // Loading comes before the move into driver_: if it raises, the object stays uninitialized and
    // can be tried again.
    created->load(NomeDLL);
    Log.write(QString("Inicializar: %1, biblioteca %2").arg(enumName(Modelo), NomeDLL));
    driver_ = std::move(created);
}

void TACBrSAT::DesInicializar() {
    if (driver_)
        Log.write("DesInicializar");
    driver_.reset();
}

void TACBrSAT::ConsultarStatusOperacional() {
    if (!driver_)
        throw DeviceError("SAT não inicializado.");
    QString code;
    if (OnGetcodigoDeAtivacao)
        OnGetcodigoDeAtivacao(code);
    // The upper bound is exclusive, so sessions run from 100000 to 999999 and have six digits.
    const int session = QRandomGenerator::global()->bounded(100000, 1000000);
    Log.write(QString("ConsultarStatusOperacional: sessão %1").arg(session));
    const QString answer = driver_->consultarStatusOperacional(session, code);
    code.fill(' ');
    readAnswer(answer, session);
    const QStringList& fields = Resposta.RetornoLst;
    // Reached only when readAnswer did not raise; after a failed query Status still holds the
    // previous values.
    Status = {};
    Status.NSERIE = fields.value(kSerialField);
    Status.DH_ATUAL = fields.value(kCurrentTimeField);
    Status.VER_SB = fields.value(kSoftwareVersionField);
    Status.VER_LAYOUT = fields.value(kLayoutVersionField);
    Status.CERT_VENCIMENTO = fields.value(kCertificateExpiryField);
    // toInt also gives 0 for unreadable text, which `ok` tells from a real 0. The range test keeps
    // numbers outside the enum from being cast. With a return code other than 10000 an unreadable
    // state raises nothing and leaves the default of TStatus.
    bool ok = false;
    const int state = fields.value(kOperatingStateField).toInt(&ok);
    if (ok && state >= opDESBLOQUEADO && state <= opBLOQUEIO_DESATIVACAO)
        Status.ESTADO_OPERACAO = static_cast<TACBrSATEstadoOperacao>(state);
    else if (Resposta.codigoDeRetorno == 10000)
        throw DeviceError("Estado de operação do SAT ilegível: " + fields.value(kOperatingStateField));
}

// Stores the raw text first, so RetornoStr and RetornoLst can be inspected even after an error.
// "123456|10000|ok" has the minimum of three fields: the SEFAZ code becomes 0 and its message
// empty.
void TACBrSAT::readAnswer(const QString& answer, int session) {
    Resposta = {};
    Resposta.RetornoStr = answer;
    Resposta.RetornoLst = answer.split('|');
    const QStringList& fields = Resposta.RetornoLst;
    bool sessionOk = false;
    bool codeOk = false;
    Resposta.numeroSessao = fields.value(0).toInt(&sessionOk);
    Resposta.codigoDeRetorno = fields.value(1).toInt(&codeOk);
    if (!sessionOk || !codeOk || fields.size() < 3)
        throw DeviceError("Resposta do SAT ilegível: " + answer.left(200));
    if (SSL.ValidarNumeroSessaoResposta && Resposta.numeroSessao != session)
        throw DeviceError(QString("O SAT respondeu à sessão %1 em vez da %2.").arg(Resposta.numeroSessao).arg(session));
    Resposta.mensagemRetorno = fields.value(2);
    Resposta.codigoSEFAZ = fields.value(3).toInt();
    Resposta.mensagemSEFAZ = fields.value(4);
    Log.write(QString("Resposta: sessão %1 (pedida %2), código %3, %4")
                  .arg(Resposta.numeroSessao)
                  .arg(session)
                  .arg(Resposta.codigoDeRetorno)
                  .arg(Resposta.mensagemRetorno));
    // Called last, when Resposta is complete, though Status is not yet updated.
    if (Resposta.codigoSEFAZ != 0 && !Resposta.mensagemSEFAZ.isEmpty() && OnMensagemSEFAZ)
        OnMensagemSEFAZ(Resposta.codigoSEFAZ, Resposta.mensagemSEFAZ);
}

}  // namespace novaprox
