#pragma once

namespace novaprox {

/// Lets the message dialog, the search form and the person lookups read what the logged-in company's parameters say
/// about them, through the readers that those layers offer; Remove takes the readers away again.
void InstalaLeitoresEmpresa();
void RemoveLeitoresEmpresa();

}  // namespace novaprox
