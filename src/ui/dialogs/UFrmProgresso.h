#pragma once

#include "platform/widgets/Form.h"

namespace novaprox {

class Label;
class Memo;
class ProgressBar;

/// The one progress window of the process, for the main thread. Every update repaints it, and does
/// nothing while there is no window.
class TFrmProgresso : public Form {
public:
    /// Creates or restarts the window; a bar whose total is zero stays hidden.
    static void ShowProgress(const QString& mensage, int totalParts = 0, int totalPartsDetalhe = 0);
    static void ShowMessage(const QString& mensage);
    static void ShowMessageStatus(const QString& mensage);
    static void SetPosition(int posicaoTotal, int posicaoAtual);
    static void SetPositionDetalhe(int posicaoTotal, int posicaoAtual);
    /// Sets the overall bar to `parts`; it does not add.
    static void IncParts(int parts);
    static void IncPartsDetalhe(int parts);
    static void IncProgress();
    static void IncProgressDetalhe();
    static void AddLog(const QString& texto);
    static void ClearLog();
    static void DestroyProgress();

private:
    TFrmProgresso();
    static void Atualizar(const std::function<void(TFrmProgresso&)>& change);
    void AjustarLog();

    Label* const LblTop;
    Label* const LbMessage;
    Label* const LblStatus;
    ProgressBar* const PbProgressoMaster;
    ProgressBar* const PbProgressoDetalhe;
    Memo* const mmoLog;
};

}  // namespace novaprox
