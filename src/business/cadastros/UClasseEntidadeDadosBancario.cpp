#include "business/cadastros/UClasseEntidadeDadosBancario.h"

#include "core/USistema.h"
#include "platform/dataset/Query.h"

namespace novaprox {

const ClassInfo& TClasseEntidadeDadosBancario::Info() {
    using C = TClasseEntidadeDadosBancario;
    static const ClassInfo info = describe<C>("TClasseEntidadeDadosBancario", &TClassePadrao::Info())
                                      .field("Id", &C::Id)
                                      .field("IdEntidade", &C::IdEntidade)
                                      .field("CodigoBanco", &C::CodigoBanco)
                                      .field("Agencia", &C::Agencia)
                                      .field("Conta", &C::Conta)
                                      .field("ChavePix", &C::ChavePix)
                                      .field("TipoChavePix", &C::TipoChavePix);
    return info;
}

bool TClasseEntidadeDadosBancario::BuscarPrimeiraConta(int idEntidade) {
    if (idEntidade <= 0)
        return false;
    std::unique_ptr<Query> query =
        systemQuery("SELECT FIRST 1 * FROM TENTIDADE_CONTA_BANCARIA WHERE ID_ENTIDADE = :ID_ENTIDADE ORDER BY ID ASC");
    if (!query)
        return false;
    query->setParam("ID_ENTIDADE", idEntidade);
    query->open();
    if (query->isEmpty())
        return false;
    Id = query->field("ID").asInt();
    IdEntidade = query->field("ID_ENTIDADE").asInt();
    CodigoBanco = query->field("CODIGO_BANCO").asString();
    Agencia = query->field("AGENCIA").asString();
    Conta = query->field("CONTA").asString();
    ChavePix = query->field("CHAVE_PIX").asString();
    TipoChavePix = query->field("TIPO_CHAVE_PIX").asInt();
    IsEmpty = false;
    return true;
}

}  // namespace novaprox
