/*
 * Maps a user's row onto the object and finds users by id, by login, or by login and password. The
 * two factories start from an empty user and let the DAO fill it; they give an object even when
 * nothing matches, so callers must test Login, not the pointer. The person behind the user is
 * fetched separately, the first time that it is asked for.
 */
#include "business/acesso/UClasseUsuario.h"

#include "business/acesso/UFuncoes.Criptografia.h"
#include "business/cadastros/UClassePessoa.h"
#include "platform/dataset/Query.h"

namespace novaprox {

const ClassInfo& TClasseUsuario::Info() {
    using C = TClasseUsuario;
    static const ClassInfo info =
        describe<C>("TClasseUsuario", &TClassePadrao::Info())
            .field("ID", &C::ID, TAtributo("ID", tcrChavePrimaria))
            .field("IdEntidade", &C::IdEntidade, TAtributo("ID_ENTIDADE", "Cód.Entidade", tcrChaveEstrangeira))
            .field("Login", &C::Login, TAtributo("LOGIN", "Login"), TValidacaoVazio())
            .field("Senha", &C::Senha, TAtributo("SENHA", "Senha"), TValidacaoVazio())
            .field("BTN_CALC_CUSTO_ITEM", &C::BTN_CALC_CUSTO_ITEM, TAtributo("BTN_CALC_CUSTO_ITEM"))
            .field("LIBERA_PEDIDO_COMPRA", &C::LIBERA_PEDIDO_COMPRA, TAtributo("LIBERA_PEDIDO_COMPRA"))
            .field("nivel", &C::nivel, TAtributo("NIVEL"))
            .field("Situacao", &C::Situacao, TAtributo("STATUS", "Status"))
            .field("possuiAgenda", &C::possuiAgenda, TAtributo("POSSUI_AGENDA"))
            .field("tipoCtrlAgenda", &C::tipoCtrlAgenda, TAtributo("TIPO_CTRL_AGENDA"))
            .field("ResponsavelRH", &C::ResponsavelRH, TAtributo("RESPONSAVEL_RH"))
            .field("VISUALIZAR_DASH_PV", &C::VISUALIZAR_DASH_PV, TAtributo("VISUALIZAR_DASH_PV"))
            .field("VISUALIZAR_DASH_NFE", &C::VISUALIZAR_DASH_NFE, TAtributo("VISUALIZAR_DASH_NFE"))
            .field("VISUALIZAR_DASH_CR", &C::VISUALIZAR_DASH_CR, TAtributo("VISUALIZAR_DASH_CR"))
            .field("VISUALIZAR_DASH_LV", &C::VISUALIZAR_DASH_LV, TAtributo("VISUALIZAR_DASH_LV"))
            .field("VISUALIZAR_DASH_CP", &C::VISUALIZAR_DASH_CP, TAtributo("VISUALIZAR_DASH_CP"))
            .field("VISUALIZAR_DASH_VENDEDOR", &C::VISUALIZAR_DASH_VENDEDOR, TAtributo("VISUALIZAR_DASH_VENDEDOR"));
    return info;
}

// The person starts as an empty object rather than null, which lets funcionario() compare its code
// at once.
TClasseUsuario::TClasseUsuario() : TClassePadrao(Info()), funcionario_(std::make_shared<TPessoa>()) {
    // The status is required, yet its first value, inactive, is an ordinal 0 that the plain emptiness rule would
    // refuse: any of the three states is filled in.
    AdicionarValidacao("Situacao", "Por favor, preencha o campo %s.",
                       [this] { return Situacao >= stInativo && Situacao <= stBloqueado; });
}

TClasseUsuario::TClasseUsuario(int id) : TClasseUsuario() {
    GetDAO().Buscar(id, *this);
}

// Trimming serves only to detect a blank login; the search uses the text as given, spaces
// included.
std::unique_ptr<TClasseUsuario> TClasseUsuario::CreateFromLogin(const QString& login) {
    auto usuario = std::make_unique<TClasseUsuario>();
    if (!login.trimmed().isEmpty())
        usuario->GetDAO().Buscar(login, *usuario, "LOGIN");
    return usuario;
}

// The typed password is encoded before the search, because the stored column holds the encoded
// form. Login and password must match in the same row, and the result does not tell which of them
// was wrong.
std::unique_ptr<TClasseUsuario> TClasseUsuario::CreateFromUsuPwd(const QString& login, const QString& senha) {
    auto usuario = std::make_unique<TClasseUsuario>();
    if (login.trimmed().isEmpty())
        return usuario;
    // A password made only of characters outside the alphabet encodes to nothing, and would match a row whose stored
    // password is empty: such a password never logs in.
    const QString codificada = CodificaSenha(senha);
    if (codificada.isEmpty())
        return usuario;
    usuario->GetDAO().Buscar(QVariantList{login, codificada}, *usuario, QStringList{"LOGIN", "SENHA"}, nullptr, false);
    return usuario;
}

std::shared_ptr<TClassePadraoDAO> TClasseUsuario::GetInstanceDAO() {
    return std::make_shared<TClasseUsuarioDAO>();
}

std::unique_ptr<Query> TClasseUsuario::DataSet() {
    std::unique_ptr<Query> query = GetDAO().GetDataSet();
    if (!query)
        return nullptr;
    // The left join keeps the user's row when there is no person; the name and tax number are then
    // null.
    query->setSql(QStringList{"SELECT", "USU.ID,", "USU.LOGIN,", "USU.ID_ENTIDADE,", "ENT.NOME_RAZAO,", "ENT.CNPJ_CPF,",
                              "USU.NIVEL,", "USU.BTN_CALC_CUSTO_ITEM", "FROM TUSUARIOS USU",
                              "LEFT JOIN TENTIDADE ENT ON (ENT.ID = USU.ID_ENTIDADE)", "WHERE USU.LOGIN = :PE_USUARIO",
                              ""}
                      .join("\n"));
    // Searches by the Login held in this object, not by ID, so it must be loaded or set before the
    // call.
    query->setParam("PE_USUARIO", Login);
    query->open();
    return query;
}

// The code of the cached person serves as the cache key. If IdEntidade goes from 5 to 8, the codes
// differ and person 8 is loaded. When no person is found the empty one, with code 0, takes its
// place, so a nonzero IdEntidade is looked up again on the next call. Don't keep the pointer
// across calls, as a reload replaces the person.
TPessoa* TClasseUsuario::funcionario() {
    if (funcionario_ && funcionario_->Codigo == IdEntidade)
        return funcionario_.get();
    funcionario_ = TClassePessoa::GetPessoa(QString::number(IdEntidade), QString(), false);
    if (!funcionario_)
        funcionario_ = std::make_shared<TPessoa>();
    return funcionario_.get();
}

// May query the database through funcionario(). Code 0 marks the empty person, and the login then
// stands in for the name.
QString TClasseUsuario::getStrUsuario() {
    const TPessoa* pessoa = funcionario();
    return pessoa->Codigo != 0 ? pessoa->Nome : Login;
}

}  // namespace novaprox
