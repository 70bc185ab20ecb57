#pragma once

#include "platform/widgets/Form.h"
#include "updater/run/ConexaoDiagnostico.h"

namespace novaprox {

class Button;
class ButtonEdit;
class CaptionBar;
class CheckBox;
class Memo;
class OpenDialog;

/// The editor of SERVIDOR.ini: the database server, the path of each logical database, the machine's role and the
/// client library, with connection tests and a diagnostic report. Created in a process whose first argument is
/// "silence", it fills its defaults, tests, saves and ends the program.
class TFrmCfgConexaoDB : public Form {
public:
    explicit TFrmCfgConexaoDB(QWidget* owner = nullptr);
    ~TFrmCfgConexaoDB() override;

    CaptionBar* const PnlCaption;
    ButtonEdit* const EdtServer;
    ButtonEdit* const EdtPorta;
    CheckBox* const ChkServidor;
    ButtonEdit* const EdtServidorSec;
    ButtonEdit* const EdtPortaSec;
    ButtonEdit* const EdtUsuario;
    ButtonEdit* const EdtSenha;
    ButtonEdit* const EdtPathRet;
    ButtonEdit* const EdtPathGED;
    ButtonEdit* const EdtAuditoria;
    ButtonEdit* const EdtPathVidudIde;
    ButtonEdit* const EdtPathCFG;
    ButtonEdit* const EdtClientDLL;
    Button* const BtnTestRet1;
    Button* const BtnTestRet2;
    Button* const BtnTestGED;
    Button* const BtnTestAuditoria;
    Button* const BtnTestVidudIde;
    Button* const BtnTestCFG;
    Button* const BtnFB5;
    Button* const BtnFB25;
    Button* const BtnDetectarODS;
    Memo* const MemDiagnostics;
    Button* const BtnOk;
    Button* const BtnCancelar;
    Button* const BtnUpdateBD;
    OpenDialog* const OpnDlg;

    /// The client library last chosen.
    QString FClientUsed;

    /// "&Salvar": writes the file and closes.
    void BtnOkClick();
    /// The start without a user: fills the defaults, tests the main database without messages, saves, and ends the
    /// program through `encerra`.
    void ModoSilencioso(const std::function<void()>& encerra);
    /// Whether the process was started for that: its first argument is exactly "silence".
    static bool EhModoSilencioso(const QStringList& argumentos);
    void BtnDetectarODSClick();

private:
    void CarregarConfig();
    void SalvarConfig();
    /// True when connected; the message boxes are left out when `silent`.
    bool TestarConexao(const QString& server, const QString& database, const QString& port, bool silent);
    TConfigConexao editado() const;
    void addReport(const QString& line);
    void browseDatabase(ButtonEdit* edit);
    void chooseLibrary();

    QString fDirAPP;
};

}  // namespace novaprox
