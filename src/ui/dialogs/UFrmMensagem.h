#pragma once

#include <QList>

#include <exception>
#include <functional>

#include "core/UConst.h"
#include "platform/text/DateTime.h"
#include "platform/widgets/Form.h"

class QTimer;

namespace novaprox {

class Button;
class Label;
class Memo;
class Panel;

/// One button of `CreateSelectMessage`.
struct TMsgOption {
    QString Caption;
    int Value = 0;
};

/// The family's message dialog. Each entry point shows one modally, on the main thread, and
/// returns true when the user confirmed.
class TFrmMensagem : public Form {
public:
    /// Shows `exception`, or else the message of `e`, as the detail; offers and logs `e`'s stack.
    static bool CreateMessage(const QString& caption, const QString& textoMensagem, const QString& exception,
                              TTipoMsgApp icon, const std::exception* e = nullptr);
    static bool CreateErrorMessage(const QString& textoMensagem, const QString& msgException = {});
    static bool CreateExceptionMessage(const QString& textoMensagem, const std::exception* e);
    static bool CreateErrorMessageE(const QString& textoMensagem, const std::exception* e);
    static bool CreateAlertMessage(const QString& textoMensagem, const QString& msgException = {});
    static bool CreateAlertMessageA(const QString& titulo, const QString& textoMensagem,
                                    const QString& msgException = {});
    static bool CreateSimpleMessage(const QString& caption, const QString& msg);
    static bool CreateInfoMessage(const QString& textoMensagem);
    /// With `flagMsg` false nothing is asked and the answer is yes.
    static bool CreateQuestionMessage(const QString& textoMensagem, bool flagMsg = true);
    static bool CreateQuestionMessage(const QString& textoMensagem, const QString& msgAdicional, bool flagMsg);
    /// A literal detail would be taken for `flagMsg`.
    static bool CreateQuestionMessage(const QString&, const char*) = delete;
    static bool CreateQuestionMessage_enfase(const QString& textoMensagem);
    static bool CreateMessageLink(const QString& textoMensagem, const QString& link);
    /// A notice that confirms itself after the given time; zero waits for the user.
    static bool ExibeMensagem(const QString& titulo, const QString& mensagem, int milissegundosExibicao);
    /// Returns the `Value` of the chosen option, -1 when none was chosen.
    static int CreateSelectMessage(const QString& titulo, const QString& texto, const QList<TMsgOption>& opcoes);
    /// Shows the platform's message box instead of this dialog.
    static bool CreateMessageDlg(const QString& textoMensagem, const QString& exception, TTipoMsgApp icon);

    /// Whether the logged-in company keeps Enter from confirming messages (its general parameter `bloqEscMsg`);
    /// false before a login or while its general parameters are not loaded.
    static bool EnterBloqueado();

    bool Retorno() const { return FRetorno; }
    const std::exception* Excecao() const { return FExcecao; }
    TTipoMsgApp Icon() const { return FIcon; }
    int TempoEspera() const { return FTempoEspera; }
    DateTime FinalEspera() const { return FFinalEspera; }

private:
    TFrmMensagem();

    void AjustarTamanho(const QString& mensagem);
    void OpcaoClick(int value);
    void PararEspera();
    void FormShow();
    bool FormKeyDown(const QKeyEvent& event);
    void BtnOkClick();
    void BtnCancelClick();
    void chkCopiarClick();
    void LblMaisInfoClick();
    void tmrEsperaTimer();
    /// Sets the title's text and the colour of the title, the frame and the OK button.
    void setTitle(const QString& text, const QColor& color);
    /// Shows the dialog, and then frees it, whatever happens.
    static bool run(TFrmMensagem* dialog, const QString& mensagem);

    Panel* const PnlContainer;
    Panel* const PnlCaption;
    Label* const LblTitle;
    /// The keyboard hint that goes with a blocked Enter.
    Label* const LblDica;
    Panel* const PnlMensagem;
    Label* const lblMensagem;
    Panel* const PnlInfoAdicional;
    Memo* const mmoLog;
    Panel* const PnlOp;
    Label* const chkCopiar;
    Label* const LblMaisInfo;
    Panel* const PnlBotoes;
    Button* const BtnOk;
    Button* const BtnCancel;
    QTimer* const tmrEspera;

    bool FlagKeyOk = true;
    QString FlagMsg;
    bool FRetorno = false;
    const std::exception* FExcecao = nullptr;
    TTipoMsgApp FIcon = IcMInformacao;
    int FTempoEspera = 0;
    DateTime FFinalEspera;
    int FSelectResult = -1;
    bool detailShown_ = false;
};

/// What a message and its detail come to on the screen.
struct TDetalheSeparado {
    QString mensagem;
    QString detalhe;
    /// Whether the detail gets its own panel.
    bool painel = false;
};

/// Drops a detail that the message already says, or takes it out of the message's end.
TDetalheSeparado SepararDetalhe(const QString& mensagem, const QString& detalhe);
/// Strip blanks, line breaks and punctuation from both ends; characters above 255 stay.
QString RemoverPontuacaoBordas(const QString& texto);
QString RemoverSeparadoresBordas(const QString& texto);
/// Whether the text reads as a list: a line that starts with "1. ", "2. ", "- ", "* " or a bullet.
bool TextoEmLista(const QString& texto);
/// Places the panel's visible buttons in one row in its middle, 8 pixels apart.
void CentralizarBotoes(QWidget* panel);

}  // namespace novaprox
