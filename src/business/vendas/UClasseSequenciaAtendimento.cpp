#include "business/vendas/UClasseSequenciaAtendimento.h"

#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClasseParametros.h"
#include "core/USistema.h"
#include "core/db/UDbUtil.h"
#include "platform/os/Clock.h"

namespace novaprox {
namespace {

/// The point-of-sale parameters of the logged-in company; null until they are loaded.
const TClassePARAM_NFCE* posParameters() {
    const TParametros* parametros = loggedInCompanyParameters();
    return parametros ? parametros->paramNFCe.get() : nullptr;
}

/// Steps the company's stored number, back to 1 past the capacity; nothing when the company has no row yet.
std::optional<int> advanceNumber(TDbUtil& util, int idEmpresa, int capacidade, DateTime agora) {
    return util.incrementCounter(
        "UPDATE TSEQUENCIAL_COMANDA SET NR_COMANDA = CASE WHEN COALESCE(NR_COMANDA, 0) <= 0 OR NR_COMANDA >= ? THEN 1 "
        "ELSE NR_COMANDA + 1 END, DT_HR_ATUALIZACAO = ? WHERE ID_EMPRESA = ? RETURNING NR_COMANDA",
        {capacidade, QVariant(agora), idEmpresa});
}

}  // namespace

const ClassInfo& TClasseSequenciaAtendimento::Info() {
    using C = TClasseSequenciaAtendimento;
    static const ClassInfo info =
        describe<C>("TClasseSequenciaAtendimento", &TClassePadrao::Info())
            .field("ID_EMPRESA", &C::ID_EMPRESA, TAtributo("ID_EMPRESA"))
            .field("NR_COMANDA", &C::NR_COMANDA, TAtributo("NR_COMANDA"))
            .field("DT_HR_ATUALIZACAO", &C::DT_HR_ATUALIZACAO, TAtributo("DT_HR_ATUALIZACAO"));
    return info;
}

TClasseSequenciaAtendimento::TClasseSequenciaAtendimento(int idEmpresa) : TClasseSequenciaAtendimento() {
    GetDAO().Buscar(idEmpresa, *this);
}

std::shared_ptr<TClassePadraoDAO> TClasseSequenciaAtendimento::GetInstanceDAO() {
    return std::make_shared<TDAOClasseSequenciaAtendimento>();
}

int TClasseSequenciaAtendimento::GeraNrSenhaAtendimento() {
    const TClassePARAM_NFCE* parametros = posParameters();
    if (!parametros || parametros->Usa_comandas != 1)
        return 0;
    TDbUtil* util = connectedDbUtil();
    if (!util)
        return 0;
    const int idEmpresa = Sistema->_CodigoEmpresaLogada;
    const int capacidade = parametros->Capacidade_comandas;

    // Reading the number and writing it back in two steps would let two terminals that start a sale together take the
    // same number. A terminal that meets another's change of the row, or the company's first number that another
    // terminal stored meanwhile, takes the number after it.
    return TDbUtil::stepCounter([&] { return advanceNumber(*util, idEmpresa, capacidade, now()); },
                                [&] {
                                    TClasseSequenciaAtendimento primeiro;
                                    primeiro.ID_EMPRESA = idEmpresa;
                                    primeiro.NR_COMANDA = 1;
                                    primeiro.DT_HR_ATUALIZACAO = now();
                                    return primeiro.Salvar() ? primeiro.NR_COMANDA : 0;
                                },
                                "Não foi possível gerar o número da comanda: a sequência está sempre ocupada por outro "
                                "terminal.");
}

QString TClasseSequenciaAtendimento::StrGeraNrSenhaAtendimento() {
    const int numero = GeraNrSenhaAtendimento();
    return numero > 0 ? "Nr.Comanda / Senha: " + QString::number(numero) : QString();
}

}  // namespace novaprox
