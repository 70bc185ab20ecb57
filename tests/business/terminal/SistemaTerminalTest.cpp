#include "business/acesso/UClasseUsuario.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClasseParamTerminal.h"
#include "business/terminal/UClasseSitPendenciaDFe.h"
#include "platform/os/Clock.h"
#include "support/DataObjectFixture.h"

namespace novaprox {
namespace {

class SistemaTerminalTest : public DataObjectFixture {
protected:
    SistemaTerminalTest() : DataObjectFixture({"terminal", "param_terminal", "usuario_notificacao"}) {
        empresa = std::make_shared<TEmpresa>();
        empresa->id = 1;
        empresa->UsuarioLogado = std::make_unique<TClasseUsuario>();
        empresa->UsuarioLogado->ID = 4;
        Sistema->SetEmpresa(empresa);
    }
    ~SistemaTerminalTest() override {
        Sistema->ParamTerm.reset();
        Sistema->SitPendenciaDFe.reset();
        Sistema->SetEmpresa(nullptr);
    }

    std::shared_ptr<TEmpresa> empresa;
};

TEST_F(SistemaTerminalTest, TheTerminalsStateCountsPendingDocumentsDaysAndTheCertificate) {
    EXPECT_THAT(errorOf([] { Sistema->AtualizaSituacaoTerminal(); }),
                HasText("Parametros de Terminal nao configurado!"));

    db.execute("INSERT INTO TPARAM_TERMINAL (ID_TERMINAL, ID_EMPRESA, TIPO_EMISSOR) VALUES (5, 1, 1)");
    Sistema->ParamTerm = std::make_shared<TClasseParamTerminal>(5, 1);
    ASSERT_EQ(Sistema->ParamTerm->CodModeloDocFiscal(), 65);
    const DateTime agora = now();
    db.execute(
        "INSERT INTO TSIT_PENDENCIA_DFE (ID_EMPRESA, ID_TERMINAL, MODELO, NR_DFES_PENDENTE, "
        "ULTIMO_HORARIO_TRANSMISSAO) "
        "VALUES (1, 5, 65, 7, ?)",
        {QVariant::fromValue(agora.addDays(-3))});

    struct Caso {
        const char* caso;
        DateTime validade;
        bool comEmpresa;
        TSituacaoCertificado situacao;
    };
    for (const Caso& caso : {Caso{"expires tomorrow", agora.addDays(1), true, scOk},
                             Caso{"expired yesterday", agora.addDays(-1), true, scExpirado},
                             Caso{"no expiry date", DateTime(), true, scNaoInstalado},
                             Caso{"no company", agora.addDays(1), false, scNaoInstalado}}) {
        SCOPED_TRACE(caso.caso);
        empresa->validadeCertificado = caso.validade;
        Sistema->SetEmpresa(caso.comEmpresa ? empresa : nullptr);
        Sistema->AtualizaSituacaoTerminal();
        const TClasseParamTerminal gravado(5, 1);
        EXPECT_EQ(gravado.SITUACAO_CERTIFICADO, caso.situacao);
        EXPECT_EQ(gravado.QTD_PENDENCIAS_FISCAL, 7);
        EXPECT_EQ(gravado.DIAS_PENDENCIAS_FISCAL, 3);
        EXPECT_GE(gravado.DT_ULT_CHECAGEM, agora);
    }
    ASSERT_NE(Sistema->SitPendenciaDFe, nullptr);
    EXPECT_EQ(Sistema->SitPendenciaDFe->NrDFesPendentes, 7);

    db.execute("DELETE FROM TSIT_PENDENCIA_DFE");
    Sistema->AtualizaSituacaoTerminal();
    EXPECT_EQ(TClasseParamTerminal(5, 1).DIAS_PENDENCIAS_FISCAL, 0);
    EXPECT_EQ(TClasseParamTerminal(5, 1).QTD_PENDENCIAS_FISCAL, 0);
}

TEST_F(SistemaTerminalTest, AReminderIsDueOncePerDayAndUser) {
    EXPECT_TRUE(Sistema->temNotificacao(noticacao_cpagar));
    Sistema->GravaDataNotificacao(noticacao_cpagar);
    EXPECT_FALSE(Sistema->temNotificacao(noticacao_cpagar));
    EXPECT_TRUE(Sistema->temNotificacao(notificacao_creceber)) << "each kind has its own day";
    Sistema->GravaDataNotificacao(noticacao_cpagar);
    EXPECT_EQ(db.execute("SELECT COUNT(*) FROM TUSUARIO_NOTIFICACAO").rows[0][0].toInt(), 1);

    empresa->UsuarioLogado->ID = 5;
    EXPECT_TRUE(Sistema->temNotificacao(noticacao_cpagar)) << "each user has their own day";
    empresa->UsuarioLogado->ID = 4;
    db.execute("UPDATE TUSUARIO_NOTIFICACAO SET DATA_ULTIMA_NOTIFICACAO = CURRENT_DATE - 1");
    EXPECT_TRUE(Sistema->temNotificacao(noticacao_cpagar)) << "the next day";

    // Nobody logged in, or a login that matched no user: nobody to remind, and nothing is written.
    db.execute("DELETE FROM TUSUARIO_NOTIFICACAO");
    empresa->UsuarioLogado = std::make_unique<TClasseUsuario>();
    EXPECT_FALSE(Sistema->temNotificacao(noticacao_cpagar));
    Sistema->GravaDataNotificacao(noticacao_cpagar);
    empresa->UsuarioLogado.reset();
    EXPECT_FALSE(Sistema->temNotificacao(noticacao_cpagar));
    Sistema->GravaDataNotificacao(noticacao_cpagar);
    Sistema->SetEmpresa(nullptr);
    EXPECT_FALSE(Sistema->temNotificacao(noticacao_cpagar));
    Sistema->GravaDataNotificacao(noticacao_cpagar);
    EXPECT_EQ(db.execute("SELECT COUNT(*) FROM TUSUARIO_NOTIFICACAO").rows[0][0].toInt(), 0);

    Sistema->SetEmpresa(empresa);
    empresa->UsuarioLogado = std::make_unique<TClasseUsuario>();
    empresa->UsuarioLogado->ID = 4;
    Sistema->DBUtil.reset();
    EXPECT_THAT(errorOf([] { Sistema->temNotificacao(noticacao_cpagar); }), HasText("conexão"));
    EXPECT_THAT(errorOf([] { Sistema->GravaDataNotificacao(noticacao_cpagar); }), HasText("conexão"));
    EXPECT_THAT(errorOf([] { Sistema->GravaDataNotificacao(noticacao_cpagar); }), HasText("conexão"));
}

}  // namespace
}  // namespace novaprox
