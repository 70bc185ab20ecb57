// What a SAT device's library answers to a status query: its text, decoded as the library hands it over.

#include "FuzzSupport.h"
#include "platform/Exception.h"
#include "platform/fiscal/Sat.h"
#include "platform/text/Windows1252.h"

namespace {

using namespace novaprox;

QByteArray answer;

class AnsweringDriver : public SatDriver {
public:
    void load(const QString&) override {}
    QString consultarStatusOperacional(int, const QString&) override { return decodeText(answer); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TACBrSAT* const sat = [] {
        TACBrSAT::registerDriver(mfe_Integrador_XML, [] { return std::make_unique<AnsweringDriver>(); });
        auto* device = new TACBrSAT;
        device->Modelo = mfe_Integrador_XML;
        device->OnMensagemSEFAZ = [](int, const QString&) {};
        device->Inicializar();
        return device;
    }();
    answer = fuzz::bytesOf(data, size);
    try {
        sat->ConsultarStatusOperacional();
    } catch (const Exception&) {
    }
    return 0;
}
