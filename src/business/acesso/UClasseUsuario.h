#pragma once

#include "business/acesso/UClassePermissaoUsuario.h"
#include "core/UConst.h"
#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"

namespace novaprox {

class Query;
class TPessoa;

/// A user of the family's programs (table TUSUARIOS), with the permissions that the programs give it after a login.
/// `Senha` holds the encoded password, never the typed one.
class TClasseUsuario : public TClassePadrao {
public:
    TClasseUsuario();
    /// Loads the user of that id; a missing row leaves the object empty.
    explicit TClasseUsuario(int id);
    /// The user of that login; a blank login loads nothing.
    static std::unique_ptr<TClasseUsuario> CreateFromLogin(const QString& login);
    /// The user of that login whose stored password is the encoding of `senha`; empty, with an empty Login, when none
    /// matches, when the login is blank or when the password encodes to nothing.
    static std::unique_ptr<TClasseUsuario> CreateFromUsuPwd(const QString& login, const QString& senha);

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    /// A new opened query of this user's row by login, with its person's name and tax number; null without a
    /// database. The caller owns it.
    std::unique_ptr<Query> DataSet();

    int ID = 0;
    int IdEntidade = 0;
    QString Login;
    QString Senha;
    int BTN_CALC_CUSTO_ITEM = 0;
    bool LIBERA_PEDIDO_COMPRA = false;
    TNivelUsuario nivel = nuNormal;
    TSituacaoRegistro Situacao = stInativo;
    TLogico possuiAgenda = tlNao;
    TTipoCtrlAgenda tipoCtrlAgenda = tcaUsuario;
    int ResponsavelRH = 0;
    bool VISUALIZAR_DASH_PV = false;
    bool VISUALIZAR_DASH_NFE = false;
    bool VISUALIZAR_DASH_CR = false;
    bool VISUALIZAR_DASH_LV = false;
    bool VISUALIZAR_DASH_CP = false;
    bool VISUALIZAR_DASH_VENDEDOR = false;

    TPermissaoUsuario Permissoes;

    /// The user's person, loaded by IdEntidade on first read and again when IdEntidade changes; an empty person
    /// (code 0) when there is none. Never null.
    TPessoa* funcionario();
    /// The person's name, or the login when the user has no person.
    QString getStrUsuario();

private:
    std::shared_ptr<TPessoa> funcionario_;
};

class TClasseUsuarioDAO : public TClassePadraoDAO {
public:
    TClasseUsuarioDAO() : TClassePadraoDAO(TClasseUsuario::Info(), "TUSUARIOS", "ID", "GEN_USUARIOS") {}
};

}  // namespace novaprox
