#pragma once

#include <memory>

#include "platform/widgets/Form.h"

namespace novaprox {

class Button;
class Edit;
class Label;
class Picture;
class TClasseUsuario;

/// The kind of operation that asks for a supervisor's consent.
enum TTipo_autorizacaoERP : int { tAut_geral, tAut_Libera_PedidoCompra, tAut_Libera_PedidoVenda, TAut_Etiqueta };

/// Who consented. Filled only when `TemPermissao`; the id and login may stay empty even then.
class TAutorizaSupervisor {
public:
    bool TemPermissao = false;
    /// The consenting user's person.
    int idSupervidor = 0;
    QString Login;
};

/// The modal dialog in which a supervisor types a login and password to allow an operation.
class TFrmAcessoSupervisor : public Form {
public:
    /// Shows the dialog; true when it was closed with OK, and then the two texts are given as typed.
    static bool ShowFrm(QString& usuario, QString& senha);
    /// Asks for consent unless the logged-in user may give it already, and checks the typed login and password
    /// against the users table. A wrong login or password, a cancelled dialog or no database answer without
    /// permission, and without a message.
    static std::unique_ptr<TAutorizaSupervisor> AutorizaSupervisor(TClasseUsuario* UsuarioLogado,
                                                                   TTipo_autorizacaoERP vTipo_autorizacaoERP,
                                                                   const QString& vLabel);

    /// Closed with OK.
    bool FrmOk = false;

private:
    TFrmAcessoSupervisor();
    void BtnOkClick();
    void BtnCancelarClick();

    Label* const LabelSenha;
    Label* const lbl1;
    Edit* const EdtUsuario;
    Label* const lbl2;
    Edit* const EdtSenha;
    Button* const BtnOk;
    Button* const BtnCancelar;
    Picture* const img1;
};

/// The dialog while one is shown; null otherwise.
extern TFrmAcessoSupervisor* FrmAcessoSupervisor;

}  // namespace novaprox
