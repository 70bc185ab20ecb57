#pragma once

#include <memory>

#include "platform/widgets/Form.h"

namespace novaprox {

class Label;
class Spinner;

/// The wait message: a text beside a turning ring.
class TFrmMsg : public Form {
public:
    TFrmMsg();

    Label* const LblMsg;
    Spinner* const Animate;
};

/// Shows the wait message without blocking, until the caller lets go of it.
[[nodiscard]] std::unique_ptr<TFrmMsg> ExibeMensagemAguarde(const QString& texto);

}  // namespace novaprox
