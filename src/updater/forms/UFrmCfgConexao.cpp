/*
 * Builds the window that edits, tests and saves the database connection settings, and can do the
 * same unattended. Showing the form loads the stored configuration into the edits, and from then
 * on the edits are the working copy: saving, connection tests and ODS detection read them through
 * `editado()`, so a test uses what is typed even when it has not been saved. Tests and detection
 * write their progress to the diagnostics memo and, outside silent mode, end in a message. With
 * "silence" as first argument, the constructor itself fills defaults, tests, saves and schedules
 * the program's exit.
 */
#include "updater/forms/UFrmCfgConexao.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QMetaObject>

#include "core/Folders.h"
#include "core/SystemRoutines.h"
#include "core/USistemaInfo.h"
#include "platform/os/Clock.h"
#include "platform/text/DateFormat.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Indicators.h"
#include "platform/widgets/StandardDialogs.h"
#include "platform/widgets/Theme.h"
#include "ui/CaptionBar.h"
#include "ui/StandardLook.h"
#include "ui/dialogs/UFrmMensagem.h"
#include "ui/dialogs/UFrmMsg.h"

namespace novaprox {

namespace {

// Label and pattern alternate between the bars, so this makes two choices: "Firebird *.fdb"
// showing *.FDB files and "Interbase *.gdb" showing *.GDB files.
constexpr const char* kDatabaseFileFilter = "Firebird *.fdb|*.FDB|Interbase *.gdb|*.GDB";

// `fill` is only stored here and runs when the button is pressed. That is why the constructor's
// initializer list can pass lambdas that use member edits which are still being created at that
// moment.
ButtonEdit* edit(const QString& name, const std::function<void()>& fill) {
    auto* e = new ButtonEdit(name);
    e->tag = kTagKeepAsIs;
    e->button->setToolTip("Preencher o padrão");
    e->onButtonClick = fill;
    return e;
}

// The button does nothing yet: the constructor attaches the click handler once the edits it reads
// are known.
Button* testButton(const QString& name, const QString& caption) {
    auto* b = new Button(name, caption);
    b->setToolTip("Validar Conexão!");
    b->setFixedWidth(40);
    return b;
}

}  // namespace

// The controls are created without a parent and get one when the layouts below are attached to
// their boxes, pages and panels. A control added to the class but put in no layout would neither
// appear in the form nor be destroyed with it.
TFrmCfgConexaoDB::TFrmCfgConexaoDB(QWidget* owner)
    : Form("FrmCfgConexaoDB", "Configura SGDB - " + TSistemaInfo::StrVersao(), Border::None),
      PnlCaption(new CaptionBar(this)),
      EdtServer(edit("EdtServer", [this] { EdtServer->setText(padrao_conexao::Servidor()); })),
      EdtPorta(edit("EdtPorta",
                    [this] {
                        // Unlike the other defaults, the port is filled only when blank: a typed
                        // "3051" survives a click, while a click on the server's button replaces
                        // whatever is there.
                        if (EdtPorta->text().trimmed().isEmpty())
                            EdtPorta->setText(padrao_conexao::Porta());
                    })),
      ChkServidor(new CheckBox("ChkServidor", "Servidor?")),
      EdtServidorSec(edit("EdtServidorSec", [this] { EdtServidorSec->setText(padrao_conexao::Servidor()); })),
      EdtPortaSec(edit("EdtPortaSec",
                       [this] {
                           if (EdtPortaSec->text().trimmed().isEmpty())
                               EdtPortaSec->setText(padrao_conexao::Porta());
                       })),
      EdtUsuario(edit("EdtUsuario", [this] { EdtUsuario->setText(padrao_conexao::Usuario()); })),
      EdtSenha(edit("EdtSenha", [this] { EdtSenha->setText(padrao_conexao::Senha()); })),
      EdtPathRet(edit("EdtPathRet", [this] { EdtPathRet->setText(padrao_conexao::PathRet()); })),
      EdtPathGED(edit("EdtPathGED", [this] { EdtPathGED->setText(padrao_conexao::PathGED()); })),
      EdtAuditoria(edit("EdtAuditoria", [this] { EdtAuditoria->setText(padrao_conexao::PathAuditoria()); })),
      EdtPathVidudIde(edit("EdtPathVidudIde", [this] { EdtPathVidudIde->setText(padrao_conexao::PathVidudIde()); })),
      EdtPathCFG(edit("EdtPathCFG", [this] { EdtPathCFG->setText(padrao_conexao::PathCFG()); })),
      EdtClientDLL(edit("EdtClientDLL", [this] { chooseLibrary(); })),
      BtnTestRet1(testButton("BtnTestRet1", "1º")),
      BtnTestRet2(testButton("BtnTestRet2", "2º")),
      BtnTestGED(testButton("BtnTestGED", "1º")),
      BtnTestAuditoria(testButton("BtnTestAuditoria", "1º")),
      BtnTestVidudIde(testButton("BtnTestVidudIde", "1º")),
      BtnTestCFG(testButton("BtnTestCFG", "1º")),
      BtnFB5(new Button("BtnFB5", "FB 5.0")),
      BtnFB25(new Button("BtnFB25", "FB 2.5")),
      BtnDetectarODS(new Button("BtnDetectarODS", "Detectar ODS")),
      MemDiagnostics(new Memo("MemDiagnostics")),
      BtnOk(new Button("BtnOk", "&Salvar")),
      BtnCancelar(new Button("BtnCancelar", "&Cancelar")),
      BtnUpdateBD(new Button("BtnUpdateBD", "Acesso\nUpdate BD")),
      OpnDlg(new OpenDialog("OpnDlg", this)) {
    // The flags are passed again because `setParent` with the parent alone resets them, and the
    // form would become a child widget embedded in its owner instead of a window.
    if (owner)
        setParent(owner, windowFlags());
    fDirAPP = GetPastaApp();
    resize(760, 720);
    position = Position::ScreenCenter;
    setColor(theme::kWindow);

    EdtSenha->setPassword(true);
    EdtClientDLL->button->setToolTip("Escolher a biblioteca");
    ChkServidor->setToolTip("Este terminal é o servidor?");
    BtnFB5->setToolTip("Definir fbclient_FB5.dll (Firebird 5.0)");
    BtnFB25->setToolTip("Definir fbclient.dll (Padrão Firebird 2.5)");
    BtnDetectarODS->setToolTip("Conecta na Retaguarda para identificar a ODS e a DLL recomendada");
    BtnUpdateBD->setFocusPolicy(Qt::ClickFocus);
    BtnOk->makePrimary();
    defaultButton = BtnOk;
    cancelButton = BtnCancelar;
    MemDiagnostics->setReadOnly(true);
    MemDiagnostics->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    OpnDlg->filter = kDatabaseFileFilter;
    OpnDlg->defaultExtension = "*.FDB";

    // The page "SGDB".
    auto* pages = new PageControl("PgcConfig");
    TabSheet* page = pages->addPage("TabSGDB", "SGDB");

    auto* acesso = new GroupBox("GrpAcesso", "Acesso : Servidor");
    auto* grid = new QGridLayout(acesso);
    grid->addWidget(new Label("LblServer", "Servidor:"), 0, 0);
    grid->addWidget(EdtServer, 0, 1);
    grid->addWidget(new Label("LblPorta", "Porta:"), 0, 2);
    grid->addWidget(EdtPorta, 0, 3);
    grid->addWidget(ChkServidor, 0, 4);
    grid->addWidget(new Label("LblServidorSec", "Servidor Sec.:"), 1, 0);
    grid->addWidget(EdtServidorSec, 1, 1);
    grid->addWidget(new Label("LblPortaSec", "Porta:"), 1, 2);
    grid->addWidget(EdtPortaSec, 1, 3);
    grid->addWidget(new Label("LblUsuario", "Usuário:"), 2, 0);
    grid->addWidget(EdtUsuario, 2, 1);
    grid->addWidget(new Label("LblSenha", "Senha:"), 2, 2);
    grid->addWidget(EdtSenha, 2, 3, 1, 2);
    // Spare width is shared 3 to 1 between the server and port columns. The password edit also
    // spans the check box's column, which takes no stretch.
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(3, 1);

    auto* column = new QVBoxLayout(page);
    column->addWidget(acesso);
    // Adds one row for a database path: label, edit, browse button and the given test buttons. It
    // captures local variables by reference, so it may only be called while the constructor runs.
    const auto group = [&](const QString& name, const QString& caption, ButtonEdit* path,
                           std::initializer_list<Button*> tests) {
        auto* box = new GroupBox(name, caption);
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(8, 4, 8, 4);
        row->addWidget(new Label(name + "Lbl", "Caminho:"));
        row->addWidget(path, 1);
        auto* browse = new Button(name + "Browse");
        browse->setGlyph(Glyph::Folder);
        browse->setFixedWidth(36);
        browse->setToolTip("Procurar");
        // This handler outlives the constructor, so it copies the `path` pointer instead of
        // referring to the parameter.
        browse->onClick = [this, path] { browseDatabase(path); };
        row->addWidget(browse);
        for (Button* test : tests)
            row->addWidget(test);
        column->addWidget(box);
    };
    // Only this base has two test buttons: "1º" goes through the main server and "2º" through the
    // secondary one.
    group("GrpRetaguarda", "BASE :: Retaguarda", EdtPathRet, {BtnTestRet1, BtnTestRet2});
    group("GrpGED", "BASE :: GED", EdtPathGED, {BtnTestGED});
    group("GrpAuditoria", "BASE :: Auditoria", EdtAuditoria, {BtnTestAuditoria});
    group("GrpVidudIde", "BASE :: Rozad AVO", EdtPathVidudIde, {BtnTestVidudIde});
    group("GrpCFG", "BASE :: CFG", EdtPathCFG, {BtnTestCFG});

    auto* client = new GroupBox("GrpClientDLL", "Client DLL");
    auto* clientRow = new QHBoxLayout(client);
    clientRow->setContentsMargins(8, 4, 8, 4);
    clientRow->addWidget(new Label("LblClientDLL", "Nome:"));
    clientRow->addWidget(EdtClientDLL, 1);
    clientRow->addWidget(BtnFB5);
    clientRow->addWidget(BtnFB25);
    clientRow->addWidget(BtnDetectarODS);
    column->addWidget(client);

    auto* diagnostics = new GroupBox("GrpDiagnostico", " Diagóstico e Informações do Ambiente (Duplo clique limpa) ");
    auto* diagnosticsRow = new QVBoxLayout(diagnostics);
    diagnosticsRow->setContentsMargins(6, 4, 6, 6);
    diagnosticsRow->addWidget(MemDiagnostics);
    column->addWidget(diagnostics, 1);

    // This layout has no parent until `addLayout` puts it into the frame's column, and its buttons
    // become children of the frame at that point.
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(10, 6, 10, 10);
    bottom->addWidget(BtnUpdateBD);
    bottom->addStretch(1);
    bottom->addWidget(BtnOk);
    bottom->addWidget(BtnCancelar);

    auto* frame = new Panel("PnlFundo");
    frame->setColor(theme::kWindow);
    frame->borderColor = QColor(theme::kLine);
    auto* frameColumn = new QVBoxLayout(frame);
    // The one-pixel margin leaves room for the border colour set above; with zero, the caption and
    // body would reach the panel's edge.
    frameColumn->setContentsMargins(1, 1, 1, 1);
    frameColumn->setSpacing(0);
    frameColumn->addWidget(PnlCaption);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 8, 10, 0);
    body->addWidget(pages, 1);
    frameColumn->addLayout(body, 1);
    frameColumn->addLayout(bottom);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins({});
    outer->addWidget(frame);

    // Handlers.
    const auto test = [this](Button* button, ButtonEdit* server, ButtonEdit* port, ButtonEdit* database) {
        // The edit pointers are copied, but their text is read at each click, so the test follows
        // the current contents of the fields.
        button->onClick = [=, this] { TestarConexao(server->text(), database->text(), port->text(), false); };
    };
    test(BtnTestRet1, EdtServer, EdtPorta, EdtPathRet);
    // Same database path as the first button, reached through the secondary server and port.
    test(BtnTestRet2, EdtServidorSec, EdtPortaSec, EdtPathRet);
    test(BtnTestGED, EdtServer, EdtPorta, EdtPathGED);
    test(BtnTestAuditoria, EdtServer, EdtPorta, EdtAuditoria);
    test(BtnTestVidudIde, EdtServer, EdtPorta, EdtPathVidudIde);
    test(BtnTestCFG, EdtServer, EdtPorta, EdtPathCFG);
    // The edit and `FClientUsed` are set together here, as in the other places that choose a
    // library. Saving and testing take the name from the edit, so setting only `FClientUsed` would
    // not change the library used.
    BtnFB25->onClick = [this] {
        EdtClientDLL->setText("fbclient.dll");
        FClientUsed = "fbclient.dll";
        addReport(formatDateTime("[hh:nn:ss] ", now()) + "Client DLL definido para Firebird 2.5: fbclient.dll");
    };
    BtnFB5->onClick = [this] {
        EdtClientDLL->setText("fbclient_FB5.dll");
        FClientUsed = "fbclient_FB5.dll";
        addReport(formatDateTime("[hh:nn:ss] ", now()) + "Client DLL definido para Firebird 5.0: fbclient_FB5.dll");
    };
    BtnDetectarODS->onClick = [this] { BtnDetectarODSClick(); };
    // The memo is not left empty: a time-stamped line records that it was cleared.
    MemDiagnostics->onDoubleClick = [this] {
        MemDiagnostics->clear();
        addReport(formatDateTime("[hh:nn:ss] ", now()) + "=== DIAGNOSTICO LIMPO ===");
    };
    // Works in one direction only: a local name ticks the box, but typing another server does not
    // untick it. The comparison is exact, so "LOCALHOST" does not count.
    EdtServer->onChange = [this] {
        if (EdtServer->text() == "localhost" || EdtServer->text() == "127.0.0.1")
            ChkServidor->setChecked(true);
    };
    // All four edits share the handler, yet it fills only the main server. Leaving an empty
    // secondary server keeps that one empty.
    for (ButtonEdit* e : {EdtServer, EdtPorta, EdtServidorSec, EdtPortaSec})
        e->onExit = [this] {
            if (EdtServer->text().isEmpty())
                EdtServer->setText("localhost");
        };
    BtnOk->onClick = [this] { BtnOkClick(); };
    BtnCancelar->onClick = [this] { finish(ModalResult::Cancel); };
    // The settings are saved before the other program starts, so edits on screen are stored even
    // if the user later cancels this form. The name is joined directly to `fDirAPP`, which
    // therefore has to end in a path separator.
    BtnUpdateBD->onClick = [this] {
        SalvarConfig();
        ExecutaEAguarda(fDirAPP + "UpdateBD.exe", {});
    };
    // Loading happens on each show, so unsaved edits from an earlier showing are replaced.
    onShow = [this] { CarregarConfig(); };
    // Closing only hides the form; the object lives on until its parent or creator destroys it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    PadronizaForm(this);
    OpnDlg->initialFolder = fDirAPP;

    // Kept last because silent mode presses the edits' buttons, writes to the memo and finishes
    // the form, all of which must exist by then.
    if (EhModoSilencioso(QCoreApplication::arguments()))
        ModoSilencioso([] {
            // The program ends as soon as its event loop runs, or at once when it runs already.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        });
}

// Index 0 is the program itself. `value(1)` gives an empty string when there is no argument, where
// `at(1)` would be out of range: {"app"} yields false and {"app", "silence"} yields true. The
// match is case-sensitive.
bool TFrmCfgConexaoDB::EhModoSilencioso(const QStringList& argumentos) {
    return argumentos.value(1) == "silence";
}

TFrmCfgConexaoDB::~TFrmCfgConexaoDB() = default;

// The caller supplies how the program ends, so this sequence can run without quitting the
// application. `aguarde` owns the waiting message and keeps it alive until the method returns.
void TFrmCfgConexaoDB::ModoSilencioso(const std::function<void()>& encerra) {
    const std::unique_ptr<TFrmMsg> aguarde = ExibeMensagemAguarde("Configurando acesso a Base de Dados...!");
    ChkServidor->setChecked(true);
    // Pressing each button reuses the same default a user would get. `EdtClientDLL` must stay out
    // of this list, since its button opens a file dialog that nobody would answer.
    for (ButtonEdit* e : {EdtServer, EdtUsuario, EdtSenha, EdtPathRet, EdtAuditoria, EdtPathGED, EdtPathVidudIde})
        e->button->trigger();
    // The result is not consulted: the test leaves its lines in the memo, and the settings are
    // saved whether or not the base answers.
    if (!EdtPathRet->text().isEmpty())
        TestarConexao(EdtServer->text(), EdtPathRet->text(), EdtPorta->text(), true);
    BtnOkClick();
    encerra();
}

void TFrmCfgConexaoDB::CarregarConfig() {
    const TConfigConexao c = TConfigConexao::CarregarConfig();
    EdtServer->setText(c.Server);
    EdtPorta->setText(c.Porta);
    EdtServidorSec->setText(c.ServidorSec);
    EdtPortaSec->setText(c.PortaSec);
    EdtPathRet->setText(c.PathRet);
    EdtPathGED->setText(c.PathGED);
    EdtPathVidudIde->setText(c.PathVidudIde);
    EdtPathCFG->setText(c.PathCFG);
    EdtUsuario->setText(c.Usuario);
    EdtSenha->setText(c.Senha);
    FClientUsed = c.ClientDLL;
    EdtClientDLL->setText(c.ClientDLL);
    EdtAuditoria->setText(c.Auditoria);
    // Set after the server text, so the stored choice wins over the tick that the server's change
    // handler gives to a local name.
    ChkServidor->setChecked(c.Servidor);
}

// Takes a snapshot of the screen with no trimming or validation. A new setting must be added both
// here and in `CarregarConfig`; missing here, it would be saved with its default value.
TConfigConexao TFrmCfgConexaoDB::editado() const {
    TConfigConexao c;
    c.Server = EdtServer->text();
    c.Porta = EdtPorta->text();
    c.ServidorSec = EdtServidorSec->text();
    c.PortaSec = EdtPortaSec->text();
    c.Usuario = EdtUsuario->text();
    c.Senha = EdtSenha->text();
    c.PathRet = EdtPathRet->text();
    c.PathGED = EdtPathGED->text();
    c.Auditoria = EdtAuditoria->text();
    c.PathVidudIde = EdtPathVidudIde->text();
    c.PathCFG = EdtPathCFG->text();
    c.ClientDLL = EdtClientDLL->text();
    c.Servidor = ChkServidor->isChecked();
    return c;
}

void TFrmCfgConexaoDB::SalvarConfig() {
    editado().SalvarConfig();
}

// Saving comes before `finish`, so a caller that receives Ok finds the new settings already
// stored.
void TFrmCfgConexaoDB::BtnOkClick() {
    SalvarConfig();
    finish(ModalResult::Ok);
}

void TFrmCfgConexaoDB::addReport(const QString& line) {
    MemDiagnostics->addLine(line);
}

// Server, database and port come from the caller, which lets one method serve every test button;
// user, password and client library come from the screen. With `silent`, no message is shown and
// only the return value and the memo tell the outcome.
bool TFrmCfgConexaoDB::TestarConexao(const QString& server, const QString& database, const QString& port, bool silent) {
    TDiagnosticoConexao diagnostico([this](const QString& line) { addReport(line); });
    const TConfigConexao c = editado();
    // The database goes before the port in this list. The values are all strings, so swapping two
    // of them would still compile.
    const auto resultado = diagnostico.TestarConexao({server, database, port, c.Usuario, c.Senha, c.ClientDLL});
    if (silent)
        return resultado == TDiagnosticoConexao::Resultado::Conectado;
    switch (resultado) {
        case TDiagnosticoConexao::Resultado::ArquivoLocalAusente:
            TFrmMensagem::CreateErrorMessage("Arquivo de banco de dados nao encontrado:\r\n" + database);
            return false;
        case TDiagnosticoConexao::Resultado::Conectado:
            TFrmMensagem::CreateInfoMessage("Banco de Dados Valido!\r\nConectado com sucesso via: " +
                                            diagnostico.bibliotecaUsada);
            return true;
        case TDiagnosticoConexao::Resultado::Falhou:
            TFrmMensagem::CreateErrorMessage(
                "Base de Dados nao e valida! Verifique as informacoes de diagnostico no painel.");
            return false;
    }
    return false;
}

// Detection looks only at the Retaguarda base on the main server. When it succeeds, the
// recommended library goes into the edit but is not stored until the form is saved.
void TFrmCfgConexaoDB::BtnDetectarODSClick() {
    TDiagnosticoConexao diagnostico([this](const QString& line) { addReport(line); });
    const TConfigConexao c = editado();
    TDiagnosticoConexao::ODS ods;
    const auto resultado =
        diagnostico.DetectarODS({c.Server, c.PathRet, c.Porta, c.Usuario, c.Senha, c.ClientDLL}, ods);
    switch (resultado) {
        case TDiagnosticoConexao::ResultadoDeteccao::BancoNaoInformado:
            TFrmMensagem::CreateAlertMessage("Informe o caminho da base Retaguarda para detectar a ODS.");
            break;
        case TDiagnosticoConexao::ResultadoDeteccao::ArquivoLocalAusente:
            TFrmMensagem::CreateErrorMessage("Arquivo de banco de dados nao encontrado:\r\n" + c.PathRet.trimmed());
            break;
        case TDiagnosticoConexao::ResultadoDeteccao::Detectado:
            // From here on, tests use the recommended library, because they read this edit. With
            // major 13 and minor 0, the message shows "ODS detectada: 13.0".
            EdtClientDLL->setText(ods.recomendada);
            FClientUsed = ods.recomendada;
            TFrmMensagem::CreateInfoMessage(QString("ODS detectada: %1.%2\r\nClient DLL configurada: %3")
                                                .arg(ods.major)
                                                .arg(ods.minor)
                                                .arg(ods.recomendada));
            break;
        case TDiagnosticoConexao::ResultadoDeteccao::Falhou:
            TFrmMensagem::CreateErrorMessage(
                "Nao foi possivel conectar ao banco para ler a ODS. Verifique o servidor, porta e credenciais.");
            break;
    }
}

void TFrmCfgConexaoDB::browseDatabase(ButtonEdit* edit) {
    // The dialog is shared by all the path edits, so the name is cleared to keep one base's choice
    // from being offered for another. Cancelling leaves the edit as it was.
    OpnDlg->fileName.clear();
    if (OpnDlg->execute())
        edit->setText(OpnDlg->fileName);
}

void TFrmCfgConexaoDB::chooseLibrary() {
    OpnDlg->filter = "Bibliotecas DLL (*.dll)|*.dll|Todos os arquivos (*.*)|*.*";
    OpnDlg->initialFolder = fDirAPP;
    OpnDlg->fileName.clear();
    if (OpnDlg->execute()) {
        // Only the file name is kept: choosing "C:/libs/fbclient.dll" stores "fbclient.dll", the
        // same form that the FB 2.5 and FB 5.0 buttons write.
        FClientUsed = QFileInfo(OpnDlg->fileName).fileName();
        EdtClientDLL->setText(FClientUsed);
    }
}

}  // namespace novaprox
