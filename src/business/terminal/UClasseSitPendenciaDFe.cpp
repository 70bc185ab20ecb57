#include "business/terminal/UClasseSitPendenciaDFe.h"

namespace novaprox {

const ClassInfo& TClasseSitPendenciaDFe::Info() {
    using C = TClasseSitPendenciaDFe;
    static const ClassInfo info =
        describe<C>("TClasseSitPendenciaDFe", &TClassePadrao::Info())
            .field("IdEmpresa", &C::IdEmpresa, TAtributo("ID_EMPRESA"))
            .field("IdTerminal", &C::IdTerminal, TAtributo("ID_TERMINAL", tcrChavePrimaria))
            .field("Modelo", &C::Modelo, TAtributo("MODELO"))
            .field("NrDFesTotal", &C::NrDFesTotal, TAtributo("NR_DFES_TOTAL"))
            .field("NrDFesHoje", &C::NrDFesHoje, TAtributo("NR_DFES_HOJE"))
            .field("NrDFesHojeFaturado", &C::NrDFesHojeFaturado, TAtributo("NR_DFES_HOJE_FATURADO"))
            .field("NrDFesHojeCancelado", &C::NrDFesHojeCancelado, TAtributo("NR_DFES_HOJE_CANCELADO"))
            .field("NrDFesPendentes", &C::NrDFesPendentes, TAtributo("NR_DFES_PENDENTE"))
            .field("UltimoHorarioTransmissao", &C::UltimoHorarioTransmissao, TAtributo("ULTIMO_HORARIO_TRANSMISSAO"));
    return info;
}

std::unique_ptr<TClasseSitPendenciaDFe> TClasseSitPendenciaDFe::CreateByTerm(int idTerminal, int idEmpresa,
                                                                             int modelo) {
    auto objeto = std::make_unique<TClasseSitPendenciaDFe>();
    objeto->GetDAO().Buscar(QVariantList{idTerminal, idEmpresa, modelo}, *objeto,
                            QStringList{"ID_TERMINAL", "ID_EMPRESA", "MODELO"}, nullptr, false);
    return objeto;
}

std::shared_ptr<TClassePadraoDAO> TClasseSitPendenciaDFe::GetInstanceDAO() {
    return std::make_shared<TDAOClasseSitPendenciaDFe>();
}

}  // namespace novaprox
