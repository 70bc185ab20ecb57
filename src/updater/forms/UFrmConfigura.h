#pragma once

#include <atomic>

#include "platform/widgets/Form.h"
#include "updater/run/ConfNovaprox.h"

namespace novaprox {

class Button;
class ComboBox;
class Edit;
class ILogAtualizacao;
class RadioGroup;

/// The updater's settings: the update source, the machine's role and the channel, saved into "Novaprox3.ini" and
/// into the main window's settings; the source can be tested by fetching its versions list.
class TFrmConfigura : public Form {
public:
    /// `conf` changes only on "Salvar". The test's download lines go to `log`, and it stops when `goOn` falls.
    TFrmConfigura(TConfNovaprox& conf, ILogAtualizacao& log, const std::atomic<bool>& goOn);

    Edit* const EdtServidor;
    Button* const RzBitBtn1;
    ComboBox* const CbxTipoTerminal;
    RadioGroup* const GrpVersao;
    Button* const btnSalvar;
    Button* const btnCancelar;

    void btnSalvarClick();
    void RzBitBtn1Click();

private:
    TConfNovaprox& conf_;
    ILogAtualizacao& log_;
    const std::atomic<bool>& goOn_;
};

}  // namespace novaprox
