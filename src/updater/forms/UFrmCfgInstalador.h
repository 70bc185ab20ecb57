#pragma once

#include "platform/widgets/Form.h"

namespace novaprox {

class Button;
class Edit;
class Label;

/// The installer access dialog: the company's tax number, looked up in the registry on Enter, and the installer
/// password. `FrmOk` tells whether it was confirmed.
class TFrmCfgInstalador : public Form {
public:
    TFrmCfgInstalador();

    Edit* const EdtCNPJ;
    Edit* const EdtSenha;
    Label* const LblNome;
    Button* const BtnOk;
    Button* const BtnCancelar;

    /// True only after a successful confirmation.
    bool FrmOk = false;

    /// Shows the dialog modally; when it was confirmed, `cnpj` gets the number as the edit holds it.
    static bool Confirma(QString& cnpj);

    /// Shows the number punctuated, in black when valid and red when not.
    void EdtCNPJExit();
    void BtnOkClick();

private:
    void consulta();
};

/// Writes SERVIDOR.ini for a fresh server through the connection editor, which is never shown: the local server, the
/// administrator with the deployment's password, this machine as the server and the default database paths. On the
/// main thread; a failure to write goes to the caller.
void SetConfigDB(QWidget* owner);

}  // namespace novaprox
