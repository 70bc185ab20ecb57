/*
 * Checks how a SAT object finds its driver and turns a status answer into fields. Modelo selects
 * the driver, Inicializar loads it with the library named in NomeDLL, and
 * ConsultarStatusOperacional splits the "|"-separated answer into Resposta and Status. One test
 * goes through a real shared library, another through a scripted driver put in the driver
 * registry.
 */
#include <QTemporaryDir>

#include "platform/fiscal/DeviceError.h"
#include "platform/fiscal/Sat.h"
#include "platform/os/Files.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

/// A SAT that answers its status with the operating state it is given, and keeps the activation code it got.
class ScriptedSatDriver : public SatDriver {
public:
    // Static because the factory hands the driver over to the SAT object, which leaves the test no
    // instance to reach.
    inline static QString state = "0";
    inline static QString codeReceived;

    // Nothing is opened: a name that is not empty is enough.
    void load(const QString& library) override {
        if (library.isEmpty())
            throw DeviceError("Biblioteca do SAT não informada.");
    }
    QString consultarStatusOperacional(int session, const QString& code) override {
        codeReceived = code;
        QStringList fields{QString::number(session), "10000",    "Resposta com Sucesso", "1",
                           "Aviso da SEFAZ",         "900004019"};
        // Six fields are set above, so filling up to 27 makes the state the 28th field, at index
        // 27. The "x" fillers must not stop the answer from being read.
        while (fields.size() < 27)
            fields.append("x");
        fields.append(state);
        return fields.join('|');
    }
};

TEST(Sat, WithoutADriverSaysSoAndStillDeinitializes) {
    TACBrSAT sat;
    sat.Modelo = mfe_Integrador_XML;

    EXPECT_EQ(errorOf([&] { sat.Inicializar(); }), "Não há driver para o SAT mfe_Integrador_XML neste computador.");
    sat.Modelo = satDinamico_cdecl;
    sat.NomeDLL = "/nonexistent/libsat.so";
    EXPECT_THAT(errorOf([&] { sat.Inicializar(); }),
                HasText("Não foi possível carregar a biblioteca do SAT /nonexistent/libsat.so"));
    EXPECT_EQ(errorOf([&] { sat.ConsultarStatusOperacional(); }), "SAT não inicializado.");
    // Shutting down must be harmless even though no Inicializar has succeeded.
    EXPECT_EQ(errorOf([&] { sat.DesInicializar(); }), "(nothing raised)");
    sat.Modelo = satNenhum;
    EXPECT_EQ(errorOf([&] { sat.Inicializar(); }), "Modelo do SAT não definido.");
}

TEST(Sat, ReadsTheStatusThroughTheVendorsLibrary) {
    TACBrSAT sat;
    sat.Modelo = satDinamico_stdcall;
    sat.NomeDLL = FAKE_SAT_LIBRARY;
    // The fake library returns what follows the last ":" as the operating state, so this code
    // yields state 4.
    sat.OnGetcodigoDeAtivacao = [](QString& code) { code = "ativacao:4"; };

    sat.Inicializar();
    sat.ConsultarStatusOperacional();

    EXPECT_EQ(sat.Resposta.codigoDeRetorno, 10000);
    EXPECT_EQ(sat.Resposta.mensagemRetorno, "Resposta com Sucesso");
    EXPECT_EQ(sat.Status.NSERIE, "900004019");
    EXPECT_EQ(sat.Status.VER_LAYOUT, "0.08");
    EXPECT_EQ(sat.Status.ESTADO_OPERACAO, opBLOQUEIO_DESATIVACAO);
}

TEST(Sat, ReadsTheOperatingStateAndKeepsTheActivationCodeOutOfTheLog) {
    TACBrSAT::registerDriver(satDinamico_cdecl, [] { return std::make_unique<ScriptedSatDriver>(); });
    const QTemporaryDir folder;
    TACBrSAT sat;
    sat.Modelo = satDinamico_cdecl;
    sat.NomeDLL = "libsat.so";
    sat.Log.ArqLOG = folder.filePath("ACBrSAT.LOG");
    sat.OnGetcodigoDeAtivacao = [](QString& code) { code = "codigo-secreto"; };
    QString warning;
    // Joins the fourth and fifth fields of the answer, "1" and "Aviso da SEFAZ".
    sat.OnMensagemSEFAZ = [&](int code, const QString& message) { warning = QString("%1-%2").arg(code).arg(message); };
    ScriptedSatDriver::state = "1";

    sat.Inicializar();
    sat.ConsultarStatusOperacional();

    EXPECT_EQ(sat.Status.ESTADO_OPERACAO, opBLOQUEIO_SEFAZ);
    EXPECT_EQ(sat.Status.NSERIE, "900004019");
    EXPECT_EQ(sat.Resposta.codigoDeRetorno, 10000);
    EXPECT_EQ(warning, "1-Aviso da SEFAZ");
    EXPECT_EQ(ScriptedSatDriver::codeReceived, "codigo-secreto");
    EXPECT_FALSE(readFile(sat.Log.ArqLOG).contains("codigo-secreto"));
    // The driver reads the state anew for every answer, so the change works without another
    // Inicializar.
    ScriptedSatDriver::state = "?";
    EXPECT_THAT(errorOf([&] { sat.ConsultarStatusOperacional(); }), HasText("Estado de operação do SAT ilegível"));
    // The registry outlives this test. If the entry stayed, a later test that expects this model
    // to fail on a nonexistent library would get the scripted driver instead.
    TACBrSAT::unregisterDriver(satDinamico_cdecl);
}

}  // namespace
}  // namespace novaprox
