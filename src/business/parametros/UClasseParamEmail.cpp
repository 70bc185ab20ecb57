/*
 * Looks up and stamps the e-mail settings of a company or of one of its users, which share one
 * table. The constructors choose the row by the columns they pass to Localizar, and FiltroLinha
 * supplies the condition that tells the company's row from its users' rows.
 */
#include "business/parametros/UClasseParamEmail.h"

#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "core/USistema.h"
#include "platform/os/Clock.h"

namespace novaprox {

const ClassInfo& TClasseParamEmail::Info() {
    using C = TClasseParamEmail;
    static const ClassInfo info =
        describe<C>("TClasseParamEmail", &TClassePadrao::Info())
            .field("ID_EMPRESA", &C::ID_EMPRESA, TAtributo("ID_EMPRESA"))
            .field("PORTA", &C::PORTA, TAtributo("PORTA"))
            .field("tipoEnvioMail", &C::tipoEnvioMail, TAtributo("TIPO_ENVIO_MAIL"))
            .field("smtp", &C::smtp, TAtributo("SMTP"))
            .field("conta", &C::conta, TAtributo("CONTA"))
            .field("senha", &C::senha, TAtributo("SENHA"))
            .field("autentica", &C::autentica, TAtributo("AUTENTICA"))
            .field("authSSL", &C::authSSL, TAtributo("AUTH_SSL"))
            .field("tipoTLS", &C::tipoTLS, TAtributo("TIPO_TLS"))
            .field("idUsuario", &C::idUsuario, TAtributo("ID_USUARIO"))
            .field("TIMEOUT", &C::TIMEOUT, TAtributo("TIMEOUT"))
            .field("NumeroOrigemVidudIDE", &C::NumeroOrigemVidudIDE, TAtributo("NUMERO_ORIGEM_VIDUD_IDE"))
            .field("DT_HR_ATUALIZACAO", &C::DT_HR_ATUALIZACAO, TAtributo("DT_HR_ATUALIZACAO"))
            .field("OPERADOR", &C::OPERADOR, TAtributo("OPERADOR"))
            .field("ENVIAR_NF_NUVEM", &C::ENVIAR_NF_NUVEM, TAtributo("ENVIAR_NF_NUVEM"));
    return info;
}

// The search does not name ID_USUARIO and idUsuario is still 0, so FiltroLinha answers with the
// company's condition. By ID_EMPRESA alone, users' rows of the same company would match too.
TClasseParamEmail::TClasseParamEmail(int aIdEmpresa) : TClasseParamEmail() {
    Localizar({aIdEmpresa}, {"ID_EMPRESA"});
}

// Values and column names pair by position, so both lists must keep the same order.
TClasseParamEmail::TClasseParamEmail(int aIdEmpresa, int aIdUsuario) : TClasseParamEmail() {
    Localizar({aIdEmpresa, aIdUsuario}, {"ID_EMPRESA", "ID_USUARIO"});
}

QString TClasseParamEmail::FiltroLinha(const QStringList& colunas) const {
    // The company's row is the one without a user; a user's row is found by both ids, and an object that was not
    // looked up stands for the row of the user that it names.
    if (colunas.contains("ID_USUARIO"))
        return {};
    // An object not yet looked up with idUsuario 7 gives "ID_USUARIO = 7". Once Localizado() is
    // true, the same object gets the company's condition below, unless the search names
    // ID_USUARIO.
    if (!Localizado() && idUsuario > 0)
        return "ID_USUARIO = " + QString::number(idUsuario);
    // NULL and 0 both mean no user. The parentheses keep the OR together if the text is joined to
    // other conditions with AND.
    return "(ID_USUARIO IS NULL OR ID_USUARIO = 0)";
}

std::shared_ptr<TClassePadraoDAO> TClasseParamEmail::GetInstanceDAO() {
    return std::make_shared<TDAOClasseParamEmail>();
}

void TClasseParamEmail::BeforeSalvar() {
    DT_HR_ATUALIZACAO = now();
    OPERADOR = loggedInUserLogin();
}

}  // namespace novaprox
