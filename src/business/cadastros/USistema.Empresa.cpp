/*
 * Supplies what depends on the logged-in company, user and terminal. The dynamic parameters and
 * the ECF object are created on first use and kept, while the terminal code and the data sets are
 * worked out anew on each call.
 */
#include "core/USistema.h"

#include "business/acesso/UClasseUsuario.h"
#include "business/cadastros/UClasseCidade.h"
#include "business/cadastros/UClasseECF.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/cadastros/UClassePontoComercial.h"
#include "business/parametros/UClasseParamTerminal.h"
#include "core/db/UParametrosDinamicos.h"
#include "platform/dataset/Query.h"
#include "platform/text/NumberFormat.h"

namespace novaprox {

TParametrosDinamicos& TSistema::ParametrosDinamicos() {
    if (!parametrosDinamicos_)
        parametrosDinamicos_ = std::make_unique<TParametrosDinamicos>(DBUtil.get());
    // Runs on each call, so a change of company reaches the cached object; with no company, the
    // earlier CRT and state remain.
    if (const std::shared_ptr<TEmpresa>& empresa = Empresa()) {
        // The rows name the regime as the CRT column does, counting from 1.
        parametrosDinamicos_->CRT = static_cast<int>(empresa->crt) + 1;
        const QString uf = empresa->Municipio ? empresa->Municipio->UF.trimmed().toUpper() : QString();
        // A municipality's " sp " becomes "SP"; a missing municipality or a blank state becomes
        // "*".
        parametrosDinamicos_->SetUF(uf.isEmpty() ? "*" : uf);
    }
    return *parametrosDinamicos_;
}

TECF& TSistema::ECF() {
    if (!ecf_)
        ecf_ = std::make_shared<TECF>();
    return *ecf_;
}

int TSistema::CodigoTerminal() const {
    switch (Aplicativo) {
        case SisRetaguarda:
        case RorIzazu:
        case ZivUrazivi: return ParamTerm ? ParamTerm->ID_TERMINAL : 99;
        case SisVESK: {
            const std::shared_ptr<TEmpresa>& empresa = Empresa();
            if (!empresa || !empresa->pontoComercial)
                return 0;
            // The code is text: "12" gives 12, and text that does not parse gives 0, the same
            // answer as having no point of sale.
            return parseInt(empresa->pontoComercial->Codigo.trimmed()).value_or(0);
        }
    }
    return 0;
}

std::unique_ptr<Query> TSistema::DataSetByEmpresaLogada() const {
    TClasseEmpresasGrupoEmpresarial empresa;
    empresa.IDd = _CodigoEmpresaLogada;
    return empresa.GetDataSet();
}

std::unique_ptr<Query> TSistema::DataSetByUsuarioLogado() const {
    TClasseUsuario usuario;
    usuario.Login = _LoginUsuarioLogado;
    return usuario.DataSet();
}

}  // namespace novaprox
