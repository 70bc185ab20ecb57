/*
 * Ties the field names of a commercial point to its data members in one description table, and
 * converts such an object to JSON text and back. `ToJsonString` passes the object and the table to
 * the shared field writer. `FromJsonString` names only the class and takes the new object from the
 * shared reader. The values are not checked or changed here on either path.
 */
#include "business/cadastros/UClassePontoComercial.h"

#include "platform/reflection/FieldJson.h"
#include "platform/text/Json.h"

namespace novaprox {

const ClassInfo& TPontoComercial::Info() {
    using C = TPontoComercial;
    // Built once, on the first call, and reused afterwards; the language makes this initialization
    // safe between threads. The string and the member pointer are independent: renaming a member
    // stops the build here until the pointer follows, but the string keeps its old spelling. A new
    // data member is not described until it gets its own entry.
    static const ClassInfo info = describe<C>("TPontoComercial")
                                      .field("id", &C::id)
                                      .field("idEmpresa", &C::idEmpresa)
                                      .field("Codigo", &C::Codigo)
                                      .field("nomePonto", &C::nomePonto)
                                      .field("localInstalacao", &C::localInstalacao)
                                      .field("idCidade", &C::idCidade)
                                      .field("municipio", &C::municipio)
                                      .field("uf", &C::uf)
                                      .field("CEP", &C::CEP)
                                      .field("BAIRRO", &C::BAIRRO)
                                      .field("ENDERECO", &C::ENDERECO)
                                      .field("numeroEnd", &C::numeroEnd)
                                      .field("complementoEnd", &C::complementoEnd)
                                      .field("fone1", &C::fone1)
                                      .field("fone2", &C::fone2)
                                      .field("fone3", &C::fone3)
                                      .field("email1", &C::email1)
                                      .field("email2", &C::email2)
                                      .field("codInicialCliente", &C::codInicialCliente)
                                      .field("codFinalCliente", &C::codFinalCliente)
                                      .field("hrAbertura", &C::hrAbertura)
                                      .field("hrFechamento", &C::hrFechamento)
                                      .field("capacidade", &C::capacidade)
                                      .field("reservaSaldoCaixa", &C::reservaSaldoCaixa)
                                      .field("vlMaxFreela", &C::vlMaxFreela)
                                      .field("permiteCartao", &C::permiteCartao)
                                      .field("ofereceBonificacao", &C::ofereceBonificacao)
                                      .field("ofereceFesta", &C::ofereceFesta)
                                      .field("taxaFestaNormal", &C::taxaFestaNormal)
                                      .field("taxaFestaFimSemana", &C::taxaFestaFimSemana)
                                      .field("utilizaScannerBiometrico", &C::utilizaScannerBiometrico)
                                      .field("utilizaCatraca", &C::utilizaCatraca)
                                      .field("dtHrCadastro", &C::dtHrCadastro)
                                      .field("dtHrInstalacao", &C::dtHrInstalacao)
                                      .field("DtHrAtualizacao", &C::DtHrAtualizacao)
                                      .field("status", &C::status);
    // The reference stays valid after the return because the table is static; a plain local would
    // be gone by then.
    return info;
}

QString TPontoComercial::ToJsonString() {
    // `Info()` resolves at compile time to this class's table, even when the object belongs to a
    // derived class.
    return toFieldJsonText(*this, Info());
}

std::unique_ptr<TPontoComercial> TPontoComercial::FromJsonString(const QString& json) {
    // The caller owns the result and has to test it before use, since null is a regular outcome
    // and not an error.
    return fromFieldJsonText<TPontoComercial>(json);
}

}  // namespace novaprox
