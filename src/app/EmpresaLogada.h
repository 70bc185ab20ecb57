#pragma once

namespace novaprox {

/// Lets the message dialog and the search form read what the logged-in company's parameters say about them, through
/// the readers that their layer offers; Remove takes the readers away again.
void InstalaLeitoresEmpresa();
void RemoveLeitoresEmpresa();

}  // namespace novaprox
