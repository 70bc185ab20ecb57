#pragma once

#include <QList>

#include <exception>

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

private:
    TFrmMensagem();
};

}  // namespace novaprox
