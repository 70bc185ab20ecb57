#pragma once

#include <memory>

#include "platform/widgets/Form.h"
#include "updater/run/UPessoaReceita.h"

namespace novaprox {

class Label;
class ProgressBar;

/// The wait window of a company-registry lookup, and the lookup itself.
class TFrmConsReceitaWS : public Form {
public:
    TFrmConsReceitaWS();

    Label* const LblAguarde;
    ProgressBar* const pb;

    /// Looks the number up, as given, while the window shows; null when the service could not be reached or its
    /// answer not read, after a message that says which.
    static std::unique_ptr<TPessoaReceita> consultar(const QString& cnpj);
};

}  // namespace novaprox
