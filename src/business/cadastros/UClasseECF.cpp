/*
 * Describes the data of a fiscal printer by property name and derives a hash that identifies it.
 * The fields are plain data that other code fills, and the hash is taken from their values at the
 * moment of the call.
 */
#include "business/cadastros/UClasseECF.h"

#include "core/SystemRoutines.h"

namespace novaprox {

const ClassInfo& TECF::Info() {
    using C = TECF;
    // No parent description and no columns: this object is not mapped to a table.
    static const ClassInfo info = describe<C>("TECF")
                                      .field("NrSerie", &C::NrSerie)
                                      .field("Marca", &C::Marca)
                                      .field("Modelo", &C::Modelo)
                                      .field("VersaoSB", &C::VersaoSB)
                                      .field("Cliche", &C::Cliche)
                                      .field("TipoECF", &C::TipoECF)
                                      .field("LetraInd", &C::LetraInd)
                                      .field("CodFab", &C::CodFab)
                                      .field("UltiDocEmitido", &C::UltiDocEmitido)
                                      .field("NrECF", &C::NrECF)
                                      .field("NrLoja", &C::NrLoja)
                                      .field("NrCRO", &C::NrCRO)
                                      .field("DecimaisQtd", &C::DecimaisQtd)
                                      .field("DecimaisPreco", &C::DecimaisPreco)
                                      .field("NrReducoesPendente", &C::NrReducoesPendente)
                                      .field("DataHoraSB", &C::DataHoraSB)
                                      .field("DataMovimento", &C::DataMovimento)
                                      .field("DataHoraAT", &C::DataHoraAT)
                                      .field("DataHoraRZ", &C::DataHoraRZ)
                                      .field("EstadoECF", &C::EstadoECF)
                                      .getter("MD5", &C::MD5);
    return info;
}

// Computed anew at each call, so a changed field shows in the next result; md5_ holds the latest
// one.
QString TECF::MD5() {
    // The order of the parts belongs to the result. Serial "AB", printer 7 and version "01.00"
    // begin the text as "AB701.00"; the number has no padding, and trimming touches just the two
    // ends of the joined text, not blanks between parts.
    md5_ = MD5Texto((NrSerie + QString::number(NrECF) + VersaoSB + Marca + Modelo + CodFab).trimmed());
    return md5_;
}

}  // namespace novaprox
