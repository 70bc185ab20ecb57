#pragma once

#include <QStringList>

#include "business/acesso/UClasseUsuario.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "framework/UClassesMVC.h"
#include "framework/UListaPadrao.h"

namespace novaprox {

/// The right of a user to work in a company of the group (table TPERM_USU_EMP), and the login checks.
class TClasseUsuEmp : public TClassePadrao {
public:
    TClasseUsuEmp() : TClassePadrao(Info()) {}
    explicit TClasseUsuEmp(int id);
    TClasseUsuEmp(int idEmpresa, int idUsuario);

    /// The login checks, in order: the company exists, the login and password match a user, the user is neither
    /// inactive nor blocked, and the user may work in the company. Each raises Exception with the message of the
    /// first check that fails, and leaves the company, the user and the link that it loaded in this object.
    bool Autenticar(const QString& login, const QString& senha, int idEmpresa);
    /// The same checks; gives the id of the user's person.
    int AutenticarApp(const QString& login, const QString& senha, int idEmpresa);
    /// A new link object that passed the same checks.
    static std::unique_ptr<TClasseUsuEmp> DoAutenticar(const QString& login, const QString& senha, int idEmpresa);

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    /// The active users and the active companies, loaded on first read.
    TListaPadrao<TClasseUsuario>& Usuarios();
    TListaPadrao<TClasseEmpresasGrupoEmpresarial>& Empresas();
    /// The login of each active user, in list order.
    QStringList ListarUsuarios();
    /// One option per active company, its id as the value and "CNPJ   // trade name" as the text.
    std::vector<TOpcaoComboBox> OpcoesEmpresas();

    int Id = 0;
    int IdUsuario = 0;
    int IdEmpresa = 0;

    /// Set by the login checks.
    std::unique_ptr<TClasseEmpresasGrupoEmpresarial> ClasseEmp;
    std::unique_ptr<TClasseUsuario> ClasseUsu;

private:
    void authenticate(const QString& login, const QString& senha, int idEmpresa);

    std::unique_ptr<TListaPadrao<TClasseUsuario>> usuarios_;
    std::unique_ptr<TListaPadrao<TClasseEmpresasGrupoEmpresarial>> empresas_;
};

class TClasseUsuEmpDAO : public TClassePadraoDAO {
public:
    TClasseUsuEmpDAO() : TClassePadraoDAO(TClasseUsuEmp::Info(), "TPERM_USU_EMP", "ID", "GEN_PERM_USU_EMP") {}
};

}  // namespace novaprox
