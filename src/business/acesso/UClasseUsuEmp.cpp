/*
 * Links a user to a company and runs the login. The public login methods all go through
 * authenticate, which loads the company, then the user, then the link row between them, and stops
 * with an exception at the first check that fails. What it loaded stays in the object, so
 * AutenticarApp can go on from the user found. The lists of users and companies are separate from
 * this and load on demand.
 */
#include "business/acesso/UClasseUsuEmp.h"

#include "core/USistema.h"
#include "platform/dataset/Query.h"

namespace novaprox {

const ClassInfo& TClasseUsuEmp::Info() {
    using C = TClasseUsuEmp;
    static const ClassInfo info = describe<C>("TClasseUsuEmp", &TClassePadrao::Info())
                                      .field("Id", &C::Id, TAtributo("ID", tcrChavePrimaria), TValidacaoVazio())
                                      .field("IdUsuario", &C::IdUsuario, TAtributo("ID_USUARIO", tcrChaveEstrangeira))
                                      .field("IdEmpresa", &C::IdEmpresa, TAtributo("ID_EMPRESA", tcrChaveEstrangeira));
    return info;
}

TClasseUsuEmp::TClasseUsuEmp(int id) : TClasseUsuEmp() {
    GetDAO().Buscar(id, *this);
}

// Both arguments are plain integers, so swapping them compiles: the company comes first, as in the
// list of columns below.
TClasseUsuEmp::TClasseUsuEmp(int idEmpresa, int idUsuario) : TClasseUsuEmp() {
    GetDAO().Buscar(QVariantList{idEmpresa, idUsuario}, *this, QStringList{"ID_EMPRESA", "ID_USUARIO"}, nullptr, false);
}

std::shared_ptr<TClassePadraoDAO> TClasseUsuEmp::GetInstanceDAO() {
    return std::make_shared<TClasseUsuEmpDAO>();
}

void TClasseUsuEmp::authenticate(const QString& login, const QString& senha, int idEmpresa) {
    // The search leaves the object empty when no row has that id, so a blank NomeRazao means that
    // the company was not found.
    ClasseEmp = std::make_unique<TClasseEmpresasGrupoEmpresarial>(idEmpresa);
    if (ClasseEmp->NomeRazao.isEmpty())
        throw Exception("Empresa não localizada!");

    ClasseUsu = TClasseUsuario::CreateFromUsuPwd(login, senha);
    // This test must come before those of the situation: an empty user has the default situation,
    // stInativo, and an unknown login would be reported as a deactivated user.
    if (ClasseUsu->Login.isEmpty())
        throw Exception("Usuário não localizado!");
    if (ClasseUsu->Situacao == stInativo)
        throw Exception("Usuário desativado!");
    if (ClasseUsu->Situacao == stBloqueado)
        throw Exception("Usuário bloqueado!");

    // A link left by an earlier login must not answer for this one when no row is found.
    Id = 0;
    IdUsuario = 0;
    IdEmpresa = 0;
    IsEmpty = true;
    GetDAO().Buscar(QVariantList{ClasseEmp->IDd, ClasseUsu->ID}, *this, QStringList{"ID_EMPRESA", "ID_USUARIO"},
                    nullptr, false);
    if (idEmpresa == 0 || IdUsuario == 0)
        throw Exception("Usuário sem permissão de acesso a empresa: " + ClasseEmp->NomeFantasia);
}

// The result is true or nothing: a refused login leaves by exception, so callers must catch it
// rather than test for false.
bool TClasseUsuEmp::Autenticar(const QString& login, const QString& senha, int idEmpresa) {
    authenticate(login, senha, idEmpresa);
    return true;
}

// The checks must run first, since the query uses the id of the user that they load. Gives 0 when
// the user's row is not found.
int TClasseUsuEmp::AutenticarApp(const QString& login, const QString& senha, int idEmpresa) {
    authenticate(login, senha, idEmpresa);
    std::unique_ptr<Query> query =
        systemQuery("SELECT ID_ENTIDADE FROM TUSUARIOS WHERE ID = " + QString::number(ClasseUsu->ID));
    if (!query)
        throw Exception("Não há conexão com o banco de dados.");
    query->open();
    return query->isEmpty() ? 0 : query->field("ID_ENTIDADE").asInt();
}

// When a check fails the new object is destroyed with the exception, so the caller gets no
// half-checked link.
std::unique_ptr<TClasseUsuEmp> TClasseUsuEmp::DoAutenticar(const QString& login, const QString& senha, int idEmpresa) {
    auto link = std::make_unique<TClasseUsuEmp>();
    link->authenticate(login, senha, idEmpresa);
    return link;
}

// The list is kept once loaded: a user activated afterwards does not appear in it.
TListaPadrao<TClasseUsuario>& TClasseUsuEmp::Usuarios() {
    if (!usuarios_) {
        usuarios_ = std::make_unique<TListaPadrao<TClasseUsuario>>(this);
        BuscarLista(TClasseUsuario::Info(), int(stAtivo), *usuarios_, "STATUS");
    }
    return *usuarios_;
}

TListaPadrao<TClasseEmpresasGrupoEmpresarial>& TClasseUsuEmp::Empresas() {
    if (!empresas_) {
        empresas_ = std::make_unique<TListaPadrao<TClasseEmpresasGrupoEmpresarial>>(this);
        BuscarLista(TClasseEmpresasGrupoEmpresarial::Info(), 1, *empresas_, "SITUACAO");
    }
    return *empresas_;
}

QStringList TClasseUsuEmp::ListarUsuarios() {
    QStringList logins;
    const TListaPadrao<TClasseUsuario>& usuarios = Usuarios();
    for (int index = 0; index < usuarios.Count(); ++index)
        logins << usuarios[index].Login;
    return logins;
}

std::vector<TOpcaoComboBox> TClasseUsuEmp::OpcoesEmpresas() {
    std::vector<TOpcaoComboBox> opcoes;
    const TListaPadrao<TClasseEmpresasGrupoEmpresarial>& empresas = Empresas();
    for (int index = 0; index < empresas.Count(); ++index) {
        const TClasseEmpresasGrupoEmpresarial& empresa = empresas[index];
        opcoes.push_back({empresa.CNPJ + "   // " + empresa.NomeFantasia, QString::number(empresa.IDd)});
    }
    return opcoes;
}

// Makes an empty link on the first call, so a caller may run the login checks on it without
// testing for null.
TClasseUsuEmp& TSistema::ClasseUsuEmp() {
    if (!Context.UsuarioEmpresa)
        Context.UsuarioEmpresa = std::make_shared<TClasseUsuEmp>();
    return *Context.UsuarioEmpresa;
}

}  // namespace novaprox
